#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/tutorial/GuidNodes.h"
#include "client/table/GinPokeMono.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/CardOperator.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ModelsScene.h"

namespace poke {
namespace {

// The one-off hints on the real 13-card points table, with the hints'
// maker installed and the stored settings empty unless a test stores keys.
class Hints : public test::Gin13ModelsScene {
protected:
    game_view* view = nullptr;

    void SetUp() override {
        Gin13ModelsScene::SetUp();
        Gin13GuidModel::SetNodeMaker(&MakeGuidNodes);
    }
    void TearDown() override {
        Gin13GuidModel::SetNodeMaker(nullptr);
        Gin13ModelsScene::TearDown();
    }
    void OpenTable() {
        view = OpenPoints();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(Model(), nullptr);
        ASSERT_TRUE(Model()->mNodes);
    }
    Gin13GuidModel* Model() const { return view->GetFunctionModel<Gin13GuidModel>(); }
    template <class T>
    T* Node() const {
        for (const auto& node : *Model()->mNodes)
            if (auto* n = dynamic_cast<T*>(node.get())) return n;
        return nullptr;
    }
    GuidBoard& Board() const { return Node<GuidPickCard>()->Board(); }
    static bool Shown(const engine::Handle<engine::RectTransform>& part) { return part && part->localScale.x > 0.99f; }
    static bool Hidden(const engine::Handle<engine::RectTransform>& part) { return part && part->localScale.x == 0.f; }
    std::string Describe() const { return Board().mDescribe ? Board().mDescribe->text() : "<none>"; }
    float HandAlpha() const { return Board().mHand->gameObject()->GetComponent<engine::Image>()->color().a; }
    static void Pick() { Post(eMsg::ePickCard); }
    static void Banner(bool shown) { Post(eMsg::eShowGinKnock, std::any(shown)); }
    // The own turn with 14 cards in the fan; the card the hand analysis would throw.
    GinPokeMono* OwnTurnWithACardToThrow() {
        Gin13Rummy& game = Gin13Rummy::Instance();
        TurnOf("me");
        Hand("AH 2H 3H 5C 6C 7C 9D TD JD 2S 7S 9H QC KD");
        view->InitCardOperatorAndGroupOperator(&game, 40.f);
        game.CalcStrategy();
        const int32_t value = game.mGroups ? game.mGroups->GetWillThrowCard() : -1;
        if (value < 0 || !GinPokeMono::IsContainCard(GinPokeData(value, -1))) return nullptr;
        return GinPokeMono::GetSingleCard(GinPokeData(value, -1), nullptr);
    }
    // A 14-card hand whose last group is no meld: its last card is the one to throw.
    static void FourteenWithAThrow() {
        google::protobuf::RepeatedPtrField<game::CardGroup> groups;
        for (const char* g : {"AH 2H 3H", "5C 6C 7C", "9D TD JD", "2S 7S 9H QC KD"}) {
            game::CardGroup* group = groups.Add();
            for (int32_t v : test::Cards(g)) group->add_cards(v);
        }
        auto analysis = std::make_unique<GinPokeGroups>(false, 0);
        analysis->SetGroupData(groups, -1, false);
        analysis->CalcResult();
        Gin13Rummy::Instance().mGroups = std::move(analysis);
    }
};

TEST_F(Hints, HintsWhoseKeyIsStoredNeitherLoadTheTemplateNorListen) {
    // Any stored value counts, 0 too.
    engine::Settings::SetInt(GuidPickCard::kKey, 0);
    for (const char* key : {GuidMoveCard::kKey, GuidThrowCard::kKey, GuidGin::kKey}) engine::Settings::SetInt(key, 1);
    OpenTable();
    EXPECT_FALSE(Board().mOb_) << "the hint template is never made";
    TurnOf("me");
    Pick();
    Banner(true);
    EXPECT_FALSE(Board().mIsDoingGuid());
    EXPECT_EQ(view->firstView_tr->gameObject()->Find("guid_node"), nullptr);
}

TEST_F(Hints, ThePickHintShowsOnTheOwnTurnAndThePickHandsOverToTheMoveHint) {
    OpenTable();
    ASSERT_TRUE(Board().mOb_);
    EXPECT_TRUE(Hidden(Board().mLeftArrow) && Hidden(Board().mRightArrow) && Hidden(Board().mHand) &&
                Hidden(Board().mDescribeRoot))
        << "every part starts hidden";
    TurnOf("r4");
    EXPECT_TRUE(Hidden(Board().mLeftArrow)) << "not on a rival's turn";
    TurnOf("me");
    EXPECT_TRUE(Shown(Board().mLeftArrow));
    EXPECT_TRUE(Shown(Board().mRightArrow));
    EXPECT_EQ(Describe(), "GUIDE_GAME_1");
    EXPECT_FALSE(Shown(Board().mDescribeRoot)) << "the line pops up after half a second";
    Run(0.9);
    EXPECT_TRUE(Shown(Board().mDescribeRoot));
    EXPECT_FALSE(engine::Settings::HasKey(GuidPickCard::kKey)) << "stored only once it has ended";

    // The pick ends it and, in the same delivery, starts the move hint.
    Pick();
    EXPECT_TRUE(Hidden(Board().mLeftArrow));
    EXPECT_TRUE(Hidden(Board().mRightArrow));
    EXPECT_TRUE(engine::Settings::HasKey(GuidPickCard::kKey));
    EXPECT_TRUE(Shown(Board().mHand));
    EXPECT_EQ(Describe(), "GUIDE_GAME_2");
    EXPECT_EQ(Board().Runner(), Node<GuidMoveCard>());

    // The hand slides from the newest slot twice, fading to 0.6, and the hint ends at 3 s.
    Run(0.5);
    const glm::vec3 start = Board().mHand->localPosition();
    EXPECT_NEAR(HandAlpha(), 1.f, 0.02f);
    Run(1.15);
    const glm::vec3 late = Board().mHand->localPosition();
    EXPECT_GT(glm::length(late - start), 50.f) << "it slid toward the 11th slot";
    EXPECT_NEAR(HandAlpha(), 0.6f, 0.05f);
    Run(0.1);
    EXPECT_LT(glm::length(Board().mHand->localPosition() - start), glm::length(late - start) * 0.2f)
        << "the second slide starts over";
    Run(1.2);
    EXPECT_TRUE(Shown(Board().mHand));
    Run(0.1);
    EXPECT_TRUE(Hidden(Board().mHand));
    EXPECT_TRUE(Hidden(Board().mDescribeRoot));
    EXPECT_TRUE(engine::Settings::HasKey(GuidMoveCard::kKey));
    EXPECT_FALSE(Board().mIsDoingGuid());

    // Both are done for good.
    TurnOf("r4");
    TurnOf("me");
    Pick();
    EXPECT_TRUE(Hidden(Board().mLeftArrow));
    EXPECT_TRUE(Hidden(Board().mHand));
}

TEST_F(Hints, TheThrowHintNeedsACardToThrowAndWithoutItsObjectShowsNothingButStillRuns) {
    OpenTable();
    engine::Settings::SetInt(GuidPickCard::kKey, 1);
    Post(eMsg::eTurnTimeWarn);
    EXPECT_FALSE(Board().mIsDoingGuid()) << "no 14-card analysis: nothing to throw";

    FourteenWithAThrow();
    ASSERT_NE(Gin13Rummy::Instance().mGroups->GetWillThrowCard(), -1);
    Post(eMsg::eTurnTimeWarn);
    // None of those cards lies in the hand's fan here: nothing shows, yet it counts as running.
    EXPECT_EQ(Board().Runner(), Node<GuidThrowCard>());
    EXPECT_TRUE(Hidden(Board().mHand));
    Banner(true);
    EXPECT_TRUE(Hidden(Board().mDescribeRoot)) << "no second hint while one runs";
    EXPECT_FALSE(engine::Settings::HasKey(GuidThrowCard::kKey));
    Post(eMsg::eFreshTurn);
    EXPECT_FALSE(Board().mIsDoingGuid());
    EXPECT_TRUE(engine::Settings::HasKey(GuidThrowCard::kKey));
}

// The throw hint over a real card of the own fan: the turn's warning puts the
// hand over the card the analysis would throw, where it rises three times and
// ends at 3.1 s.
TEST_F(Hints, TheThrowHintStandsOverTheCardToThrowAndRisesThreeTimesUntilItEnds) {
    for (const char* key : {GuidPickCard::kKey, GuidMoveCard::kKey}) engine::Settings::SetInt(key, 1);
    OpenTable();
    GinPokeMono* card = OwnTurnWithACardToThrow();
    ASSERT_NE(card, nullptr);
    engine::RectTransform* hand = Board().mHand.Get();
    Post(eMsg::eTurnTimeWarn);
    ASSERT_EQ(Board().Runner(), Node<GuidThrowCard>());
    EXPECT_TRUE(Shown(Board().mHand));
    EXPECT_EQ(Describe(), "GUIDE_GAME_3");
    const glm::vec3 over = Board().world2world(card->mRectTranseform()->position(), hand->position());
    EXPECT_LT(glm::length(hand->position() - over), 1e-3f) << "over the card to throw";
    const float rest = hand->anchoredPosition.y;
    Run(0.3);
    EXPECT_NEAR(hand->anchoredPosition.y, rest, 8.f) << "it waits 0.3 s";
    Run(0.75);
    EXPECT_GT(hand->anchoredPosition.y, rest + 150.f) << "then rises 200";
    Run(0.1);
    EXPECT_LT(hand->anchoredPosition.y, rest + 50.f) << "and starts over";
    Run(1.8);
    EXPECT_TRUE(Shown(Board().mHand)) << "three rises, until 3.1 s";
    EXPECT_FALSE(engine::Settings::HasKey(GuidThrowCard::kKey));
    Run(0.2);
    EXPECT_TRUE(Hidden(Board().mHand));
    EXPECT_TRUE(engine::Settings::HasKey(GuidThrowCard::kKey));
    EXPECT_FALSE(Board().mIsDoingGuid());
}

// Thrown before the hint ends, the card leaves for the server and the hint
// ends with the turn.
TEST_F(Hints, ThrowingTheCardEndsTheThrowHintWithTheTurn) {
    for (const char* key : {GuidPickCard::kKey, GuidMoveCard::kKey}) engine::Settings::SetInt(key, 1);
    OpenTable();
    GinPokeMono* card = OwnTurnWithACardToThrow();
    ASSERT_NE(card, nullptr);
    Post(eMsg::eTurnTimeWarn);
    ASSERT_EQ(Board().Runner(), Node<GuidThrowCard>());
    Run(1.0);
    CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 1u) << "the throw went out";
    EXPECT_TRUE(Shown(Board().mHand)) << "until the turn passes";
    TurnOf("r4");
    EXPECT_TRUE(Hidden(Board().mHand));
    EXPECT_TRUE(engine::Settings::HasKey(GuidThrowCard::kKey));
}

TEST_F(Hints, TheDeclareHintTogglesWithTheBannerAndIsStoredOnlyWhenTheDeclaringBegins) {
    OpenTable();
    Banner(true);
    EXPECT_EQ(Describe(), "GUIDE_GAME_4");
    Run(0.35);
    EXPECT_TRUE(Shown(Board().mDescribeRoot));
    Banner(true);  // the hint itself counts as running: this one hides it
    EXPECT_TRUE(Hidden(Board().mDescribeRoot));
    Banner(true);
    Run(0.35);
    EXPECT_TRUE(Shown(Board().mDescribeRoot));
    Banner(false);
    EXPECT_TRUE(Hidden(Board().mDescribeRoot));
    EXPECT_FALSE(engine::Settings::HasKey(GuidGin::kKey)) << "hiding does not mark it";
    Post(eMsg::eDeclaringTime);
    EXPECT_TRUE(engine::Settings::HasKey(GuidGin::kKey));
    // From the declaring on, nothing shows at this table again.
    TurnOf("me");
    EXPECT_TRUE(Hidden(Board().mLeftArrow));
    EXPECT_FALSE(engine::Settings::HasKey(GuidPickCard::kKey)) << "never shown, never stored";
}

// The declare hint hides only what it showed: once another hint holds the
// running flag and the description, the banner going away leaves both to it.
TEST_F(Hints, AHiddenDeclareHintLeavesTheNextHintsFlagAndLineAlone) {
    OpenTable();
    Banner(true);
    Banner(true);  // hidden again
    TurnOf("me");
    ASSERT_EQ(Board().Runner(), Node<GuidPickCard>());
    Run(0.9);
    ASSERT_TRUE(Shown(Board().mDescribeRoot));
    Banner(false);
    EXPECT_EQ(Board().Runner(), Node<GuidPickCard>());
    EXPECT_TRUE(Shown(Board().mDescribeRoot));
    EXPECT_EQ(Describe(), "GUIDE_GAME_1");
    Banner(true);
    EXPECT_EQ(Describe(), "GUIDE_GAME_1") << "no two hints at once";
    // The declaring phase ends the running pick hint and marks both that had begun.
    Post(eMsg::eDeclaringTime);
    EXPECT_TRUE(engine::Settings::HasKey(GuidPickCard::kKey));
    EXPECT_TRUE(engine::Settings::HasKey(GuidGin::kKey));
    EXPECT_TRUE(Hidden(Board().mDescribeRoot));
    EXPECT_FALSE(Board().mIsDoingGuid());
}

TEST_F(Hints, NoHintBeginsDuringAReplayButTheReplayedEventsEndOne) {
    OpenTable();
    Gin13Rummy::Instance().mIsRebuild = true;
    TurnOf("me");
    EXPECT_TRUE(Hidden(Board().mLeftArrow));
    Gin13Rummy::Instance().mIsRebuild = false;
    TurnOf("me");
    ASSERT_TRUE(Shown(Board().mLeftArrow));
    Gin13Rummy::Instance().mIsRebuild = true;
    Pick();
    EXPECT_TRUE(Hidden(Board().mLeftArrow));
    EXPECT_TRUE(engine::Settings::HasKey(GuidPickCard::kKey));
    EXPECT_TRUE(Hidden(Board().mHand)) << "the move hint does not begin in a replay";
    EXPECT_FALSE(Board().mIsDoingGuid());
}

}  // namespace
}  // namespace poke
