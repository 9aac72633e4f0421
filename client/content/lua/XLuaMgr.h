#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/content/lua/IGetServerLua.h"
#include "client/content/lua/view_effect.h"
#include "client/core/Singleton.h"
#include "client/core/lua_table_interface.h"
#include "client/core/singleValue_interface.h"
#include "engine/lua/LuaLibraryOpeners.h"
#include "engine/lua/LuaState.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Owns the configuration Lua environment: boots "lua_txt/luamain" and binds
// the configuration tables to typed accessors. Every read through an
// accessor is a call into Lua; readers ask the property each time and keep
// no accessor of their own. An accessor is none until its table has been
// bound. Survives logout. Main thread only.
class XLuaMgr : public Singleton<XLuaMgr> {
    friend class Singleton<XLuaMgr>;

public:
    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(XLuaMgr, poke::Singleton<poke::XLuaMgr>, ReleaseIns);
    }

    void LoadLua();
    void ReloadLua();
    void LoadStoreConfig(bool isGold);

    // Opens a library of a layer above this one (the toolbox, the network
    // manager, the cards) on an environment.
    using LibraryOpener = engine::LuaLibraryOpeners::Opener;
    // The boot script and the patches' top-level code run inside Init, so
    // their libraries must be known before the manager is created: every
    // added opener runs on the fresh environment before the boot. One added
    // after creation is opened on the running environment at once. Adding
    // the same opener again does nothing.
    static void AddLibraryOpener(LibraryOpener opener);
    // Forgets the added openers (for tests; an open environment keeps them).
    static void ClearLibraryOpeners();

    static engine::LuaState& env() {
        ENGINE_SLOT_STATIC(XLuaMgr, env);
        return Instance().mEnv();
    }

    engine::LuaState& mEnv() const {
        ENGINE_SLOT(XLuaMgr, mEnv);
        return *mEnv_;
    }
    std::shared_ptr<view_effect> mViewEffect() const {
        ENGINE_SLOT(XLuaMgr, mViewEffect);
        return mViewEffect_;
    }
    std::shared_ptr<lua_table_interface> sevendays_reward() const {
        ENGINE_SLOT(XLuaMgr, sevendays_reward);
        return sevendays_reward_;
    }
    std::shared_ptr<lua_table_interface> buying_diamonds() const {
        ENGINE_SLOT(XLuaMgr, buying_diamonds);
        return buying_diamonds_;
    }
    std::shared_ptr<lua_table_interface> buy_gold() const {
        ENGINE_SLOT(XLuaMgr, buy_gold);
        return buy_gold_;
    }
    std::shared_ptr<lua_table_interface> sound_effects() const {
        ENGINE_SLOT(XLuaMgr, sound_effects);
        return sound_effects_;
    }
    std::shared_ptr<lua_table_interface> phrase_chat() const {
        ENGINE_SLOT(XLuaMgr, phrase_chat);
        return phrase_chat_;
    }
    std::shared_ptr<lua_table_interface> lvup_reward() const {
        ENGINE_SLOT(XLuaMgr, lvup_reward);
        return lvup_reward_;
    }
    std::shared_ptr<lua_table_interface> item() const {
        ENGINE_SLOT(XLuaMgr, item);
        return item_;
    }
    std::shared_ptr<lua_table_interface> emoji() const {
        ENGINE_SLOT(XLuaMgr, emoji);
        return emoji_;
    }
    std::shared_ptr<lua_table_interface> animation_emoji() const {
        ENGINE_SLOT(XLuaMgr, animation_emoji);
        return animation_emoji_;
    }
    std::shared_ptr<lua_table_interface> spin_condition() const {
        ENGINE_SLOT(XLuaMgr, spin_condition);
        return spin_condition_;
    }
    std::shared_ptr<lua_table_interface> spin_reward() const {
        ENGINE_SLOT(XLuaMgr, spin_reward);
        return spin_reward_;
    }
    std::shared_ptr<lua_table_interface> activity_open() const {
        ENGINE_SLOT(XLuaMgr, activity_open);
        return activity_open_;
    }
    std::shared_ptr<lua_table_interface> detail() const {
        ENGINE_SLOT(XLuaMgr, detail);
        return detail_;
    }
    std::shared_ptr<singleValue_interface> detsingle_valueail() const {
        ENGINE_SLOT(XLuaMgr, detsingle_valueail);
        return detsingle_valueail_;
    }
    std::shared_ptr<lua_table_interface> buyPrivateChat() const {
        ENGINE_SLOT(XLuaMgr, buyPrivateChat);
        return buyPrivateChat_;
    }
    std::shared_ptr<lua_table_interface> online_reward() const {
        ENGINE_SLOT(XLuaMgr, online_reward);
        return online_reward_;
    }
    std::shared_ptr<lua_table_interface> exchange_gold() const {
        ENGINE_SLOT(XLuaMgr, exchange_gold);
        return exchange_gold_;
    }
    std::shared_ptr<lua_table_interface> special_offer() const {
        ENGINE_SLOT(XLuaMgr, special_offer);
        return special_offer_;
    }
    std::shared_ptr<lua_table_interface> season() const {
        ENGINE_SLOT(XLuaMgr, season);
        return season_;
    }
    std::shared_ptr<lua_table_interface> prix() const {
        ENGINE_SLOT(XLuaMgr, prix);
        return prix_;
    }
    std::shared_ptr<lua_table_interface> details_gold() const {
        ENGINE_SLOT(XLuaMgr, details_gold);
        return details_gold_;
    }
    std::shared_ptr<lua_table_interface> details_gems() const {
        ENGINE_SLOT(XLuaMgr, details_gems);
        return details_gems_;
    }
    std::shared_ptr<lua_table_interface> area() const {
        ENGINE_SLOT(XLuaMgr, area);
        return area_;
    }
    std::shared_ptr<lua_table_interface> all_active() const {
        ENGINE_SLOT(XLuaMgr, all_active);
        return all_active_;
    }
    std::shared_ptr<lua_table_interface> ads_interface() const {
        ENGINE_SLOT(XLuaMgr, ads_interface);
        return ads_interface_;
    }
    std::shared_ptr<lua_table_interface> language_country() const {
        ENGINE_SLOT(XLuaMgr, language_country);
        return language_country_;
    }
    std::shared_ptr<lua_table_interface> server_ip() const {
        ENGINE_SLOT(XLuaMgr, server_ip);
        return server_ip_;
    }
    std::shared_ptr<lua_table_interface> season_rank_award() const {
        ENGINE_SLOT(XLuaMgr, season_rank_award);
        return season_rank_award_;
    }
    std::shared_ptr<singleValue_interface> country_server() const {
        ENGINE_SLOT(XLuaMgr, country_server);
        return country_server_;
    }
    std::shared_ptr<IGetServerLua> local_server_lua() const {
        ENGINE_SLOT(XLuaMgr, local_server_lua);
        return local_server_lua_;
    }

private:
    XLuaMgr() = default;
    void LuaInterfaceInit();
    std::shared_ptr<lua_table_interface> BindTable(std::string_view global) const;
    // The functions scripts call on the manager (glue in XLuaMgr_lua.cpp).
    void OpenLibrary();

    std::unique_ptr<engine::LuaState> mEnv_;
    std::shared_ptr<view_effect> mViewEffect_;
    std::shared_ptr<lua_table_interface> sevendays_reward_;
    std::shared_ptr<lua_table_interface> buying_diamonds_;
    std::shared_ptr<lua_table_interface> buy_gold_;
    std::shared_ptr<lua_table_interface> sound_effects_;
    std::shared_ptr<lua_table_interface> phrase_chat_;
    std::shared_ptr<lua_table_interface> lvup_reward_;
    std::shared_ptr<lua_table_interface> item_;
    std::shared_ptr<lua_table_interface> emoji_;
    std::shared_ptr<lua_table_interface> animation_emoji_;
    std::shared_ptr<lua_table_interface> spin_condition_;
    std::shared_ptr<lua_table_interface> spin_reward_;
    std::shared_ptr<lua_table_interface> activity_open_;
    std::shared_ptr<lua_table_interface> detail_;
    std::shared_ptr<singleValue_interface> detsingle_valueail_;
    std::shared_ptr<lua_table_interface> buyPrivateChat_;
    std::shared_ptr<lua_table_interface> online_reward_;
    std::shared_ptr<lua_table_interface> exchange_gold_;
    std::shared_ptr<lua_table_interface> special_offer_;
    std::shared_ptr<lua_table_interface> season_;
    std::shared_ptr<lua_table_interface> prix_;
    std::shared_ptr<lua_table_interface> details_gold_;
    std::shared_ptr<lua_table_interface> details_gems_;
    std::shared_ptr<lua_table_interface> area_;
    std::shared_ptr<lua_table_interface> all_active_;
    std::shared_ptr<lua_table_interface> ads_interface_;
    std::shared_ptr<lua_table_interface> language_country_;
    std::shared_ptr<lua_table_interface> server_ip_;
    std::shared_ptr<lua_table_interface> season_rank_award_;
    std::shared_ptr<singleValue_interface> country_server_;
    std::shared_ptr<IGetServerLua> local_server_lua_;

    // Made once in Init and reused by every require.
    engine::LuaState::ModuleLoader mModuleLoader;
};

}  // namespace poke
