#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace poke {

// Stacks the blocks of a long page under one another with fixed gaps, once
// their heights are known, and sizes the scroll content to fit.
class AutoLayoutScroller : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> childTrans;
    float rangeOffset = 20.f;
    float itemInterval = 10.f;
    float allHight = 0.f;

    static AutoLayoutScroller* Get(engine::GameObject* obj);
    void InitData();
    // Lays out at the end of this frame, when texts set now have their heights.
    void Work(engine::RectTransform* root);
    // Runs the layout now.
    void LayoutNow(engine::RectTransform* root);
    float GetItemBeginY(size_t index) const;
    float GetAllHeight() const;

    void OnDestroy() override;

private:
    engine::Routine WorkRoutine(engine::Handle<engine::RectTransform> root);
    static float HeightOf(const engine::Handle<engine::RectTransform>& rt);
};

}  // namespace poke
