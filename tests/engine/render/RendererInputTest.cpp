/*
 * Feeds hand-made SDL events to the renderer and checks what reaches the engine. The fixture adds
 * what a click needs to find its target: an event system, a raycaster on the canvas and a 200x100
 * screen. Clicks are counted by a component on the target, keys are read back from Input, and
 * resize and quit from UIScreen and Engine.
 */
#include <SDL.h>

#include "engine/platform/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

struct Clicks : Component, IPointerClickHandler {
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

class RendererInput : public RenderTest {
protected:
    // The base set-up goes first: it resets the engine and makes the canvas that the raycaster is
    // added to.
    void SetUp() override {
        RenderTest::SetUp();
        World::Instance().CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvasGo->AddComponent<GraphicRaycaster>();
        UIScreen::SetSize(200, 100);
    }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
};

TEST_F(RendererInput, WindowClicksLandWithYFlipped) {
    // A button in the lower-left corner of a 200x100 screen.
    auto* low = AddImage(canvasGo, "low", {0.f, 0.f, 50.f, 20.f}, Color::White());
    auto* clicks = low->gameObject()->AddComponent<Clicks>();
    // Window y 90 is near the bottom: on the button.
    renderer.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 90));
    renderer.HandleEvent(Button(SDL_MOUSEBUTTONUP, 10, 90));
    EXPECT_EQ(clicks->count, 1);
    // Window y 10 is near the top: nothing there.
    renderer.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    renderer.HandleEvent(Button(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(clicks->count, 1);
    // The height is measured to the pixel's centre from the bottom: 100 - 10 - 0.5 = 89.5.
    EXPECT_NEAR(Input::mousePosition().y, 89.5f, 0.01f);
}

TEST_F(RendererInput, EscapeAndAndroidBackAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        // Without the reset, the first key's state could satisfy the checks meant for the second.
        Input::Reset();
        renderer.HandleEvent(Key(SDL_KEYDOWN, key));
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        renderer.HandleEvent(Key(SDL_KEYUP, key));
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    }
}

TEST_F(RendererInput, QuitAndResizeReachTheEngine) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 640;
    resize.window.data2 = 360;
    renderer.HandleEvent(resize);
    EXPECT_EQ(UIScreen::width(), 640);
    EXPECT_EQ(UIScreen::height(), 360);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    renderer.HandleEvent(quit);
    EXPECT_TRUE(Engine::Instance().IsQuitRequested());
}

TEST_F(RendererInput, NoWindowWithoutADisplay) {
    // The last argument overwrites a driver already set in the environment, so a machine with a
    // display takes the same path.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetEcho(false);
    EXPECT_FALSE(renderer.OpenWindow("cardroom", 320, 200));
    EXPECT_FALSE(renderer.windowOpen());
    renderer.PumpEvents();  // harmless without a window
    renderer.Present();
}

}  // namespace
}  // namespace engine
