/*
 * Shows a text with inline pictures but leaves the picture work to a handler reached through
 * LocalProxy. Each mesh build first asks for the tags to be found, then builds the glyphs, then
 * asks for the pictures to be placed on them.
 */
#include "client/ui/effects/TFRText.h"

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/TemplateComponents.h"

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
    // The placement uses up the tag positions; each build finds them anew.
    UpdateQuadImage();
    engine::Text::OnPopulateMesh(out);
    // The vertices are lent only for the duration of the Post call, so the handler must run inside
    // it; with a null pointer the placement step is skipped.
    mToFill = &out;
    LocalProxy::Instance().Post(this, kPopulate, kTypeName);
    mToFill = nullptr;
}

void TFRText::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(TFRText, engine::Component, LateUpdate);
    vertices();
}

void TFRText::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(TFRText, RegisterTemplateType);
    auto type = engine::TemplateComponentType<TFRText>(kTypeName).Build();
    // Requires "Text" to be registered earlier, or its properties are missing here.
    if (const auto* text = engine::TemplateComponents::Find("Text"))
        for (const auto& p : text->properties) type.properties.push_back(p);
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
