#include <algorithm>
#include <string>

#include "client/cards/GinPokeUtil.h"
#include "engine/ui/widgets/Image.h"
#include "tests/prototype/PrototypeScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Cards;
using test::LogCapture;
using test::PrototypeScene;

bool Shown(const char* path) {
    engine::GameObject* ob = ProtoFind(path);
    return ob && ob->activeInHierarchy();
}

// Puts a face card the stock holds on its top, so the next draw is a loose
// card worth 10 that melds with nothing in the saved hand; its value.
int32_t NextStockFaceCard() {
    auto& stock = GameCenter::Instance().GetEntity<ServerSimu>(GameEntity::SERVER)->mPokes;
    auto it = std::find_if(stock.begin(), stock.end(), [](int32_t v) { return GinPokeUtil::GetRank(v) >= 11; });
    if (it == stock.end()) return -1;
    const int32_t value = *it;
    stock.erase(it);
    stock.push_back(value);
    return value;
}

// The picture a card object shows: the sprite's key, as the scene's loader names it.
std::string FaceOf(int32_t value) {
    CardMono* card = CardMono::GetSingleCard(value);
    engine::Image* face = card ? card->mBack.Get() : nullptr;
    return face && face->sprite() ? face->sprite()->name : std::string();
}

// Each card object shows its own suit's picture: hearts the heart faces,
// never another suit's (the card data counts clubs, diamonds, spades, hearts).
TEST_F(PrototypeScene, EveryCardShowsItsOwnSuitsFaceAndTheHeartsHeartFaces) {
    deal = R"({"mValue":[65,66,67,71,72,76,77,55,41,21]})";  // AH 2H 3H 7H 8H QH KH 7S 9D 5C
    BeginToOwnTurn();
    const char* const names[] = {"Clubs", "Diamonds", "Spades", "Hearts"};
    int hearts = 0;
    for (int32_t suit = 1; suit <= 4; ++suit)
        for (int32_t rank = 1; rank <= 13; ++rank) {
            const int32_t value = GinPokeUtil::SuitRank2Value(suit, rank);
            const std::string face = FaceOf(value);
            EXPECT_EQ(face, std::string("Assets/client_res/ui_atlas/cards/") + names[suit - 1] + std::to_string(rank) +
                                ".asset")
                << value;
            hearts += suit == 4;
        }
    EXPECT_EQ(hearts, 13);
    // The dealt hearts in the hand, as a player sees them.
    for (int32_t v : Cards("AH 2H 3H 7H 8H QH KH"))
        EXPECT_NE(FaceOf(v).find("/Hearts"), std::string::npos) << v;
}

// One offline game as a player plays it: the deal, a pick and a discard, an
// own turn that lapses (its forced discard), the opponent's lapsed turns, and
// the knock to the settlement's end. No turn follows the claim.
TEST_F(PrototypeScene, AGameFromTheDealThroughALapsedTurnToTheKnocksSettlement) {
    deal = R"({"mValue":[17,18,34,19,39,55,71,41,57,73]})";  // AC 2C 2D 3C 7D 7S 7H 9D 9S 9H
    LogCapture log;
    BeginToOwnTurn();
    ASSERT_EQ(server()->mTurn, GameEntity::SELFPLAYER);

    // The first turn: a pick from the stock, then that card thrown.
    const int32_t first = NextStockFaceCard();
    Tap("Hook/getCard");
    ASSERT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
    EXPECT_TRUE(Shown("Hook/Kike")) << "AC 2C 2D 3C is small deadwood once the face card goes";
    Tap(CardObject(first));
    Tap("Hook/playCard");
    EXPECT_EQ(PileTop(), first);
    EXPECT_EQ(server()->mTurn, GameEntity::OTHERPLAYER);
    EXPECT_FALSE(Shown("Hook/Kike"));

    // The opponent's turn lapses; the own seat's next turn lapses as well.
    Seconds(2.0);
    ASSERT_EQ(server()->mTurn, GameEntity::SELFPLAYER);
    const int32_t forcedOnRival = PileTop();
    EXPECT_NE(forcedOnRival, first) << "a stock card forced onto the pile";
    const int32_t lapsed = NextStockFaceCard();
    Tap("Hook/getCard");
    ASSERT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
    log.Clear();
    Seconds(ServerSimu::kOwnTurn);
    EXPECT_EQ(server()->mTurn, GameEntity::OTHERPLAYER);
    EXPECT_EQ(log.Count("force play card____server"), 1);
    EXPECT_EQ(PileTop(), lapsed) << "the card drawn in the lapsed turn is given back";
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u);
    Seconds(2.0);
    ASSERT_EQ(server()->mTurn, GameEntity::SELFPLAYER);

    // The third own turn: a draw that offers the knock, and the knock.
    const int32_t knock = NextStockFaceCard();
    Tap("Hook/getCard");
    ASSERT_TRUE(Shown("Hook/Kike"));
    Tap("Hook/Kike");
    ASSERT_TRUE(controls()->SettlementRunning());
    Seconds(15.0);
    EXPECT_FALSE(controls()->SettlementRunning());
    EXPECT_TRUE(Shown("UIRoot/JieSuan/titles"));
    EXPECT_FALSE(ProtoFind("Hook")->activeSelf()) << "the table's controls are put away";
    for (int32_t v : Cards("7D 7S 7H 9D 9S 9H"))
        EXPECT_EQ(CardObject(v)->parent(), ProtoFind("UIRoot/JieSuan/SelfOri")) << v;
    for (int32_t v : Cards("AC 2C 2D 3C"))
        EXPECT_EQ(CardObject(v)->parent(), ProtoFind("UIRoot/JieSuan/SelfDead")) << v;
    EXPECT_FALSE(CardObject(knock)->activeSelf()) << "the knocker threw its highest loose card";
    EXPECT_EQ(rival()->mHandCard.size(), 10u);
    for (const auto& p : rival()->mHandCard) {
        engine::GameObject* row = CardObject(p->mValue)->parent();
        EXPECT_TRUE(row == ProtoFind("UIRoot/JieSuan/OtherOri") || row == ProtoFind("UIRoot/JieSuan/OtherDead"))
            << p->mValue << " lies in " << row->name();
    }

    Seconds(30.0);
    EXPECT_EQ(server()->mTurn, GameEntity::SELFPLAYER) << "no turn follows the claim";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace poke
