#include "client/ui/effects/TFRText.h"

#include "client/ui/widgets/LocalProxy.h"

namespace poke {

void TFRText::SetRichText(std::string text) {
    SetText(std::move(text));
    UpdateQuadImage();
}

void TFRText::UpdateQuadImage() {
    LocalProxy::Instance().Post(this, "UpdateQuadImage", kTypeName);
}

void TFRText::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    engine::Text::OnPopulateMesh(out);
    mToFill = &out;
    LocalProxy::Instance().Post(this, kPopulate, kTypeName);
    mToFill = nullptr;
}

}  // namespace poke
