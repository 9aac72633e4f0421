#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Base of everything in the scene that a handle can point at. Ids are never
// reused, so a handle to a destroyed object can never see a newer one.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return mId; }

    // True for a live object: not yet freed (Destroy only frees at the end of
    // the frame, and the object reads alive until then).
    static bool IsAlive(uint64_t id);
    static Object* FindById(uint64_t id);
    // Number of live objects (tests check that registries empty out).
    static size_t LiveCount();

private:
    uint64_t mId;
};

}  // namespace engine
