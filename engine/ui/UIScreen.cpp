#include "engine/ui/UIScreen.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace engine {

namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int UIScreen::width() {
    return gWidth;
}
int UIScreen::height() {
    return gHeight;
}
glm::vec2 UIScreen::size() {
    return {static_cast<float>(gWidth), static_cast<float>(gHeight)};
}
void UIScreen::SetSize(int width, int height) {
    // A test that changes the screen gets it back at the next engine reset.
    static bool hooked = [] {
        Engine::Instance().AddResetHandler([] { UIScreen::Reset(); });
        return true;
    }();
    (void)hooked;
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}
void UIScreen::Reset() {
    SetSize(1280, 720);
}

}  // namespace engine
