/*
 * Tests the message subscriptions of table systems through the real message manager. A recording
 * system notes the events that reach its handler, and a plain counter subscribed after it shows
 * whether delivery went on. The game over event makes a system unsubscribe itself in the middle of
 * delivery.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/MsgMgr.h"
#include "client/table/SystemBase.h"

namespace poke {
namespace {

// A system of one event that records what reached it.
class RecordingSystem : public SystemBase {
public:
    bool HandleMsgSub(int32_t, eMsg ms, const std::any&) override {
        seen.push_back(ms);
        return consume;
    }
    // The base call subscribes to eGameOver, without which the system would never end itself.
    // UnRegistMsg has to mirror both steps.
    void RegistMsg() override {
        SystemBase::RegistMsg();
        MsgMgr::Instance().Regist(eMsg::eNetQuality, this);
    }
    void UnRegistMsg() override {
        SystemBase::UnRegistMsg();
        MsgMgr::Instance().UnRegist(eMsg::eNetQuality, this);
        ++unregistered;
    }
    std::vector<eMsg> seen;
    bool consume = false;
    int unregistered = 0;
};

// A later subscriber that counts what is left for it.
struct Counter : IMsg {
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++count;
        return false;
    }
    int count = 0;
};

class SystemBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(SystemBaseTest, GameOverEndsEverySystemAndGoesOnToLaterSubscribers) {
    auto a = SystemBase::Create<RecordingSystem>();
    auto b = SystemBase::Create<RecordingSystem>();
    Counter after;
    // Subscribed after both systems, so it is reached only if neither of them consumes the event
    // and their leaving during delivery does not make the loop skip it.
    MsgMgr::Instance().Regist(eMsg::eGameOver, &after);
    // Each system unsubscribes while the event is being delivered.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_EQ(a->unregistered, 1);
    EXPECT_EQ(b->unregistered, 1);
    EXPECT_EQ(after.count, 1) << "a system consumed eGameOver";
    EXPECT_TRUE(a->seen.empty()) << "eGameOver is not the subclass's to handle";
    // Ended systems hear nothing more.
    MsgMgr::Instance().SendMsg(0, eMsg::eNetQuality);
    EXPECT_TRUE(a->seen.empty());
    // The one subscriber left is the counter; both systems have removed themselves.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGameOver), 1);
}

TEST_F(SystemBaseTest, ASystemHearsItsEventsFromCreationAndOnlyItsConsumeStopsDelivery) {
    // Create also subscribes the system, so no separate RegistMsg call is needed before the first
    // message.
    auto sys = SystemBase::Create<RecordingSystem>();
    Counter after;
    MsgMgr::Instance().Regist(eMsg::eNetQuality, &after);
    MsgMgr::Instance().SendMsg(0, eMsg::eNetQuality);
    EXPECT_EQ(sys->seen, std::vector<eMsg>{eMsg::eNetQuality});
    EXPECT_EQ(after.count, 1);
    sys->consume = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eNetQuality);
    // Still 1: returning true from HandleMsgSub kept the second message from the counter.
    EXPECT_EQ(after.count, 1);
}

}  // namespace
}  // namespace poke
