/*
 * Wires up the effect components in two separate steps. Install gives the shared
 * LocalProxyReceiver a route per type name, so a function name sent to a component of that type
 * ends at its proxy. RegisterTemplateTypes has the component classes register themselves for use
 * in templates.
 */
#include "client/ui/effects/EffectsProxies.h"

#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/ShadowImage.h"
#include "client/ui/effects/TFRText.h"
#include "client/ui/effects/Rotate.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/ui/effects/TextBackLayout.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "client/ui/widgets/MaskDrag.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void EffectsProxies::Install() {
    ENGINE_SLOT_STATIC(EffectsProxies, Install);
    auto& receiver = LocalProxyReceiver::Instance();
    // The key must be the component's own kTypeName, since the handler relies on the cast: a
    // component of another type reaches it as nullptr. The same holds for the routes below.
    receiver.SetRoute(FrameAnimation::kTypeName, [](engine::Component* c, const std::string& func) {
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
    RegexHypertext::RegisterTemplateType();
    RegexExample::RegisterTemplateType();
    LinkImageText::RegisterTemplateType();
    TFRText::RegisterTemplateType();
    TextBackLayout::RegisterTemplateType();
    // Copies the property list of Image while registering, so Image has to be registered before
    // this method runs.
    CircleImage::RegisterTemplateType();
    AnimationCurveRepositor::RegisterTemplateType();
    FrameAnimation::RegisterTemplateType();
    Rotate::RegisterTemplateType();
    BlurImageEffect::RegisterTemplateType();
    // The drag sink of the widgets, which screens carry.
    MaskDrag::RegisterTemplateType();
}

}  // namespace poke
