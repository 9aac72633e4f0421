/*
 * Drives the discard pile search and publishes the hints of the card that was taken. CacheInit
 * creates the frame runner and subscribes, then messages do the rest: one starts the search over
 * the own hand, another copies the selected card's stored hints into the table data. Each result
 * is announced by a message of its own. ClearData ends the cycle, and CacheInit has to run again
 * before another search can start.
 */
#include "client/rummy500/RummyThrowHintSystem.h"

#include <climits>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {
// Both RegistMsg and UnRegistMsg walk this array, so a message added here is subscribed and
// released together.
constexpr eMsg kMsgs[] = {eMsg::eThrowHintCalcBegin, eMsg::eThrowHintSelect, eMsg::eRebuildGameBegin,
                          eMsg::eRebuildGameEnd};
}  // namespace

RummyThrowHintSystem::RummyThrowHintSystem()
    : mSelectThrowCardHint_(std::make_shared<CardLists>()), mAllHint_(std::make_shared<CardLists>()) {
    ENGINE_SLOT_CTOR(RummyThrowHintSystem);
    mSelectThrowCardHint_->reserve(5);
    mAllHint_->reserve(20);
}

RummyThrowHintSystem::~RummyThrowHintSystem() {
    // The message manager may already be gone at shutdown, and asking for its instance then has to
    // be avoided.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
    ClearData();
}

// A pooled object comes back with its old state, so the rebuild flag is reset here. Subscribing
// comes last, when the runner is ready for a start message.
void RummyThrowHintSystem::CacheInit() {
    ENGINE_SLOT(RummyThrowHintSystem, CacheInit);
    mIsRebuild_ = false;
    mCal_ = HintCardFrameCal::GetCalc();
    mCal_->InitCalc(std::make_unique<RummyThrowCardData::HintThrowCard>());
    RegistMsg();
}

void RummyThrowHintSystem::CacheDispose() {
    ENGINE_SLOT_OVERRIDE(RummyThrowHintSystem, poke::ICustomCache, CacheDispose);
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
    ClearData();
}

void RummyThrowHintSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RummyThrowHintSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RummyThrowHintSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RummyThrowHintSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

// A later CacheDispose finds the subscription flag false and the handle reset, so it neither
// unsubscribes nor destroys the runner a second time.
void RummyThrowHintSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(RummyThrowHintSystem, poke::SystemBase, EndGame);
    UnRegistMsg();
    ClearData();
}

void RummyThrowHintSystem::ClearData() {
    ENGINE_SLOT(RummyThrowHintSystem, ClearData);
    strategyUtil::ReleaseListListInnerList(mSelectThrowCardHint_.get());
    strategyUtil::ReleaseListListInnerList(mAllHint_.get());
    if (HintCardFrameCal* runner = mCal_.Get()) {
        // A new algorithm drops a running search without its callback; the
        // object itself goes at the frame's end.
        runner->InitCalc(std::make_unique<RummyThrowCardData::HintThrowCard>());
        runner->gameObject()->Destroy();
    }
    mCal_.Reset();
}

// Between the rebuild messages, search and selection requests are dropped, not queued; nothing
// replays them when the rebuild ends. Returning false leaves the message to other receivers.
bool RummyThrowHintSystem::HandleMsgSub(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RummyThrowHintSystem, HandleMsgSub, p0_, ms, extra);
    switch (ms) {
        case eMsg::eThrowHintCalcBegin:
            if (!mIsRebuild_) StartCalc();
            break;
        case eMsg::eThrowHintSelect:
            if (!mIsRebuild_) SelectThrowCard();
            break;
        case eMsg::eRebuildGameBegin:
            mIsRebuild_ = true;
            break;
        case eMsg::eRebuildGameEnd:
            mIsRebuild_ = false;
            break;
        default:
            break;
    }
    return false;
}

void RummyThrowHintSystem::StartCalc() {
    ENGINE_SLOT(RummyThrowHintSystem, StartCalc);
    HintCardFrameCal* runner = mCal_.Get();
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (runner == nullptr || data == nullptr || !data->mTableGroupData) {
        CustomDebug::LogError("failed to start the pile hints: the table is gone");
        return;
    }
    // Static, so that the reference below can bind to an empty hand without a copy or a dangling
    // temporary.
    static const std::vector<int32_t> kNoCards;
    const std::vector<int32_t>& hand =
        data->mHandCardsData.mClientCards ? *data->mHandCardsData.mClientCards : kNoCards;
    // The list passed as the result stays empty, since this algorithm writes to the pile data
    // instead. The callback captures nothing and so does not depend on this system's lifetime.
    runner->Calc(hand, mAllHint_, data->mTableGroupData->mLinks, INT_MAX,
                 [] { MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintCalcEnd); });
}

// Reads the selected card from the pile data, so SetSelelctCard must run before the select message
// is sent. A card without stored hints publishes an empty list, which replaces the hints of the
// previous selection.
void RummyThrowHintSystem::SelectThrowCard() {
    ENGINE_SLOT(RummyThrowHintSystem, SelectThrowCard);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to select the pile card's hints: no table");
        return;
    }
    strategyUtil::ReleaseListListInnerList(mSelectThrowCardHint_.get());
    RummyThrowCardData& pile = RummyThrowCardData::Instance();
    if (const CardLists* hints = pile.HintsOf(pile.mSelectCard)) {
        // Copies: the stored hints stay with their card until the next search.
        for (const auto& hint : *hints) {
            if (!hint) continue;
            CardList copy = ListPool<int32_t>::Get();
            copy->assign(hint->begin(), hint->end());
            mSelectThrowCardHint_->push_back(std::move(copy));
        }
    }
    // The table data shares this list object instead of owning a copy: the next selection refills
    // it in place. It must be set before the message, whose receivers read it.
    data->mHintData = mSelectThrowCardHint_;
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcEnd);
}

}  // namespace poke
