/*
 * Checks the lobby session's sending and its two broadcast handlers without a network or a marquee
 * view. Outgoing calls end in FakeWeb, which keeps each message's id, type name and bytes.
 * Incoming packets are built by Top and Reward, go through NetMgr to the handlers that GameLobby
 * registers, and leave their texts in the pending list. That list and the handlers belong to the
 * session, so releasing the singletons removes both.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/SingleBase.h"
#include "client/core/localization_interface.h"
#include "client/lobby/GameLobby.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/UIManager.h"
#include "engine/ui/widgets/RichText.h"
#include "role.pb.h"

namespace poke {
namespace {

// A connection that records what is sent on it.
class FakeWeb : public IWebFuction {
public:
    // Type name and bytes are taken while the message is being sent, so a test may pass a message
    // from its own stack and compare later.
    struct Sent {
        eMsgId ms;
        std::string type;
        std::string body;
    };
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        // A null message is recorded with an empty type and body, so it still counts as sent.
        sent.push_back({ms, ob ? ob->GetTypeName() : "", ob ? ob->SerializeAsString() : ""});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    std::vector<Sent> sent;
};

S2CMsgData Received(eMsgId id, const std::string& body) {
    auto bytes = std::make_shared<std::string>(body);
    S2CMsgData data;
    data.ms = id;
    // The pointer aims at the string's bytes but shares ownership of the string itself, so the
    // buffer lives as long as the packet or a copy of it.
    data.ob =
        BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                  bytes->size());
    return data;
}

S2CMsgData Received(eMsgId id, const google::protobuf::Message& msg) {
    return Received(id, msg.SerializeAsString());
}

S2CMsgData Top(const std::string& text, int32_t times) {
    role::BroadTopMessage msg;
    msg.set_message(text);
    msg.set_times(times);
    return Received(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, msg);
}

// The first parameter is the localisation key; the ones after it fill {0}, {1} and so on in the
// localised text.
S2CMsgData Reward(const std::vector<std::string>& para, int32_t times) {
    role::BroadPramInfo msg;
    for (const auto& p : para) msg.add_para(p);
    msg.set_showtimes(times);
    return Received(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE, msg);
}

class RewardLanguage : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        // Doubled braces stand for literal ones: formatting turns {{room}} into {room}, while {0}
        // and {1} take the parameters.
        if (key == "BROAD_REWARD") return "<color=#ffd700>{0}</color> won {1} in {{room}}";
        return "";
    }
};

// Accepts whatever language name is asked for, so a language change succeeds without table files.
class RewardLanguageSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<RewardLanguage>();
    }
};

// The marquee view cannot open here, so every text a handler shows stays
// in the pending list, where the tests read it.
struct Lobby : ::testing::Test {
    void SetUp() override {
        UIManager::SetTemplateSource([](const std::string&) -> engine::GameObject* { return nullptr; });
        GameLobby::Instance();  // the session is up, its handlers registered
    }
    void TearDown() override { UIManager::SetTemplateSource(nullptr); }

    // Returns the live list by reference, so a test can clear it. It is looked up through the
    // session on each call and therefore stays right after a new session has begun.
    static std::vector<std::string>& Pending() { return GameLobby::Instance().mHorseLampCons; }
    static void Deliver(const S2CMsgData& data) { NetMgr::Instance().HandleMsg(data); }
};

TEST_F(Lobby, SendsNothingWithoutAConnection) {
    GameLobby& lobby = GameLobby::Instance();
    role::HallOnclick click;
    click.set_onclicktype(4);
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &click);
    // The second form takes a raw id and encoded bytes, as opposed to a message object; with no
    // connection, both must return quietly.
    lobby.SendNetMsg(static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG), click.SerializeAsString());
    EXPECT_EQ(lobby.GetLobbyWeb(), nullptr);
}

TEST_F(Lobby, SendsMessagesAndEncodedBodiesOnTheLobbyConnection) {
    auto web = std::make_shared<FakeWeb>();
    GameLobby& lobby = GameLobby::Instance();
    lobby.SetLobbyWeb(web);
    role::HallOnclick click;
    click.set_onclicktype(7);
    const auto id = static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG);

    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &click);
    lobby.SendNetMsg(id, click.SerializeAsString());
    ASSERT_EQ(web->sent.size(), 2u);
    for (const FakeWeb::Sent& s : web->sent) {
        EXPECT_EQ(s.ms, eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG);
        // The encoded form passed only bytes, so the type name shows that they were decoded into
        // the message belonging to the id before sending.
        EXPECT_EQ(s.type, "role.HallOnclick");
        EXPECT_EQ(s.body, click.SerializeAsString());
    }

    // A body that is not the id's message, or an id that carries none, is not sent.
    struct Bad {
        uint16_t id;
        std::string body;
    };
    // The first has the right id but bytes that do not decode; the other two have a good body
    // under ids that carry no message.
    for (const Bad& bad : {Bad{id, std::string("\xff\xff\xff", 3)}, Bad{0, click.SerializeAsString()},
                           Bad{65000, click.SerializeAsString()}}) {
        lobby.SendNetMsg(bad.id, bad.body);
    }
    EXPECT_EQ(web->sent.size(), 2u);
}

TEST_F(Lobby, TopMessageQueuedOncePerRequestedShowing) {
    struct Case {
        int32_t times;
        size_t shown;
    };
    // Counts from the server: none below one, and a runaway count is capped.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-4, 0}, Case{2'000'000'000, 100}}) {
        Pending().clear();
        Deliver(Top("notice", c.times));
        // A count of -4 must give 0: taken as unsigned it would be huge. Two billion still fits
        // the field and stops at 100.
        EXPECT_EQ(Pending().size(), c.shown) << c.times;
        for (const std::string& text : Pending()) EXPECT_EQ(text, "notice");
    }
}

TEST_F(Lobby, BroadcastTextsAreShownAsTheyStandNotAsMarkUp) {
    const std::string raw = "<color=red>free</color> <size=90>gems</size>";
    Deliver(Top(raw, 1));
    ASSERT_EQ(Pending().size(), 1u);
    // The stored text is compared after tag removal, because it may differ from the raw one. What
    // counts is that the player sees the tags as plain characters and no tag takes effect.
    EXPECT_EQ(engine::RichText::StripTags(Pending()[0]), raw);
}

TEST_F(Lobby, RewardTextFormattedFromItsLocalisedKey) {
    // The source has to be in place before the language changes, since the words come from it.
    Localization::Instance().SetTableSource(std::make_shared<RewardLanguageSource>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));

    // Ann fills {0} and 500 fills {1}, and two showings give two equal entries.
    Deliver(Reward({"BROAD_REWARD", "Ann", "500"}, 2));
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[0], "<color=#ffd700>Ann</color> won 500 in {room}");
    EXPECT_EQ(Pending()[1], Pending()[0]);

    // The players' parts cannot bring mark-up of their own; the client's stays.
    Pending().clear();
    Deliver(Reward({"BROAD_REWARD", "<color=red>Bob</color>", "1"}, 1));
    ASSERT_EQ(Pending().size(), 1u);
    // Removing tags takes away the client's gold colour but leaves Bob's, which shows that his
    // were stored as text.
    EXPECT_EQ(engine::RichText::StripTags(Pending()[0]), "<color=red>Bob</color> won 1 in {room}");

    // Without arguments the localised words are shown unfilled.
    Pending().clear();
    Deliver(Reward({"BROAD_REWARD"}, 1));
    // No formatting takes place in this case, so even the doubled braces stay doubled.
    EXPECT_EQ(Pending(), std::vector<std::string>{"<color=#ffd700>{0}</color> won {1} in {{room}}"});

    // Nothing for no parameters, or a body that does not decode.
    Pending().clear();
    // Three showings are asked for, yet without a key there is no text to repeat.
    Deliver(Reward({}, 3));
    Deliver(Received(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE, std::string("\x0a\xff", 2)));
    Deliver(Received(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, std::string("\x0a\xff", 2)));
    EXPECT_TRUE(Pending().empty());
}

TEST_F(Lobby, HandlersLiveAsLongAsTheSession) {
    GameLobby::Instance();
    NetMgr& net = NetMgr::Instance();
    EXPECT_EQ(net.HandlerCount(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE), 1u);
    EXPECT_EQ(net.HandlerCount(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE), 1u);

    // Destroying the session must also take its handlers out of NetMgr; one left behind would
    // refer to a lobby that no longer exists.
    SingleBase::ReleaseAll();  // logout
    EXPECT_FALSE(GameLobby::HasInstance());
    EXPECT_EQ(net.HandlerCount(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE), 0u);
    EXPECT_EQ(net.HandlerCount(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE), 0u);

    GameLobby::Instance();  // the next session
    // Exactly one again: the new session registers once and nothing is left from the old one.
    EXPECT_EQ(net.HandlerCount(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE), 1u);
    Deliver(Top("again", 1));
    // The new session starts with an empty list, and the notice reaches it once.
    EXPECT_EQ(Pending(), std::vector<std::string>{"again"});
}

}  // namespace
}  // namespace poke
