#include "client/ui/effects/TextBackLayout.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void TextBackLayout::LayoutHori() {
    ENGINE_SLOT(TextBackLayout, LayoutHori);
    auto* go = gameObject();
    if (!go) return;
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto* text = go->GetComponentInChildren<engine::Text>();
    if (!text) return;
    auto* textRect = text->gameObject()->GetComponent<engine::RectTransform>();
    if (!textRect) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    textRect->sizeDelta.x + mPading.left + mPading.right);
}

}  // namespace poke
