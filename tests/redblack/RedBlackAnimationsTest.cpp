// The table's own animations on the real view: the vs opening and the deal
// of the round begin, the opening of both hands with their hand-type effects,
// the flashing frames, the settle's card faces, and what each leaves when its
// stage ends early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightAnis.h"
#include "client/redblack/red_black_view.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/redblack/RedBlackViewFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

constexpr int32_t kHighCard = 0, kPair = 1, kSequence = 3, kSet = 5, kNull = 6;
constexpr const char* kBackSprite = "Assets/client_res/ui_atlas/texas/card_back.asset";
// Latest a sound may come after its time: the frame it falls in plus the frame
// in which a step's own timeline is made.
constexpr double kLate = 0.1;

int32_t CardOf(int32_t suit, int32_t rank) { return suit * 16 + rank; }

game::BlackRedSettle Settle(int32_t blueType, int32_t redType, bool redWon,
                            std::vector<int32_t> blue = {CardOf(1, 2), CardOf(2, 5), CardOf(3, 9)},
                            std::vector<int32_t> red = {CardOf(4, 3), CardOf(1, 7), CardOf(2, 11)}) {
    game::BlackRedSettle settle;
    for (int32_t c : blue) settle.mutable_bluecard()->add_cards(c);
    for (int32_t c : red) settle.mutable_redcard()->add_cards(c);
    settle.mutable_bluecard()->set_cardtype(blueType);
    settle.mutable_redcard()->set_cardtype(redType);
    settle.set_winstate(redWon);
    for (int i = 0; i < 8; ++i) settle.add_goldchange(0);
    return settle;
}

class RedBlackAnimations : public RedBlackViewFixture {
protected:
    void Seated() {
        Enter();
        PushShow(Show({"a", "b", "c"}, {"d", "e", "f"}));
        ASSERT_NE(View(), nullptr);
    }
    void BeginRound() {
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN,
             Status(game::Statenotify::GamePlayerBet, engine::Time::UtcNowMs() + 20000));
    }
    void PushSettle(const game::BlackRedSettle& settle) { Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle); }

    // Runs `seconds` frame by frame; when each sound played, from now.
    std::map<int, std::vector<double>> Played(double seconds) {
        std::map<int, std::vector<double>> at;
        size_t seen = sounds->asked.size();
        double now = 0;
        while (now < seconds - 1e-9) {
            Frame();
            now += kFrame;
            for (; seen < sounds->asked.size(); ++seen) at[sounds->asked[seen]].push_back(now);
        }
        return at;
    }

    static engine::RectTransform* Card(int i) {
        red_black_view* v = View();
        engine::RectTransform* cards[] = {v->Card0_tr, v->Card1_tr, v->Card2_tr,
                                          v->Card3_tr, v->Card4_tr, v->Card5_tr};
        return cards[i];
    }
    static engine::RectTransform* Slot(int i) {
        red_black_view* v = View();
        engine::RectTransform* slots[] = {v->CardPos0_tr, v->CardPos1_tr, v->CardPos2_tr,
                                          v->CardPos3_tr, v->CardPos4_tr, v->CardPos5_tr};
        return slots[i];
    }
    static bool AtSlot(int i) {
        const glm::vec3 card = Card(i)->localPosition();
        const glm::vec3 slot = Slot(i)->localPosition();
        return std::abs(card.x - slot.x) < 0.01f && std::abs(card.y - Slot(0)->localPosition().y) < 0.01f;
    }
    static float Turn(int i) { return engine::EulerFromQuat(Card(i)->localRotation).y; }
    // Whether the card's one-sided back faces the viewer, as the renderer
    // culls it: its plane keeps its turn on screen.
    static bool BackShows(int i) {
        engine::GameObject* back = Card(i)->gameObject()->Find("back");
        const glm::mat4 m = engine::RectTransform::Of(back)->localToWorldMatrix();
        return m[0].x * m[1].y - m[0].y * m[1].x > 0.f;
    }
    static float Alpha(engine::RectTransform* frame) {
        return frame->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
    }
    static std::vector<std::string> Effects(engine::RectTransform* anchor) {
        std::vector<std::string> names;
        for (size_t i = 0; i < anchor->gameObject()->childCount(); ++i)
            names.push_back(anchor->gameObject()->GetChild(i)->name());
        return names;
    }
    static std::string Face(int i) {
        const auto& sprite = View()->GetCards()[static_cast<size_t>(i)]->sprite();
        return sprite ? sprite->name : "";
    }
};

// The opening's banners slide in, the vs plays at 0.6 s and all of it goes at
// 1.85 s; the deal then brings blue and red cards in turn from the middle of
// the row to their slots.
TEST_F(RedBlackAnimations, TheRoundBeginPlaysTheVsThenDealsTheCardsInTurnToTheirSlots) {
    Seated();
    red_black_view* view = View();
    engine::GameObject* node = view->gameBeginAniNode_tr->gameObject();
    engine::GameObject* vs = node->Find("vsPart");
    auto* effect = vs->GetChild(0)->GetComponent<engine::SkeletonAnimation>();
    auto* red = engine::RectTransform::Of(node->Find("redPart"));
    auto* blue = engine::RectTransform::Of(node->Find("blackPart"));
    for (int i = 0; i < 6; ++i) Card(i)->SetLocalPosition({123.f, 45.f, 0.f});

    BeginRound();
    Frame();  // the chain's first step begins as it starts
    EXPECT_TRUE(node->activeSelf());
    EXPECT_FALSE(vs->activeSelf());
    EXPECT_EQ(blue->anchoredPosition, glm::vec2(-750.f, 40.f));
    EXPECT_EQ(red->anchoredPosition, glm::vec2(750.f, -17.f));

    auto at = Played(0.6);
    EXPECT_EQ(at.count(RedBlackFightBeginAni::kVsSound), 0u);
    at = Played(0.1);
    EXPECT_EQ(at[RedBlackFightBeginAni::kVsSound].size(), 1u);
    EXPECT_TRUE(vs->activeSelf());
    EXPECT_EQ(effect->animation(), RedBlackFightBeginAni::kVsClip);
    EXPECT_TRUE(effect->IsPlaying());
    Played(0.25);  // 0.95 s: landed, pulsing
    EXPECT_FLOAT_EQ(blue->anchoredPosition.x, -90.f);
    EXPECT_FLOAT_EQ(red->anchoredPosition.x, 0.f) << "red rests at 0, not at +90";
    EXPECT_GT(red->localScale.x, 1.02f);
    Played(0.3);  // 1.25 s
    EXPECT_FLOAT_EQ(red->localScale.x, 1.f);
    EXPECT_TRUE(node->activeSelf());
    EXPECT_EQ(Card(0)->localPosition().x, 123.f) << "nothing dealt before 1.85 s";

    at = Played(0.65);  // 1.9 s
    EXPECT_FALSE(node->activeSelf());
    EXPECT_FALSE(vs->activeSelf());
    EXPECT_EQ(effect->animation(), "");
    EXPECT_EQ(at[red_black_view::kBetStartSound].size(), 1u) << "the deal opens with the bet-start flash";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Card(i)->gameObject()->activeSelf()) << i;

    // Deal order 0, 5, 1, 4, 2, 3, each from x 0 of the row.
    at = Played(0.4);  // 2.3 s: card 0 landed, card 5 on its way, card 1 waiting at the middle
    EXPECT_TRUE(AtSlot(0));
    EXPECT_FALSE(AtSlot(5));
    EXPECT_NE(Card(5)->localPosition().x, 0.f);
    EXPECT_EQ(Card(1)->localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(Card(1)->localPosition().y, Slot(0)->localPosition().y);
    EXPECT_EQ(at[RedBlackFightDispatchCardsAni::kCardSound].size(), 1u);
    at = Played(0.85);  // 3.15 s
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(AtSlot(i)) << i;
    EXPECT_EQ(at[RedBlackFightDispatchCardsAni::kCardSound].size(), 5u) << "a sound as each card lands";
}

// A settle at 1 s ends the round begin: the vs goes at once, and the cards,
// never dealt, lie at their slots as they were shown or hidden.
TEST_F(RedBlackAnimations, EndingTheRoundBeginAtOneSecondHidesTheVsAndLaysTheCardsAtTheirSlots) {
    Seated();
    red_black_view* view = View();
    engine::GameObject* node = view->gameBeginAniNode_tr->gameObject();
    engine::GameObject* vs = node->Find("vsPart");
    auto* effect = vs->GetChild(0)->GetComponent<engine::SkeletonAnimation>();
    Card(4)->gameObject()->SetActive(false);
    for (int i = 0; i < 6; ++i) Card(i)->SetLocalPosition({0.f, 0.f, 0.f});
    BeginRound();
    Played(1.0);
    ASSERT_TRUE(vs->activeSelf());

    PushSettle(Settle(kPair, kHighCard, false));
    EXPECT_FALSE(node->activeSelf());
    EXPECT_FALSE(vs->activeSelf());
    EXPECT_EQ(effect->animation(), "");
    EXPECT_FALSE(effect->IsPlaying());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(AtSlot(i)) << i;
    EXPECT_FALSE(Card(4)->gameObject()->activeSelf()) << "the end shows no card";
    EXPECT_TRUE(Card(3)->gameObject()->activeSelf());
    auto at = Played(2.0);
    EXPECT_EQ(at.count(RedBlackFightDispatchCardsAni::kCardSound), 0u) << "the deal never runs";
    EXPECT_FALSE(node->activeSelf());
}

// Each hand's third card turns last and then shows the hand's effect and
// voice: blue's at 3.8 s of the settlement, red's at 6.1 s. The frames then
// flash for the winner (and the luck frame for a good enough hand) and end clear.
struct OpenRow {
    const char* name;
    int32_t blue, red;
    bool redWon;
    std::vector<int32_t> redCards;
    bool luck;
};
void PrintTo(const OpenRow& row, std::ostream* os) { *os << row.name; }

class RedBlackOpening : public RedBlackAnimations, public ::testing::WithParamInterface<OpenRow> {};

TEST_P(RedBlackOpening, EachHandShowsItsTypeAfterItsLastCardAndTheWinnersFramesFlash) {
    const OpenRow& row = GetParam();
    Seated();
    red_black_view* view = View();
    PushSettle(Settle(row.blue, row.red, row.redWon, {CardOf(1, 2), CardOf(2, 5), CardOf(3, 9)}, row.redCards));
    auto at = Played(9.6);

    const int blueVoice = RedBlackFightOpenResultAni::kTypeSounds[static_cast<size_t>(row.blue)];
    const int redVoice = RedBlackFightOpenResultAni::kTypeSounds[static_cast<size_t>(row.red)];
    ASSERT_EQ(at[blueVoice].size(), 1u);
    EXPECT_GE(at[blueVoice][0], 3.8 - 1e-6);
    EXPECT_LE(at[blueVoice][0], 3.8 + kLate);
    ASSERT_EQ(at[redVoice].size(), 1u);
    EXPECT_GE(at[redVoice][0], 6.1 - 1e-6);
    EXPECT_LE(at[redVoice][0], 6.1 + kLate);
    EXPECT_EQ(at[RedBlackFightOpenResultAni::kFlipSound].size(), 6u);

    EXPECT_EQ(Effects(view->blueResult_tr), std::vector<std::string>{"cardsGrpType" + std::to_string(row.blue)});
    EXPECT_EQ(Effects(view->redResult_tr), std::vector<std::string>{"cardsGrpType" + std::to_string(row.red)});
    auto* shown = view->redResult_tr->gameObject()->GetChild(0);
    EXPECT_EQ(engine::RectTransform::Of(shown)->localScale, glm::vec3(60.f, 60.f, 0.f));
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(std::remainder(Turn(i), 360.f), 0.f, 0.01f) << i << " lies face up";
        EXPECT_FALSE(BackShows(i)) << i;
    }

    const int winSound = row.redWon ? RedBlackFightFrameLightAni::kRedWinSound : RedBlackFightFrameLightAni::kBlueWinSound;
    const int otherSound = row.redWon ? RedBlackFightFrameLightAni::kBlueWinSound : RedBlackFightFrameLightAni::kRedWinSound;
    ASSERT_EQ(at[winSound].size(), 1u);
    EXPECT_GE(at[winSound][0], 6.4 - 1e-6);
    EXPECT_LE(at[winSound][0], 6.4 + kLate);
    EXPECT_EQ(at.count(otherSound), 0u);
    EXPECT_EQ(Alpha(view->redHighTip_tr), 0.f) << "three flashes end where they began";
    EXPECT_EQ(Alpha(view->blackHighTip_tr), 0.f);
    EXPECT_EQ(Alpha(view->resultHighTip_tr), 0.f);
}

// Where the flashing stands half a flash in: the winner's frame and the luck
// frame lit, the loser's not.
TEST_P(RedBlackOpening, TheWinnersFrameAndTheLuckFrameLightHalfAFlashIn) {
    const OpenRow& row = GetParam();
    Seated();
    red_black_view* view = View();
    PushSettle(Settle(row.blue, row.red, row.redWon, {CardOf(1, 2), CardOf(2, 5), CardOf(3, 9)}, row.redCards));
    Played(6.4 + 0.45);
    engine::RectTransform* winner = row.redWon ? view->redHighTip_tr : view->blackHighTip_tr;
    engine::RectTransform* loser = row.redWon ? view->blackHighTip_tr : view->redHighTip_tr;
    EXPECT_GT(Alpha(winner), 0.7f);
    EXPECT_EQ(Alpha(loser), 0.f);
    if (row.luck)
        EXPECT_GT(Alpha(view->resultHighTip_tr), 0.7f);
    else
        EXPECT_EQ(Alpha(view->resultHighTip_tr), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, RedBlackOpening,
    ::testing::Values(OpenRow{"blueSetRedHighCard", kSet, kHighCard, false, {CardOf(4, 3), CardOf(1, 7), CardOf(2, 11)}, true},
                      OpenRow{"bluePairRedSequence", kPair, kSequence, true, {CardOf(4, 3), CardOf(4, 4), CardOf(4, 5)}, true},
                      OpenRow{"lowPairsNoLuck", kHighCard, kPair, true, {CardOf(4, 3), CardOf(1, 3), CardOf(2, 11)}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// While a card turns, its back shows exactly while it is turned past 90°:
// the face set from the settle comes up only in the second half of the turn.
TEST_F(RedBlackAnimations, ATurningCardShowsItsBackPastNinetyDegreesAndItsFaceAfter) {
    Seated();
    PushSettle(Settle(kPair, kHighCard, false, {CardOf(3, 12), CardOf(2, 5), CardOf(3, 9)}));
    EXPECT_EQ(Face(0), "Assets/client_res/ui_atlas/cards/Spades12.asset");
    EXPECT_TRUE(BackShows(0)) << "the dealt card rests face down";
    Played(1.8 - kFrame);
    int back = 0, face = 0;
    float grown = 0.f;
    for (int f = 0; f < 45; ++f) {  // the blue hand's 1.5 s of turning
        Frame();
        const float turn = std::remainder(Turn(0), 360.f);
        EXPECT_EQ(BackShows(0), std::abs(turn) > 90.f) << "frame " << f << " at " << turn << "°";
        (std::abs(turn) > 90.f ? back : face) += 1;
        grown = std::max(grown, Card(2)->localScale.x);
        EXPECT_FLOAT_EQ(Card(1)->localScale.x, 1.f) << "only the last card grows";
    }
    EXPECT_GT(back, 2);
    EXPECT_GT(face, 2);
    EXPECT_FALSE(BackShows(0));
    EXPECT_NEAR(grown, 1.5f, 0.05f) << "the last card grows before its turn";
}

// The settlement ended early (a stage request): every card at scale 1 and
// turned back to 180°, the frames clear, effects already shown stay, and
// nothing of the rest comes.
struct EndRow {
    const char* name;
    double at;
    std::vector<std::string> blueEffects;
};
void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

class RedBlackSettleEnd : public RedBlackAnimations, public ::testing::WithParamInterface<EndRow> {};

TEST_P(RedBlackSettleEnd, LeavesEveryCardAtRestAndTheFramesClear) {
    const EndRow& row = GetParam();
    Seated();
    red_black_view* view = View();
    PushSettle(Settle(kSet, kHighCard, true));
    Played(row.at);

    Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eNextRoundReady));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Card(i)->localScale, glm::vec3(1.f)) << i;
        EXPECT_NEAR(std::abs(std::remainder(Turn(i), 360.f)), 180.f, 0.01f) << i;
        EXPECT_TRUE(BackShows(i)) << i;
    }
    EXPECT_EQ(Alpha(view->redHighTip_tr), 0.f);
    EXPECT_EQ(Alpha(view->resultHighTip_tr), 0.f);
    EXPECT_EQ(Effects(view->blueResult_tr), row.blueEffects);
    const size_t redBefore = Effects(view->redResult_tr).size();

    auto at = Played(8.0);
    for (int id : {10, 11, 65, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219})
        EXPECT_EQ(at.count(id), 0u) << id << ": no later turn, voice or flash";
    EXPECT_EQ(Effects(view->redResult_tr).size(), redBefore);
    EXPECT_EQ(Alpha(view->redHighTip_tr), 0.f);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::abs(std::remainder(Turn(i), 360.f)), 180.f, 0.01f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Times, RedBlackSettleEnd,
    ::testing::Values(EndRow{"duringTheWipe", 1.0, {}},
                      EndRow{"blueGrowing", 2.9, {}},
                      EndRow{"redTurning", 4.4, {"cardsGrpType5"}},
                      EndRow{"whileFlashing", 7.0, {"cardsGrpType5"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A hand without a type (Null) or with a number no effect has turns its cards
// like any other, but shows no effect and plays no voice; only a number
// outside the types is logged.
struct TypeRow {
    const char* name;
    int32_t type;
    bool logged;
};
void PrintTo(const TypeRow& row, std::ostream* os) { *os << row.name; }

class RedBlackNoType : public RedBlackAnimations, public ::testing::WithParamInterface<TypeRow> {};

TEST_P(RedBlackNoType, TurnsTheCardsWithoutEffectOrVoice) {
    const TypeRow& row = GetParam();
    Seated();
    red_black_view* view = View();
    LogCapture log;
    PushSettle(Settle(kPair, row.type, false));
    auto at = Played(6.5);
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(BackShows(i)) << i << " turned";
    EXPECT_TRUE(Effects(view->redResult_tr).empty());
    EXPECT_EQ(Effects(view->blueResult_tr), std::vector<std::string>{"cardsGrpType1"});
    int voices = 0;
    for (int id : RedBlackFightOpenResultAni::kTypeSounds) voices += static_cast<int>(at[id].size());
    EXPECT_EQ(voices, 1) << "the blue Pair's only";
    EXPECT_EQ(at[RedBlackFightOpenResultAni::kFlipSound].size(), 6u);
    EXPECT_EQ(log.Has(engine::LogType::Warning, "hand type " + std::to_string(row.type)), row.logged);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(RedBlackFightOpenResultAni::EffectPath(row.type), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Types, RedBlackNoType,
                         ::testing::Values(TypeRow{"null", kNull, false}, TypeRow{"seven", 7, true},
                                           TypeRow{"negative", -1, true}, TypeRow{"huge", 1 << 30, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The settle's cards become the faces the opening turns up; a missing card
// or one outside the deck shows the card's back instead of another card.
TEST_F(RedBlackAnimations, EachCardTakesItsFaceAndOneWithoutAFaceShowsItsBack) {
    Seated();
    LogCapture log;
    struct Row {
        const char* name;
        int32_t value;
        const char* face;
    };
    const Row blue[] = {{"a spade queen", CardOf(3, 12), "Assets/client_res/ui_atlas/cards/Spades12.asset"},
                        {"a second deck's ace", 128 + CardOf(2, 1), "Assets/client_res/ui_atlas/cards/Diamonds1.asset"},
                        {"a joker", 0, kBackSprite}};
    const Row red[] = {{"rank 0", CardOf(1, 0), kBackSprite},
                       {"rank 15", CardOf(4, 15), kBackSprite},
                       {"suit 7", CardOf(7, 3), kBackSprite}};
    std::vector<int32_t> b, r;
    for (const Row& row : blue) b.push_back(row.value);
    for (const Row& row : red) r.push_back(row.value);
    PushSettle(Settle(kHighCard, kHighCard, false, b, r));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Face(i), blue[i].face) << blue[i].name;
        EXPECT_EQ(Face(i + 3), red[i].face) << red[i].name;
    }
    EXPECT_GE(log.Errors().size(), 4u) << "each card without a face is logged";

    // Past the codec's card bits, below zero, and a side short of cards.
    struct Odd {
        const char* name;
        std::vector<int32_t> blue;
    };
    for (const Odd& odd : {Odd{"a represented card's bits", {512 + CardOf(1, 4), CardOf(1, 5), CardOf(1, 6)}},
                           Odd{"a negative value", {-17, CardOf(1, 5), CardOf(1, 6)}},
                           Odd{"one card only", {CardOf(1, 5)}}}) {
        PushSettle(Settle(kHighCard, kHighCard, false, odd.blue));
        EXPECT_EQ(Face(0), odd.blue.size() == 1 ? "Assets/client_res/ui_atlas/cards/Clubs5.asset" : kBackSprite)
            << odd.name;
        if (odd.blue.size() == 1) {
            EXPECT_EQ(Face(1), kBackSprite) << odd.name;
            EXPECT_EQ(Face(2), kBackSprite) << odd.name;
        }
        Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eNextRoundReady));
    }
}

// A deal begun again, by the same step or by another one, takes the cards
// back to the middle: only the second deal's moves run, one landing sound each.
TEST_F(RedBlackAnimations, TwoDealsBackToBackLeaveOnlyTheSecondsMoves) {
    Seated();
    red_black_view* view = View();
    for (bool sameStep : {true, false}) {
        SCOPED_TRACE(sameStep ? "the same step" : "another step");
        RedBlackFightDispatchCardsAni first(*view);
        RedBlackFightDispatchCardsAni second(*view);
        RedBlackFightDispatchCardsAni& again = sameStep ? first : second;
        EXPECT_EQ(first.GetAniTime(), 1.2f);
        first.BeginAni({});
        Played(0.5);  // the first deal's first card landed, the second in flight
        ASSERT_TRUE(AtSlot(0));
        sounds->asked.clear();
        again.BeginAni({});
        EXPECT_EQ(Card(0)->localPosition().x, 0.f) << "back at the middle";
        auto at = Played(0.2);
        EXPECT_FALSE(AtSlot(0)) << "on its way again";
        EXPECT_EQ(at.count(RedBlackFightDispatchCardsAni::kCardSound), 0u)
            << "the first deal's card 5 would have landed by now";
        at = Played(1.2);
        EXPECT_EQ(at[RedBlackFightDispatchCardsAni::kCardSound].size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(AtSlot(i)) << i;
        first.EndAni();
        second.EndAni();
        view->TransitAniEnd();
    }
}

}  // namespace
}  // namespace poke::test
