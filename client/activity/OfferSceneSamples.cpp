/*
 * Fills the lobby with made-up offer and activity data and then opens the matching view. Both
 * entry points stop at SampleLobby when there is no lobby or no player, and both write the data
 * before calling Open, so it is in place when the view starts up.
 */
#include "client/activity/OfferSceneSamples.h"

#include "client/activity/allActive_view.h"
#include "client/activity/promotion_view.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/UIManager.h"

namespace poke {

namespace {

constexpr int32_t kSampleOffer = 1;
constexpr int64_t kSampleTime = 3725;  // 01:02:05 left

void Open(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The player check is also what lets ShowActivities dereference Player() without a test of its
// own.
GameLobby* SampleLobby() {
    if (!GameLobby::HasInstance() || !GameLobby::Instance().Player()) {
        CustomDebug::LogError("the offer samples need a role login");
        return nullptr;
    }
    return &GameLobby::Instance();
}

}  // namespace

void OfferSceneSamples::ShowOffer() {
    ENGINE_SLOT_STATIC(OfferSceneSamples, ShowOffer);
    GameLobby* lobby = SampleLobby();
    if (!lobby) return;
    role::NotifySpecialOffer offer;
    offer.set_index(kSampleOffer);
    offer.set_opened(1);
    offer.set_endtime(kSampleTime);
    lobby->SpecialOffer = offer;
    Open(promotion_view::kName);
}

void OfferSceneSamples::ShowActivities() {
    ENGINE_SLOT_STATIC(OfferSceneSamples, ShowActivities);
    GameLobby* lobby = SampleLobby();
    if (!lobby) return;
    // Edits the record that Player() returns in place; protobuf creates the submessage when it is
    // absent.
    common::Annex* annex = lobby->Player()->mutable_annexs();
    annex->set_sendtype(true);
    annex->set_backroptnum(1);
    annex->set_comment(false);
    // Emptied first, so a repeated call shows three adverts again and not six.
    lobby->mCurRewardFromAdsItemList.clear();
    for (int i = 0; i < 3; ++i) {
        role::RewardItem& item = lobby->mCurRewardFromAdsItemList.emplace_back();
        item.set_rewardtype(0);
        item.set_rewardnum(2000);
        item.set_isgained(i == 0);
        item.set_surplustime(0);
    }
    // Two of the five online steps claimed and the third one ready.
    allActive_view::SetOnlineCounters({[] { return 2; }, [] { return true; }});
    Open(allActive_view::kName);
}

}  // namespace poke
