#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace poke {

// Receives the texture of a head address (nullptr on failure) and the address.
using AvatorDown = std::function<void(std::shared_ptr<engine::Texture>, const std::string&)>;

// One link of a head-image loader chain. `down` is called once, when the
// request ends, possibly before LoadAvator returns.
class ILoadAvator {
public:
    virtual ~ILoadAvator() = default;
    virtual void LoadAvator(const std::string& url, AvatorDown down) = 0;
};

}  // namespace poke
