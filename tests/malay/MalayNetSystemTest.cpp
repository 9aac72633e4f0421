/*
 * Drives the Malay table's network system with server packets and bus messages, and reads what
 * came out from the fixture's recorders: `calls` for the steps the client ran and `wire` for what
 * was sent. Handlers have to belong to one round, from the system's creation to the game-over
 * message. Requests and chat messages have to go to whatever connection `NetMgr` holds at that
 * moment. A fold decided while a replay runs must stay unsent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/table/gamechat_view_v1.h"
#include "game.pb.h"
#include "tests/malay/MalayNetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kSelf;
using test::TableWire;
using MalayNetSystemTest = test::MalayNetTable;

TEST_F(MalayNetSystemTest, EveryServerIdHasExactlyThisRoundsHandlerAndNoneAfterTheRoundEnds) {
    const auto& ids = MalayRyNetSystem::HandledIds();
    ASSERT_EQ(ids.size(), 18u);
    // Another game's handler for a shared id is replaced, not joined.
    bool otherRan = false;
    // The foreign handler has to be in place before `Open()`. If the system added its own beside
    // it, the turn id would count 2 below.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_GAME_TURN,
                                    NetHandler(this, "other", [&](S2CMsgData) { otherRan = true; }), true);
    Open();
    for (eMsgId id : ids) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << static_cast<int>(id);
    EXPECT_EQ(net->NetMsgs().size(), 18u);

    // The next round: the old system ends, the new one registers; each id still has one handler.
    Post(eMsg::eGameOver);
    // The old system outlives the registration of the new one on purpose. Its destruction must not
    // take away handlers by id alone, or the new round's would go with it and the counts would
    // drop to 0.
    auto old = std::move(net);
    net = SystemBase::Create<MalayRyNetSystem>();
    old.reset();
    for (eMsgId id : ids) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << static_cast<int>(id);
    Turn("b");
    EXPECT_FALSE(otherRan);
    EXPECT_EQ(calls, (std::vector<std::string>{"turn:b"}));  // run once, by the new round

    // `net` is still alive here, so the game-over message by itself has to remove the handlers.
    Post(eMsg::eGameOver);
    for (eMsgId id : ids) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 0u) << static_cast<int>(id);
}

TEST_F(MalayNetSystemTest, BusRequestsGoToTheCurrentGameConnection) {
    Open();
    auto trust = std::make_shared<game::C2SChangeTrusteeShip>();
    trust->set_state(false);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, trust));
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    EXPECT_FALSE(wire->Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP).state());

    // A replaced connection gets the next request; none at all drops it.
    auto second = std::make_shared<TableWire>(nullptr);
    NetMgr::Instance().SetGameWeb(second);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, std::make_shared<game::C2SFold>()));
    EXPECT_EQ(second->Count(eMsgId::CMD_C2S_TUTORIAL_STEP), 1u);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_TUTORIAL_STEP), 0u);
    NetMgr::Instance().SetGameWeb(nullptr);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, std::make_shared<game::C2SFold>()));
    // With no connection set, the quit is dropped like the step before it, so `second` stays at
    // its single message.
    Post(eMsg::eQuitGame);
    EXPECT_EQ(second->sent.size(), 1u);

    // A post that carries no request is logged and sends nothing.
    NetMgr::Instance().SetGameWeb(wire);
    test::LogCapture log;
    // The bus payload is an int instead of a `NetMsg`. The one message on `wire` is still the
    // trusteeship request from the start.
    Post(eMsg::eGameNetMsgSend, 5);
    EXPECT_EQ(log.Count("failed to send a Malay table request"), 1);
    EXPECT_EQ(wire->sent.size(), 1u);
}

TEST_F(MalayNetSystemTest, TheQuitGoesOutOnLeavingAndTheChatHookUsesTheConnectionOfTheMoment) {
    Open();
    Post(eMsg::eQuitGame);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    // The quit is sent with its optional field unset, which differs from sending it as false.
    EXPECT_FALSE(wire->Last<game::Quit>(eMsgId::CMD_C2S_GAME_QUIT).has_quit());

    ASSERT_TRUE(gamechat_view_v1::mWeb);
    game::RoomChat chat;
    chat.set_id(kSelf);
    chat.set_enummessage(3);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    auto second = std::make_shared<TableWire>(nullptr);
    // The hook is not installed again after the swap, so it has to look up the connection on each
    // call. One that kept the first connection would send the emoji to `wire`.
    NetMgr::Instance().SetGameWeb(second);
    game::DynamicChat emoji;
    emoji.set_id(kSelf);
    emoji.set_item(4);
    emoji.set_isanimation(false);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, emoji);
    EXPECT_EQ(wire->Last<game::RoomChat>(eMsgId::CMD_C2S_GAME_CHAT).enummessage(), 3);
    EXPECT_EQ(second->Last<game::DynamicChat>(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT).item(), 4);
    NetMgr::Instance().SetGameWeb(nullptr);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);  // nothing to send on, nothing breaks
    EXPECT_EQ(second->sent.size(), 1u);
}

TEST_F(MalayNetSystemTest, AFoldDecidedDuringAReplayIsNotSentButOneDecidedLiveIs) {
    // These three cards form neither a run nor a set, so an own turn ends in a fold.
    Dealt("3H 5C 9D");
    // The replay: an own turn with no play left, which would fold.
    game::GamePlay play;
    auto* item = play.add_list();
    item->set_role_id("-1");
    game::Turn turn;
    turn.set_id(kSelf);
    item->mutable_pack()->set_cmd(static_cast<int32_t>(eMsgId::CMD_S2C_GAME_TURN));
    item->mutable_pack()->set_msg(turn.SerializePartialAsString());
    Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "turn:me"), 1);  // the replayed turn ran
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_FOLD), 0u);
    // Both replay marks must be down again afterwards, or the live fold below would be held back
    // too.
    EXPECT_FALSE(net->StopSendMsg());
    EXPECT_FALSE(data->mIsReBuild);
    // The same turn with the same hand now sends one fold, which shows that the replay, not the
    // cards, suppressed the first.
    Turn(kSelf);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_FOLD), 1u);
}

}  // namespace
}  // namespace poke
