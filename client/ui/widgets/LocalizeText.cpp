/*
 * Announces a text widget's creation and destruction to the LocalProxy relay under its type name,
 * after the base text has run its own step, and describes the widget to the template system. No
 * words are looked up here: that is left to the handlers of the posts.
 */
#include "client/ui/widgets/LocalizeText.h"

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/TemplateComponents.h"

namespace poke {

void LocalizeText::OnAwake() {
    ENGINE_SLOT_OVERRIDE(LocalizeText, engine::UIBehaviour, OnAwake);
    engine::Text::OnAwake();
    LocalProxy::Instance().Post(this, kCreate, kTypeName);
}

void LocalizeText::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(LocalizeText, engine::Component, OnDestroy);
    engine::Text::OnDestroy();
    LocalProxy::Instance().Post(this, kDestroy, kTypeName);
}

void LocalizeText::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(LocalizeText, RegisterTemplateType);
    auto type = engine::TemplateComponentType<LocalizeText>(kTypeName)
                    .Property<std::string>("localKey", [](LocalizeText& t, std::string key) { t.localKey = std::move(key); })
                    .Build();
    // Everything a plain text accepts, too.
    if (const auto* text = engine::TemplateComponents::Find("Text")) {
        // Copied from the registered "Text" type, so that type has to be there first; otherwise
        // templates can set only localKey.
        for (const auto& p : text->properties) type.properties.push_back(p);
    }
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
