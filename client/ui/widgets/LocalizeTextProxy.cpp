#include "client/ui/widgets/LocalizeTextProxy.h"

#include "client/core/Localization.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void LocalizeTextProxy::HandleProxy(LocalizeText* txt, const std::string& func) {
    ENGINE_PATCH("LocalizeTextProxy.HandleProxy",
                 ([](poke::LocalizeText* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LocalizeTextProxy::HandleProxy(a0_, a1_);
                 }),
                 txt, func);
    if (!txt || func.empty()) return;
    if (func == LocalizeText::kCreate) {
        InitText(txt);
    } else if (func == LocalizeText::kDestroy) {
        RemoveText(txt);
    }
}

void LocalizeTextProxy::InitText(LocalizeText* txt) {
    ENGINE_PATCH("LocalizeTextProxy.InitText", ([](poke::LocalizeText* a0_) -> decltype(auto) {
                     return poke::LocalizeTextProxy::InitText(a0_);
                 }),
                 txt);
    if (txt && !txt->localKey.empty()) Localization::SetTxt(txt, txt->localKey);
}

void LocalizeTextProxy::RemoveText(LocalizeText* txt) {
    ENGINE_PATCH("LocalizeTextProxy.RemoveText", ([](poke::LocalizeText* a0_) -> decltype(auto) {
                     return poke::LocalizeTextProxy::RemoveText(a0_);
                 }),
                 txt);
    if (txt) Localization::RemoveTxt(txt);
}

}  // namespace poke
