#pragma once

#include "client/ui/widgets/ICustomLayoutGroup.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
class RectTransform;
}

namespace poke {

// The background of a text: a layout group that sizes its own rectangle to
// the preferred width of its text (on it or under it) plus padding, so the
// background follows the text whenever the layout runs.
class TextBackLayout : public engine::LayoutGroup, public ICustomLayoutGroup {
public:
    static constexpr const char* kTypeName = "TextBackLayout";
    // "TextBackLayout" for templates, with "mPading": [left, right, top,
    // bottom] or an object of those names.
    static void RegisterTemplateType();

    struct Padding {
        float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    };
    Padding mPading;

    void LayoutHori() override;
    // The height is left to the template.
    void LayoutVerti() override;
    void OnEnable() override;

    float PreferredSize(int axis) const override;
    void SetLayout(int axis) override;

private:
    engine::RectTransform* TextRect() const;
};

}  // namespace poke
