#include "engine/scene/Object.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<uint64_t, Object*> live;
    // One bit for every id given out, set while its object lives: handles
    // ask on every read, far more often than objects come and go, and a
    // bit is cheaper to read than a hash bucket.
    std::vector<uint64_t> liveBits;
    uint64_t nextId = 1;
};

constexpr uint64_t Bit(uint64_t id) { return uint64_t(1) << (id & 63); }

// Never destroyed: objects held by statics are freed at exit after it would be.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

Object::Object() : mId(TheRegistry().nextId++) {
    Registry& r = TheRegistry();
    r.live.emplace(mId, this);
    const size_t word = static_cast<size_t>(mId >> 6);
    if (word >= r.liveBits.size()) r.liveBits.resize(std::max(word + 1, r.liveBits.size() * 2));
    r.liveBits[word] |= Bit(mId);
}

Object::~Object() {
    Registry& r = TheRegistry();
    r.live.erase(mId);
    r.liveBits[static_cast<size_t>(mId >> 6)] &= ~Bit(mId);
}

bool Object::IsAlive(uint64_t id) {
    const auto& bits = TheRegistry().liveBits;
    const uint64_t word = id >> 6;
    return word < bits.size() && (bits[static_cast<size_t>(word)] & Bit(id)) != 0;
}

Object* Object::FindById(uint64_t id) {
    auto& live = TheRegistry().live;
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

size_t Object::LiveCount() { return TheRegistry().live.size(); }

}  // namespace engine
