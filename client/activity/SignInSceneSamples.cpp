/*
 * Opens three reward screens on sample data. The sign-in and advert samples write their values
 * into the shared lobby before opening, since opening passes nothing but the view's name. The
 * winning-goals sample writes no data and needs no login; it only works the opened view.
 */
#include "client/activity/SignInSceneSamples.h"

#include <vector>

#include "client/activity/rewardsFromAds_view.h"
#include "client/activity/sevenDayDaily_view.h"
#include "client/activity/winning_goals_view.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

constexpr int32_t kSampleReset = 90061;  // 25:01:01 until the chain starts again

// Null after a logged failure; a caller that does nothing more with the view may ignore the
// result.
UIBase* Open(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return *opened;
}

// A non-null result also proves that the lobby exists, which ShowAdRewards relies on when it takes
// the instance.
common::PlayerInfo* SamplePlayer() {
    common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!player) CustomDebug::LogError("the sign-in samples need a role login");
    return player;
}

}  // namespace

void SignInSceneSamples::ShowSignIn(int day, bool todayOpen) {
    ENGINE_SLOT_STATIC(SignInSceneSamples, ShowSignIn, day, todayOpen);
    common::PlayerInfo* player = SamplePlayer();
    if (!player) return;
    player->mutable_annexs()->set_sevenday(day);
    player->mutable_annexs()->set_sendtype(todayOpen);
    Open(sevenDayDaily_view::kName);
}

void SignInSceneSamples::ShowAdRewards() {
    ENGINE_SLOT_STATIC(SignInSceneSamples, ShowAdRewards);
    if (!SamplePlayer()) return;
    GameLobby& lobby = GameLobby::Instance();
    const std::vector<std::pair<int32_t, int32_t>> chain = {{0, 500}, {1, 20}, {0, 1500}, {0, 3000}, {1, 50}};
    // Without this, each run would add five more items to the list.
    lobby.mCurRewardFromAdsItemList.clear();
    for (size_t i = 0; i < chain.size(); ++i) {
        role::RewardItem& item = lobby.mCurRewardFromAdsItemList.emplace_back();
        item.set_rewardtype(chain[i].first);
        item.set_rewardnum(chain[i].second);
        // Items 0 and 1 are paid, item 2 is unpaid with no wait, and items 3 and 4 are unpaid with
        // 600 to go.
        item.set_isgained(i < 2);
        item.set_surplustime(i < 3 ? 0 : 600);
    }
    // Has to agree with the list, where three items are still unpaid.
    lobby.mCurRewardFromAdsGainedFinish = false;
    lobby.mRewardFromAdsTotalSurplusTime = kSampleReset;
    Open(rewardsFromAds_view::kName);
}

void SignInSceneSamples::ShowWinningGoals() {
    ENGINE_SLOT_STATIC(SignInSceneSamples, ShowWinningGoals);
    // The cast of a null view gives null, so a failed opening and a view of another type both end
    // at the check below.
    auto* view = dynamic_cast<winning_goals_view*>(Open(winning_goals_view::kName));
    if (view) view->OnClickFold();
}

}  // namespace poke
