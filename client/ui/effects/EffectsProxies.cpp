#include "client/ui/effects/EffectsProxies.h"

#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/ShadowImage.h"
#include "client/ui/effects/TFRText.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void EffectsProxies::Install() {
    ENGINE_SLOT_STATIC(EffectsProxies, Install);
    auto& receiver = LocalProxyReceiver::Instance();
    receiver.SetRoute("FrameAnimation", [](engine::Component* c, const std::string& func) {
        FrameAnimationProxy::HandleProxy(dynamic_cast<FrameAnimation*>(c), func);
    });
    receiver.SetRoute(ShadowImage::kTypeName, [](engine::Component* c, const std::string& func) {
        ShadowImageProxy::HandleProxy(dynamic_cast<ShadowImage*>(c), func);
    });
    receiver.SetRoute(TFRText::kTypeName, [](engine::Component* c, const std::string& func) {
        TFRichTextProxy::HandleProxy(dynamic_cast<TFRText*>(c), func);
    });
}

void EffectsProxies::RegisterTemplateTypes() {
    ENGINE_SLOT_STATIC(EffectsProxies, RegisterTemplateTypes);
    HyperLinkText::RegisterTemplateType();
    RegexExample::RegisterTemplateType();
    LinkImageText::RegisterTemplateType();
    CircleImage::RegisterTemplateType();
    AnimationCurveRepositor::RegisterTemplateType();
}

}  // namespace poke
