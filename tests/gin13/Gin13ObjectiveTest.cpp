/*
 * Drives the objective panel and the assist switch of an opened points table, then checks what is
 * shown, stored and logged. A test sets a hand through the controller, which makes the objective
 * model evaluate it, and then runs frames to let the slides finish. Settings and the player's exp
 * are set before the view opens, as they decide how it comes up. Clicks are read from a lobby wire
 * of their own, apart from the table's requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/gin13/Gin13ModelsScene.h"

namespace poke {
namespace {

using test::Gin13ModelsScene;
using test::TableWire;

// Two sequences, one pure; the king is deadwood.
constexpr const char* kRuns = "AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH KD";
// No sequence at all.
constexpr const char* kNothing = "AC 3C 5C 7H 9H JH KS 2S 4S 6D 8D TD QD";
// The pure run broken: the hearts and the spades still run.
constexpr const char* kNoPure = "AC 3C 5C 4H 5H 6H 7S 8S 9S JC JD JH KD";

class Gin13ObjectiveTest : public Gin13ModelsScene {
protected:
    std::shared_ptr<TableWire> lobby;
    void SetUp() override {
        Gin13ModelsScene::SetUp();
        // The lobby gets a second wire, so its click logs do not mix with the game requests
        // counted on the table's wire.
        lobby = std::make_shared<TableWire>(&Gin13Rummy::Instance());
        GameLobby::Instance().SetLobbyWeb(lobby);
    }
    static bool Shown(engine::RectTransform* rt) { return rt->gameObject()->activeSelf(); }
    // The panel as the player sees it: out and in place, or away.
    static bool PanelOut(game_view* view) {
        // The position is compared exactly, so a panel that is still sliding counts as not out.
        // Tests therefore run frames before they ask.
        return Shown(view->Helper_tr) && view->Helper_tr->anchoredPosition.x == Gin13ObjectiveModel::kPosShow;
    }
    static bool BadgeOut(game_view* view) {
        // Only the full scale of 1 counts, so a badge that is still growing or shrinking reads as
        // away.
        return Shown(view->Helper1_tr) && view->Helper1_tr->localScale.x == 1.f;
    }
    static std::vector<std::string> Texts(game_view* view) {
        // The order is pure sequence, second sequence, score; tests index into it, so [2] is the
        // score text.
        return {view->HelpPure_txt->text(), view->HelpSeq_txt->text(), view->HelpScore_txt->text()};
    }
    static void Tap(engine::RectTransform* rt) {
        engine::PointerEventData data;
        // The click handler is called directly, with no hit test, so the object must carry an
        // EventListener.
        rt->gameObject()->GetComponent<EventListener>()->OnPointerClick(data);
    }
    std::vector<int32_t> Clicks() const {
        std::vector<int32_t> out;
        for (const auto& s : lobby->sent) {
            // Other lobby messages are skipped, and the click types come out in the order they
            // were sent.
            if (s.ms != eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG) continue;
            role::HallOnclick click;
            EXPECT_TRUE(click.ParseFromString(s.bytes));
            out.push_back(click.onclicktype());
        }
        return out;
    }
    // The level follows from the exp in the stored login reply, so this has to run before the
    // table is opened.
    static void Level(int64_t exp) { RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_exp(exp); }
};

// The steps share one clock that starts at the first hand: out by 0.4 s, texts refreshed by 0.7 s,
// still popped out at 2.2 s and folded back by 2.7 s.
TEST_F(Gin13ObjectiveTest, ANewlyMetObjectivePopsThePanelOutOnceThenFoldsItBack) {
    game_view* view = OpenPoints();
    Gin13ObjectiveModel* objective = Model<Gin13ObjectiveModel>(view);
    ASSERT_NE(objective, nullptr);
    EXPECT_FALSE(PanelOut(view)) << "the switch is off: collapsed";
    EXPECT_TRUE(BadgeOut(view));

    // Both sequences at once: one pop-out.
    Hand(kRuns);
    // The flag is up before any frame has run, so the evaluation happens inside Hand itself; only
    // the movement needs time.
    EXPECT_TRUE(objective->mShowPopOut);
    Run(0.4);
    EXPECT_TRUE(PanelOut(view));
    EXPECT_FALSE(Shown(view->Helper1_tr));
    EXPECT_EQ(Texts(view)[0], "Pure sequence") << "not yet refreshed";
    Run(0.3);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"GV_15", "GV_16", "GV_5"}));

    // Evaluations during the pop-out are ignored until it ends.
    Hand(kNothing);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"GV_15", "GV_16", "GV_5"}));
    // This brings the pop-out to 2.2 s, still short of its end, and the next half second takes it
    // past.
    Run(1.5);
    EXPECT_TRUE(objective->mShowPopOut);
    Run(0.5);
    EXPECT_FALSE(objective->mShowPopOut);
    EXPECT_FALSE(PanelOut(view));
    EXPECT_FALSE(Shown(view->Helper_tr)) << "hidden once it has slid away";
    EXPECT_TRUE(BadgeOut(view));
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"GV_3", "GV_4", "GV_5"})) << "the last hand, shown at the end";

    // The objective was lost and is met again: it pops out again.
    Hand(kNoPure);
    // This hand still holds two sequences. Had the ignored hand cleared the met flags, the
    // sequence objective would count as new here and pop the panel out.
    EXPECT_FALSE(objective->mShowPopOut) << "the ignored hand did not move the flags";
    // Now the empty hand is evaluated outside a pop-out, so it does clear the flags and the next
    // good hand counts as newly met.
    Hand(kNothing);
    EXPECT_FALSE(objective->mShowPopOut);
    Hand(kRuns);
    EXPECT_TRUE(objective->mShowPopOut);
}

TEST_F(Gin13ObjectiveTest, WithTheSwitchOnThePanelStaysOutAndOnlyItsTextsFollow) {
    // The setting is stored before the view opens, so the panel comes up already out, without a
    // slide to wait for.
    engine::Settings::SetInt(Gin13AssistantModel::kAssistKey, 1);
    game_view* view = OpenPoints();
    Gin13ObjectiveModel* objective = Model<Gin13ObjectiveModel>(view);
    ASSERT_NE(objective, nullptr);
    EXPECT_TRUE(PanelOut(view));
    EXPECT_FALSE(BadgeOut(view));

    Hand(kRuns);
    EXPECT_FALSE(objective->mShowPopOut);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"GV_15", "GV_16", "GV_5"}));
    EXPECT_FALSE(objective->mHasShowPure) << "the met flags wait while the panel is out";
    EXPECT_FALSE(objective->mHasShow2Run);
    // The fourth jack replaces the king: 3 + 3 + 3 + 4 makes 13 cards, all of them in groups.
    Hand("AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH JS");
    EXPECT_EQ(Texts(view)[2], "GV_17") << "no deadwood left";

    // The switch turns off: the panel folds away and the choice is stored.
    Tap(view->switchAssist_tr);
    // The choice is stored within the tap, before any frame; only the fold below needs time to
    // run.
    EXPECT_EQ(engine::Settings::GetInt(Gin13AssistantModel::kAssistKey), 0);
    Run(0.5);
    EXPECT_FALSE(PanelOut(view));
    EXPECT_TRUE(BadgeOut(view));
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{Gin13AssistantModel::kAssistClick}));
}

TEST_F(Gin13ObjectiveTest, ExpandingByHandReportsTheClickAndCollapsingDoesNot) {
    game_view* view = OpenPoints();
    Tap(view->HelpRightBtn_tr);
    Run(0.5);
    EXPECT_TRUE(PanelOut(view));
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{Gin13ObjectiveModel::kObjectiveClick}));
    Tap(view->HelpLeftBtn_tr);
    Run(0.5);
    EXPECT_FALSE(PanelOut(view));
    EXPECT_TRUE(BadgeOut(view));
    // The count is still 1, the expanding click from before; collapsing added nothing.
    EXPECT_EQ(Clicks().size(), 1u);

    // In a tutorial a click counts only when the tutorial waits for one.
    bool waiting = false;
    Gin13Rummy::Hooks hooks;
    hooks.isInTutorial = [] { return true; };
    Gin13Rummy::SetHooks(hooks);
    // std::exchange returns the old value and clears it, so one wait lets exactly one click
    // through.
    Gin13ObjectiveModel::SetHooks({[&] { return std::exchange(waiting, false); }});
    Tap(view->HelpRightBtn_tr);
    Run(0.5);
    // The tutorial was not waiting, so the tap is swallowed and the panel stays folded even after
    // the slide time.
    EXPECT_FALSE(PanelOut(view));
    waiting = true;
    Tap(view->HelpRightBtn_tr);
    Run(0.5);
    EXPECT_TRUE(PanelOut(view));
    // The hook holds a reference to the local `waiting`, so it must be dropped before this test
    // returns.
    Gin13ObjectiveModel::SetHooks({});
    Gin13Rummy::SetHooks({});
}

TEST_F(Gin13ObjectiveTest, TheBubblePointsToTheSwitchOnceAPlayerFromLevelTwoHasSeenItWhole) {
    // The key begins with the player's id, which is what keeps one player's mark from hiding the
    // bubble for another.
    const std::string key = std::string("me") + Gin13AssistantModel::kPopKeySuffix;
    // Looks for the bubble as the sibling directly after Down_tr. It gives null when Down_tr is
    // the last child or when the next object has another name.
    auto bubble = [](game_view* view) -> engine::GameObject* {
        engine::GameObject* parent = view->Down_tr->gameObject()->parent();
        const int at = view->Down_tr->gameObject()->GetSiblingIndex() + 1;
        engine::GameObject* next = at < static_cast<int>(parent->childCount()) ? parent->GetChild(at) : nullptr;
        return next && next->name() == "assistpop" ? next : nullptr;
    };
    Level(5);  // level 1
    game_view* view = OpenPoints();
    EXPECT_EQ(bubble(view), nullptr);
    // Ten seconds is longer than the 9 s within which the bubble's animation ends below, so a mark
    // would have been written by now if a bubble were running.
    Run(10);
    EXPECT_EQ(engine::Settings::GetInt(key), 0);
    Close();

    Level(10);  // level 2
    view = OpenPoints();
    engine::GameObject* pop = bubble(view);
    ASSERT_NE(pop, nullptr);
    // The bubble exists from the moment the view opens but starts at scale 0, so its presence
    // alone does not mean it can be seen.
    EXPECT_EQ(engine::RectTransform::Of(pop)->localScale.x, 0.f);
    EXPECT_EQ(pop->GetComponentInChildren<engine::Text>(true)->text(), "TIPS_PJ_008");
    Run(2);
    Close();  // closed before the bubble came
    EXPECT_EQ(engine::Settings::GetInt(key), 0);

    view = OpenPoints();
    pop = bubble(view);
    ASSERT_NE(pop, nullptr);
    // At 2 s the bubble had not come yet; by 3.5 s it has grown to nearly full size.
    Run(3.5);
    EXPECT_GT(engine::RectTransform::Of(pop)->localScale.x, 0.9f);
    EXPECT_EQ(engine::Settings::GetInt(key), 0) << "marked only at the animation's end";
    // Nine seconds in all take the animation past its end, where the mark is written.
    Run(5.5);
    EXPECT_EQ(engine::Settings::GetInt(key), 1);
    EXPECT_EQ(engine::Settings::GetInt(std::string("r4") + Gin13AssistantModel::kPopKeySuffix), 0)
        << "the mark is the player's own";
    Close();

    view = OpenPoints();
    EXPECT_EQ(bubble(view), nullptr) << "shown once per player";
}

}  // namespace
}  // namespace poke
