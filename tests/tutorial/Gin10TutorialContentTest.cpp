/*
 * Plays one fixed gin tutorial game against the Lua server "gin10", then checks the packaged step
 * file against the cards of that game. The fixture's SetUp binds the server and listens for
 * replies before a test sends anything. The tests then repeat one cycle: SendMsg issues a request,
 * Frames lets the server answer, Take returns the ids that came since its last call, and Read
 * decodes a frame of that batch. Picks, discards and declares go out with no body, so the cards
 * are known from the replies alone. The step test uses no server, just the parser, the Lua text
 * table and a card list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/table/MsgBody.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/NetMgr.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/tutorialManager.h"
#include "game.pb.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

// Takes the vector by value, so the caller's order is kept. Comparing two sorted copies ignores
// order but still counts duplicates.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Copies the protobuf field into a vector, so it can be sorted, erased from and compared with the
// local lists.
std::vector<int32_t> Values(const game::CardGroup& group) { return {group.cards().begin(), group.cards().end()}; }

// Gin points: aces 1, pictures 10, the rest their rank.
int32_t Points(const std::vector<int32_t>& cards) {
    int32_t sum = 0;
    // The rank is the value modulo 16. A rank of 12 gives min(12, 10) = 10, a rank of 1 gives 1.
    for (int32_t c : cards) sum += std::min(c % 16, 10);
    return sum;
}

// The least a LuaLocalServer needs as its owner: no heartbeat reply to wait for, false to a
// reconnect, and nothing done on a connect or a timeout.
class Owner : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override {}
    std::string GetWebUniqueName() override { return "tutorial"; }
    void TryTimeOutCallBack() override {}
};

// The packaged gin tutorial server, bound through the bridge as the gin
// table binds it, played along the one road its steps allow; every reply is
// read with the gin handlers' own decoder.
class Gin10TutorialServer : public ::testing::Test {
protected:
    // Both library openers are registered before XLuaMgr::Instance() is asked for, so they are in
    // place when Lua starts up here. A failed ASSERT in this method keeps the test body from
    // running against an unbound server.
    void SetUp() override {
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        test::UseBuiltinContent();
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        using enum eMsgId;
        // Take can report just what is listened for here. The list also holds ids that no step
        // below expects, such as CMD_S2C_GAME_OVER and CMD_S2C_GAME_DECLARE_TURN, so that a stray
        // one breaks the exact comparison of a batch.
        for (eMsgId id : {CMD_S2C_GAME_ENTER, CMD_S2C_GAME_NOTIFY_BEGIN, CMD_S2C_GAME_BEGIN, CMD_S2C_GAME_TURN,
                          CMD_S2C_GAME_PICK, CMD_S2C_GAME_DISCARD, CMD_S2C_GAME_RIVAL_PICK,
                          CMD_S2C_GAME_RIVAL_DISCARD, CMD_S2C_GAME_DECLARE, CMD_S2C_GAME_RIVAL_SHOWTIME,
                          CMD_S2C_GAME_GIN_ROUND_SETTLE, CMD_S2C_GAME_GIN_GAMEOVER, CMD_S2C_GAME_QUIT,
                          CMD_S2C_GAME_OVER, CMD_S2C_GAME_DECLARE_TURN})
            delivered.Listen(id);
        web = std::make_shared<LuaLocalServer>(&owner);
        auto bound = web->Init("gin10");
        ASSERT_TRUE(bound.ok()) << bound.error().message;
    }
    // The openers are registered statically, so they would carry over into the next test if they
    // stayed.
    void TearDown() override { XLuaMgr::ClearLibraryOpeners(); }

    // The ids delivered since the last call.
    std::vector<eMsgId> Take() {
        std::vector<eMsgId> ids = delivered.Ids();
        // The start of this batch is kept before seen moves on, because Read counts from it. An
        // empty batch moves it too, so replies of an earlier batch must be read before the next
        // Take.
        from = seen;
        // Ids() gives the whole history, so the part already handed out is cut off the front.
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(seen));
        seen = delivered.frames.size();
        return ids;
    }
    // The k-th frame of the last Take, decoded as the gin handlers decode it.
    template <class M>
    M Read(size_t k) {
        // An index past the last frame throws from at(). A frame that does not decode is reported
        // and replaced by an empty message, so the test goes on and its later checks fail as well.
        std::optional<M> body = DecodeBody<M>(delivered.frames.at(from + k).data, "a tutorial reply");
        EXPECT_TRUE(body) << "frame " << from + k << " does not decode";
        return body.value_or(M{});
    }

    // Declared before web and so destroyed after it: web is built with this object's address.
    Owner owner;
    std::shared_ptr<LuaLocalServer> web;
    test::Delivered delivered;
    // Number of frames that earlier Take calls have handed out.
    size_t seen = 0;
    // Index in delivered.frames where the last batch starts.
    size_t from = 0;
};

// One full game: ten cards dealt, 8S taken from the open pile, 9D thrown, KS taken from the closed
// pile, then a declare that throws 2D. The vector hand follows the player's cards from the
// replies, so that the settlement can be checked against it at the end. The id batches use ASSERT
// because the reads after them index into the batch.
TEST_F(Gin10TutorialServer, PlaysTheTutorialGameFromEnterToGameOver) {
    using enum eMsgId;
    test::LogCapture log;
    game::EnterGame enter;
    web->SendMsg(CMD_C2S_GAME_ENTER, &enter);
    EXPECT_TRUE(Take().empty()) << "a reply comes after its request has left";
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_ENTER});
    const auto seats = Read<game::EnterGameRsp>(0);
    ASSERT_EQ(seats.players_size(), 2) << "gin is two players";
    EXPECT_EQ(seats.players(0).info().roleid(), "me");
    // Kept for the later turns, picks and the game over, which must all name this same opponent.
    const std::string rival = seats.players(1).info().roleid();
    EXPECT_NE(rival, "me");
    EXPECT_NE(seats.players(0).pos(), seats.players(1).pos());

    // The deal needs no further request: begin notice, cards and first turn follow the enter reply
    // by themselves.
    Frames(20);
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_NOTIFY_BEGIN, CMD_S2C_GAME_BEGIN, CMD_S2C_GAME_TURN}));
    // Read for its decode check alone; the result is dropped.
    Read<game::NotifyBegin>(0);
    const auto begin = Read<game::Begin>(1);
    std::vector<int32_t> hand(begin.cards().begin(), begin.cards().end());
    ASSERT_EQ(Sorted(hand), Sorted(test::Cards("3H 4H 5H 8C 8D JS QS AC 2D 9D")));
    EXPECT_EQ(begin.bankerid(), "me");
    auto turn = Read<game::Turn>(2);
    EXPECT_EQ(turn.id(), "me");
    EXPECT_EQ(turn.upcard(), test::Card("8S"));
    int32_t pile = turn.pilenum();
    // 52 - 2 * 10 - 1 = 31.
    EXPECT_EQ(pile, 31) << "52 less two hands and the open card";

    // The open pile: 8C 8D 8S.
    web->SendMsg(CMD_C2S_GAME_PICK, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_PICK});
    const auto open = Read<game::PickCardRsp>(0);
    EXPECT_EQ(open.card(), test::Card("8S"));
    EXPECT_EQ(open.oddcard(), pile) << "the open pile leaves the closed one as it was";
    hand.push_back(open.card());
    web->SendMsg(CMD_C2S_GAME_UPLOAD_CARD, nullptr);
    web->SendMsg(CMD_C2S_TUTORIAL_STEP, nullptr);
    Frames(2);
    EXPECT_TRUE(Take().empty()) << "groups and step requests need no answer";

    web->SendMsg(CMD_C2S_GAME_DISCARD, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_DISCARD});
    const int32_t discarded = Read<game::DiscardCardRsp>(0).card();
    EXPECT_EQ(discarded, test::Card("9D"));
    // Ten cards again: the ten dealt, plus 8S, less 9D.
    hand.erase(std::find(hand.begin(), hand.end(), discarded));
    Frames(10);
    EXPECT_TRUE(Take().empty()) << "the rival takes its time, so the next step has begun";

    // With the 2 and 10 frames before, the rival stays quiet for at least 12 frames after the
    // discard was sent and has finished its whole turn by frame 72.
    Frames(60);
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_TURN, CMD_S2C_GAME_RIVAL_PICK, CMD_S2C_GAME_RIVAL_DISCARD,
                                           CMD_S2C_GAME_TURN}));
    EXPECT_EQ(Read<game::Turn>(0).id(), rival);
    const auto rivalPick = Read<game::RivalPick>(1);
    EXPECT_EQ(rivalPick.id(), rival);
    EXPECT_EQ(rivalPick.card(), -1) << "a closed-pile pick shows no card";
    EXPECT_EQ(rivalPick.oddcard(), pile - 1);
    // The count goes on from 30, so the player's own pick from the closed pile has to report 29.
    pile = rivalPick.oddcard();
    const auto rivalThrow = Read<game::RivalDiscard>(2);
    EXPECT_EQ(rivalThrow.id(), rival);
    turn = Read<game::Turn>(3);
    EXPECT_EQ(turn.id(), "me");
    EXPECT_EQ(turn.upcard(), rivalThrow.card()) << "the rival's throw is the open card";
    EXPECT_EQ(turn.pilenum(), pile);

    // The closed pile: JS QS KS.
    web->SendMsg(CMD_C2S_GAME_PICK, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_PICK});
    const auto closed = Read<game::PickCardRsp>(0);
    EXPECT_EQ(closed.card(), test::Card("KS"));
    EXPECT_EQ(closed.oddcard(), pile - 1);
    hand.push_back(closed.card());
    // Ten cards and the pick make eleven, one more than a declared hand keeps; the declare throws
    // the odd one.
    ASSERT_EQ(hand.size(), 11u);

    web->SendMsg(CMD_C2S_GAME_DECLARE, nullptr);
    Frames(2);
    // One declare brings three replies in a single batch. Their places 0, 1 and 2 are the indexes
    // read below.
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_DECLARE, CMD_S2C_GAME_GIN_ROUND_SETTLE,
                                           CMD_S2C_GAME_RIVAL_SHOWTIME}))
        << "the settlement comes before the show time, whose throw reads it";
    const auto declare = Read<game::DeclareRsp>(0);
    EXPECT_TRUE(declare.succeed());
    EXPECT_EQ(declare.winner(), "me");
    ASSERT_EQ(declare.declares_size(), 2);
    const auto settle = Read<game::GinRummyRoundSettle>(1);
    const auto show = Read<game::RivalDeclareShowTime>(2);
    // Here the show time carries the player's own declare: the id "me" and the 2D thrown with it.
    EXPECT_EQ(show.id(), "me");
    EXPECT_EQ(show.declarecard(), test::Card("2D"));

    // The own rows are the hand less the thrown card; a knock: every meld a
    // run or a set, the deadwood at most 10.
    std::vector<int32_t> own = Values(settle.own_dead());
    for (const game::CardGroup& meld : settle.own_card_group()) {
        std::vector<int32_t> cards = Sorted(Values(meld));
        ASSERT_GE(cards.size(), 3u);
        // A set shares one rank, so all its values leave the same remainder modulo 16.
        const bool set = std::all_of(cards.begin(), cards.end(), [&](int32_t c) { return c % 16 == cards[0] % 16; });
        bool run = true;
        // The cards are sorted, so a run rises by exactly 1. Ranks stay well below 16, so the king
        // of one suit and the ace of another are never neighbours and a run cannot cross suits.
        for (size_t i = 1; i < cards.size(); ++i) run = run && cards[i] == cards[i - 1] + 1;
        EXPECT_TRUE(set || run) << "meld of " << cards.size();
        own.insert(own.end(), cards.begin(), cards.end());
    }
    std::vector<int32_t> held = hand;
    // hand itself stays at eleven cards, because the rival's cards are compared with it below, the
    // thrown 2D included.
    held.erase(std::find(held.begin(), held.end(), show.declarecard()));
    EXPECT_EQ(Sorted(own), Sorted(held));
    const int32_t ownPoints = Points(Values(settle.own_dead()));
    // 3H 4H 5H, 8C 8D 8S and JS QS KS are melds; AC is left over and counts 1. With a point left
    // the declare is a knock, so is_gin must be false.
    EXPECT_EQ(ownPoints, 1);
    EXPECT_FALSE(settle.is_gin());
    EXPECT_TRUE(settle.is_own_jiesuan());
    EXPECT_TRUE(settle.is_own_win());
    EXPECT_TRUE(settle.is_game_over()) << "the tutorial is one round";

    // The rival's rows: ten cards, none of them the player's or on the table;
    // each lay-off is in its deadwood and extends the own meld it names.
    std::vector<int32_t> theirs = Values(settle.op_dead());
    for (const game::CardGroup& meld : settle.op_card_group())
        for (int32_t c : meld.cards()) theirs.push_back(c);
    EXPECT_EQ(theirs.size(), 10u);
    for (int32_t c : theirs) {
        EXPECT_EQ(std::count(hand.begin(), hand.end(), c), 0) << c;
        EXPECT_NE(c, discarded);
        EXPECT_NE(c, rivalThrow.card());
    }
    ASSERT_EQ(settle.fixed_group_size(), 2);
    // The deadwood that will count against the rival: each lay-off found in the loop is taken out
    // of it.
    std::vector<int32_t> kept = Values(settle.op_dead());
    for (const game::GinJiesuanFixedItemData& fixed : settle.fixed_group()) {
        ASSERT_GE(fixed.group_index(), 0);
        // The index is checked at both ends with ASSERT before it is used to fetch the meld.
        ASSERT_LT(fixed.group_index(), settle.own_card_group_size());
        const std::vector<int32_t> meld = Sorted(Values(settle.own_card_group(fixed.group_index())));
        // A direction of 0 puts the card below the run, any other above it. On 3H 4H 5H that means
        // 2H or 6H. The arithmetic fits runs, not sets.
        EXPECT_EQ(fixed.data(), fixed.dir() == 0 ? meld.front() - 1 : meld.back() + 1) << fixed.data();
        EXPECT_EQ(std::count(settle.op_dead().cards().begin(), settle.op_dead().cards().end(), fixed.data()), 1);
        kept.erase(std::find(kept.begin(), kept.end(), fixed.data()));
    }
    // Counted after the lay-offs are gone, so cards placed on the player's melds cost the rival
    // nothing.
    const int32_t rivalPoints = Points(kept);
    EXPECT_EQ(settle.own_round_point(), rivalPoints - ownPoints) << "a knock scores the difference";
    EXPECT_EQ(settle.op_round_point(), 0);
    // With a single round played, the total is that round's score.
    EXPECT_EQ(settle.own_total_point(), settle.own_round_point());
    // The declare reply and the settlement must tell the same story: misc is each side's remaining
    // deadwood points, the rival's again without its lay-offs.
    for (const game::PlayerDeclare& entry : declare.declares())
        EXPECT_EQ(entry.misc(), entry.id() == "me" ? ownPoints : rivalPoints) << entry.id();

    // The game over once the board has played.
    web->SendMsg(CMD_C2S_TUTORIAL_STEP, nullptr);
    Frames(100);
    EXPECT_TRUE(Take().empty()) << "the board plays before the result";
    // The result stays away for the first 100 frames and has to be there by frame 500.
    Frames(400);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_GIN_GAMEOVER});
    const auto over = Read<game::GinRummyGameOver>(0);
    EXPECT_TRUE(over.is_own_win());
    EXPECT_FALSE(over.quit());
    EXPECT_EQ(over.op().roleid(), rival);
    EXPECT_EQ(over.own_total_point(), settle.own_total_point());
    EXPECT_EQ(over.op_total_point(), settle.op_total_point());
    EXPECT_GT(over.total_win(), 0);
    // seats still holds the rival's gold from the enter reply, so the new amount is that gold less
    // the win.
    EXPECT_EQ(over.op().gold(), seats.players(1).info().gold() - over.total_win()) << "the rival pays the win";

    // A second declare (a double press) plays nothing again; the quit is answered.
    web->SendMsg(CMD_C2S_GAME_DECLARE, nullptr);
    web->SendMsg(CMD_C2S_GAME_QUIT, nullptr);
    // Longer than the 500 frames in which the first result came, so a second settlement or game
    // over would show up in this batch.
    Frames(600);
    EXPECT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_QUIT});
    // The capture has been running since the start, so these two checks cover the log of the whole
    // game.
    EXPECT_FALSE(log.Has("failed to read"));
    EXPECT_FALSE(log.Has("failed to run lua"));

    // Closed with its game: no tick and no delayed part afterwards.
    web->AsyClose();
    Frames(600);
    EXPECT_TRUE(Take().empty());
}

// Closed between the declare and the game over (the tutorial left): the
// delayed game over never comes.
TEST_F(Gin10TutorialServer, AClosedServerSendsNoLateGameOver) {
    using enum eMsgId;
    test::LogCapture log;
    for (eMsgId ms : {CMD_C2S_GAME_ENTER, CMD_C2S_GAME_PICK, CMD_C2S_GAME_DISCARD}) {
        web->SendMsg(ms, nullptr);
        // 100 frames outlast each answer, including the deal after the enter and the rival's turn
        // after the discard, so the next request finds the player on turn.
        Frames(100);
    }
    web->SendMsg(CMD_C2S_GAME_PICK, nullptr);
    // Sent right behind the pick with no frames between. The show time as last reply proves that
    // both were handled, in this order.
    web->SendMsg(CMD_C2S_GAME_DECLARE, nullptr);
    Frames(2);
    EXPECT_EQ(Take().back(), CMD_S2C_GAME_RIVAL_SHOWTIME);
    web->AsyClose();
    // Twice the 500 frames in which the open server delivers its result.
    Frames(1000);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(log.Has("failed to run lua"));
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// The packaged gin step file, read as the manager reads it: every step and
// its record parse, the steps use the kinds the gin table has, each card they
// name is one the tutorial server's round puts in the player's reach, and each
// text they show has its English row.
TEST(Gin10TutorialSteps, EveryStepParsesAndNamesCardsAndTextsThatExist) {
    // Type 1 is the gin tutorial. The leading "Assets/" of its path is swapped for the lower-case
    // folder, relative to the working directory, so the test has to run where assets/ lies.
    std::ifstream in(std::string("assets/") + tutorialManager::StepFileOf(1).substr(std::string("Assets/").size()),
                     std::ios::binary);
    ASSERT_TRUE(in) << "the step file is missing";
    std::stringstream text;
    text << in.rdbuf();
    auto steps = GuideLocalDataReader::ParseStepFile(text.str());
    ASSERT_TRUE(steps.ok()) << steps.error().message;
    ASSERT_FALSE(steps->empty());

    test::ResetLua();
    test::UseBuiltinContent();
    // Loads the English table and defines a global Lua helper. A row that exists but is blank
    // counts as missing.
    auto table = XLuaMgr::env().DoString(
        "require 'lua_table/language_eng/localization'\n"
        "function has_text(k) return localization.rows[k] ~= nil and localization.rows[k].val ~= '' end");
    ASSERT_TRUE(table.ok()) << table.error().message;
    auto hasText = [](const std::string& key) {
        // The answer travels through the Lua global found. A script error or a value that is not a
        // bool counts as no text.
        auto r = XLuaMgr::env().DoString("found = has_text('" + key + "')");
        return r.ok() && XLuaMgr::env().Global("found").As<bool>().value_or(false);
    };

    // The deal, the open 8S and the closed pile's KS.
    const std::vector<int32_t> reach = test::Cards("3H 4H 5H 8C 8D JS QS AC 2D 9D 8S KS");
    auto inReach = [&](const std::string& card) {
        auto value = GuideLocalDataReader::CardValue(card);
        // A card text that does not parse is out of reach too, so a misspelt card fails like a
        // wrong one.
        return value.ok() && std::count(reach.begin(), reach.end(), *value) == 1;
    };
    std::set<int32_t> kinds;
    for (size_t i = 0; i < steps->size(); ++i) {
        const GuideLocalData& step = (*steps)[i];
        // Failures name the step counted from 1, while the loop index starts at 0.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        kinds.insert(step.guide_type);
        EXPECT_TRUE(hasText(step.content_str)) << step.content_str;
        if (step.showBtn) {
            EXPECT_TRUE(hasText(step.btn_str)) << step.btn_str;
        }
        if (step.isCardHighLightObj) {
            for (const std::string& card : step.highLightObjList) EXPECT_TRUE(inReach(card)) << card;
        }
        // itemData has a different record for each kind, so the kind decides which parser reads
        // it. An ASSERT that fails in here ends the whole test, not just this step.
        switch (static_cast<guideType>(step.guide_type)) {
            case guideType::NoOperator:
                EXPECT_TRUE(step.showBtn) << "only its button ends it";
                break;
            case guideType::ButtonClick:
            case guideType::PickCard_NormalPile: {
                auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
                ASSERT_TRUE(click.ok()) << click.error().message;
                EXPECT_FALSE(click->btnAbsPath.empty());
                break;
            }
            case guideType::PickCard_DiscardPile:
            case guideType::PokeCard: {
                auto card = GuideLocalDataReader::ParsePokeCard(step.itemData);
                ASSERT_TRUE(card.ok()) << card.error().message;
                EXPECT_TRUE(inReach(card->cardId)) << card->cardId;
                break;
            }
            case guideType::MoveCard: {
                auto move = GuideLocalDataReader::ParseMoveCard(step.itemData);
                ASSERT_TRUE(move.ok()) << move.error().message;
                EXPECT_TRUE(inReach(move->cardId) && inReach(move->_desCardId));
                EXPECT_GE(move->targetIndex, 0);
                // The fan holds eleven cards after a pick, so valid places run from 0 to 10.
                EXPECT_LT(move->targetIndex, 11) << "a place in the 11-card fan";
                break;
            }
            case guideType::GroupCards: {
                auto group = GuideLocalDataReader::ParseGroupCards(step.itemData);
                ASSERT_TRUE(group.ok()) << group.error().message;
                EXPECT_GE(group->cardsList.size(), 3u) << "a meld";
                for (const std::string& card : group->cardsList) EXPECT_TRUE(inReach(card)) << card;
                break;
            }
            default:
                ADD_FAILURE() << "kind " << step.guide_type << " is not the gin table's";
        }
    }
    // The walk has to use each of these seven kinds at least once, and no other.
    EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(steps->front().trigger_type, static_cast<int32_t>(guideTriggerType::MessageTrigger))
        << "the walk starts once the deal has played";
    // Guards the size() - 2 below, which would wrap around to a huge index for a single step.
    ASSERT_GE(steps->size(), 2u);
    EXPECT_EQ((*steps)[steps->size() - 2].trigger_type, static_cast<int32_t>(guideTriggerType::LocalTrigger))
        << "a step comes with the settlement board and hands over to the result";
    EXPECT_EQ(steps->back().trigger_type, static_cast<int32_t>(guideTriggerType::MessageTrigger))
        << "the last step waits for the game's result: its end leaves the table after the game over";
}

}  // namespace
}  // namespace poke
