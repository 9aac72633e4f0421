#include "client/ui/effects/TFRText.h"

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void TFRText::SetRichText(std::string text) {
    ENGINE_PATCH("TFRText.SetRichText", ([](poke::TFRText& s_, std::string a0_) -> decltype(auto) {
                     return s_.poke::TFRText::SetRichText(std::move(a0_));
                 }),
                 *this, text);
    SetText(std::move(text));
    UpdateQuadImage();
}

void TFRText::UpdateQuadImage() {
    ENGINE_PATCH("TFRText.UpdateQuadImage",
                 ([](poke::TFRText& s_) -> decltype(auto) { return s_.poke::TFRText::UpdateQuadImage(); }),
                 *this);
    LocalProxy::Instance().Post(this, "UpdateQuadImage", kTypeName);
}

void TFRText::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_PATCH_OVERRIDE("TFRText.OnPopulateMesh",
                          ([](poke::TFRText& s_, std::vector<engine::UIVertex>& a0_) -> decltype(auto) {
                              return s_.poke::TFRText::OnPopulateMesh(a0_);
                          }),
                          ([](poke::TFRText& s_, std::vector<engine::UIVertex>& a0_) -> decltype(auto) {
                              return s_.engine::Text::OnPopulateMesh(a0_);
                          }),
                          *this, out);
    engine::Text::OnPopulateMesh(out);
    mToFill = &out;
    LocalProxy::Instance().Post(this, kPopulate, kTypeName);
    mToFill = nullptr;
}

}  // namespace poke
