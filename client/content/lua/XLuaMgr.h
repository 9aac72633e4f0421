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
        ENGINE_PATCH_OVERRIDE("XLuaMgr.ReleaseIns", ([](poke::XLuaMgr& s_) -> decltype(auto) {
                                  return s_.poke::XLuaMgr::ReleaseIns();
                              }),
                              ([](poke::XLuaMgr& s_) -> decltype(auto) {
                                  return s_.poke::Singleton<poke::XLuaMgr>::ReleaseIns();
                              }),
                              *this);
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
        ENGINE_PATCH("XLuaMgr.env", ([]() -> decltype(auto) { return poke::XLuaMgr::env(); }));
        return Instance().mEnv();
    }

    engine::LuaState& mEnv() const {
        ENGINE_PATCH("XLuaMgr.mEnv",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::mEnv(); }),
                     *this);
        return *mEnv_;
    }
    std::shared_ptr<view_effect> mViewEffect() const {
        ENGINE_PATCH("XLuaMgr.mViewEffect", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::mViewEffect();
                     }),
                     *this);
        return mViewEffect_;
    }
    std::shared_ptr<lua_table_interface> sevendays_reward() const {
        ENGINE_PATCH("XLuaMgr.sevendays_reward", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::sevendays_reward();
                     }),
                     *this);
        return sevendays_reward_;
    }
    std::shared_ptr<lua_table_interface> buying_diamonds() const {
        ENGINE_PATCH("XLuaMgr.buying_diamonds", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::buying_diamonds();
                     }),
                     *this);
        return buying_diamonds_;
    }
    std::shared_ptr<lua_table_interface> buy_gold() const {
        ENGINE_PATCH("XLuaMgr.buy_gold",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::buy_gold(); }),
                     *this);
        return buy_gold_;
    }
    std::shared_ptr<lua_table_interface> sound_effects() const {
        ENGINE_PATCH("XLuaMgr.sound_effects", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::sound_effects();
                     }),
                     *this);
        return sound_effects_;
    }
    std::shared_ptr<lua_table_interface> phrase_chat() const {
        ENGINE_PATCH("XLuaMgr.phrase_chat", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::phrase_chat();
                     }),
                     *this);
        return phrase_chat_;
    }
    std::shared_ptr<lua_table_interface> lvup_reward() const {
        ENGINE_PATCH("XLuaMgr.lvup_reward", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::lvup_reward();
                     }),
                     *this);
        return lvup_reward_;
    }
    std::shared_ptr<lua_table_interface> item() const {
        ENGINE_PATCH("XLuaMgr.item",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::item(); }),
                     *this);
        return item_;
    }
    std::shared_ptr<lua_table_interface> emoji() const {
        ENGINE_PATCH("XLuaMgr.emoji",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::emoji(); }),
                     *this);
        return emoji_;
    }
    std::shared_ptr<lua_table_interface> animation_emoji() const {
        ENGINE_PATCH("XLuaMgr.animation_emoji", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::animation_emoji();
                     }),
                     *this);
        return animation_emoji_;
    }
    std::shared_ptr<lua_table_interface> spin_condition() const {
        ENGINE_PATCH("XLuaMgr.spin_condition", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::spin_condition();
                     }),
                     *this);
        return spin_condition_;
    }
    std::shared_ptr<lua_table_interface> spin_reward() const {
        ENGINE_PATCH("XLuaMgr.spin_reward", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::spin_reward();
                     }),
                     *this);
        return spin_reward_;
    }
    std::shared_ptr<lua_table_interface> activity_open() const {
        ENGINE_PATCH("XLuaMgr.activity_open", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::activity_open();
                     }),
                     *this);
        return activity_open_;
    }
    std::shared_ptr<lua_table_interface> detail() const {
        ENGINE_PATCH("XLuaMgr.detail",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::detail(); }),
                     *this);
        return detail_;
    }
    std::shared_ptr<singleValue_interface> detsingle_valueail() const {
        ENGINE_PATCH("XLuaMgr.detsingle_valueail", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::detsingle_valueail();
                     }),
                     *this);
        return detsingle_valueail_;
    }
    std::shared_ptr<lua_table_interface> buyPrivateChat() const {
        ENGINE_PATCH("XLuaMgr.buyPrivateChat", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::buyPrivateChat();
                     }),
                     *this);
        return buyPrivateChat_;
    }
    std::shared_ptr<lua_table_interface> online_reward() const {
        ENGINE_PATCH("XLuaMgr.online_reward", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::online_reward();
                     }),
                     *this);
        return online_reward_;
    }
    std::shared_ptr<lua_table_interface> exchange_gold() const {
        ENGINE_PATCH("XLuaMgr.exchange_gold", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::exchange_gold();
                     }),
                     *this);
        return exchange_gold_;
    }
    std::shared_ptr<lua_table_interface> special_offer() const {
        ENGINE_PATCH("XLuaMgr.special_offer", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::special_offer();
                     }),
                     *this);
        return special_offer_;
    }
    std::shared_ptr<lua_table_interface> season() const {
        ENGINE_PATCH("XLuaMgr.season",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::season(); }),
                     *this);
        return season_;
    }
    std::shared_ptr<lua_table_interface> prix() const {
        ENGINE_PATCH("XLuaMgr.prix",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::prix(); }),
                     *this);
        return prix_;
    }
    std::shared_ptr<lua_table_interface> details_gold() const {
        ENGINE_PATCH("XLuaMgr.details_gold", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::details_gold();
                     }),
                     *this);
        return details_gold_;
    }
    std::shared_ptr<lua_table_interface> details_gems() const {
        ENGINE_PATCH("XLuaMgr.details_gems", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::details_gems();
                     }),
                     *this);
        return details_gems_;
    }
    std::shared_ptr<lua_table_interface> area() const {
        ENGINE_PATCH("XLuaMgr.area",
                     ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::area(); }),
                     *this);
        return area_;
    }
    std::shared_ptr<lua_table_interface> all_active() const {
        ENGINE_PATCH("XLuaMgr.all_active", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::all_active();
                     }),
                     *this);
        return all_active_;
    }
    std::shared_ptr<lua_table_interface> ads_interface() const {
        ENGINE_PATCH("XLuaMgr.ads_interface", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::ads_interface();
                     }),
                     *this);
        return ads_interface_;
    }
    std::shared_ptr<lua_table_interface> language_country() const {
        ENGINE_PATCH("XLuaMgr.language_country", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::language_country();
                     }),
                     *this);
        return language_country_;
    }
    std::shared_ptr<lua_table_interface> server_ip() const {
        ENGINE_PATCH(
            "XLuaMgr.server_ip",
            ([](const poke::XLuaMgr& s_) -> decltype(auto) { return s_.poke::XLuaMgr::server_ip(); }), *this);
        return server_ip_;
    }
    std::shared_ptr<lua_table_interface> season_rank_award() const {
        ENGINE_PATCH("XLuaMgr.season_rank_award", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::season_rank_award();
                     }),
                     *this);
        return season_rank_award_;
    }
    std::shared_ptr<singleValue_interface> country_server() const {
        ENGINE_PATCH("XLuaMgr.country_server", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::country_server();
                     }),
                     *this);
        return country_server_;
    }
    std::shared_ptr<IGetServerLua> local_server_lua() const {
        ENGINE_PATCH("XLuaMgr.local_server_lua", ([](const poke::XLuaMgr& s_) -> decltype(auto) {
                         return s_.poke::XLuaMgr::local_server_lua();
                     }),
                     *this);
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
