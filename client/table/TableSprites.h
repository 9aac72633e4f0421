#pragma once

#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace poke {

// The table's pictures by asset key, through the same source the templates
// draw theirs from. None (logged by the source) when missing.
class TableSprites {
public:
    static std::shared_ptr<engine::Sprite> Load(const std::string& key);
};

}  // namespace poke
