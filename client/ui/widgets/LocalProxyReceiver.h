#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/core/Singleton.h"
#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Routes relay posts by type name to the proxy class of the component.
// Kept across logout: the relay holds it for the whole run.
class LocalProxyReceiver : public Singleton<LocalProxyReceiver>, public Iproxy {
    friend class Singleton<LocalProxyReceiver>;

public:
    // The proxies of the frame animation, shadow image and rich text live
    // with their widgets, which install them here by type name
    // ("FrameAnimation", "ShadowImage", "TFRText").
    using Route = std::function<void(engine::Component*, const std::string& func)>;
    void SetRoute(const std::string& tName, Route route);

    void Handle(engine::Component* component, const std::string& func, const std::string& tName) override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(LocalProxyReceiver, poke::Singleton<poke::LocalProxyReceiver>, ReleaseIns);
    }
    // Leaves the relay, so that a receiver dropped by a full reset is not called.
    ~LocalProxyReceiver() override { LocalProxy::Instance().UnRegistProxy(this); }

private:
    LocalProxyReceiver() = default;
    std::map<std::string, Route> mRoutes_;
};

}  // namespace poke
