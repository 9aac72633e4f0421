/*
 * Holds the advert load state and an optional player function that stands in for showing an
 * advert. isLoaded() is true only in eSuc, which LoadForTests sets; closing an advert moves the
 * state to ePlayed. The load request and most event handlers do nothing beyond their slot.
 */
#include "client/bridge/AdMobMgr.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"

namespace poke {

void AdMobMgr::Init() {
    ENGINE_SLOT_OVERRIDE(AdMobMgr, poke::SingleBase, Init);
    RequestAds();
}

bool AdMobMgr::isLoaded() const {
    ENGINE_SLOT(AdMobMgr, isLoaded);
    return mAdLoadState_ == eAdLoadState::eSuc;
}

AdMobMgr::eAdLoadState AdMobMgr::mAdLoadState() const {
    ENGINE_SLOT(AdMobMgr, mAdLoadState);
    return mAdLoadState_;
}

void AdMobMgr::RequestAds() { ENGINE_SLOT(AdMobMgr, RequestAds); }

void AdMobMgr::PlayAdmob(std::function<void()> action) {
    ENGINE_SLOT(AdMobMgr, PlayAdmob, action);
    // Without a player the callback is dropped, so a reward request placed in it is not sent.
    if (mPlayer_) mPlayer_(std::move(action));
}

void AdMobMgr::ShowLoading() { ENGINE_SLOT(AdMobMgr, ShowLoading); }

void AdMobMgr::HideLoading() { ENGINE_SLOT(AdMobMgr, HideLoading); }

void AdMobMgr::OnAdStarted() { ENGINE_SLOT(AdMobMgr, OnAdStarted); }

void AdMobMgr::OnAdOpening() { ENGINE_SLOT(AdMobMgr, OnAdOpening); }

void AdMobMgr::OnAdLoaded() { ENGINE_SLOT(AdMobMgr, OnAdLoaded); }

void AdMobMgr::OnAdLeavingApplication() { ENGINE_SLOT(AdMobMgr, OnAdLeavingApplication); }

void AdMobMgr::OnAdCompleted() {
    ENGINE_SLOT(AdMobMgr, OnAdCompleted);
    CustomDebug::LogWarning("ad completed ......");
}

void AdMobMgr::OnAdClosed() {
    ENGINE_SLOT(AdMobMgr, OnAdClosed);
    // Replaces eSuc, so an advert that was closed no longer counts as ready.
    mAdLoadState_ = eAdLoadState::ePlayed;
    RequestAds();
}

void AdMobMgr::LoadForTests() {
    // Set before the message goes out, because the daily window answers it by asking isLoaded().
    mAdLoadState_ = eAdLoadState::eSuc;
    MsgMgr::Instance().SendMsg(0, eMsg::eAdLoadDown);
}

void AdMobMgr::SetPlayerForTests(Player player) { mPlayer_ = std::move(player); }

void AdMobMgr::ResetForTests() {
    mAdLoadState_ = eAdLoadState::eNone;
    mPlayer_ = nullptr;
}

}  // namespace poke
