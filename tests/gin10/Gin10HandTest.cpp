// The own hand at a gin table: the deal, picks shown before the reply and
// corrected by it, discards and their repairs, the fan's reorders, the gin
// and knock analysis and the declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/gin10/Gin10CardGroupFunctionModel.h"
#include "client/table/RoundInfo.h"
#include "tests/gin10/Gin10Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::GinCards;
using test::kOwnId;
using test::kRivalId;

// Three finished melds, the club run, the fours and the heart run, plus a lone king. An eleventh
// card can therefore be picked and the king thrown without breaking a meld.
const char* const kDealt = "AC 2C 3C 4D 4S 4H 7H 8H 9H KS";

game::CardGroup Group(std::string_view cards) {
    game::CardGroup group;
    for (int32_t c : Cards(cards)) group.add_cards(c);
    return group;
}

std::vector<int32_t> GroupCards(const game::CardGroup& group) { return {group.cards().begin(), group.cards().end()}; }

struct GinHand : test::Gin10Table {
    // Records only the events listed in SetUp, so exact comparisons with its list say nothing
    // about other events.
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin10Table::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::ePickCard, eMsg::eDiscardAni, eMsg::eDiscardCard, eMsg::eForceDiscard, eMsg::eFreshCards,
            eMsg::eFreshTurn, eMsg::eRefreshTutorial, eMsg::eDiscardCardFreshEnd});
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the log goes while the scene it was made in still
        // stands.
        bus.reset();
        Gin10Table::TearDown();
    }
    // Dealt kDealt, the own turn open with the open pile's `up` and the closed pile's `pile`.
    void OwnTurn(int32_t up, int32_t pile) {
        // A fresh table and link each time.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        // The release above also means a new wire, so request counts start from zero on each call.
        Deal(Cards(kDealt));
        // The deal's shuffle is not what these tests look at.
        std::vector<GinPokeData> order = GinCards(kDealt);
        Game().SetCards(order);
        // The shown hand and the server's hand are separate lists. Both are set to the same order,
        // or a later repair of one from the other would start from a mismatch.
        Game().mOriCards_ = Cards(kDealt);
        Turn(kOwnId, up, pile, 20);
        // The deal and the turn raise watched events too; clearing here lets tests count from the
        // open turn.
        bus->Clear();
    }
    // The card goes to the end because a pick is appended to the fan, which the tests compare in
    // order.
    static std::vector<int32_t> With(std::string_view hand, int32_t card) {
        std::vector<int32_t> out = Cards(hand);
        out.push_back(card);
        return out;
    }
};

// Each pick as the player taps it, then as the server answers it.
TEST_F(GinHand, APickIsShownAtOnceAndTheReplyConfirmsOrCorrectsIt) {
    // None of the three is in kDealt, so a pick can be told from a dealt card by its value.
    const int32_t up = Card("5C"), pile = Card("6D"), other = Card("QH");
    struct Case {
        const char* what;
        int32_t type;
        int32_t reply;  // the card the server names
        uint16_t error;
        // What the player sees and what the server is known to hold; the two must agree again once
        // the reply is handled.
        std::vector<int32_t> hand, server;
        int remain;
        // How often each event is raised over the whole pick, tap and reply together.
        int picks, discardAnis, freshCards;
        int32_t discardCard;  // -1: not looked at
        bool picked;
    };
    // A right guess raises ePickCard once; a wrong one raises it twice, for the tap and for the
    // correction. A refusal takes the card back out, refreshes the fan once and leaves the pile at
    // 20. When the open pile's card turns out not to be the player's, it also flies back, hence
    // one eDiscardAni and the up card as the discard again.
    const Case cases[] = {
        {"closed pile, right card", pickCardType::mPile, pile, 0, With(kDealt, pile), With(kDealt, pile), 19, 1, 0, 0,
         -1, true},
        {"closed pile, another card", pickCardType::mPile, other, 0, With(kDealt, other), With(kDealt, other), 19, 2, 0,
         0, -1, true},
        {"closed pile, refused", pickCardType::mPile, 0, 7, Cards(kDealt), Cards(kDealt), 20, 1, 0, 1, -1, false},
        {"open pile, right card", pickCardType::mDiscardPile, up, 0, With(kDealt, up), With(kDealt, up), 19, 1, 0, 0,
         -1, true},
        {"open pile, another card", pickCardType::mDiscardPile, other, 0, With(kDealt, other), With(kDealt, other), 19,
         2, 1, 0, up, true},
        {"open pile, refused", pickCardType::mDiscardPile, 0, 7, Cards(kDealt), Cards(kDealt), 20, 1, 1, 1, up, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnTurn(up, pile);
        // The tips log belongs to the fixture and outlives the table, so the refusal text of an
        // earlier row would still be in it.
        netTips->tips.clear();
        const size_t sentBefore = wire->sent.size();
        ASSERT_TRUE(Game().SetCachePickCard(c.type, c.type == pickCardType::mPile ? pile : up));
        ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 1u);
        EXPECT_EQ(wire->Last<game::PickCard>(eMsgId::CMD_C2S_GAME_PICK).picktype(), c.type);
        EXPECT_EQ(Hand().back(), c.type == pickCardType::mPile ? pile : up) << "shown before the reply";
        // A tap on the closed pile lowers the count at once, from 20 to 19. A tap on the open pile
        // takes nothing from the closed one, so the count stays 20 until the reply.
        EXPECT_EQ(Game().GetRemainCardNum(), c.type == pickCardType::mPile ? 19 : 20);

        game::PickCardRsp reply;
        reply.set_card(c.reply);
        reply.set_oddcard(19);
        // A refusal carries the error code and no body, so the reply filled in above goes unused
        // in those rows.
        if (c.error) wire->PushEmpty(eMsgId::CMD_S2C_GAME_PICK, c.error);
        else wire->Push(eMsgId::CMD_S2C_GAME_PICK, reply);
        Frame();

        EXPECT_EQ(Hand(), c.hand);
        EXPECT_EQ(Game().OriCards(), c.server);
        EXPECT_EQ(Game().GetRemainCardNum(), c.remain);
        EXPECT_EQ(bus->Count(eMsg::ePickCard), c.picks);
        EXPECT_EQ(bus->Count(eMsg::eDiscardAni), c.discardAnis);
        EXPECT_EQ(bus->Count(eMsg::eFreshCards), c.freshCards);
        if (c.discardCard >= 0) {
            EXPECT_EQ(Game().GetDiscardCard(), c.discardCard);
        }
        EXPECT_EQ(Game().isTurnPickCard(), c.picked);
        // Correcting or undoing a pick is local work: the tap's request is the only thing sent.
        EXPECT_EQ(wire->sent.size(), sentBefore + 1) << "one request in all";
        if (c.error) {
            // Back at -1 the turn's pick is free again; otherwise the second tap below would be
            // turned down as a repeat.
            EXPECT_EQ(Game().mCachePickType, -1);
            EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_7"}));
            // The player may pick again.
            EXPECT_TRUE(Game().SetCachePickCard(pickCardType::mPile, pile));
            EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 2u);
        } else {
            EXPECT_EQ(Game().GetPickCard(), c.reply);
            // With the pick confirmed the hand has eleven cards, so one of them may be thrown.
            EXPECT_TRUE(Game().isCanDiscardCard(Card("AC")));
        }
    }
}

TEST_F(GinHand, ThePickAndTheDiscardReplyTellTheTutorial) {
    int triggers = 0;
    // Works on a copy of the hooks in place, because starting from empty ones would drop the
    // fixture's connection hook and leave the test without its wire.
    Gin10Rummy::Hooks hooks = Gin10Rummy::GetHooks();
    hooks.triggerTutorial = [&] { ++triggers; };
    Gin10Rummy::SetHooks(hooks);
    OwnTurn(Card("5C"), Card("6D"));
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("6D")));
    // No reply has been pushed yet, so this first call comes from the tap itself.
    EXPECT_EQ(triggers, 1);
    Game().DiscardCard(Card("KS"));
    game::DiscardCardRsp reply;
    reply.set_card(Card("KS"));
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, reply);
    Frame();
    EXPECT_EQ(triggers, 2);
}

TEST_F(GinHand, APileTapOutOfTurnOrTwiceInATurnIsRefused) {
    Deal(Cards(kDealt));
    Turn(kRivalId, Card("5C"), Card("6D"), 20);
    EXPECT_FALSE(Game().SetCachePickCard(pickCardType::mPile, Card("6D")));
    EXPECT_FALSE(Game().isCanDiscardCard(Card("AC")));
    Turn(kOwnId, Card("5C"), Card("6D"), 20);
    EXPECT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("6D")));
    EXPECT_FALSE(Game().SetCachePickCard(pickCardType::mDiscardPile, Card("5C")));
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 1u);
    // Ten dealt and one shown pick; the refused second tap added neither a card nor a request.
    EXPECT_EQ(Game().mCards().size(), 11u);

    // The next turn ends the pick; a refusal replayed with no pick of this client changes nothing.
    Turn(kRivalId, Card("5C"), Card("6D"), 19);
    EXPECT_EQ(Game().mCachePickType, -1);
    // Ending the pick also clears the picked flag, so the rival's turn does not inherit it.
    EXPECT_FALSE(Game().isTurnPickCard());
    const std::vector<int32_t> before = Hand();
    // With the cached pick type at -1 there is nothing to take back: no card may leave the hand
    // and no tip may appear.
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_PICK, 7);
    Frame();
    EXPECT_EQ(Hand(), before);
    EXPECT_TRUE(netTips->tips.empty());
}

TEST_F(GinHand, AReplyWithoutAShownPickShowsTheServersCard) {
    OwnTurn(Card("5C"), Card("6D"));
    game::PickCardRsp reply;
    reply.set_card(Card("JD"));
    // 18 is not the 19 that counting down from 20 would give, so the check below shows that the
    // number comes from the reply.
    reply.set_oddcard(18);
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, reply);
    Frame();
    EXPECT_EQ(Hand(), With(kDealt, Card("JD")));
    EXPECT_EQ(Game().GetRemainCardNum(), 18);
    // One event, against two for a corrected pick, since nothing was shown beforehand.
    EXPECT_EQ(bus->Count(eMsg::ePickCard), 1);
    EXPECT_TRUE(Game().isTurnPickCard());
}

TEST_F(GinHand, ADiscardLeavesTheHandAndTheGroupsAndTheReplyTakesItFromTheServersHand) {
    OwnTurn(Card("5C"), Card("6D"));
    Game().DiscardCard(Card("KS"));
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 0u) << "ten cards: nothing to discard";
    EXPECT_EQ(Hand().size(), 10u);

    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("6D")));
    // The king sits alone in a group and the heart run is in no group at all. Throwing the king
    // must drop its emptied group, while the ungrouped hearts stay in the hand.
    Game().mCardGroups = {Group("AC 2C 3C"), Group("KS"), Group("4D 4S 4H 6D")};
    // The tap raised events of its own; from here on only the discard counts.
    bus->Clear();
    Game().DiscardCard(Card("KS"));
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 1u);
    const auto sent = wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD);
    EXPECT_EQ(sent.discard(), Card("KS"));
    ASSERT_EQ(sent.groups_size(), 2) << "the group left empty is dropped";
    EXPECT_EQ(GroupCards(sent.groups(1)), Cards("4D 4S 4H 6D"));
    EXPECT_EQ(Game().mCardGroups.size(), 2u);
    EXPECT_EQ(Hand(), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H 6D"));
    EXPECT_EQ(bus->Count(eMsg::eDiscardAni), 1);
    EXPECT_EQ(Game().GetDiscardCard(), Card("KS"));

    // The pick's reply arrives after the player has already thrown. The server's hand still has to
    // gain 6D before the discard reply takes KS out, so the replies are pushed in that order.
    game::PickCardRsp pick;
    pick.set_card(Card("6D"));
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, pick);
    game::DiscardCardRsp reply;
    reply.set_card(Card("KS"));
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, reply);
    Frame();
    // The replies move this list from ten cards to eleven and back to ten, independent of what the
    // fan already shows.
    EXPECT_EQ(Game().OriCards(), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H 6D"));
    EXPECT_EQ(bus->Count(eMsg::eDiscardAni), 1) << "the card had already flown";
    EXPECT_EQ(bus->Count(eMsg::eDiscardCard), 1);
}

TEST_F(GinHand, ADiscardReplyFindingTheCardStillShownRepairsTheHandFirst) {
    OwnTurn(Card("5C"), Card("6D"));
    // A replay: the server's hand has the pick; the shown hand is in the player's own order.
    Game().mOriCards_ = With(kDealt, Card("6D"));
    // Ten cards in reverse, without the 6D that the server's hand holds, so the repair has both an
    // order to keep and a card to add.
    Game().SetCards(GinCards("KS 9H 8H 7H 4H 4S 4D 3C 2C AC"));
    bus->Clear();
    game::DiscardCardRsp reply;
    reply.set_card(Card("9H"));
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, reply);
    Frame();
    // The repair makes it KS 9H 8H 7H 4H 4S 4D 3C 2C AC 6D, and only then does 9H leave. Removing
    // first would work on a hand that lacks the pick.
    EXPECT_EQ(Hand(), Cards("KS 8H 7H 4H 4S 4D 3C 2C AC 6D")) << "fan order kept, the missing card appended";
    // The whole list is compared, so the flight must come before the discard event and no other
    // watched event may slip in, such as a fan refresh.
    ASSERT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eDiscardAni, eMsg::eDiscardCard}));
    EXPECT_EQ(Game().GetDiscardCard(), Card("9H"));
}

TEST_F(GinHand, AForcedDiscardTrustsTheServersHand) {
    OwnTurn(Card("5C"), Card("6D"));
    // The server picked for the player (6D) and throws the king.
    Game().mOriCards_ = With(kDealt, Card("6D"));
    game::ForceDiscard forced;
    forced.set_card(Card("KS"));
    wire->Push(eMsgId::CMD_S2C_GAME_FORCE_DISCARD, forced);
    Frame();
    // The fan never showed 6D. It is filled in from the server's hand and the king taken out, so
    // the count stays at ten.
    EXPECT_EQ(Hand(), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H 6D"));
    EXPECT_EQ(Game().OriCards(), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H 6D"));
    EXPECT_EQ(Game().GetForceDiscardCard(), Card("KS"));
    EXPECT_EQ(bus->Count(eMsg::eForceDiscard), 1);
}

TEST_F(GinHand, TheHandRepairKeepsFanOrderDropsStrangersAndAppendsInServerOrder) {
    Game().mOriCards_ = Cards("AC 2C 3C QH JD");
    // Ten cards, because SetCards turns down nine or twelve and the repair would then run on the
    // old hand.
    Game().SetCards(GinCards("3C 5S AC 3C KD 2C 9H 9D 8D 7D"));
    Game().RebuildClientCards();
    // 3C and AC stay, 5S between them goes, the second 3C goes because the server holds one, KD
    // goes, 2C stays and the four nines, eights and sevens go. QH and JD are then appended as the
    // server lists them.
    EXPECT_EQ(Hand(), Cards("3C AC 2C QH JD"));
}

TEST_F(GinHand, TheFansReordersAreCheckedBeforeTheyChangeTheHand) {
    // Eleven cards, so the last valid place is 10 and 11 is the first one past the end.
    const char* hand = "AC 2C 3C 4D 4S 4H 7H 8H 9H KS QD";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<int32_t> after;
        const char* error;  // "" none
    };
    // A refused change must leave the hand exactly as it was and log its reason. The last row
    // gives the hand back to its own setter, which must not lose cards by clearing the list it is
    // reading.
    const Case cases[] = {
        {"first to the end", [] { Game().ChangeCard(0, 10); }, Cards("2C 3C 4D 4S 4H 7H 8H 9H KS QD AC"), ""},
        {"one past the end", [] { Game().ChangeCard(0, 11); }, Cards(hand), "ChangeCard ori:0 to :11"},
        {"negative", [] { Game().ChangeCard(-1, 2); }, Cards(hand), "ChangeCard ori:-1 to :2"},
        {"nine cards", [] { Game().SetCards(GinCards("AC 2C 3C 4D 4S 4H 7H 8H 9H")); }, Cards(hand),
         "cards number = 9"},
        {"twelve cards", [] { Game().SetCards(GinCards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS QD JD")); }, Cards(hand),
         "cards number = 12"},
        {"ten cards", [] { Game().SetCards(GinCards("KS 2C 3C 4D 4S 4H 7H 8H 9H AC")); },
         Cards("KS 2C 3C 4D 4S 4H 7H 8H 9H AC"), ""},
        {"its own list", [] { Game().SetCards(Game().mCards()); }, Cards(hand), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().SetCards(GinCards(hand));
        // Setting the row's starting hand refreshes the fan as well, and that refresh must not be
        // counted as the change's.
        bus->Clear();
        test::LogCapture log;
        c.change();
        EXPECT_EQ(Hand(), c.after);
        if (*c.error) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
            // No refresh on a refused change: the fan would redraw for nothing.
            EXPECT_EQ(bus->Count(eMsg::eFreshCards), 0);
        } else {
            EXPECT_EQ(bus->Count(eMsg::eFreshCards), 1);
        }
    }
}

TEST_F(GinHand, TheAnalysisFindsGinKnockAndTheCardToThrow) {
    struct Case {
        const char* what;
        const char* hand;
        bool knockGin;  // the table allows gin only
        bool gin, knock;
        // The points left over. When a gin or knock is found the thrown card is already taken off;
        // otherwise each unmatched card counts.
        int32_t deadwood;
        const char* discard;  // "" not looked at
        const char* willThrow;  // "" -1
    };
    // With 4C and 9D unmatched, throwing the nine leaves 4, within the limit of 10, so it is a
    // knock. In a gin-only table the same hand gets no knock and keeps all 4 + 9 = 13 points. When
    // all eleven match, 4C can go because AC 2C 3C still stands, and no card is suggested. The
    // ten-card row has 10 points yet no knock, as there is no eleventh card to throw.
    const Case cases[] = {
        {"gin with one unmatched card", "AC 2C 3C 4D 4S 4H 7H 8H 9H TH KS", false, true, false, 0, "KS", "KS"},
        {"4 and 9 points, limit 10", "AC 2C 3C 4D 4S 4H 7H 8H 9H 4C 9D", false, false, true, 4, "9D", "9D"},
        {"4 and 9 points, limit 0", "AC 2C 3C 4D 4S 4H 7H 8H 9H 4C 9D", true, false, false, 13, "", "9D"},
        {"all matched", "AC 2C 3C 4C 5D 5S 5H 7H 8H 9H TH", false, true, false, 0, "4C", ""},
        {"picture cards count 10", "AC 2C 3C 4D 4S 4H 7H 8H 9H KD QS", false, false, true, 10, "KD", "QS"},
        {"ten cards", "AC 2C 3C 4D 4S 4H 7H 8H 9H KS", false, false, false, 10, "", "KS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the strategy is created, so each row's strategy is built under its own
        // rule and not the previous row's.
        GinEntryUtil::mGinMatchInfo()->mutable_game_detail()->set_knock_gin(c.knockGin);
        Game().CreateStrategy();
        Game().SetCards(GinCards(c.hand));
        Game().CalcStrategy();
        EXPECT_EQ(Game().mIsGen, c.gin);
        EXPECT_EQ(Game().mIsKike, c.knock);
        EXPECT_EQ(Game().mKikeNum, c.deadwood);
        if (*c.discard) {
            EXPECT_EQ(Game().mGinOrKikeDiscardCard.mValue, Card(c.discard));
        }
        EXPECT_EQ(Game().GetWillThrowCard(), *c.willThrow ? Card(c.willThrow) : -1);
        // The result runs parallel to the hand, one entry per card at the same index, so code may
        // go from one to the other by position.
        ASSERT_EQ(Game().mCalResult.size(), Game().mCards().size());
        for (size_t i = 0; i < Game().mCalResult.size(); ++i)
            EXPECT_EQ(Game().mCalResult[i]->mValue, Game().mCards()[i].mValue) << "fan order, at " << i;
    }
    // Before any analysis there is nothing to throw.
    Gin10Rummy::StaticRelease();
    // The last row's analysis went with the released table, so this asks a new one.
    EXPECT_EQ(Game().GetWillThrowCard(), -1);
}

TEST_F(GinHand, ADeclarationSendsTheGroupsWithoutTheThrownCardAndLeavesTheHand) {
    Seat();
    Game().SetCards(GinCards("AC 2C 3C 4D 4S 4H 7H 8H 9H TH KS"));
    // The thrown king is declared in a group of its own; four groups go in and three go out, the
    // emptied one dropped.
    Game().DeclareCard(Card("KS"), {Group("AC 2C 3C"), Group("4D 4S 4H"), Group("7H 8H 9H TH"), Group("KS")});
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DECLARE), 1u);
    const auto sent = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
    EXPECT_EQ(sent.declare(), Card("KS"));
    ASSERT_EQ(sent.groups_size(), 3);
    EXPECT_EQ(GroupCards(sent.groups(2)), Cards("7H 8H 9H TH"));
    // Declaring only asks. The card leaves the hand later, when the server's show time names it.
    EXPECT_EQ(Game().mCards().size(), 11u);

    // The declare goes out even while a replay blocks other requests.
    Game().mStopSendMsg_ = true;
    Game().DeclareCard(Card("TH"), {Group("7H 8H 9H TH")});
    // Put back at once so that the flag does not hold up later requests of this table.
    Game().mStopSendMsg_ = false;
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DECLARE), 2u);
}

TEST_F(GinHand, TheDealShufflesOnlyTheLastSevenPlaces) {
    // Two cards always swap; one stays; each swap moves one of the last seven earlier.
    google::protobuf::RepeatedField<int32_t> two;
    two.Add(1);
    two.Add(2);
    // Two places leave a single possible swap, so the result is known whatever the seed.
    Gin10Rummy::RandomCards(&two);
    EXPECT_EQ(std::vector<int32_t>(two.begin(), two.end()), (std::vector<int32_t>{2, 1}));
    // Many seeds, because one shuffle could pass by luck.
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        google::protobuf::RepeatedField<int32_t> cards;
        for (int32_t c : Cards(kDealt)) cards.Add(c);
        Gin10Rummy::RandomCards(&cards);
        std::vector<int32_t> shuffled(cards.begin(), cards.end());
        std::vector<int32_t> sorted = shuffled, dealt = Cards(kDealt);
        std::sort(sorted.begin(), sorted.end());
        std::sort(dealt.begin(), dealt.end());
        // Sorted, both must be equal: the shuffle may move cards but not lose or double one.
        EXPECT_EQ(sorted, dealt) << "seed " << seed;
        // kDealt has no repeated card, so any net move shows; an unchanged order would mean the
        // swaps cancelled out.
        EXPECT_NE(shuffled, Cards(kDealt)) << "seed " << seed;
    }
}

TEST_F(GinHand, TheDealTakesTenCardsAndLogsAnyOtherCount) {
    struct Case {
        int dealt;
        size_t held;
        bool error;
    };
    const std::vector<int32_t> deck = Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC");
    // Nine and none are kept as they came and logged, while twelve are cut to the first ten, so
    // held differs from dealt only there.
    for (const Case& c : {Case{10, 10, false}, Case{9, 9, true}, Case{0, 0, true}, Case{12, 10, true}}) {
        SCOPED_TRACE(c.dealt);
        test::LogCapture log;
        Deal(std::vector<int32_t>(deck.begin(), deck.begin() + c.dealt));
        EXPECT_EQ(Game().mCards().size(), c.held);
        EXPECT_EQ(Game().OriCards().size(), c.held);
        for (size_t i = 0; i < c.held; ++i) {
            // Both lists carry the shuffled order, so the server's hand and the fan start out
            // equal place by place.
            EXPECT_EQ(Game().mCards()[i].mValue, Game().OriCards()[i]);
            EXPECT_FALSE(Game().mCards()[i].mIsJoker());
        }
        EXPECT_EQ(log.Has(engine::LogType::Error, "failed to deal 10 gin cards"), c.error);
        // The dealing stage plays for a wrong count as well; the error does not stop the round.
        EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGinRummyStage::eDealingCard));
    }
    // A hand left from the last deal is logged and replaced.
    test::LogCapture log;
    game::Begin begin;
    begin.set_gameid(1);
    begin.set_joker(-1);
    for (int32_t c : Cards(kDealt)) begin.add_cards(c);
    // Pushed directly instead of through Deal, which would enter the table again. The ten cards
    // kept from the twelve-card row are therefore still in the hand.
    wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    Frame();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "10 cards were left"));
    // Ten and not twenty: the new deal replaces the leftovers instead of adding to them.
    EXPECT_EQ(Game().mCards().size(), 10u);
}

TEST_F(GinHand, TurnsTellWhoseTurnItIsAndTheGroupModelRefreshesTheFan) {
    Deal(Cards(kDealt));
    bus->Clear();
    Turn(kOwnId, Card("5C"), Card("6D"), 21);
    EXPECT_TRUE(Game().mIsMyTurn());
    EXPECT_EQ(Game().GetRemainCardNum(), 21);
    EXPECT_EQ(bus->Count(eMsg::eFreshTurn), 1);
    EXPECT_EQ(bus->Count(eMsg::eRefreshTutorial), 1);
    Turn(kRivalId, Card("5C"), Card("6D"), 20);
    EXPECT_FALSE(Game().mIsMyTurn());
    // Still one from the own turn before, so the rival's turn added none.
    EXPECT_EQ(bus->Count(eMsg::eRefreshTutorial), 1) << "only on the own turn";

    Gin10CardGroupFunctionModel model;
    // The cached pick is the same card as the one handed to the model, as it would be after a tap.
    Game().mCachePickCard = Card("6D");
    bus->Clear();
    model.PickCard(GinPokeData(Card("6D"), -1));
    ASSERT_EQ(bus->Count(eMsg::eFreshCards), 1);
    // any_cast asks for the exact type and throws on another, so the event's extra must stay an
    // int32_t.
    EXPECT_EQ(std::any_cast<int32_t>(*bus->LastExtra(eMsg::eFreshCards)), Card("6D"));
    bus->Clear();
    model.DiscardCard(GinPokeData(Card("6D"), -1));
    model.ForceDiscardCard(GinPokeData(Card("6D"), -1));
    // Each of the two discards refreshes first and reports the end after it; listeners waiting for
    // the end rely on the fan being up to date.
    EXPECT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eFreshCards, eMsg::eDiscardCardFreshEnd, eMsg::eFreshCards,
                                            eMsg::eDiscardCardFreshEnd}));
}

}  // namespace
}  // namespace poke
