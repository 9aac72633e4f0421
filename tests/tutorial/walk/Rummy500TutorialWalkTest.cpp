/*
 * Plays the whole Rummy 500 tutorial through TutorialWalk at each size in kScreens, then compares
 * what the screen showed with what the client sent. Two records feed the checks: the fake lobby
 * connection's list, read with Sent, and gameSent, filled by a RecordingWeb that the fixture wraps
 * around the table's own connection. The fixture must swap that hook in before a walk starts and
 * put the original back afterwards, since the hooks outlive a test. Both tests drive the client by
 * hand, pairing walk.Tick(), which acts as the player, with Frame(), which advances the engine by
 * a thirtieth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TutorialWalk.h"
#include "client/net/IWebFuction.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/platform/Settings.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/walk/WalkSupport.h"

namespace poke {
namespace {

using namespace walk;

// Compared with the names from Driver::OpenViews, both when a game message goes out and when the
// last step appears.
constexpr const char* kBoard = "ry500jiesuan_view";

// The Rummy 500 tutorial from the main lobby's Rummy 500 tile, the table's
// connection to its Lua server recorded.
class Rummy500TutorialWalk : public WalkClient {
protected:
    Rummy500TutorialWalk() : WalkClient("mFirstBeginKey_Ry500") {}
    void SetUp() override {
        WalkClient::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the hook would be swapped on a client that never booted.
        if (HasFatalFailure()) return;
        Rummy500NetSystem::Hooks hooks = Rummy500NetSystem::GetHooks();
        ASSERT_TRUE(hooks.tutorialServer);
        // Taken before the hook is overwritten, because the wrapper below calls through it; copied
        // later, it would call itself.
        mRealServer = hooks.tutorialServer;
        hooks.tutorialServer = [this](IWebConfig* owner) -> std::shared_ptr<IWebFuction> {
            std::shared_ptr<IWebFuction> real = mRealServer(owner);
            // A null connection stays null instead of being wrapped. The recorder keeps a plain
            // pointer to gameSent, so the fixture has to outlive its use.
            return real ? std::make_shared<RecordingWeb>(real, &gameSent, [] { return IsOpen(kBoard); }) : nullptr;
        };
        Rummy500NetSystem::SetHooks(std::move(hooks));
    }
    void TearDown() override {
        // Empty when SetUp stopped early; the hooks were then never changed and there is nothing
        // to restore.
        if (mRealServer) {
            Rummy500NetSystem::Hooks hooks = Rummy500NetSystem::GetHooks();
            hooks.tutorialServer = mRealServer;
            Rummy500NetSystem::SetHooks(std::move(hooks));
        }
        WalkClient::TearDown();
    }
    // The bodies of the sends of `ms` on the game connection, in order.
    template <class M>
    std::vector<M> GameSent(eMsgId ms) const {
        std::vector<M> out;
        for (const GameSend& s : gameSent)
            if (s.ms == ms) {
                out.emplace_back();
                // A body that does not parse fails the test but keeps its entry, so the counts
                // checked by callers still match the number of sends.
                EXPECT_TRUE(out.back().ParseFromString(s.body));
            }
        return out;
    }

    std::vector<GameSend> gameSent;
    std::function<std::shared_ptr<IWebFuction>(IWebConfig*)> mRealServer;
};

std::vector<int32_t> Sorted(const google::protobuf::RepeatedField<int32_t>& cards) {
    std::vector<int32_t> out(cards.begin(), cards.end());
    // Keeps the low nine bits, which hold suit * 16 + rank, and drops anything above them: 512 +
    // 71 becomes 71, the 7 of suit 4. Sorting then makes the comparison independent of the order
    // the cards were tapped in.
    for (int32_t& v : out) v &= 511;
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(Rummy500TutorialWalk, FromTheMainLobbysTileThroughEveryStepBackToTheLobby) {
    using enum eMsgId;
    test::LogCapture log;
    TutorialWalk walk(std::nullopt, TutorialWalk::Game::Rummy500);
    std::vector<size_t> reportsAtShow;
    std::vector<int32_t> kindsShown;
    int32_t shown = -1, checked = -1;
    bool boardAtLastStep = false;
    // At 30 frames a second this gives a step 1.5 seconds to come to rest before its targets are
    // measured.
    constexpr int kSettleFrames = 45;
    int shownFor = 0;
    int frames = 0;
    // 6000 frames, or 200 seconds of game time, so a stuck walk ends with a failure instead of
    // hanging.
    for (; frames < 30 * 200 && !walk.Done(); ++frames) {
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        // True only for a step that was already noted after an earlier frame, is still up and has
        // not been checked yet.
        const bool looking =
            item && item->IsShown() && !item->IsEnd() && m->mCurTutorialIndex() == shown && checked != shown;
        if (looking && ++shownFor >= kSettleFrames) {
            checked = shown;
            auto* overlay = dynamic_cast<noviceGuide_view*>(m->mTutorialView());
            ASSERT_NE(overlay, nullptr);
            for (const std::string& fault : CheckStep(item->Record(), *m, *overlay))
                ADD_FAILURE() << "step " << shown + 1 << " (" << item->Record().content_str << "): " << fault;
        }
        // The walk is held back while a step settles, or it would tap the step away before the
        // check. On the 45th frame checked equals shown, so the walk resumes in the same pass.
        if (!looking || checked == shown) walk.Tick();
        Frame();
        // Fetched again because the frame may have moved to another step or ended the tutorial.
        m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        if (!item || !item->IsShown() || m->mCurTutorialIndex() == shown) continue;
        shown = m->mCurTutorialIndex();
        shownFor = 0;
        kindsShown.push_back(item->Record().guide_type);
        // Counted as the step is first seen, so the first step should find one report, the second
        // two, and so on.
        reportsAtShow.push_back(lobby->Count(CMD_C2S_ROLE_TUTORIAL_INFO_LOG));
        if (m->IsLastTutorialItem(item->Record())) boardAtLastStep = IsOpen(kBoard);
    }
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
    EXPECT_EQ(checked, shown) << "every step was looked at";
    // std::unique removes only neighbouring duplicates, so the kinds have to be sorted first.
    std::sort(kindsShown.begin(), kindsShown.end());
    kindsShown.erase(std::unique(kindsShown.begin(), kindsShown.end()), kindsShown.end());
    EXPECT_EQ(kindsShown, (std::vector<int32_t>{0, 1, 3, 7, 8})) << "the step kinds of the Rummy 500 table";

    EXPECT_EQ(Sent<role::PlayOnclick>(CMD_C2S_ROLE_PLAY_ONCLICK_LOG,
                                      [](const role::PlayOnclick& m) { return std::vector{m.gametype(), m.onclicktype()}; }),
              (std::vector<std::vector<int32_t>>{{2, 4}}))
        << "the offer's start, with the play method chosen before it (the sample lobby's 13-card)";
    const auto& records = tutorialManager::Instance().guideLocalDataItemList();
    const auto steps = Sent<role::TutorialLogs>(
        CMD_C2S_ROLE_TUTORIAL_INFO_LOG, [](const role::TutorialLogs& m) { return std::vector{m.gametype(), m.step()}; });
    // Fatal, because the loop indexes steps by the record count.
    ASSERT_EQ(steps.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // The step reports name the family's type 3, the final report the play method 4.
        EXPECT_EQ(steps[i], (std::vector<int32_t>{3, static_cast<int32_t>(i + 1)}));
        ASSERT_LT(i, reportsAtShow.size()) << "step " << i + 1 << " never showed";
        EXPECT_EQ(reportsAtShow[i], i + 1) << "step " << i + 1 << " shows after its own report";
    }
    EXPECT_EQ(Sent<role::BeginnerOver>(CMD_C2S_ROLE_BEGINNER_OVER,
                                       [](const role::BeginnerOver& m) { return std::vector{m.gametype(), m.buttonclick()}; }),
              (std::vector<std::vector<int32_t>>{{4, 3}}))
        << "finished, never left from the dialog";
    // SetUp deletes this key before the boot, so the value must have been written during this run.
    EXPECT_EQ(engine::Settings::GetString("mFirstBeginKey_Ry500", ""), "false");

    // The round the steps played, as the table sent it: the pile's 7 of
    // hearts, the three 7s, the king thrown, a stock draw, the spade run.
    const auto picks = GameSent<game::PickCardPersianRummyC2S>(CMD_C2S_GAME_PERSIANRUMMY_PICK);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].picktype(), 1);
    EXPECT_EQ(picks[0].poker() & 511, 4 * 16 + 7);
    EXPECT_EQ(picks[1].picktype(), 0);
    const auto melds = GameSent<game::StickCardPersianRummyC2S>(CMD_C2S_GAME_PERSIANRUMMY_STICK);
    ASSERT_EQ(melds.size(), 2u);
    // In sorted order these are 23, 39 and 71.
    EXPECT_EQ(Sorted(melds[0].pickcards()), (std::vector<int32_t>{1 * 16 + 7, 2 * 16 + 7, 4 * 16 + 7}));
    EXPECT_EQ(Sorted(melds[1].pickcards()), (std::vector<int32_t>{3 * 16 + 5, 3 * 16 + 6, 3 * 16 + 7, 3 * 16 + 8}));
    const auto discards = GameSent<game::DisCardPersianRummyC2S>(CMD_C2S_GAME_PERSIANRUMMY_DISCARD);
    ASSERT_EQ(discards.size(), 1u);
    EXPECT_EQ(discards[0].card() & 511, 4 * 16 + 13);
    // The last tip stands over the round's board; leaving goes out once.
    EXPECT_TRUE(boardAtLastStep) << "the last step shows over the round's board";
    EXPECT_EQ(std::count_if(gameSent.begin(), gameSent.end(), [](const GameSend& s) { return s.ms == CMD_C2S_GAME_QUIT; }), 1);

    // Back in the lobby with the table gone.
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
    const Rummy500Data* table = Rummy500DataUtil::mData();
    // Passes both when the table data is gone and when it remains but is no longer in a game.
    EXPECT_FALSE(table && table->mIsInGame);
    EXPECT_FALSE(IsOpen("rummy500_view"));
    EXPECT_FALSE(IsOpen(kBoard));
    EXPECT_FALSE(IsOpen(tutorialManager::kOverlayView));
    EXPECT_TRUE(IsOpen("lobby_view_v2"));

    // Only error lines containing this phrase fail the test.
    for (const std::string& line : log.Errors()) EXPECT_EQ(line.find("not find"), std::string::npos) << line;
}

// With no pause between the steps the spade group shows while the stock's 7
// of spades still flies into the hand; its landing re-lays the fan and drops
// what was chosen, so the walk taps the group only once every card has
// landed, and the run goes down whole.
TEST_P(Rummy500TutorialWalk, AGroupWaitsForACardStillFlyingIntoTheHand) {
    tutorialManager::Instance().mTutorialItemAnimationTime = 0.f;
    TutorialWalk walk(std::nullopt, TutorialWalk::Game::Rummy500);
    int frames = 0;
    // Unlike the first test, the walk ticks on every frame, so nothing here gives the cards time
    // to land.
    for (; frames < 30 * 200 && !walk.Done(); ++frames) {
        walk.Tick();
        Frame();
    }
    // Restored before the ASSERT, which would otherwise leave the shared manager at zero for later
    // tests.
    tutorialManager::Instance().mTutorialItemAnimationTime = 0.5f;
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
    const auto melds = GameSent<game::StickCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK);
    ASSERT_EQ(melds.size(), 2u);
    // The late card is 3 * 16 + 7 = 55; a run without it would be 53, 54, 56.
    EXPECT_EQ(Sorted(melds[1].pickcards()), (std::vector<int32_t>{3 * 16 + 5, 3 * 16 + 6, 3 * 16 + 7, 3 * 16 + 8}));
}

INSTANTIATE_TEST_SUITE_P(Screens, Rummy500TutorialWalk, kScreens, ScreenName);

}  // namespace
}  // namespace poke
