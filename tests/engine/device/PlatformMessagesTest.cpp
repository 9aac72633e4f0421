#include "engine/device/PlatformMessages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/LaterFrame.h"
#include "engine/time/Engine.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;
using Message = std::pair<std::string, std::string>;

struct Inbox {
    std::vector<Message> got;
    void Install() {
        PlatformMessages::SetReceiver([this](const std::string& m, const std::string& t) { got.emplace_back(m, t); });
    }
};

TEST_F(DeviceTest, AnswersArriveOnTheNextFrameInPostingOrder) {
    Inbox inbox;
    inbox.Install();
    PlatformMessages::Post("GoogleLogin", "a");
    PlatformMessages::Post("GoogleLogin", "b");
    EXPECT_TRUE(inbox.got.empty()) << "never inside the posting call";
    Frame();
    EXPECT_EQ(inbox.got, (std::vector<Message>{{"GoogleLogin", "a"}, {"GoogleLogin", "b"}}));
    Frame();
    EXPECT_EQ(inbox.got.size(), 2u) << "delivered once";
}

TEST_F(DeviceTest, AnswerPostedDuringAFrameWaitsForTheNextFrame) {
    Inbox inbox;
    inbox.Install();
    // Posted from early and late phases of one frame, and from the receiver itself.
    Engine::Instance().AddHook(FramePhase::Network, [n = 0]() mutable {
        if (n++ == 0) PlatformMessages::Post("early", "1");
    });
    Engine::Instance().AddHook(FramePhase::Cleanup, [n = 0]() mutable {
        if (n++ == 0) PlatformMessages::Post("late", "2");
    });
    Frame();
    EXPECT_TRUE(inbox.got.empty());

    PlatformMessages::SetReceiver([&](const std::string& m, const std::string& t) {
        inbox.got.emplace_back(m, t);
        if (m == "early") PlatformMessages::Post("reply", "3");
    });
    Frame();
    EXPECT_EQ(inbox.got, (std::vector<Message>{{"early", "1"}, {"late", "2"}}));
    Frame();
    ASSERT_EQ(inbox.got.size(), 3u);
    EXPECT_EQ(inbox.got.back(), (Message{"reply", "3"}));
}

TEST_F(DeviceTest, TheReceiverAtDeliveryGetsTheAnswerAndNoneDropsItWithoutItsText) {
    PlatformMessages::Post("GoogleLogin", "name X-X-X token-123");
    Inbox inbox;
    inbox.Install();  // installed after the post, before the frame
    Frame();
    EXPECT_EQ(inbox.got.size(), 1u);

    PlatformMessages::SetReceiver({});
    EXPECT_FALSE(PlatformMessages::HasReceiver());
    PlatformMessages::Post("GoogleLogin", "name X-X-X token-456");
    poke::test::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Has(LogType::Warning, "GoogleLogin"));
    EXPECT_FALSE(log.Has("token-456"));
}

TEST_F(DeviceTest, AFailingAnswerIsLoggedAndTheRestStillArrive) {
    std::vector<std::string> got;
    PlatformMessages::SetReceiver([&](const std::string&, const std::string& t) {
        if (t == "bad") throw std::runtime_error("receiver broke");
        got.push_back(t);
    });
    PlatformMessages::Post("m", "bad");
    PlatformMessages::Post("m", "good");
    poke::test::LogCapture log;
    Frame();
    EXPECT_EQ(got, std::vector<std::string>{"good"});
    EXPECT_TRUE(log.Has(LogType::Error, "receiver broke"));
}

TEST_F(DeviceTest, AnEngineResetDropsWaitingAnswersAndTheReceiver) {
    Inbox inbox;
    inbox.Install();
    PlatformMessages::Post("m", "t");
    EXPECT_EQ(LaterFrame::Pending(), 1u);
    Engine::ResetForTests();
    EXPECT_EQ(LaterFrame::Pending(), 0u);
    EXPECT_FALSE(PlatformMessages::HasReceiver());
    Frame();
    EXPECT_TRUE(inbox.got.empty());
}

}  // namespace
}  // namespace engine
