/*
 * Builds the table's groups and the text keys that identify them. The base constructor stores
 * cards, slot and role, then derives the key through TabItemUniID; the sequence and set
 * constructors run after it and only fill in the group type. The key is computed from the cards at
 * that moment and does not follow later changes to _groupDatas, so code that edits the cards must
 * call SetUniqueKey again.
 */
#include "client/malay/MalayRyTableItem.h"

#include <utility>

#include "client/malay/MalayRyCardValue.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

TabItemUniID::TabItemUniID(const std::vector<int32_t>& cards) {
    ENGINE_SLOT_CTOR(TabItemUniID, cards);
    uint64_t one = 0;
    uint64_t two = 0;
    uint64_t joker = 0;
    // Each card sets one bit and the bits are combined with OR, so neither order nor a repeat of
    // the same card value changes the codes. Rank 5 of suit 2 gives 5 + 13 * 2 = 31: bit 31 of
    // `one` for copy 0, of `two` for any other copy.
    for (int32_t v : cards) {
        const int32_t suit = MalayRyCardValue::Suit(v);
        const int32_t rank = MalayRyCardValue::Rank(v);
        if (suit != 0) {
            // The queen and king of hearts wrap to bits 0 and 1, which no other card uses.
            const uint64_t bit = uint64_t{1} << ((rank + 13 * suit) % 64);
            (MalayRyCardValue::Copy(v) == 0 ? one : two) |= bit;
        } else {
            // Suit 0 marks a joker. It has its own code, because without the suit offset its rank
            // bit could coincide with that of a suited card.
            joker |= uint64_t{1} << (rank % 64);
        }
    }
    // Bit 63 (rank 11 of suit 4: 11 + 52) makes the signed code negative, so its part of the text
    // begins with a minus sign.
    _oneCode = static_cast<int64_t>(one);
    _twoCode = static_cast<int64_t>(two);
    _jokerCode = static_cast<int64_t>(joker);
    // No cards give "000"; a lone copy-0 card on bit 31 gives "214748364800".
    _ID = std::to_string(_oneCode) + std::to_string(_twoCode) + std::to_string(_jokerCode);
}

MalayRyTableItem::MalayRyTableItem(std::vector<int32_t> cards, int32_t slot, std::string role)
    : _groupIndex(slot), _nearPlayer(std::move(role)), _groupDatas(std::move(cards)) {
    ENGINE_SLOT_CTOR(MalayRyTableItem, _groupDatas, slot, _nearPlayer);
    // Reads the member, since the `cards` parameter has already been moved from.
    SetUniqueKey(_groupDatas);
}

eMalayRyTabGroupEnum MalayRyTableItem::GetGroupType() const {
    ENGINE_SLOT(MalayRyTableItem, GetGroupType);
     return _groupType; }
int32_t MalayRyTableItem::GetGroupIndex() const {
    ENGINE_SLOT(MalayRyTableItem, GetGroupIndex);
     return _groupIndex; }
const std::string& MalayRyTableItem::GetRoleID() const {
    ENGINE_SLOT(MalayRyTableItem, GetRoleID);
     return _nearPlayer; }
const std::string& MalayRyTableItem::GetUniqueKey() const {
    ENGINE_SLOT(MalayRyTableItem, GetUniqueKey);
     return _uniKey; }
std::vector<int32_t> MalayRyTableItem::GetDatas() const {
    ENGINE_SLOT(MalayRyTableItem, GetDatas);
     return _groupDatas; }

std::vector<GinPokeData> MalayRyTableItem::GetPokeDatas() const {
    ENGINE_SLOT(MalayRyTableItem, GetPokeDatas);
    std::vector<GinPokeData> out;
    out.reserve(_groupDatas.size());
    for (int32_t v : _groupDatas) out.emplace_back(v, -1);
    return out;
}

int32_t MalayRyTableItem::GetEleCount() const {
    ENGINE_SLOT(MalayRyTableItem, GetEleCount);
     return static_cast<int32_t>(_groupDatas.size()); }

// Only the key changes: the cards passed in are not stored, and _groupDatas stays as it is.
void MalayRyTableItem::SetUniqueKey(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyTableItem, SetUniqueKey, cards);
     _uniKey = TabItemUniID(cards)._ID; }

MalayRySequence::MalayRySequence(std::vector<int32_t> cards, int32_t slot, std::string role)
    : MalayRyTableItem(std::move(cards), slot, std::move(role)) {
    ENGINE_SLOT_CTOR(MalayRySequence, cards, slot, role);
    // Set in the body because the base constructor leaves eNull and a derived class cannot
    // initialise a base member in its own list.
    _groupType = eMalayRyTabGroupEnum::eSequence;
}

int32_t MalayRySequence::GetEleSuit() const {
    ENGINE_SLOT(MalayRySequence, GetEleSuit);
    return _groupDatas.empty() ? -1 : MalayRyCardValue::RealSuit(_groupDatas.front());
}

MalayRySet::MalayRySet(std::vector<int32_t> cards, int32_t slot, std::string role)
    : MalayRyTableItem(std::move(cards), slot, std::move(role)) {
    ENGINE_SLOT_CTOR(MalayRySet, cards, slot, role);
    _groupType = eMalayRyTabGroupEnum::eSet;
}

int32_t MalayRySet::GetEleRank() const {
    ENGINE_SLOT(MalayRySet, GetEleRank);
    // The empty check must come first, as front() on an empty vector is undefined. Only the first
    // card is read, so the answer depends on the table order of the cards.
    return _groupDatas.empty() ? -1 : MalayRyCardValue::RealRank(_groupDatas.front());
}

}  // namespace poke
