#include "engine/ui/UIScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"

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
void UIScreen::TurnTo(bool tall) {
    if (gWidth == gHeight || (gWidth < gHeight) == tall) return;
    SetSize(gHeight, gWidth);
    // Canvases otherwise take the screen's size when they are next drawn or
    // hit; a view opened on the turn reads its rectangles before that.
    for (GameObject* root : World::Instance().roots())
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true))
            if (canvas->isRootCanvas()) canvas->UpdateRootTransform();
}

glm::ivec2 UIScreen::InShape(int width, int height) {
    if (gWidth != gHeight && width != height && (gWidth < gHeight) != (width < height)) return {height, width};
    return {width, height};
}

void UIScreen::Reset() {
    SetSize(1280, 720);
}

}  // namespace engine
