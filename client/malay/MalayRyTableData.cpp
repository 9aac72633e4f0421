/*
 * Keeps the table's groups in two slot maps, the shown client copy and the confirmed server copy,
 * and turns the differences between them into refresh records. An own play enters the client copy
 * at once; the server's report then confirms or replaces it, or a failure takes the client copy
 * back. Group changes are queued on the MalayRyUi and then announced by a message, while a flag or
 * boom whose card still flies is only queued. The grid and its card and frame sizes are also
 * picked here from the number of groups.
 */
#include "client/malay/MalayRyTableData.h"

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyUi.h"
#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

using Kind = FreshTableItemData::eFreshEnum;

void Fresh(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, key); }

bool Holds(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

struct FormatRow {
    eTableWide wide;
    glm::vec2 card;
    glm::vec2 frame;
    glm::vec2 size;
};

constexpr FormatRow kFormats[] = {
    {eTableWide::_3x3, {0.6f, 0.6f}, {1.f, 1.f}, {262.f, 98.f}},
    {eTableWide::_3x4, {0.8f, 0.6f}, {1.35f, 1.f}, {193.88f, 98.f}},
    {eTableWide::_4x4, {0.58f, 0.6f}, {1.35f, 1.4f}, {193.88f, 69.972f}},
    {eTableWide::_4x5, {0.74f, 0.6f}, {1.724f, 1.4f}, {151.96f, 69.972f}},
    {eTableWide::_4x6, {0.84f, 0.6f}, {1.96f, 1.4f}, {133.62f, 69.972f}},
};

}  // namespace

// A grid without a row, such as _begin, is logged and leaves all three sizes at zero.
MalayRyFormat::MalayRyFormat(eTableWide wide) {
    ENGINE_SLOT_CTOR(MalayRyFormat, wide);
    for (const FormatRow& row : kFormats) {
        if (row.wide != wide) continue;
        _cardRate = row.card;
        _frameRate = row.frame;
        _frameSize = row.size;
        return;
    }
    CustomDebug::LogError("failed to size the table groups: no grid " + std::to_string(static_cast<int32_t>(wide)));
}

// A count that would fill a grid already gets the next one: 8 groups stay on 3x3 with one slot
// over, 9 groups move to 3x4. From 20 on the answer is 4x6, so 24 groups leave no slot over.
eTableWide MalayRyFormat::WideFor(int32_t groups) {
    ENGINE_SLOT_STATIC(MalayRyFormat, WideFor, groups);
    if (groups < 9) return eTableWide::_3x3;
    if (groups < 12) return eTableWide::_3x4;
    if (groups < 16) return eTableWide::_4x4;
    if (groups < 20) return eTableWide::_4x5;
    return eTableWide::_4x6;
}

glm::vec2 MalayRyFormat::GetCardScaleRate() const {
    ENGINE_SLOT(MalayRyFormat, GetCardScaleRate);
     return _cardRate; }
glm::vec2 MalayRyFormat::GetFrameScaleRate() const {
    ENGINE_SLOT(MalayRyFormat, GetFrameScaleRate);
     return _frameRate; }
glm::vec2 MalayRyFormat::GetFrameSize() const {
    ENGINE_SLOT(MalayRyFormat, GetFrameSize);
     return _frameSize; }

MalayRyTableData::MalayRyTableData(MalayRyUi& ui) : mUi_(ui) {
    ENGINE_SLOT_CTOR(MalayRyTableData, ui);
    }

const MalayRyTableData::Groups& MalayRyTableData::GetExistedGroups() const {
    ENGINE_SLOT(MalayRyTableData, GetExistedGroups);
     return mClientDatas; }
const MalayRyTableData::Groups& MalayRyTableData::GetServerGroups() const {
    ENGINE_SLOT(MalayRyTableData, GetServerGroups);
     return mServerDatas; }
// Rises when a group enters an unused slot and falls when one is rolled back, so it names the next
// free slot while groups fill the slots from 0 without gaps.
int32_t MalayRyTableData::GetNewGroupIndex() const {
    ENGINE_SLOT(MalayRyTableData, GetNewGroupIndex);
     return _newGroupIndex; }

MalayRyItemPtr MalayRyTableData::GetClientTableItem(int32_t slot) const {
    ENGINE_SLOT(MalayRyTableData, GetClientTableItem, slot);
    auto it = mClientDatas.find(slot);
    return it == mClientDatas.end() ? nullptr : it->second;
}

bool MalayRyTableData::IsSet(const std::vector<int32_t>& cards) {
    ENGINE_SLOT_STATIC(MalayRyTableData, IsSet, cards);
    if (cards.size() < 3) return false;
    const int32_t first = MalayRyCardValue::RealRank(cards.front());
    return std::all_of(cards.begin(), cards.end(), [&](int32_t v) { return MalayRyCardValue::RealRank(v) == first; });
}

// Whatever IsSet refuses becomes a sequence, without a check that the cards run, so callers have
// to bring a valid group.
MalayRyItemPtr MalayRyTableData::GetTableItem(const std::vector<int32_t>& cards, int32_t slot, const std::string& role) {
    ENGINE_SLOT_STATIC(MalayRyTableData, GetTableItem, cards, slot, role);
    if (IsSet(cards)) return std::make_shared<MalayRySet>(cards, slot, role);
    return std::make_shared<MalayRySequence>(cards, slot, role);
}

// Order does not matter. The test looks one way only, which is enough for equality as long as no
// value repeats within a.
bool MalayRyTableData::IsSame(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    ENGINE_SLOT_STATIC(MalayRyTableData, IsSame, a, b);
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&](int32_t v) { return Holds(b, v); });
}

void MalayRyTableData::InnerSort(std::vector<int32_t>& cards) {
    ENGINE_SLOT_STATIC(MalayRyTableData, InnerSort, cards);
    std::stable_sort(cards.begin(), cards.end(), [](int32_t l, int32_t r) {
        return MalayRyCardValue::RealRank(l) < MalayRyCardValue::RealRank(r);
    });
}

bool MalayRyTableData::IsChange(const MalayRyTableItem& x, const MalayRyTableItem& y) {
    ENGINE_SLOT_STATIC(MalayRyTableData, IsChange, x, y);
    std::vector<int32_t> a = x.GetDatas();
    std::vector<int32_t> b = y.GetDatas();
    if (a.size() != b.size()) return true;
    InnerSort(a);
    InnerSort(b);
    return a != b;
}

// An unused slot gives nothing and a slot the server copy lacks gives the whole group. Otherwise
// the extra cards are returned: shown 5 6 7 8 against confirmed 5 6 7 gives 8.
std::vector<int32_t> MalayRyTableData::GetTableItemData(int32_t slot) const {
    ENGINE_SLOT(MalayRyTableData, GetTableItemData, slot);
    MalayRyItemPtr client = GetClientTableItem(slot);
    if (!client) return {};
    auto server = mServerDatas.find(slot);
    if (server == mServerDatas.end()) return client->GetDatas();
    std::vector<int32_t> added;
    if (!IsChange(*client, *server->second)) return added;
    for (int32_t v : client->Cards()) {
        if (!Holds(server->second->Cards(), v)) added.push_back(v);
    }
    return added;
}

bool MalayRyTableData::IsMoving(int32_t card) const {
    ENGINE_SLOT(MalayRyTableData, IsMoving, card);
    return mIsCardMoving && mIsCardMoving(MalayRyCardValue::Plain(card));
}

// The record is queued in either case; only the refresh depends on the first added card, which
// stands for the whole addition.
void MalayRyTableData::CheckSelfFlag(int32_t slot, const std::vector<int32_t>& added) {
    ENGINE_SLOT(MalayRyTableData, CheckSelfFlag, slot, added);
    if (added.empty()) return;
    auto flag = std::make_shared<FreshFlagData>(slot, added, RoleInfo::Instance().mSelfId());
    mUi_.AddGroupFlagData(flag);
    // A card still in flight: the group shows the flag when it lands.
    if (IsMoving(added.front())) return;
    mUi_.SetCurFlagData(flag);
    Fresh(eMalayRyUI::eGroupFlag);
}

// Queues the boom before looking at the flight, so it is not lost while the card moves: the
// landing in FreshGroupWhenAdd posts eTableBoom later.
void MalayRyTableData::CheckSelfBoom(int32_t boom, const std::vector<int32_t>& added) {
    ENGINE_SLOT(MalayRyTableData, CheckSelfBoom, boom, added);
    if (boom < 1 || added.empty()) return;
    mUi_.AddFreshBoomData(std::make_shared<FreshBoomData>(added, boom));
    if (IsMoving(added.front())) return;
    Fresh(eMalayRyUI::eTableBoom);
}

void MalayRyTableData::QueueGroup(const MalayRyItemPtr& item, FreshTableItemData::eFreshEnum kind,
                                  std::optional<std::vector<int32_t>> old) {
    ENGINE_SLOT(MalayRyTableData, QueueGroup, item, kind, old);
    mUi_.AddFreshTableItemData(std::make_shared<FreshTableItemData>(item, kind, std::move(old)));
    Fresh(eMalayRyUI::eTableGroup);
}

// Touches only the client copy. The server copy keeps the former state until the answer comes, and
// that is what a roll-back returns to.
void MalayRyTableData::AddFreshClientGroup(int32_t slot, const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyTableData, AddFreshClientGroup, slot, cards);
    MalayRyItemPtr item = GetTableItem(cards, slot, RoleInfo::Instance().mSelfId());
    std::optional<std::vector<int32_t>> old;
    Kind kind = Kind::eUpdate;
    if (MalayRyItemPtr shown = GetClientTableItem(slot)) {
        old = shown->GetDatas();
    } else {
        ++_newGroupIndex;
        kind = Kind::eAdd;
    }
    mClientDatas[slot] = item;
    QueueGroup(item, kind, std::move(old));
}

bool MalayRyTableData::UpdateOrFreshServerTableDatasWhenSuccess(const std::vector<int32_t>& cards, int32_t slot,
                                                                int32_t boom) {
    ENGINE_SLOT(MalayRyTableData, UpdateOrFreshServerTableDatasWhenSuccess, cards, slot, boom);
    return UpdateOrFreshServerTableDatas(cards, slot, RoleInfo::Instance().mSelfId(), boom);
}

bool MalayRyTableData::UpdateOrFreshServerTableDatas(const std::vector<int32_t>& cards, int32_t slot,
                                                     const std::string& role, int32_t boom) {
    ENGINE_SLOT(MalayRyTableData, UpdateOrFreshServerTableDatas, cards, slot, role, boom);
    // Slots index the slot views and readers take a group's first card.
    if (slot < 0 || slot >= kSlotCount || cards.empty()) {
        CustomDebug::LogError("failed to apply the group of " + role + ": slot " + std::to_string(slot) + " with " +
                              std::to_string(cards.size()) + " cards");
        return false;
    }
    MalayRyItemPtr shown = GetClientTableItem(slot);
    if (shown && IsSame(shown->Cards(), cards)) {
        // Must come before the server copy is rebuilt, as afterwards both copies match and the
        // difference is empty. For the same reason a repeated report of a confirmed group raises
        // no flag or boom.
        const std::vector<int32_t> added = GetTableItemData(slot);
        CheckSelfFlag(slot, added);
        if (boom > 0) CheckSelfBoom(boom, added);
        // The whole client copy is taken over, not just this slot, with new items so that the two
        // maps share none.
        mServerDatas.clear();
        for (const auto& [s, item] : mClientDatas) {
            mServerDatas.emplace(s, GetTableItem(item->Cards(), s, item->GetRoleID()));
        }
        return true;
    }

    std::vector<int32_t> added;
    std::optional<std::vector<int32_t>> old;
    Kind kind = Kind::eUpdate;
    auto confirmed = mServerDatas.find(slot);
    if (confirmed != mServerDatas.end()) {
        for (int32_t v : cards) {
            if (!Holds(confirmed->second->Cards(), v)) added.push_back(v);
        }
        // The former cards are those last confirmed, while AddFreshClientGroup passes the ones
        // shown.
        old = confirmed->second->GetDatas();
    } else {
        added = cards;
        kind = Kind::eAdd;
        // An own pending group in the slot was counted when it was laid.
        if (!shown) ++_newGroupIndex;
    }
    mServerDatas[slot] = GetTableItem(cards, slot, role);
    mClientDatas[slot] = GetTableItem(cards, slot, role);
    QueueGroup(GetTableItem(cards, slot, role), kind, std::move(old));
    // Flag and boom are only queued here; a landing in FreshGroupWhenAdd posts their refreshes
    // once the cards lie.
    mUi_.AddGroupFlagData(std::make_shared<FreshFlagData>(slot, std::move(added), role));
    if (boom >= 1) mUi_.AddFreshBoomData(std::make_shared<FreshBoomData>(cards, boom));
    return true;
}

// Slots are gathered first because erasing during the walk would invalidate the iterator in use.
// Example: slot 0 is confirmed as 5 6 7 but shown as 5 6 7 8, and slot 1 exists only in the client
// copy. Slot 1 is removed, _newGroupIndex falls from 2 to 1, and slot 0 goes back to 5 6 7.
void MalayRyTableData::UpdateOrFreshServerTableDatasWhenFail() {
    ENGINE_SLOT(MalayRyTableData, UpdateOrFreshServerTableDatasWhenFail);
    std::vector<int32_t> clientOnly;
    std::vector<int32_t> changed;
    // Slot order, so a roll-back always runs the same way.
    for (const auto& [slot, item] : mClientDatas) {
        auto confirmed = mServerDatas.find(slot);
        if (confirmed == mServerDatas.end()) {
            clientOnly.push_back(slot);
        } else if (IsChange(*item, *confirmed->second)) {
            changed.push_back(slot);
        }
    }
    for (int32_t slot : clientOnly) {
        auto it = mClientDatas.find(slot);
        MalayRyItemPtr removed = it->second;
        mClientDatas.erase(it);
        // Undoes the count AddFreshClientGroup made when the group was laid.
        --_newGroupIndex;
        QueueGroup(removed, Kind::eRemove, removed->GetDatas());
    }
    for (int32_t slot : changed) {
        const MalayRyItemPtr& confirmed = mServerDatas.at(slot);
        // Read before the slot is overwritten, so the record can still name the cards that were
        // shown.
        std::vector<int32_t> shown = mClientDatas.at(slot)->GetDatas();
        mClientDatas[slot] = GetTableItem(confirmed->Cards(), slot, confirmed->GetRoleID());
        QueueGroup(confirmed, Kind::eUpdate, std::move(shown));
    }
}

}  // namespace poke
