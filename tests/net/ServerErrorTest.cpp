#include <gtest/gtest.h>

#include "client/net/GlobalGameUtil.h"
#include "client/net/NetErrorCode.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "game.pb.h"
#include "tests/net/NetTestSupport.h"

namespace poke {
namespace {

class ServerErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        tips = std::make_shared<test::FakeTips>();
        NetUi::SetTips(tips);
        NetUi::SetTextResolver([](const std::string& key) {
            if (key == "LOBBY_TIPS_8") return std::string("back in {0} min");
            return "text:" + key;
        });
    }
    std::shared_ptr<test::FakeTips> tips;
};

S2CMsgData WithCode(eMsgId id, uint16_t code, std::vector<uint8_t> body = {}) {
    S2CMsgData d;
    d.ms = id;
    d.errorCode = code;
    if (!body.empty()) {
        auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(body));
        d.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, bytes->data()), bytes->size());
    }
    return d;
}

TEST_F(ServerErrorTest, SwitchTableCheckShowsOnlyRealErrors) {
    EXPECT_FALSE(GlobalGameUtil::SwitchTableErrorHandle(WithCode(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 0)));
    EXPECT_TRUE(tips->toasts.empty());
    EXPECT_TRUE(GlobalGameUtil::SwitchTableErrorHandle(WithCode(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 171)));
    ASSERT_EQ(tips->toasts.size(), 1u);
    EXPECT_EQ(tips->toasts[0].first, "text:SERVER_ERROR_171");
}

TEST_F(ServerErrorTest, MaintenanceBoxShowsWholeMinutes) {
    struct Case {
        int64_t seconds;
        std::string text;
    };
    for (const Case& c : {Case{59, "back in 0 min"}, Case{89, "back in 1 min"}, Case{3600, "back in 60 min"}}) {
        tips->boxes.clear();
        GlobalGameUtil::ServerMaintainHandle(c.seconds);
        ASSERT_EQ(tips->boxes.size(), 1u);
        EXPECT_EQ(tips->boxes[0].title, "text:SHARED_22");
        EXPECT_EQ(tips->boxes[0].content, c.text);
        EXPECT_EQ(tips->boxes[0].confirm, "text:SHARED_18");
    }
}

TEST_F(ServerErrorTest, MaintenanceMessageRunsTheGameActionFirst) {
    game::MaintenanceInfo info;
    info.set_maintenancetime(600);
    std::vector<std::string> order;
    GlobalGameUtil::ServerMaintainHandle(WithCode(eMsgId::CMD_S2C_GAME_MAINTENANCE, 169, MsgCodec::EncodeBody(info)),
                                         [&] { order.push_back(tips->boxes.empty() ? "action" : "late"); });
    EXPECT_EQ(order, (std::vector<std::string>{"action"}));
    ASSERT_EQ(tips->boxes.size(), 1u);
    EXPECT_EQ(tips->boxes[0].content, "back in 10 min");

    GlobalGameUtil::ServerMaintainHandle(WithCode(eMsgId::CMD_S2C_GAME_MAINTENANCE, 5), {});
    ASSERT_EQ(tips->toasts.size(), 1u);
    EXPECT_EQ(tips->toasts[0].first, "text:SERVER_ERROR_5");
    // A body that does not decode still ends in the box, never in a crash.
    GlobalGameUtil::ServerMaintainHandle(WithCode(eMsgId::CMD_S2C_GAME_MAINTENANCE, 169, {0xff, 0xff, 0xff}), {});
    EXPECT_EQ(tips->boxes.size(), 2u);
}

TEST_F(ServerErrorTest, OwnErrorListAndDeveloperTexts) {
    EXPECT_EQ(NetErrorCode::mNeedHandleError().size(), 8u);
    EXPECT_TRUE(NetErrorCode::NeedHandleError(eMsgId::CMD_S2C_ROLE_LOGIN));
    EXPECT_FALSE(NetErrorCode::NeedHandleError(eMsgId::CMD_S2C_ROLE_KEEPALIVE));
    EXPECT_EQ(NetErrorCode::mErrorCode().size(), 79u);
    EXPECT_EQ(NetErrorCode::mErrorCode().count(3), 0u);
    EXPECT_EQ(NetErrorCode::mErrorCode().at(169), "服务器维护");
}

TEST_F(ServerErrorTest, ToastFailureIsSwallowed) {
    NetUi::SetTextResolver([](const std::string&) -> std::string { throw std::runtime_error("no table"); });
    EXPECT_NO_THROW(GlobalGameUtil::ShowCommonError(1));
    EXPECT_TRUE(tips->toasts.empty());
}

}  // namespace
}  // namespace poke
