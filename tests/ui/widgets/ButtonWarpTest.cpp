/*
 * Checks a wrapper that turns taps on a button object into a sound followed by a handler call, and
 * refuses them while disabled. A wrapper from Get is kept alive by the object's listener once
 * SetClickFunc has run, while one built directly belongs to its creator. The scene's sounds, grays
 * and toasts record what the wrapper asked for, and the tests compare these lists with the click
 * count.
 */
#include "client/ui/widgets/ButtonWarp.h"
#include "client/core/Localization.h"

#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using poke::ButtonWarp;
using test::Journal;
using test::WidgetScene;

struct ButtonScene : WidgetScene {
    engine::GameObject* btn = nullptr;
    int clicks = 0;
    void SetUp() override {
        WidgetScene::SetUp();
        btn = MakeWidget("btn", MakeCanvas("Canvas")->gameObject(), {0, 0}, {100, 100});
    }
    // The returned pointer owns nothing; it stays usable because the listener holds the wrapper.
    // The handler also checks that it receives the button itself.
    ButtonWarp* Wire(int sound) {
        auto* b = ButtonWarp::Get(btn, sound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject* ob) {
            EXPECT_EQ(ob, btn);
            ++clicks;
        });
        return b;
    }
};

TEST_F(ButtonScene, ClickPlaysTheSoundThenRunsTheHandler) {
    struct Case {
        int sound;
        std::vector<int> played;
    };
    // Ids of 0 and more go to the sound service (which itself skips 0); negative ids skip it.
    for (const Case& tc : {Case{2, {2}}, Case{0, {0}}, Case{-1, {}}}) {
        SCOPED_TRACE(tc.sound);
        // The cases share one button, so the records are cleared between them. A later Wire
        // replaces the earlier handler, which is why a tap still counts 1 and not 2 or 3.
        sounds.clear();
        clicks = 0;
        Wire(tc.sound);
        Tap(At(0, 0));
        EXPECT_EQ(sounds, tc.played);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonScene, TheWrapperIsKeptAliveByTheListenerAndRepeatsAreNotGuarded) {
    Wire(2);  // the caller drops its wrapper at once
    Tap(At(0, 0));
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonScene, DisabledButtonRefusesClicks) {
    poke::Localization::Instance();  // no language: texts are empty
    auto* b = Wire(2);
    b->SetBtnState(ButtonWarp::eDisable);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sounds.empty()) << "not even a sound";
    EXPECT_TRUE(toasts.empty()) << "no tip without a key";

    // With no language loaded the key's words are empty, so the recorded toast is just the @5
    // part. The earlier tap had no key and gave no toast at all.
    b->mDisableStr("TIP_WAIT");
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"@5"})) << "the key's words for 5 s";

    b->SetBtnState(ButtonWarp::eNormal);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScene, StateChangesRenderOnceAndAStateEffectReplacesTheGrey) {
    auto* b = Wire(2);
    b->SetBtnState(ButtonWarp::eDisable);
    b->SetBtnState(ButtonWarp::eDisable);
    b->SetBtnState(ButtonWarp::eNormal);
    // Three calls leave two entries, because setting the state it already has renders nothing.
    EXPECT_EQ(grays, (std::vector<std::string>{"btn.gray", "btn.normal"}));

    std::vector<ButtonWarp::eBtnState> seen;
    b->SetStateEffect([&](ButtonWarp::eBtnState s) {
        seen.push_back(s);
    });
    b->SetBtnState(ButtonWarp::eDisable);
    // Installing the effect does not call it with the current state; only the later change reaches
    // it, and the grey list stays at two entries.
    EXPECT_EQ(seen, (std::vector{ButtonWarp::eDisable}));
    EXPECT_EQ(grays.size(), 2u);
    EXPECT_EQ(b->mState(), ButtonWarp::eDisable);
}

// The order of the SetClickFunc calls decides, not the order of Get: first is wired last, so its
// handler runs and its sound 2 plays, not the 3 of second.
TEST_F(ButtonScene, TheLastWrapperGivenAHandlerAnswersTheClicks) {
    std::vector<std::string> got;
    auto first = ButtonWarp::Get(btn, 2);
    auto second = ButtonWarp::Get(btn, 3);
    second->SetClickFunc([&](engine::PointerEventData&, engine::GameObject*) { got.push_back("second"); });
    first->SetClickFunc([&](engine::PointerEventData&, engine::GameObject*) { got.push_back("first"); });
    Tap(At(0, 0));
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    EXPECT_EQ(sounds, (std::vector<int>{2}));
}

TEST_F(ButtonScene, AWrapperOwnedByItsCreatorIsForgottenWhenItGoes) {
    {
        // The button outlives this block, so the wrapper has to detach from the listener when it
        // is destroyed.
        ButtonWarp owned(btn);
        owned.SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { ++clicks; });
        Tap(At(0, 0));
        EXPECT_EQ(clicks, 1);
    }
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1) << "no call into a wrapper that is gone";
}

TEST_F(ButtonScene, AWrapperWithoutHandlerStillPlaysItsSound) {
    // A null handler still attaches the wrapper; the tap plays the sound and then has nothing to
    // call.
    ButtonWarp::Get(btn, 2)->SetClickFunc(nullptr);
    Tap(At(0, 0));
    EXPECT_EQ(sounds, (std::vector<int>{2}));
}

}  // namespace
}  // namespace poke
