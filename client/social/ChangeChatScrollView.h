#pragma once

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
class RectTransform;
}

namespace poke {

// Keeps a chat list's newest line in view: placed on the content of a scroll
// area, it takes part in every layout pass after the content's own layout
// and, when the content is taller than the scroll area, moves it so that its
// bottom shows. It sizes nothing itself. Main thread.
class ChangeChatScrollView : public engine::LayoutGroup {
public:
    // What the content asks of its parent: its other layout group's answer,
    // else its size as it stands (this component never changes it).
    float PreferredSize(int axis) const override;
    void SetLayout(int axis) override;
    // Another group on the content runs the passes; without one, this does.
    void LateUpdate() override;

    void SetLayoutHorizontal();
    void SetLayoutVertical();

private:
    const engine::LayoutGroup* OtherGroup() const;
    // The nearest scroll area among the content's ancestors, found once.
    engine::RectTransform* ScrollArea();

    engine::Handle<engine::RectTransform> mRect_;
    engine::Handle<engine::RectTransform> mScroll_;
    bool mLooked_ = false;
};

}  // namespace poke
