#pragma once

#include <memory>
#include <string>

#include "client/core/localization_interface.h"

namespace poke {

// The language tables of `Localization`, served by the configuration Lua
// environment of `XLuaMgr`. Only language modules
// "lua_table/language_<name>/localization" with a name of [a-z_]+ are
// accepted: the name ends up inside a Lua chunk.
class LuaLanguageSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string& assetKey) override;
    std::shared_ptr<localization_interface> RunAndBind(const std::string& chunk) override;

    // Makes this the table source of `Localization`.
    static void Install();
};

}  // namespace poke
