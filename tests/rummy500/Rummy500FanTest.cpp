#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "client/cards/GinPokeUtil.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/RY500CardsGroupIntervalCalc.h"
#include "client/ui/widgets/EventListener.h"
#include "game.pb.h"
#include "tests/rummy500/Rummy500FanFixture.h"
#include "tests/support/log/LogCapture.h"
#include "client/rummy500/Ry500DesCalcMidder.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

constexpr float kR = CardsControlManager::kRadius;

// The selections a step was asked about.
struct StepSpy : ICalcMidder {
    std::vector<std::vector<int32_t>> asked;
    void CalcAndSend(const std::vector<int32_t>& selected) override { asked.push_back(selected); }
};

// The MoveCard orders the hand sent, as card lists.
std::vector<std::vector<int32_t>> Orders(const test::TableBus& bus) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& p : bus.Of(eMsg::eGameNetMsgSend)) {
        const auto* msg = std::any_cast<NetMsg>(&p.extra);
        if (!msg || msg->id != eMsgId::CMD_C2S_GAME_PERSIANRUMMY_MOVECARD) continue;
        const auto body = std::static_pointer_cast<const game::MoveCard>(msg->obj);
        std::vector<int32_t> cards;
        for (char c : body->card()) cards.push_back(static_cast<unsigned char>(c));
        out.push_back(cards);
    }
    return out;
}

// `n` different cards, clubs first.
std::vector<int32_t> Deck(int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(GinPokeUtil::SuitRank2Value(1 + i / 13, 1 + i % 13));
    return out;
}

class Rummy500Fan : public test::Rummy500Table {
protected:
    void SetUp() override {
        test::Rummy500Table::SetUp();
        fan().Initialize();
    }
    static CardsControlManager& fan() { return CardsControlManager::Instance(); }
    void Lay(const char* text) {
        Hand(text);
        fan().RefreshCardList();
        Settle();
    }
    static void Settle() { Frame(60); }
    static glm::vec3 Local(CardController* c) { return c->Rect()->localPosition(); }
    static float Roll(CardController* c) { return glm::roll(c->Rect()->localRotation); }
    // The fan's cards, left to right.
    std::vector<int32_t> FanValues() const {
        std::vector<int32_t> out;
        for (const auto& h : fan().CardsList()) out.push_back(h.Get()->cardValue());
        return out;
    }
    void Tap(const char* text) {
        events->InjectClick(Grip(CardOb(text)));
        Frame();
    }
    // Presses the card, moves through `path` (hand-root points) and releases at the last.
    void Drag(const char* text, const std::vector<glm::vec3>& path) {
        events->InjectPointerDown(Grip(CardOb(text)));
        for (const glm::vec3& p : path) events->InjectPointerMove(Screen(p));
        events->InjectPointerUp(Screen(path.back()));
        Frame();
    }
    void MayAct() {
        data->mExData.mHintActiveData()._isOwnTurn = true;
        data->mExData.mHintActiveData()._isPickCard = true;
    }
};

TEST_F(Rummy500Fan, CardsStandOnTheArcWithTheStepOfTheirCount) {
    struct Case {
        int n;
        float step;     // radians between neighbours
        float spacing;  // arc distance between neighbours
    };
    const float wide = CardsControlManager::kTotalDegree;
    for (const Case& c : {Case{1, 0.06f, 93.f}, Case{10, 0.06f, 93.f}, Case{11, wide / 10.f, 97.4f},
                          Case{13, wide / 12.f, 81.2f}, Case{20, wide / 19.f, 51.3f}}) {
        SCOPED_TRACE(c.n);
        data->mHandCardsData.SetDealCards(Deck(c.n));
        fan().RefreshCardList();
        Settle();
        ASSERT_EQ(fan().CardsList().size(), static_cast<size_t>(c.n));
        EXPECT_NEAR(fan().CardIntervalDegree(), c.step, 1e-6);
        EXPECT_NEAR(kR * c.step, c.spacing, 0.1);
        std::vector<float> angles;
        for (int i = 0; i < c.n; ++i) {
            CardController* card = fan().CardsList()[static_cast<size_t>(i)].Get();
            const glm::vec3 at = Local(card);
            const float a = std::atan2(at.y, at.x);
            angles.push_back(a);
            EXPECT_NEAR(glm::length(glm::vec2(at)), kR, 0.05) << "on the arc, card " << i;
            EXPECT_NEAR(Roll(card), a - std::numbers::pi_v<float> / 2.f, 1e-3) << "facing out, card " << i;
            EXPECT_EQ(card->gameObject()->GetSiblingIndex(), i) << "the right one on top";
            if (i > 0) {
                EXPECT_NEAR(angles[i - 1] - a, c.step, 1e-4) << "left to right, card " << i;
            }
        }
        // Symmetric about the vertical; one card stands upright only for an odd count.
        EXPECT_NEAR(angles.front() + angles.back(), std::numbers::pi_v<float>, 1e-4);
        EXPECT_NEAR(angles.front() - angles.back(), c.step * static_cast<float>(c.n - 1), 1e-4);
        const bool upright = std::any_of(angles.begin(), angles.end(), [](float a) {
            return std::abs(a - std::numbers::pi_v<float> / 2.f) < 1e-4f;
        });
        EXPECT_EQ(upright, c.n % 2 == 1);
    }
    EXPECT_NEAR(fan().CardIntervalDegree() * 19.f, glm::radians(36.f), 1e-5) << "11 or more cards span 36 degrees";
}

TEST_F(Rummy500Fan, AnEmptyHandLaysOutNothingAndTheWorldSlotFollowsTheRoot) {
    Lay("");
    EXPECT_TRUE(fan().CardsList().empty());
    view->HandCards_tr->localScale = glm::vec3(0.5f);
    glm::vec3 pos;
    glm::quat rot;
    fan().GetOrgPosAndRot(0, 1, pos, rot);
    EXPECT_NEAR(pos.x, view->HandCards_tr->position().x, 0.01);
    EXPECT_NEAR(pos.y, view->HandCards_tr->position().y + 0.5f * kR, 0.01) << "the top of the arc, in world space";
}

TEST_F(Rummy500Fan, SortAlternatesSuitAndRankAndSendsOnlyAChangedOrder) {
    test::TableBus bus{{eMsg::eRy500SortBtnShow, eMsg::eGameNetMsgSend}};
    Hand("KH 2S AC 2C AH QD");
    struct Step {
        const char* order;
        eRy500SortEnum shown;
        size_t sent;
    };
    // The deal's end sorts by suit; then the button gives rank, suit, rank.
    const std::vector<Step> steps = {{"AC 2C QD 2S AH KH", eRy500SortEnum::eSuit, 1},
                                     {"AC AH 2C 2S QD KH", eRy500SortEnum::eRank, 2},
                                     {"AC 2C QD 2S AH KH", eRy500SortEnum::eSuit, 3},
                                     {"AC AH 2C 2S QD KH", eRy500SortEnum::eRank, 4}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        fan().Sort();
        EXPECT_EQ(test::Names(Order()), test::Names(Cards(steps[i].order)));
        ASSERT_EQ(bus.Of(eMsg::eRy500SortBtnShow).size(), i + 1);
        EXPECT_EQ(std::any_cast<eRy500SortEnum>(bus.Of(eMsg::eRy500SortBtnShow).back().extra), steps[i].shown);
        ASSERT_EQ(Orders(bus).size(), steps[i].sent);
        EXPECT_EQ(Orders(bus).back(), Cards(steps[i].order)) << "the new order goes to the server";
    }
    // A table reset: the next sort is by suit again; an order already sorted is not sent.
    fan().RstData();
    Hand("AC 2C QD 2S AH KH");
    fan().Sort();
    EXPECT_EQ(std::any_cast<eRy500SortEnum>(bus.Of(eMsg::eRy500SortBtnShow).back().extra), eRy500SortEnum::eSuit);
    EXPECT_EQ(Orders(bus).size(), 4u);
}

TEST_F(Rummy500Fan, TapsToggleTheSelectionAndAskTheStepOnlyWhenThePlayerMayAct) {
    auto step = std::make_shared<StepSpy>();
    data->mCalcMidder = step;
    Lay("3C 4C 5C 9D KH");
    Tap("4C");
    EXPECT_TRUE(Ctl("4C")->mIsSelected);
    EXPECT_TRUE(step->asked.empty()) << "not yet drawn";
    MayAct();
    Tap("KH");
    Tap("3C");
    EXPECT_EQ(fan().GetSelectedCardsOrgDataList(), Cards("4C KH 3C")) << "in selection order";
    Tap("KH");
    ASSERT_EQ(step->asked.size(), 3u);
    EXPECT_EQ(step->asked[0], Cards("4C KH"));
    EXPECT_EQ(step->asked[2], Cards("4C 3C")) << "an unselect asks too";
    Settle();
    EXPECT_NEAR(Ctl("4C")->Rect()->localScale.x, 1.4f, 1e-3) << "selected cards grow";
    EXPECT_NEAR(Ctl("KH")->Rect()->localScale.x, 1.f, 1e-3);
    EXPECT_FALSE(Ctl("9D")->IsMoving()) << "a settled card costs nothing per frame";
}

TEST_F(Rummy500Fan, AHintSelectsExactlyItsCards) {
    Lay("3C 4C 5C 9D KH");
    Tap("9D");
    Tap("KH");
    const std::vector<int32_t> hint = Cards("3C 4C 5C");
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshHandCardsTip, std::any(&hint));
    EXPECT_EQ(fan().GetSelectedCardsOrgDataList(), hint);
    EXPECT_FALSE(Ctl("9D")->mIsSelected);
}

TEST_F(Rummy500Fan, ALockedHandAnswersOnlyOnTheTakenCard) {
    Lay("3C 4C 5C 9D KH");
    Tap("3C");
    // The taken card selected unlocks; unselected, it locks again.
    MsgMgr::Instance().SendMsg(0, eMsg::eRy500HandCardTipFrmDisArea, std::any(Card("9D")));
    EXPECT_TRUE(fan().GetSelectedCardsOrgDataList().empty()) << "the lock clears the selection";
    EXPECT_EQ(Ctl("3C")->mCardImg->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(Ctl("9D")->mCardImg->color(), engine::Color::White());
    Tap("4C");
    Drag("4C", {{0.f, kR, 0.f}, {300.f, kR, 0.f}});
    EXPECT_TRUE(fan().GetSelectedCardsOrgDataList().empty()) << "a grey card ignores taps and drags";
    EXPECT_EQ(FanValues(), Cards("3C 4C 5C 9D KH"));
    Tap("9D");
    EXPECT_EQ(fan().GetSelectedCardsOrgDataList(), Cards("9D"));

    MsgMgr::Instance().SendMsg(0, eMsg::eRy500HandCardTipFrmDisArea);
    EXPECT_EQ(Ctl("3C")->mCardImg->color(), engine::Color::White());
    Tap("4C");
    EXPECT_EQ(fan().GetSelectedCardsOrgDataList(), Cards("9D 4C")) << "unlocked";
}

TEST_F(Rummy500Fan, AfterATakeFromThePileOnlyTheTakenCardAnswersUntilItIsSelected) {
    data->mCalcMidder = std::make_shared<Ry500DesCalcMidder>(Card("9D"));
    Lay("3C 4C 5C 9D KH");
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.f};
    EXPECT_EQ(Ctl("4C")->mCardImg->color(), grey) << "the layout applies the lock";
    Tap("4C");
    EXPECT_TRUE(fan().GetSelectedCardsOrgDataList().empty());
    Tap("9D");
    EXPECT_EQ(Ctl("4C")->mCardImg->color(), engine::Color::White()) << "selecting the taken card unlocks";
    Tap("4C");
    EXPECT_EQ(fan().GetSelectedCardsOrgDataList(), Cards("9D 4C"));
    Tap("9D");
    EXPECT_TRUE(fan().GetSelectedCardsOrgDataList().empty()) << "unselecting it locks again and clears the selection";
    EXPECT_EQ(Ctl("4C")->mCardImg->color(), grey);
    // Any other step unlocks at the next layout.
    data->mCalcMidder = std::make_shared<StepSpy>();
    fan().RefreshCardList();
    EXPECT_EQ(Ctl("4C")->mCardImg->color(), engine::Color::White());
}

TEST_F(Rummy500Fan, ADropAtANewPlaceSendsTheOrderOnceAndADropInPlaceSendsNothing) {
    test::TableBus bus{{eMsg::eGameNetMsgSend}};
    auto step = std::make_shared<StepSpy>();
    data->mCalcMidder = step;
    MayAct();
    Lay("3C 4C 5C 9D KH");
    Tap("KH");
    step->asked.clear();
    const glm::vec3 home = Local(Ctl("4C"));
    Drag("4C", {home + glm::vec3(60.f, 0.f, 0.f), home + glm::vec3(2.f, 0.f, 0.f)});
    EXPECT_TRUE(Orders(bus).empty()) << "its own slot";
    EXPECT_TRUE(fan().GetSelectedCardsOrgDataList().empty()) << "a drag drops the selection";

    // Past 9D's place, short of KH's.
    const float x = (Local(Ctl("9D")).x + Local(Ctl("KH")).x) / 2.f;
    Drag("4C", {home, {x, 0.f, 0.f}});
    EXPECT_EQ(test::Names(Order()), test::Names(Cards("3C 5C 9D 4C KH")));
    ASSERT_EQ(Orders(bus).size(), 1u);
    EXPECT_EQ(Orders(bus)[0], Cards("3C 5C 9D 4C KH"));
    EXPECT_EQ(FanValues(), Cards("3C 5C 9D 4C KH"));
    EXPECT_TRUE(step->asked.empty()) << "a drag never runs the selection step";
    EXPECT_EQ(fan().GetChoseCard(), nullptr);
    Settle();
    EXPECT_NEAR(Local(Ctl("4C")).x, fan().LocalSlot(3).x, 0.05) << "it eases to its new slot";
}

TEST_F(Rummy500Fan, APointerBeyondTheArcsEndHoldsTheCardAtThatEnd) {
    test::TableBus bus{{eMsg::eGameNetMsgSend}};
    Lay("3C 4C 5C 9D KH");
    CardController* card = Ctl("4C");
    events->InjectPointerDown(Grip(CardOb("4C")));
    events->InjectPointerMove(Screen({200.f, kR, 0.f}));
    for (float x : {kR + 400.f, -kR - 900.f}) {
        SCOPED_TRACE(x);
        events->InjectPointerMove(Screen({x, kR - 300.f, 0.f}));
        const glm::vec3 at = Local(card);
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_NEAR(at.x, std::copysign(kR, x), 0.01);
        EXPECT_NEAR(at.y, CardsControlManager::kDragLift, 0.01) << "30 above the arc's end";
        EXPECT_EQ(card->NowIndex(), x > 0 ? 4 : 0);
    }
    events->InjectPointerMove(Screen({kR + 400.f, 0.f, 0.f}));
    events->InjectPointerUp(Screen({kR + 400.f, 0.f, 0.f}));
    EXPECT_EQ(test::Names(Order()), test::Names(Cards("3C 5C 9D KH 4C")));
    EXPECT_EQ(Orders(bus).size(), 1u);
}

TEST_F(Rummy500Fan, ARefreshDuringADragEndsThatDrag) {
    test::TableBus bus{{eMsg::eGameNetMsgSend}};
    Lay("3C 4C 5C 9D KH");
    events->InjectPointerDown(Grip(CardOb("3C")));
    events->InjectPointerMove(Screen({200.f, kR, 0.f}));
    ASSERT_EQ(fan().CardsList().size(), 4u) << "the dragged card leaves the fan";
    fan().RefreshCardList();
    events->InjectPointerMove(Screen({400.f, kR, 0.f}));
    events->InjectPointerUp(Screen({400.f, kR, 0.f}));
    EXPECT_TRUE(Orders(bus).empty());
    EXPECT_EQ(FanValues(), Cards("3C 4C 5C 9D KH"));
    Settle();
    EXPECT_NEAR(Local(Ctl("3C")).x, fan().LocalSlot(0).x, 0.05) << "laid out with the others";
}

TEST_F(Rummy500Fan, ATutorialGroupStepCompletesOnExactlyItsCardsInAnyOrder) {
    bool tutorial = true;
    int triggered = 0;
    CardsControlManager::SetTutorialHooks({[&] { return tutorial; }, [&] { ++triggered; }});
    test::TableBus bus{{eMsg::eRefreshTutorialArrowWhenGroupCards}};
    Lay("3C 4C 5C 9D KH");
    Tap("3C");
    EXPECT_FALSE(Ctl("3C")->mIsSelected) << "no group set: taps are ignored in a tutorial";
    fan().SetGuideGroupEvent(std::vector<engine::GameObject*>{CardOb("5C"), CardOb("3C"), CardOb("4C")});
    Tap("3C");
    Tap("9D");
    Tap("4C");
    Tap("5C");
    EXPECT_EQ(triggered, 0) << "one card too many";
    Tap("9D");
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(fan().GetTutorialGroupCardsList()) << "the step ends";
    EXPECT_EQ(bus.Of(eMsg::eRefreshTutorialArrowWhenGroupCards).size(), 5u);
}

TEST_F(Rummy500Fan, ATimedMoveLandsOnItsTargetAndReportsItsIndexOnce) {
    Lay("3C");
    CardController* card = Ctl("3C");
    std::vector<int32_t> arrived;
    const glm::vec3 target = view->cards_tr->TransformPoint({100.f, 50.f, 0.f});
    card->UpdateCardTransformByWorldCoord(target, glm::vec3(0.8f), glm::quat(1.f, 0.f, 0.f, 0.f), 0.3f, 7,
                                          [&](int32_t i) { arrived.push_back(i); });
    Run(0.2);
    EXPECT_TRUE(arrived.empty());
    Run(0.2);
    EXPECT_EQ(arrived, std::vector<int32_t>{7});
    EXPECT_NEAR(glm::length(card->Rect()->position() - target), 0.f, 1e-3);
    EXPECT_NEAR(card->Rect()->localScale.x, 0.8f, 1e-4);
    EXPECT_FALSE(card->IsMoving());
    Run(0.5);
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(Rummy500Fan, AScaleTypeOutsideTheThreeIsRefused) {
    Lay("3C");
    EXPECT_THROW(Ctl("3C")->UpdateCardScale(static_cast<eCardScaleType>(3), false, 60.f), std::invalid_argument);
}

TEST(Rummy500MeldRow, UpToFourCardsStepFromTheLeftAndMoreSqueezeSoTheLastStays5Inside) {
    RY500CardsGroupIntervalCalc row;
    const float w = 300.f, c = 60.f;
    row.InitData(w, c);
    struct Case {
        int32_t index, count;
        float x;
    };
    // Four cards: the last one's right side 5 inside; five: card 1 is 20 right of card 0.
    for (const Case& k : {Case{0, 1, 35.f}, Case{3, 4, w - 5.f - c / 2.f}, Case{0, 5, 35.f}, Case{1, 5, 55.f},
                          Case{4, 5, w - 5.f - c / 2.f}, Case{9, 10, w - 5.f - c / 2.f}}) {
        SCOPED_TRACE(std::to_string(k.index) + " of " + std::to_string(k.count));
        const glm::vec3 p = row.Calc(k.index, k.count);
        EXPECT_NEAR(p.x, k.x, 1e-4);
        EXPECT_EQ(p.y, 0.f);
    }
}

}  // namespace
}  // namespace poke
