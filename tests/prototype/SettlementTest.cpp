/*
 * Checks the settlement at three levels: the arithmetic that spaces a row of cards, the packing of
 * a hand into tagged entries and its grouping back into melds, and the whole sequence played on
 * the scene. For the last, Entries turns a hand written as text into packed values, and Settle
 * sends them to the UI as a claim and runs the clock until the settlement is over. The tests then
 * read where each card ended up: its parent row, its x and whether it is still active. The button
 * test goes the longer way, from a saved deal through taps to the claim.
 */
#include <algorithm>

#include "client/prototype/ProtoTypes.h"
#include "tests/prototype/PrototypeScene.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::PrototypeScene;

// A card that is not there gives -9999, far outside rows a few hundred units long, so a position
// check fails instead of the test crashing on a null pointer.
float LocalX(int32_t value) {
    CardMono* card = CardMono::GetSingleCard(value);
    return card ? engine::RectTransform::Of(card->gameObject())->localPosition().x : -9999.f;
}
// The card must exist, as the pointer is used without a check.
engine::GameObject* ParentOf(int32_t value) { return CardMono::GetSingleCard(value)->gameObject()->parent(); }

// Entries of a hand written as groups: "AC 2C 3C|7D 7S 7H||KD 2D" gives tags
// 1, 2, then deadwood after the empty group.
std::vector<int32_t> Entries(const std::string& groups) {
    std::vector<int32_t> out;
    int32_t tag = 1;
    size_t from = 0;
    while (true) {
        const size_t bar = groups.find('|', from);
        const std::string part = groups.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        // Only the last part has no bar after it, so that part is the deadwood and gets tag 0,
        // whatever number of groups came before.
        const bool deadwood = bar == std::string::npos;
        for (int32_t v : Cards(part)) out.push_back(JieSuanData::Pack(v, deadwood ? 0 : tag));
        if (deadwood) return out;
        // An empty group uses up no tag, so the tags of the real melds stay consecutive.
        if (!part.empty()) ++tag;
        // Moving past the bar is what ends the loop in time. After a trailing bar, from equals the
        // string's length, where substr still gives an empty part rather than throwing.
        from = bar + 1;
    }
}

TEST(SettlementLayout, RowsAreCentredAndOverflowRatherThanOverlapPastTheMinimumStep) {
    struct Case {
        const char* name;
        float totalL;
        // t counts the steps between neighbours inside the groups and n counts the groups, so the
        // row has t + n cards: three melds of three are 9 cards with t = 6 and n = 3.
        int32_t t, n;
        float step;  // expected
    };
    // The expected steps are worked out by hand. Nine deadwood cards get 340 / 8 = 42.5, and 8 *
    // 42.5 + 100 fills the 440 exactly. Three melds of three get 298 / 8 = 37.25; they too divide
    // by 8, because the walk below also steps after a meld's last card, giving 3 + 3 + 2 steps up
    // to the final card.
    const std::vector<Case> cases = {
        {"one deadwood card takes the widest step", GenUI::kDeadRow, 0, 1, GenUI::kMaxStep},
        {"four deadwood cards fit", GenUI::kDeadRow, 3, 1, GenUI::kMaxStep},
        {"nine deadwood cards squeeze", GenUI::kDeadRow, 8, 1, (440.f - 100.f) / 8.f},
        {"forty deadwood cards stop at the minimum", GenUI::kDeadRow, 39, 1, GenUI::kMinStep},
        {"three melds of three", GenUI::kMeldRow, 6, 3, (610.f - 300.f - 18.f + 6.f) / 8.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float step = 0.f;
        const float x0 = GenUI::GetOriX(c.totalL, GenUI::kCardWidth, c.t, c.n, GenUI::kInterOff, GenUI::kMinStep,
                                        GenUI::kMaxStep, step);
        EXPECT_FLOAT_EQ(step, c.step);
        // The row as the display walks it: each card steps, each meld ends with a card less the offset.
        const int32_t perGroup = (c.t + c.n) / c.n;
        float x = x0, right = x0;
        for (int32_t g = 0; g < c.n; ++g) {
            for (int32_t i = 0; i < perGroup; ++i) {
                right = x + GenUI::kCardWidth;
                x += step;
            }
            x += GenUI::kCardWidth - GenUI::kInterOff;
        }
        // right is the right edge of the last card placed, without the step that follows it, so a
        // centred row has x0 and right at equal distances from 0. This holds for the overflowing
        // row as well.
        EXPECT_NEAR(x0, -right, 0.01f) << "centred on 0";
        if (c.step == GenUI::kMinStep) {
            EXPECT_GT(right - x0, c.totalL) << "overflows its length";
        }
    }
    float step = 0.f;
    EXPECT_FLOAT_EQ(GenUI::GetDeadWoodOri(1, GenUI::kInterOff, GenUI::kMinStep, GenUI::kMaxStep, step).x +
                        GenUI::kCardWidth / 2.f,
                    0.f)
        << "a lone deadwood card's centre is at 0";
}

TEST(SettlementData, EntriesKeepEverySuitAndTagAndMeldsFollowTheTags) {
    PokeList hand;
    MakePokeList(Cards("KH QH 2D AC 5S"), hand);
    // Tag 4 lies past the three melds that a ten-card hand usually has, and the 0 in the middle
    // puts deadwood between two cards of the same meld.
    const std::vector<int32_t> tags = {4, 4, 0, 4, 3};
    for (size_t i = 0; i < hand.size(); ++i) hand[i]->mTag = tags[i];
    PokeList back;
    GenUI::GetAllPokeData(JieSuanData::CreatList(hand), back);
    // Must stop the test on failure, since the loop below indexes back by the length of hand.
    ASSERT_EQ(back.size(), hand.size());
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_EQ(back[i]->mValue, hand[i]->mValue) << "hearts survive";
        EXPECT_EQ(back[i]->mTag, hand[i]->mTag) << "so does a fourth meld's tag";
    }
    InnerList melds;
    GenUI::GetInnerData(back, melds);
    ASSERT_EQ(melds.size(), 2u);
    EXPECT_EQ(melds[0]->mPokes(), Cards("KH QH AC")) << "deadwood between cards of one tag does not split them";
    EXPECT_EQ(melds[1]->mPokes(), Cards("5S"));
    std::vector<PokeData*> melded, loose;
    GenUI::GetConnectAndNoConnectPokeData(back, melded, loose);
    // The tag alone decides: KH, QH and AC with tag 4 and the single 5S with tag 3 count as
    // melded, although one card makes no real meld. Only the 2D, with tag 0, is loose.
    EXPECT_EQ(melded.size(), 4u);
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->mValue, Card("2D"));
    // The packed round trip built a second list, so each is released on its own, after the last
    // read through loose.
    PokeData::ReleaseAll(hand);
    PokeData::ReleaseAll(back);
}

class SettlementScene : public PrototypeScene {
protected:
    // The settlement as the server passes a claim on, played to its end.
    void Settle(eWinType type, const std::string& ownGroups, const std::string& otherGroups) {
        BeginToOwnTurn();
        JieSuanData data;
        data.mType = type;
        data.mPlayerList = Entries(ownGroups);
        data.mOtherList = Entries(otherGroups);
        for (int32_t e : data.mOtherList) CardMono::GetSingleCard(JieSuanData::ValueOf(e));
        MsgMgr::Instance().SendMsg(GameEntity::SERVER, GameEntity::UI,
                                   type == eWinType::eGen ? eMsg::eGen : eMsg::eKike, data);
        ASSERT_TRUE(controls()->SettlementRunning());
        Seconds(15.0);
        ASSERT_FALSE(controls()->SettlementRunning());
    }
    // The joined string is a temporary that lives until the full expression ends, so its c_str()
    // is valid for the whole ProtoFind call.
    static engine::GameObject* Row(const char* name) { return ProtoFind((std::string("JieSuan/") + name).c_str()); }
};

TEST_F(SettlementScene, AKnockLaysTheLosersCardsOffOntoTheWinnersMelds) {
    struct Case {
        const char* name;
        eWinType type;
        float gapSteps;  // steps between 3C and 7D beyond the meld end
    };
    for (const Case& c : {Case{"knock", eWinType::eKike, 1.f}, Case{"gin", eWinType::eGen, 0.f}}) {
        SCOPED_TRACE(c.name);
        GameCenter::Release();
        // The own side has 3 + 3 + 3 + 2 = 11 entries. The opponent's 4C is the card to watch, as
        // it extends the run AC 2C 3C.
        Settle(c.type, "AC 2C 3C|7D 7S 7H|9D 9S 9H|KD 2D", "4C 7C JD QS KS 5H 6H 8D TC 2S");
        EXPECT_FALSE(ProtoFind("Hook")->activeSelf());
        EXPECT_FALSE(ProtoFind("Poke/Down")->activeSelf());
        EXPECT_FALSE(ProtoFind("Poke/stackPos")->activeSelf());
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(ProtoFind("Poke/root"))->localPosition().y, GenUI::kSlideY);

        // The winner (eleven entries) threw its highest deadwood card.
        EXPECT_FALSE(CardMono::GetSingleCard(Card("KD"))->gameObject()->activeSelf());
        for (int32_t v : Cards("AC 2C 3C 7D 7S 7H 9D 9S 9H")) EXPECT_EQ(ParentOf(v), Row("SelfOri"));
        EXPECT_EQ(ParentOf(Card("2D")), Row("SelfDead"));
        // The loser's cards all lie in its deadwood row, laid off or not.
        for (int32_t v : Cards("4C 7C JD QS KS 5H 6H 8D TC 2S")) EXPECT_EQ(ParentOf(v), Row("OtherDead"));

        const float step = LocalX(Card("2C")) - LocalX(Card("AC"));
        EXPECT_GE(step, GenUI::kMinStep);
        // After 3C the walk takes one step and then a card's width less the offset to reach the
        // next meld. A knock adds one more step for the laid-off 4C, making 2 * step, while gin
        // allows no laying off and keeps 1 * step.
        EXPECT_NEAR(LocalX(Card("7D")) - LocalX(Card("3C")), (1.f + c.gapSteps) * step + GenUI::kCardWidth - GenUI::kInterOff,
                    0.01f)
            << "a laid-off 4C leaves its gap in the run";
    }
}

TEST_F(SettlementScene, AClaimWithTenOwnCardsMakesTheOpponentTheWinnerAndThrowsNothing) {
    // The same hands and type as the gin case above, less the KD: 3 + 3 + 3 + 1 = 10 entries
    // instead of 11, and that count alone turns the winner around.
    Settle(eWinType::eGen, "AC 2C 3C|7D 7S 7H|9D 9S 9H|2D", "4C 7C JD QS KS 5H 6H 8D TC 2S");
    for (int32_t v : Cards("4C 7C JD QS KS 5H 6H 8D TC 2S")) {
        EXPECT_TRUE(CardMono::GetSingleCard(v)->gameObject()->activeSelf()) << "nothing thrown";
        EXPECT_EQ(ParentOf(v), Row("OtherDead"));
    }
    EXPECT_EQ(ParentOf(Card("2D")), Row("SelfDead"));
}

TEST_F(SettlementScene, TheGinButtonSendsBothHandsAndTheServerStopsTheTurns) {
    deal = R"({"mValue":[53,37,21,55,39,71,41,45,61,77]})";  // 5S 5D 5C 7S 7D 7H 9D KD KS KH
    BeginToOwnTurn();
    auto& stock = server()->mPokes;
    // Moves the KC to the back of the stock, the end the draw takes from. It must still be in the
    // stock here, as erase needs an element that was found.
    stock.erase(std::find(stock.begin(), stock.end(), Card("KC")));
    stock.push_back(Card("KC"));
    // The drawn KC joins KD, KS and KH, so the eleven cards split into 3 fives, 3 sevens, 4 kings
    // and the loose 9D.
    Tap("Hook/getCard");
    Tap("Hook/Gen");
    EXPECT_TRUE(controls()->SettlementRunning());
    Seconds(30.0);
    EXPECT_EQ(server()->mTurn, GameEntity::SELFPLAYER) << "no turn followed the claim";
    EXPECT_EQ(ParentOf(Card("KC")), Row("SelfOri"));
    EXPECT_FALSE(CardMono::GetSingleCard(Card("9D"))->gameObject()->activeSelf()) << "the one loose card was thrown";
    EXPECT_EQ(OwnHand().size(), 10u);
}

}  // namespace
}  // namespace poke
