// The table's refreshers besides the card flights: meld layout and the meld
// area's scale, a rival's new cards at its head, blinks, the next-deal reset,
// the run and set effects, the pick pulse, the stock counter and the rank
// update.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/SeasonManager.h"
#include "client/rummy500/Rummy500DeskCardsGroupsFre.h"
#include "client/rummy500/Rummy500RankInfoUpdateFre.h"
#include "client/rummy500/Rummy500TipGroupResultFre.h"
#include "client/ui/UIBase.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/widgets/Text.h"
#include "engine/template/Template.h"
#include "tests/rummy500/Rummy500FreshFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Nine melds for slots 0 to 8.
const char* const kMelds[] = {"AC 2C 3C", "4C 5C 6C", "7C 8C 9C", "AD 2D 3D", "4D 5D 6D",
                              "7D 8D 9D", "AS 2S 3S", "4S 5S 6S", "7S 8S 9S"};

class MeldFresh : public Rummy500FreshScene {
protected:
    TableGroupData& melds() { return *data->mTableGroupData; }
    // The slot also picks the cards, so it must be 0 to 8; kMelds has no entry beyond that.
    void Lay(int32_t slot, const std::string& who = "rival") { melds().AddOrFreshServerGroup(slot, Cards(kMelds[slot]), who); }
    // The area is scaled evenly by the refresher, so one axis is enough to watch it.
    float AreaScale() const { return view->melds_tr->localScale.x; }
};

TEST_F(MeldFresh, TheFirstLayoutSetsUpAllNineteenNodesOnceAndSkipsAMissingOneWithALogLine) {
    MeldNode(12)->Destroy();
    // The destruction shows only after a frame; without it the node would still be found by name.
    Frame();
    ASSERT_EQ(MeldNode(12), nullptr);
    LogCapture log;
    Lay(0);
    // The second layout must not set the nodes up again, which is why each count below has to be 1
    // and not 2.
    Lay(1);
    for (int32_t s = 0; s <= 18; ++s) {
        if (s == 12) continue;
        ASSERT_NE(Slot(s), nullptr) << s;
        EXPECT_EQ(Slot(s)->inits, 1) << s;
    }
    EXPECT_TRUE(log.Has("meld12")) << "no line for the missing node";
    // The missing node 12 does not stop the layout of the other melds.
    EXPECT_EQ(Slot(1)->laid.back(), Cards(kMelds[1]));
}

TEST_F(MeldFresh, TheAreaShrinksTo072FromSlotEightAndGrowsBackWhenTheHighestFallsToSeven) {
    // Slots 0 to 7 in use keep the area at 0.97; slot 8 is the first that calls for 0.72.
    for (int32_t s = 0; s <= 7; ++s) Lay(s);
    Run(0.6);
    EXPECT_FLOAT_EQ(AreaScale(), 0.97f);

    Lay(8);
    // The change is gradual: at 0.25 s the scale is between the two values, and at 0.55 s it has
    // reached 0.72.
    Run(0.25);
    EXPECT_LT(AreaScale(), 0.97f);
    EXPECT_GT(AreaScale(), 0.72f);
    Run(0.3);
    EXPECT_FLOAT_EQ(AreaScale(), 0.72f);
    // The new meld is laid with the scale the area is heading for, and each occupied slot is told
    // the new scale too, so cards and area end up matching.
    EXPECT_FLOAT_EQ(Slot(8)->layScales.back(), 0.72f);
    for (int32_t s = 0; s <= 8; ++s) EXPECT_FLOAT_EQ(Slot(s)->rangeScales.back(), 0.72f) << s;

    // The highest meld taken back: the rest grow again, the emptied slot is no longer scaled.
    melds().AddOrFreshServerGroup(8, {}, "rival");
    EXPECT_EQ(Slot(8)->laid.back(), std::nullopt);
    Run(0.6);
    // With slot 8 empty the highest used slot is 7, below the limit, so the area returns to 0.97.
    EXPECT_FLOAT_EQ(AreaScale(), 0.97f);
    for (int32_t s = 0; s <= 7; ++s) EXPECT_FLOAT_EQ(Slot(s)->rangeScales.back(), 0.97f) << s;
    EXPECT_FLOAT_EQ(Slot(8)->rangeScales.back(), 0.72f);

    // A replay takes the scale at once.
    data->mIsReBuild = true;
    Lay(8);
    // No frame runs between the layout and this check, so the scale cannot have come from a
    // gradual change.
    EXPECT_FLOAT_EQ(AreaScale(), 0.72f);
}

TEST_F(MeldFresh, ARivalsNewCardsStartAtItsHeadAndCardsAlreadyOnTheTableStayWhereTheyAre) {
    engine::GameObject* head = SeatRival();
    melds().AddOrFreshServerGroup(0, Cards("5H 6H 7H"), "rival");
    for (int32_t v : Cards("5H 6H 7H")) {
        engine::RectTransform* rt = CardRt(v);
        // The rival's cards are hung on its head at the local origin, so that the slot's own
        // layout can fly them from there to the meld.
        EXPECT_EQ(rt->gameObject()->parent(), head);
        ExpectNear(rt->localPosition(), glm::vec3(0.f));
        ExpectNear(rt->localScale, glm::vec3(0.8f, 0.8f, 0.f));
        // Where the slot's flight would take it.
        rt->gameObject()->SetParent(MeldNode(0));
    }
    // The same slot again with one card more: 8H is new and starts at the head, while 5H already
    // hangs under the meld node and must not jump back.
    melds().AddOrFreshServerGroup(0, Cards("5H 6H 7H 8H"), "rival");
    EXPECT_EQ(CardOb(Card("8H"))->parent(), head);
    EXPECT_EQ(CardOb(Card("5H"))->parent(), MeldNode(0));
    EXPECT_EQ(Slot(0)->laid.back(), Cards("5H 6H 7H 8H"));

    // The own meld flies from the hand, never from the own head; a seat
    // without a head leaves cards where the source made them.
    auto* ownHead = world.CreateObject("ownHead", view->head0_tr->gameObject());
    ownHead->AddComponent<engine::RectTransform>();
    // The own head is registered like the rival's, so the checks below would catch an own meld
    // that started from it.
    data->mHeadUis.push_back(std::make_shared<FakeHead>(data->getPosIndex(kSelf), ownHead));
    melds().AddOrFreshServerGroup(1, Cards("9D 9S 9C"), kSelf);
    melds().AddOrFreshServerGroup(2, Cards("KD KS KC"), "ghost");
    for (int32_t v : Cards("9D 9S 9C KD KS KC")) {
        EXPECT_NE(CardOb(v)->parent(), head) << v;
        EXPECT_NE(CardOb(v)->parent(), ownHead) << v;
    }
}

TEST_F(MeldFresh, EveryLayoutStopsEveryBlinkAndTheNextResetsTheLastLaidSlotsTint) {
    Lay(0);
    const std::vector<int32_t> answer = {0, 18};
    // Slot 0 is the highest in use, so the 18 stands for slot 1; both blink when the next layout
    // comes.
    Post(eMsg::eTableHintBlink, &answer);
    ASSERT_TRUE(Slot(0)->blinking);
    Lay(1);
    // All nineteen slots are checked, the blinking ones and those that were never touched.
    for (int32_t s = 0; s <= 18; ++s) EXPECT_FALSE(Slot(s)->blinking) << s;
    // Slot 1 is the latest laid, so laying slot 2 resets its tint once more; slot 2 itself has to
    // wait for the layout after that.
    const int before = Slot(1)->colorResets;
    Lay(2);
    EXPECT_EQ(Slot(1)->colorResets, before + 1);
    EXPECT_EQ(Slot(2)->colorResets, 0);
}

TEST_F(MeldFresh, TheNextDealResetEmptiesAllNineteenNodesTheFanAndTheScaleAtOnce) {
    for (int32_t s = 0; s <= 8; ++s) Lay(s);
    // Stops in the middle of the shrink that slot 8 started, so the reset meets a scale change
    // still under way.
    Run(0.1);
    ASSERT_LT(AreaScale(), 0.97f);
    FreshUi(eRummy500UI::eRstState);
    for (int32_t s = 0; s <= 18; ++s) {
        ASSERT_NE(Slot(s), nullptr) << s;
        // Slots 9 to 18 were never laid and are disposed all the same: the reset does not ask
        // which are in use.
        EXPECT_EQ(Slot(s)->disposes, 1) << s;
    }
    EXPECT_FLOAT_EQ(AreaScale(), 0.97f);
    // Long enough for the old shrink to finish, had the reset only set the scale without stopping
    // it.
    Run(0.6);
    EXPECT_FLOAT_EQ(AreaScale(), 0.97f) << "the shrink ran on";
    EXPECT_EQ(fanResets, 1);
    EXPECT_FALSE(view->discardPile_tr->gameObject()->activeSelf());
}

class MeldEffect : public MeldFresh {
protected:
    engine::SkeletonAnimation* run = nullptr;
    engine::SkeletonAnimation* set = nullptr;
    // Both effects are prepared after the view is open, because their nodes are looked up in it.
    void SetUp() override {
        MeldFresh::SetUp();
        run = Effect("sequenceAni");
        set = Effect("setAni");
    }
    // The effect on its node, given a two-frame clip when the template has none.
    engine::SkeletonAnimation* Effect(const char* name) {
        engine::GameObject* node = view->groupAni_tr->gameObject()->Find(name);
        auto* effect = node->GetComponent<engine::SkeletonAnimation>();
        if (effect == nullptr) {
            node->AddComponent<engine::Image>();
            effect = node->AddComponent<engine::SkeletonAnimation>();
        }
        if (!effect->animations.count(Rummy500TipGroupResultFre::kClip)) {
            engine::FrameClip clip;
            clip.frames = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
            effect->animations[Rummy500TipGroupResultFre::kClip] = clip;
        }
        return effect;
    }
    void Show(eLinkedType kind) {
        // The kind is stored first and the refresh reads it from the UI data, the same route a
        // laid meld takes.
        data->mUiData.SetTipGroupResultData(kind);
        FreshUi(eRummy500UI::eTipGroupResult);
    }
};

TEST_F(MeldEffect, ARunOrSetPlaysItsEffectOnceAndAnyOtherKindIsLoggedAndShowsNone) {
    Show(eLinkedType::eRun);
    EXPECT_TRUE(run->gameObject()->activeSelf());
    EXPECT_EQ(run->animation(), "newanimation");
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_FALSE(set->gameObject()->activeSelf());

    Show(eLinkedType::eSet);
    EXPECT_TRUE(set->gameObject()->activeSelf());
    EXPECT_TRUE(set->IsPlaying());
    // Starting one effect hides and clears the other, so a set right after a run does not show
    // both.
    EXPECT_FALSE(run->gameObject()->activeSelf());
    EXPECT_EQ(run->animation(), "");

    LogCapture log;
    // A kind without an effect is also a switch-off: the set effect shown just before is hidden,
    // not left standing.
    Show(eLinkedType::eNone);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "the type is error"));
    EXPECT_FALSE(set->gameObject()->activeSelf());
    EXPECT_FALSE(run->gameObject()->activeSelf());

    data->mIsReBuild = true;
    Show(eLinkedType::eRun);
    EXPECT_FALSE(run->gameObject()->activeSelf());
}

TEST_F(MeldEffect, APlayedEffectRunsItsClipOnceAndStops) {
    Show(eLinkedType::eSet);
    // One second outlasts the clip, so it has ended by itself and not been stopped by another
    // effect.
    Run(1.0);
    EXPECT_FALSE(set->IsPlaying());
    // Its last frame does not stay over the table.
    EXPECT_FALSE(set->gameObject()->activeSelf());
    EXPECT_EQ(set->animation(), "");

    // The next meld shows its effect again.
    Show(eLinkedType::eSet);
    EXPECT_TRUE(set->gameObject()->activeSelf());
    EXPECT_TRUE(set->IsPlaying());
}

TEST_F(MeldFresh, ThePickAreaPulsesBetweenAThirdAndFullAndVanishesAtOnceWhenSwitchedOff) {
    engine::Image* tip = view->pickCardAreaTip_img;
    data->mUiData.mPickCardTip = true;
    FreshUi(eRummy500UI::eTipPickCard);
    // Started at the opposite ends, so that the first sampled frame replaces both.
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 90; ++i) {
        Frame();
        low = std::min(low, tip->color().a);
        high = std::max(high, tip->color().a);
    }
    // The alpha may not drop below 0.3, less a small rounding margin. The near bounds 0.35 and
    // 0.95 show that the pulse really travels the range and does not rest at one value.
    EXPECT_GE(low, 0.3f - 1e-4f);
    EXPECT_LT(low, 0.35f);
    EXPECT_GT(high, 0.95f);
    EXPECT_LE(high, 1.f);

    data->mUiData.mPickCardTip = false;
    FreshUi(eRummy500UI::eTipPickCard);
    // Checked without running a frame: switching off sets transparent white at once and does not
    // fade.
    EXPECT_EQ(tip->color(), (engine::Color{1.f, 1.f, 1.f, 0.f}));
    // A pulse still running would raise the alpha again within this second.
    Run(1.0);
    EXPECT_EQ(tip->color().a, 0.f);

    // The deal's end switches a running pulse off.
    data->mUiData.mPickCardTip = true;
    FreshUi(eRummy500UI::eTipPickCard);
    Run(0.5);
    // The deal's end disposes the refreshers, and this one's dispose has to end its pulse although
    // mPickCardTip is still true.
    Post(eMsg::eRY500SingleGameEnd);
    Run(0.5);
    EXPECT_EQ(tip->color().a, 0.f);
}

TEST_F(MeldFresh, TheStockCounterShowsTheCardsLeft) {
    data->mTableRemainCardsNum = 37;
    FreshUi(eRummy500UI::eTableRemainCards);
    EXPECT_EQ(view->remaincard_txt->text(), "37");
}

// A rank-update screen that counts its showings.
struct RankView : UIBase {
    // Static because the manager creates the view itself and the test has no instance to ask; it
    // must be set back to 0 before counting.
    static inline int shows = 0;
    bool IsFullScreenView() override { return false; }
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        UIBase::OnShow(objs);
        ++shows;
    }
};

TEST_F(MeldFresh, ARankUpdateOpensItsViewOnce3sAfterTheLastPostAndNeverDuringAReplay) {
    UIManager::RegisterView<RankView>(Rummy500RankInfoUpdateFre::kView);
    UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
        // The rank screen gets a bare object, while other names are still read from their prefab
        // files. A missing or unreadable file gives null.
        if (name == Rummy500RankInfoUpdateFre::kView) {
            auto* ob = world.CreateObject(name);
            ob->AddComponent<engine::RectTransform>();
            return ob;
        }
        auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    });
    RankView::shows = 0;
    game::SeasonInfoUpdateData update;
    // The screen depends on a difference between the last and the present rank, here 1 and 2.
    update.mutable_lastitem()->set_index(1);
    update.mutable_nowitem()->set_index(2);
    SeasonManager::Instance().mRankUpdateInfo = update;

    FreshUi(eRummy500UI::eRankInfoUpdate);
    Run(2.0);
    // The second post restarts the wait. After 2.9 s more, 4.9 s have passed since the first post,
    // so a wait that was not restarted would already have opened the view.
    FreshUi(eRummy500UI::eRankInfoUpdate);
    Run(2.9);
    EXPECT_EQ(RankView::shows, 0);
    // Now 3.2 s after the second post: the view opens, once for both posts.
    Run(0.3);
    EXPECT_EQ(RankView::shows, 1);
    Run(4.0);
    EXPECT_EQ(RankView::shows, 1);
    // Closed so that a further showing would be a new opening and be counted.
    UIManager::Instance().CloseView(Rummy500RankInfoUpdateFre::kView);
    Frame();

    // This post is still waiting when the replay begins, and the one posted during the replay must
    // not open the view either. Four seconds later the count is unchanged.
    FreshUi(eRummy500UI::eRankInfoUpdate);
    data->mIsReBuild = true;
    FreshUi(eRummy500UI::eRankInfoUpdate);
    Run(4.0);
    EXPECT_EQ(RankView::shows, 1);

    // Unchanged rank: nothing opens.
    data->mIsReBuild = false;
    // Last and present rank are now both 1. The record is assigned to the manager again, because
    // changing the local one does not change the manager's.
    update.mutable_nowitem()->set_index(1);
    SeasonManager::Instance().mRankUpdateInfo = update;
    FreshUi(eRummy500UI::eRankInfoUpdate);
    Run(4.0);
    EXPECT_EQ(RankView::shows, 1);
}

}  // namespace
}  // namespace poke::test
