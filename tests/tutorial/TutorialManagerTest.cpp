#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/widgets/EventListener.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialScene.h"

namespace poke {
namespace {

using test::Step;
using Strings = std::vector<std::string>;

constexpr int kAuto = 0, kMessage = 1, kLocal = 2, kButton = 3;
constexpr int kNoOperator = 0;

class TutorialWalk : public test::TutorialScene {
protected:
    // Ends the current step and lets the pause before the next one pass.
    void Next() {
        M().TriggerTutorial();
        Run(0.5 + 1.0 / 30);
    }
    static Strings Shows() {
        Strings out;
        for (const std::string& call : test::OverlayCalls()) {
            if (call.rfind("show ", 0) == 0) out.push_back(call.substr(5));
        }
        return out;
    }
};

// Each step begins when the previous one ended plus the pause, shows at its
// waiting point, and is reported once it has begun; the last one's end
// reports the finished tutorial, and only then is the game left.
TEST_F(TutorialWalk, StepsBeginInTurnShowAtTheirWaitingPointAndTheLastEndsTheGame) {
    WriteSteps(0, {{.trigger = kAuto, .tip = "1"},
                   {.trigger = kMessage, .tip = "2", .sendMsg = true},
                   {.trigger = kLocal, .tip = "3"},
                   {.trigger = kAuto, .tip = "4"}});
    Start(0);
    EXPECT_EQ(Shows(), Strings{"1"}) << "an automatic first step shows before any server message";
    EXPECT_EQ(Reports(), (std::vector<std::vector<int32_t>>{{12424, 2, 1}}));

    M().TriggerTutorial();
    Run(0.4);
    EXPECT_EQ(M().mCurTutorialIndex(), 0) << "the next step waits for the pause";
    Run(0.2);
    ASSERT_EQ(M().mCurTutorialIndex(), 1);
    ASSERT_EQ(sent.size(), 3u) << "the step request goes out once, at its begin";
    EXPECT_EQ(sent[1].type, 0) << "on the game connection, before the step's report";
    EXPECT_EQ(sent[1].ms, eMsgId::CMD_C2S_TUTORIAL_STEP);
    EXPECT_EQ(Shows(), Strings{"1"}) << "a message step waits for the game";
    Post(eMsg::eRefreshTutorial);
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(Shows(), (Strings{"1", "2"})) << "and shows once";

    Next();
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(Shows(), (Strings{"1", "2"})) << "a local step waits for the game's own point";
    Post(eMsg::eTutorialTriggerFromLocal);
    EXPECT_EQ(Shows(), (Strings{"1", "2", "3"}));
    tutorialItem* local = M().mCurTutorialItem();
    Next();
    EXPECT_EQ(toLocal, std::vector<tutorialItem*>{local}) << "its end lets the game's flow go on, once";

    EXPECT_TRUE(left.empty());
    M().TriggerTutorial();
    EXPECT_EQ(Reports(), (std::vector<std::vector<int32_t>>{
                             {12424, 2, 1}, {12424, 2, 2}, {12424, 2, 3}, {12424, 2, 4}, {12418, 2, 3}}));
    EXPECT_EQ(left, std::vector<int32_t>{0});
    EXPECT_FALSE(M().IsInTutorial());
    EXPECT_EQ(M().mTutorialType, -1);
    EXPECT_EQ(M().mCurTutorialItem(), nullptr);
    EXPECT_EQ(M().mTutorialView(), nullptr);
    EXPECT_FALSE(EventListener::FilterActive());
    Run(1.0);
    EXPECT_EQ(M().mCurTutorialIndex(), -1) << "nothing starts after the end";
}

// The games trigger after many actions; only the step that runs counts.
TEST_F(TutorialWalk, TriggersOutsideATutorialOrDuringThePauseChangeNothing) {
    M().TriggerTutorial();
    EXPECT_FALSE(M().IsInTutorial());
    EXPECT_TRUE(sent.empty());

    WriteSteps(0, {{.tip = "1"}, {.tip = "2"}, {.tip = "3"}});
    Start(0);
    M().TriggerTutorial();
    M().TriggerTutorial();
    Run(0.2);
    M().TriggerTutorial();
    Run(0.5);
    EXPECT_EQ(M().mCurTutorialIndex(), 1) << "no step is skipped";
    EXPECT_EQ(Shows(), (Strings{"1", "2"}));
}

TEST_F(TutorialWalk, AButtonStepShowsNothingKeepsTheFilterAndEndsOnTheNextTrigger) {
    WriteSteps(0, {{.trigger = kAuto, .kind = kNoOperator, .tip = "1"}, {.trigger = kButton, .tip = "2"}, {.tip = "3"}});
    Start(0);
    ASSERT_TRUE(EventListener::FilterActive());
    Next();
    EXPECT_EQ(Shows(), Strings{"1"});
    EXPECT_TRUE(EventListener::FilterActive()) << "the previous step's filter stays";
    Post(eMsg::eRefreshTutorial);
    Post(eMsg::eTutorialTriggerFromLocal);
    EXPECT_EQ(Shows(), Strings{"1"});
    Next();
    EXPECT_EQ(Shows(), (Strings{"1", "3"}));
}

// A step ended before it showed (the game moved on) must not show later
// from a waiting point that arrives in the pause.
TEST_F(TutorialWalk, AStepEndedBeforeItShowedNeverShows) {
    WriteSteps(0, {{.trigger = kMessage, .tip = "1"}, {.trigger = kMessage, .tip = "2"}});
    Start(0);
    M().TriggerTutorial();
    Post(eMsg::eRefreshTutorial);
    EXPECT_TRUE(Shows().empty());
    Run(0.6);
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(Shows(), Strings{"2"});
}

// The manager keeps the very records of its list: an equal record earlier
// in the file is not the last one.
TEST_F(TutorialWalk, OnlyTheVeryLastRecordIsLast) {
    WriteSteps(0, {{.tip = "same"}, {.tip = "same"}});
    Start(0);
    const auto& list = M().guideLocalDataItemList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(M().IsLastTutorialItem(*list[0]));
    EXPECT_TRUE(M().IsLastTutorialItem(*list[1]));
    GuideLocalData copy = *list[1];
    EXPECT_FALSE(M().IsLastTutorialItem(copy));
    Next();
    EXPECT_TRUE(left.empty()) << "the first of two equal steps does not end the tutorial";
}

// A record of a kind the client lacks begins nothing and reports nothing; a
// trigger moves past it, and one past the last record ends the tutorial
// (nothing else could).
TEST_F(TutorialWalk, UnknownKindsAreSkippedAndATriggerPastTheLastRecordEnds) {
    WriteSteps(0, {{.tip = "1"}, {.kind = 12, .tip = "x"}, {.tip = "3"}, {.kind = -1, .tip = "y"}});
    Start(0);
    Next();
    EXPECT_EQ(M().mCurTutorialItem(), nullptr);
    EXPECT_EQ(M().mCurTutorialIndex(), 1);
    M().TriggerTutorial();
    EXPECT_EQ(Shows(), (Strings{"1", "3"}));
    Next();
    EXPECT_TRUE(M().IsInTutorial()) << "the unknown last record does not end it";
    test::LogCapture log;
    M().TriggerTutorial();
    EXPECT_FALSE(M().IsInTutorial());
    EXPECT_EQ(left, std::vector<int32_t>{0});
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Reports(), (std::vector<std::vector<int32_t>>{{12424, 2, 1}, {12424, 2, 3}}))
        << "no finished report: the tutorial did not end on its last step";
}

// The reports by tutorial type: the step reports say 2 only for the 13-card
// tutorial, the final one names each play method, Malay rummy has none.
TEST_F(TutorialWalk, ReportsAndLeavingByTutorialType) {
    struct Case {
        int32_t type;
        std::vector<std::vector<int32_t>> reports;
    };
    const Case cases[] = {
        {0, {{12424, 2, 1}, {12418, 2, 3}}},
        {1, {{12424, 3, 1}, {12418, 3, 3}}},
        {2, {{12424, 3, 1}, {12418, 4, 3}}},
        {3, {{12424, 3, 1}}},
    };
    for (const Case& c : cases) {
        sent.clear();
        left.clear();
        WriteSteps(c.type, {{.tip = "only", .sendMsg = true}});
        Start(c.type);
        M().TriggerTutorial();
        EXPECT_EQ(Reports(), c.reports) << "type " << c.type;
        EXPECT_EQ(left, std::vector<int32_t>{c.type});
        EXPECT_EQ(M().mTutorialType, -1);
    }
}

TEST_F(TutorialWalk, AnUnknownTypeOrAStepFileThatCannotBeReadStartsNoStep) {
    {
        test::LogCapture log;
        Start(7);
        EXPECT_EQ(log.Count("新手引导配置类型错误"), 1);
        EXPECT_EQ(M().mCurTutorialIndex(), -1);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(UIManager::Instance().PopViews().size(), 1u) << "the overlay stays open";
        M().ReleaseInsData();
        EXPECT_EQ(M().mTutorialType, -1) << "also after an unknown type";
        EXPECT_TRUE(UIManager::Instance().PopViews().empty());
        left.clear();
    }
    WriteFile(0, R"({"guideLocalDatas":[{"guide_type":"one"}]})");
    test::LogCapture log;
    Start(0);
    EXPECT_EQ(log.Count("guide_type"), 1);
    EXPECT_FALSE(M().IsInTutorial()) << "a broken step file ends the tutorial instead of leaving it stuck";
    EXPECT_EQ(left, std::vector<int32_t>{0});

    // Released before its steps start (its game failed to connect): no overlay is left over the lobby.
    M().InitData();
    EXPECT_TRUE(UIManager::Instance().PopViews().empty());
}

// A masked step darkens the UI while it shows and lights its targets; the
// darkening is undone when it ends or when the tutorial is released first.
TEST_F(TutorialWalk, AMaskedStepDarkensWhileItShows) {
    auto* target = world.CreateObject("target", world.FindObject("UGUI/Root"));
    target->AddComponent<engine::RectTransform>();
    WriteSteps(0, {{.tip = "1", .mask = true, .targets = {"UGUI/Root/target", "UGUI/Root/missing"}},
                   {.trigger = kMessage, .tip = "2", .mask = true},
                   {.tip = "3", .mask = true}});
    test::LogCapture log;
    Start(0);
    EXPECT_EQ(log.Count("the obj is not find !!!"), 1);
    ASSERT_NE(M().mCurTutorialItem(), nullptr);
    EXPECT_EQ(M().mCurTutorialItem()->OperObjList().size(), 1u);
    EXPECT_EQ(backing, std::vector<int>{true});
    Next();
    EXPECT_EQ(backing, (std::vector<int>{true, false})) << "a waiting step is not dark yet";
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(backing, (std::vector<int>{true, false, true}));
    M().ReleaseInsData();
    EXPECT_EQ(backing, (std::vector<int>{true, false, true, false}));
    EXPECT_EQ(left, std::vector<int32_t>{0});
}

// A step may post a bus message by name when it ends; an unknown name is
// logged and posts nothing.
TEST_F(TutorialWalk, AStepPostsItsNamedMessageWhenItEnds) {
    WriteSteps(0, {{.tip = "1", .throwMsg = true, .msg = "eUIBacking"},
                   {.tip = "2", .throwMsg = true, .msg = "eNoSuchMessage"},
                   {.tip = "3"}});
    Start(0);
    M().TriggerTutorial();
    EXPECT_EQ(backing, std::vector<int>{-1}) << "posted without a payload";
    Run(0.6);
    test::LogCapture log;
    M().TriggerTutorial();
    EXPECT_EQ(log.Count("eNoSuchMessage"), 1);
    EXPECT_EQ(backing.size(), 1u);
}

// The pause is not cancelled by a release: when it ends after the tutorial
// was released (or another one began), nothing starts from the old walk.
TEST_F(TutorialWalk, APauseThatOutlivesItsTutorialStartsNothing) {
    WriteSteps(0, {{.tip = "1"}, {.tip = "2"}, {.tip = "3"}});
    Start(0);
    M().TriggerTutorial();
    M().ReleaseInsData();
    Start(0);
    EXPECT_EQ(Shows(), (Strings{"1", "1"}));
    Run(0.6);
    EXPECT_EQ(M().mCurTutorialIndex(), 0) << "the old pause did not move the new walk on";
    EXPECT_EQ(Shows(), (Strings{"1", "1"}));
}

// The overlay's buttons stay live under every step's filter, and nothing is
// filtered once the tutorial is over.
TEST_F(TutorialWalk, TheOverlaysButtonsStayLiveAndTheFilterGoesWithTheTutorial) {
    WriteSteps(0, {{.kind = kNoOperator, .tip = "1"}, {.tip = "2"}});
    auto* tableButton = world.CreateObject("sort", world.FindObject("UGUI/Root"));
    tableButton->AddComponent<engine::RectTransform>();
    int tableClicks = 0, sureClicks = 0;
    EventListener::get(tableButton)->onClick = [&](engine::PointerEventData&, engine::GameObject*) { ++tableClicks; };
    Start(0);
    auto* overlay = dynamic_cast<test::FakeOverlay*>(M().mTutorialView());
    ASSERT_NE(overlay, nullptr);
    EventListener::get(overlay->GetTipsSureBtn())->onClick = [&](engine::PointerEventData&, engine::GameObject*) {
        ++sureClicks;
    };
    Click(tableButton);
    Click(overlay->GetTipsSureBtn());
    EXPECT_EQ(tableClicks, 0);
    EXPECT_EQ(sureClicks, 1);
    M().ReleaseInsData();
    Click(tableButton);
    EXPECT_EQ(tableClicks, 1);
}

}  // namespace
}  // namespace poke
