#include "client/ui/effects/TFRText.h"

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void TFRText::SetRichText(std::string text) {
    ENGINE_SLOT(TFRText, SetRichText, text);
    SetText(std::move(text));
    UpdateQuadImage();
}

void TFRText::UpdateQuadImage() {
    ENGINE_SLOT(TFRText, UpdateQuadImage);
    LocalProxy::Instance().Post(this, "UpdateQuadImage", kTypeName);
}

void TFRText::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(TFRText, engine::Text, OnPopulateMesh, out);
    engine::Text::OnPopulateMesh(out);
    mToFill = &out;
    LocalProxy::Instance().Post(this, kPopulate, kTypeName);
    mToFill = nullptr;
}

}  // namespace poke
