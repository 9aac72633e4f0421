#pragma once

#include <functional>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Rewarded adverts. A desktop has no advert service, so nothing is loaded or
// played: the state stays eNone and isLoaded() false. Survives logout.
class AdMobMgr : public Singleton<AdMobMgr> {
    friend class Singleton<AdMobMgr>;

public:
    enum class eAdLoadState : int { eNone = 0, eLoading = 1, eSuc = 2, eFail = 3, ePlayed = 4 };

    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(AdMobMgr, poke::Singleton<poke::AdMobMgr>, ReleaseIns);
    }

    bool isLoaded() const;
    eAdLoadState mAdLoadState() const;
    void RequestAds();
    // No advert to play: `action` is not run (unless a test stands in for the service).
    void PlayAdmob(std::function<void()> action);
    void ShowLoading();
    void HideLoading();
    // The advert service's events (nothing subscribes them on a desktop).
    void OnAdStarted();
    void OnAdOpening();
    void OnAdLoaded();
    void OnAdLeavingApplication();
    void OnAdCompleted();
    void OnAdClosed();

    // Tests stand in for the advert service: an advert becomes ready (the
    // state eSuc, then eAdLoadDown posted as the service's load report), and
    // every PlayAdmob hands its reward callback to `player`, which calls it
    // when the scripted advert has been watched. The reset makes it inert again.
    using Player = std::function<void(std::function<void()> earned)>;
    void LoadForTests();
    void SetPlayerForTests(Player player);
    void ResetForTests();

private:
    AdMobMgr() = default;
    eAdLoadState mAdLoadState_ = eAdLoadState::eNone;
    Player mPlayer_;
};

}  // namespace poke
