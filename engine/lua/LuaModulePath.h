#pragma once

#include <string>
#include <string_view>

namespace engine {

// The asset key of a Lua module: "Assets/client_res/" + the module path as
// `require` names it + ".txt". The path is used unchanged: dots are not
// turned into folders ('lua_txt/luamain' is
// "Assets/client_res/lua_txt/luamain.txt").
std::string LuaModuleAssetKey(std::string_view modulePath);

}  // namespace engine
