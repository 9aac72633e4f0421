/*
 * Refreshes three parts of a side show that work on the same nodes and table data.
 * TeenPattiThanCard dims the table and moves the own cards and head into the lift layer;
 * TeenPattiThanCardFollow undoes that, then highlights the compared seats and starts their timed
 * hide. TeenPattiThanCardBrandFre turns a pending announcement into a flying tip. The last two
 * take their input out of mUiData, so an entry is shown once. While the data is being rebuilt, all
 * three settle the view without playing anything.
 */
#include "client/teenpatti/TeenPattiThanCardFre.h"

#include <string>
#include <utility>

#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiInterfaces.h"
#include "client/teenpatti/TeenPattiResultFre.h"
#include "client/teenpatti/TeenPattiThanCardBrandEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr const char* kDim = "cardsGroupParent_tr/thanCard_tr";
constexpr const char* kHeadParent = "headParent_tr";
constexpr const char* kOwnHead = "headParent_tr/head0_tr";
constexpr const char* kLiftLayer = "ThanCardEffectExt_tr";

void Show(engine::GameObject* ob, bool shown) {
    if (ob) ob->SetActive(shown);
}

// The own head slot wherever the lift left it: under its parent or the lift layer.
engine::GameObject* OwnHead() {
    if (engine::GameObject* head = TeenPattiViewNodes::Find(kOwnHead)) return head;
    return TeenPattiViewNodes::Find(std::string(kLiftLayer) + "/head0_tr");
}

// Works whether or not anything was lifted: a group and head already in place are simply given the
// same parent and index again. Each part is skipped when its nodes are missing.
void UndoLift(engine::GameObject* ownGroup) {
    engine::GameObject* groups = TeenPattiViewNodes::Find(TeenPattiViewNodes::kCardsGroupParent);
    // This is the index that TeenPattiThanCard::Fresh gives the head parent, so the card groups
    // take that place back.
    if (groups) groups->SetSiblingIndex(5);
    if (ownGroup && groups) {
        ownGroup->SetParent(groups);
        ownGroup->SetSiblingIndex(0);
    }
    engine::GameObject* heads = TeenPattiViewNodes::Find(kHeadParent);
    if (engine::GameObject* head = OwnHead(); head && heads) {
        head->SetParent(heads);
        head->SetSiblingIndex(0);
        if (auto* rect = engine::RectTransform::Of(head)) rect->localScale = {1.f, 1.f, 0.f};
    }
}

// Holds the state by shared pointer, so the refresher may be gone when the wait ends. The view is
// captured at the start, so a table opened later is not touched.
engine::Routine HideLater(std::shared_ptr<TeenPattiThanCardFollow::State> state, engine::ObjectRef view) {
    co_await engine::WaitSeconds(TeenPattiThanCardFollow::kHold);
    if (view.IsAlive() && state->mThanCardEffects[0].IsAlive()) state->HideAll();
    // Cleared even when the view has closed, so the id does not keep naming a finished hide. The
    // wait above suspends first, so this cannot run before the caller has stored the id.
    state->mTimeCor_ = 0;
}

}  // namespace

TeenPattiThanCard::TeenPattiThanCard() {
    ENGINE_SLOT_CTOR(TeenPattiThanCard);
    cardGroup_0 = engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(0)));
}

void TeenPattiThanCard::Fresh() {
    ENGINE_SLOT(TeenPattiThanCard, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    // A rebuild restores state and does not replay the show, so only the dimming is turned off and
    // nothing is lifted.
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    Show(TeenPattiViewNodes::Node(kDim), true);
    if (engine::GameObject* heads = TeenPattiViewNodes::Node(kHeadParent)) heads->SetSiblingIndex(5);
    engine::GameObject* layer = TeenPattiViewNodes::Node(kLiftLayer);
    engine::GameObject* group = cardGroup_0.Get();
    // Looked up on each call, since the head may already be in the lift layer from an earlier
    // Fresh.
    engine::GameObject* head = OwnHead();
    if (!layer) return;
    if (group) group->SetParent(layer);
    if (head) head->SetParent(layer);
    // Done after both moves, so the cards come first in the layer and the head after them.
    if (group) group->SetSiblingIndex(0);
}

// Leaves the lifted cards and head where they are. Putting them back is the work of
// TeenPattiThanCardFollow::ForceFresh.
void TeenPattiThanCard::ForceFresh() {
    ENGINE_SLOT(TeenPattiThanCard, ForceFresh);
    Show(TeenPattiViewNodes::Find(kDim), false);
}

void TeenPattiThanCard::Dispose() {
    ENGINE_SLOT(TeenPattiThanCard, Dispose);
}

void TeenPattiThanCardFollow::State::HideAll() const {
    ENGINE_SLOT(TeenPattiThanCardFollow::State, HideAll);
    for (const auto& effect : mThanCardEffects)
        if (engine::GameObject* ob = effect.Get()) ob->SetActive(false);
}

TeenPattiThanCardFollow::TeenPattiThanCardFollow() {
    ENGINE_SLOT_CTOR(TeenPattiThanCardFollow);
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat)
        mState->mThanCardEffects[static_cast<size_t>(seat)] =
            engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(seat, "ThanCardEffect")));
    cardGroup_0 = engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(0)));
}

void TeenPattiThanCardFollow::ForceFresh() {
    ENGINE_SLOT(TeenPattiThanCardFollow, ForceFresh);
    mState->HideAll();
    Show(TeenPattiViewNodes::Find(kDim), false);
    UndoLift(cardGroup_0.Get());
}

void TeenPattiThanCardFollow::Fresh() {
    ENGINE_SLOT(TeenPattiThanCardFollow, Fresh);
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    // Runs before the new highlights, so marks, dimming and lift of the previous comparison are
    // gone even if nothing new is shown.
    ForceFresh();
    std::vector<std::string> compared = std::move(data->mUiData.GetThanCardObjData());
    // Cleared ahead of the rebuild check, so a rebuild drops the list and does not leave it for
    // the next Fresh.
    data->mUiData.ClearThanCardObjData();
    if (data->mIsReBuild) return;
    for (const std::string& roleId : compared) {
        auto record = data->mPlayers.GetPlayerById(roleId);
        // A player who is not found gets seat -1. One bad seat cancels the whole show: if the
        // first id is at seat 0 and the second is unknown, seat 0 is lit, then hidden again, and
        // neither timer nor voice starts.
        const int32_t seat = record ? record->mPos : -1;
        if (seat < 0 || seat >= kTeenPattiSeats) {
            mState->HideAll();
            return;
        }
        Show(mState->mThanCardEffects[static_cast<size_t>(seat)].Get(), true);
    }
    // A hide that is already waiting is kept, so one at most is pending for this state.
    if (!mState->mTimeCor_ || !engine::Routines::IsRunning(mState->mTimeCor_))
        mState->mTimeCor_ =
            TeenPattiFreshHooks::RunRoutine(HideLater(mState, engine::ObjectRef(TeenPattiViewNodes::Root())));
    if (data->mPlayers.GetSurvivePlayers().Count() > 2) PlayResultVoice();
}

void TeenPattiThanCardFollow::PlayResultVoice() {
    ENGINE_SLOT_STATIC(TeenPattiThanCardFollow, PlayResultVoice);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mWinnerId.empty()) return;
    // The winner and the loser hear the voice; anyone else hears it only when mIsEndShowCard is
    // set.
    const bool involved = data->mSelfId == data->mWinnerId || data->mSelfId == data->mLoseId;
    if (!involved && !data->mIsEndShowCard) return;
    auto winner = data->mPlayers.GetPlayerById(data->mWinnerId);
    const int32_t gender = winner ? TeenPattiFreshHooks::Gender(winner->mPlayer.info().area()) : 0;
    // A winner who is not found gives type Null and gender 0. VoiceOf may return no voice, and
    // then nothing plays.
    const eCardsGroupType type = winner ? winner->mGrpEnum : eCardsGroupType::Null;
    if (auto voice = TeenPattiCardsTypeFre::VoiceOf(type, gender)) TeenPattiFreshHooks::PlaySound(*voice);
}

// Stops the timer only; highlights that are lit stay as they are.
void TeenPattiThanCardFollow::Dispose() {
    ENGINE_SLOT(TeenPattiThanCardFollow, Dispose);
    if (mState->mTimeCor_) engine::Routines::Stop(mState->mTimeCor_);
    mState->mTimeCor_ = 0;
}

void TeenPattiThanCardBrandFre::Fresh() {
    ENGINE_SLOT(TeenPattiThanCardBrandFre, Fresh);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    mData = data->mUiData.GetThanCardBrandInfos();
    if (!mData || mData->mLaunchRoleId.empty() || mData->mPassivityRoleid.empty()) return;
    // A head missing on either side leaves the exchange without its tip:
    // nothing may fly from or to a head that is not there.
    auto headOf = [data](const std::string& roleId) -> engine::GameObject* {
        auto record = data->mPlayers.GetPlayerById(roleId);
        ITeenPattiHeadUi* head = record ? data->GetHeadUiByPos(record->mPos) : nullptr;
        return head ? head->UiOb().Get() : nullptr;
    };
    engine::GameObject* from = headOf(mData->mLaunchRoleId);
    engine::GameObject* to = headOf(mData->mPassivityRoleid);
    if (!from || !to) {
        // Names one missing side: the asked player if the asking head was found, otherwise the
        // asking player, also when both are missing.
        CustomDebug::LogError("failed to show the side-show tip: " +
                              (from ? mData->mPassivityRoleid : mData->mLaunchRoleId) + " has no head at the table");
        data->mUiData.ClearThanCardBrandInfos();
        mData.reset();
        return;
    }
    // Three or more survivors make it a side show; with two left the tip shows its plain "show"
    // node.
    const bool isSideShow = data->mPlayers.GetSurvivePlayers().Count() > 2;
    // Replacing an effect still in flight destroys it, which kills its tweens before the new Begin
    // takes over the tip.
    mEffects = std::make_unique<TeenPattiThanCardBrandEffect>(from, to, isSideShow, mData->mPassivityRoleid);
    mEffects->Begin(nullptr);
    data->mUiData.ClearThanCardBrandInfos();
    mData.reset();
    // Begin has already started the flight here, so ForceFresh ends it at once: the tip is hidden,
    // with no thinking message and no voice.
    if (data->mIsReBuild) ForceFresh();
}

void TeenPattiThanCardBrandFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiThanCardBrandFre, ForceFresh);
    if (TeenPattiData* data = TeenPattiDataUtil::mData()) data->mUiData.ClearThanCardBrandInfos();
    mData.reset();
    // An effect that has finished is left alone, so its end is not run twice.
    if (mEffects && !mEffects->IsFinish()) mEffects->End();
}

void TeenPattiThanCardBrandFre::Dispose() {
    ENGINE_SLOT(TeenPattiThanCardBrandFre, Dispose);
}

}  // namespace poke
