/*
 * Turns local play and server replies into link nodes in numbered slots, and a hand selection into
 * the list of slots it can join. Laying a meld, from either side, ends in AddOrFreshGroup, which
 * stores the card id, swaps the node and posts a refresh. The selection messages share
 * RummySeleData: CalcTable fills it, the chosen slot's node works on it, and the joker result
 * reads the finished cards back, so they depend on that order.
 */
#include "client/rummy500/TableGroupData.h"

#include <algorithm>

#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/RummyEmptyLinked.h"
#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr eMsg kMsgs[] = {eMsg::eHandCardsTipsCalc, eMsg::eNotifySelectGroup, eMsg::eNoticeJokerResult,
                          eMsg::eGameOver};

// The selected cards of eHandCardsTipsCalc: the poster's own list, or a copy.
const std::vector<int32_t>* SelectionOf(const std::any& extra) {
    // std::any_cast matches the exact type, so const and plain pointers need separate tries. The
    // last form points into the any itself and is null for any other content, which CalcTable
    // treats as an empty selection.
    if (const auto* p = std::any_cast<const std::vector<int32_t>*>(&extra)) return *p;
    if (const auto* p = std::any_cast<std::vector<int32_t>*>(&extra)) return *p;
    return std::any_cast<std::vector<int32_t>>(&extra);
}

std::string OwnRoleId() {
    const Rummy500Data* data = Rummy500DataUtil::mData();
    return data ? data->mSelfId : std::string();
}

}  // namespace

TableGroupData::TableGroupData() : mLinks(std::make_shared<LinkSlots>()) {
    ENGINE_SLOT_CTOR(TableGroupData);
     mBlinkTmp.reserve(13); }

TableGroupData::~TableGroupData() { Subscribe(false); }

bool TableGroupData::InSlots(int32_t g, bool withNewGroup) const {
    ENGINE_SLOT(TableGroupData, InSlots, g, withNewGroup);
    return g >= 0 && g < (withNewGroup ? kSlotCount : kNewGroupSlot);
}

void TableGroupData::AddOrFreshServerGroup(int32_t g, const std::vector<int32_t>& cards, const std::string& roleId) {
    ENGINE_SLOT(TableGroupData, AddOrFreshServerGroup, g, cards, roleId);
    if (!InSlots(g, false)) {
        // Slot 18 is the new-meld node; nothing beyond it exists.
        CustomDebug::LogError(CompositeFormatArgs("failed to lay a meld reply: slot {0} is outside 0 to 17", g));
        return;
    }
    if (!cards.empty()) {
        // AddOrFreshGroup stored this id when the own meld was laid, so a reply with the same id
        // neither rebuilds the node nor posts a refresh.
        if (strategyUtil::GetListId(&cards) == mClientLinkIds[static_cast<size_t>(g)]) return;
        AddOrFreshGroup(g, cards, roleId);
        return;
    }
    // Only removing the highest slot moves mMaxIds down: with 5 as the highest, removing 5 gives
    // 4, while removing 2 leaves 5 and a gap, so later melds keep their numbers. Since g is at
    // least 0 here, the value can't fall below -1.
    if (g != mMaxIds) {
        CustomDebug::LogError(CompositeFormatArgs("Rummy500删除中间的Tagroup:{0},当前的总group为{1}", g, mMaxIds));
    } else {
        --mMaxIds;
    }
    // A taken-back meld leaves its slot whether it was the highest or not.
    RemoveGroup(g);
    // RemoveGroup leaves the id alone. Without this reset, the same cards laid here again would
    // match the old id and be skipped, leaving the slot empty.
    mClientLinkIds[static_cast<size_t>(g)] = 0;
    PostFresh(g, roleId);
}

void TableGroupData::AddOrFreshGroup(int32_t g, const std::vector<int32_t>& cards, const std::string& roleId) {
    ENGINE_SLOT(TableGroupData, AddOrFreshGroup, g, cards, roleId);
    if (!InSlots(g, false)) {
        CustomDebug::LogError(CompositeFormatArgs("failed to lay a meld: slot {0} is outside 0 to 17", g));
        return;
    }
    // The id is taken from the full card list, after any old cards were put in front, so it can be
    // compared with the server's list for the whole meld.
    SetClientListId(g, cards);
    RemoveGroup(g);
    (*mLinks)[static_cast<size_t>(g)] = GroupLinkedFactor::CalcInfo(cards);
    CustomDebug::Log(CompositeFormatArgs("当前构造的idx:{0}", g));
    mMaxIds = std::max(mMaxIds, g);
    PostFresh(g, roleId);
}

void TableGroupData::AddOrFreshGroupWithPreOri(int32_t g, std::vector<int32_t>& cards, const std::string& roleId) {
    ENGINE_SLOT(TableGroupData, AddOrFreshGroupWithPreOri, g, cards, roleId);
    if (!InSlots(g, false)) {
        CustomDebug::LogError(CompositeFormatArgs("failed to extend a meld: slot {0} is outside 0 to 17", g));
        return;
    }
    // The old cards must be copied before AddOrFreshGroup, which releases the node that holds
    // them. A slot with three cards extended by one is rebuilt from four; an empty slot, or a node
    // without info, uses the new cards alone.
    if (const IRummyLinked* node = (*mLinks)[static_cast<size_t>(g)].get()) {
        if (const std::vector<int32_t>* old = node->GetInfo()) cards.insert(cards.begin(), old->begin(), old->end());
    }
    AddOrFreshGroup(g, cards, roleId);
}

void TableGroupData::AddGroup(const std::vector<int32_t>& cards, const std::string& roleId) {
    ENGINE_SLOT(TableGroupData, AddGroup, cards, roleId);
    if (IsFull()) {
        CustomDebug::LogError("failed to lay a new meld: the table holds 18 melds");
        return;
    }
    // Appends after the highest slot and doesn't look for gaps: mMaxIds of -1 gives slot 0, and 4
    // gives slot 5.
    AddOrFreshGroup(mMaxIds + 1, cards, roleId);
}

void TableGroupData::RemoveGroup(int32_t g) {
    ENGINE_SLOT(TableGroupData, RemoveGroup, g);
    if (!InSlots(g, true)) return;
    // The handle hands a pooled node back to its pool.
    (*mLinks)[static_cast<size_t>(g)].reset();
}

void TableGroupData::SetClientListId(int32_t g, const std::vector<int32_t>& cards) {
    ENGINE_SLOT(TableGroupData, SetClientListId, g, cards);
    if (!InSlots(g, true)) return;
    mClientLinkIds[static_cast<size_t>(g)] = strategyUtil::GetListId(&cards);
}

void TableGroupData::CalcTable(const std::vector<int32_t>* cards) {
    ENGINE_SLOT(TableGroupData, CalcTable, cards);
    // The member list is reused, so each call overwrites what the previous post pointed to. A null
    // or empty selection still posts, with an empty list, which clears earlier marks.
    mBlinkTmp.clear();
    if (cards != nullptr && !cards->empty()) {
        RummySeleData& sele = RummySeleData::Instance();
        sele.Init(*cards);
        for (int32_t g = 0; g < kSlotCount; ++g) {
            // With 18 melds down there is no slot left for a new one.
            if (g == kNewGroupSlot && IsFull()) continue;
            // Slots without a node, such as gaps left by removed melds, are passed over.
            IRummyLinked* node = (*mLinks)[static_cast<size_t>(g)].get();
            if (node != nullptr && node->Connect(sele)) mBlinkTmp.push_back(g);
        }
    }
    // The cast fixes the type held in the message: a receiver has to ask for a pointer to const.
    MsgMgr::Instance().SendMsg(0, eMsg::eTableHintBlink, static_cast<const std::vector<int32_t>*>(&mBlinkTmp));
}

void TableGroupData::RstData() {
    ENGINE_SLOT(TableGroupData, RstData);
     ClearDataExcept18Linked(); }

void TableGroupData::ClearDataExcept18Linked() {
    ENGINE_SLOT(TableGroupData, ClearDataExcept18Linked);
    // Slot 18 keeps its node, so new melds can still be offered after a reset without another
    // CacheInit. No refresh is posted for the emptied slots.
    for (int32_t g = 0; g < kNewGroupSlot; ++g) RemoveGroup(g);
    mClientLinkIds.fill(0);
    mMaxIds = -1;
    CustomDebug::LogWarning("remove group datas except 18");
}

void TableGroupData::ClearAllData() {
    ENGINE_SLOT(TableGroupData, ClearAllData);
    ClearDataExcept18Linked();
    RemoveGroup(kNewGroupSlot);
}

bool TableGroupData::IsFull() const {
    ENGINE_SLOT(TableGroupData, IsFull);
     // Judged by the highest slot in use, not by a count: 17 or more means full.
     return mMaxIds >= kNewGroupSlot - 1; }

void TableGroupData::CacheInit() {
    ENGINE_SLOT(TableGroupData, CacheInit);
    (*mLinks)[kNewGroupSlot] = TakeLinked<RummyEmptyLinked>();
    mMaxIds = -1;
    Subscribe(true);
}

void TableGroupData::CacheDispose() {
    ENGINE_SLOT_OVERRIDE(TableGroupData, poke::ICustomCache, CacheDispose);
    ClearAllData();
    Subscribe(false);
}

void TableGroupData::Subscribe(bool on) {
    ENGINE_SLOT(TableGroupData, Subscribe, on);
    for (eMsg ms : kMsgs) {
        if (on) {
            MsgMgr::Instance().Regist(ms, this);
        } else if (MsgMgr::HasInstance()) {
            // The destructor also comes through here, perhaps when no MsgMgr is left, so nothing
            // is unregistered then.
            MsgMgr::Instance().UnRegist(ms, this);
        }
    }
}

void TableGroupData::PostFresh(int32_t g, const std::string& roleId) {
    ENGINE_SLOT(TableGroupData, PostFresh, g, roleId);
    mFreshData.roleId = roleId;
    mFreshData.groupIdx = g;
    MsgMgr::Instance().SendMsg(0, eMsg::eTableShowFresh, static_cast<const FreshData*>(&mFreshData));
}

bool TableGroupData::HandleMsg(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TableGroupData, HandleMsg, p0_, ms, extra);
    switch (ms) {
        case eMsg::eHandCardsTipsCalc:
            CalcTable(SelectionOf(extra));
            break;
        case eMsg::eNotifySelectGroup: {
            RummySeleData& sele = RummySeleData::Instance();
            // The chosen slot comes from shared selection data and may lie outside the array, so
            // it is checked before it is used as an index.
            if (!InSlots(sele.mSelectGroup, true)) break;
            IRummyLinked* node = (*mLinks)[static_cast<size_t>(sele.mSelectGroup)].get();
            if (node == nullptr) break;
            node->Select(sele);
            MsgMgr::Instance().SendMsg(0, eMsg::eCheckJokerFixCard);
            break;
        }
        case eMsg::eNoticeJokerResult: {
            RummySeleData& sele = RummySeleData::Instance();
            const int32_t slot = sele.mSelectGroup;
            if (!InSlots(slot, true)) break;
            IRummyLinked* node = (*mLinks)[static_cast<size_t>(slot)].get();
            if (node == nullptr) break;
            // Confire has to run before GetDatas, so that the cards are read after the node has
            // applied the chosen jokers. The local copy is needed because extending a meld changes
            // the list.
            node->Confire(sele, sele.mSelectJokders);
            std::vector<int32_t> cards = sele.GetDatas();
            if (slot == kNewGroupSlot) {
                // Slot 18 only stands for a new meld; the cards go to the next slot after mMaxIds
                // and node 18 stays in place.
                AddGroup(cards, OwnRoleId());
            } else {
                AddOrFreshGroupWithPreOri(slot, cards, OwnRoleId());
            }
            break;
        }
        case eMsg::eGameOver:
            // This also unsubscribes, so no further message is handled until CacheInit runs again.
            CacheDispose();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace poke
