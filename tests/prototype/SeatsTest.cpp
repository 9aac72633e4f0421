/*
 * Plays the own seat's side of the offline table by tapping its controls: drawing, choosing and
 * discarding, taking from the pile, sorting and moving cards. Each test sets a saved hand, starts
 * the game, and forces the next stock card where the outcome depends on it. Taps and messages act
 * at once, so results are checked without stepping a frame. The checks compare the seat's two card
 * lists with the card objects' parents and positions, because data and display must change
 * together.
 */
#include <algorithm>

#include "client/core/MsgMgr.h"
#include "tests/prototype/PrototypeScene.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Cards;

// Takes a copy, so two hands can be compared as sets of cards without disturbing their order.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}
using test::PrototypeScene;

// A path that finds no object counts as not shown, just like an object hidden by itself or through
// a parent.
bool Shown(const char* path) {
    engine::GameObject* ob = ProtoFind(path);
    return ob && ob->activeInHierarchy();
}

// The saved hand: a run of clubs and three sevens melded, four loose cards.
constexpr const char* kHand = R"({"mValue":[17,18,19,39,55,71,24,41,58,76]})";

class SeatsScene : public PrototypeScene {
protected:
    // The deal is set after the base SetUp, which is early enough because it is read when a game
    // begins.
    void SetUp() override {
        PrototypeScene::SetUp();
        deal = kHand;
    }
    // Forces the next stock card, so a draw is known.
    void NextStockCard(int32_t value) {
        // Draws come from the back of the stock. The card is taken out of its old place first so
        // that it is not there twice; a value the stock lacks is still pushed, which makes the
        // stock one card larger.
        auto& stock = server()->mPokes;
        auto it = std::find(stock.begin(), stock.end(), value);
        if (it != stock.end()) stock.erase(it);
        stock.push_back(value);
    }
};

TEST_F(SeatsScene, TheTakeButtonDrawsOnlyOnTheOwnTurnWithTenCards) {
    // Begun by hand, not with BeginToOwnTurn, to stop at 6 of its 15 frames: the cards are dealt
    // but no turn has started. The 9 frames further down make up the rest.
    PrototypeGame::Begin();
    Seconds(0.2);  // dealt, no turn yet
    Tap("Hook/getCard");
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u) << "not the seat's turn yet";
    Seconds(0.3);
    NextStockCard(test::Card("4C"));
    Tap("Hook/getCard");
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
    EXPECT_EQ(own()->mPlayerNoSortPoke.back(), test::Card("4C"));
    Tap("Hook/getCard");
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 11u) << "a second pick needs exactly ten cards";
    engine::GameObject* drawn = CardObject(test::Card("4C"));
    EXPECT_EQ(drawn->parent(), ProtoFind("Poke/root")) << "the drawn card is placed in the hand";
}

std::string DealOf(const char* hand) {
    std::string out = R"({"mValue":[)";
    for (int32_t v : Cards(hand)) out += std::to_string(v) + ",";
    // Overwrites the last comma with the closing bracket: "AC 2C" becomes {"mValue":[17,18]}. The
    // hand needs at least one card, as otherwise the opening bracket would be overwritten.
    out.back() = ']';
    return out + "}";
}

// Gin and knock exclude each other, so a gin hand must not show the knock button. In the third
// case the run and the sevens meld, but 8C 9D TS QH remain after the king is thrown: 8 + 9 + 10 +
// 10 = 37, too much to knock.
TEST_F(SeatsScene, OffersFollowTheElevenCardHandAndADiscardWithdrawsThem) {
    struct Case {
        const char* name;
        const char* hand;
        const char* draw;
        bool gin, knock;
    };
    const std::vector<Case> cases = {
        // The drawn card goes to the end of the display, next to the kings.
        {"three melds and one loose card is gin", "5C 5D 5S 7D 7S 7H 9D KD KS KH", "KC", true, false},
        // Sorted by rank the clubs run is split by 2D: AC 2C 2D 3C stay loose, 8 after the throw.
        {"a small deadwood is a knock", "AC 2C 2D 3C 7D 7S 7H 9D 9S 9H", "KD", false, true},
        {"a large deadwood offers nothing", "AC 2C 3C 7D 7S 7H 8C 9D TS QH", "KH", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the previous case's game, so each hand is dealt into a new registry on the same
        // scene.
        GameCenter::Release();
        deal = DealOf(c.hand);
        BeginToOwnTurn();
        EXPECT_FALSE(Shown("Hook/Gen"));
        EXPECT_FALSE(Shown("Hook/Kike"));
        // Must come after the deal, which builds the stock, and before the tap that draws from it.
        NextStockCard(test::Card(c.draw));
        Tap("Hook/getCard");
        EXPECT_EQ(Shown("Hook/Gen"), c.gin);
        EXPECT_EQ(Shown("Hook/Kike"), c.knock);

        // Tap the drawn card to choose it, then discard it.
        const int32_t drop = test::Card(c.draw);
        Tap(CardObject(drop));
        const auto hand = OwnHand();
        // The chosen card is kept as its index in the display order, not as a card value.
        EXPECT_EQ(own()->Pos()->mPreClickCard, static_cast<int32_t>(std::find(hand.begin(), hand.end(), drop) - hand.begin()));
        Tap("Hook/playCard");
        EXPECT_EQ(PileTop(), drop);
        EXPECT_EQ(CardObject(drop)->parent(), ProtoFind("Poke/stackPos"));
        EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u);
        EXPECT_FALSE(Shown("Hook/Gen"));
        EXPECT_FALSE(Shown("Hook/Kike"));
        EXPECT_EQ(server()->mTurn, GameEntity::OTHERPLAYER);
    }
}

TEST_F(SeatsScene, OnlyTheTopDiscardTakesATapAndTheTurnedUpCardNone) {
    BeginToOwnTurn();
    // The card turned up at the deal, which the server records as the last one played.
    const int32_t first = server()->mLastPlay;
    Tap(CardObject(first));
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u) << "the turned-up card takes no tap";

    // Two discards onto the pile (as forced discards would put them).
    const int32_t lower = server()->mPokes[0], upper = server()->mPokes[1];
    // Sent straight to the table, so the pile grows without the server playing the cards.
    MsgMgr::Instance().SendMsg(GameEntity::SERVER, GameEntity::TABLE, eMsg::eForcePlayCard, lower);
    MsgMgr::Instance().SendMsg(GameEntity::SERVER, GameEntity::TABLE, eMsg::eForcePlayCard, upper);
    // The server took no part in those two discards, so its record of the last play is set by hand
    // to match the top of the pile.
    server()->mLastPlay = upper;
    EXPECT_FALSE(EventListener::get(CardObject(lower))->onClick) << "a covered discard takes no tap";
    Tap(CardObject(upper));
    ASSERT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
    EXPECT_EQ(own()->mPlayerNoSortPoke.back(), upper);
    EXPECT_EQ(CardObject(upper)->parent(), ProtoFind("Poke/root")) << "its one object moved into the hand";
}

TEST_F(SeatsScene, SortButtonsReorderTheDisplayAndKeepTheReceivedOrder) {
    BeginToOwnTurn();
    // A copy taken before any sorting, to compare against after each button.
    const std::vector<int32_t> received = own()->mPlayerNoSortPoke;
    struct Case {
        const char* button;
        std::vector<int32_t> front;  // the display starts with these
    };
    // The first button sorts by suit, so the clubs lead with 8C after 3C; the second sorts by
    // rank, so just A 2 3 is certain at the front. The automatic sort names no front, and its
    // empty list matches anything. It runs last because the tag checks below need its result.
    for (const Case& c : {Case{"Poke/Down/123", Cards("AC 2C 3C 8C")}, Case{"Poke/Down/777", Cards("AC 2C 3C")},
                          Case{"Poke/Down/Auto", {}}}) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        const std::vector<int32_t> shown = OwnHand();
        EXPECT_EQ(Sorted(shown), Sorted(received)) << "the same cards";
        EXPECT_TRUE(std::equal(c.front.begin(), c.front.end(), shown.begin()));
        EXPECT_EQ(own()->mPlayerNoSortPoke, received);
        // Each card object stands at its display slot.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_FLOAT_EQ(engine::RectTransform::Of(CardObject(shown[i]))->localPosition().x,
                            static_cast<float>(i) * 100.f - 500.f);
    }
    // The automatic sort moves the melds to the front, tagged.
    const auto& hand = own()->mPlayerHandSortPoke;
    // A tag other than 0 marks a melded card. The run and the three sevens make six melded cards
    // in front, and the four loose ones end the display.
    EXPECT_NE(hand.front()->mTag, 0);
    EXPECT_EQ(hand.back()->mTag, 0);
}

TEST_F(SeatsScene, ADiscardOfACardNotHeldChangesNothingElsewhere) {
    BeginToOwnTurn();
    const int32_t pileBefore = PileTop();
    // The saved hand holds no king of diamonds, so the seat must neither pass a card on to the
    // pile nor lose one of its ten.
    MsgMgr::Instance().SendMsg(GameEntity::SERVER, GameEntity::SELFPLAYER, eMsg::ePlayCard, test::Card("KD"));
    EXPECT_EQ(PileTop(), pileBefore);
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u);
}

// Melds are found among neighbours in the display, so the order decides the offer. With 9S at the
// end, both other nines and both kings are loose as well: 47 points, or 37 once a king is thrown.
TEST_F(SeatsScene, MovingAHandCardReanalysesTheHandInItsNewOrder) {
    deal = DealOf("5C 5D 5S 7D 7S 7H 9D 9H KD KS");
    BeginToOwnTurn();
    NextStockCard(test::Card("9S"));
    Tap("Hook/getCard");
    EXPECT_FALSE(Shown("Hook/Kike")) << "9S at the end melds with nothing";
    // 9S next to the other nines: KD KS are the only loose cards, a knock.
    MsgMgr::Instance().SendMsg(GameEntity::UI, GameEntity::SELFPLAYER, eMsg::eChangeCard, ChangeCard{10, 8});
    EXPECT_EQ(OwnHand()[8], test::Card("9S"));
    EXPECT_TRUE(Shown("Hook/Kike"));
    // Slot 8 stands at 8 * 100 - 500 = 300.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(CardObject(test::Card("9S")))->localPosition().x, 300.f);

    // Eleven cards have indices 0 to 10, so 14 is refused. Had card 0 been taken out, 9S would
    // have slid to index 7.
    MsgMgr::Instance().SendMsg(GameEntity::UI, GameEntity::SELFPLAYER, eMsg::eChangeCard, ChangeCard{0, 14});
    EXPECT_EQ(OwnHand()[8], test::Card("9S")) << "an index outside the hand moves nothing";
}

}  // namespace
}  // namespace poke
