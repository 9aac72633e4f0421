/*
 * Gives widget tests a fixture that replaces ButtonWarp's sound, toast and gray services with
 * recorders and drives pointer input by position. SetUp installs callbacks that append to the
 * vectors below, and TearDown takes them out again. ListenAll turns listener callbacks into
 * journal entries, so a test can inject a tap or drag and then compare what was recorded, in
 * order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/LocalProxy.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace poke::test {

using Journal = std::vector<std::string>;

// A screen with an event system (from the engine's UI test support), the
// client's singletons fresh, and the button's services recorded.
struct WidgetScene : engine::test::UiTest {
    std::vector<int> sounds;
    // Entries read "<text>@<seconds>" with the fraction cut off: "Saved" for 1.5 seconds becomes
    // "Saved@1".
    std::vector<std::string> toasts;
    std::vector<std::string> grays;

    void SetUp() override {
        poke::ResetCoreForTests();
        engine::test::UiTest::SetUp();
        poke::EventListener::SetRespondEvent(std::nullopt, std::nullopt, poke::guideEventType::none);
        poke::LocalProxy::Instance().ClearForTests();
        poke::ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
        poke::ButtonWarp::SetToast([this](const std::string& text, float seconds) {
            toasts.push_back(text + "@" + std::to_string(static_cast<int>(seconds)));
        });
        poke::ButtonWarp::SetGrayer([this](engine::GameObject* ob, bool gray) {
            grays.push_back(ob->name() + (gray ? ".gray" : ".normal"));
        });
    }
    void TearDown() override {
        // The recorders capture this fixture, which gtest destroys after its test. Left installed,
        // the next call would write into dead vectors.
        poke::ButtonWarp::SetSoundPlayer(nullptr);
        poke::ButtonWarp::SetToast(nullptr);
        poke::ButtonWarp::SetGrayer(nullptr);
        poke::EventListener::SetRespondEvent(std::nullopt, std::nullopt, poke::guideEventType::none);
        poke::LocalProxy::Instance().ClearForTests();
        engine::test::UiTest::TearDown();
        poke::ResetCoreForTests();
    }
    // Every handler slot of the listener notes "<name>.<slot>".
    void ListenAll(engine::GameObject* ob) {
        auto* l = poke::EventListener::get(ob);
        // The inner callback keeps only the pointer to the slot name. That works after ListenAll
        // returns because string literals live as long as the program.
        auto note = [this](const char* what) {
            return [this, what](engine::PointerEventData&, engine::GameObject* o) {
                journal.push_back(o->name() + "." + what);
            };
        };
        l->onClick = note("click");
        l->onClickDown = note("down");
        l->onClickUp = note("up");
        l->onEnter = note("enter");
        l->onDragBegin = note("beginDrag");
        l->onDrag = note("drag");
        l->onDragEnd = note("endDrag");
    }
    void Tap(glm::vec2 at) { events->InjectClick(at); }
    // Press, one move and release, both at 30 units to the right: from (100, 50) the drag ends at
    // (130, 50).
    void DragFrom(glm::vec2 at) {
        events->InjectPointerDown(at);
        events->InjectPointerMove(at + glm::vec2(30, 0));
        events->InjectPointerUp(at + glm::vec2(30, 0));
    }
};

}  // namespace poke::test
