#pragma once

#include <string>

#include "client/ui/horseLamp_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace poke {

// One marquee text: starts at the window's right edge and moves 3 units
// left a frame until its right edge has passed the window's left edge.
class horseLampItem : public IHorseLampItem {
public:
    static constexpr float kStep = 3.f;

    horseLampItem(std::string content, engine::Text* text, float width);

    bool Started() const override {
        ENGINE_SLOT(horseLampItem, Started);
        return IsStart;
    }
    bool Ended() const override {
        ENGINE_SLOT(horseLampItem, Ended);
        return IsEnd;
    }
    void StartAni() override;
    void MoveAni() override;
    void EndAni();

    std::string mContent;
    engine::Handle<engine::Text> mText;
    float mBGWidth;
    bool IsStart = false;
    bool IsEnd = false;
    float mTarget_x = 0.f;
};

}  // namespace poke
