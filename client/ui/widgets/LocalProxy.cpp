#include "client/ui/widgets/LocalProxy.h"

#include <algorithm>

#include "engine/patch/PatchSlot.h"

namespace poke {

LocalProxy& LocalProxy::Instance() {
    ENGINE_SLOT_STATIC(LocalProxy, Instance);
    // Never destroyed: receivers held by singletons leave it from their own
    // destructors, which may run after every function-local static is gone.
    static LocalProxy& instance = *new LocalProxy;
    return instance;
}

void LocalProxy::RegistProxy(Iproxy* proxy) {
    ENGINE_SLOT(LocalProxy, RegistProxy, proxy);
    if (!proxy) return;
    if (std::find(mProxys_.begin(), mProxys_.end(), proxy) != mProxys_.end()) return;
    mProxys_.push_back(proxy);
}

void LocalProxy::UnRegistProxy(Iproxy* proxy) {
    ENGINE_SLOT(LocalProxy, UnRegistProxy, proxy);
    if (!proxy) return;
    // Emptied, not erased: a post running now keeps its place in the list.
    std::replace(mProxys_.begin(), mProxys_.end(), proxy, static_cast<Iproxy*>(nullptr));
    if (mPosting_ == 0) std::erase(mProxys_, nullptr);
}

void LocalProxy::Post(engine::Component* component, const std::string& func, const std::string& tName) {
    ENGINE_SLOT(LocalProxy, Post, component, func, tName);
    ++mPosting_;
    for (size_t i = 0; i < mProxys_.size(); ++i) {
        if (auto* p = mProxys_[i]) p->Handle(component, func, tName);
    }
    if (--mPosting_ == 0) std::erase(mProxys_, nullptr);
}

}  // namespace poke
