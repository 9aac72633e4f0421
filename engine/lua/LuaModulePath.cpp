#include "engine/lua/LuaModulePath.h"

namespace engine {

std::string LuaModuleAssetKey(std::string_view modulePath) {
    std::string key = "Assets/client_res/";
    key.append(modulePath);
    key += ".txt";
    return key;
}

}  // namespace engine
