#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/tutorial/TutorialInstall.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Sprite.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialHandScene.h"

namespace poke {
namespace {

class StepKinds : public test::TutorialHandScene {
protected:
    void SetUp() override {
        TutorialHandScene::SetUp();
        Deal("AC 2C 3C 5D 6D 7D 9S TS JS QH KH AH 4H 8S");
    }
};

using test::Step;
using Strings = std::vector<std::string>;

constexpr int kNoOperator = 0, kButtonClick = 1, kPickOpen = 2, kPickClosed = 3, kMove = 4, kGroup = 5, kPoke = 6;

// Only the named card can be dragged; dropped at another fan position the
// step goes on, dropped at its target position it ends and the walk moves on.
TEST_F(StepKinds, AMoveStepEndsOnlyWhenItsCardReachesItsPosition) {
    StartWith({.kind = kMove, .tip = "move", .item = R"({"cardId":"Club,1,0","_desCardId":"Heart,12,0","targetIndex":8})"});
    EXPECT_EQ(test::OverlayCalls(), (Strings{"show move", "move"}));
    EXPECT_EQ(CardOperatorManager::Instance().GetGuideMoveEventCard(), Card("AC"));

    DropOnFan(Card("2C"), Local(Card("9S")));
    EXPECT_TRUE(game.calls.empty()) << "another card does not move";
    DropOnFan(Card("AC"), Local(Card("5D")));
    Run(0.6);
    EXPECT_EQ(Index(), 0) << "a drop at another position leaves the step running";
    DropOnFan(Card("AC"), Local(Card("JS")));
    Run(0.6);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(CardOperatorManager::Instance().GetGuideMoveEventCard(), nullptr);
    EXPECT_EQ(test::OverlayCalls(), (Strings{"show move", "move", "hide move", "-move", "show after"}));
}

// The group step ends as soon as the selection is the guided set, in any
// order; a second click on a card takes it out again, and a card outside the
// set cannot be clicked.
TEST_F(StepKinds, AGroupStepEndsOnTheGuidedSetInAnyClickOrder) {
    struct Case {
        const char* clicks;
        bool ends;
    };
    const Case cases[] = {
        {"AC 2C 3C", true}, {"3C AC 2C", true}, {"2C 3C AC", true},
        {"AC AC 2C 3C", false}, {"AC AC AC 2C 3C", true}, {"AC 5D 2C 3C", true}, {"AC 2C", false},
    };
    for (const Case& c : cases) {
        M().ReleaseInsData();
        CardOperatorManager::Instance().ClearSelectedList();
        CardOperatorManager::Instance().SetGuideGroupEvent(std::nullopt);
        test::OverlayCalls().clear();
        StartWith({.kind = kGroup, .tip = "group", .item = R"({"cardsList":["Club,1,0","Club,2,0","Club,3,0"]})"});
        EXPECT_EQ(test::OverlayCalls(), (Strings{"show group", "group 3"})) << c.clicks;
        for (int32_t value : test::Cards(c.clicks)) {
            auto it = std::find_if(cards.begin(), cards.end(), [&](GinPokeMono* m) { return m->mData.mValue == value; });
            Click((*it)->gameObject());
        }
        Run(0.6);
        EXPECT_EQ(Index(), c.ends ? 1 : 0) << c.clicks;
        EXPECT_EQ(CardOperatorManager::Instance().GetTutorialGroupCardsList().has_value(), !c.ends) << c.clicks;
    }
}

// Which pointer events each kind lets through to its target, to another
// table object and to the overlay's buttons.
TEST_F(StepKinds, EachKindLetsThroughOnlyItsTargetsInput) {
    struct Case {
        int kind;
        const char* item;
        const char* target;  // a card text or an object name
        bool click, press, drag, other, overlay;
    };
    const Case cases[] = {
        {kNoOperator, "{}", nullptr, false, false, false, false, true},
        {kButtonClick, R"({"btnAbsPath":"Canvas/sortBtn"})", "sortBtn", true, true, false, false, true},
        {kPickClosed, R"({"btnAbsPath":"Canvas/pileCard_tr"})", "pileCard_tr", true, true, false, false, true},
        {kPickOpen, R"({"cardId":"Heart,12,0"})", "QH", true, true, false, false, true},
        {kPoke, R"({"cardId":"Spade,8,0"})", "8S", false, false, true, false, true},
        {kMove, R"({"cardId":"Club,1,0","_desCardId":"Heart,12,0","targetIndex":8})", "AC", false, false, true, false,
         true},
        {kGroup, R"({"cardsList":["Diamond,5,0","Diamond,6,0","Diamond,7,0"]})", "5D", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        M().ReleaseInsData();
        StartWith({.kind = c.kind, .tip = "step", .item = c.item});
        auto* overlay = dynamic_cast<test::FakeOverlay*>(M().mTutorialView());
        ASSERT_NE(overlay, nullptr);
        engine::GameObject* target = nullptr;
        if (c.target) {
            GinPokeMono* card = Card(c.target);
            target = card ? card->gameObject() : world.FindObject(std::string("Canvas/") + c.target);
        }
        engine::GameObject* other = Card("KH")->gameObject();
        int clicks = 0, presses = 0, drags = 0, others = 0, overlayClicks = 0;
        auto count = [](int& n) { return [&n](engine::PointerEventData&, engine::GameObject*) { ++n; }; };
        if (target) {
            EventListener* relay = EventListener::get(target);
            relay->onClick = count(clicks);
            relay->onClickDown = count(presses);
            relay->onDragBegin = count(drags);
        }
        EventListener* otherRelay = EventListener::get(other);
        otherRelay->onClick = count(others);
        otherRelay->onDragBegin = count(others);
        EventListener::get(overlay->GetLeaveBtn())->onClick = count(overlayClicks);
        engine::PointerEventData data;
        if (target) {
            target->GetComponent<EventListener>()->OnPointerDown(data);
            target->GetComponent<EventListener>()->OnBeginDrag(data);
            target->GetComponent<EventListener>()->OnEndDrag(data);
            Click(target);
        }
        Click(other);
        other->GetComponent<EventListener>()->OnBeginDrag(data);
        Click(overlay->GetLeaveBtn());
        EXPECT_EQ(clicks, c.click ? 1 : 0) << "kind " << c.kind;
        EXPECT_EQ(presses, c.press ? 1 : 0) << "kind " << c.kind;
        EXPECT_EQ(drags, c.drag ? 1 : 0) << "kind " << c.kind;
        EXPECT_EQ(others, c.other ? 1 : 0) << "kind " << c.kind;
        EXPECT_EQ(overlayClicks, c.overlay ? 1 : 0) << "kind " << c.kind;
        EXPECT_EQ(M().NormalClickEventButton.Get(), c.kind == kButtonClick ? target : nullptr) << "kind " << c.kind;
    }
    M().ReleaseInsData();
    int after = 0;
    EventListener::get(Card("KH")->gameObject())->onClick = [&](engine::PointerEventData&, engine::GameObject*) {
        ++after;
    };
    Click(Card("KH")->gameObject());
    EXPECT_EQ(after, 1) << "no filter once the tutorial is over";
}

// The table takes a tap on its open pile through the touch area that lies
// over the up card: the open-pile step lets that area's taps through with its
// card's, or no player could ever take the card; the rest stays shut.
TEST_F(StepKinds, AnOpenPileStepAlsoPassesTheTouchAreaOverItsCard) {
    engine::GameObject* area = world.CreateObject("secondView_tr");
    area->AddComponent<engine::RectTransform>();
    area = world.CreateObject("Table_tr", area);
    area->AddComponent<engine::RectTransform>();
    engine::GameObject* touch = world.CreateObject("throwTouch_tr", area);
    touch->AddComponent<engine::RectTransform>();
    int taps = 0, others = 0;
    EventListener::get(touch)->onClick = [&](engine::PointerEventData&, engine::GameObject*) { ++taps; };
    EventListener::get(Card("KH")->gameObject())->onClick = [&](engine::PointerEventData&, engine::GameObject*) {
        ++others;
    };
    StartWith({.kind = kPickOpen, .tip = "step", .item = R"({"cardId":"Heart,12,0"})"});
    Click(touch);
    Click(Card("KH")->gameObject());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(others, 0);
}

// What each kind points at, and whether its animation stops before or after
// the tip is hidden (the click and discard kinds stop theirs first).
TEST_F(StepKinds, AnimationsStartOnKeepAndStopAroundTheBaseEnd) {
    struct Case {
        int kind;
        const char* item;
        Strings calls;
    };
    const Case cases[] = {
        {kButtonClick, R"({"btnAbsPath":"Canvas/sortBtn","isFinger":true})", {"show s", "click", "-click", "hide s"}},
        {kPoke, R"({"cardId":"Spade,8,0"})", {"show s", "poke", "-poke", "hide s"}},
        {kPickClosed, R"({"btnAbsPath":"Canvas/pileCard_tr"})", {"show s", "pick", "hide s", "-pick"}},
        // The open-pile pick points over the piles area; this table has none, so at nothing.
        {kPickOpen, R"({"cardId":"Heart,12,0"})", {"show s", "pick nothing", "hide s", "-pick"}},
        {kGroup, R"({"cardsList":["Diamond,5,0","Spade,1,0"]})", {"show s", "group 1", "hide s", "-group"}},
        {kNoOperator, "{}", {"show s", "hide s"}},
    };
    for (const Case& c : cases) {
        M().ReleaseInsData();
        test::OverlayCalls().clear();
        StartWith({.kind = c.kind, .tip = "s", .item = c.item});
        M().TriggerTutorial();
        EXPECT_EQ(TakeOverlay(), c.calls) << "kind " << c.kind;
    }
}

// A target that is not there is logged; a click or pile step then changes
// neither the filter nor the animations, a discard step stops, and malformed
// card text is "not found" too.
TEST_F(StepKinds, MissingTargetsAreLoggedAndLeaveThePreviousFilter) {
    struct Case {
        int kind;
        const char* item;
        const char* logged;
    };
    const Case cases[] = {
        {kButtonClick, R"({"btnAbsPath":"Canvas/noSuchButton"})", "the obj is not find !!!"},
        {kPickClosed, R"({"btnAbsPath":"Canvas/noPile"})", "the obj is not find !!!"},
        {kPoke, R"({"cardId":"Spade,2,0"})", "card is not find !!!"},
        {kPoke, R"({"cardId":"Spade,8"})", "配置错误"},
        {kMove, R"({"cardId":"Sword,1,0","targetIndex":3})", "card is not find !!!"},
    };
    for (const Case& c : cases) {
        M().ReleaseInsData();
        test::OverlayCalls().clear();
        WriteSteps(0, {{.kind = kPoke, .tip = "first", .item = R"({"cardId":"Spade,8,0"})"},
                       {.kind = c.kind, .tip = "broken", .item = c.item},
                       {.tip = "after"}});
        Start(0);
        M().TriggerTutorial();
        test::LogCapture log;
        Run(0.6);
        EXPECT_GE(log.Count(c.logged), 1) << c.item;
        EXPECT_EQ(test::OverlayCalls().back(), "show broken") << c.item;
        int drags = 0;
        EventListener::get(Card("8S")->gameObject())->onDragBegin = [&](engine::PointerEventData&,
                                                                           engine::GameObject*) { ++drags; };
        engine::PointerEventData data;
        Card("8S")->gameObject()->GetComponent<EventListener>()->OnBeginDrag(data);
        EXPECT_EQ(drags, 1) << "the first step's filter is still in place: " << c.item;
        EXPECT_EQ(CardOperatorManager::Instance().GetGuideMoveEventCard(), nullptr) << c.item;
    }
}

}  // namespace
}  // namespace poke
