#pragma once

#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace engine {
class Component;
}

namespace poke {

// A handler of the posts of widget components.
class Iproxy {
public:
    virtual ~Iproxy() = default;
    virtual void Handle(engine::Component* component, const std::string& func, const std::string& tName) = 0;
};

// Relays (component, event name, type name) posts of widget components to
// the registered handlers. One instance for the whole run; main thread.
// Handlers must stay alive while registered.
class LocalProxy {
public:
    static LocalProxy& Instance();

    void RegistProxy(Iproxy* proxy);
    void UnRegistProxy(Iproxy* proxy);
    void Post(engine::Component* component, const std::string& func, const std::string& tName);

    size_t Count() const {
        ENGINE_SLOT(LocalProxy, Count);
        return mProxys_.size();
    }
    // Tests only: forgets every handler.
    void ClearForTests() {
        mProxys_.clear();
    }

private:
    LocalProxy() = default;
    std::vector<Iproxy*> mProxys_;
    int mPosting_ = 0;
};

}  // namespace poke
