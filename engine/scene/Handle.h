#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A weak handle to a scene object or component: it reads as absent (null)
// once the object has been destroyed. Main thread only. Keep handles, not
// pointers, across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : mId(object ? object->InstanceId() : 0), mPtr(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The object, or nullptr when it is gone (or was never set).
    T* Get() const { return mId != 0 && Object::IsAlive(mId) ? mPtr : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    uint64_t Id() const { return mId; }
    void Reset() {
        mId = 0;
        mPtr = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    uint64_t mId = 0;
    T* mPtr = nullptr;
};

class GameObject;
using ObjectRef = Handle<GameObject>;

}  // namespace engine
