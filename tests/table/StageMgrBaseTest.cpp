/*
 * Drives a stage manager through playing, ending and recovering stages, and judges the outcome by
 * a journal of strings. The test manager fills its stage list in its constructor, and its stages
 * append b or e plus their id to the manager's own journal, so the order of begin and end calls
 * can be compared directly. Some tests clear the journal after their setup so that just the later
 * calls show. The last tests cover the static view checks and the waiting stage, whose hooks are
 * process-wide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/table/StageMgrBase.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

using test::LogCapture;

// The tests install lambdas that capture their locals by reference, and the setters are static, so
// a leftover lambda would read a dead stack frame in a later test. The view check test also relies
// on starting with no source set.
const bool kResetHooks = test::AlsoResetBetweenTests([] {
    GameStageUtil::SetGameViewSource(nullptr, nullptr);
    GameStageUtil::SetJieSuanViewSource(nullptr);
    Gin13WaitRivalStage::SetHooks({});
});

// A stage that writes "b<id>" and "e<id>" into the shared journal.
class JournalStage : public IGameStage {
public:
    JournalStage(int32_t id, std::vector<std::string>& journal) : mId(id), mJournal(journal) {}
    int32_t stageName() override { return mId; }
    void begin() override {
        mJournal.push_back("b" + std::to_string(mId));
        // The journal entry is written before the callback runs, so a callback that plays another
        // stage still leaves b3 ahead of e3 and b4.
        if (onBegin) onBegin();
    }
    void end() override { mJournal.push_back("e" + std::to_string(mId)); }
    std::function<void()> onBegin;

private:
    int32_t mId;
    std::vector<std::string>& mJournal;
};

// The 13-card list: ids 0 to 7, the stage with id i at position i.
class ThirteenCardStages : public StageMgrBase {
public:
    // InitStage is virtual, but called from this class's own constructor body it resolves to the
    // override below, and the journal the stages refer to is already constructed by then.
    explicit ThirteenCardStages(int32_t recoverTo = 0) : mRecoverTo(recoverTo) { InitStage(); }
    JournalStage& At(int32_t i) { return static_cast<JournalStage&>(*mStages[static_cast<size_t>(i)]); }
    std::vector<std::string> journal;

protected:
    void InitStage() override {
        for (int32_t i = 0; i < 8; ++i) mStages.push_back(std::make_unique<JournalStage>(i, journal));
    }
    IGameStage* GetStage(int32_t stage) override { return FindListedStage(stage); }
    int32_t GetRecoverStage() override { return mRecoverTo; }

private:
    int32_t mRecoverTo;
};

TEST(StageMgrBase, PlayingEndsTheOldStageThenBeginsTheNew) {
    LogCapture log;
    ThirteenCardStages mgr;
    EXPECT_EQ(mgr.GetCurrentStage(), nullptr);
    mgr.PlayStage(2);
    mgr.PlayStage(3);
    EXPECT_EQ(mgr.journal, (std::vector<std::string>{"b2", "e2", "b3"}));
    EXPECT_EQ(mgr.GetCurrentStage(), &mgr.At(3));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "gameStage is begin:3"));
}

TEST(StageMgrBase, RefusesTheRunningStageAndAnUnknownId) {
    LogCapture log;
    ThirteenCardStages mgr;
    mgr.PlayStage(3);
    // With b3 removed, an empty journal proves that neither refused call ended or began anything.
    mgr.journal.clear();
    mgr.PlayStage(3);
    mgr.PlayStage(9);
    EXPECT_TRUE(mgr.journal.empty());
    EXPECT_EQ(mgr.GetCurrentStage(), &mgr.At(3));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "stage:3已经运行起来了!"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "stage is null:9"));
}

TEST(StageMgrBase, EndingTwiceEndsOnce) {
    ThirteenCardStages mgr;
    mgr.PlayStage(4);
    mgr.EndStage();
    mgr.EndStage();
    EXPECT_EQ(mgr.journal, (std::vector<std::string>{"b4", "e4"}));
    EXPECT_EQ(mgr.GetCurrentStage(), nullptr);
}

TEST(StageMgrBase, TheNewStageIsCurrentInsideItsBegin) {
    ThirteenCardStages mgr;
    IGameStage* seen = nullptr;
    mgr.At(2).onBegin = [&] { seen = mgr.GetCurrentStage(); };
    // A stage that moves on from inside its own begin is ended at once.
    mgr.At(3).onBegin = [&] { mgr.PlayStage(4); };
    mgr.PlayStage(2);
    EXPECT_EQ(seen, &mgr.At(2));
    // The nested call in stage 3's begin ends 3 and begins 4 before the outer PlayStage(3)
    // returns. Stage 4 must still be current afterwards, so the outer call may not store its own
    // stage again once begin comes back.
    mgr.PlayStage(3);
    EXPECT_EQ(mgr.journal, (std::vector<std::string>{"b2", "e2", "b3", "e3", "b4"}));
    EXPECT_EQ(mgr.GetCurrentStage(), &mgr.At(4));
}

TEST(StageMgrBase, RecoveryReplaysUpToItsStage) {
    struct Case {
        const char* name;
        int32_t recoverTo;
        int32_t runningBefore;  // -1: none
        std::vector<std::string> journal;
        int32_t currentAfter;
    };
    // Recovery ends whatever runs, then plays upwards from stage 0 and stops at the recover id.
    // Target 2 with stage 5 running gives e5, then 0 and 1 begun and ended, then b2. Target 42
    // matches none of the ids 0 to 7, so the list runs out and 7 stays current.
    const std::vector<Case> cases = {
        {"nothing running, base target", 0, -1, {"b0"}, 0},
        {"stage 4 running, base target", 0, 4, {"e4", "b0"}, 0},
        {"walks up to the target", 2, 5, {"e5", "b0", "e0", "b1", "e1", "b2"}, 2},
        {"a target no stage has plays them all",
         42,
         -1,
         {"b0", "e0", "b1", "e1", "b2", "e2", "b3", "e3", "b4", "e4", "b5", "e5", "b6", "e6", "b7"},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThirteenCardStages mgr(c.recoverTo);
        if (c.runningBefore >= 0) mgr.PlayStage(c.runningBefore);
        mgr.journal.clear();
        mgr.Recovery();
        EXPECT_EQ(mgr.journal, c.journal);
        EXPECT_EQ(mgr.GetCurrentStage(), &mgr.At(c.currentAfter));
    }
}

TEST(GameStageUtil, ChecksTheViewsAndLogsWhatIsMissing) {
    LogCapture log;
    EXPECT_FALSE(GameStageUtil::CheckGameView());
    EXPECT_FALSE(GameStageUtil::CheckJieSuanView());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "game_view = null,可能没有执行前面的stage"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "jiesuan_view = null,可能没有执行前面的stage"));

    bool alive = false;
    // The first function answers whether an instance exists, the second whether its object is
    // still alive; both must be true for the check to pass.
    GameStageUtil::SetGameViewSource([] { return true; }, [&] { return alive; });
    GameStageUtil::SetJieSuanViewSource([] { return true; });
    // An instance whose object was destroyed is no view.
    EXPECT_FALSE(GameStageUtil::CheckGameView());
    alive = true;
    EXPECT_TRUE(GameStageUtil::CheckGameView());
    EXPECT_TRUE(GameStageUtil::CheckJieSuanView());
}

TEST(Gin13WaitRivalStage, ShowsTheWaitTextOutsideTutorialsAndAlwaysHidesIt) {
    int shown = 0, hidden = 0;
    bool tutorial = false, alive = true;
    GameStageUtil::SetGameViewSource([] { return true; }, [&] { return alive; });
    Gin13WaitRivalStage::SetHooks({[&] { return tutorial; }, [&] { ++shown; }, [&] { ++hidden; }});
    Gin13WaitRivalStage stage;
    EXPECT_EQ(stage.stageName(), 1);
    stage.begin();
    EXPECT_EQ(shown, 1);
    tutorial = true;
    stage.begin();
    stage.end();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // The end needs only the instance, not a live object.
    alive = false;
    tutorial = false;
    stage.begin();
    stage.end();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 2);
}

}  // namespace
}  // namespace poke
