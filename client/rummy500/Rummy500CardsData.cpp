/*
 * Holds two lists each for the own hand and the discard pile, the server's cards and the shown
 * ones, and reconciles them. Local changes touch just the shown list, while server changes edit
 * mCards and then run ProcessData, which drops shown cards the server lacks and appends the ones
 * it has extra. A card already shown by a local add is therefore not flown again when the server
 * confirms it. Appended cards are queued as a flight in the table's Rummy500Ui, and an eFreshUI
 * message follows. The hand strips extension data from incoming values before comparing; the pile
 * compares whole values.
 */
#include "client/rummy500/Rummy500CardsData.h"

#include <algorithm>
#include <any>
#include <memory>

#include "client/cards/strategyUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Built on first use, so the hook can be installed whatever the order of static initialisation.
// Empty until then, hence the test before the call in ProcessData.
std::function<void()>& Relayout() {
    static std::function<void()> relayout;
    return relayout;
}

// Tells presence, not the number of copies.
bool Holds(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Removes one copy per call; a value that is absent leaves the list as it is, so a removal already
// applied locally does no harm.
void EraseFirst(std::vector<int32_t>& list, int32_t v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) list.erase(it);
}

std::string OwnRoleId() {
    if (const Rummy500Data* data = Rummy500DataUtil::mData()) return data->mSelfId;
    return RoleInfo::Instance().mSelfId();
}

// Null while there is no table data. The queue functions then skip the flight but still send their
// message.
Rummy500Ui* UiData() {
    Rummy500Data* data = Rummy500DataUtil::mData();
    return data ? &data->mUiData : nullptr;
}

// The flight is queued before the message goes out, so whoever handles the message finds it
// waiting.
void QueuePickFlight(std::vector<int32_t> cards, CardStartPos from) {
    if (Rummy500Ui* ui = UiData()) {
        auto flight = std::make_shared<PickCardMoveData>();
        flight->mOrgData = std::move(cards);
        flight->mTargetRoleId = OwnRoleId();
        flight->mBeginPosType = from;
        ui->AddPickMoveCardsData(std::move(flight));
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eHandCardsAdd);
}

void QueueDiscardFlight(std::vector<int32_t> cards, std::string roleId) {
    if (Rummy500Ui* ui = UiData()) {
        auto flight = std::make_shared<RecordDisCardData>();
        flight->mCardsValue = std::move(cards);
        flight->mRoleId = std::move(roleId);
        ui->AddDisMoveCardsData(std::move(flight));
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eDiscardAdd);
}

}  // namespace

void Rummy500HandCardsData::SetRelayout(std::function<void()> relayout) {
    ENGINE_SLOT_STATIC(Rummy500HandCardsData, SetRelayout, relayout);
     Relayout() = std::move(relayout); }

// Touches the shown list alone; the server's list catches up through AddOrFreshServerCardsSingle.
void Rummy500HandCardsData::AddLocalCards(const std::vector<int32_t>& lst, CardStartPos posType) {
    ENGINE_SLOT(Rummy500HandCardsData, AddLocalCards, lst, posType);
    if (!mClientCards) mClientCards.emplace();
    // The hand stores plain values, while the flight below gets the values as they were passed in.
    for (int32_t v : lst) mClientCards->push_back(strategyUtil::RemoveExtensionData(v));
    if (!lst.empty()) QueuePickFlight(lst, posType);
}

// Does nothing on null or before a shown hand exists. Unlike ProcessData it does not call the
// relayout hook.
void Rummy500HandCardsData::RemoveLocalCards(const std::vector<int32_t>* lst) {
    ENGINE_SLOT(Rummy500HandCardsData, RemoveLocalCards, lst);
    if (lst == nullptr || !mClientCards) return;
    for (int32_t v : *lst) EraseFirst(*mClientCards, strategyUtil::RemoveExtensionData(v));
}

// Strips the caller's vector itself, so the caller gets plain values back. `lst` must not point at
// mCards, which is cleared first.
void Rummy500HandCardsData::UpdateOrFreshServerCardsWhole(std::vector<int32_t>* lst) {
    ENGINE_SLOT(Rummy500HandCardsData, UpdateOrFreshServerCardsWhole, lst);
    if (lst == nullptr) return;
    if (!mCards) mCards.emplace();
    mCards->clear();
    strategyUtil::RemoveExtensionDatas(lst);
    mCards->insert(mCards->end(), lst->begin(), lst->end());
    ProcessData();
}

// With 12 and 25 shown, 12 in mCards and 25 arriving, mCards becomes 12, 25 and no flight starts,
// since 25 is already shown.
void Rummy500HandCardsData::AddOrFreshServerCardsSingle(const std::vector<int32_t>* lst) {
    ENGINE_SLOT(Rummy500HandCardsData, AddOrFreshServerCardsSingle, lst);
    if (lst == nullptr) return;
    if (!mCards) mCards.emplace();
    for (int32_t v : *lst) mCards->push_back(strategyUtil::RemoveExtensionData(v));
    ProcessData();
}

void Rummy500HandCardsData::RemoveOrFreshServerCardsSingle(const std::vector<int32_t>* lst) {
    ENGINE_SLOT(Rummy500HandCardsData, RemoveOrFreshServerCardsSingle, lst);
    if (lst == nullptr) return;
    // ProcessData dereferences mCards, so a list must exist before the call, even an empty one.
    if (!mCards) mCards.emplace();
    for (int32_t v : *lst) EraseFirst(*mCards, strategyUtil::RemoveExtensionData(v));
    ProcessData();
}

void Rummy500HandCardsData::ExchangeClientCards(int32_t data, int32_t insertIdx) {
    ENGINE_SLOT(Rummy500HandCardsData, ExchangeClientCards, data, insertIdx);
    if (!mClientCards) return;
    auto it = std::find(mClientCards->begin(), mClientCards->end(), data);
    if (it == mClientCards->end()) {
        CustomDebug::LogWarning("failed to move card " + std::to_string(data) + ": it is not in the hand");
        return;
    }
    mClientCards->erase(it);
    // The index counts in the list without the moved card: in 3, 7, 9, 12, moving 3 to index 2
    // gives 7, 9, 3, 12. An index past the end is clamped to the end, a negative one to 0.
    const auto at = std::clamp<int32_t>(insertIdx, 0, static_cast<int32_t>(mClientCards->size()));
    mClientCards->insert(mClientCards->begin() + at, data);
    NoticeServerHandCardOrderChange();
}

// Sends one byte per card, the low eight bits of its value, in shown order. Without a shown hand
// the body carries an empty string.
void Rummy500HandCardsData::NoticeServerHandCardOrderChange() {
    ENGINE_SLOT(Rummy500HandCardsData, NoticeServerHandCardOrderChange);
    auto body = std::make_shared<game::MoveCard>();
    std::string bytes;
    if (mClientCards) {
        for (int32_t v : *mClientCards) bytes.push_back(static_cast<char>(v & 0xFF));
    }
    body->set_card(std::move(bytes));
    MsgMgr::Instance().SendMsg(0, eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_MOVECARD, body));
}

// Both lists start equal, so no flight is queued here and a later ProcessData adds just what
// differs from the deal.
void Rummy500HandCardsData::SetDealCards(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(Rummy500HandCardsData, SetDealCards, cards);
    mCards.emplace();
    for (int32_t v : cards) mCards->push_back(strategyUtil::RemoveExtensionData(v));
    mClientCards = mCards;
}

// Leaves both lists present but empty, which differs from the absent state before the first deal.
void Rummy500HandCardsData::RstData() {
    ENGINE_SLOT(Rummy500HandCardsData, RstData);
    if (mCards) mCards->clear();
    if (mClientCards) mClientCards->clear();
}

// Needs mCards to hold a list. Example: shown 9, 3, 7 and server 3, 7, 11 drops 9, calls the
// relayout hook, appends 11 and flies it in.
void Rummy500HandCardsData::ProcessData() {
    ENGINE_SLOT(Rummy500HandCardsData, ProcessData);
    if (!mClientCards) mClientCards.emplace();
    std::vector<int32_t>& client = *mClientCards;
    const std::vector<int32_t>& server = *mCards;
    std::vector<int32_t> added;
    for (int32_t v : server) {
        if (!Holds(client, v)) added.push_back(v);
    }
    const auto before = client.size();
    client.erase(std::remove_if(client.begin(), client.end(), [&](int32_t v) { return !Holds(server, v); }),
                 client.end());
    // Runs before the new cards are appended, so the fan closes its gaps with the remaining cards
    // only.
    if (client.size() != before && Relayout()) Relayout()();
    if (added.empty()) return;
    client.insert(client.end(), added.begin(), added.end());
    // Cards found here fly from the stock; a card taken from elsewhere needs AddLocalCards first,
    // with its own start position.
    QueuePickFlight(std::move(added), CardStartPos::Pick);
}

int32_t Rummy500DisCardsData::GetCardOrder(int32_t cardId) const {
    ENGINE_SLOT(Rummy500DisCardsData, GetCardOrder, cardId);
    auto it = std::find(mClientCards.begin(), mClientCards.end(), cardId);
    if (it == mClientCards.end()) {
        CustomDebug::LogError("CardId" + std::to_string(cardId) + "不在弃牌堆");
        return -1;
    }
    return static_cast<int32_t>(it - mClientCards.begin());
}

bool Rummy500DisCardsData::IsCorrect() {
    ENGINE_SLOT(Rummy500DisCardsData, IsCorrect);
    // The copy goes into a member used as scratch space, which is why this check is not const.
    _tmpList = mClientCards;
    if (_tmpList.size() != mCards.size()) return false;
    // Each server card strikes out one copy, so duplicates count: shown 5, 5, 8 against server 5,
    // 8, 8 leaves one 5 and gives false.
    for (int32_t v : mCards) EraseFirst(_tmpList, v);
    return _tmpList.empty();
}

void Rummy500DisCardsData::AddLocalCards(const std::vector<int32_t>& lst) {
    ENGINE_SLOT(Rummy500DisCardsData, AddLocalCards, lst);
    mClientCards.insert(mClientCards.end(), lst.begin(), lst.end());
    if (!lst.empty()) QueueDiscardFlight(lst, OwnRoleId());
}

void Rummy500DisCardsData::RemoveLocalCards(const std::vector<int32_t>& lst) {
    ENGINE_SLOT(Rummy500DisCardsData, RemoveLocalCards, lst);
    for (int32_t v : lst) {
        // Both sides are stripped, so a card is found even if only one of the two values carries
        // extension bits.
        const int32_t plain = strategyUtil::RemoveExtensionData(v);
        auto it = std::find_if(mClientCards.begin(), mClientCards.end(),
                               [&](int32_t c) { return strategyUtil::RemoveExtensionData(c) == plain; });
        if (it != mClientCards.end()) mClientCards.erase(it);
    }
}

void Rummy500DisCardsData::UpdateOrFreshServerCardsWhole(const std::vector<int32_t>& lst, const std::string& roleId) {
    ENGINE_SLOT(Rummy500DisCardsData, UpdateOrFreshServerCardsWhole, lst, roleId);
    mCards = lst;
    ProcessData(roleId);
}

void Rummy500DisCardsData::AddOrFreshServerCardsSingle(const std::vector<int32_t>& lst, const std::string& roleId) {
    ENGINE_SLOT(Rummy500DisCardsData, AddOrFreshServerCardsSingle, lst, roleId);
    mCards.insert(mCards.end(), lst.begin(), lst.end());
    ProcessData(roleId);
}

void Rummy500DisCardsData::RemoveOrFreshServerCardsSingle(const std::vector<int32_t>& lst,
                                                          const std::string& roleId) {
    ENGINE_SLOT(Rummy500DisCardsData, RemoveOrFreshServerCardsSingle, lst, roleId);
    // Compares whole values, unlike RemoveLocalCards: a value with other extension bits removes
    // nothing from mCards.
    for (int32_t v : lst) EraseFirst(mCards, v);
    ProcessData(roleId);
}

void Rummy500DisCardsData::RstData() {
    ENGINE_SLOT(Rummy500DisCardsData, RstData);
    mCards.clear();
    mClientCards.clear();
}

// Remaining cards keep their order and new ones go on the end, which keeps the oldest first. Cards
// that only leave raise no message from here.
void Rummy500DisCardsData::ProcessData(const std::string& roleId) {
    ENGINE_SLOT(Rummy500DisCardsData, ProcessData, roleId);
    std::vector<int32_t> added;
    for (int32_t v : mCards) {
        if (!Holds(mClientCards, v)) added.push_back(v);
    }
    mClientCards.erase(std::remove_if(mClientCards.begin(), mClientCards.end(),
                                      [&](int32_t v) { return !Holds(mCards, v); }),
                       mClientCards.end());
    if (added.empty()) return;
    mClientCards.insert(mClientCards.end(), added.begin(), added.end());
    QueueDiscardFlight(std::move(added), roleId.empty() ? OwnRoleId() : roleId);
}

}  // namespace poke
