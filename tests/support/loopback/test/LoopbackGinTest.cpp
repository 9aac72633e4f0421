// The game server's scripted gin game, from a client's side of the socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;
using S = LoopbackService;

// Two rounds: a knock with a lay-off, then a gin that ends the game.
constexpr const char* kGin = R"({"lobby": {"roleId": "777", "gold": 5000},
  "gin": {"gameId": 4343, "point2Gold": 10, "score": 100, "jackpot": 2000,
    "rival": {"id": "20001", "name": "Ravi", "gold": 9000},
    "rounds": [
      {"deal": "AC 2C 3C 7H 7S 7D 9D TD JD KS", "upCard": "8C", "pileNum": 31, "picks": "4C",
       "rivalMoves": [{"pick": "open", "discard": "QH"}],
       "settle": {"ownMelds": "AC 2C 3C 4C|7H 7S 7D|9D TD JD", "ownDead": "", "opMelds": "5H 6H 7C",
                  "opDead": "5C KH QH", "layOffs": [{"card": "5C", "group": 0, "dir": 1}],
                  "ownWin": true, "ownPoints": 0, "opPoints": 20}},
      {"deal": "AS 2S 3S 4D 4H 4S 8H 9H TH QC", "upCard": "JH", "pileNum": 31,
       "settle": {"ownMelds": "AS 2S 3S|4D 4H 4S|8H 9H TH JH", "opDead": "KC KD", "ownWin": true, "gin": true,
                  "opPoints": 20}}],
    "gameOver": {"game": 1500, "jackpot": 500}, "nextRoundMs": 30}})";

// Turns a frame's body into the message type asked for. A body that does not parse fails the test
// with the frame's id, yet the function still returns, so the checks after it run on whatever was
// read.
template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// Copies a group's cards into a vector, the form in which Cards gives the expected ones, so that
// both compare in order.
std::vector<int32_t> Values(const game::CardGroup& g) { return {g.cards().begin(), g.cards().end()}; }

// Adds one group for each part of `text` between the bars. For "AS 2S 3S|QC" (11 characters) the
// first bar is at 8, so the first part is characters 0 to 7 and `at` becomes 9. No further bar is
// found, min turns npos into 11, "QC" is added, and `at` = 12 ends the loop. As the loop also runs
// at `at` == size, an empty text or a bar at the end adds a group for the empty part.
void AddGroupsOf(game::UploadCard& upload, const std::string& text) {
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('|', at), text.size());
        game::CardGroup* g = upload.add_groups();
        for (int32_t c : Cards(text.substr(at, end - at))) g->add_cards(c);
        at = end + 1;
    }
}

// Starts no service by itself: each test calls StartWith first, since some change the script
// beforehand. The ports are known only from the service that call creates.
struct Gin : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // The frames of the latest Ids call alone. Indexes such as frames[2] refer to that batch, so
    // its bodies have to be checked before Ids is called again.
    std::vector<WsPeerFrame> frames;
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // Receives exactly `n` frames, keeps them in `frames` and returns their ids, so one comparison
    // covers both kind and order. Tests also call it without looking at the result, to wait until
    // the service has reached a certain point and to clear the connection for the next step.
    std::vector<uint16_t> Ids(LobbyClient& game, std::size_t n) {
        frames.clear();
        std::vector<uint16_t> ids;
        for (std::size_t i = 0; i < n; ++i) {
            frames.push_back(game.Receive());
            ids.push_back(frames.back().id);
        }
        return ids;
    }
    // The game id is the one in kGin, and the name "Me" comes back in the own seat, where tests
    // look for it.
    static void Enter(LobbyClient& game) {
        game::EnterGame enter;
        enter.set_token("loopback-login-token");
        enter.set_gameid(4343);
        enter.set_gameinfo("");
        enter.set_name("Me");
        game.Send(S::kGameEnter, 5, enter);
    }
    // Ends the round with the given card; the settlement that follows is the script's, not worked
    // out from the cards played.
    static void Declare(LobbyClient& game, const char* card) {
        game::Declare declare;
        declare.set_declare(Card(card));
        game.Send(S::kGameDeclare, 9, declare);
    }
};

TEST_F(Gin, TheMatchNamesTheGameServerAndTheTable) {
    StartWith(kGin);
    LobbyClient lobby(service->LobbyPort());
    role::GinMatch ask;
    ask.set_game_type(3);
    // Differs from the script's point2Gold of 10, so the answer shows which of the two is used.
    ask.set_game_bet(200);
    ask.set_knock_gin(true);
    lobby.Send(S::kGinMatch, 1, ask);
    const WsPeerFrame reply = lobby.Receive();
    ASSERT_EQ(reply.id, S::kGinMatchReply);
    const auto rsp = Body<role::GinMatchRsp>(reply);
    EXPECT_EQ(rsp.port(), service->GamePort());
    EXPECT_EQ(rsp.gameid(), 4343);
    ASSERT_TRUE(rsp.has_game_detail());
    EXPECT_EQ(rsp.game_detail().point2glod(), 200) << "the stake asked for";
    EXPECT_TRUE(rsp.game_detail().knock_gin());
    // Score and jackpot are not part of the request; they come from the script.
    EXPECT_EQ(rsp.game_detail().score(), 100);
    EXPECT_EQ(rsp.game_detail().jackpot(), 2000);
}

TEST_F(Gin, PlaysTwoRoundsToTheGameOverAndStartsAgainWhenReady) {
    StartWith(kGin);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game);
    // Entering a fresh game brings the seats and at once the whole start of round one:
    // announcement, deal and the first turn.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn}));
    const auto seated = Body<game::EnterGameRsp>(frames[0]);
    ASSERT_EQ(seated.players_size(), 2);
    EXPECT_EQ(seated.players(1).info().roleid(), "20001");
    const auto notify = Body<game::NotifyBegin>(frames[1]);
    EXPECT_EQ(notify.point2gold(), 10);
    ASSERT_EQ(notify.players_size(), 2);
    EXPECT_EQ(notify.players(0).info().headinfo().name(), "Me") << "the own seat as it entered";
    const auto begin = Body<game::Begin>(frames[2]);
    EXPECT_EQ(std::vector<int32_t>(begin.cards().begin(), begin.cards().end()), Cards("AC 2C 3C 7H 7S 7D 9D TD JD KS"));
    EXPECT_EQ(begin.joker(), -1) << "gin has no wild cards";
    EXPECT_EQ(Body<game::Turn>(frames[3]).pilenum(), 31);

    game::PickCard pick;
    pick.set_picktype(0);
    game.Send(S::kGamePick, 6, pick);
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kGamePickReply});
    // The first entry of the round's `picks`, which in kGin is the only one.
    EXPECT_EQ(Body<game::PickCardRsp>(frames[0]).card(), Card("4C"));
    game::DiscardCard discard;
    discard.set_discard(Card("KS"));
    game.Send(S::kGameDiscard, 7, discard);
    // One discard plays the rival's whole move as well: the reply, the rival's turn, its pick and
    // discard from rivalMoves, then the turn back to the player.
    ASSERT_EQ(Ids(game, 5), (std::vector<uint16_t>{S::kGameDiscardReply, S::kGameTurn, S::kGameRivalPick,
                                                   S::kGameRivalDiscard, S::kGameTurn}));
    // The script's "open" means the card lying on top, which by now is the KS just discarded and
    // no longer the upCard 8C.
    EXPECT_EQ(Body<game::RivalPick>(frames[2]).card(), Card("KS")) << "the rival takes the own discard";
    EXPECT_EQ(Body<game::RivalDiscard>(frames[3]).card(), Card("QH"));

    // A knock: the reply, the settlement, then the show time; the next round after the pause.
    Declare(game, "QH");
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kGameDeclareReply, S::kGinRoundSettle, S::kGameShowTime}));
    EXPECT_EQ(Body<game::DeclareRsp>(frames[0]).winner(), "777");
    const auto first = Body<game::GinRummyRoundSettle>(frames[1]);
    // The bars in ownMelds separate the groups: "AC 2C 3C 4C|7H 7S 7D|9D TD JD" gives three.
    ASSERT_EQ(first.own_card_group_size(), 3);
    EXPECT_EQ(Values(first.own_card_group(0)), Cards("AC 2C 3C 4C"));
    EXPECT_EQ(Values(first.op_dead()), Cards("5C KH QH"));
    ASSERT_EQ(first.fixed_group_size(), 1);
    EXPECT_EQ(first.fixed_group(0).data(), Card("5C"));
    EXPECT_EQ(first.fixed_group(0).dir(), 1);
    EXPECT_TRUE(first.is_own_jiesuan());
    EXPECT_FALSE(first.is_game_over());
    EXPECT_FALSE(first.is_gin());
    // The script has 0 own points against the rival's 20, and the winner's total takes the 20. It
    // carries on into the next round.
    EXPECT_EQ(first.own_total_point(), 20);
    EXPECT_EQ(first.op_total_point(), 0);
    EXPECT_EQ(Body<game::RivalDeclareShowTime>(frames[2]).declarecard(), Card("QH"));
    // These come unasked once nextRoundMs, 30 in this script, has passed; the client sends nothing
    // between the rounds.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGinPrepareNextRound, S::kGameNotifyBegin, S::kGameBegin,
                                                   S::kGameTurn}));
    EXPECT_EQ(Body<game::PrepareNextRound>(frames[0]).players_size(), 2);
    EXPECT_EQ(Body<game::NotifyBegin>(frames[1]).round(), 2);
    EXPECT_EQ(Body<game::Begin>(frames[2]).cards(0), Card("AS"));

    // A gin ends the game: the bonus is in the total, the rival pays the game.
    LobbyClient lobby(service->LobbyPort());
    // The answered keep-alive proves that the service has taken the lobby connection before the
    // game ends. Without that wait, the money update could be sent while no lobby client is there
    // to get it.
    lobby.Send(S::kRoleKeepAlive, 1, common::KeepAlive());
    ASSERT_EQ(lobby.Receive().id, S::kRoleKeepAliveReply);
    Declare(game, "QC");
    // The fourth frame is the game over, in the place where the first round had the preparation of
    // the next one.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameDeclareReply, S::kGinRoundSettle, S::kGameShowTime,
                                                   S::kGinGameOver}));
    const auto last = Body<game::GinRummyRoundSettle>(frames[1]);
    EXPECT_TRUE(last.is_gin());
    EXPECT_TRUE(last.is_game_over());
    // 20 from the first round, 20 of the rival's points in this one and 25 for the gin make 65.
    // The game is over although that is below the script's score of 100.
    EXPECT_EQ(last.own_total_point(), 20 + 20 + 25);
    const auto over = Body<game::GinRummyGameOver>(frames[3]);
    EXPECT_TRUE(over.is_own_win());
    EXPECT_EQ(over.game(), 1500);
    EXPECT_EQ(over.jackpot(), 500);
    // The game's 1500 and the jackpot's 500 together.
    EXPECT_EQ(over.total_win(), 2000);
    EXPECT_EQ(over.op().roleid(), "20001");
    // The rival loses the game's 1500 alone; the jackpot is not taken from its gold.
    EXPECT_EQ(over.op().gold(), 9000 - 1500);
    EXPECT_EQ(over.own_total_point(), 65);
    // The player gets both parts, 5000 + 1500 + 500 = 7000, and the lobby is told the same balance
    // below.
    EXPECT_EQ(service->Gold(), 5000 + 2000);
    const WsPeerFrame money = lobby.Receive();
    ASSERT_EQ(money.id, S::kUpdateMoney);
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), 7000);

    // The result view's new game: the first round is dealt again.
    // The client sends the ready request with an empty body.
    game.Send(S::kGinRoleReady, 10, game::DeclareTurn());
    // No enter reply this time: the player is still seated on the same connection, so the start of
    // the round comes alone.
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn}));
    EXPECT_EQ(Body<game::NotifyBegin>(frames[0]).round(), 1);
    EXPECT_EQ(Body<game::Begin>(frames[1]).cards(0), Card("AC"));
}

TEST_F(Gin, AnEnterMidRoundIsAReconnectWithTheRoundsReplay) {
    StartWith(kGin);
    {
        // The inner block drops the connection in the middle of round one. All four frames are
        // read first, so the round has surely been dealt by then.
        LobbyClient game(service->GamePort(), "/game");
        Enter(game);
        Ids(game, 4);
    }
    LobbyClient again(service->GamePort(), "/game");
    Enter(again);
    // The round so far arrives packed in one GamePlay frame rather than as separate frames after
    // the reply.
    ASSERT_EQ(Ids(again, 2), (std::vector<uint16_t>{S::kGameEnterReply, S::kGamePlay}));
    EXPECT_TRUE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    const auto play = Body<game::GamePlay>(frames[1]);
    ASSERT_EQ(play.list_size(), 3) << "the announcement, the deal and the turn";
    // Each list entry wraps a message: cmd holds its id and msg its serialized body. Entry 1 is
    // the deal.
    EXPECT_EQ(play.list(1).pack().cmd(), S::kGameBegin);
}

// The role login as the client sends it, with a time key the service takes.
role::LoginRsp LogIn(LoopbackService& service) {
    // A connection of its own that closes on return, so each call is a new login and can be made
    // at any stage of a game without disturbing the game connection.
    LobbyClient lobby(service.LobbyPort());
    role::Login login;
    login.set_token("loopback-login-token");
    login.set_logintype(0);
    login.set_timekey(TimeToken(NowMs()));
    login.set_version(1);
    lobby.Send(S::kRoleLogin, 3, login);
    const WsPeerFrame reply = lobby.Receive();
    EXPECT_EQ(reply.id, S::kRoleLoginReply);
    return Body<role::LoginRsp>(reply);
}

TEST_F(Gin, AGameRunningAtTheStartIsReEnteredFromTheRoleLoginWithItsReplay) {
    std::string script = kGin;
    const std::string pause = R"("nextRoundMs": 30)";
    // Adds a member behind nextRoundMs. The searched text has to stand in kGin exactly as written
    // here; if it is not found, replace throws std::out_of_range and the test fails.
    script.replace(script.find(pause), pause.size(), pause + R"(, "running": true)");
    StartWith(script);
    const role::LoginRsp login = LogIn(*service);
    ASSERT_TRUE(login.has_gin_match()) << "the running game's match, as the service re-enters a player";
    EXPECT_EQ(login.gin_match().port(), service->GamePort());
    EXPECT_EQ(login.gin_match().gameid(), 4343);
    EXPECT_EQ(login.gin_match().game_detail().game_type(), 3);
    // No match was asked for in this test, so there is no stake from a request and the script's 10
    // is used.
    EXPECT_EQ(login.gin_match().game_detail().point2glod(), 10) << "the script's stake";
    EXPECT_EQ(login.gin_match().game_detail().score(), 100);

    LobbyClient game(service->GamePort(), "/game");
    Enter(game);
    // This is the client's first enter, yet it is answered as a reconnect, because the script has
    // the game running from the start.
    ASSERT_EQ(Ids(game, 2), (std::vector<uint16_t>{S::kGameEnterReply, S::kGamePlay}));
    const auto seated = Body<game::EnterGameRsp>(frames[0]);
    EXPECT_TRUE(seated.reconnect());
    ASSERT_EQ(seated.players_size(), 2);
    EXPECT_EQ(seated.players(0).info().headinfo().name(), "Me") << "seated as it entered";
    const auto play = Body<game::GamePlay>(frames[1]);
    EXPECT_EQ(play.game_id(), 4343);
    EXPECT_EQ(play.role_id(), "777");
    ASSERT_EQ(play.list_size(), 3);
    std::vector<uint16_t> replayed;
    for (const auto& item : play.list()) replayed.push_back(static_cast<uint16_t>(item.pack().cmd()));
    EXPECT_EQ(replayed, (std::vector<uint16_t>{S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn}));
    game::Begin begin;
    // Unpacked to show that the replay carries the full deal and not just the message ids.
    ASSERT_TRUE(begin.ParseFromString(play.list(1).pack().msg()));
    EXPECT_EQ(std::vector<int32_t>(begin.cards().begin(), begin.cards().end()), Cards("AC 2C 3C 7H 7S 7D 9D TD JD KS"));

    // The game goes on from the replay: the pick gives the script's first card.
    game::PickCard pick;
    pick.set_picktype(0);
    game.Send(S::kGamePick, 6, pick);
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kGamePickReply});
    EXPECT_EQ(Body<game::PickCardRsp>(frames[0]).card(), Card("4C"));

    // Left: the quit ends the game, and the next role login carries no match.
    game.Send(S::kGameQuit, 7, game::Quit());
    // Waiting for the reply makes sure the quit has been handled before the next login asks about
    // the game.
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kGameQuitReply});
    EXPECT_FALSE(LogIn(*service).has_gin_match());
}

TEST_F(Gin, TheRoleLoginCarriesTheMatchWhileAGameRunsAndNotAfterItsEnd) {
    StartWith(kGin);
    // Only entering the game starts it; a running service with a gin script is not enough.
    EXPECT_FALSE(LogIn(*service).has_gin_match()) << "no game yet";
    LobbyClient game(service->GamePort(), "/game");
    Enter(game);
    // Waits for the deal, so that the login below surely meets a running round.
    Ids(game, 4);
    EXPECT_TRUE(LogIn(*service).has_gin_match()) << "the first round runs";
    game::DiscardCard discard;
    discard.set_discard(Card("KS"));
    game.Send(S::kGameDiscard, 7, discard);
    Ids(game, 5);
    Declare(game, "QH");
    Ids(game, 3);
    // The pause lasts only 30 ms, so the second round may already have begun when this login
    // arrives. The match is carried in both cases, so the check does not depend on timing.
    EXPECT_TRUE(LogIn(*service).has_gin_match()) << "between the rounds the game still runs";
    // The second round's start has to be read before the next declare, or its frames would be
    // counted as the answer to it.
    Ids(game, 4);
    Declare(game, "QC");
    // The last of these four is the game over, so the game has ended before the login below.
    Ids(game, 4);
    EXPECT_FALSE(LogIn(*service).has_gin_match()) << "after the game over";
}

TEST_F(Gin, AnEnterBetweenTwoRoundsIsSeatedAndTheNextRoundStillComes) {
    // A pause long enough for the player to come back before the next round.
    std::string script = kGin;
    const std::string pause = R"("nextRoundMs": 30)";
    // The 1000 ms replace the 30, which leaves time to close the connection and enter again within
    // the pause.
    script.replace(script.find(pause), pause.size(), R"("nextRoundMs": 1000)");
    StartWith(script);
    {
        LobbyClient game(service->GamePort(), "/game");
        Enter(game);
        Ids(game, 4);
        // The service takes a declare straight after the deal, so the round can be ended without a
        // pick or a discard.
        Declare(game, "QH");
        Ids(game, 3);
    }
    // Back before the next round: the seats alone, then the second round, not the first again.
    LobbyClient again(service->GamePort(), "/game");
    Enter(again);
    ASSERT_EQ(Ids(again, 1), std::vector<uint16_t>{S::kGameEnterReply});
    // Between the rounds there is nothing to replay, so this enter does not count as a reconnect,
    // unlike one in the middle of a round.
    EXPECT_FALSE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    // The pending round is sent to the new connection, though it was the old one that ended the
    // round before.
    ASSERT_EQ(Ids(again, 4), (std::vector<uint16_t>{S::kGinPrepareNextRound, S::kGameNotifyBegin, S::kGameBegin,
                                                    S::kGameTurn}));
    EXPECT_EQ(Body<game::NotifyBegin>(frames[1]).round(), 2);
    EXPECT_EQ(Body<game::Begin>(frames[2]).cards(0), Card("AS"));
}

// The lines keep apart a field that was not sent and one sent with its default value: a quit
// without its field reads "unset", a trusteeship sent as false reads 0. Text fields have no such
// mark, so a phrase without text ends in "text=" just like an empty text would.
TEST(GinRecord, DescribesTheGinRequestsFieldByField) {
    role::GinMatch match;
    match.set_game_type(3);
    match.set_game_bet(100);
    game::EnterGame enter;
    enter.set_token("tok");
    enter.set_gameid(4343);
    enter.set_gameinfo("");
    enter.set_gold(52000);
    enter.set_icon(2);
    enter.set_avator("a.png");
    enter.set_name("Guest 1");
    // Copied before reconnect is set, so the two enter lines differ in that field alone.
    game::EnterGame back = enter;
    back.set_reconnect(true);
    game::Quit unset;
    game::Quit quit;
    quit.set_quit(true);
    game::GinRummyRoleReady ready;
    ready.set_game_id(4343);
    ready.set_role_id("777");
    game::UploadCard upload;
    upload.set_round(2);
    // The cards are turned into values here and must come back from Describe as the same text,
    // with the bar between the groups.
    AddGroupsOf(upload, "AS 2S 3S|QC");
    game::UploadCard unnumbered;
    AddGroupsOf(unnumbered, "QC");
    game::C2SChangeTrusteeShip off;
    off.set_state(false);
    game::RoomChat chat;
    chat.set_id("777");
    chat.set_messagecontext("good game");
    game::RoomChat phrase;
    phrase.set_id("777");
    phrase.set_enummessage(4);
    const struct {
        uint16_t id;
        std::string body;
        const char* line;
    } cases[] = {
        {S::kGinMatch, match.SerializeAsString(), "12414 gameType=3 gameBet=100 knockGin=unset"},
        {S::kGameEnter, enter.SerializeAsString(),
         "16385 token=tok gameId=4343 gameInfo= gold=52000 icon=2 avator=a.png reconnect=unset name=Guest 1"},
        {S::kGameEnter, back.SerializeAsString(),
         "16385 token=tok gameId=4343 gameInfo= gold=52000 icon=2 avator=a.png reconnect=1 name=Guest 1"},
        {S::kGameQuit, unset.SerializeAsString(), "16404 quit=unset"},
        {S::kGameQuit, quit.SerializeAsString(), "16404 quit=1"},
        {S::kGinRoleReady, "", "16447"},
        {S::kGinRoleReady, ready.SerializeAsString(), "16447 gameId=4343 roleId=777"},
        {S::kGameUpload, upload.SerializeAsString(), "16401 round=2 groups=AS 2S 3S|QC"},
        {S::kGameUpload, unnumbered.SerializeAsString(), "16401 round=unset groups=QC"},
        {S::kGameTrusteeship, off.SerializeAsString(), "16468 state=0"},
        {S::kGameChat, chat.SerializeAsString(), "16432 id=777 enumMessage=unset text=good game"},
        {S::kGameChat, phrase.SerializeAsString(), "16432 id=777 enumMessage=4 text="},
    };
    // The body is given as raw bytes, so the table can also hold a ready request with no body at
    // all, which is described by its id alone.
    for (const auto& c : cases)
        EXPECT_EQ(LoopbackService::Describe({c.id, 0, 0, {c.body.begin(), c.body.end()}}), c.line);
}

// Each script breaks one rule, and `says` is a piece of the message expected for it, which shows
// that the script was refused for that reason and not for another. In the last row both games are
// complete, 13 cards for the round and 10 for gin, so only their appearing together is wrong.
TEST(GinScript, RefusesWhatItCannotPlay) {
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {R"({"gin": {"rounds": [{"deal": "AC 2C", "upCard": "8C"}]}})", "deal is not 10 cards"},
        {R"({"gin": {"rounds": []}})", "no rounds"},
        {R"({"gin": {"rounds": [{"deal": "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "upCard": "8C", "picks": "ZZ"}]}})",
         "does not know"},
        {R"({"gin": {"rounds": [{"deal": "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "upCard": "8C",
                                 "settle": {"layOffs": [{"card": "AC 2C"}]}}]}})",
         "not one card"},
        {R"({"gin": {"rounds": [{"deal": "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "upCard": "8C",
                                 "settle": {"opPoints": -3}}]}})",
         "negative"},
        {R"({"gin": {"jackpott": 1}})", "unknown gin member \"jackpott\""},
        {R"({"round": {"deal": "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "upCard": "8C"},
             "gin": {"rounds": [{"deal": "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "upCard": "8C"}]}})",
         "not both"},
    };
    for (const auto& c : cases) {
        auto script = LoopbackScript::FromJson(c.script);
        // Asserted because the next line reads the error, which exists only if the script was
        // refused.
        ASSERT_FALSE(script) << c.script;
        EXPECT_NE(script.error().message.find(c.says), std::string::npos) << script.error().message;
    }
}

}  // namespace
}  // namespace poke
