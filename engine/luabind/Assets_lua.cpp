// Loaded pictures for scripts: handed out as shared objects, read as
// destroyed once the last owner lets go.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/lua/LuaClass.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/EngineClasses.h"

namespace engine::detail {

void RegisterAssetClasses() {
    const std::string prefix(kEngineLuaPrefix);
    LuaClass<Texture>(prefix + "Texture")
        .Property("name", [](Texture& t) { return t.Name(); })
        .Property("width", [](Texture& t) { return t.Width(); })
        .Property("height", [](Texture& t) { return t.Height(); });
    LuaClass<SpriteAsset>(prefix + "SpriteAsset")
        .Property("name", [](SpriteAsset& s) { return s.Name(); })
        .Property("texture", [](SpriteAsset& s) { return s.GetTexture(); });
}

}  // namespace engine::detail
