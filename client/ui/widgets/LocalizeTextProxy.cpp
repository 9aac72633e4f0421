#include "client/ui/widgets/LocalizeTextProxy.h"

#include "client/core/Localization.h"
#include "client/ui/widgets/LocalizeText.h"

namespace poke {

void LocalizeTextProxy::HandleProxy(LocalizeText* txt, const std::string& func) {
    if (!txt || func.empty()) return;
    if (func == LocalizeText::kCreate) {
        InitText(txt);
    } else if (func == LocalizeText::kDestroy) {
        RemoveText(txt);
    }
}

void LocalizeTextProxy::InitText(LocalizeText* txt) {
    if (txt && !txt->localKey.empty()) Localization::SetTxt(txt, txt->localKey);
}

void LocalizeTextProxy::RemoveText(LocalizeText* txt) {
    if (txt) Localization::RemoveTxt(txt);
}

}  // namespace poke
