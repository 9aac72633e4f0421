#include "engine/patch/PatchSlot.h"
#include "client/core/CustomDebug.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {}  // namespace

void NetMgr::CalcNetInitInfo() {
    ENGINE_SLOT(NetMgr, CalcNetInitInfo);
    auto env = Environment();
    const bool internet = !env || env->NetConnectType() == eNetConnectType::eInternet;
    mCurrentUrlKey = internet ? GetUrlKey() : INTERNETDEFAULT_URLKEY;
    mCountry = GetCountry();
}

int NetMgr::GetUrlKey() {
    ENGINE_SLOT(NetMgr, GetUrlKey);
    int candidate = -1;
    if (engine::Settings::HasKey(minLoginServer)) {
        candidate = engine::Settings::GetInt(minLoginServer, -1);
    } else {
        std::string code = GetCountry();
        CustomDebug::LogError("country:" + code);
        candidate = GetURLKeyFromCountry(code);
        if (candidate == -1) {
            auto env = Environment();
            int language = env ? env->SystemLanguage() : static_cast<int>(engine::Device::Language());
            candidate = GetURLKeyFromLanguage(language);
        }
    }
    auto tables = ServerTables();
    if (candidate != -1 && tables && tables->ServerIp(candidate)) return candidate;
    return INTERNETDEFAULT_URLKEY;
}

std::string NetMgr::GetCountry() {
    ENGINE_SLOT(NetMgr, GetCountry);
    auto env = Environment();
    return env ? env->Country() : std::string();
}

int NetMgr::GetURLKeyFromCountry(const std::string& v) {
    ENGINE_SLOT(NetMgr, GetURLKeyFromCountry, v);
    if (v.empty()) return -1;
    auto tables = ServerTables();
    if (!tables) return -1;
    return tables->CountryServer(v).value_or(-1);
}

int NetMgr::GetURLKeyFromLanguage(int v) {
    ENGINE_SLOT(NetMgr, GetURLKeyFromLanguage, v);
    auto tables = ServerTables();
    if (!tables) return -1;
    std::optional<std::string> country = tables->LanguageCountry(v);
    if (!country) return -1;
    return GetURLKeyFromCountry(country->empty() ? std::string("IN") : *country);
}

void NetMgr::SetMiniTime(int urlKey) {
    ENGINE_SLOT(NetMgr, SetMiniTime, urlKey);
    engine::Settings::SetInt(minLoginServer, urlKey);
}

}  // namespace poke
