// The table view over its real template: its tables and accessors, the
// win-rate bars and chip labels of the refresh router, the unaffordable
// labels, the betting countdown, the back key, a released view and a
// template that lacks nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/redblack/RBTimeShow.h"
#include "client/redblack/RedBlackFightUIFreshSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackViewFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Compared with exact equality, so a label must be given precisely this colour.
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

class RedBlackView : public RedBlackViewFixture {
protected:
    // Entered, with a show of the given chips and blue rate.
    std::shared_ptr<RedBlackFightData> Seated(std::vector<int32_t> chips = {10, 50, 100, 500, 1000}, int32_t rate = 45) {
        // Enter() makes the view and the show then fills it. The table's data is returned so that
        // tests can check it beside what is displayed.
        auto table = Enter();
        PushShow(Show({"a", "b", "c"}, {"d", "e", "f"}, std::move(chips), rate));
        return table;
    }
    static engine::GameObject* Node(const std::string& path) {
        red_black_view* view = View();
        // Null without a view as well as for an unknown path, so tests assert View() before they
        // rely on a node.
        return view ? view->gameObject()->Find(path) : nullptr;
    }
    // The rate bars grow by their rect's width, unlike the countdown ring, which uses fillAmount.
    static float Width(engine::Image* bar) { return engine::RectTransform::Of(bar->gameObject())->sizeDelta.x; }
    static float Scale(engine::RectTransform* rect) { return rect->localScale.x; }
};

TEST_F(RedBlackView, IsMadeFromTheTemplateWithItsTablesAndAnnouncesItselfOnce) {
    // Listening starts before Enter(), because both messages are sent while the view is being
    // made.
    BusTap bus({eMsg::eGameViewCreate, eMsg::eHeadCreateDown});
    auto table = Enter();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsMade());
    EXPECT_EQ(table->mView.Get(), view);
    EXPECT_EQ(bus.Count(eMsg::eGameViewCreate), 1);
    EXPECT_EQ(bus.Count(eMsg::eHeadCreateDown), 1) << "the heads are built on the view's announcement";
    EXPECT_FALSE(view->IsAutoDisable());

    // Listed by slot, not by the number in the name: slot 0 is head1_tr, while slot 6 is head0_tr
    // and, like slot 7, lies outside the "heads" branch.
    const char* heads[] = {"heads/head1_tr", "heads/head2_tr", "heads/head3_tr", "heads/head4_tr",
                           "heads/head5_tr", "heads/head6_tr", "head0_tr",       "head7_tr"};
    for (int32_t slot = 0; slot < 8; ++slot) {
        engine::GameObject* anchor = Node(heads[slot]);
        // Slot to node and node back to slot are both checked, so the two lookups can't drift
        // apart.
        EXPECT_EQ(view->GetHeadPos(slot)->gameObject(), anchor) << slot;
        EXPECT_EQ(view->GetHead(anchor), slot) << slot;
    }
    for (int32_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        // Button, selection mark and label of a chip are separate nodes that share only the index.
        engine::GameObject* chip = Node("chips_tr/goldLevel" + n + "_tr");
        EXPECT_EQ(view->GetChipById(i)->gameObject(), chip) << i;
        EXPECT_EQ(view->GetChipId(chip), i) << i;
        EXPECT_EQ(view->GetChipSel(i)->gameObject(), Node("chips_tr/goldLevelSel" + n + "_tr")) << i;
        EXPECT_EQ(view->GetChipText(i)->gameObject(), Node("chips_tr/chip" + n + "_txt")) << i;
    }
    const char* areas[] = {"desktop/blueArea_tr", "desktop/redArea_tr", "desktop/specalArea_tr"};
    // An area has two nodes under one index: the one looked up by GetAreaId is under "desktop",
    // the rect for its coins under "Coins_tr". Index 0 is blue, 1 red and 2 specal in both lists.
    const char* coins[] = {"Coins_tr/Blue_tr", "Coins_tr/Red_tr", "Coins_tr/Specal_tr"};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view->GetAreaId(Node(areas[i])), i) << i;
        EXPECT_EQ(view->GetAreaRectById(i)->gameObject(), Node(coins[i])) << i;
        EXPECT_EQ(view->GetStarPos(i)->gameObject(), Node("Number_tr/starpos" + std::to_string(i) + "_tr")) << i;
        EXPECT_NE(view->GetCurve(i), nullptr) << i;
    }
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(view->GetCards()[static_cast<size_t>(i)],
                  Node("Top/cards/Card" + std::to_string(i) + "_tr")->GetComponent<engine::Image>())
            << i;

    // The four layers sort above the view's root, in this order.
    const int root = view->GetSortingOrder();
    // Compared relative to the root's own order, whatever that is: Coins_tr must be at root + 1
    // and willBegin_tr at root + 4.
    const char* layers[] = {"Coins_tr", "Number_tr", "gameBeginAniNode_tr", "willBegin_tr"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Node(layers[i])->GetComponent<engine::Canvas>()->sortingOrder, root + i + 1) << layers[i];
}

TEST_F(RedBlackView, AccessorsLogAndRefuseWhatLiesOutsideTheirTables) {
    Enter();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    engine::GameObject* chip = Node("chips_tr/goldLevel0_tr");
    engine::GameObject* area = Node("desktop/blueArea_tr");
    struct Row {
        const char* what;
        // A closure delays the lookup until the loop below, where that row's own LogCapture is
        // listening.
        std::function<bool()> refused;
    };
    // The indices sit just outside the tables: five chips, eight heads and three each of areas,
    // stars and curves. The last three rows ask with a node of the wrong kind or none at all.
    const std::vector<Row> rows = {
        {"chip -1", [&] { return view->GetChipById(-1) == nullptr; }},
        {"chip 5", [&] { return view->GetChipById(5) == nullptr; }},
        {"selection 5", [&] { return view->GetChipSel(5) == nullptr; }},
        {"label -1", [&] { return view->GetChipText(-1) == nullptr; }},
        {"head 8", [&] { return view->GetHeadPos(8) == nullptr; }},
        {"coin area 3", [&] { return view->GetAreaRectById(3) == nullptr; }},
        {"star 3", [&] { return view->GetStarPos(3) == nullptr; }},
        {"curve 3", [&] { return view->GetCurve(3) == nullptr; }},
        {"the area of a chip", [&] { return view->GetAreaId(chip) == -1; }},
        {"the chip of an area", [&] { return view->GetChipId(area) == -1; }},
        {"the chip of no node", [&] { return view->GetChipId(nullptr) == -1; }},
    };
    for (const Row& row : rows) {
        // A fresh capture for each row lets the count be exactly one error per refused call.
        LogCapture log;
        EXPECT_TRUE(row.refused()) << row.what;
        EXPECT_EQ(log.Errors().size(), 1u) << row.what;
    }
    // Any press may ask which head it hit: none is an answer, not a fault.
    LogCapture log;
    // GetHead gives the same -1 as the other lookups but must stay silent.
    EXPECT_EQ(view->GetHead(chip), -1);
    EXPECT_EQ(view->GetHead(nullptr), -1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RedBlackView, TheShowSetsTheRateBarsAndChipLabelsAndClearsTheDesk) {
    auto table = Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    struct Row {
        int32_t rate;
        float blue;
        const char *blueText, *redText;
    };
    // The two bars share a full width of 759. A rate of 45 gives blue 759 * 0.45 = 341.55 and
    // leaves red 417.45; 130 is shown as 100, so red ends at 0.
    const Row rows[] = {{0, 0.f, "0%", "100%"}, {45, 341.55f, "45%", "55%"}, {100, 759.f, "100%", "0%"},
                        {130, 759.f, "100%", "0%"}};
    for (const Row& row : rows) {
        // Each row is pushed to the same view, so a bar also has to move on from the previous
        // row's width.
        PushShow(Show({"a"}, {"b"}, {10000, 1500000, 2000000, 10, 999}, row.rate));
        EXPECT_NEAR(Width(view->bluePro_img), row.blue, 1e-3) << row.rate;
        EXPECT_NEAR(Width(view->redPro_img), 759.f - row.blue, 1e-3) << row.rate;
        EXPECT_EQ(view->blueRate_txt->text(), row.blueText) << row.rate;
        EXPECT_EQ(view->redRate_txt->text(), row.redText) << row.rate;
    }
    // The refresher keeps to 0..100 whatever the table holds.
    for (int32_t rate : {130, -20}) {
        // Written straight into the table's data, past the server message, so the refresh alone
        // has to limit it: 130 fills the blue bar and -20 empties it.
        table->mBlueWinRate = rate;
        Post(eMsg::eFreshUI, eRedBlackFightUI::eFreshInitData);
        EXPECT_NEAR(Width(view->bluePro_img), rate > 0 ? 759.f : 0.f, 1e-3) << rate;
        EXPECT_EQ(view->redRate_txt->text(), rate > 0 ? "0%" : "100%") << rate;
    }
    // Labels of the chips last pushed: 10000 is written out with a comma, while 1500000 and
    // 2000000 are shortened to millions.
    const char* labels[] = {"10,000", "1.5M", "2M", "10", "999"};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(view->GetChipText(i)->text(), labels[i]) << i;

    engine::Text* desk[] = {view->selfBlueCoin_txt, view->selfRedCoin_txt,  view->selfSpecalCoin_txt,
                            view->totalBlueCoin_txt, view->totalRedCoin_txt, view->totalSpecalCoin_txt};
    // A value other than "0" goes in first, so the zeros afterwards can only come from the
    // refresh.
    for (engine::Text* t : desk) t->SetText("1,500");
    Post(eMsg::eForceFreshUI, static_cast<int32_t>(eRedBlackFightUI::eFreshInitData));
    for (engine::Text* t : desk) EXPECT_EQ(t->text(), "0") << t->gameObject()->name();
}

TEST_F(RedBlackView, LabelsOfChipsWorthMoreThanTheGoldTurnRedAndNoneTurnsBack) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    // Against 1000 gold, 1000 itself is still affordable and 1001 is the first that isn't. The
    // values are unsorted, so each label has to be judged by its own chip.
    const RBChipValues values{500, 1000, 1001, 5000, 10};
    std::vector<engine::Color> before;
    // Labels that stay affordable must keep the colour they had, so it is noted before the call.
    for (int32_t i = 0; i < 5; ++i) before.push_back(view->GetChipText(i)->color());
    view->SetChipTextValid(1000, values);
    const bool red[] = {false, false, true, true, false};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(view->GetChipText(i)->color(), red[i] ? kRed : before[static_cast<size_t>(i)]) << i;
    // Now every chip is affordable, yet a label already red stays red, since this call only ever
    // turns labels red.
    view->SetChipTextValid(100000, values);
    EXPECT_EQ(view->GetChipText(2)->color(), kRed) << "only the selection display turns a label back";
}

// The countdown straight on the view's timer: where the ring and the text
// start, and that the ring never divides by a betting time of 0.
TEST_F(RedBlackView, TheCountdownStartsFromWhatIsLeftOfTheBettingTime) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    struct Row {
        const char* name;
        // Seconds here, milliseconds in leftMs.
        float full;
        int64_t leftMs;
        float fill;
        const char* text;
    };
    // The fill is the time left over the full time, with the time left first held between 0 and
    // full: 12 of 20 gives 0.6, 30 of 20 counts as 20, and -3 counts as 0. With a full time of 0
    // both fill and text must read zero.
    const Row rows[] = {
        {"12 s of 20", 20.f, 12000, 0.6f, "12s"},  {"the full time", 20.f, 20000, 1.f, "20s"},
        {"a past end", 20.f, -3000, 0.f, "0s"},    {"an end beyond the full time", 20.f, 30000, 1.f, "20s"},
        {"no betting time", 0.f, 10000, 0.f, "0s"},
        {"more seconds than the texts made at the start", 200.f, 150000, 0.75f, "150s"},
    };
    for (const Row& row : rows) {
        // The end is an absolute UTC time in milliseconds, so it is worked out afresh for each
        // row.
        RBTimeShow countdown(row.full, engine::Time::UtcNowMs() + row.leftMs);
        EXPECT_EQ(countdown.GetAniTime(), row.full) << row.name;
        // The returned length is the full time even when less is left: 20 for the row with 12 s to
        // go.
        EXPECT_EQ(countdown.BeginAni({}), row.full) << row.name;
        EXPECT_NEAR(view->Time_img->fillAmount(), row.fill, 1e-6) << row.name;
        EXPECT_EQ(view->Time_txt->text(), row.text) << row.name;
        // Long enough for the dial to finish growing to full scale. The NaN check after it covers
        // the frames that have run since the start, where a full time of 0 could still spoil the
        // fill.
        Run(0.35);
        EXPECT_NEAR(Scale(view->Time_tr), 1.f, 1e-3) << row.name;
        EXPECT_FALSE(std::isnan(view->Time_img->fillAmount())) << row.name;
        countdown.EndAni();
        // The dial shrinks over time too, and it must be gone before the next row starts on the
        // same view.
        Run(0.35);
        EXPECT_NEAR(Scale(view->Time_tr), 0.f, 1e-3) << row.name;
    }
}

TEST_F(RedBlackView, TheStartSoundPlaysAtOnceAndTheWarningAtTheFullTimeLessFive) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    struct Row {
        const char* name;
        int64_t leftMs;
    };
    for (const Row& row : {Row{"12 s of 20", 12000}, Row{"the full time", 20000}}) {
        // The record outlives a row, so it is emptied to count this countdown's sounds alone.
        sounds->asked.clear();
        RBTimeShow countdown(20.f, engine::Time::UtcNowMs() + row.leftMs);
        countdown.BeginAni({});
        Frame();
        EXPECT_EQ(sounds->Count(RBTimeShow::kStartSound), 1) << row.name;
        // With the frame above this stops just short of 15 s, which is the full 20 less 5; the
        // next 0.2 s crosses it. A warning timed from what is left would come at 7 s in the first
        // row and fail here.
        Run(14.85);
        EXPECT_EQ(sounds->Count(RBTimeShow::kWarnSound), 0) << row.name;
        Run(0.2);
        EXPECT_EQ(sounds->Count(RBTimeShow::kWarnSound), 1) << row.name << ": 15 s from the start, whatever is left";
        if (row.leftMs == 20000) {
            // About 1.1 s remain, and the text drops the fraction.
            Run(3.8);  // 18.9 s in
            EXPECT_EQ(view->Time_txt->text(), "1s");
            // Some 0.9 s remain, which already reads as zero.
            Run(0.2);
            EXPECT_EQ(view->Time_txt->text(), "0s") << "0 only in the last second";
        } else {
            EXPECT_EQ(view->Time_txt->text(), "0s") << "the ring ran out 3 s before the warning";
            EXPECT_EQ(view->Time_img->fillAmount(), 0.f);
        }
        countdown.EndAni();
        // Time goes on after the end, so a sound still waiting on the timer would show up in the
        // counts.
        Run(0.5);
    }
    // The record was last emptied at the start of the second row, so this is that row's single
    // start sound.
    EXPECT_EQ(sounds->Count(RBTimeShow::kStartSound), 1) << "ended: nothing plays again";
}

// The installed countdown is the round-begin chain's last step, and the
// stage's end takes it with it.
TEST_F(RedBlackView, TheRoundBeginRunsTheCountdownOnTheTimerAndItsEndHidesIt) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    // The betting stage is pushed with its end 20 s ahead. The steps before the countdown use up
    // part of that time, so the dial opens with less than 20 s on it.
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN,
         Status(game::Statenotify::GamePlayerBet, engine::Time::UtcNowMs() + 20000));
    Run(3.5);
    EXPECT_EQ(Scale(view->Time_tr), 0.f) << "not before its place in the chain";
    EXPECT_EQ(sounds->Count(RBTimeShow::kStartSound), 0);
    Run(0.25);  // about 0.1 s into the countdown, 16.2 s left
    EXPECT_GT(Scale(view->Time_tr), 0.f);
    // Roughly 3.75 s have passed since the push, leaving 16.25 s, shown without the fraction.
    EXPECT_EQ(view->Time_txt->text(), "16s");
    EXPECT_EQ(sounds->Count(RBTimeShow::kStartSound), 1);
    Run(0.3);
    EXPECT_NEAR(Scale(view->Time_tr), 1.f, 1e-3);

    // The settlement arrives well before the betting time is over, so it is the change of stage
    // that stops the countdown and not its own end.
    game::BlackRedSettle settle;
    settle.add_goldchange(0);
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle);
    // Leaves time for the dial to shrink away.
    Run(0.4);
    EXPECT_EQ(Scale(view->Time_tr), 0.f);
    // Over the next 2 s a countdown still running would change this text.
    const std::string shown = view->Time_txt->text();
    Run(2.0);
    EXPECT_EQ(view->Time_txt->text(), shown) << "the countdown stopped with the stage";
}

// The settlement's wipe: both halves fill, then the label, then the layer goes.
TEST_F(RedBlackView, TheWipeFillsItsHalvesShowsItsLabelAndGoesWithinItsTime) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    auto shown = [](engine::Component* part) { return part->gameObject()->activeSelf(); };
    // False picks the wipe and true the flash. The return value is how long the transition takes,
    // matching the moment when the layer disappears below.
    EXPECT_EQ(view->TransitAniBegin(false), 1.8f);
    EXPECT_EQ(sounds->Count(red_black_view::kWipeSound), 1);
    EXPECT_TRUE(shown(view->willBegin_tr));
    EXPECT_TRUE(shown(view->willBeginTop_img));
    EXPECT_TRUE(shown(view->willBeginDown_img));
    EXPECT_FALSE(shown(view->willBeginLabel_txt));
    EXPECT_FALSE(shown(view->BetStart_tr)) << "the wipe shows only its own parts";
    EXPECT_EQ(view->willBeginLabel_txt->text(), "SHOW_BET_REDANDBLUE_6");
    EXPECT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    // Just under the half second of waiting, so nothing has filled yet.
    Run(0.45);
    EXPECT_EQ(view->willBeginDown_img->fillAmount(), 0.f) << "half a second's wait first";
    // At 0.9 s both halves are full and the label is out.
    Run(0.45);
    EXPECT_EQ(view->willBeginTop_img->fillAmount(), 1.f);
    EXPECT_EQ(view->willBeginDown_img->fillAmount(), 1.f);
    EXPECT_TRUE(shown(view->willBeginLabel_txt));
    // 1.75 s in, the layer is still up; the next 0.1 s passes the 1.8 s mark.
    Run(0.85);
    EXPECT_TRUE(shown(view->willBegin_tr));
    Run(0.1);
    EXPECT_FALSE(shown(view->willBegin_tr)) << "gone at 1.8 s";

    // Ended half way: hidden at once, and the rest of it never comes.
    view->TransitAniBegin(false);
    // Past the wait, so the halves are on their way but not full when the wipe is ended.
    Run(0.6);
    view->TransitAniEnd();
    EXPECT_FALSE(shown(view->willBegin_tr));
    // Reaches 2.1 s from the start, beyond the whole length of the wipe, so any step left on the
    // timer would have run by now.
    Run(1.5);
    EXPECT_FALSE(shown(view->willBeginLabel_txt));
    // The fill stays where the end caught it.
    EXPECT_LT(view->willBeginTop_img->fillAmount(), 1.f);
}

// The round-begin flash plays its clip once and goes after 1.5 s; its layer
// stays up through the betting time until the stage ends it.
TEST_F(RedBlackView, TheBetStartFlashPlaysOnceAndItsLayerStaysUntilTheEnd) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    auto shown = [](engine::Component* part) { return part->gameObject()->activeSelf(); };
    // The skeleton sits on BetStart_tr itself, so hiding that node takes the flash with it.
    auto* flash = view->BetStart_tr->gameObject()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(flash, nullptr);
    // The length is the same 1.8 s as the wipe's, though here the layer isn't hidden when that
    // time is up.
    EXPECT_EQ(view->TransitAniBegin(true), 1.8f);
    EXPECT_EQ(sounds->Count(red_black_view::kBetStartSound), 1);
    EXPECT_TRUE(shown(view->willBegin_tr));
    EXPECT_TRUE(shown(view->BetStart_tr));
    EXPECT_FALSE(shown(view->willBeginTop_img)) << "the flash shows only BetStart_tr";
    EXPECT_EQ(flash->animation(), red_black_view::kBetStartClip);
    EXPECT_TRUE(flash->IsPlaying());
    // Just past the flash's 1.5 s.
    Run(1.55);
    EXPECT_FALSE(shown(view->BetStart_tr));
    EXPECT_FALSE(flash->IsPlaying());
    // 6.55 s in, far beyond the returned 1.8 s: only TransitAniEnd takes the layer down.
    Run(5.0);
    EXPECT_TRUE(shown(view->willBegin_tr));
    view->TransitAniEnd();
    EXPECT_FALSE(shown(view->willBegin_tr));
}

TEST_F(RedBlackView, TheSettlementOpensWithTheViewsWipe) {
    Seated();
    red_black_view* view = View();
    ASSERT_NE(view, nullptr);
    game::BlackRedSettle settle;
    settle.add_goldchange(0);
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle);
    // Checked straight after the push with no Run between, so the wipe has to be the first thing
    // the settlement does.
    EXPECT_EQ(sounds->Count(red_black_view::kWipeSound), 1);
    EXPECT_TRUE(view->willBegin_tr->gameObject()->activeSelf());
}

// The back key leaves the table the way the close button does, but a pop-up
// over the table is closed first.
TEST_F(RedBlackView, TheBackKeyClosesAPopUpFirstThenLeavesTheTable) {
    auto table = Seated();
    ASSERT_NE(View(), nullptr);
    // The fixture's template source gives this view a bare object, which is enough for it to count
    // as a pop-up.
    ASSERT_TRUE(UIManager::Instance().OpenView("comPopWindow_view"));
    ASSERT_EQ(UIManager::Instance().PopViews().size(), 1u);

    UIManager::Instance().BackBefore();
    Frame();
    EXPECT_TRUE(UIManager::Instance().PopViews().empty());
    EXPECT_NE(View(), nullptr) << "the table stays under the closed pop-up";
    // The first press must neither tell the server of a quit nor open the lobby.
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 0);

    // With no pop-up left, the same call now leaves the table: one quit message, one lobby, and
    // both the view and the game connection gone.
    UIManager::Instance().BackBefore();
    Frame();
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_EQ(table->mView.Get(), nullptr);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
}

// A view released under a running round: the systems find none and touch nothing.
TEST_F(RedBlackView, ARoundGoesOnWithoutTouchingAReleasedView) {
    auto table = Seated();
    ASSERT_NE(View(), nullptr);
    // Only the view is closed. The table's data stays entered and keeps receiving messages.
    UIManager::Instance().CloseView(red_black_view::kViewName);
    Frame();
    EXPECT_EQ(table->mView.Get(), nullptr);
    LogCapture log;
    PushShow(Show({"a"}, {"b"}, {1, 2, 3, 4, 5}, 30));
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN,
         Status(game::Statenotify::GamePlayerBet, engine::Time::UtcNowMs() + 20000));
    // Long enough to pass the point, less than 4 s after the push, where the round-begin chain
    // would start the countdown on a live view.
    Run(5.0);
    game::BlackRedSettle settle;
    settle.add_goldchange(0);
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle);
    Run(1.0);
    EXPECT_EQ(View(), nullptr);
    // The new rate of 30 replaces the 45 from Seated(), so messages were still handled without a
    // view.
    EXPECT_EQ(table->mBlueWinRate, 30) << "the table itself still follows the server";
}

struct MissingRow {
    // Also becomes part of the test's name, where gtest takes only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> drop;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of MissingRow;
// failures then print the row's name.
void PrintTo(const MissingRow& row, std::ostream* os) { *os << row.name; }

class RedBlackViewMissing : public RedBlackViewFixture, public ::testing::WithParamInterface<MissingRow> {};

TEST_P(RedBlackViewMissing, IsNotMadeLogsEachPathAndTheTableQuitsOnTheNextFrame) {
    const MissingRow& row = GetParam();
    // Has to come before Enter(), which builds the view from what is left of the template.
    dropPaths = {row.drop.begin(), row.drop.end()};
    LogCapture log;
    BusTap bus({eMsg::eGameViewCreate, eMsg::eHeadCreateDown});
    auto table = Enter();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(table->mView.Get(), nullptr) << "no view for the systems to reach";
    // Each dropped path must be named in an error, so a view that stopped looking at the first
    // missing node would fail the rows with two.
    for (const std::string& path : row.drop) EXPECT_TRUE(log.Has(engine::LogType::Error, path)) << path;
    EXPECT_EQ(bus.Count(eMsg::eGameViewCreate), 0);
    EXPECT_EQ(bus.Count(eMsg::eHeadCreateDown), 0);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 0) << "not yet: the entry's connect comes first";
    // The quit waits for this frame, so the lobby count goes from 0 to 1 only here.
    Frame();
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    // Another frame shows that the quit isn't repeated while the view is still absent.
    Frame();
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1) << "once";
}

// The dropped paths lie at different depths and, in the rows with two, in different branches, so
// no single part of the template decides the outcome.
INSTANTIATE_TEST_SUITE_P(
    Templates, RedBlackViewMissing,
    ::testing::Values(MissingRow{"onePath", {"Number_tr/Time_tr/Time_txt"}},
                      MissingRow{"twoPaths", {"chips_tr/goldLevel3_tr", "heads/head4_tr"}},
                      MissingRow{"aWholeBranch", {"Top/cards/Card5_tr", "commonBtn_tr/Down_tr/BtnClose_tr"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace poke::test
