// The refresh dispatch of the Malay table on the bus: a key reaches its
// refresher's Fresh or ForceFresh, unknown keys do nothing, nothing is
// consumed, nested requests run first, and eGameOver disposes every
// refresher once and ends the system.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyUIFreshSystem.h"
#include "client/malay/MalayRyUi.h"
#include "client/ui/IUIFre.h"
#include "tests/malay/MalayFixture.h"
#include "client/core/CoreTestReset.h"

namespace poke::test {
namespace {

// Writes "<key>:fresh", "<key>:force", "<key>:dispose" into a shared log.
class LoggingFre : public IUIFre {
public:
    LoggingFre(int key, std::vector<std::string>& log, std::function<void()> onFresh = nullptr)
        : mKey(key), mLog(log), mOnFresh(std::move(onFresh)) {}
    void Fresh() override {
        mLog.push_back(std::to_string(mKey) + ":fresh");
        // Called after the entry is written, so anything the callback triggers is logged behind
        // this refresher's own "fresh".
        if (mOnFresh) mOnFresh();
    }
    void ForceFresh() override { mLog.push_back(std::to_string(mKey) + ":force"); }
    void Dispose() override { mLog.push_back(std::to_string(mKey) + ":dispose"); }

private:
    int mKey;
    // One log shared by reference keeps the order across refreshers visible; it has to outlive
    // each of them.
    std::vector<std::string>& mLog;
    std::function<void()> mOnFresh;
};

// Counts what reaches a subscriber after the system.
struct LaterSubscriber : IMsg {
    int fresh = 0;
    // Has to be built after the system to stand behind it on the bus; a local in the test body is,
    // as the fixture creates the system first.
    LaterSubscriber() { MsgMgr::Instance().Regist(eMsg::eFreshUI, this); }
    ~LaterSubscriber() override {
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshUI, this);
    }
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++fresh;
        return false;
    }
};

// Runs a real system with logging refreshers in place of the real ones. The system is created by
// its member initialiser, so it exists before SetUp registers the round data.
class MalayFreshDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { EnterTable(); }
    void TearDown() override {
        // Ends the system while the log and the bus still exist. Members are destroyed in reverse
        // order, so without this the log would go first and the refreshers would be left with a
        // dangling reference.
        system.reset();
        ResetCoreForTests();
    }
    void Post(eMalayRyUI key, bool force = false) {
        MsgMgr::Instance().SendMsg(0, force ? eMsg::eForceFreshUI : eMsg::eFreshUI, key);
    }
    void Install(std::initializer_list<int> keys) {
        // The number in each log entry is the key the refresher was installed under, so "4:force"
        // tells which one was reached. The module takes ownership.
        for (int key : keys) system->mModual().SetUi(key, std::make_unique<LoggingFre>(key, log));
    }

    std::unique_ptr<MalayRyUIFreshSystem> system = SystemBase::Create<MalayRyUIFreshSystem>();
    std::vector<std::string> log;
};

TEST_F(MalayFreshDispatchTest, KeyReachesItsRefresherAndUnknownKeysDoNothing) {
    Install({1, 2, 4});
    struct Case {
        const char* name;
        // Held as std::any so a case can send a number, a string or nothing; Post accepts only the
        // enum.
        std::any key;
        bool force;
        std::vector<std::string> expected;
    };
    // With refreshers at 1, 2 and 4 only, the enum and a plain int both select by value:
    // eTableGroup logs as 2, eTableBoom as 4. The string "2" is not parsed into a key, so it
    // reaches nobody.
    const std::vector<Case> cases = {
        {"fresh by enum", eMalayRyUI::eTableGroup, false, {"2:fresh"}},
        {"force by enum", eMalayRyUI::eTableBoom, true, {"4:force"}},
        {"fresh by number", 1, false, {"1:fresh"}},
        {"key with no refresher", eMalayRyUI::eJokerSelect, false, {}},
        {"force on a key with no refresher", eMalayRyUI::eSettleResultPop, true, {}},
        {"key past the table", 42, false, {}},
        {"no key at all", std::any(), false, {}},
        {"key of another kind", std::string("2"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        MsgMgr::Instance().SendMsg(0, c.force ? eMsg::eForceFreshUI : eMsg::eFreshUI, c.key);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MalayFreshDispatchTest, RequestsAreNotConsumed) {
    Install({3});
    LaterSubscriber later;
    Post(eMalayRyUI::eTableGroupTip);
    EXPECT_EQ(log, std::vector<std::string>{"3:fresh"});
    // Would be 0 if the system had consumed the request after refreshing.
    EXPECT_EQ(later.fresh, 1);
}

TEST_F(MalayFreshDispatchTest, NestedRequestRunsBeforeTheOuterGoesOn) {
    // Set directly because Install passes no callback.
    system->mModual().SetUi(2, std::make_unique<LoggingFre>(2, log, [this] {
                                Post(eMalayRyUI::eTableGroupTip);
                                log.push_back("2:after");
                            }));
    Install({3});
    Post(eMalayRyUI::eTableGroup);
    // Shows that sending is synchronous: a queued request would give "2:fresh", "2:after",
    // "3:fresh" instead.
    EXPECT_EQ(log, (std::vector<std::string>{"2:fresh", "3:fresh", "2:after"}));
}

TEST_F(MalayFreshDispatchTest, GameOverDisposesEveryRefresherInKeyOrderAndEnds) {
    // Keys left empty below others must not hide them from the disposal.
    Install({8, 5, 1, 3});
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    // Installed as 8, 5, 1, 3 but disposed as 1, 3, 5, 8, so the order comes from the keys and not
    // from installation.
    EXPECT_EQ(log, (std::vector<std::string>{"1:dispose", "3:dispose", "5:dispose", "8:dispose"}));
    log.clear();
    Post(eMalayRyUI::eTableFormat);
    // A system still listening after the first eGameOver could dispose its refreshers again here
    // and write to the emptied log.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace poke::test
