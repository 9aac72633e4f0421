/*
 * Checks what the net system writes to its connection. Opening the link must send the enter
 * request filled from the lobby login and the stored match, and events posted on the bus must each
 * turn into the right request. The tests post an event and read the wire on the next line without
 * stepping a frame, so sending has to happen inside the post. The last tests cover the end of a
 * table, after which neither events nor server messages may have an effect through it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/net/protocol/NetMsg.h"
#include "client/table/gamechat_view_v1.h"
#include "engine/platform/Config.h"
#include "tests/rummy500/Rummy500NetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kOwn;
using test::kSecret;

struct Rummy500NetRequests : test::Rummy500NetTable {};

TEST_F(Rummy500NetRequests, OpeningSendsTheEnterWithTheMatchAndTheOwnRecordAndNeverLogsTheToken) {
    // Capturing starts before Open so that whatever is logged while entering is searched for the
    // token.
    test::LogCapture log;
    Open();
    ASSERT_EQ(wire->connects, 1);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    const auto enter = wire->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 99001);
    EXPECT_EQ(enter.gameinfo(), "table-info");
    EXPECT_EQ(enter.token(), kSecret);
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "https://a.example/ann.png");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4200);
    // Asks for presence, not value: a first entry leaves the field out altogether instead of
    // sending it as false.
    EXPECT_FALSE(enter.has_reconnect());
    EXPECT_EQ(data->mWeb.get(), wire);
    EXPECT_EQ(log.Count(kSecret), 0);
}

TEST_F(Rummy500NetRequests, TheHostFollowsTheGameScheme) {
    Open();
    EXPECT_EQ(net->GetHost(), "ws://10.1.2.3:7301/game");
    // The scheme is looked up at each call and not stored when the table opens. The setting is
    // shared by the whole process, so it is put back to ws below for the tests that follow.
    engine::Config::Set("net.gameScheme", "wss");
    EXPECT_EQ(net->GetHost(), "wss://10.1.2.3:7301/game");
    engine::Config::Set("net.gameScheme", "ws");
    EXPECT_EQ(net->GetWebUniqueName(), "rummy500Connect");
    EXPECT_EQ(net->GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
}

TEST_F(Rummy500NetRequests, InATutorialTheConnectionIsTheTutorialServer) {
    tutorial = true;
    int live = 0;
    // Works on a copy of the hooks and installs it before Open, since the connection is asked for
    // while the net system is being created. The replaced hook returns null and counts its calls,
    // so a use of the live connection shows up in live.
    auto hooks = Rummy500NetSystem::GetHooks();
    hooks.connection = [&live](IWebConfig*) {
        ++live;
        return std::shared_ptr<IWebFuction>();
    };
    Rummy500NetSystem::SetHooks(hooks);
    Open();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(wire->connects, 1);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
}

// Each request as the table's parts ask for it, and the body that goes out.
TEST_F(Rummy500NetRequests, EveryRequestGoesOutWithItsFields) {
    Open();
    // Stock draw from the buttons, pile take from the open pile.
    auto stock = std::make_shared<game::PickCardPersianRummyC2S>();
    stock->set_picktype(0);
    stock->set_poker(0);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, stock));
    auto drawn = wire->Last<game::PickCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK);
    EXPECT_EQ(drawn.picktype(), 0);
    EXPECT_EQ(drawn.poker(), 0);
    // The event carries just the card; the net system adds pick type 1 for the pile. The payload
    // must be exactly an int32_t, because std::any does not convert between number types.
    Post(eMsg::eR500GainDiscardSel, 37);
    auto taken = wire->Last<game::PickCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK);
    EXPECT_EQ(taken.picktype(), 1);
    EXPECT_EQ(taken.poker(), 37);

    // A meld with a printed joker standing for the seven of spades.
    const int32_t joker = strategyUtil::AddExtensionData(Card("X1"), Card("7S"));
    auto stick = std::make_shared<game::StickCardPersianRummyC2S>();
    stick->set_index(4);
    for (int32_t v : {Card("5S"), Card("6S"), joker}) stick->add_pickcards(v);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK, stick));
    auto laid = wire->Last<game::StickCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK);
    EXPECT_EQ(laid.index(), 4);
    EXPECT_EQ(std::vector<int32_t>(laid.pickcards().begin(), laid.pickcards().end()),
              (std::vector<int32_t>{Card("5S"), Card("6S"), joker}));

    Post(eMsg::eR500SendDiscard, Card("KH"));
    EXPECT_EQ(wire->Last<game::DisCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD).card(), Card("KH"));

    // The hand's new order, one byte a card.
    data->mHandCardsData.SetDealCards(Cards("2C 9H AS"));
    // Nothing is posted here: moving the ace to index 0 makes the hand data itself ask for the
    // send. 2C 9H AS becomes AS 2C 9H.
    data->mHandCardsData.ExchangeClientCards(Card("AS"), 0);
    const std::string order = wire->Last<game::MoveCard>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_MOVECARD).card();
    EXPECT_EQ(order, (std::string{static_cast<char>(Card("AS")), static_cast<char>(Card("2C")),
                                  static_cast<char>(Card("9H"))}));

    auto robot = std::make_shared<game::AiC2SStickCards>();
    robot->set_onlymessageid(812);
    robot->set_index(2);
    robot->add_handcards(Card("4D"));
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK, robot));
    auto answer = wire->Last<game::AiC2SStickCards>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK);
    EXPECT_EQ(answer.onlymessageid(), 812);
    EXPECT_EQ(answer.index(), 2);
    ASSERT_EQ(answer.handcards_size(), 1);
    EXPECT_EQ(answer.handcards(0), Card("4D"));

    Post(eMsg::eR500SendDetail);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_RUMMY500SCORE_SCORELIST), 1u);
    Post(eMsg::eSwitchTable);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 1u);

    game::RoomChat chat;
    chat.set_id(kOwn);
    chat.set_messagecontext("hi");
    // Chat travels as the message object itself, without the NetMsg wrapper used for the draw and
    // the meld.
    Post(eMsg::eGameChat, chat);
    EXPECT_EQ(wire->Last<game::RoomChat>(eMsgId::CMD_C2S_GAME_CHAT).messagecontext(), "hi");
    // The chat panel's sender writes on this connection too.
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    chat.set_messagecontext("again");
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    EXPECT_EQ(wire->Last<game::RoomChat>(eMsgId::CMD_C2S_GAME_CHAT).messagecontext(), "again");

    Post(eMsg::eQuitGame);
    // The request itself says that the player leaves, and its quit field stays unset.
    EXPECT_FALSE(wire->Last<game::Quit>(eMsgId::CMD_C2S_GAME_QUIT).has_quit());
}

// Two quits are posted with the end of the game between them, and the count of 1 belongs to the
// first. The end also closes the connection, once.
TEST_F(Rummy500NetRequests, AQuitGoesOutOnlyBeforeTheGameEnds) {
    Open();
    Post(eMsg::eQuitGame);
    Post(eMsg::eGameOver);
    Post(eMsg::eQuitGame);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(wire->asyncCloses, 1);

    // Ended: no handler of this table is left with the network manager, no send goes out.
    const size_t sent = wire->sent.size();
    // A marker value that differs from the 41 in the begin message, so a handler still listening
    // would give itself away by changing it.
    data->mTableRemainCardsNum = 7;
    game::Begin begin;
    begin.set_jackpot(41);
    Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    EXPECT_EQ(data->mTableRemainCardsNum, 7);
    Post(eMsg::eR500SendDiscard, 3);
    EXPECT_EQ(wire->sent.size(), sent);
    EXPECT_FALSE(gamechat_view_v1::mWeb);
}

// The table ends itself here: eGameOver goes first and switches off sending, so the eQuitGame that
// follows reaches the other listeners but produces no request to a server that never answered.
TEST_F(Rummy500NetRequests, AFinalConnectTimeOutEndsTheTableWithoutAQuit) {
    Open();
    test::NetBus bus({eMsg::eGameOver, eMsg::eQuitGame});
    net->TryTimeOutCallBack();
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eGameOver, eMsg::eQuitGame}));
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
    EXPECT_EQ(wire->asyncCloses, 1);
}

}  // namespace
}  // namespace poke
