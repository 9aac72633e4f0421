/*
 * Plays the effect that ends a round through its stage hook, on a table built by the money scene,
 * and checks what shows and sounds at given seconds. The fixture seats three players, sets timings
 * and game-over figures and installs the effect. A test then opens the table, usually lays loss
 * piles, calls Play and steps frames with At. Sounds and clock both restart in Play, so times
 * count from the effect's start. The closing tests turn to the badge refresh hook and to a running
 * hint that must go when the end stage begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <iterator>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "client/gin13/GameEndEffect.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/Gin13Stages.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13MoneyScene.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

using test::Gin13MoneyScene;

// The stage hooks outlive a single test, so what InstallGin13EndEffect puts there is emptied
// between tests. The bool exists only to make the registration run at static initialisation.
const bool kReset = test::AlsoResetBetweenTests([] { Gin13StageHooks::Set({}); });

class Gin13EndEffectTest : public Gin13MoneyScene {
protected:
    std::shared_ptr<WarpPlayer> me, r4, r0;
    // Set by OpenPoints only; tests that loop over several tables must open again after Close
    // before using it.
    game_view* view = nullptr;
    engine::GameObject* host = nullptr;
    // Counts callbacks instead of flagging one, so a second callback would show. Play does not
    // reset it.
    int done = 0;
    double doneAt = -1.0;
    double now = 0.0;

    void SetUp() override {
        Gin13MoneyScene::SetUp();
        // These round figures give the timeline the tests check: the piles move from 0.5 s and
        // meet at 0.5 + 0.4 = 0.9 s, the coins leave at 3.5 s, the counter rolls at 3.5 + 0.1 =
        // 3.6 s, the landing sounds at 4 s and a coin arrives at 3.5 + 0.6 = 4.1 s.
        effects->values = {{"chipMove2Center", 0.4f}, {"coinPreInter", 0.1f},  {"coinLaterInter", 0.2f},
                           {"coinDown2HeadTime", 4.f}, {"coinInterTime", 0.05f}, {"coinFlyTime", 0.6f}};
        me = Sit("me", 3, 4000);
        r4 = Sit("r4", 4, 900);
        r0 = Sit("r0", 0, 5000);
        game::Over over;
        over.set_totalwin(3000);
        over.set_commistion(150);
        Gin13Rummy::Instance().mGameOverData = over;
        Gin13Rummy::Instance().mWiner = "r4";
        InstallGin13EndEffect();
    }
    // Assigns and returns the view in one go, so a test can assert on the result and use `view`
    // afterwards.
    game_view* OpenPoints() { return view = OpenWith(std::make_shared<Gin13GameViewCreator>()); }
    // Two piles on the table: r0's drop, then my declared loss.
    void TwoPiles() {
        Lost(r0, 20, ePlayerActionState::eDroped);
        Post(eMsg::ePlayerDroped, std::string("r0"));
        // Gives the first pile two seconds before the second loss is posted, so the piles come one
        // after the other and mEachChips[0] is r0's.
        Run(2.0);
        Lost(me, 10, ePlayerActionState::eDeclared);
        Lost(r4, 0, ePlayerActionState::eDeclared, ePlayerWinState::eWin);
        Post(eMsg::eGameDeclarCallBack);
        Run(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Chips()->mEachChips.size(), 2u);
    }
    void Play() {
        host = engine::World::Instance().CreateObject("6");
        // Laying the piles may have made sounds already; clearing here makes Sounded count from
        // the start of the effect.
        sounds.clear();
        now = 0.0;
        // The clock is zeroed before the hook runs, so doneAt is measured from the same moment as
        // the times given to At.
        Gin13StageHooks::Get().playEndEffect(host, [this] {
            ++done;
            doneAt = now;
        });
    }
    // Rounds to whole frames at 30 a second: 0.11 s gives 3.3 + 0.5, cut to 3 frames. At works
    // from the frames already stepped, so rounding does not add up over a test. A time already
    // past gives no frames, as the clock cannot go back.
    void Advance(double seconds) {
        const int frames = static_cast<int>(seconds * 30.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so a callback fired inside Frame records the time
            // at that frame's end.
            now += 1.0 / 30;
            Frame();
        }
    }
    // Moves on to `t` seconds after Play.
    void At(double t) { Advance(t - now); }
    int Sounded(int id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
    glm::vec3 Centre() const { return scenePoses->mPoses[static_cast<size_t>(e3DPos::centerPos)]->pos; }
    // Reads x alone. The tests take a scale of 0 as hidden and 1 as shown, since the effect hides
    // things by shrinking them and not by deactivating them.
    static float Scale(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->localScale.x; }
    // The label is the pile's own object, while its coins sit under mChip(); the two are hidden at
    // different moments and need separate checks.
    static float LabelScale(const engine::Handle<ChipNumber>& pile) { return Scale(pile->gameObject()); }
};

TEST_F(Gin13EndEffectTest, PilesGatherTheWinShowsAndTheCoinsFlyToTheWinner) {
    ASSERT_NE(OpenPoints(), nullptr);
    TwoPiles();
    auto chips = Chips();
    const engine::Handle<ChipNumber> first = chips->mEachChips[0], second = chips->mEachChips[1];
    // Sets the number the counter is to roll to; the text itself changes only when the roll runs
    // or the table is settled.
    NumberShowAni::Get(view->Coin_txt->gameObject())->SetToNum(7000);
    Play();

    // Still inside the 0.5 s wait, so the first pile must not have reached the middle.
    At(0.45);
    EXPECT_NE(ChipAt(first), Centre());
    At(0.95);  // 0.5 s wait, then 0.4 s to the middle
    EXPECT_NEAR(glm::distance(ChipAt(first), Centre()), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(ChipAt(second), Centre()), 0.f, 1e-4f);
    EXPECT_GT(LabelScale(first), 0.f);
    At(1.35);  // the labels go 0.8 s into the move
    EXPECT_EQ(LabelScale(first), 0.f);

    At(1.55);
    EXPECT_EQ(Scale(second->mChip()), 0.f) << "only the first pile stays";
    // The surviving pile's label now carries the total win from the game-over data, 3000 with a
    // thousands separator, in place of r0's own loss.
    EXPECT_EQ(Label(first), "3,000");
    EXPECT_EQ(LabelScale(first), 1.f);
    GameEndEffect* effect = host->GetComponent<GameEndEffect>();
    ASSERT_NE(effect, nullptr);
    engine::Text* commission = effect->CommissionLabel();
    ASSERT_NE(commission, nullptr);
    EXPECT_EQ(commission->text(), "150");
    // The label hangs under the table view and not under the host object, so its position is
    // relative to the table.
    EXPECT_EQ(commission->gameObject()->parent(), view->gameObject());
    const glm::vec3 start = engine::RectTransform::Of(commission->gameObject())->localPosition();
    At(2.6);  // risen 80 units and faded out in 1 s
    EXPECT_NEAR(commission->color().a, 0.f, 1e-3f);
    EXPECT_NEAR(engine::RectTransform::Of(commission->gameObject())->localPosition().y - start.y, 80.f, 0.5f);

    At(3.45);
    EXPECT_EQ(LabelScale(first), 1.f);
    engine::GameObject* coin = first->mChip()->GetChild(0);
    ASSERT_NE(coin, nullptr);
    // Taken just before the coins leave at 3.5 s, so the later comparison proves that this coin
    // has moved.
    const glm::vec3 from = engine::RectTransform::Of(coin)->position();
    At(3.55);  // 3.5 s: the label goes, the coins leave, 0.1 s later the counter rolls
    EXPECT_EQ(LabelScale(first), 0.f);
    EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 0);
    At(3.65);
    EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 1);
    EXPECT_NE(engine::RectTransform::Of(coin)->position(), from);

    // The checks at 3.95 s and 4.05 s bracket the configured landing time of 4 s.
    At(3.95);
    EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 0);
    At(4.05);
    EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 1);

    // The coin lands behind the winner's head picture and disappears.
    auto* head = engine::RectTransform::Of(view->mGameHead->GetHeadInfoById("r4")->mHead()->gameObject());
    const glm::vec3 target = head->position() - GameEndEffect::kHeadBack * head->forward();
    // Coins that left at 3.5 s and fly for 0.6 s arrive at 4.1 s, slightly after the landing sound
    // with these timings.
    At(4.15);
    EXPECT_NEAR(glm::distance(engine::RectTransform::Of(coin)->position(), target), 0.f, 1e-3f);
    EXPECT_EQ(Scale(coin), 0.f);
    At(6.25);
    EXPECT_EQ(view->Coin_txt->text(), "7,000");
    EXPECT_EQ(done, 0);
    At(6.4);
    EXPECT_EQ(done, 1);
    // The tolerance is a little more than one frame of 0.033 s, as the callback can only come on a
    // frame.
    EXPECT_NEAR(doneAt, 6.3, 0.04);
    // Runs well past the end to show that neither the callback nor the landing sound repeats.
    At(9.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 1);
}

// The shipped timings: the landing sound is heard as the first coin reaches
// the winner's head, not while the piles still gather.
TEST_F(Gin13EndEffectTest, TheShippedLandingSoundComesWithTheFirstCoin) {
    std::ifstream in("assets/client_res/lua_table/view_effect/view_effect.txt");
    ASSERT_TRUE(in) << "run from the source folder";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Matches table rows such as `coinFlyTime = 0.6,` and captures name and number; multiline lets
    // ^ match at each row's start.
    const std::regex row(R"re(^\s*(\w+) = (-?[0-9.]+),)re", std::regex::multiline);
    // Only names the fixture already set are overwritten, so other rows are ignored. If a name
    // occurs twice, the later row wins.
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it)
        if (effects->values.count((*it)[1])) effects->values[(*it)[1]] = std::stof((*it)[2]);
    ASSERT_NE(OpenPoints(), nullptr);
    TwoPiles();
    engine::GameObject* coin = Chips()->mEachChips[0]->mChip()->GetChild(0);
    ASSERT_NE(coin, nullptr);
    Play();
    // A negative value means not seen yet. If the sound never comes, `heard` stays at -1 and the
    // final comparison fails.
    double heard = -1.0, landed = -1.0;
    // Steps one frame at a time and notes the first frame of each event, giving up after six
    // seconds.
    while (now < 6.0 && (heard < 0.0 || landed < 0.0)) {
        Advance(1.0 / 30);
        if (heard < 0.0 && Sounded(GameEndEffect::kLandSound) > 0) heard = now;
        if (landed < 0.0 && Scale(coin) == 0.f) landed = now;
    }
    ASSERT_GT(landed, 0.0) << "the first coin never landed";
    // 1.5 frames is 0.05 s: the two events may fall one frame apart, but not two.
    EXPECT_NEAR(heard, landed, 1.5 / 30) << "the sound and the coin part";
}

TEST_F(Gin13EndEffectTest, WithoutPilesTheLandingComesTwoSecondsEarlierButNeverBeforeTheStart) {
    struct Case {
        float landing;
        double heard;
    };
    // The landing time less 2 s, held at zero: 4 gives 2.0, 2.5 gives 0.5, and 1 would give -1 and
    // so sounds at the start.
    for (const Case c : {Case{4.f, 2.0}, Case{2.5f, 0.5}, Case{1.f, 0.0}}) {
        SCOPED_TRACE(c.landing);
        effects->values["coinDown2HeadTime"] = c.landing;
        ASSERT_NE(OpenPoints(), nullptr);
        // Play leaves this count alone, so each case has to start it from zero.
        done = 0;
        Play();
        // A landing at the very start has no earlier moment at which silence could be checked.
        if (c.heard > 0.0) {
            At(c.heard - 0.05);
            EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 0);
        }
        At(c.heard + 0.05);
        EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 1);
        At(1.65);  // the roll follows the centre move at once
        EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 1);
        At(6.4);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 1);
        // The effect goes before its table is closed, so the next case begins with a new host and
        // view.
        engine::World::Instance().Destroy(host);
        Close();
    }
}

TEST_F(Gin13EndEffectTest, EndingTheStageEarlySettlesTheTableWhileTheRoundRuns) {
    // With a 5 s wait the roll would fall at 3.5 + 5 = 8.5 s, after the 6.3 s callback, so the
    // stage can end while the roll is still pending.
    effects->values["coinPreInter"] = 5.f;
    effects->values["coinLaterInter"] = 5.f;
    ASSERT_NE(OpenPoints(), nullptr);
    TwoPiles();
    auto chips = Chips();
    NumberShowAni::Get(view->Coin_txt->gameObject())->SetToNum(7000);
    const std::string before = view->Coin_txt->text();
    Play();
    At(6.4);
    EXPECT_EQ(done, 1) << "the board follows at 6.3 s whatever the waits";
    EXPECT_EQ(view->Coin_txt->text(), before) << "the roll was configured for later";
    engine::World::Instance().Destroy(host);
    Frame();
    EXPECT_EQ(view->Coin_txt->text(), "7,000");
    for (const auto& pile : chips->mEachChips) {
        EXPECT_EQ(Scale(pile->mChip()), 0.f);
        EXPECT_EQ(LabelScale(pile), 0.f);
    }
    EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 0) << "the destroyed effect rolls nothing later";
    // Passes the 8.5 s at which the roll was due, with the effect already gone.
    At(12.0);
    EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 0);

    // Once the game has ended, the destruction leaves the table as it is.
    Gin13Rummy::mIsInGame = false;
    // A new target of 9000 would show if the destruction settled the counter again; the text
    // staying at 7,000 proves that it did not.
    NumberShowAni::Get(view->Coin_txt->gameObject())->SetToNum(9000);
    Play();
    At(1.0);
    engine::World::Instance().Destroy(host);
    Frame();
    EXPECT_EQ(view->Coin_txt->text(), "7,000");
}

TEST_F(Gin13EndEffectTest, TheCommissionShowsInTheTablesMoney) {
    struct Case {
        PlayMethodType method;
        int32_t commission;
        const char* shown;
    };
    // The gem table shows 1234 as 1.23, in thousandths with two decimals; the other kind shortens
    // 1234567 to 1.2M and leaves 950 as it is.
    const Case cases[] = {{Play_13Gem, 1234, "1.23"}, {Play_13, 1234567, "1.2M"}, {Play_13, 950, "950"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PlayMethod(c.method);
        Gin13Rummy::Instance().mGameOverData->set_commistion(c.commission);
        ASSERT_NE(OpenPoints(), nullptr);
        Lost(r0, 20, ePlayerActionState::eDroped);
        Post(eMsg::ePlayerDroped, std::string("r0"));
        Run(2.0);
        Play();
        // The label is up by now and not yet faded out, which takes until about 2.6 s.
        At(1.6);
        engine::Text* label = host->GetComponent<GameEndEffect>()->CommissionLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(label->color().r, 1.f);
        EXPECT_EQ(label->color().g, 0.f);
        engine::World::Instance().Destroy(host);
        Close();
        // The players are seated once in SetUp and shared by the cases, so r0's drop has to be
        // undone before the next table.
        r0->mActionState(ePlayerActionState::eNormal);
    }
}

TEST_F(Gin13EndEffectTest, AnUnseatedWinnerIsLoggedAndTheRestRuns) {
    ASSERT_NE(OpenPoints(), nullptr);
    TwoPiles();
    // Changed only after the piles are laid, so they form as usual and just the flight lacks a
    // target.
    Gin13Rummy::Instance().mWiner = "gone";
    test::LogCapture log;
    Play();
    At(4.5);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "游戏中没有对应的角色:gone"));
    // By 4.5 s a flying coin would have landed and shrunk to 0, so full scale means it stayed in
    // its pile.
    EXPECT_EQ(Scale(Chips()->mEachChips[0]->mChip()->GetChild(0)), 1.f) << "no coin flew";
    EXPECT_EQ(Sounded(GameEndEffect::kRollSound), 1);
    EXPECT_EQ(Sounded(GameEndEffect::kLandSound), 1);
    At(6.4);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

TEST_F(Gin13EndEffectTest, TheStagesBadgeRefreshReachesTheOpenTablesHeads) {
    ASSERT_NE(OpenPoints(), nullptr);
    auto* head = dynamic_cast<GameView13HeadInfo*>(view->mGameHead->GetHeadInfoById("r4").get());
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->mState, nullptr);
    // Changes r4's state without posting a message; the badge is then expected from the hook call.
    Lost(r4, 30, ePlayerActionState::eDeclared);
    ASSERT_TRUE(Gin13StageHooks::Get().freshHeadState);
    Gin13StageHooks::Get().freshHeadState();
    ASSERT_NE(head->mState->sprite(), nullptr);
    EXPECT_NE(head->mState->sprite()->name.find("sign_declared"), std::string::npos);
    Close();
    // With no table open the refresh does nothing.
    Gin13StageHooks::Get().freshHeadState();
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// A hint as the new players' hints behave: it puts its text up when it
// starts and takes it down when the table's declare answer reaches it.
struct ShownHint : IGuidNode, IMsg {
    // A handle and not a raw pointer, because closing the table can destroy the object while the
    // test still holds the hint.
    engine::Handle<engine::GameObject> text;
    void Init(GuidHelper& helper) override {
        engine::GameObject* ob = engine::World::Instance().CreateObject("hint", helper.mView->firstView_tr->gameObject());
        ob->AddComponent<engine::RectTransform>();
        text = engine::Handle<engine::GameObject>(ob);
    }
    void Close() override {}
    // Reacts to either declare message, and returns false whatever arrives.
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if ((ms == eMsg::eGameDeclarCallBack || ms == eMsg::eDeclaringTime) && text) text->SetActive(false);
        return false;
    }
};

TEST_F(Gin13EndEffectTest, TheRoundsEndTakesDownARunningHintAtEveryTableKind) {
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<IGameStage>()> make;
    };
    for (const Case& c : {Case{"points", [] { return std::unique_ptr<IGameStage>(new Gin13EndEffectStage); }},
                          Case{"pool", [] { return std::unique_ptr<IGameStage>(new Gin13PoolEndEffectStage); }}}) {
        SCOPED_TRACE(c.kind);
        auto hint = std::make_shared<ShownHint>();
        // Only the first of the four nodes is filled. The maker has to be in place before the
        // table opens, as the hint is expected up right after that.
        Gin13GuidModel::SetNodeMaker([hint] { return Gin13GuidModel::Nodes{hint, nullptr, nullptr, nullptr}; });
        ASSERT_NE(OpenPoints(), nullptr);
        GameStageUtil::SetGameViewSource([] { return game_view::mIns() != nullptr; },
                                         [] { return game_view::mIns() != nullptr; });
        ASSERT_TRUE(hint->text && hint->text->activeSelf()) << "the hint is up during the turn";
        std::unique_ptr<IGameStage> stage = c.make();
        stage->begin();
        // Passes whether the text was switched off or its object is gone altogether.
        EXPECT_FALSE(hint->text && hint->text->activeSelf()) << "taken down as the end effect starts";
        stage->end();
        stage.reset();
        // Node maker and view source are shared by the whole process, so each case puts them back
        // before the next one.
        Gin13GuidModel::SetNodeMaker({});
        GameStageUtil::SetGameViewSource(nullptr, nullptr);
        Close();
    }
}

}  // namespace
}  // namespace poke
