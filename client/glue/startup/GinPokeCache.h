#pragma once

#include <vector>

#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// Card views made before the first table, so dealing does not build them:
// instances of the card template kept under a hidden holder. Main thread.
class GinPokeCache : public Singleton<GinPokeCache> {
    friend class Singleton<GinPokeCache>;

public:
    ~GinPokeCache() override;
    void ReleaseIns() override;
    // Fills the cache up to `count` views (nothing when it holds as many);
    // stops, logged, when the template cannot be made.
    void InitCache(int count);
    // Hands out a cached view (nullptr when empty); the caller parents it.
    engine::GameObject* Take();
    int Count() const;

private:
    GinPokeCache() = default;
    engine::GameObject* Holder();
    engine::Handle<engine::GameObject> mHolder_;
    std::vector<engine::Handle<engine::GameObject>> mCards_;
};

}  // namespace poke
