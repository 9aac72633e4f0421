#include "client/ui/widgets/LocalizeText.h"

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/TemplateComponents.h"

namespace poke {

void LocalizeText::OnAwake() {
    ENGINE_PATCH_OVERRIDE(
        "LocalizeText.OnAwake",
        ([](poke::LocalizeText& s_) -> decltype(auto) { return s_.poke::LocalizeText::OnAwake(); }),
        ([](poke::LocalizeText& s_) -> decltype(auto) { return s_.engine::UIBehaviour::OnAwake(); }), *this);
    engine::Text::OnAwake();
    LocalProxy::Instance().Post(this, kCreate, kTypeName);
}

void LocalizeText::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "LocalizeText.OnDestroy",
        ([](poke::LocalizeText& s_) -> decltype(auto) { return s_.poke::LocalizeText::OnDestroy(); }),
        ([](poke::LocalizeText& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }), *this);
    engine::Text::OnDestroy();
    LocalProxy::Instance().Post(this, kDestroy, kTypeName);
}

void LocalizeText::RegisterTemplateType() {
    ENGINE_PATCH("LocalizeText.RegisterTemplateType",
                 ([]() -> decltype(auto) { return poke::LocalizeText::RegisterTemplateType(); }));
    auto type = engine::TemplateComponentType<LocalizeText>(kTypeName)
                    .Property<std::string>("localKey", [](LocalizeText& t, std::string key) { t.localKey = std::move(key); })
                    .Build();
    // Everything a plain text accepts, too.
    if (const auto* text = engine::TemplateComponents::Find("Text")) {
        for (const auto& p : text->properties) type.properties.push_back(p);
    }
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
