#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/net/IWebFuction.h"
#include "tests/glue/toolbox/ToolboxFixture.h"

namespace poke {
namespace {

using test::ToolboxFixture;
using ToolboxLobbyTest = ToolboxFixture;

// A lobby connection that records what is sent on it.
class FakeWeb : public IWebFuction {
public:
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        sent.push_back({ms, ob ? ob->SerializeAsString() : ""});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    std::vector<std::pair<eMsgId, std::string>> sent;
};

TEST_F(ToolboxLobbyTest, ScriptBodiesGoOutOnTheLobbyConnection) {
    auto web = std::make_shared<FakeWeb>();
    GameLobby::Instance().SetLobbyWeb(web);
    const int id = static_cast<int>(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG);
    // The click-log body with click type 7, as a script encodes it.
    Run("LuaHelper.SendNetMsg(" + std::to_string(id) +
        ", '\\8\\7')"
        " LuaHelper.GetGameLobby():SendNetMsg(" +
        std::to_string(id) + ", '\\8\\7')");
    ASSERT_EQ(web->sent.size(), 2u);
    for (const auto& [ms, body] : web->sent) {
        EXPECT_EQ(ms, eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG);
        EXPECT_EQ(body, std::string("\x08\x07"));
    }
    EXPECT_TRUE(Fails("LuaHelper.SendNetMsg(-1, '')"));

    // The session a script holds reads as gone once it is released.
    Run("lobby = LuaHelper.GetGameLobby()");
    GameLobby::StaticRelease();
    EXPECT_TRUE(Fails("lobby:SendNetMsg(" + std::to_string(id) + ", '')"));
    EXPECT_EQ(Eval("r = LuaHelper.IsNull(lobby)"), "true");
    // The next session is another one, even where it reuses the memory.
    GameLobby::Instance();
    EXPECT_EQ(Eval("r = LuaHelper.IsNull(lobby)"), "true");
    EXPECT_EQ(Eval("r = LuaHelper.IsNull(LuaHelper.GetGameLobby())"), "false");
}

}  // namespace
}  // namespace poke
