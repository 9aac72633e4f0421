#pragma once

#include <string>

#include "client/core/ILocalizeText.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// A text widget holding a localisation key; it posts its creation and
// destruction to the relay, whose handlers keep its words in the language.
class LocalizeText : public engine::Text, public ILocalizeText {
public:
    static constexpr const char* kTypeName = "LocalizeText";
    static constexpr const char* kCreate = "Awake";
    static constexpr const char* kDestroy = "OnDestroy";

    std::string localKey;

    void SetLocalizedText(const std::string& text) override {
        ENGINE_SLOT(LocalizeText, SetLocalizedText, text);
        SetText(text);
    }

    // Registers "LocalizeText" for templates: the text widget's properties and "localKey".
    static void RegisterTemplateType();

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

}  // namespace poke
