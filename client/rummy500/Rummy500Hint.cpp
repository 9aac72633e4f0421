/*
 * Runs the meld search when eHintCalcBegin arrives, stores the result in the table data and
 * announces it with eHintCalcEnd. Init makes the runner before it subscribes, and ReleaseIns
 * unsubscribes before it drops the runner, so no request arrives without one in between. The table
 * data is looked up afresh at the start and at the end of a search. Requests between the rebuild
 * begin and end messages are ignored.
 */
#include "client/rummy500/Rummy500Hint.h"

#include "client/cards/HintHandCard.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {
// Used both to register and to unregister, so a message added here is also removed again.
constexpr eMsg kMsgs[] = {eMsg::eHintCalcBegin, eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd};
}  // namespace

Rummy500Hint::Rummy500Hint() : mHintList_(std::make_shared<CardLists>()) {
    ENGINE_SLOT_CTOR(Rummy500Hint);
    mHintList_->reserve(30);
}

Rummy500Hint::~Rummy500Hint() {
    Subscribe(false);
}

void Rummy500Hint::Init() {
    ENGINE_SLOT_OVERRIDE(Rummy500Hint, poke::SingleBase, Init);
    MakeRunner();
    Subscribe(true);
}

void Rummy500Hint::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(Rummy500Hint, poke::SingleBase, ReleaseIns);
    Subscribe(false);
    DropRunner();
    // Comes last because it releases the instance. The runner's callback holds this object's
    // pointer, so the runner has to be gone first.
    Singleton<Rummy500Hint>::ReleaseIns();
}

void Rummy500Hint::MakeRunner() {
    ENGINE_SLOT(Rummy500Hint, MakeRunner);
    mHint_ = HintCardFrameCal::GetCalc();
    mHint_->InitCalc(std::make_unique<HintHandCard>());
}

void Rummy500Hint::DropRunner() {
    ENGINE_SLOT(Rummy500Hint, DropRunner);
    if (HintCardFrameCal* runner = mHint_.Get()) {
        // A new algorithm drops a running search without its callback.
        runner->InitCalc(std::make_unique<HintHandCard>());
        runner->gameObject()->Destroy();
    }
    mHint_.Reset();
}

void Rummy500Hint::Subscribe(bool on) {
    ENGINE_SLOT(Rummy500Hint, Subscribe, on);
    // At shutdown the message manager may already be gone; then there is nothing left to
    // unregister from.
    if (!MsgMgr::HasInstance()) return;
    for (eMsg ms : kMsgs) {
        if (on) {
            MsgMgr::Instance().Regist(ms, this);
        } else {
            MsgMgr::Instance().UnRegist(ms, this);
        }
    }
}

bool Rummy500Hint::HandleMsg(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500Hint, HandleMsg, p0_, ms, extra);
    switch (ms) {
        case eMsg::eHintCalcBegin:
            if (!mIsRebuild_) StartCalc();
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

void Rummy500Hint::StartCalc() {
    ENGINE_SLOT(Rummy500Hint, StartCalc);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr || !data->mTableGroupData) {
        CustomDebug::LogError("failed to start the meld hints: no table");
        return;
    }
    // The handle turns null once its object is destroyed.
    if (mHint_.Get() == nullptr) {
        // Its object went with a scene the service outlived.
        CustomDebug::LogWarning("the meld hint search lost its object; making a new one");
        MakeRunner();
    }
    // Static, so the reference taken below never points to a temporary when the table has no hand
    // yet.
    static const std::vector<int32_t> kNoCards;
    const std::vector<int32_t>& hand =
        data->mHandCardsData.mClientCards ? *data->mHandCardsData.mClientCards : kNoCards;
    mHint_->Calc(hand, mHintList_, data->mTableGroupData->mLinks, kHintCap, [this] { OnCalcEnd(); });
}

void Rummy500Hint::OnCalcEnd() {
    ENGINE_SLOT(Rummy500Hint, OnCalcEnd);
    // The search may finish after the table has closed, hence the second lookup.
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to store the meld hints: no table");
        return;
    }
    // The list is shared, not copied: the next search is handed the same list that the table data
    // now holds. It is stored before the message goes out, so receivers find it there.
    data->mHintData = mHintList_;
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcEnd);
}

}  // namespace poke
