// The gin table's stage flow over the real controller, machine and table
// view: entering and waiting, the deal and its early end, the play stage's
// hand, the declared card's throw and the end effect that hands the table to
// the round board, and the new-game step that starts the next round once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10Entry.h"
#include "client/table/NotifyPickCard.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableCues.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/gin10/Gin10StageScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Brings GetStage into the public part of the struct so that a test can call it directly; its
// behaviour is unchanged.
struct Exposed : Gin10GameStageMgr {
    using Gin10GameStageMgr::GetStage;
};

// Matches the whole text of a message. Use LoggedStart when the end of the text varies.
bool Logged(const test::LogCapture& log, engine::LogType type, const std::string& text) {
    const auto texts = log.Texts(type);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Searching backwards from position 0 can only match at the very start, so the same words further
// into a message do not count.
bool LoggedStart(const test::LogCapture& log, engine::LogType type, const std::string& start) {
    for (const std::string& t : log.Texts(type))
        if (t.rfind(start, 0) == 0) return true;
    return false;
}

// `from` is a size of `asked` taken earlier, so entries from that index on are the new ones. It
// must not exceed the present size, or the range would begin past the end.
int CountAfter(const std::vector<int32_t>& asked, size_t from, int32_t id) {
    return static_cast<int>(std::count(asked.begin() + static_cast<std::ptrdiff_t>(from), asked.end(), id));
}

// Three melds and a low deadwood card that the play stage's sort puts first.
const std::vector<int32_t> kDealt = {35, 5, 18, 1, 33, 6, 17, 34, 7, 19};
// With the deadwood card 1 these cover kDealt exactly: 3 x 3 + 1 = 10 cards.
const std::vector<std::vector<int32_t>> kMelds = {{5, 6, 7}, {17, 18, 19}, {33, 34, 35}};

// The helpers bring the table to a known stage. The ids the tests use are 0 enter, 1 wait for the
// rival, 2 deal, 3 play, 4 throw and 5 end effect.
struct Stages : test::Gin10StageScene {
    // Counts messages on the event bus. It is made after the base SetUp, so nothing posted during
    // setup is counted, and dropped before the base TearDown.
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin10StageScene::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::eEnterGameStageEnd, eMsg::eFreshPlayer, eMsg::eGin10GameBegin, eMsg::eRefreshTutorial,
            eMsg::ePlayCardStage, eMsg::eFreshCards, eMsg::eJiesuanViewOpen, eMsg::eGameViewCreate});
    }
    void TearDown() override {
        bus.reset();
        Gin10StageScene::TearDown();
    }
    // Entered, dealt kDealt and the deal run out: the play stage.
    void ToPlay() {
        // 1.2 s outlasts the one-second enter stage, so the deal starts from the wait; 4 s
        // outlasts the deal itself.
        Enter();
        Wait(1.2);
        Deal(kDealt);
        Wait(4.0);
        // If this fails, only the helper returns. Callers go on, so their later checks may fail as
        // a consequence.
        ASSERT_EQ(Stage(), 3);
    }
    // The rival's knock settled and shown: the table tilts into the board.
    void ToEndEffect() {
        ToPlay();
        // The settlement has to arrive before the show time; the other order logs an error and
        // brings no board.
        Settle(kMelds, {1}, false);
        ShowTime("riv", 50);
        ASSERT_EQ(Stage(), 4);
        // Stops on the first frame outside the throw stage, so waits in the tests are measured
        // from the start of the end effect. The limit of 300 frames is 10 s, which keeps a stuck
        // stage from looping forever.
        for (int i = 0; i < 300 && Stage() == 4; ++i) Frame();
        ASSERT_EQ(Stage(), 5);
    }
    // Does nothing when the root has no RectTransform.
    static void SetRoot(glm::vec3 pos) {
        if (engine::RectTransform* root = engine::RectTransform::Of(SceneUIInfoMgr::Instance().mRoot()))
            root->SetPosition(pos);
    }
    // The far-off value for a missing transform makes a nearness check fail instead of crashing on
    // a null pointer.
    static glm::vec3 RootPos() {
        engine::RectTransform* root = engine::RectTransform::Of(SceneUIInfoMgr::Instance().mRoot());
        return root ? root->position() : glm::vec3(-999.f);
    }
};

TEST_F(Stages, TheMachineListsSixStagesByIdAndLogsAnUnknownOne) {
    Exposed mgr;
    const std::vector<std::string> expected = {
        typeid(Gin10EnterGameStage).name(), typeid(Gin13WaitRivalStage).name(), typeid(Gin10DealingCardStage).name(),
        typeid(Gin10PlayCard).name(),       typeid(Gin10ThrowCardStage).name(), typeid(Gin10EndEffectStage).name()};
    ASSERT_EQ(mgr.Stages().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // A stage's id must equal its place in the list: inserting one in the middle would shift
        // the ids that the other tests and callers rely on.
        EXPECT_EQ(mgr.Stages()[i]->stageName(), static_cast<int32_t>(i));
        // typeid on the dereferenced stage gives its real class, not the interface it is held by.
        EXPECT_EQ(typeid(*mgr.Stages()[i]).name(), expected[i]);
        EXPECT_EQ(mgr.GetStage(static_cast<int32_t>(i)), mgr.Stages()[i].get());
    }
    // Capturing starts after the valid lookups. 6 is the first id past the end and -1 the first
    // below the start, so both edges are covered.
    test::LogCapture log;
    EXPECT_EQ(mgr.GetStage(6), nullptr);
    EXPECT_EQ(mgr.GetStage(-1), nullptr);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "没有对应的stage:6"));
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "没有对应的stage:-1"));
    // Nothing was played before on this machine, so a null current stage shows that the unknown id
    // selected nothing.
    mgr.PlayStage(6);
    EXPECT_EQ(mgr.GetCurrentStage(), nullptr);
}

TEST_F(Stages, TheEntryMakesAFreshMachineForEveryTableAndKeepsItsCreator) {
    // The makers are static and outlive the test, so they are saved here and put back at the end.
    // The checks between are non-fatal, so a failed one still reaches the restore.
    Gin10TableMakers keep = Gin10Entry::GetMakers();
    auto creator = std::make_shared<Gin10GameViewCreator>();
    // The state maker is left null on purpose: the machines must then come from
    // InstallGin10Stages, which has to leave the creator alone.
    Gin10Entry::SetMakers({nullptr, [creator] { return creator; }});
    InstallGin10Stages();
    Gin10Entry entry;
    auto first = entry.GetState();
    auto second = entry.GetState();
    EXPECT_NE(dynamic_cast<Gin10GameStageMgr*>(first.get()), nullptr);
    // Compares addresses: sharing one machine would carry stage state from one table to the next.
    EXPECT_NE(first, second);
    EXPECT_EQ(entry.GetCreator(), creator);
    Gin10Entry::SetMakers(keep);
}

TEST_F(Stages, EnteringOpensTheTableTurnsTheCameraAndWaitsForTheRivalASecondLater) {
    Enter();
    ASSERT_EQ(Stage(), 0);
    ASSERT_NE(game_view::mIns(), nullptr);
    ASSERT_EQ(SceneUIInfoMgr::Instance().mRoot(), world.FindObject("UGUI"));
    EXPECT_EQ(bus->Count(eMsg::eGameViewCreate), 1);
    EXPECT_TRUE(Game().mEnterInfo && !Game().mEnterInfo->reconnect());
    // Half the stage's second: the stage must still be 0 and its end not yet announced.
    Wait(0.5);
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(bus->Count(eMsg::eEnterGameStageEnd), 0);
    // The root is moved away first, so finding it at the camera position afterwards proves that
    // the end of the stage put it there.
    SetRoot(kLobbyCamera);
    // Brings the total to 1.1 s, just past the one-second mark.
    Wait(0.6);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(bus->Count(eMsg::eEnterGameStageEnd), 1);
    const glm::vec3 camera = SceneUIInfoMgr::Instance().mCameraPos();
    EXPECT_NEAR(glm::length(RootPos() - camera), 0.f, 1e-4f);
    Wait(3.0);
    EXPECT_EQ(Stage(), 1) << "the wait lasts until the deal";
}

TEST_F(Stages, ADealHalfASecondAfterEntryGoesStraightToTheDealAndNoTimerBringsTheWaitBack) {
    Enter();
    Wait(0.5);
    // Taken after entering, so only stages asked for from the deal on are counted.
    const size_t from = machine->asked.size();
    SetRoot(kLobbyCamera);
    Deal(kDealt);
    EXPECT_EQ(Stage(), 2);
    EXPECT_EQ(bus->Count(eMsg::eEnterGameStageEnd), 1) << "the enter stage ended";
    EXPECT_NEAR(glm::length(RootPos() - SceneUIInfoMgr::Instance().mCameraPos()), 0.f, 1e-4f)
        << "the camera snapped into place";
    EXPECT_EQ(bus->Count(eMsg::eGin10GameBegin), 1) << "the deal tells the round-detail view";
    // Long enough for the enter stage's one-second timer to have fired, had the deal left it
    // running; that would show as a request for stage 1.
    Wait(4.0);
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(CountAfter(machine->asked, from, 1), 0);
}

// The deal ends at its own end or at the first turn; only its own end tells the tutorial.
TEST_F(Stages, TheDealEndsAtItsEndOrAtTheFirstTurnAndOnlyItsOwnEndTellsTheTutorial) {
    // `turnDuringDeal` sends a turn while the cards fly. `tutorialRefreshes` is the exact number
    // of tutorial messages expected by the end.
    struct Case {
        const char* name;
        bool turnDuringDeal;
        int tutorialRefreshes;
    };
    for (const Case& c : {Case{"turn during the deal", true, 0}, Case{"deal runs out", false, 1}}) {
        SCOPED_TRACE(c.name);
        Enter();
        Wait(1.2);
        // Switched on after entering and before the deal, so the expected count is about the end
        // of the deal alone.
        tutorialNow = true;
        Deal(kDealt);
        ASSERT_EQ(Stage(), 2);
        if (c.turnDuringDeal) {
            Turn("riv");
            EXPECT_EQ(Stage(), 3) << "the turn ends the deal at once";
        }
        // Both cases wait out the full deal. After an early end, a timer still running would post
        // the tutorial message here and break the expected 0.
        Wait(4.0);
        EXPECT_EQ(Stage(), 3);
        EXPECT_EQ(bus->Count(eMsg::eRefreshTutorial), c.tutorialRefreshes);
        // The deal's cards stand in the fan either way.
        EXPECT_EQ(Fan().size(), kDealt.size());
        tutorialNow = false;
        // Both cases share one fixture, so the table is left before the next Enter. The log is
        // cleared after quitting, so messages posted by the quit do not count in the second case.
        Game().QuitGame(true);
        bus->seen.clear();
        bus->extras.clear();
        Frame();
    }
}

TEST_F(Stages, AnEmptyDealEndsAtOnceAndADealWithoutItsMessageWaitsForTheController) {
    Enter();
    Wait(1.2);
    test::LogCapture log;
    // The one frame inside Deal is enough to pass from stage 2 to 3, with no Wait.
    Deal({});
    EXPECT_EQ(Stage(), 3) << "no cards to fly";
    Turn("riv");
    // Playing stage 3 again while it is current logs a line starting with "stage:3". Its absence
    // shows that the turn asked for nothing.
    EXPECT_FALSE(LoggedStart(log, engine::LogType::Error, "stage:3")) << "the ended deal no longer takes turns";

    // A deal stage played before any deal message: logged, and no turn moves it on.
    Game().mGameBeginInfo.reset();
    // The empty deal above left its begin message behind, so it is dropped first to give the stage
    // nothing to deal from. The same kind of turn that cuts a normal deal short then has no
    // effect.
    machine->PlayStage(2);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "mGameBeign info is null,cannot dealing card"));
    Turn("riv");
    EXPECT_EQ(Stage(), 2);
}

TEST_F(Stages, ThePlayStageSortsTheHandOnceSpacesTheFanAndEnablesTheRoundsButtons) {
    Enter();
    Wait(1.2);
    Deal(kDealt);
    ASSERT_NE(game_view::mIns(), nullptr);
    // Greyed during the deal, as a declare leaves them; the play stage lets them answer.
    if (auto* listener = game_view::mIns()->GetFunctionModel<Gin10BtnsListener>()) listener->EnableOnlyRunningBtns(false);
    Wait(4.0);
    ASSERT_EQ(Stage(), 3);
    // kDealt in ascending order; the deadwood card 1 comes first here, while after a settlement it
    // is last.
    const std::vector<int32_t> sorted = {1, 5, 6, 7, 17, 18, 19, 33, 34, 35};
    EXPECT_EQ(Hand(), sorted);
    EXPECT_EQ(Fan(), sorted);
    game_view* view = game_view::mIns();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->cardRange_tr, nullptr);
    ASSERT_TRUE(CardOperatorManager::HasInstance());
    // The spacing is a fourteenth of the range, not a share per card held: ten cards have nine
    // gaps and so span 9/14 of the width.
    EXPECT_FLOAT_EQ(CardOperatorManager::Instance().IntervalDistance(), view->cardRange_tr->rect().width / 14.f);
    const Gin10BtnsListener* btns = view->GetFunctionModel<Gin10BtnsListener>();
    ASSERT_NE(btns, nullptr);
    for (const auto& btn : btns->OnlyRunningBtns()) {
        ASSERT_NE(btn, nullptr);
        EXPECT_EQ(btn->mState(), ButtonWarp::eNormal) << "sort and group answer in a running round";
    }
    EXPECT_EQ(bus->Count(eMsg::ePlayCardStage), 1);

    // Taken after the first sort, so a second sort would raise it.
    const int refreshes = bus->Count(eMsg::eFreshCards);
    test::LogCapture log;
    // Asking for the stage that is already current must log and leave the hand alone.
    machine->PlayStage(3);
    EXPECT_TRUE(LoggedStart(log, engine::LogType::Error, "stage:3"));
    EXPECT_EQ(bus->Count(eMsg::eFreshCards), refreshes) << "the hand is not sorted twice";
    EXPECT_EQ(bus->Count(eMsg::ePlayCardStage), 1);
}

TEST_F(Stages, ARoundWonByTheRivalTiltsIntoTheBoardWithTheDeadwoodAtTheFansRightEnd) {
    ToEndEffect();
    game_view* view = game_view::mIns();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(bus->Count(eMsg::eJiesuanViewOpen), 1);
    EXPECT_FALSE(view->Head3_tr->gameObject()->activeSelf());
    Wait(0.2);
    // The melds in the order the settlement listed them, then the deadwood, so card 1 moves from
    // the first place to the last.
    const std::vector<int32_t> arranged = {5, 6, 7, 17, 18, 19, 33, 34, 35, 1};
    EXPECT_EQ(Hand(), arranged);
    EXPECT_EQ(Fan(), arranged);
    EXPECT_EQ(view->CardPos_tr->gameObject()->parent(), view->CardsJiesuanHold_tr->gameObject());
    // Siblings are drawn in order, a later one over an earlier one, so the fan's holder needs the
    // smaller index.
    EXPECT_LT(view->CardsJiesuanHold_tr->gameObject()->GetSiblingIndex(),
              view->JiesuanViewParent_tr->gameObject()->GetSiblingIndex())
        << "the fan is drawn under the board, not over its rows and countdown";

    // 0.7 s into the end effect by now: the buttons are gone, but the camera is still on its way.
    Wait(0.5);
    EXPECT_FALSE(view->OutBtns_tr->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondView_tr->gameObject()->activeSelf());
    EXPECT_TRUE(boardsStarted.empty()) << "the board starts once the camera is down";

    // The board already exists under its parent before it is started, so finding it here does not
    // mean it has begun.
    engine::GameObject* board = view->JiesuanViewParent_tr->gameObject()->Find("ginJiesuanView");
    ASSERT_NE(board, nullptr);
    // Reaches 1.7 s, so the start is expected somewhere between 0.7 s and here, and exactly once.
    Wait(1.0);
    ASSERT_EQ(boardsStarted.size(), 1u);
    // Compares pointers: the board gets the controller's own record of this round, not a copy.
    EXPECT_EQ(boardsStarted[0], Game().mCurGinRoundJiesuanData);
    // At 2.2 s the fade and both slides should have arrived at their end values.
    Wait(0.5);
    EXPECT_FLOAT_EQ(board->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_NEAR(view->HeadParent_tr->anchoredPosition.y, Gin10EndEffectStage::kHeadsY, 1e-3f);
    EXPECT_NEAR(view->CardsJiesuanHold_tr->anchoredPosition.y, Gin10EndEffectStage::kHandY, 1e-3f);
    EXPECT_EQ(Stage(), 5) << "the end effect has no exit of its own";
}

TEST_F(Stages, TheEndEffectTakesDownTheTurnCuesAtOnce) {
    ToPlay();
    Turn("me");
    game_view* view = game_view::mIns();
    ASSERT_NE(view, nullptr);
    GinShowPickWarn* warn = view->GetFunctionModel<GinShowPickWarn>();
    ASSERT_NE(warn, nullptr);
    ASSERT_NE(warn->Marker(0), nullptr);
    ASSERT_NE(warn->Marker(0)->mEffect(), nullptr);
    // Without a marker that is lit first, the check for dark markers at the end would prove
    // nothing.
    ASSERT_TRUE(warn->Marker(0)->mEffect()->activeSelf()) << "the own turn marks the piles";
    Settle(kMelds, {1}, false);
    ShowTime("riv", 50);
    // No Wait follows this loop, because the cues must be gone on the first frame of the end
    // effect.
    for (int i = 0; i < 300 && Stage() == 4; ++i) Frame();
    ASSERT_EQ(Stage(), 5);
    for (int i = 0; i < 2; ++i) {
        // A missing marker or effect counts as taken down, since only a visible one would be
        // wrong.
        engine::GameObject* effect = warn->Marker(i) ? warn->Marker(i)->mEffect() : nullptr;
        EXPECT_TRUE(!effect || !effect->activeSelf()) << "marker " << i;
    }
}

TEST_F(Stages, AShowTimeBeforeTheSettlementLogsAndTheTableStaysInTheLayoutWithoutABoard) {
    ToPlay();
    test::LogCapture log;
    ShowTime("riv", 50);
    ASSERT_EQ(Stage(), 4);
    EXPECT_TRUE(LoggedStart(log, engine::LogType::Error, "failed to read the gin winner"));
    // Lets the throw stage run its course; the missing winner must not hold the table in stage 4.
    Wait(4.0);
    ASSERT_EQ(Stage(), 5);
    // With a settlement the board starts within 1.7 s, so two seconds without one is long enough
    // to tell.
    Wait(2.0);
    EXPECT_TRUE(boardsStarted.empty());
    EXPECT_EQ(Hand().size(), kDealt.size()) << "nothing to rearrange by";
}

TEST_F(Stages, ClosingTheBoardReentersTheTableOnceAndWaitsASecondLater) {
    ToEndEffect();
    Wait(2.0);
    // Both values are taken just before the step, because the earlier entry has already raised
    // them.
    const int opened = bus->Count(eMsg::eGameViewCreate);
    const size_t from = machine->asked.size();
    // What the board's close does: the new-game step, then the round-detail notice.
    Game().EnterNewGame();
    ASSERT_EQ(Stage(), 0);
    test::GameViewScene::Post(eMsg::eGin10GameBegin);
    EXPECT_EQ(Stage(), 0);
    // The re-entry is expected to raise the count by two, where the first entry raises it by one.
    EXPECT_EQ(bus->Count(eMsg::eGameViewCreate), opened + 2) << "the enter stage opened the table again";
    Wait(1.2);
    EXPECT_EQ(Stage(), 1);
    // 3.2 s after the step in total. A second enter timer would have asked for the wait again by
    // now.
    Wait(2.0);
    EXPECT_EQ(CountAfter(machine->asked, from, 1), 1);
}

TEST_F(Stages, TwoEndOfRoundTriggersResetTheTableOnce) {
    ToEndEffect();
    const size_t from = machine->asked.size();
    game::PrepareNextRound next;
    *next.add_players() = Player("me", 0);
    *next.add_players() = Player("riv", 1);
    // First trigger: the call for the next round, with both players seated again.
    wire->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    game::NotifyBegin notify;
    notify.set_gameid(55001);
    notify.set_countdown(3);
    notify.set_point2gold(200);
    // Second trigger for the same round end. If it were taken too, stage 0 would be asked for
    // twice and the enter stage would start over.
    wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    Frame();
    EXPECT_EQ(CountAfter(machine->asked, from, 0), 1);
    EXPECT_EQ(Stage(), 0);
}

TEST_F(Stages, ASettlementWhoseBoardNeverPlayedDoesNotReachTheNextRoundsBoard) {
    ToPlay();
    // Round one is settled, but the next round is called before its show time.
    Settle(kMelds, {1}, true);
    // No show time follows the settlement, so its record is still unused when the next round is
    // called.
    game::PrepareNextRound next;
    *next.add_players() = Player("me", 0);
    *next.add_players() = Player("riv", 1);
    wire->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    ASSERT_EQ(Stage(), 0);
    // A full entry and deal follow, so round two reaches its play stage in the normal way before
    // the check.
    Wait(1.2);
    Deal(kDealt);
    Wait(4.0);
    ASSERT_EQ(Stage(), 3);
    // Round two's show time comes before its own settlement.
    test::LogCapture log;
    // The error is wanted here: a leftover record would supply a winner and silence it.
    ShowTime("riv", 50);
    EXPECT_TRUE(LoggedStart(log, engine::LogType::Error, "failed to read the gin winner"))
        << "round one's winner is not round two's";
    for (int i = 0; i < 300 && Stage() == 4; ++i) Frame();
    ASSERT_EQ(Stage(), 5);
    // Gives a wrongly kept record time to start a board before the list is checked.
    Wait(2.0);
    EXPECT_TRUE(boardsStarted.empty()) << "round one's record played on round two's board";
}

TEST_F(Stages, TheNewGameStepClosesTheViewsOverTheTableExceptInATutorial) {
    // A view over the table, as the tutorial's guide stands there.
    UIManager::RegisterView<test::RecordedView>("guideStandIn_view");
    // Serves the guide view as a bare object and loads other views from the content. Text that is
    // missing or does not parse yields null.
    UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
        if (name == "guideStandIn_view") {
            auto* go = engine::World::Instance().CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        }
        auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    });
    ToPlay();
    // The tutorial pass comes first and leaves the guide open, so it has to be closed before the
    // second pass opens it again.
    for (bool inTutorial : {true, false}) {
        SCOPED_TRACE(inTutorial ? "tutorial" : "table");
        tutorialNow = inTutorial;
        auto opened = UIManager::Instance().OpenView("guideStandIn_view");
        ASSERT_TRUE(opened.ok());
        // The handle is used because the step may destroy the view; a raw pointer could then not
        // be tested.
        engine::Handle<UIBase> guide(opened.value());
        // The new-game step runs once per round end, and this loop takes it twice without playing
        // a round between, so it is armed by hand.
        Game().ArmNewGame();
        Game().EnterNewGame();
        Frame();
        ASSERT_EQ(Stage(), 0);
        // A view can be gone in three ways: destroyed, inactive or flagged as hidden. Only one
        // that is none of these counts as open.
        const bool open = guide.Get() && guide->gameObject()->activeSelf() && !guide->isHide;
        EXPECT_EQ(open, inTutorial);
        if (open) UIManager::Instance().CloseView("guideStandIn_view");
        Frame();
    }
}

}  // namespace
}  // namespace poke
