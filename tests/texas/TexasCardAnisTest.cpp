// The hold'em card and chip steps on the stepped clock, and the script-built ones and the older stage
// machine driven from Lua through the shipped script.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/texas/DealOtherCards.h"
#include "client/texas/TexasFlameFrameAni.h"
#include "client/texas/TexasStageMgrSystem.h"
#include "client/texas/TexasStage_lua.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/Euler.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

bool Logged(const LogCapture& log, const std::string& part) {
    // One local list, so that begin and end below belong to the same container.
    const auto texts = log.Texts();
    return std::count_if(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.find(part) != std::string::npos; }) > 0;
}

int CountLogged(const LogCapture& log, const std::string& part) {
    const auto texts = log.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

// True when both unit quaternions turn an object the same way. q and -q are the same rotation, so
// the sign of the dot product is dropped. The dot is the cosine of half the angle between them, so
// the tolerance lets about 1.6 degrees pass.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(std::abs(glm::dot(a, b)) - 1.f) < 1e-4f; }

class TexasAnis : public TexasTable {
protected:
    engine::GameObject* Plain(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    static engine::RectTransform* Rt(engine::GameObject* ob) { return engine::RectTransform::Of(ob); }
    // Runs the clock in frames of 0.01 s. The 1e-9 keeps a sum of steps that falls a hair short of
    // the target from adding one more frame. A time that is no multiple of 0.01 rounds up, and
    // zero runs no frame.
    void Advance(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += 0.01) Frame(0.01);
    }
};

TEST_F(TexasAnis, TheFlameShowsEachFrameInTurnAndKillHidesTheOneShown) {
    engine::GameObject* flame = Plain("flame");
    std::vector<engine::GameObject*> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(Plain("f" + std::to_string(i), flame));
        // Hidden at the start, so a scale of 1 later can only come from the animation.
        Rt(frames.back())->localScale = glm::vec3(0.f);
    }
    auto ani = TexasFlameFrameAni::GetAni(flame);
    ani->Play(0.6f);
    struct Look {
        double at;
        int shown;  // -1: none
    };
    // Three frames share 0.6 s, so each has 0.2 s. Nothing shows until the first 0.2 s is over,
    // then frames 0, 1 and 2 follow, and at 0.8 s it is frame 0 again. Each look falls between two
    // changes.
    const Look looks[] = {{0.15, -1}, {0.25, 0}, {0.45, 1}, {0.65, 2}, {0.85, 0}};
    double now = 0;
    for (const Look& look : looks) {
        // The looks hold times since Play, so only the difference to the last one is run.
        Advance(look.at - now);
        now = look.at;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Rt(frames[static_cast<size_t>(i)])->localScale.x, i == look.shown ? 1.f : 0.f)
                << "frame " << i << " at " << look.at;
    }
    ani->Kill();
    EXPECT_EQ(Rt(frames[0])->localScale.x, 0.f);
    // Longer than two frame changes, so a step still pending after Kill would show a frame again.
    Advance(0.5);
    for (auto* f : frames) EXPECT_EQ(Rt(f)->localScale.x, 0.f);
}

TEST_F(TexasAnis, AFlameWithoutFramesPlaysNothing) {
    engine::GameObject* empty = Plain("flame");
    LogCapture log;
    auto ani = TexasFlameFrameAni::GetAni(empty);
    ani->Play(0.5f);
    EXPECT_FALSE(ani->IsPlaying());
    EXPECT_TRUE(Logged(log, "failed to play the flame"));
    Advance(1.0);
    // Kill must also be accepted when the play never started.
    ani->Kill();
}

TEST_F(TexasAnis, AFlipStartsOnTheBackAndItsEndLeavesScaleOneWhereACompletedFlipRests) {
    struct Case {
        const char* what;
        double run;
        float scale;
    };
    // The flip lasts 1.2 s. Stopped at 0.2 s it jumps to scale 1, while left alone for 1.5 s it
    // rests at the 0.7 it was given.
    const Case cases[] = {{"ended early", 0.2, 1.f}, {"run to its end", 1.5, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* card0 = Plain("c0");
        engine::GameObject* card1 = Plain("c1");
        DoubleCardsFlipAni flip(15.f, 0.7f, [card0] { return card0; }, [card1] { return card1; });
        EXPECT_FLOAT_EQ(flip.BeginAni({}), 1.2f);
        // The z tilt changes sign between back and face: the first card goes from -15 to 15, the
        // second from 15 to -15.
        EXPECT_TRUE(Near(Rt(card0)->localRotation, engine::QuatFromEuler({0.f, 180.f, -15.f})));
        EXPECT_TRUE(Near(Rt(card1)->localRotation, engine::QuatFromEuler({0.f, 180.f, 15.f})));
        Advance(c.run);
        // Only the early case calls EndAni; in the other one the flip has finished by itself.
        if (c.run < 1.2) flip.EndAni();
        EXPECT_NEAR(Rt(card0)->localScale.x, c.scale, 1e-3f);
        EXPECT_TRUE(Near(Rt(card0)->localRotation, engine::QuatFromEuler({0.f, 0.f, 15.f})));
        EXPECT_TRUE(Near(Rt(card1)->localRotation, engine::QuatFromEuler({0.f, 0.f, -15.f})));
    }
}

TEST_F(TexasAnis, ADealWhoseFirstCardIsNoneShowsNothingAndStillTakesTwoSeconds) {
    engine::GameObject* later = Plain("later");
    Rt(later)->SetLocalPosition({50.f, 50.f, 0.f});
    // Every index but 1 gives no card. The one that exists must stay put as well, because the
    // missing first card stops the whole deal, sound included, while the reported time is still
    // the full 2 s.
    DealOtherCards deal([later](int32_t i) -> engine::GameObject* { return i == 1 ? later : nullptr; });
    EXPECT_FLOAT_EQ(deal.BeginAni({}), 2.f);
    Advance(1.0);
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 0);
    EXPECT_EQ(Rt(later)->localPosition(), glm::vec3(50.f, 50.f, 0.f));
}

// The shipped script and the Lua bridge, with engine objects handed to it as globals.
class TexasAnisLua : public TexasAnis {
protected:
    // As a member of the derived fixture, the Lua state is destroyed before the members of the
    // base fixtures.
    engine::LuaState lua;
    void SetUp() override {
        TexasAnis::SetUp();
        OpenTexasStageLua(lua);
        std::ifstream in("assets/client_res/lua_txt/dev/texas_stage_machine.txt");
        std::stringstream text;
        text << in.rdbuf();
        // A wrong working folder leaves the stream unopened and the text empty. A fatal failure in
        // SetUp makes gtest skip the test body, so no test runs without the script.
        ASSERT_FALSE(text.str().empty()) << "run from the source folder";
        lua.SetGlobal("source", text.str());
        // The chunk returns its table of builders, kept in the global M for the later snippets. If
        // the source does not compile, load gives nil and calling it raises an error that Run
        // reports.
        Run("M = load(source)()");
    }
    // Runs a snippet and reports the Lua message on failure. ASSERT only returns from Run, so the
    // calling test goes on, marked as failed. What a later snippet needs must be a global, because
    // locals end with their chunk.
    void Run(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    void Put(const std::string& name, engine::GameObject* ob) {
        lua.SetGlobal(name, engine::SceneArg<engine::GameObject>{ob});
    }
    template <class T>
    T Get(const std::string& name) {
        // A global that holds no T reads as T{}, which is 0 for numbers and false for bool.
        return lua.Global(name).As<T>().value_or(T{});
    }
};

TEST_F(TexasAnisLua, TheScriptsDeskRevealGrowsThenTurnsTheCardsAndItsEndPlacesThem) {
    struct Case {
        const char* what;
        double run;
        bool end;
    };
    const Case cases[] = {{"played out", 1.0, false}, {"ended while growing", 0.1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* a = Plain("a");
        engine::GameObject* b = Plain("b");
        // Both cards start face down; the reveal has to bring them to the identity rotation.
        for (auto* n : {a, b}) Rt(n)->localRotation = engine::QuatFromEuler({0.f, 180.f, 0.f});
        Put("a", a);
        Put("b", b);
        Run("reveal = M.DeskReveal({ a, b }); time = reveal:BeginAni()");
        EXPECT_FLOAT_EQ(Get<float>("time"), 1.f);
        // Beginning hides the cards at once, before any frame has run.
        EXPECT_EQ(Rt(a)->localScale.x, 0.f);
        Advance(0.1);
        EXPECT_GT(Rt(b)->localScale.x, 0.f);
        EXPECT_LT(Rt(b)->localScale.x, 1.f);
        // The first 0.1 s is already spent. For the ended case this leaves zero, so EndAni comes
        // while the cards are still growing.
        Advance(c.run - 0.1);
        if (c.end) Run("reveal:EndAni()");
        for (auto* n : {a, b}) {
            EXPECT_NEAR(Rt(n)->localScale.x, 1.f, 1e-3f);
            EXPECT_TRUE(Near(Rt(n)->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)));
        }
    }
}

TEST_F(TexasAnisLua, TheScriptsLiftAndFlipRaisesBothCardsThenFlipsThem) {
    engine::GameObject* c0 = Plain("c0");
    engine::GameObject* c1 = Plain("c1");
    Rt(c0)->SetLocalPosition({-30.f, 0.f, 0.f});
    Rt(c1)->SetLocalPosition({30.f, 0.f, 0.f});
    Put("c0", c0);
    Put("c1", c1);
    Run("lift = M.LiftAndFlip(70, 15, 0.7, c0, c1); time = lift:BeginAni()");
    // Equal to the 0.3 s wait before the flip plus 1.2 s, the length that DoubleCardsFlipAni
    // reports above.
    EXPECT_FLOAT_EQ(Get<float>("time"), 1.5f);
    Advance(0.25);
    EXPECT_TRUE(Near(Rt(c0)->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f))) << "the flip waits for 0.3 s";
    EXPECT_GT(Rt(c0)->localPosition().y, 0.f);
    Advance(0.2);  // 0.45: the first card is up, the second still rising
    EXPECT_NEAR(Rt(c0)->localPosition().y, 70.f, 1e-3f);
    EXPECT_LT(Rt(c1)->localPosition().y, 70.f);
    EXPECT_FALSE(Near(Rt(c0)->localRotation, engine::QuatFromEuler({0.f, 180.f, -15.f}))) << "the flip has begun";
    // Ended at 0.45 s, both steps jump to their finish: the second card reaches height 70 and
    // keeps its x of 30, both show their faces, and the scale is 1 rather than 0.7, as with a flip
    // ended early.
    Run("lift:EndAni()");
    EXPECT_EQ(Rt(c1)->localPosition(), glm::vec3(30.f, 70.f, 0.f));
    EXPECT_TRUE(Near(Rt(c0)->localRotation, engine::QuatFromEuler({0.f, 0.f, 15.f})));
    EXPECT_TRUE(Near(Rt(c1)->localRotation, engine::QuatFromEuler({0.f, 0.f, -15.f})));
    EXPECT_EQ(Rt(c1)->localScale.x, 1.f);
}

TEST_F(TexasAnisLua, TheScriptsSequenceKeepsItsLengthAndItsEndEndsStepsThatNeverBegan) {
    engine::GameObject* a = Plain("a");
    Rt(a)->localScale = glm::vec3(0.f);
    Put("a", a);
    // The sequence is given a length of 2 s but holds a step at 3 s, to show that the length is
    // not stretched. InsertAni hands back the sequence itself, even for a nil step, so calls can
    // be chained.
    Run(R"(
        calls = 0
        late = M.DeskReveal({ a })
        seq = M.Sequence(2, { { 3, late }, { 0.5, function() calls = calls + 1 end } })
        chained = seq:InsertAni(1, nil) == seq
        time = seq:BeginAni()
    )");
    EXPECT_FLOAT_EQ(Get<float>("time"), 2.f);
    EXPECT_TRUE(Get<bool>("chained"));
    // 0.4 s is just before the function step at 0.5 s, and the next 0.2 s goes past it.
    Advance(0.4);
    EXPECT_EQ(Get<int>("calls"), 0);
    Advance(0.2);
    EXPECT_EQ(Get<int>("calls"), 1);
    EXPECT_EQ(Rt(a)->localScale.x, 0.f) << "the step at 3 s has not begun";
    Run("seq:EndAni()");
    EXPECT_EQ(Rt(a)->localScale.x, 1.f) << "ended all the same";
    // Runs on to 3.6 s, past both steps. The count of 1 shows that neither EndAni nor the later
    // time calls the function a second time.
    Advance(3.0);
    EXPECT_EQ(Get<int>("calls"), 1);
}

TEST_F(TexasAnisLua, TheScriptsBetSweepMovesTheLabelsToThePotAndItsEndStopsThemWhereTheyAre) {
    Seated({Seat(kSelf, 0), Seat("a", 1), Seat("b", 2)});
    view->labels[0]->SetActive(true);
    // The sweep finds the labels through the records' mTurnUi. Seat b is given none, so its label
    // has to stay where it is.
    Record(kSelf)->mTurnUi = view->labels[0];
    Record("a")->mTurnUi = view->labels[1];
    Rt(view->labels[1])->SetLocalPosition({-100.f, 0.f, 0.f});
    Run("sweep = M.SweepBets(); time = sweep:BeginAni()");
    EXPECT_FLOAT_EQ(Get<float>("time"), 1.f);
    Advance(0.4);
    EXPECT_EQ(Rt(view->labels[0])->localPosition(), Rt(view->pot)->localPosition());
    EXPECT_EQ(Rt(view->labels[1])->localPosition(), Rt(view->pot)->localPosition());
    EXPECT_EQ(Rt(view->labels[2])->localPosition(), glm::vec3(0.f)) << "no label at that seat";
    // Put back for a second sweep, which is stopped on its way at 0.1 s, a moment when the label
    // has left -100 but not reached 300.
    Rt(view->labels[1])->SetLocalPosition({-100.f, 0.f, 0.f});
    Run("sweep2 = M.SweepBets(); sweep2:BeginAni()");
    Advance(0.1);
    Run("sweep2:EndAni()");
    const glm::vec3 stopped = Rt(view->labels[1])->localPosition();
    EXPECT_GT(stopped.x, -100.f);
    EXPECT_LT(stopped.x, 300.f);
    // The first sweep had arrived after 0.4 s, so 0.5 s more would show any movement left running.
    Advance(0.5);
    EXPECT_EQ(Rt(view->labels[1])->localPosition(), stopped);
}

TEST_F(TexasAnisLua, TheScriptBuiltStageMachineFollowsAHandsStagesUntilGameOver) {
    // An observer at seat 3 is dealt here, unlike at the live deal.
    Seated({Seat(kSelf, 0), Seat("a", 1), Seat("c", 3, 2000, true)});
    // Away from zero, so that a card that has landed at its own origin can be told from one that
    // never moved.
    for (int i = 0; i < 10; ++i) Rt(view->deal[static_cast<size_t>(i)])->SetLocalPosition({200.f, 100.f, 0.f});
    Run("machine = M.BuildStageMachine()");
    LogCapture log;
    // Sends a stage message and runs one frame, after which the effect is looked at.
    auto stage = [&](int32_t id) {
        MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, id);
        Frame();
    };
    stage(0);
    Run("now = machine:GetCurrentStage()");
    EXPECT_EQ(Get<int>("now"), 0);
    EXPECT_EQ(OpenedViews().back().name, "poker_view");
    stage(1);
    Run("now = machine:GetCurrentStage()");
    EXPECT_EQ(Get<int>("now"), 1);
    Advance(0.9);  // the flight has begun
    EXPECT_NE(Rt(view->deal[2])->localPosition(), glm::vec3(200.f, 100.f, 0.f));
    // The message id is not the stage number: message 2 leads to the stage that reports 3. It
    // comes 0.9 s into the deal, and the dealt cards must be in place right after it.
    stage(2);
    Run("now = machine:GetCurrentStage()");
    EXPECT_EQ(Get<int>("now"), 3) << "the settlement stage";
    // Each seat has two cards, 2s and 2s + 1 for seat s: a at seat 1 has 2 and 3, the observer at
    // seat 3 has 6 and 7.
    for (int i : {2, 3, 6, 7}) EXPECT_EQ(Rt(view->deal[static_cast<size_t>(i)])->localPosition(), glm::vec3(0.f)) << i;
    EXPECT_EQ(Rt(view->deal[0])->localPosition(), glm::vec3(200.f, 100.f, 0.f)) << "the own cards never fly";
    stage(2);
    stage(2);
    // The text says that it is already running. The first message 2 entered the stage, so only the
    // two repeats are counted.
    EXPECT_EQ(CountLogged(log, "已经运行起来了"), 2);
    stage(3);
    EXPECT_TRUE(Logged(log, "stage is null:3"));
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver, {});
    Frame();
    EXPECT_TRUE(Logged(log, "stage is null:4"));
    Run("listening = machine.listening; now = machine:GetCurrentStage()");
    EXPECT_FALSE(Get<bool>("listening"));
    EXPECT_EQ(Get<int>("now"), 3) << "the current stage stays";
    // Message 0 was obeyed at the start of the hand; now the machine no longer listens and stays
    // at 3.
    stage(0);
    Run("now = machine:GetCurrentStage()");
    EXPECT_EQ(Get<int>("now"), 3) << "no stage message after game over";
}

}  // namespace
}  // namespace poke::test
