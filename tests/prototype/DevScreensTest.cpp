/*
 * These tests drive four client screens: an immediate-mode overlay, a hand parser with grouping, a
 * card value printer and a pop-up view. The overlay screens redraw their widgets on each engine
 * step, so a tap injected between frames shows its effect after the next Frame(). Results are read
 * back from the components' fields and from captured log text. Card values pack as stack * 128 +
 * suit * 16 + rank, so the ace of clubs is 17 and the seven of diamonds 39. The default joker is
 * global state that parsing overwrites, so the fixture saves and restores it.
 */
#include <gtest/gtest.h>

#include "client/cards/GinPokeData.h"
#include "client/core/CoreTestReset.h"
#include "client/prototype/DevScreens.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/devoverlay/DevOverlay.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/prototype/PrototypeScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Cards;
using test::LogCapture;

class DevScreensTest : public engine::test::UiTest {
protected:
    // The core is reset before the UI world is built, and the joker is read last, so the value
    // saved is the one in force after that reset.
    void SetUp() override {
        ResetCoreForTests();
        engine::test::UiTest::SetUp();
        joker = GinPokeData::GetDefalutJokerV();
    }
    // The reverse of SetUp: the joker goes back first, then the UI world is torn down, then the
    // core state is cleared for the next test.
    void TearDown() override {
        GinPokeData::SetDefalutJokerV(joker);
        engine::test::UiTest::TearDown();
        ResetCoreForTests();
    }
    // Each step advances 1/30 second, so Frame(30) is one second of engine time.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    // A tap at a point given from the screen's upper-left corner, as the overlay places its widgets.
    void TapOverlay(float x, float y) { events->InjectClick({x, 720.f - y}); }
    template <class T>
    T* Place() {
        return world.CreateObject("dev")->AddComponent<T>();
    }
    // The default joker found at SetUp; ParsePoke replaces the global one.
    int32_t joker = 0;
};

TEST_F(DevScreensTest, OverlayButtonsAnswerTheClickInTheNextFrameAndUncalledWidgetsGo) {
    auto& overlay = engine::DevOverlay::Instance();
    int clicks = 0;
    bool second = true;
    // The step captures this test's locals by reference, so it has to be removed before the test
    // returns.
    const uint64_t step = overlay.AddStep([&](engine::DevOverlay& o) {
        if (o.Button({10.f, 20.f, 200.f, 60.f}, "Press")) ++clicks;
        o.Label({10.f, 100.f, 300.f, 40.f}, "status");
        if (second && o.Button({300.f, 20.f, 120.f, 60.f}, "Other")) clicks += 100;
    });
    Frame();
    ASSERT_EQ(overlay.WidgetsShown(), 3u);
    // Widgets are indexed in the order the step calls them: 0 is "Press", 1 the label, 2 "Other".
    auto* label = overlay.WidgetObject(1)->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text(), "status");

    // Both taps hit the centre of the 200x60 button at (10, 20). They queue up, and each later
    // Button() call takes one, which is why the count goes 0, 1, 2 over two frames and then stays.
    TapOverlay(110.f, 50.f);
    TapOverlay(110.f, 50.f);
    TapOverlay(110.f, 120.f);  // the label takes no clicks
    EXPECT_EQ(clicks, 0) << "answered by the button's next call";
    Frame();
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(clicks, 2) << "each click once";
    Frame();
    EXPECT_EQ(clicks, 2);

    second = false;
    Frame();
    EXPECT_EQ(overlay.WidgetsShown(), 2u);
    // The centre of the withdrawn "Other" button. Had it answered, clicks would be 102 instead of
    // 2.
    TapOverlay(360.f, 50.f);
    Frame();
    EXPECT_EQ(clicks, 2) << "a widget no step called is hidden and takes no click";
    overlay.RemoveStep(step);
    Frame();
    EXPECT_EQ(overlay.WidgetsShown(), 0u);
}

// One input text, the card values expected from it, and a piece of text the log must contain
// afterwards.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<int32_t> cards;
    const char* logged;
};

// A card is written suit:rank, and its value is suit * 16 + rank: 2:7 gives 39 and 4:10 gives 74.
// Suit 0 is accepted too, so 0:2 gives 2.
TEST_F(DevScreensTest, TheHandTextParsesToCardValues) {
    const std::vector<ParseCase> cases = {
        {"clubs A 2 3 and a diamond 7", "joker:7 cards:1:A 1:2 1:3 2:7 ", {17, 18, 19, 39}, "poke:    "},
        {"no joker clause: nothing", "cards:1:A 1:2 ", {}, "no joker......"},
        {"no card clause: an empty hand", "joker:K", {}, "no cards......"},
        {"ten is two characters, hearts is 4", "joker:10 cards:4:10 4:J 0:2 ", {74, 75, 2}, "joker:   10"},
        {"fifteen cards: the first fourteen",
         "joker:2 cards:1:A 1:2 1:3 1:4 1:5 1:6 1:7 1:8 1:9 1:10 1:J 1:Q 1:K 2:A 2:2 ",
         {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 33}, "poke:    "},
        {"a rank the table lacks stops the hand there", "joker:A cards:1:3 2:| 3:4 ", {19}, "has no rank"},
    };
    // One screen serves all cases, so each parse must replace the hand before it: the second case
    // expects an empty list right after a case that left four cards.
    auto* screen = Place<NewGroupTest>();
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        screen->mPokeStr = c.text;
        screen->ParsePoke();
        EXPECT_EQ(screen->mCards, c.cards);
        EXPECT_TRUE(log.Has(c.logged));
    }
    // The final case holds "joker:A", and an ace is rank 1. The rank error later in the same text
    // does not undo the joker already set.
    EXPECT_EQ(GinPokeData::GetDefalutJokerV(), 1) << "the last joker clause set the default joker";
}

// The hand is a clubs run A 2 3, three sevens of different suits and a loose nine of clubs, so
// there is at least one way to group it.
TEST_F(DevScreensTest, TheGroupButtonLogsEachGroupOfTheParsedHand) {
    auto* screen = Place<NewGroupTest>();
    screen->mPokeStr = "joker:K cards:1:A 1:2 1:3 2:7 3:7 4:7 1:9 ";
    // The button has to be drawn once before a tap can land on it; the Frame() after the tap then
    // answers it.
    Frame();
    LogCapture log;
    TapOverlay(50.f, 25.f);
    Frame();
    const auto groups = screen->Group();
    ASSERT_FALSE(groups.empty());
    // ShowGroups logs the text as well as returning it. The argument is evaluated before Count
    // runs, so this call's own entry is included: one from the button plus one from here makes 2.
    EXPECT_EQ(log.Count(NewGroupTest::ShowGroups(screen->mCards, groups.front())), 2) << "once by the button, once here";
    EXPECT_EQ(NewGroupTest::GetName(eNGroupType::setSth(0, eNGroupType::ePureRun)), "Pure");
    EXPECT_EQ(NewGroupTest::GetName(eNGroupType::eRun), "Run");
    EXPECT_EQ(NewGroupTest::GetName(eNGroupType::eSet), "Set");
    EXPECT_EQ(NewGroupTest::GetName(0), "None");

    screen->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(engine::DevOverlay::Instance().WidgetsShown(), 0u) << "a disabled screen draws nothing";
}

TEST_F(DevScreensTest, CardValuesAreWrittenAndAPrintedJokerDecodesToItsCard) {
    auto* screen = Place<GenerateCardOrgData>();
    screen->_handCards = {{0, eSuitEnum::MeiHua, 1}, {1, eSuitEnum::Heart, 13}};
    screen->_strickCards = {{3, eSuitEnum::Joker, 2}};
    // The low bits hold a joker of rank 1, and the card it stands for sits from bit 9 up: 39 << 9
    // | 1 = 19969. Decoding has to give back suit 2 and rank 7.
    screen->_codeCard = GinPokeUtil::StackSuitRank2Value(0, 0, 1) | (test::Card("7D") << 9);
    Frame();
    LogCapture log;
    // Two different buttons are tapped, and both are answered in the one frame that follows.
    TapOverlay(50.f, 50.f);
    TapOverlay(50.f, 150.f);
    Frame();
    // The stack index adds 128 for each stack: the king of hearts in stack 1 is 128 + 64 + 13 =
    // 205, and the joker of rank 2 in stack 3 is 384 + 0 + 2 = 386.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"handCards :17 ,205 ,", "stickCards :386 ,", "_suit :2", "_rank :7"}));
}

TEST_F(DevScreensTest, TheTestViewClosesFromItsButton) {
    test_view::Register();
    // Builds a view from the prefab file of its name. A file that is missing or does not parse
    // gives a null object, which surfaces as a failed open below.
    UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
        auto text = test::ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    });
    auto opened = UIManager::Instance().OpenView(test_view::kName);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    auto* view = dynamic_cast<test_view*>(*opened);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), ViewType::Pop);
    ASSERT_NE(view->btn_tr, nullptr);
    ASSERT_NE(view->mask_tr, nullptr);
    // One second of frames lets the opened view settle before its button handler is called; the
    // same time is given to the close before the list of pop views is checked.
    Frame(30);
    LogCapture log;
    view->OnClickBtn();
    Frame(30);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(UIManager::Instance().PopViews().empty());
    UIManager::SetTemplateSource(nullptr);
}

}  // namespace
}  // namespace poke
