#include "engine/scene/Object.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<uint64_t, Object*> live;
    uint64_t nextId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() : mId(TheRegistry().nextId++) { TheRegistry().live.emplace(mId, this); }

Object::~Object() { TheRegistry().live.erase(mId); }

bool Object::IsAlive(uint64_t id) { return TheRegistry().live.count(id) != 0; }

Object* Object::FindById(uint64_t id) {
    auto& live = TheRegistry().live;
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

size_t Object::LiveCount() { return TheRegistry().live.size(); }

}  // namespace engine
