/*
 * Plays the gin tutorial through from the lobby with simulated frames and checks what the player
 * sees and what the client sends. The fixture slips a recorder around the table's server
 * connection, so that table messages end up in `gameSent`, while lobby messages are read from the
 * lobby's own record. Both tests run one loop of `Tick` (the walk acts) and `Frame` (the client
 * advances), reading the tutorial's state between frames. The first test holds the walk back on
 * every step until that step has been inspected; the second lets it run freely and compares the
 * frames at which things first happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TutorialWalk.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/net/IWebFuction.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/walk/WalkSupport.h"

namespace poke {
namespace {

using namespace walk;

// The gin tutorial from the main lobby's gin tile, the table's connection to
// its Lua server recorded.
class Gin10TutorialWalk : public WalkClient {
protected:
    Gin10TutorialWalk() : WalkClient("mFirstBeginKey_10Rummy") {}
    void SetUp() override {
        WalkClient::SetUp();
        // A fatal assertion in the base `SetUp` only returns from that function, so it has to be
        // checked for here before going on.
        if (HasFatalFailure()) return;
        Gin10Rummy::Hooks hooks = Gin10Rummy::GetHooks();
        ASSERT_TRUE(hooks.tutorialServer);
        // Kept for two uses: the wrapper below calls it to make the real connection, and
        // `TearDown` puts it back.
        mRealServer = hooks.tutorialServer;
        // The lambda captures the fixture and hands out a pointer to `gameSent`, so this hook must
        // not outlive the test. A null connection is passed on as null instead of being wrapped.
        // The predicate is what lets a recorded send tell whether the result view was open, which
        // the tests read as `resultOpen`.
        hooks.tutorialServer = [this](Gin10Rummy& owner) -> std::shared_ptr<IWebFuction> {
            std::shared_ptr<IWebFuction> real = mRealServer(owner);
            return real ? std::make_shared<RecordingWeb>(real, &gameSent,
                                                         [] { return IsOpen(GinJiesuanResult_view::kName); })
                        : nullptr;
        };
        Gin10Rummy::SetHooks(std::move(hooks));
    }
    void TearDown() override {
        // Empty when `SetUp` stopped before saving the hook; nothing was replaced then, so nothing
        // is put back.
        if (mRealServer) {
            Gin10Rummy::Hooks hooks = Gin10Rummy::GetHooks();
            hooks.tutorialServer = mRealServer;
            Gin10Rummy::SetHooks(std::move(hooks));
        }
        WalkClient::TearDown();
    }
    size_t GameSends(eMsgId ms) const {
        return static_cast<size_t>(
            std::count_if(gameSent.begin(), gameSent.end(), [ms](const GameSend& s) { return s.ms == ms; }));
    }

    // Messages sent on the table's connection, in sending order; lobby messages are not among
    // them.
    std::vector<GameSend> gameSent;
    std::function<std::shared_ptr<IWebFuction>(Gin10Rummy&)> mRealServer;
};

// The result view's win amount and its leave countdown as drawn.
struct ResultFace {
    std::string coins, countdown;
};

// Returns the first enabled result view's texts, or nothing when no such view stands. A missing
// label reads as an empty string, so a comparison with the expected text fails instead of a null
// pointer being followed.
std::optional<ResultFace> ShownResult() {
    for (engine::GameObject* root : engine::World::Instance().roots())
        for (GinJiesuanResult_view* view : root->GetComponentsInChildren<GinJiesuanResult_view>(false))
            if (view->enabled()) {
                engine::Text* label = view->SurplusLabel();
                return ResultFace{view->normalWinCoins_txt ? view->normalWinCoins_txt->text() : "",
                                  label ? label->text() : ""};
            }
    return std::nullopt;
}

TEST_P(Gin10TutorialWalk, FromTheMainLobbysGinTileThroughEveryStepToTheLobbyWhoseNextPressOpensTheStakes) {
    using enum eMsgId;
    test::LogCapture log;
    TutorialWalk walk(std::nullopt, TutorialWalk::Game::Gin10);
    // At each step's show: the step reports and the step requests sent so far.
    std::vector<size_t> reportsAtShow, requestsAtShow;
    std::vector<int32_t> kindsShown;
    std::optional<ResultFace> atLastStep, afterCountdown;
    // Step indexes, with -1 for none yet: `shown` is the last step seen on screen, `checked` the
    // last one inspected. While they differ, the current step still awaits its inspection.
    int32_t shown = -1, checked = -1;
    constexpr int kSettleFrames = 60;
    // At the last step the walk waits a while: the result view stays.
    constexpr int kCountdownFrames = 30 * 3;
    int shownFor = 0;
    int frames = 0;
    for (; frames < 30 * 200 && !walk.Done(); ++frames) {
        // `HasInstance` is asked first so that looking at the tutorial does not itself create the
        // manager.
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        const bool looking =
            item && item->IsShown() && !item->IsEnd() && m->mCurTutorialIndex() == shown && checked != shown;
        const auto kind = item ? static_cast<guideType>(item->Record().guide_type) : guideType::NoOperator;
        const bool last = item && m->IsLastTutorialItem(item->Record());
        // The last step takes precedence over its kind. A drag step is inspected on its 84th
        // waiting frame (60 + 24), the last step on its 90th (30 * 3) and any other on its 60th.
        const int settle = last ? kCountdownFrames
                           : kind == guideType::MoveCard || kind == guideType::PokeCard ? kSettleFrames + 24
                                                                                         : kSettleFrames;
        // The counter advances only while `looking` holds, because the short circuit skips the
        // increment otherwise.
        if (looking && ++shownFor >= settle) {
            checked = shown;
            auto* overlay = dynamic_cast<noviceGuide_view*>(m->mTutorialView());
            ASSERT_NE(overlay, nullptr);
            for (const std::string& fault : CheckStep(item->Record(), *m, *overlay))
                ADD_FAILURE() << "step " << shown + 1 << " (" << item->Record().content_str << "): " << fault;
            // Read before the walk is allowed to confirm the last tip, so a missing view here
            // means that it closed by itself.
            if (last) afterCountdown = ShownResult();
        }
        // The walk is held still while a step waits for inspection, otherwise it could act and
        // move on first. It resumes in the same pass that inspected the step.
        if (!looking || checked == shown) walk.Tick();
        Frame();
        // Fetched again because the frame may have changed the step or ended the tutorial; the
        // pointers from before it must not be reused.
        m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        if (!item || !item->IsShown() || m->mCurTutorialIndex() == shown) continue;
        shown = m->mCurTutorialIndex();
        shownFor = 0;
        kindsShown.push_back(item->Record().guide_type);
        // These lists grow together, one entry for each newly shown step, so entry i of the two
        // counts belongs to the i-th step shown.
        reportsAtShow.push_back(lobby->Count(CMD_C2S_ROLE_TUTORIAL_INFO_LOG));
        requestsAtShow.push_back(GameSends(CMD_C2S_TUTORIAL_STEP));
        if (m->IsLastTutorialItem(item->Record())) atLastStep = ShownResult();
    }
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
    EXPECT_EQ(checked, shown) << "every step was looked at";
    // Sorted and stripped of repeats, since the check is about which kinds appeared, not their
    // order or number.
    std::sort(kindsShown.begin(), kindsShown.end());
    kindsShown.erase(std::unique(kindsShown.begin(), kindsShown.end()), kindsShown.end());
    EXPECT_EQ(kindsShown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6})) << "every step kind of the gin table";

    EXPECT_EQ(Sent<role::PlayOnclick>(CMD_C2S_ROLE_PLAY_ONCLICK_LOG,
                                      [](const role::PlayOnclick& m) { return std::vector{m.gametype(), m.onclicktype()}; }),
              (std::vector<std::vector<int32_t>>{{2, 4}}))
        << "the offer's start";
    const auto& records = tutorialManager::Instance().guideLocalDataItemList();
    const auto steps = Sent<role::TutorialLogs>(
        CMD_C2S_ROLE_TUTORIAL_INFO_LOG, [](const role::TutorialLogs& m) { return std::vector{m.gametype(), m.step()}; });
    // Must stop the test on a mismatch: the loop below indexes `steps` by the record's position.
    ASSERT_EQ(steps.size(), records.size());
    size_t requests = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(steps[i], (std::vector<int32_t>{3, static_cast<int32_t>(i + 1)}));
        ASSERT_LT(i, reportsAtShow.size()) << "step " << i + 1 << " never showed";
        EXPECT_EQ(reportsAtShow[i], i + 1) << "step " << i + 1 << " shows after its own report";
        // A step that asks the server for its moment has asked once before it shows.
        requests += records[i]->isNeedSendMsg ? 1 : 0;
        EXPECT_EQ(requestsAtShow[i], requests) << "step requests by step " << i + 1;
    }
    EXPECT_GT(requests, 0u) << "the step file asks the server for a step";
    EXPECT_EQ(GameSends(CMD_C2S_TUTORIAL_STEP), requests);
    EXPECT_EQ(Sent<role::BeginnerOver>(CMD_C2S_ROLE_BEGINNER_OVER,
                                       [](const role::BeginnerOver& m) { return std::vector{m.gametype(), m.buttonclick()}; }),
              (std::vector<std::vector<int32_t>>{{3, 3}}))
        << "finished, never left from the dialog";
    EXPECT_EQ(engine::Settings::GetString("mFirstBeginKey_10Rummy", ""), "false");

    // The last tip stands over the game's result: the tutorial's win, its
    // countdown run down to 0 and held there until the tip's confirm.
    ASSERT_TRUE(atLastStep) << "the last step showed without the result view";
    EXPECT_EQ(atLastStep->coins, "10,000");
    EXPECT_EQ(atLastStep->countdown, "0");
    ASSERT_TRUE(afterCountdown) << "the result view left before the last step's confirm";
    EXPECT_EQ(afterCountdown->coins, "10,000");
    EXPECT_EQ(afterCountdown->countdown, "0");

    // One quit, the player's own, with the result view already closed.
    ASSERT_EQ(GameSends(CMD_C2S_GAME_QUIT), 1u);
    for (const GameSend& s : gameSent)
        if (s.ms == CMD_C2S_GAME_QUIT) {
            game::Quit quit;
            ASSERT_TRUE(quit.ParseFromString(s.body));
            EXPECT_TRUE(quit.quit());
            EXPECT_FALSE(s.resultOpen) << "the result view closes before the table quits";
        }

    // Back in the lobby with the table gone; the next press goes to the stakes.
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    EXPECT_FALSE(IsOpen("game_view"));
    EXPECT_FALSE(IsOpen(GinJiesuanResult_view::kName));
    EXPECT_FALSE(IsOpen(tutorialManager::kOverlayView));
    // The gin tile lies past the screen's edge: the press swipes it nearer first.
    bool pressed = false;
    // Pressing is retried each frame until it succeeds once, then only frames run while the view
    // opens; both share the 60 frames.
    for (int i = 0; i < 60 && !IsOpen("PlayInfo_view"); ++i) {
        if (!pressed) pressed = TutorialWalk::PressGameTile(TutorialWalk::Game::Gin10);
        Frame();
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(IsOpen("PlayInfo_view"));
    EXPECT_FALSE(IsOpen("firstGuide_view"));

    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.find("not find"), std::string::npos) << line;
        EXPECT_EQ(line.find("设置组牌数据出错"), std::string::npos) << "a group card without its arrow: " << line;
    }
}

// The server's game over comes long after the settlement board has handed
// over (here 40 s after the knock): the hand-over's tip is confirmed first,
// and the last step waits for the result to stand before it shows; the
// tutorial then leaves the table once, after the game over.
TEST_P(Gin10TutorialWalk, ALateGameOverIsWaitedForAndTheTableIsLeftOnceAfterIt) {
    // Sets the delay on the Lua server's metatable rather than on one server object, so it has to
    // be set before the walk starts the table. The assertion inside leaves only this lambda, not
    // the test.
    auto delay = [](const char* seconds) {
        auto r = XLuaMgr::env().DoString(std::string("getmetatable(local_server_lua.servers.gin10).OVER_DELAY = ") + seconds);
        ASSERT_TRUE(r.ok()) << r.error().message;
    };
    delay("40");
    TutorialWalk walk(std::nullopt, TutorialWalk::Game::Gin10);
    int lastBegunAt = -1, resultAt = -1, lastShownAt = -1;
    int frames = 0;
    for (; frames < 30 * 200 && !walk.Done(); ++frames) {
        walk.Tick();
        Frame();
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        const bool last = item && m->IsLastTutorialItem(item->Record());
        // Each of the three marks keeps the first frame at which its condition held; -1 means it
        // never did.
        if (last && lastBegunAt < 0) lastBegunAt = frames;
        if (last && item->IsShown() && lastShownAt < 0) lastShownAt = frames;
        if (resultAt < 0 && ShownResult()) resultAt = frames;
    }
    // Set back before the assertions, since a fatal one would return early and leave the 40 in
    // place for later tests in this process.
    delay("8.0");
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
    ASSERT_GE(lastBegunAt, 0);
    ASSERT_GE(resultAt, 0) << "the result never showed";
    // The gap must exceed 150 frames: a last step begun at frame 1000 needs the result at 1151 or
    // later.
    EXPECT_LT(lastBegunAt + 30 * 5, resultAt) << "the hand-over's tip was confirmed well before the game over";
    // Also fails when the last tip never showed, as its -1 is below any `resultAt` that passed the
    // assertion above.
    EXPECT_GE(lastShownAt, resultAt) << "the last tip waits for the result";
    ASSERT_EQ(GameSends(eMsgId::CMD_C2S_GAME_QUIT), 1u) << "the table is left once";
    for (const GameSend& s : gameSent) {
        if (s.ms == eMsgId::CMD_C2S_GAME_QUIT) {
            EXPECT_FALSE(s.resultOpen);
        }
    }
    EXPECT_EQ(lobby->Count(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER), 1u);
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
}

// Runs both tests once for each screen in `kScreens`.
INSTANTIATE_TEST_SUITE_P(Screens, Gin10TutorialWalk, kScreens, ScreenName);

}  // namespace
}  // namespace poke
