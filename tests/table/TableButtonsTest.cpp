/*
 * Clicks the game view's buttons through the event system and checks what comes out: reports,
 * opened views, changed settings, card picks and bus posts. SetUp fills the static hooks and
 * sources with lambdas that write into the fixture, then opens the game view from its prefab; the
 * tests Tap a button and compare the recorded lists. Time is part of what is tested: a Tap runs
 * one frame of 1/30 s, and pile clicks that follow each other too closely are refused, so the
 * frame counts between taps matter. Lists are compared whole, so an extra report or sound fails a
 * test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/table/GinBtnsListenerBase.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

// Runs during static initialisation, so the reset is registered before the first test. The hooks
// and the reporter are static and hold lambdas that capture a fixture or a test's locals; dropping
// them between tests keeps a later click from calling into something already destroyed.
const bool kResetButtons = test::AlsoResetBetweenTests([] {
    GinBtnsListenerBase::SetHooks({});
    SwitchBtn::SetReporter(nullptr);
});

// The smallest game listener: offers the online rewards and the store again
// and notes its texts and the rewards window.
struct TestListener : GinBtnsListenerBase {
    int texts = 0;
    bool rewardsWin = false;
    // Counts calls instead of writing texts, so a test can see that opening the view asks for them
    // exactly once.
    void SetBtnText() override { ++texts; }
    void SetOlRewardsWin(bool open) override { rewardsWin = open; }
    // Sets the object's own flag only; the button stays out of sight while one of its parents is
    // off.
    void Offer(engine::RectTransform* rt) { rt->gameObject()->SetActive(true); }
    using GinBtnsListenerBase::mButtons;
};

// A view opened by name from the table's buttons, as a bare canvas.
struct StandInView : UIBase {};

// The test game's creator with the listener among its models.
struct ListenerCreator : test::TestCreator {
    // Shared with the view through Init, so a test can read the listener's state while the view
    // uses it.
    std::shared_ptr<TestListener> listener = std::make_shared<TestListener>();
    void Init(game_view* view) override { view->AddGameViewFunction({heads, listener}); }
};

class TableButtons : public test::GameViewScene {
protected:
    std::shared_ptr<ListenerCreator> game = std::make_shared<ListenerCreator>();
    engine::EventSystem* events = nullptr;
    game_view* view = nullptr;
    std::vector<std::string> notes;
    std::vector<int> reports;
    // Backing values of the setting hooks. One tap on each switch turns sound from true to false
    // and vibration from false to true.
    bool sound = true, vibration = false;

    void SetUp() override {
        GameViewScene::SetUp();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        game->journal = journal;
        game->heads->game = viewGame;
        game->heads->self = "me";
        game->heads->journal = journal;
        creator = game;
        GinBtnsListenerBase::Hooks hooks;
        hooks.report = [this](int32_t point) { reports.push_back(point); };
        hooks.getSound = [this] { return sound; };
        hooks.setSound = [this](bool on) { sound = on; };
        hooks.getVibration = [this] { return vibration; };
        hooks.setVibration = [this](bool on) { vibration = on; };
        hooks.toggleTaskDial = [this] { notes.push_back("dial"); };
        hooks.openGoldStore = [this] { notes.push_back("gold store"); };
        hooks.requestAllDropCards = [this] { notes.push_back("all drop cards"); };
        // Agrees at once, so the chat view opens within the same tap and its note directly follows
        // "chat rules".
        hooks.showChatWarm = [this](std::function<void()> agree) {
            notes.push_back("chat rules");
            agree();
        };
        GinBtnsListenerBase::SetHooks(std::move(hooks));
        ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
        for (const char* name : {"gamechat_view_v1", "globalChat_view", "mail_view"})
            UIManager::RegisterView<StandInView>(name);
        // A view other than the game view becomes an empty canvas and leaves a note such as "open
        // mail_view". The game view comes from its prefab because the tests need its real buttons;
        // a prefab that cannot be read or parsed gives null.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (name != game_view::kViewName) {
                notes.push_back("open " + name);
                auto* go = world.CreateObject(name);
                go->AddComponent<engine::RectTransform>();
                go->AddComponent<engine::Canvas>();
                return go;
            }
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        view = Open();
        // A fatal failure here makes gtest skip the test body, which uses view without checking
        // it.
        ASSERT_NE(view, nullptr);
        Frame();
    }
    void TearDown() override {
        // The player captures this fixture, so it is dropped while the fixture is still whole.
        ButtonWarp::SetSoundPlayer(nullptr);
        GameViewScene::TearDown();
    }
    TestListener& Listener() { return *game->listener; }
    // A tap at the screen point where `rt` shows (its centre, moved by `offset`
    // in its own units), then a frame for it to land.
    void Tap(engine::RectTransform* rt, glm::vec2 offset = {0.f, 0.f}) {
        // Leaves Tap alone; the calling test carries on after it.
        ASSERT_NE(rt, nullptr);
        // Drawing places camera canvases; nothing is drawn here, so place them.
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* canvas = at->GetComponent<engine::Canvas>()) canvas->UpdateRootTransform();
        events->InjectClick(ScreenOf(rt->TransformPoint({offset.x, offset.y, 0.f})));
        Frame();
    }
    static glm::vec2 ScreenOf(glm::vec3 world) {
        engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
        auto p = cam->WorldToScreenPoint(world);
        // A point the camera cannot project becomes (-1, -1), which lies off the screen.
        return p ? glm::vec2(*p) : glm::vec2(-1.f);
    }
    // Asks the parents as well, so a button that is on inside a closed menu counts as not shown.
    // Null counts as not shown too.
    static bool Shown(engine::RectTransform* rt) { return rt && rt->gameObject()->activeInHierarchy(); }
    // The picks the game was asked for, as "type:card".
    std::vector<std::string> Picks() const {
        std::vector<std::string> out;
        // Type 0 is the closed pile and 1 the discard pile, so "0:9C" is the nine of clubs taken
        // from the closed pile.
        for (const auto& p : viewGame->picks) out.push_back(std::to_string(p.type) + ":" + test::Text(GinPokeData(p.value, -1)));
        return out;
    }
};

TEST_F(TableButtons, SharedButtonsReportTheirClickThenAct) {
    EXPECT_EQ(Listener().texts, 1);
    // The base hides what only some tables offer.
    EXPECT_FALSE(Shown(view->chatBtn_tr));
    EXPECT_FALSE(Shown(view->BtnStore_tr));
    EXPECT_FALSE(Shown(view->Ol_rewards_tr));
    // Listens across all the cases, so the check after the loop also shows that the other taps do
    // not post this message.
    test::BusRecorder bus({eMsg::eClickExitGame});
    Listener().Offer(view->chatBtn_tr);
    Listener().Offer(view->dial_tr);
    struct Case {
        const char* name;
        engine::RectTransform* game_view::*button;
        bool inMenu;
        std::vector<int> reports;
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases = {
        {"emoji", &game_view::emojiBtn_tr, false, {15}, {"open gamechat_view_v1"}},
        {"chat", &game_view::chatBtn_tr, false, {14}, {"chat rules", "open globalChat_view"}},
        {"task dial", &game_view::dial_tr, false, {}, {"dial"}},
        {"back, in the down menu", &game_view::btnBack_tr, true, {20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is opened before the lists are cleared, so the click sound of the menu button
        // is not counted for the case.
        if (c.inMenu) Tap(view->BtnDown_tr);
        reports.clear();
        notes.clear();
        sounds.clear();
        Tap(view->*c.button);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(sounds, std::vector<int>{GinBtnsListenerBase::kClickSound});
    }
    // The recorder writes -100 for a post that carries no int.
    EXPECT_EQ(bus.seen, (std::vector<std::pair<eMsg, int>>{{eMsg::eClickExitGame, -100}}));
    // TableBtn_tr is included although no case above taps it: being registered does not depend on
    // having been clicked.
    for (auto* rt : {view->emojiBtn_tr, view->chatBtn_tr, view->btnBack_tr, view->dial_tr, view->TableBtn_tr})
        EXPECT_NE(Listener().FindBtn(rt->gameObject()), nullptr) << rt->gameObject()->name();
}

TEST_F(TableButtons, SwitchesInTheDownMenuSetTheirSettingAndReport) {
    // Switches report through their own reporter, apart from the hook that fills reports. The
    // lambda refers to this local, so it must not be called after the test; the reset registered
    // at the top clears it.
    std::vector<int> switchReports;
    SwitchBtn::SetReporter([&](int32_t point) { switchReports.push_back(point); });
    Tap(view->BtnDown_tr);
    ASSERT_TRUE(Shown(view->Down_tr));
    // Drops the menu button's click, so the next check sees the sound switch alone.
    sounds.clear();
    Tap(view->switchSound_tr);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(sounds.empty()) << "the sound switch plays no click";
    Tap(view->switchVib_tr);
    EXPECT_TRUE(vibration);
    // The sound setting is false by now, yet the click still reaches the player: the setting is
    // not looked at before the player is called.
    EXPECT_EQ(sounds, std::vector<int>{GinBtnsListenerBase::kClickSound});
    EXPECT_EQ(switchReports, (std::vector<int>{17, 18}));
    EXPECT_TRUE(Shown(view->Down_tr)) << "presses inside the open menu keep it open";
}

TEST_F(TableButtons, AddBtnKeepsTheFirstWrapperOfAnObject) {
    engine::GameObject* ob = view->Start_tr->gameObject();
    auto first = std::make_shared<ButtonWarp>(ob);
    Listener().AddBtn(first);
    // A different wrapper around the same object. The lookup goes by object, so it has to keep
    // giving the first pointer.
    Listener().AddBtn(std::make_shared<ButtonWarp>(ob));
    EXPECT_EQ(Listener().FindBtn(ob), first.get());
}

TEST_F(TableButtons, ClosedPileClicksCloserThanTheWindowPickOnce) {
    test::BusRecorder bus({eMsg::ePickCardClick});
    // Before the first turn a click is nothing, and starts no wait.
    Tap(view->pileCard_tr);
    EXPECT_TRUE(Picks().empty());
    // The next tap comes one frame after the ignored one and is still taken, which shows that the
    // ignored tap started no wait.
    viewGame->Turn(test::Card("5H"), test::Card("9C"));
    Tap(view->pileCard_tr);  // taken
    Frame(8);                // 0.3 s after it
    Tap(view->pileCard_tr);  // refused, and the last click now
    Frame(8);                // 0.6 s after the first, 0.3 s after the refused one
    Tap(view->pileCard_tr);  // refused again: the refused click counted
    // These 14 frames and the one inside the tap before make 15, or 0.5 s since the last refused
    // click. The gaps above are 8 + 1 = 9 frames, or 0.3 s.
    Frame(14);               // 0.5 s after that
    Tap(view->pileCard_tr);  // taken
    // If the wait ran from the last taken click, the tap at 0.6 s would pass as well and there
    // would be three picks.
    EXPECT_EQ(Picks(), (std::vector<std::string>{"0:9C", "0:9C"}));
    EXPECT_EQ(bus.seen, (std::vector<std::pair<eMsg, int>>{{eMsg::ePickCardClick, 0}, {eMsg::ePickCardClick, 0}}));
}

TEST_F(TableButtons, TheFirstOpenPileClickPassesEvenAtTheClocksStart) {
    test::BusRecorder bus({eMsg::ePickCardClick});
    // No frames are run before the tap, where the other discard pile tests first wait 15. A
    // last-click time that simply began at 0 would put this click inside the window and refuse it.
    viewGame->Turn(test::Card("5H"), test::Card("9C"));
    Tap(view->throwTouch_tr);
    EXPECT_EQ(Picks(), std::vector<std::string>{"1:5H"});
    EXPECT_EQ(bus.seen, (std::vector<std::pair<eMsg, int>>{{eMsg::ePickCardClick, 1}}));
}

TEST_F(TableButtons, DiscardPileClickPicksTheUpCardUnlessItIsAJoker) {
    Frame(15);  // past the first 0.4 s of the clock
    test::BusRecorder bus({eMsg::ePickCardClick});
    GinPokeData::SetDefalutJokerV(7);
    struct Case {
        const char* name;
        const char* up;
        std::string pick;
    };
    const std::vector<Case> cases = {
        {"a plain card", "5H", "1:5H"},
        {"a printed joker goes to the closed pile", "X1", "0:9C"},
        {"a card of the joker rank goes to the closed pile", "7S", "0:9C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewGame->picks.clear();
        bus.seen.clear();
        viewGame->Turn(test::Card(c.up), test::Card("9C"));
        // The game refusing the pick does not hold the post back.
        viewGame->acceptPick = false;
        Tap(view->throwTouch_tr);
        EXPECT_EQ(Picks(), std::vector<std::string>{c.pick});
        // The payload names the pile that was clicked: it stays 1 in the two joker cases, although
        // their pick is of type 0.
        EXPECT_EQ(bus.seen, (std::vector<std::pair<eMsg, int>>{{eMsg::ePickCardClick, 1}}));
        // With the tap's own frame this makes 16 frames, about 0.53 s, so the next case's click is
        // not refused for coming too soon.
        Frame(15);
    }
    // The joker rank is set by a static call and outlives the test. Left at 7, it would turn
    // sevens into jokers for whatever runs next.
    GinPokeData::SetDefalutJokerV(-1);
}

TEST_F(TableButtons, AnOpenTopWindowClosesOnTheNextPressAnywhere) {
    Listener().Offer(view->Ol_rewards_tr);
    viewGame->Turn(test::Card("5H"), test::Card("9C"));
    Frame(15);

    // A press on the table closes the menu and still reaches the table.
    Tap(view->BtnDown_tr);
    ASSERT_TRUE(Shown(view->Down_tr));
    Tap(view->throwTouch_tr);
    EXPECT_FALSE(Shown(view->Down_tr));
    EXPECT_FALSE(Listener().DownMenuOpen());
    EXPECT_EQ(Picks(), std::vector<std::string>{"1:5H"});

    // A press on the open menu's own button closes it for good.
    Tap(view->BtnDown_tr);
    ASSERT_TRUE(Shown(view->Down_tr));
    // The press already closes the menu before the button acts on its click. A click that merely
    // toggled would find it closed and open it again.
    Tap(view->BtnDown_tr);
    EXPECT_FALSE(Shown(view->Down_tr));
    EXPECT_FALSE(Listener().DownMenuOpen());
    // One more frame, to catch a menu that reopens late.
    Frame();
    EXPECT_FALSE(Shown(view->Down_tr));

    // A press on another control button closes the menu and opens its own.
    Tap(view->BtnDown_tr);
    ASSERT_TRUE(Shown(view->Down_tr));
    // Below the inbox button that sits on it.
    Tap(view->Ol_rewards_tr, {0.f, -24.f});
    EXPECT_FALSE(Shown(view->Down_tr));
    EXPECT_TRUE(Listener().RewardsOpen());
    EXPECT_TRUE(Listener().rewardsWin);
    // The rewards window follows the same rule as the menu: a tap on its own button leaves it
    // closed, and the listener is told so.
    Tap(view->Ol_rewards_tr, {0.f, -24.f});
    EXPECT_FALSE(Listener().RewardsOpen());
    EXPECT_FALSE(Listener().rewardsWin);
}

TEST_F(TableButtons, TheStoreButtonClosesTheMenuAndOpensTheGoldStore) {
    Listener().Offer(view->BtnStore_tr);
    Tap(view->BtnDown_tr);
    ASSERT_TRUE(Shown(view->BtnStore_tr));
    Tap(view->BtnStore_tr);
    EXPECT_FALSE(Shown(view->Down_tr));
    // Nothing was cleared after the menu was opened, so this also shows that the menu button
    // itself sends no report.
    EXPECT_EQ(reports, std::vector<int>{16});
    EXPECT_EQ(notes, std::vector<std::string>{"gold store"});
}

TEST_F(TableButtons, TheTableDiscardsListSlidesAndAsksForTheCardsOncePerOpening) {
    view->EnableHistoryCardBtn();
    // Two thirds of a second pass before y is read as the reference. The slide below may change x
    // only.
    Frame(20);
    const float y = view->TableInfo_tr->anchoredPosition.y;
    Tap(view->TableBtn_tr);
    // With the tap's frame, 11 frames or about 0.37 s have passed when the position is checked, so
    // the slide must be over by then.
    Frame(10);
    EXPECT_EQ(notes, std::vector<std::string>{"all drop cards"});
    EXPECT_NEAR(view->TableInfo_tr->anchoredPosition.x, GinBtnsListenerBase::kTableInfoOpenX, 1e-3f);
    EXPECT_FLOAT_EQ(view->TableInfo_tr->anchoredPosition.y, y);
    EXPECT_EQ(view->TableInfo_tr->localScale, glm::vec3(1.f));
    // Its own button closes it without asking again.
    Tap(view->TableBtn_tr);
    Frame(10);
    EXPECT_EQ(notes, std::vector<std::string>{"all drop cards"});
    EXPECT_NEAR(view->TableInfo_tr->anchoredPosition.x, GinBtnsListenerBase::kTableInfoClosedX, 1e-3f);
    EXPECT_FALSE(Listener().TableInfoOpen());
    EXPECT_EQ(view->TableInfo_tr->localScale, glm::vec3(0.f)) << "closed, it lies beside the table unclipped";
    // No wait follows this tap: the request goes out as the list starts to open, not when the
    // slide ends.
    Tap(view->TableBtn_tr);
    EXPECT_EQ(notes, (std::vector<std::string>{"all drop cards", "all drop cards"}));
}

}  // namespace
}  // namespace poke
