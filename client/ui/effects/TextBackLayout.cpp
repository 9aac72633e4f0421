/*
 * Fits the width of a background to its text: the text's preferred width plus the left and right
 * padding is written to the component's own rectangle. Enabling the component and a layout call
 * for axis 0 both end in LayoutHori, which asks PreferredSize for the width, and that in turn
 * looks the text up through TextRect. Nothing is cached between runs. The file also registers how
 * the component is copied with a live object and how its padding is read from a template.
 */
#include "client/ui/effects/TextBackLayout.h"

#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
// A copy made from a live object (chip labels, settle rows) keeps the background's spacing.
[[maybe_unused]] const bool kCopies = (engine::ObjectCopy::AddCopier(typeid(TextBackLayout),
                                                                      [](const engine::Component& c, engine::GameObject& to) {
                                                                          // The cast relies on this copier being registered
                                                                          // under the type id of TextBackLayout.
                                                                          const auto& from = static_cast<const TextBackLayout&>(c);
                                                                          auto* copy = to.AddComponent<TextBackLayout>();
                                                                          // Fields are carried over one by one, so a new field
                                                                          // needs its own line here. The inherited padding and
                                                                          // mPading are separate values, and only mPading
                                                                          // enters the width.
                                                                          copy->padding = from.padding;
                                                                          copy->childAlignment = from.childAlignment;
                                                                          copy->mPading = from.mPading;
                                                                      }),
                                       true);
}  // namespace

// Looked up afresh on each call, so a replaced text is picked up by the next layout. Null without
// an object or a text.
engine::RectTransform* TextBackLayout::TextRect() const {
    ENGINE_SLOT(TextBackLayout, TextRect);
    auto* go = gameObject();
    auto* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? engine::RectTransform::Of(text->gameObject()) : nullptr;
}

// Width example: a text preferring 120 with left 10 and right 6 gives 136. Without a text the
// current width is the answer, and for the other axis the current height is, so top and bottom
// padding play no part.
float TextBackLayout::PreferredSize(int axis) const {
    ENGINE_SLOT(TextBackLayout, PreferredSize, axis);
    auto* own = rect();
    if (axis != 0) return own ? own->rect().height : 0.f;
    auto* textRect = TextRect();
    if (!textRect) return own ? own->rect().width : 0.f;
    return engine::LayoutUtility::GetPreferredSize(*textRect, 0) + mPading.left + mPading.right;
}

void TextBackLayout::SetLayout(int axis) {
    ENGINE_SLOT(TextBackLayout, SetLayout, axis);
    if (axis == 0)
        LayoutHori();
    else
        LayoutVerti();
}

void TextBackLayout::LayoutVerti() {
    ENGINE_SLOT(TextBackLayout, LayoutVerti);
}

// Sizes the background at once, without waiting for a layout call.
void TextBackLayout::OnEnable() {
    ENGINE_SLOT_OVERRIDE(TextBackLayout, engine::Component, OnEnable);
    LayoutHori();
}

void TextBackLayout::LayoutHori() {
    ENGINE_SLOT(TextBackLayout, LayoutHori);
    auto* own = rect();
    if (!own || !TextRect()) return;
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, PreferredSize(0));
}

void TextBackLayout::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(TextBackLayout, RegisterTemplateType);
    engine::TemplateComponentType<TextBackLayout>(kTypeName)
        .Custom("mPading",
                [](engine::Component& c, const nlohmann::json& v, engine::TemplateBuild&) -> std::optional<std::string> {
                    // Filled on the side and assigned only at the end, so a bad value leaves the
                    // component's padding as it was.
                    Padding p;
                    // Same order as the names below, since both are walked with one index.
                    float* fields[] = {&p.left, &p.right, &p.top, &p.bottom};
                    if (auto a = engine::TemplateValue::Read<glm::vec4>(v)) {
                        p = {a->x, a->y, a->z, a->w};
                    } else if (v.is_object()) {
                        const char* names[] = {"left", "right", "top", "bottom"};
                        for (int i = 0; i < 4; ++i) {
                            // A name left out keeps 0, so {"left": 10} sets the other three sides
                            // to 0.
                            if (!v.contains(names[i])) continue;
                            auto n = engine::TemplateValue::Read<float>(v[names[i]]);
                            if (!n) return std::string("unexpected ") + engine::TemplateValue::KindOf(v[names[i]]) +
                                           " for " + names[i];
                            *fields[i] = *n;
                        }
                    } else {
                        return "unexpected " + engine::TemplateValue::KindOf(v);
                    }
                    static_cast<TextBackLayout&>(c).mPading = p;
                    return std::nullopt;
                })
        .Register();
}

}  // namespace poke
