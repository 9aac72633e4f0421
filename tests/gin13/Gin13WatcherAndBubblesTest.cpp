/*
 * Covers two overlays of the table view: the widget that offers a watcher another table or a wait,
 * and the chat bubbles beside the seat heads. Both are driven by bus events on a view opened with
 * a real creator. The watcher tests follow the widget from its first event through the declare
 * countdown to the result, moving time forward with Run and reading requests from a recorded wire.
 * The bubble tests seat six players, so that the side and offset of a bubble can be checked for
 * every seat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/gin13/Gin13ObserverModel.h"
#include "client/gin13/Gin13ShowPop.h"
#include "client/ui/LeftCommPop.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13MoneyScene.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using test::Gin13MoneyScene;

// Fixture for a seated player at a points table. The key word source and the wire are in place
// before the view opens, so texts can be compared by key, such as SHARED_34, and requests are
// recorded from the start. A fatal failure in SetUp skips the test body, but TearDown still runs.
class Gin13WatcherTest : public Gin13MoneyScene {
protected:
    std::shared_ptr<test::TableWire> wire;
    game_view* view = nullptr;

    void SetUp() override {
        Gin13MoneyScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<test::KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        Sit("me", 3);
        Sit("r4", 4);
        wire = std::make_shared<test::TableWire>(&Gin13Rummy::Instance());
        Gin13Rummy::Instance().mWeb = wire;
        view = OpenWith(std::make_shared<Gin13GameViewCreator>());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The controller outlives the test, so the wire must be taken off it here.
        Gin13Rummy::Instance().mWeb = nullptr;
        Gin13MoneyScene::TearDown();
    }
    // Null until an observer event has created the widget, so callers check it before reading its
    // parts.
    const ObserverTips* Tips() { return view->GetFunctionModel<Gin13ObserverModel>()->Tips(); }
    // Looks at the parents as well: a button whose own flag is on still counts as hidden when the
    // widget's root is off.
    static bool Shown(engine::GameObject* ob) { return ob && ob->activeInHierarchy(); }
    static bool Shown(engine::Text* text) { return text && Shown(text->gameObject()); }
    static std::string TimeText(const ObserverTips* tips) { return tips->mTimeText->text(); }
};

TEST_F(Gin13WatcherTest, TheWidgetComesOnlyForAWatcherAndOffersSwitchAndWait) {
    // Both events are ones the widget reacts to later, sent here before any observer event to show
    // that they do not create it.
    Post(eMsg::eDeclaringTime);
    Post(eMsg::eGameOverCallback);
    EXPECT_EQ(Tips(), nullptr) << "a player is told nothing about watching";

    Post(eMsg::eObserver);
    const ObserverTips* tips = Tips();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->mOb_, nullptr);
    EXPECT_EQ(tips->mOb_->parent(), view->firstView_tr->gameObject());
    EXPECT_EQ(engine::RectTransform::Of(tips->mOb_)->anchoredPosition, glm::vec2(0.f));
    EXPECT_TRUE(Shown(tips->mOb_));
    EXPECT_EQ(tips->mShowText->text(), "SHARED_34");
    EXPECT_TRUE(Shown(tips->mShowText));
    EXPECT_FALSE(Shown(tips->mTimeText));
    EXPECT_TRUE(Shown(tips->mBtnWait));
    EXPECT_TRUE(Shown(tips->mBtnSwitch));
}

TEST_F(Gin13WatcherTest, SwitchAsksForOneOtherTableAndWaitOnlyHides) {
    struct Case {
        const char* button;
        size_t switches;
    };
    for (const Case c : {Case{"btn_switch", 1u}, Case{"btn_wait", 0u}}) {
        SCOPED_TRACE(c.button);
        wire->sent.clear();
        Post(eMsg::eObserver);
        const ObserverTips* tips = Tips();
        ASSERT_NE(tips, nullptr);
        engine::GameObject* button = tips->mOb_->Find(c.button);
        ASSERT_NE(button, nullptr);
        test::UiScene::Click(button);
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), c.switches);
        // The total equals the switch count, so neither button sends anything else: one frame for
        // switch, none for wait.
        EXPECT_EQ(wire->sent.size(), c.switches);
        EXPECT_FALSE(Shown(tips->mOb_));
        // Hidden, it cannot be pressed again.
        EXPECT_FALSE(Shown(button));
        // The click hid the widget; it is put back so that the next row does not start from a
        // hidden one.
        tips->mOb_->SetActive(true);
    }
}

TEST_F(Gin13WatcherTest, TheDeclarePhaseCountsThirtySecondsDownAndTheResultHidesIt) {
    Post(eMsg::eObserver);
    const ObserverTips* tips = Tips();
    ASSERT_NE(tips, nullptr);
    Post(eMsg::eDeclaringTime);
    EXPECT_EQ(tips->mShowText->text(), "SHARED_33");
    EXPECT_TRUE(Shown(tips->mTimeText));
    // The text stays empty until the first full second has passed; 30 itself is never seen here.
    EXPECT_EQ(TimeText(tips), "");
    EXPECT_FALSE(Shown(tips->mBtnWait));
    EXPECT_FALSE(Shown(tips->mBtnSwitch));
    // Elapsed time is 0.9 s, then 1.1 s after the next run, which crosses the first tick and gives
    // 29. At 29.1 s it reads 1, at 30.1 s it reads 0, and five more seconds leave it at 0 instead
    // of going negative.
    Run(0.9);
    EXPECT_EQ(TimeText(tips), "");
    Run(0.2);
    EXPECT_EQ(TimeText(tips), "29");
    Run(28.0);
    EXPECT_EQ(TimeText(tips), "1");
    Run(1.0);
    EXPECT_EQ(TimeText(tips), "0");
    Run(5.0);
    EXPECT_EQ(TimeText(tips), "0");

    // A new declare phase starts again from 30; the result stops it.
    Post(eMsg::eDeclaringTime);
    // Three ticks from a fresh 30 give 27. Had the old countdown carried on, it would still read
    // 0.
    Run(3.1);
    EXPECT_EQ(TimeText(tips), "27");
    Post(eMsg::eGameOverCallback);
    EXPECT_FALSE(Shown(tips->mOb_));
    // Three more seconds would give 24 if the timer were only hidden; an unchanged 27 shows that
    // the result stops it.
    Run(3.0);
    EXPECT_EQ(TimeText(tips), "27");
}

TEST_F(Gin13WatcherTest, AWatcherWhoChoseToWaitSeesNothingAtTheDeclare) {
    Post(eMsg::eObserver);
    const ObserverTips* tips = Tips();
    ASSERT_NE(tips, nullptr);
    // Unlike the result, choosing to wait hides the widget without ending its countdown: 2.1 s
    // into the declare phase it has ticked twice, from 30 to 28.
    test::UiScene::Click(tips->mBtnWait);
    Post(eMsg::eDeclaringTime);
    Run(2.1);
    EXPECT_FALSE(Shown(tips->mOb_));
    EXPECT_EQ(TimeText(tips), "28") << "the countdown runs on the hidden widget";
}

// Fills all six seats and gives both bubble forms a pool. The pools are static, so TearDown resets
// them before the next test.
class Gin13BubblesTest : public Gin13MoneyScene {
protected:
    void SetUp() override {
        Gin13MoneyScene::SetUp();
        UsePool<LeftCommPop>("Assets/client_res/prefab/ui/popleft.prefab");
        UsePool<RightCommPop>("Assets/client_res/prefab/ui/popright.prefab");
        // Own server seat 3; UI seat u shows server seat (3 + u) mod 6.
        Sit("me", 3);
        // Gives u1 to u5 the server seats 4, 5, 0, 1 and 2, so the number in an id is also the UI
        // seat where the player appears.
        for (int u = 1; u < 6; ++u) Sit("u" + std::to_string(u), (3 + u) % 6);
    }
    void TearDown() override {
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        Gin13MoneyScene::TearDown();
    }
    static game::RoomChat Chat(const std::string& id) {
        game::RoomChat chat;
        chat.set_id(id);
        chat.set_messagecontext("hello");
        return chat;
    }
    // The bubble shown for the last chat, or none.
    static engine::GameObject* LastBubble(game_view* view) {
        engine::GameObject* last = nullptr;
        // Later active children overwrite earlier ones, so the last in child order wins; with no
        // active child the result stays null.
        for (engine::GameObject* child : view->popParent_tr->gameObject()->children())
            if (child->activeSelf()) last = child;
        return last;
    }
};

TEST_F(Gin13BubblesTest, EachSeatsBubbleStandsBesideItsHeadOnItsSide) {
    struct Case {
        const char* table;
        std::function<std::shared_ptr<IGameViewCreator>()> make;
        // Horizontal offset from the head for UI seats 0 to 5; negative puts the bubble on the
        // left.
        float x[6];
    };
    const Case cases[] = {
        {"points", [] { return std::make_shared<Gin13GameViewCreator>(); }, {60, -60, -60, 60, 60, 60}},
        {"pool", [] { return std::make_shared<GinPool13GameViewCreator>(); }, {60, -60, -60, 60, 60, 60}},
        {"tournament", [] { return std::make_shared<GinPRIX13GameViewCreator>(); }, {60, 60, 60, 60, 60, 60}},
    };
    // The form depends on the seat alone and is the same for the three tables. On the tournament
    // table seats 1 and 2 keep the right form although their offset is +60 there and -60
    // elsewhere.
    const char* forms[6] = {"popleft", "popright", "popright", "popleft", "popleft", "popleft"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        game_view* view = OpenWith(c.make());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(dynamic_cast<Gin13ShowPop*>(view->mChatPop), nullptr);
        for (int u = 0; u < 6; ++u) {
            SCOPED_TRACE(u);
            const std::string id = u == 0 ? "me" : "u" + std::to_string(u);
            Post(eMsg::eShowGameChatPop, Chat(id));
            engine::GameObject* bubble = LastBubble(view);
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->name(), forms[u]);
            auto* head = engine::RectTransform::Of(view->mGameHead->GetHeadInfoById(id)->mHead()->gameObject());
            // Converting the bubble's world position into the head's own space makes the offsets
            // independent of where the head stands on the table.
            const glm::vec3 local = head->InverseTransformPoint(engine::RectTransform::Of(bubble)->position());
            EXPECT_NEAR(local.x, c.x[u], 1e-2f);
            EXPECT_NEAR(local.y, 30.f, 1e-2f);
            Run(3.0);
        }
        Close();
    }
}

TEST_F(Gin13BubblesTest, TheVoiceGenderIsTheSpeakersOrMaleForAStranger) {
    game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    auto* pop = dynamic_cast<Gin13ShowPop*>(view->mChatPop);
    ASSERT_NE(pop, nullptr);
    // The value is 64 + 5 = 69. The expected gender 1 is the part from bit 6 up, 69 >> 6 = 1, so
    // the 5 in the low bits must not leak into it.
    Gin13Rummy::Instance().GetPlayerById("u2")->mGamePlayer->mutable_info()->set_area(1 << 6 | 5);
    EXPECT_EQ(pop->getGender(2, "u2"), 1);
    EXPECT_EQ(pop->getGender(1, "u1"), 0);
    // Nobody sits under this id, so the lookup finds no player and falls back to 0, the same value
    // as for u1, whose area was never set.
    EXPECT_EQ(pop->getGender(4, "stranger"), 0);
}

}  // namespace
}  // namespace poke
