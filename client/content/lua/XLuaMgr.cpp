/*
 * Runs the configuration Lua environment: Init creates the interpreter, opens the libraries,
 * installs the module loader and then boots the content through LoadLua. A successful boot leaves
 * its tables in Lua globals, and LuaInterfaceInit wraps these in the accessors that the properties
 * hand out. ReloadLua forgets the content modules and boots again in the same state, so libraries
 * stay open. Errors are logged rather than passed on, so after a failed boot the manager exists
 * with whatever accessors it had before, which is none the first time.
 */
#include "client/content/lua/XLuaMgr.h"

#include <exception>
#include <vector>

#include "client/content/lua/LuaAccessors.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaUtil.h"
#include "client/content/lua/XluaCreateGeneral.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/AssetKey.h"
#include "engine/lua/LuaContainers.h"
#include "engine/lua/LuaLibraryOpeners.h"
#include "engine/lua/LuaModulePath.h"
#include "engine/lua/LuaProto.h"
#include "engine/patch/PatchSlot.h"
#include "engine/lua/PatchSlots.h"

namespace poke {

namespace {

// Forgets every loaded content module, keeping the libraries.
constexpr const char* kForgetContentModules = R"(
local names = {}
for name in pairs(package.loaded) do
  if type(name) == 'string' and (name:find('lua_txt', 1, true) or name:find('lua_table', 1, true)) then
    names[#names + 1] = name
  end
end
for _, name in ipairs(names) do package.loaded[name] = nil end
)";

// A function-local static is built on first use, so openers can be registered before the manager
// exists and at any point of program start-up.
engine::LuaLibraryOpeners& LibraryOpeners() {
    static engine::LuaLibraryOpeners openers;
    return openers;
}

}  // namespace

void XLuaMgr::Init() {
    ENGINE_SLOT_OVERRIDE(XLuaMgr, poke::SingleBase, Init);
    Singleton<XLuaMgr>::Init();
    // What patch.base runs: the operation's own body.
    mEnv_ = std::make_unique<engine::LuaState>();
    LuaLocalizationAccessor::TablesReloaded();
    try {
        // Leaving here keeps mEnv_ set but not open, which is why AddLibraryOpener tests both the
        // pointer and IsOpen.
        if (!mEnv_->IsOpen()) {
            CustomDebug::LogErrorFormat("lua init wrong!{0}", "the interpreter could not be created");
            return;
        }
        engine::PatchSlots::OpenLibrary(*mEnv_);
        engine::LuaProto::OpenLibrary(*mEnv_);
        engine::LuaContainers::OpenLibrary(*mEnv_);
        XluaCreateGeneral::OpenLibrary(*mEnv_);
        XLuaUtil::OpenLibrary(*mEnv_);
        OpenLibrary();
        // Before the boot, whose top-level code may call them. An opener
        // that adds another opens that one itself (AddLibraryOpener).
        LibraryOpeners().OpenAll(*mEnv_);
        mModuleLoader = [](std::string_view modulePath) -> std::optional<std::string> {
            // Content names its modules by relative paths; nothing may climb out.
            if (!engine::AssetKey::IsSafeRelativePath(modulePath)) return std::nullopt;
            return LuaAssets::ReadText(engine::LuaModuleAssetKey(modulePath));
        };
        // Must precede LoadLua: the boot is itself a require and finds lua_txt/luamain through
        // this loader.
        mEnv_->SetModuleLoader(mModuleLoader);
        LoadLua();
    } catch (const std::exception& e) {
        CustomDebug::LogErrorFormat("lua init wrong!{0}", e.what());
    }
}

void XLuaMgr::AddLibraryOpener(LibraryOpener opener) {
    ENGINE_SLOT_STATIC(XLuaMgr, AddLibraryOpener, opener);
    // Add reports false for an opener already registered, and stopping here keeps it from being
    // opened a second time on the running environment.
    if (!LibraryOpeners().Add(opener)) return;
    // Late: the boot has run without it, later scripts still get it.
    if (HasInstance() && Instance().mEnv_ && Instance().mEnv_->IsOpen()) opener(*Instance().mEnv_);
}

void XLuaMgr::ClearLibraryOpeners() {
    ENGINE_SLOT_STATIC(XLuaMgr, ClearLibraryOpeners);
    LibraryOpeners().Clear();
}

// Boots the content and rebinds the accessors. TablesReloaded is signalled before the boot and
// again on each way out, whether the boot succeeded, returned an error or threw.
void XLuaMgr::LoadLua() {
    ENGINE_SLOT(XLuaMgr, LoadLua);
    LuaLocalizationAccessor::TablesReloaded();
    try {
        auto booted = mEnv_->DoString("require 'lua_txt/luamain'", "chunk");
        if (!booted) {
            CustomDebug::LogErrorFormat("lua do string wrong!{0}", booted.error().message);
            LuaLocalizationAccessor::TablesReloaded();
            // Returning before LuaInterfaceInit keeps the earlier bindings, so after a failed
            // reload the properties still hand out the accessors from the last successful boot.
            return;
        }
        LuaInterfaceInit();
    } catch (const std::exception& e) {
        CustomDebug::LogErrorFormat("lua do string wrong!{0}", e.what());
    }
    // Texts read while the boot ran may have been rewritten by it.
    LuaLocalizationAccessor::TablesReloaded();
}

void XLuaMgr::ReloadLua() {
    ENGINE_SLOT(XLuaMgr, ReloadLua);
    // require does not run a module again while its name is in package.loaded. The script
    // therefore removes names containing lua_txt or lua_table, so lua_txt/luamain goes and string
    // stays. Without this step LoadLua would find the boot module loaded and execute nothing.
    auto forgot = mEnv_->DoString(kForgetContentModules, "chunk");
    if (!forgot) {
        CustomDebug::LogErrorFormat("lua do string wrong!{0}", forgot.error().message);
        return;
    }
    LoadLua();
}

// Loads one store module and rebinds only its accessor: true takes buy_gold, false takes
// buying_diamonds. If the require fails, the accessor bound before stays in place.
void XLuaMgr::LoadStoreConfig(bool isGold) {
    ENGINE_SLOT(XLuaMgr, LoadStoreConfig, isGold);
    const char* module = isGold ? "lua_table/buy_gold/buy_gold" : "lua_table/buy_diamonds/buying_diamonds";
    auto loaded = mEnv_->Require(module);
    if (!loaded) {
        CustomDebug::LogErrorFormat("failed to load store config {0}: {1}", module, loaded.error().message);
        return;
    }
    if (isGold)
        buy_gold_ = BindTable("buy_gold");
    else
        buying_diamonds_ = BindTable("buying_diamonds");
}

std::shared_ptr<lua_table_interface> XLuaMgr::BindTable(std::string_view global) const {
    ENGINE_SLOT(XLuaMgr, BindTable, global);
    // The global is looked up now, not at each read, so when a script assigns a new table to that
    // name a fresh binding is needed to reach it.
    return std::make_shared<LuaTableAccessor>(mEnv_->Global(global));
}

// Replaces every accessor with a new object. A caller that kept an old shared_ptr still holds the
// former accessor, hence the rule to ask the property each time.
void XLuaMgr::LuaInterfaceInit() {
    ENGINE_SLOT(XLuaMgr, LuaInterfaceInit);
    // In the order of the fields; a missing global binds as a table whose
    // reads fail (and are logged) one by one.
    mViewEffect_ = std::make_shared<LuaViewEffectAccessor>(mEnv_->Global("view_effect"));
    sevendays_reward_ = BindTable("sevendays_reward");
    buying_diamonds_ = BindTable("buying_diamonds");
    buy_gold_ = BindTable("buy_gold");
    sound_effects_ = BindTable("sound_effects");
    phrase_chat_ = BindTable("phrase_chat");
    // Field and global names do not always agree: this one reads `level`, detail_ reads `details`,
    // detsingle_valueail_ reads `single_value` and all_active_ reads `activity_interface`.
    // Renaming a field must leave the Lua name alone.
    lvup_reward_ = BindTable("level");
    item_ = BindTable("item");
    emoji_ = BindTable("emoji");
    animation_emoji_ = BindTable("animation_emoji");
    spin_condition_ = BindTable("spin_condition");
    spin_reward_ = BindTable("spin_reward");
    activity_open_ = BindTable("activity_open");
    detail_ = BindTable("details");
    detsingle_valueail_ = std::make_shared<LuaSingleValueAccessor>(mEnv_->Global("single_value"));
    buyPrivateChat_ = BindTable("buy_private_chat");
    online_reward_ = BindTable("online_reward");
    exchange_gold_ = BindTable("exchange_gold");
    special_offer_ = BindTable("special_offer");
    season_ = BindTable("season");
    prix_ = BindTable("prix");
    details_gold_ = BindTable("details_gold");
    details_gems_ = BindTable("details_gems");
    area_ = BindTable("area");
    all_active_ = BindTable("activity_interface");
    ads_interface_ = BindTable("ads_interface");
    language_country_ = BindTable("language_country");
    server_ip_ = BindTable("server_ip");
    season_rank_award_ = BindTable("season_rank_award");
    country_server_ = std::make_shared<LuaSingleValueAccessor>(mEnv_->Global("country_server"));
    local_server_lua_ = std::make_shared<LuaServerListAccessor>(mEnv_->Global("local_server_lua"));
}

}  // namespace poke
