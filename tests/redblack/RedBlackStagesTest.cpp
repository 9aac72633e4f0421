// The stage machine and its five stages: the timelines' timing, the early
// settlement, the luck frame, where the winners' coins fly, and how a round's
// end passes through the lobby.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/ui/UIManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// The table view with only the nodes the stages touch; it sets itself as the table's view.
class StageView : public RecordedView {
public:
    ViewType GetViewType() override { return ViewType::Normal; }
    // The nodes are built before the view is handed to the table, so a stage that reaches the view
    // through mView finds them all.
    void OnShow(const ViewArgs& objs) override {
        engine::World& world = engine::World::Instance();
        for (const char* path : {"chips_tr", "waitNextTip_tr"}) {
            auto* node = world.CreateObject(path, gameObject());
            node->AddComponent<engine::RectTransform>();
        }
        // Starts hidden at scale 0, so that the settlement's change to scale 1 can be seen.
        if (auto* wait = engine::RectTransform::Of(gameObject()->Find("waitNextTip_tr"))) wait->localScale = {0, 0, 0};
        auto* desktop = world.CreateObject("desktop", gameObject());
        for (auto [area, frame] : {std::pair{"blueArea_tr", "blackHighTip_tr"}, std::pair{"redArea_tr", "redHighTip_tr"},
                                   std::pair{"specalArea_tr", "resultHighTip_tr"}})
            world.CreateObject(frame, world.CreateObject(area, desktop));
        // The view can be shown while no table exists; then there is nothing to attach to.
        if (RedBlackFightData* table = RedBlackFightDataUtil::mData()) table->mView = this;
        RecordedView::OnShow(objs);
    }
};

// A step that records when the chain began and ended it.
struct StepLog {
    // Step names with the test clock's time at which each began. The wipe is logged here as well,
    // though it is no step.
    std::vector<std::pair<std::string, double>> begun;
    std::vector<std::string> ended;
    // Holds the arguments of steps only. The wipe adds nothing here, so after a wipe the indices
    // run one behind those of begun.
    std::vector<std::any> args;
};

// Stands in for an animation: it does nothing but log, and returns its length so that the chain
// knows when to begin the next step. The log and clock are references into the fixture, so a step
// must not be used after the fixture is gone; the clock is read when the step begins, not when it
// is made.
class LoggedStep : public ICustomAni {
public:
    LoggedStep(std::string name, float time, StepLog& log, const double& now)
        : mName(std::move(name)), mTime(time), mLog(log), mNow(now) {}
    float BeginAni(const std::any& ob) override {
        mLog.begun.push_back({mName, mNow});
        mLog.args.push_back(ob);
        return mTime;
    }
    float GetAniTime() override { return mTime; }
    void EndAni() override { mLog.ended.push_back(mName); }

private:
    std::string mName;
    float mTime;
    StepLog& mLog;
    const double& mNow;
};

class Stages : public RedBlackFixture {
protected:
    // Installs the real table systems but replaces the animations with logged steps of fixed
    // length, so the tests measure only the timelines. The lengths set here are the source of the
    // pinned times: the settlement, for example, runs 1.8 + 4.6 + 3 + 2.4 = 11.8 s up to its
    // texts.
    void SetUp() override {
        RedBlackFixture::SetUp();
        UIManager::RegisterView<StageView>("red_black_view");
        RedBlackSystemMakers::Set(RedBlackTableSystems());
        RedBlackStageSteps steps;
        auto step = [this](const char* name, float time) {
            // The parameter pack lets one lambda serve factories with different signatures, as
            // their arguments are ignored.
            return [this, name, time](auto&&...) -> std::unique_ptr<ICustomAni> {
                return std::make_unique<LoggedStep>(name, time, log, now);
            };
        };
        steps.beginAni = step("begin", 1.85f);
        steps.dispatchCards = step("deal", 1.2f);
        // The length follows the bet time the stage passes in, unlike the fixed steps around it.
        steps.timeShow = [this](int32_t betTime, int64_t) -> std::unique_ptr<ICustomAni> {
            return std::make_unique<LoggedStep>("countdown", static_cast<float>(betTime), log, now);
        };
        steps.openResult = step("open", 4.6f);
        // Keeps the frames the stage chose to light, so a test can tell which areas it took for
        // winners.
        steps.frameLight = [this](const std::vector<engine::Handle<engine::GameObject>>& f,
                                  bool) -> std::unique_ptr<ICustomAni> {
            frames = f;
            return std::make_unique<LoggedStep>("frames", 3.f, log, now);
        };
        steps.winGolds = step("coins", 2.4f);
        steps.showWin = step("texts", 0.f);
        // The wipe is a plain call that returns its length instead of a step object. It is
        // therefore never ended through EndAni and never appears in ended.
        steps.transitBegin = [this](bool) {
            log.begun.push_back({"wipe", now});
            return 1.8f;
        };
        // The x coordinate is the slot number itself, which lets a test read the slot back from a
        // coin's position.
        steps.headPos = [](int32_t slot) -> std::optional<glm::vec3> { return glm::vec3(float(slot), 0, 0); };
        steps.setCardFaces = [this](const std::vector<int32_t>& cards) { faces = cards; };
        RedBlackStageSteps::Set(std::move(steps));
    }
    void TearDown() override {
        // The installed makers capture this fixture, so they are removed while it still exists.
        RedBlackStageSteps::Set({});
        RedBlackFixture::TearDown();
    }

    // Frames up to `seconds` after the mark.
    void RunFor(double seconds) {
        const double end = now + seconds;
        // The small tolerance absorbs rounding from adding kFrame many times; without it an extra
        // frame could run at the end.
        while (now + 1e-9 < end) {
            Frame();
            // The clock moves after the frame, so a step begun inside a frame is logged with the
            // time at which that frame started.
            now += kFrame;
        }
    }
    // Counts the push as one frame on the clock. Times measured across a plain Push would fall
    // behind those that RunFor counts.
    void PushTimed(eMsgId id, const google::protobuf::Message& body) {
        Push(id, body);
        now += kFrame;
    }
    // Answers the first begin of that name, or -1 if it has not begun. A real time is never
    // negative, so >= 0 means begun.
    double BegunAt(const std::string& name) const {
        for (const auto& [n, at] : log.begun)
            if (n == name) return at;
        return -1;
    }
    // A change's position is its head slot: 0 to 5 are the top players, 6 is the own seat and 7
    // stands for the other players. Card types default to 0, with which neither side lights the
    // luck frame.
    static game::BlackRedSettle Settle(bool redWins, std::vector<int64_t> changes, std::vector<int32_t> blue = {},
                                       std::vector<int32_t> red = {}, int32_t blueType = 0, int32_t redType = 0) {
        game::BlackRedSettle s;
        s.set_winstate(redWins);
        for (int64_t c : changes) s.add_goldchange(c);
        for (int32_t c : blue) s.mutable_bluecard()->add_cards(c);
        for (int32_t c : red) s.mutable_redcard()->add_cards(c);
        s.mutable_bluecard()->set_cardtype(blueType);
        s.mutable_redcard()->set_cardtype(redType);
        return s;
    }

    // Only RunFor and PushTimed move this clock. A bare Frame or Push leaves it where it was.
    double now = 0;
    StepLog log;
    std::vector<engine::Handle<engine::GameObject>> frames;
    std::vector<int32_t> faces;
};

TEST_F(Stages, TheRoundBeginChainOpensBettingAtItsPinnedTimesAndARepeatStartsNothing) {
    auto table = Enter();
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}));
    BusTap bus({eMsg::eRBBeginAniDown, eMsg::eFreshUI});
    const double start = now;
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 123456));
    EXPECT_EQ(table->mBetEndTime, 123456);
    // Betting opens when the deal ends, at 1.85 + 1.2 = 3.05 s, so this stops just short of it.
    RunFor(3.0);
    EXPECT_EQ(bus.Count(eMsg::eRBBeginAniDown), 0) << "betting opens at 3.05 s, not before";
    LogCapture errors;
    // The same status again, while its stage is still running: it must log one error and leave the
    // first chain's timing untouched. The next second then crosses 3.05 s exactly once.
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 123456));
    EXPECT_EQ(errors.Count(engine::LogType::Error), 1) << "the running stage refuses itself";
    RunFor(1.0);
    EXPECT_EQ(bus.Count(eMsg::eRBBeginAniDown), 1);
    EXPECT_EQ(bus.Count(eMsg::eFreshUI), 1);

    // The deal follows the 1.85 s begin step, and the countdown comes 0.6 s after betting opens at
    // 3.05 s. Steps can begin only on a frame, hence the tolerance of two frames.
    const std::map<std::string, double> pinned = {{"begin", 0}, {"deal", 1.85}, {"countdown", 3.65}};
    ASSERT_EQ(log.begun.size(), pinned.size()) << "the repeat built no second chain";
    for (const auto& [name, at] : pinned) EXPECT_NEAR(BegunAt(name) - start, at, 2 * kFrame) << name;
}

TEST_F(Stages, TheSettlementChainsItsStepsAfterTheWipeAndClearsTheChip) {
    auto table = Enter();
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}));
    // With true the chip is also stored in the static mSelectChipIdx, which is why the settlement
    // can clear the current chip to -1 and still leave 2 for the next round.
    table->SetCurrentSelectChip(2, true);
    const double start = now;
    // Red has two cards only: its third image shows a back.
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE,
              Settle(true, {0, 0, 0, 0, 0, 0, 0, 0}, {0x11, 0x12, 0x13}, {0x21, 0x22}));
    // Blue's three faces come first and red's three after them; a missing card is filled with -1
    // so that the list keeps six entries.
    EXPECT_EQ(faces, (std::vector<int32_t>{0x11, 0x12, 0x13, 0x21, 0x22, -1}));
    EXPECT_EQ(table->mCurrentSelChip, -1);
    EXPECT_EQ(RedBlackFightData::mSelectChipIdx, 2) << "the kept chip is not cleared";
    UIBase* view = table->mView.Get();
    ASSERT_NE(view, nullptr);
    // Hidden and shown are expressed by scale 0 and 1; the nodes themselves stay in place.
    EXPECT_EQ(engine::RectTransform::Of(view->gameObject()->Find("chips_tr"))->localScale.x, 0.f);
    EXPECT_EQ(engine::RectTransform::Of(view->gameObject()->Find("waitNextTip_tr"))->localScale.x, 1.f);
    RunFor(12.5);
    // Each step begins when the one before it ends: the 1.8 s wipe, then 1.8 + 4.6 = 6.4, 6.4 + 3
    // = 9.4 and 9.4 + 2.4 = 11.8.
    const std::map<std::string, double> pinned = {
        {"wipe", 0}, {"open", 1.8}, {"frames", 6.4}, {"coins", 9.4}, {"texts", 11.8}};
    for (const auto& [name, at] : pinned) EXPECT_NEAR(BegunAt(name) - start, at, 2 * kFrame) << name;
    // Red won and luck is not lit, so the winner's frame is the only one passed on.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->name(), "redHighTip_tr");
}

// A settle before the round-begin chain reaches its message steps: ending the
// stage opens betting then, after the settle and before the settlement.
TEST_F(Stages, AnEarlySettlementOpensBettingAsTheRoundBeginEnds) {
    auto table = Enter();
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}));
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet));
    // One second is still inside the 1.85 s begin step, so betting has not opened when the
    // settlement arrives.
    RunFor(1.0);
    std::vector<std::string> order;
    // The callback notes the order across both messages, which the per-message counts cannot show.
    BusTap bus({eMsg::eRBBeginAniDown, eMsg::eFreshUI}, [&](eMsg ms, const std::any&) {
        order.push_back(ms == eMsg::eRBBeginAniDown ? "betting" : "chip");
    });
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle(false, {}));
    EXPECT_EQ(order, (std::vector<std::string>{"betting", "chip", "chip"}))
        << "the round-begin's own refresh, then the settlement's clearing one";
    EXPECT_EQ(table->mCurrentSelChip, -1);
    // Only "begin" had begun by now, yet the deal and the countdown are ended too. A step must
    // therefore cope with EndAni without an earlier BeginAni.
    const std::vector<std::string> ended = {"begin", "deal", "countdown"};
    EXPECT_EQ(log.ended, ended) << "every round-begin step ended in order";
    // Runs past 3.05 s and 3.65 s, where the killed chain would have opened betting again and
    // begun the countdown.
    RunFor(3.0);
    EXPECT_EQ(BegunAt("countdown"), -1) << "the killed chain begins nothing";
    EXPECT_EQ(bus.Count(eMsg::eRBBeginAniDown), 1) << "betting opened once";
}

TEST_F(Stages, PairValuesAndTheLuckFrame) {
    RedBlackFightSettlement stage;
    // The low four bits hold the rank: 0x18 and 0x28 pair as 8. Rank 1 is the ace and counts as
    // 14, as in 0x11 and 0x31. 0x12, 0x13 and 0x14 share only their upper bits, so they are no
    // pair and give -1, as does an empty hand.
    struct PairCase {
        std::vector<int32_t> cards;
        int32_t value;
    } pairs[] = {{{0x18, 0x28, 0x13}, 8}, {{0x11, 0x25, 0x31}, 14}, {{0x12, 0x13, 0x14}, -1}, {{}, -1}};
    for (const PairCase& c : pairs) EXPECT_EQ(stage.GetPairVale(c.cards), c.value);

    // One hand is enough to light luck. A type above Pair lights it alone, while a pair must be
    // high enough: 9 does it, 8 does not. The pair value is -1 where a hand has no pair.
    struct LuckCase {
        const char* what;
        int32_t blueType, redType, bluePair, redPair;
        bool lights;
    } luck[] = {
        {"pairs of 8 and 9", RBCardsGroup::Pair, RBCardsGroup::Pair, 8, 9, true},
        {"pairs of 8 and 8", RBCardsGroup::Pair, RBCardsGroup::Pair, 8, 8, false},
        {"an ace pair", RBCardsGroup::HighCard, RBCardsGroup::Pair, -1, 14, true},
        {"high cards", RBCardsGroup::HighCard, RBCardsGroup::HighCard, -1, -1, false},
        {"a set", RBCardsGroup::Set, RBCardsGroup::HighCard, -1, -1, true},
        {"Null counts above Pair", RBCardsGroup::Null, RBCardsGroup::HighCard, -1, -1, true},
    };
    for (const LuckCase& c : luck)
        EXPECT_EQ(RedBlackFightSettlement::LightsLuck(c.blueType, c.redType, c.bluePair, c.redPair), c.lights)
            << c.what;
}

TEST_F(Stages, TheWinnersCoinsFlyToEachWinningSlotTheOwnSeatOnce) {
    auto table = Enter();
    // The own player is also slot 1.
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a", kSelf, "c"}, {"d", "e", "f"}));
    struct Case {
        const char* what;
        bool redWins;
        // Indexed by head slot. The own player sits both in slot 1 and in seat 6, so a win shows
        // up twice in the list, as with the two 40s, but only seat 6 may send coins.
        std::vector<int64_t> changes;
        // In expected order: seat 6 or the other players' slot 7 come before the top slots, as in
        // {6, 3} and {7, 5}. If no change is positive, slot 7 is used alone, and entries missing
        // from a short list count as no win.
        std::vector<float> slots;
    } cases[] = {
        {"nobody won: the other players", false, {0, 0, -5, 0, 0, 0, 0, -9}, {7}},
        {"own in slot 1 and seat 6: seat 6 only", true, {0, 40, 0, 10, 0, 0, 40, 0}, {6, 3}},
        {"the others and a top winner", false, {0, 0, 0, 0, 0, 5, 0, 80}, {7, 5}},
        {"a short list", true, {0, 0, 9}, {2}},
    };
    for (const Case& c : cases) {
        // Set directly on the table, because CreateAni2Data takes no arguments and reads the
        // settlement from there; no stage has to run.
        table->mSettle = Settle(c.redWins, c.changes);
        const RBWinGoldsData data = RedBlackFightSettlement::CreateAni2Data();
        EXPECT_EQ(data.winner, c.redWins ? 1 : 0) << c.what;
        std::vector<float> slots;
        for (const glm::vec3& p : data.positions) slots.push_back(p.x);
        EXPECT_EQ(slots, c.slots) << c.what;
    }
    // The coins step is begun with that record.
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle(false, {0, 0, 0, 0, 0, 0, 12, 0}));
    // The coins begin at 9.4 s, so ten seconds reach them but not the texts at 11.8 s.
    RunFor(10.0);
    ASSERT_EQ(BegunAt("coins") >= 0, true);
    // Third in args after "open" and "frames", because the wipe adds none. The pointer form of
    // any_cast gives null if the step was begun with another type.
    const auto* coins = std::any_cast<RBWinGoldsData>(&log.args[2]);
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->positions.size(), 1u);
    EXPECT_EQ(coins->positions[0].x, 6.f);
}

TEST_F(Stages, StageIdsOutsideTheListAreRefusedAndThreeOnlyMarksTheTableShown) {
    auto table = Enter();
    Frame();
    // Hides the fixture's step log of the same name within this test.
    LogCapture log;
    Post(eMsg::ePlayStage, 7);
    Post(eMsg::ePlayStage, -1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    // Cleared by hand, so that the flag being true afterwards can only come from the stage
    // request.
    table->mIsInGame = false;
    Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eNextRoundReady));
    EXPECT_TRUE(table->mIsInGame);
}

// A round's end passes the lobby: it opens and closes within the message,
// and what the lobby keeps queued waits for the real return.
TEST_F(Stages, ABoxQueuedForTheLobbyOutlivesTwoRoundsAndShowsOnTheRealReturn) {
    auto table = Enter();
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}));
    EXPECT_TRUE(table->mIsInGame);
    int ran = 0;
    // The action opens a message box, so running it during a round's passage through the lobby
    // would show both in ran and in the opened boxes.
    GameLobby::Instance().AddEnterLobbyAction("NET", [&ran] {
        ++ran;
        UIManager::Instance().OpenMessageBox("NET_6", "NET_7", [] {}, "", nullptr, "", nullptr);
    });
    BusTap bus({eMsg::eEnterLobby});
    // Drops the views opened while entering, so that the count below covers only the two round
    // ends.
    OpenedViews().clear();
    for (int round = 0; round < 2; ++round) {
        PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
        // The table is fetched anew each time, since every round end replaces it.
        EXPECT_TRUE(Table()->mIsInGame) << round;
    }
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 2) << "each round end passes the lobby";
    bool method = false;
    // The size check comes before the cast, as args[0] exists only if the lobby was opened with an
    // argument. The last matching opening decides the result.
    for (const OpenedView& v : OpenedViews())
        if (v.name == "lobby_view_v2" && v.args.size() == 1) method = std::any_cast<int32_t>(v.args[0]) == 7;
    EXPECT_TRUE(method) << "the lobby is opened with the red/black play method";
    // Neither passage announced the lobby, so the queued action has not run and still waits.
    EXPECT_EQ(bus.Count(eMsg::eEnterLobby), 0);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(GameLobby::Instance().PendingEnterLobbyActions(), 1u);

    // Keeps the last table alive past its end, so that its mIsInGame can still be read.
    std::shared_ptr<RedBlackFightData> last = Table();
    RunQuit(*last);
    Frame();
    EXPECT_EQ(bus.Count(eMsg::eEnterLobby), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(last->mIsInGame);
    EXPECT_EQ(OpenedBoxes().size(), 1u);
    EXPECT_FALSE(UIManager::Instance().PopViews().empty()) << "nothing closes the box after the return";
}

// A table that ends mid-settlement leaves no step to begin later, and the
// next round's machine alone takes its stage request.
TEST_F(Stages, ARoundEndedMidSettlementLeavesNothingRunning) {
    Enter();
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}));
    PushTimed(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle(true, {}));
    // Past the 1.8 s wipe and inside the opening step, which would hand over to the frames at 6.4
    // s.
    RunFor(2.5);
    ASSERT_GE(BegunAt("open"), 0);
    // The next round and its show in one dispatch: the new table takes the show.
    Wire()->Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    Wire()->Push(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"n"}, {"m"}, {1, 2, 3, 4, 5}));
    Frame();
    EXPECT_EQ(Table()->mChipNums[4], 5);
    // A second subscriber would mean that the old stage machine still listens and would answer the
    // new round's requests too.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::ePlayStage), 1);
    // The new table's settlement system and buttons.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eRBSettlement), 2);
    // All four settlement steps are ended although only "open" had begun. The wipe is missing
    // because it is no step.
    const std::vector<std::string> ended = {"open", "frames", "coins", "texts"};
    EXPECT_EQ(log.ended, ended);
    const size_t begun = log.begun.size();
    // Longer than the rest of the old settlement, so any step left over would have begun by now.
    RunFor(12.0);
    EXPECT_EQ(log.begun.size(), begun) << "the old chain begins nothing after its table ended";
    RedBlackRoundPark::FreeParked();
    EXPECT_EQ(RedBlackRoundPark::Count(), 0u);
}

}  // namespace
}  // namespace poke::test
