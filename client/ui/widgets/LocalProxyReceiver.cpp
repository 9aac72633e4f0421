/*
 * Dispatches widget posts by type name: those of LocalizeText go to LocalizeTextProxy, others to
 * the route stored under their name, and a post with no name or no route is dropped.
 */
#include "client/ui/widgets/LocalProxyReceiver.h"

#include "client/ui/widgets/LocalizeText.h"
#include "client/ui/widgets/LocalizeTextProxy.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void LocalProxyReceiver::SetRoute(const std::string& tName, Route route) {
    ENGINE_SLOT(LocalProxyReceiver, SetRoute, tName, route);
    // Handle deals with this type before it looks at the routes, so a route stored for it would
    // never run.
    if (tName == LocalizeText::kTypeName) return;
    if (tName != "FrameAnimation" && tName != "ShadowImage" && tName != "TFRText") return;
    mRoutes_[tName] = std::move(route);
}

void LocalProxyReceiver::Handle(engine::Component* component, const std::string& func, const std::string& tName) {
    ENGINE_SLOT(LocalProxyReceiver, Handle, component, func, tName);
    if (tName.empty()) return;
    if (tName == LocalizeText::kTypeName) {
        LocalizeTextProxy::HandleProxy(dynamic_cast<LocalizeText*>(component), func);
        return;
    }
    auto it = mRoutes_.find(tName);
    // A route set to an empty function counts as none, so SetRoute can also switch a type off.
    if (it != mRoutes_.end() && it->second) it->second(component, func);
}

}  // namespace poke
