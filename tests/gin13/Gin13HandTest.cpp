// The own hand through server frames: the deal, turns, picks shown before the
// reply and rolled back when it refuses, discards, the discard gate and the
// groups the server is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/RoundInfo.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// Thirteen cards: a pure run, a run with a printed joker, a set and four loose cards.
const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");

struct OwnHand : test::Gin13Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin13Table::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::eStartGame, eMsg::eBucklePoolGold, eMsg::eFreshTurn, eMsg::ePickCard, eMsg::ePickCardClick,
            eMsg::eDiscardAni, eMsg::eDiscardCard, eMsg::eFreshCards, eMsg::eForceDiscard, eMsg::eRivalPickCard,
            eMsg::eUpdateCardSequence});
    }
    void TearDown() override {
        bus.reset();
        Gin13Table::TearDown();
    }
    // The hand's groups as the server would be told them: every card once, in hand order.
    static void ExpectGroupsCoverHand() {
        Game().CalcStrategy();
        std::vector<int32_t> grouped;
        for (const auto& group : Game().mServerGroups)
            for (int32_t c : group->cards()) grouped.push_back(c);
        EXPECT_EQ(grouped, Hand());
        int32_t counted = 0;
        for (const auto& g : Game().mGroups->GetGroups()) counted += static_cast<int32_t>(g.Pokes().size());
        EXPECT_EQ(counted, static_cast<int32_t>(Hand().size()));
    }
    static std::vector<int32_t> Sorted(std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(OwnHand, TheDealGivesThirteenCardsMovesOnlyTheLastSevenAndPlaysTheDealingStage) {
    Deal(kDeal, 7);
    EXPECT_EQ(Sorted(Hand()), Sorted(kDeal));
    EXPECT_EQ(Sorted(Game().OriCards()), Sorted(kDeal));
    EXPECT_EQ(Game().mCurrentJoker, 7);
    EXPECT_EQ(GinPokeData::GetDefalutJokerV(), 7);
    EXPECT_EQ(Game().mDeclareTime, 30);
    EXPECT_EQ(Game().GetTurnTime(), 15);
    EXPECT_EQ(Game().GetBankerPosId(), 1);
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGameStage::eDealingCard));
    EXPECT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eStartGame, eMsg::eBucklePoolGold}));
    // The client shows the hand in the server's order but for the last seven places.
    EXPECT_NE(Hand(), kDeal) << "seeded: the shuffle moves something";
}

// Each of the last seven places swaps once with an earlier one: so each of
// places 6..12 ends with another card than it was dealt, and each of places
// 0..5 holds its own card or one dealt to places 6..12.
TEST_F(OwnHand, RandomCardsSwapsTwoCardsAndKeepsEveryCardOfALongHand) {
    google::protobuf::RepeatedField<int32_t> two;
    two.Add(1);
    two.Add(2);
    Gin13Rummy::RandomCards(&two);
    EXPECT_EQ(std::vector<int32_t>(two.begin(), two.end()), (std::vector<int32_t>{2, 1}));

    ASSERT_EQ(kDeal.size(), 13u);
    auto dealtAt = [](int32_t card) {
        return static_cast<size_t>(std::find(kDeal.begin(), kDeal.end(), card) - kDeal.begin());
    };
    bool frontMoved = false;
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        google::protobuf::RepeatedField<int32_t> hand(kDeal.begin(), kDeal.end());
        Gin13Rummy::RandomCards(&hand);
        const std::vector<int32_t> after(hand.begin(), hand.end());
        ASSERT_EQ(Sorted(after), Sorted(kDeal));
        for (size_t p = 6; p < 13; ++p) EXPECT_NE(after[p], kDeal[p]) << "place " << p << " kept its card";
        for (size_t p = 0; p < 6; ++p) {
            const size_t from = dealtAt(after[p]);
            EXPECT_TRUE(from == p || from >= 6) << "place " << p << " holds the card of place " << from;
            frontMoved = frontMoved || from != p;
        }
    }
    EXPECT_TRUE(frontMoved) << "the early places are swap partners too";
    Gin13Rummy::RandomCards(nullptr);  // no list: nothing to do
}

TEST_F(OwnHand, APickAndADiscardOfTheOwnTurnWithTheHandAnalysedAfterEach) {
    Deal(kDeal);
    ExpectGroupsCoverHand();
    const int32_t up = Card("8C");
    const int32_t pile = Card("AD");
    Turn(test::kOwnId, up, pile, 60);
    ASSERT_TRUE(Game().mIsMyTurn());
    EXPECT_TRUE(GlobalDataUtil::Instance().mRoundInfo()->isMyTurn);
    EXPECT_FALSE(Game().isCanDiscardCard(pile)) << "nothing picked yet";

    // The closed-pile click: the request goes out, the card shows at once.
    bus->Clear();
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, pile));
    EXPECT_EQ(wire->Last<game::PickCard>(eMsgId::CMD_C2S_GAME_PICK).picktype(), 0);
    EXPECT_EQ(Game().GetRemainCardNum(), 59);
    EXPECT_EQ(Hand().size(), 14u);
    EXPECT_EQ(Hand().back(), pile);
    EXPECT_EQ(bus->Count(eMsg::ePickCard), 1);
    EXPECT_FALSE(Game().SetCachePickCard(pickCardType::mDiscardPile, up)) << "one pick a turn";
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 1u);
    ExpectGroupsCoverHand();

    // The reply names the shown card: the hand stays as it is.
    game::PickCardRsp reply;
    reply.set_card(pile);
    reply.set_oddcard(59);
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, reply);
    Frame();
    EXPECT_EQ(Hand().size(), 14u);
    EXPECT_EQ(Game().OriCards().size(), 14u);
    EXPECT_TRUE(Game().isCanDiscardCard(pile));

    // The discard: out of hand and groups, announced, sent.
    const int32_t thrown = Card("KC");
    Game().DiscardCard(thrown);
    EXPECT_EQ(Held(thrown), 0);
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(bus->Count(eMsg::eDiscardAni), 1);
    const auto sent = wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD);
    EXPECT_EQ(sent.discard(), thrown);
    for (const game::CardGroup& g : sent.groups()) {
        EXPECT_FALSE(g.cards().empty());
        EXPECT_EQ(std::count(g.cards().begin(), g.cards().end(), thrown), 0);
    }
    game::DiscardCardRsp done;
    done.set_card(thrown);
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, done);
    Frame();
    EXPECT_EQ(bus->Count(eMsg::eDiscardCard), 1);
    EXPECT_EQ(bus->Count(eMsg::eDiscardAni), 1) << "the card had already left the hand";
    EXPECT_TRUE(GlobalDataUtil::Instance().mRoundInfo()->isDiscard);
    EXPECT_EQ(Sorted(Game().OriCards()), Sorted(Hand()));
    ExpectGroupsCoverHand();

    // The next seat's turn ends the pick of this one.
    Turn("r-b", thrown, Card("2C"), 58);
    EXPECT_FALSE(Game().mIsMyTurn());
    EXPECT_FALSE(Game().isTurnPickCard());
    EXPECT_EQ(Game().GetPickCard(), -1);
    EXPECT_FALSE(Game().isCanDiscardCard(thrown));
}

TEST_F(OwnHand, TheDiscardGateOpensOnlyAfterAPickInTheOwnTurn) {
    Deal(kDeal);
    struct Case {
        const char* turn;
        bool pick;
        bool open;
    };
    const Case cases[] = {{"r-b", false, false}, {"r-b", true, false}, {test::kOwnId, false, false},
                          {test::kOwnId, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turn) + (c.pick ? " after a pick" : " without a pick"));
        Turn(c.turn, Card("8C"), Card("AD"), 40);
        if (c.pick) Game().SetCachePickCard(pickCardType::mPile, Card("AD"));
        EXPECT_EQ(Game().isCanDiscardCard(Card("4H")), c.open);
    }
    // Thirteen cards in hand: a discard sends nothing and keeps the hand.
    Gin13Rummy::StaticRelease();
    Deal(kDeal);
    Turn(test::kOwnId, Card("8C"), Card("AD"), 40);
    const size_t before = wire->Count(eMsgId::CMD_C2S_GAME_DISCARD);
    Game().DiscardCard(Hand().front());
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), before);
    EXPECT_EQ(Hand().size(), 13u);
}

// A refused pick takes back what the client showed before the reply.
TEST_F(OwnHand, ARefusedPickRollsTheShownCardBackToItsPile) {
    struct Case {
        int32_t pile;
        int32_t remainAfter;  // closed pile count after the refusal
        int discardAnis;
    };
    const int32_t up = Card("8C");
    const int32_t closed = Card("AD");
    for (const Case& c : {Case{pickCardType::mPile, 60, 0}, Case{pickCardType::mDiscardPile, 60, 1}}) {
        SCOPED_TRACE(c.pile == pickCardType::mPile ? "closed pile" : "open pile");
        Deal(kDeal);
        Turn(test::kOwnId, up, closed, 60);
        const std::vector<int32_t> before = Hand();
        const int32_t shown = c.pile == pickCardType::mPile ? closed : up;
        ASSERT_TRUE(Game().SetCachePickCard(c.pile, shown));
        bus->Clear();
        netTips->tips.clear();

        wire->PushEmpty(eMsgId::CMD_S2C_GAME_PICK, 7);
        Frame();
        EXPECT_EQ(Hand(), before);
        EXPECT_EQ(Game().GetRemainCardNum(), c.remainAfter);
        EXPECT_EQ(Game().mPickCardCound, 0);
        EXPECT_EQ(Game().mCachePickType, pickCardType::mNoUse);
        EXPECT_EQ(Game().GetPickCard(), -1);
        EXPECT_FALSE(Game().isTurnPickCard());
        EXPECT_EQ(bus->Count(eMsg::eDiscardAni), c.discardAnis);
        if (c.pile == pickCardType::mDiscardPile) {
            EXPECT_EQ(Game().GetDiscardCard(), up);
        }
        EXPECT_EQ(bus->Count(eMsg::eFreshCards), 1);
        EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_7"}));
        // The turn is still open: the player may pick again.
        EXPECT_TRUE(Game().SetCachePickCard(pickCardType::mPile, closed));
        Gin13Rummy::StaticRelease();
    }
}

TEST_F(OwnHand, ARefusalWithNoPickOfThisClientChangesNothing) {
    Deal(kDeal);
    Turn(test::kOwnId, Card("8C"), Card("AD"), 60);
    const std::vector<int32_t> before = Hand();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_PICK, 7);
    Frame();
    EXPECT_EQ(Hand(), before);
    EXPECT_EQ(Game().GetRemainCardNum(), 60);
    EXPECT_TRUE(netTips->tips.empty());
}

TEST_F(OwnHand, APickReplyNamingAnotherCardReplacesTheShownOne) {
    Deal(kDeal);
    const int32_t up = Card("8C");
    Turn(test::kOwnId, up, Card("AD"), 60);
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mDiscardPile, up));
    bus->Clear();
    game::PickCardRsp reply;
    reply.set_card(Card("JH"));
    reply.set_oddcard(60);
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, reply);
    Frame();
    EXPECT_EQ(Held(up), 0);
    EXPECT_EQ(Hand().back(), Card("JH"));
    EXPECT_EQ(Hand().size(), 14u);
    EXPECT_EQ(Game().GetDiscardCard(), up) << "the open pile gets its card back";
    EXPECT_EQ(bus->Count(eMsg::eDiscardAni), 1);
}

TEST_F(OwnHand, AJokerUpCardPicksFromTheClosedPileOnTheOwnTurnOnly) {
    Deal(kDeal, 5);
    bus->Clear();
    Turn("r-b", Card("5C"), Card("AD"), 50);  // a card of the joker rank, another seat's turn
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 0u);
    Turn(test::kOwnId, Card("X2"), Card("AD"), 50);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 1u);
    EXPECT_EQ(Hand().back(), Card("AD"));
    ASSERT_NE(bus->LastExtra(eMsg::ePickCardClick), nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(*bus->LastExtra(eMsg::ePickCardClick)), pickCardType::mPile);

    Turn("r-b", Card("2C"), Card("3C"), 49);
    Game().mIsRebuild = true;
    Turn(test::kOwnId, Card("5S"), Card("AD"), 48);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 1u) << "no automatic pick in a replay";
}

TEST_F(OwnHand, TheDiscardLeavesOutTheThrownCardAndEveryGroupLeftEmpty) {
    Deal(kDeal);
    Turn(test::kOwnId, Card("8C"), Card("AD"), 60);
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("AD")));
    auto group = [](const char* cards) {
        auto g = std::make_shared<game::CardGroup>();
        for (int32_t c : Cards(cards)) g->add_cards(c);
        return g;
    };
    Game().mServerGroups = {group("4H 5H 6H"), group("KC"), group(""), group("7C 7D 7S KC'"), nullptr,
                            group("AD 2D")};
    Game().DiscardCard(Card("KC"));
    const auto sent = wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD);
    std::vector<std::vector<int32_t>> groups;
    for (const game::CardGroup& g : sent.groups()) groups.emplace_back(g.cards().begin(), g.cards().end());
    // Only the thrown copy leaves; its deck twin stays in its set.
    EXPECT_EQ(groups, (std::vector<std::vector<int32_t>>{Cards("4H 5H 6H"), Cards("7C 7D 7S KC'"), Cards("AD 2D")}));
    EXPECT_EQ(Game().mServerGroups.size(), 3u) << "the controller's list loses the same groups";
}

TEST_F(OwnHand, GroupsAreUploadedWithTheRoundButNeverDuringAReplay) {
    Deal(kDeal);
    Game().CalcStrategy();
    Game().UploadGroups();
    const auto upload = wire->Last<game::UploadCard>(eMsgId::CMD_C2S_GAME_UPLOAD_CARD);
    EXPECT_EQ(upload.round(), 3);
    ASSERT_EQ(static_cast<size_t>(upload.groups_size()), Game().mServerGroups.size());
    for (int i = 0; i < upload.groups_size(); ++i)
        EXPECT_EQ(upload.groups(i).SerializeAsString(), Game().mServerGroups[static_cast<size_t>(i)]->SerializeAsString());

    Game().mIsRebuild = true;
    Game().UploadGroups();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_UPLOAD_CARD), 1u);
    // A replay blocks every request, not just the upload.
    Game().mIsRebuild = false;
    Game().mStopSendMsg = true;
    Game().UploadGroups();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_UPLOAD_CARD), 1u);
}

TEST_F(OwnHand, TheServerHandCorrectsTheShownOne) {
    Deal(Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"));
    // A forced discard after the server picked for the player: the server's card joins, then the discard leaves.
    game::PickCardRsp picked;
    picked.set_card(Card("AH"));
    picked.set_oddcard(40);
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, picked);  // no cached pick: the server's card goes in
    Frame();
    ASSERT_EQ(Hand().size(), 14u);
    game::ForceDiscard forced;
    forced.set_card(Card("AH"));
    wire->Push(eMsgId::CMD_S2C_GAME_FORCE_DISCARD, forced);
    Frame();
    EXPECT_EQ(Held(Card("AH")), 0);
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(bus->Count(eMsg::eForceDiscard), 1);

    // A discard reply for a card still in hand rebuilds from the server's hand.
    std::vector<GinPokeData> order;
    for (int32_t c : Cards("KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C AC")) order.emplace_back(c, -1);
    Game().SetCards(order);
    game::DiscardCardRsp reply;
    reply.set_card(Card("QC"));
    bus->Clear();
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, reply);
    Frame();
    EXPECT_EQ(Hand(), Cards("KC JC TC 9C 8C 7C 6C 5C 4C 3C 2C AC"));
    EXPECT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eDiscardAni, eMsg::eDiscardCard}));
}

TEST_F(OwnHand, MovesAndOrdersOfTheFanAreCheckedBeforeTheyChangeTheHand) {
    Deal(kDeal);
    const std::vector<int32_t> dealt = Hand();
    Game().ChangeCard(0, 12);
    std::vector<int32_t> moved = dealt;
    std::rotate(moved.begin(), moved.begin() + 1, moved.end());
    EXPECT_EQ(Hand(), moved);
    for (auto [from, to] : {std::pair{-1, 3}, std::pair{0, 13}, std::pair{13, 0}}) {
        Game().ChangeCard(from, to);
        EXPECT_EQ(Hand(), moved);
    }
    for (size_t n : {12u, 15u}) {
        std::vector<GinPokeData> wrong(n, GinPokeData(Card("2S"), -1));
        Game().SetCards(wrong);
        EXPECT_EQ(Hand(), moved) << n << " cards";
    }
    // The replay's forced order reaches the fan as one list of every group's cards.
    game::ForceUpdateCard order;
    order.add_groups()->add_cards(Card("4H"));
    order.add_groups()->add_cards(Card("2D"));
    bus->Clear();
    wire->Push(eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, order);
    Frame();
    ASSERT_NE(bus->LastExtra(eMsg::eUpdateCardSequence), nullptr);
    const auto list = std::any_cast<std::vector<GinPokeData>>(*bus->LastExtra(eMsg::eUpdateCardSequence));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].mValue, Card("2D"));
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

TEST_F(OwnHand, TheHandRebuildKeepsPlacesDropsUnknownAndDoubledCardsAndAppendsMissingOnes) {
    struct Case {
        const char* server;
        const char* shown;
        const char* after;
    };
    const Case cases[] = {
        {"AS 2S 3S", "3S 9D AS", "3S AS 2S"},
        {"AS 2S 3S", "3S 3S AS", "3S AS 2S"},  // one card shown twice is one card
        {"AS 2S 3S", "", "AS 2S 3S"},
        {"", "AS 2S", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " / " + c.shown);
        Game().mOriCards = Cards(c.server);
        std::vector<GinPokeData> shown;
        for (int32_t v : Cards(c.shown)) shown.emplace_back(v, -1);
        // Short hands go in directly: SetCards takes only whole hands.
        const_cast<std::vector<GinPokeData>&>(Game().mCards()) = shown;
        Game().RebuildClientCards();
        EXPECT_EQ(Hand(), Cards(c.after));
    }
}

}  // namespace
}  // namespace poke
