/*
 * Turns the lifecycle posts of a localised text into calls on Localization: "Awake" binds the text
 * to its key, "OnDestroy" takes it off again, and other function names are ignored.
 */
#include "client/ui/widgets/LocalizeTextProxy.h"

#include "client/core/Localization.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void LocalizeTextProxy::HandleProxy(LocalizeText* txt, const std::string& func) {
    ENGINE_SLOT_STATIC(LocalizeTextProxy, HandleProxy, txt, func);
    if (!txt || func.empty()) return;
    if (func == LocalizeText::kCreate) {
        InitText(txt);
    } else if (func == LocalizeText::kDestroy) {
        RemoveText(txt);
    }
}

void LocalizeTextProxy::InitText(LocalizeText* txt) {
    ENGINE_SLOT_STATIC(LocalizeTextProxy, InitText, txt);
    if (txt && !txt->localKey.empty()) Localization::SetTxt(txt, txt->localKey);
}

void LocalizeTextProxy::RemoveText(LocalizeText* txt) {
    ENGINE_SLOT_STATIC(LocalizeTextProxy, RemoveText, txt);
    // No key test as in InitText: localKey is public and may have changed since, so removal goes
    // by the widget alone.
    if (txt) Localization::RemoveTxt(txt);
}

}  // namespace poke
