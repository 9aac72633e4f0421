#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/content/lua/IGetServerLua.h"
#include "client/core/singleValue_interface.h"
#include "client/content/lua/view_effect.h"
#include "client/core/lua_table_interface.h"
#include "client/core/Singleton.h"
#include "engine/lua/LuaState.h"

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
    void ReleaseIns() override {}

    void LoadLua();
    void ReloadLua();
    void LoadStoreConfig(bool isGold);

    static engine::LuaState& env() { return Instance().mEnv(); }

    engine::LuaState& mEnv() const { return *mEnv_; }
    std::shared_ptr<view_effect> mViewEffect() const { return mViewEffect_; }
    std::shared_ptr<lua_table_interface> sevendays_reward() const { return sevendays_reward_; }
    std::shared_ptr<lua_table_interface> buying_diamonds() const { return buying_diamonds_; }
    std::shared_ptr<lua_table_interface> buy_gold() const { return buy_gold_; }
    std::shared_ptr<lua_table_interface> sound_effects() const { return sound_effects_; }
    std::shared_ptr<lua_table_interface> phrase_chat() const { return phrase_chat_; }
    std::shared_ptr<lua_table_interface> lvup_reward() const { return lvup_reward_; }
    std::shared_ptr<lua_table_interface> item() const { return item_; }
    std::shared_ptr<lua_table_interface> emoji() const { return emoji_; }
    std::shared_ptr<lua_table_interface> animation_emoji() const { return animation_emoji_; }
    std::shared_ptr<lua_table_interface> spin_condition() const { return spin_condition_; }
    std::shared_ptr<lua_table_interface> spin_reward() const { return spin_reward_; }
    std::shared_ptr<lua_table_interface> activity_open() const { return activity_open_; }
    std::shared_ptr<lua_table_interface> detail() const { return detail_; }
    std::shared_ptr<singleValue_interface> detsingle_valueail() const { return detsingle_valueail_; }
    std::shared_ptr<lua_table_interface> buyPrivateChat() const { return buyPrivateChat_; }
    std::shared_ptr<lua_table_interface> online_reward() const { return online_reward_; }
    std::shared_ptr<lua_table_interface> exchange_gold() const { return exchange_gold_; }
    std::shared_ptr<lua_table_interface> special_offer() const { return special_offer_; }
    std::shared_ptr<lua_table_interface> season() const { return season_; }
    std::shared_ptr<lua_table_interface> prix() const { return prix_; }
    std::shared_ptr<lua_table_interface> details_gold() const { return details_gold_; }
    std::shared_ptr<lua_table_interface> details_gems() const { return details_gems_; }
    std::shared_ptr<lua_table_interface> area() const { return area_; }
    std::shared_ptr<lua_table_interface> all_active() const { return all_active_; }
    std::shared_ptr<lua_table_interface> ads_interface() const { return ads_interface_; }
    std::shared_ptr<lua_table_interface> language_country() const { return language_country_; }
    std::shared_ptr<lua_table_interface> server_ip() const { return server_ip_; }
    std::shared_ptr<lua_table_interface> season_rank_award() const { return season_rank_award_; }
    std::shared_ptr<singleValue_interface> country_server() const { return country_server_; }
    std::shared_ptr<IGetServerLua> local_server_lua() const { return local_server_lua_; }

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
