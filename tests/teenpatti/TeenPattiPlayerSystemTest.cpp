/*
 * Drives a TeenPattiPlayerSystem purely through messages and checks which head parts it asks to
 * draw, in what order and with which head. The factories are overridden so that each part, instead
 * of drawing, appends a line to one shared list, which the tests compare as a whole. The heads are
 * backed by real world objects, so hiding a mark is checked on the object itself. The view
 * creation message has to come first in a test, because the heads exist only after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiPlayerSystem.h"
#include "client/teenpatti/TeenPattiTrunSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Seat;

// What reached the head parts, one line per call: "<part> <head or -> [<type>]".
using Calls = std::vector<std::string>;

// Stands in for any drawing part. The untyped overload logs lines such as "time 2" and the typed
// one "result 3 1", where the last number is the enum's integer value. The list is held by
// reference and must outlive the part.
class RecordingFresh : public ITeenPattiHeadFresh {
public:
    RecordingFresh(std::string name, Calls& calls) : mName(std::move(name)), mCalls(calls) {}
    void fresh(ITeenPattiHeadUi* head) override { mCalls.push_back(mName + " " + Id(head)); }
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType type) override {
        mCalls.push_back(mName + " " + Id(head) + " " + std::to_string(static_cast<int>(type)));
    }

private:
    // A null head is a legal argument and is logged as "-".
    static std::string Id(ITeenPattiHeadUi* head) { return head ? std::to_string(head->UiId()) : "-"; }
    std::string mName;
    Calls& mCalls;
};

class RecordingCal : public ITeenPattiHeadCal {
public:
    explicit RecordingCal(Calls& calls) : mCalls(calls) {}
    void Calc() override { mCalls.push_back("calc"); }

private:
    Calls& mCalls;
};

// A head over a real object carrying every mark the routes may hide.
class ObjectHead : public ITeenPattiHeadUi {
public:
    explicit ObjectHead(int32_t id) : mId(id) {
        auto& world = engine::World::Instance();
        mOb = world.CreateObject("head" + std::to_string(id));
        for (const char* mark : {"state", "dark", "TeenPatti_defeat", "watcher", "robot"})
            world.CreateObject(mark, mOb.Get());
        auto* than = world.CreateObject("thanCardState", mOb.Get());
        for (const char* mark : {"thanCardYes", "thanCardNo", "think"}) world.CreateObject(mark, than);
    }
    int32_t UiId() const override { return mId; }
    engine::ObjectRef UiOb() const override { return mOb; }
    // The path is relative to the head and must name a mark built in the constructor; nested marks
    // need their parent, as in "thanCardState/think".
    bool Shown(const std::string& path) const { return mOb->Find(path)->activeSelf(); }

private:
    int32_t mId;
    engine::ObjectRef mOb;
};

class TestPlayerSystem : public TeenPattiPlayerSystem {
    // The constructor is protected, so SystemBase needs friendship to build this type.
    friend class SystemBase;

public:
    // Static because the system is created without arguments; the fixture points both at its own
    // members before creating it.
    static inline Calls* sCalls = nullptr;
    static inline std::vector<std::shared_ptr<ObjectHead>>* sHeads = nullptr;

    std::unique_ptr<ITeenPattiHeadCal> CreateCalcPos() override { return std::make_unique<RecordingCal>(*sCalls); }
    std::unique_ptr<ITeenPattiHeadFresh> CreateFresh() override { return Make("head"); }
    std::unique_ptr<ITeenPattiHeadFresh> CreateTimeFresh() override { return Make("time"); }
    std::unique_ptr<ITeenPattiHeadFresh> CreateResuitFresh() override { return Make("result"); }
    std::unique_ptr<ITeenPattiHeadFresh> CreateThanCardDecisionsFresh() override { return Make("answer"); }
    std::unique_ptr<ITeenPattiHeadFresh> CreateThanCardThinkFresh() override { return Make("think"); }
    // Each head is stored twice under shared ownership: as ObjectHead for the tests to inspect,
    // and as the interface for the system. Ids equal the index, so "time 2" refers to mHeads[2].
    std::vector<std::shared_ptr<ITeenPattiHeadUi>> CreateHeadUi() override {
        sHeads->clear();
        std::vector<std::shared_ptr<ITeenPattiHeadUi>> out;
        for (int32_t i = 0; i < 5; ++i) {
            sHeads->push_back(std::make_shared<ObjectHead>(i));
            out.push_back(sHeads->back());
        }
        return out;
    }

protected:
    TestPlayerSystem() = default;

private:
    static std::unique_ptr<ITeenPattiHeadFresh> Make(const char* name) {
        return std::make_unique<RecordingFresh>(name, *sCalls);
    }
};

// Every post of the listed ids, in order.
class Bus : public IMsg {
public:
    explicit Bus(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    // The manager was given a raw this pointer, so the registrations must end with the object,
    // unless the manager is already gone.
    ~Bus() override {
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        mSeen.push_back(ms);
        // False leaves the message unconsumed, so listening does not alter what is being tested.
        return false;
    }
    // Accumulates over the whole life of the object; Post does not clear it.
    std::vector<eMsg> mSeen;

private:
    std::vector<eMsg> mIds;
};

class TeenPattiPlayerSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlayerSystem::sCalls = &mCalls;
        TestPlayerSystem::sHeads = &mHeads;
        mData = EnterTable();
        // Heads are numbered relative to "me" at seat 2: "a" is 3 - 2 = 1, "b" is 4 - 2 = 2, and
        // "c" wraps round from 0 to 3.
        mData->mPlayers.RebuildWarpPlayer({Seat("me", 2), Seat("a", 3), Seat("b", 4), Seat("c", 0)});
        mSystem = SystemBase::Create<TestPlayerSystem>();
    }
    // Clears the list first, so an expectation on mCalls covers only the latest message.
    void Post(eMsg ms, const std::any& extra = {}) {
        mCalls.clear();
        MsgMgr::Instance().SendMsg(0, ms, extra);
    }

    Calls mCalls;
    std::vector<std::shared_ptr<ObjectHead>> mHeads;
    std::shared_ptr<TeenPattiData> mData;
    // Declared last so that it is destroyed first, while the list and heads it uses are still
    // alive.
    std::unique_ptr<TestPlayerSystem> mSystem;
};

TEST_F(TeenPattiPlayerSystemTest, TheViewsCreationMakesFiveHeadsDrawsThemAndSaysSo) {
    Post(eMsg::eFreshPlayer);  // before the heads exist: nothing to draw
    EXPECT_TRUE(mCalls.empty());

    Bus bus({eMsg::eHeadCreateDown});
    Post(eMsg::eGameViewCreate);
    ASSERT_EQ(mData->mHeadUis.size(), 5u);
    EXPECT_EQ(mCalls, (Calls{"calc", "head 0", "head 1", "head 2", "head 3", "head 4"}));
    EXPECT_EQ(bus.mSeen, (std::vector<eMsg>{eMsg::eHeadCreateDown}));

    Post(eMsg::eFreshPlayer);
    // One calc plus five heads: a redraw reuses the existing heads.
    EXPECT_EQ(mCalls.size(), 6u);
}

TEST_F(TeenPattiPlayerSystemTest, TheTurnRingGoesToTheTurnPlayersHeadAndClearsTheThinkingMarks) {
    Post(eMsg::eGameViewCreate);
    // Switched on explicitly, so the later check proves that the turn message hid them.
    for (const auto& head : mHeads) head->UiOb()->Find("thanCardState/think")->SetActive(true);
    game::RoundTeenPatti turn;
    turn.set_role("b");
    mData->mTurn.SetTurnInfo(turn);
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(mCalls, (Calls{"calc", "time 2"}));
    for (const auto& head : mHeads) EXPECT_FALSE(head->Shown("thanCardState/think"));

    turn.set_role("ghost");
    mData->mTurn.SetTurnInfo(turn);
    test::LogCapture log;
    Post(eMsg::eFreshTurn);
    // An unknown player still triggers the position calculation, but no head gets the ring.
    EXPECT_EQ(mCalls, (Calls{"calc"}));

    Post(eMsg::eTPSingleGameEnd);
    // The end of a game passes a null head to the time part, with no calc before it.
    EXPECT_EQ(mCalls, (Calls{"time -"}));
}

TEST_F(TeenPattiPlayerSystemTest, ResultAndAnswerMarksGoToTheNamedHeads) {
    Post(eMsg::eGameViewCreate);
    mData->ResuitFreshId = "c";  // server seat 0: relative 3
    mData->DecisionsFreshId = "a";
    // The extra may be the enum or a plain int32_t. The rejected cases expect an empty list,
    // without even a calc, so the extra is read before positions are worked out.
    struct Case {
        eMsg ms;
        std::any extra;
        Calls calls;
    } cases[] = {
        {eMsg::eFreshHeadResult, ResuitFreshType::LastWin, {"calc", "result 3 1"}},
        {eMsg::eFreshHeadResult, int32_t{0}, {"calc", "result 3 0"}},
        {eMsg::eFreshHeadThanDecisions, ResuitFreshType::ThanCardDefeated, {"calc", "answer 1 0"}},
        {eMsg::eFreshHeadThanDecisions, int32_t{1}, {"calc", "answer 1 1"}},
        // Any other extra is logged and changes nothing.
        {eMsg::eFreshHeadResult, std::string("1"), {}},
        {eMsg::eFreshHeadThanDecisions, std::any{}, {}},
    };
    test::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ms));
        Post(c.ms, c.extra);
        EXPECT_EQ(mCalls, c.calls);
    }
    // Both message kinds report a bad extra with the same text, once for each of the two rejected
    // cases.
    EXPECT_EQ(log.Count("failed to read a head result"), 2);

    mData->ResuitFreshId = "ghost";
    Post(eMsg::eFreshHeadResult, ResuitFreshType::LastWin);
    EXPECT_EQ(mCalls, (Calls{"calc"}));
}

TEST_F(TeenPattiPlayerSystemTest, TheThinkingMarkShowsOnlyForASideShowAmongMoreThanTwo) {
    Post(eMsg::eGameViewCreate);
    Post(eMsg::eFreshHeadThanThink);  // nobody named
    EXPECT_TRUE(mCalls.empty());
    mData->ThinkFreshId = "b";
    Post(eMsg::eFreshHeadThanThink);
    EXPECT_EQ(mCalls, (Calls{"calc", "think 2"}));

    // Four are seated, so packing two leaves "me" and "b"; the mark is then refused although
    // ThinkFreshId still names "b".
    mData->mPlayers.SetPackCardState("c");
    mData->mPlayers.SetPackCardState("a");
    Post(eMsg::eFreshHeadThanThink);  // two survivors: a show, nobody thinks
    EXPECT_TRUE(mCalls.empty());
}

TEST_F(TeenPattiPlayerSystemTest, ALeavingPlayersHeadLosesItsMarks) {
    Post(eMsg::eGameViewCreate);
    const char* marks[] = {"state", "dark", "TeenPatti_defeat", "watcher", "thanCardState/thanCardYes",
                           "thanCardState/thanCardNo", "thanCardState/think"};
    Post(eMsg::ePlayerLevelGame, std::string("ghost"));
    Post(eMsg::ePlayerLevelGame, std::string("a"));
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        EXPECT_FALSE(mHeads[1]->Shown(mark));
        // The neighbouring head is the control: it shows that only the leaver's marks go and that
        // the unknown name touched nothing here.
        EXPECT_TRUE(mHeads[2]->Shown(mark));
    }
    // The robot mark is not among those reset.
    EXPECT_TRUE(mHeads[1]->Shown("robot"));

    test::LogCapture log;
    Post(eMsg::ePlayerLevelGame, 7);
    EXPECT_EQ(log.Count("failed to reset a leaving player's head"), 1);
}

TEST_F(TeenPattiPlayerSystemTest, TheGamesEndUnsubscribesBothSystemsAndNeitherConsumes) {
    auto turnSystem = SystemBase::Create<TeenPattiTrunSystem>();
    // Subscribed after both systems, so its count shows that they let the message pass on.
    Bus later({eMsg::eFreshTurn});
    Post(eMsg::eGameViewCreate);
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(later.mSeen.size(), 1u);

    Post(eMsg::eGameOver);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eTPSingleGameEnd);
    EXPECT_TRUE(mCalls.empty());
    Post(eMsg::eFreshTurn);
    // The listener is still subscribed and keeps counting after the systems have dropped out.
    EXPECT_EQ(later.mSeen.size(), 2u);
}

}  // namespace
}  // namespace poke
