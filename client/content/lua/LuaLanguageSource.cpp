/*
 * Serves language tables to `Localization` out of the configuration Lua environment. Asset keys
 * and chunks first have to match a strict pattern; then the asset is looked up, or the chunk runs
 * in `XLuaMgr`'s state and the global `localization` is wrapped in an accessor. A refused key or
 * chunk is logged and comes back as false or null.
 */
#include "client/content/lua/LuaLanguageSource.h"

#include <regex>

#include "client/content/lua/LuaAccessors.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

const std::regex& LanguageKey() {
    static const std::regex re(R"(Assets/client_res/lua_table/language_[a-z_]+/localization\.txt)");
    return re;
}

// Exactly the reload chunk of one well-named language module.
bool IsLanguageChunk(const std::string& chunk) {
    static const std::regex re(R"(package\.loaded\['(lua_table/language_[a-z_]+/localization)'\] = nil;require '([^']*)')");
    std::smatch m;
    // Both captures must name the same module, so a chunk that clears
    // lua_table/language_en/localization but requires lua_table/language_fr/localization is
    // refused. The last test demands the exact text ReloadChunk builds for that name.
    return std::regex_match(chunk, m, re) && m[1] == m[2] && Localization::ReloadChunk(m[1]) == chunk;
}

}  // namespace

bool LuaLanguageSource::HasAsset(const std::string& assetKey) {
    ENGINE_SLOT(LuaLanguageSource, HasAsset, assetKey);
    if (!std::regex_match(assetKey, LanguageKey())) {
        CustomDebug::LogError("failed to find language table " + assetKey + ": not a language name of a-z and _");
        return false;
    }
    return LuaAssets::ReadText(assetKey).has_value();
}

std::shared_ptr<localization_interface> LuaLanguageSource::RunAndBind(const std::string& chunk) {
    ENGINE_SLOT(LuaLanguageSource, RunAndBind, chunk);
    if (!IsLanguageChunk(chunk)) {
        CustomDebug::LogError("failed to load language: refused a chunk that is not a language reload");
        return nullptr;
    }
    engine::LuaState& env = XLuaMgr::env();
    if (!env.DoString(chunk, "chunk")) return nullptr;  // the error hook has logged it
    // The module hands over its table through a global, so this is read only once the chunk has
    // run.
    engine::LuaRef table = env.Global("localization");
    if (!table.IsTable()) {
        CustomDebug::LogError("failed to load language: the module sets no table localization");
        return nullptr;
    }
    return std::make_shared<LuaLocalizationAccessor>(std::move(table));
}

void LuaLanguageSource::Install() {
    ENGINE_SLOT_STATIC(LuaLanguageSource, Install);
    Localization::Instance().SetTableSource(std::make_shared<LuaLanguageSource>());
}

}  // namespace poke
