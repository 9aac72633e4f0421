/*
 * Connects the network manager to the running client: the entry object, the Android bridge, the
 * device and the Lua configuration tables. InstallNetworkHooks hands NetMgr one object of each
 * class, and NetMgr asks them from then on. The table lookups share one pattern: no Lua manager,
 * no table or no key, tested in that order, gives an empty answer.
 */
#include "client/glue/startup/StartupNetwork.h"

#include <memory>

#include "client/bridge/AndroidUtil.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/glue/startup/GameEnter.h"
#include "client/net/NetMgr.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Device.h"

namespace poke {

eNetConnectType StartupNetEnvironment::NetConnectType() {
    ENGINE_SLOT(StartupNetEnvironment, NetConnectType);
    GameEnter* enter = GameEnter::Instance();
    // Without an entry object the answer is eInternet. The entry's int is cast as it stands, so it
    // has to be one of the enum's values.
    return static_cast<eNetConnectType>(enter ? enter->mNetConnectType() : static_cast<int>(eNetConnectType::eInternet));
}

std::string StartupNetEnvironment::Country() {
    ENGINE_SLOT(StartupNetEnvironment, Country);
    return AndroidUtil::Instance().AndroidGetContry();
}

int StartupNetEnvironment::SystemLanguage() {
    ENGINE_SLOT(StartupNetEnvironment, SystemLanguage);
    return static_cast<int>(engine::Device::Language());
}

std::vector<int> StartupServerTables::ServerIpKeys() {
    ENGINE_SLOT(StartupServerTables, ServerIpKeys);
    if (!XLuaMgr::HasInstance()) return {};
    auto table = XLuaMgr::Instance().server_ip();
    return table ? table->GetKeys() : std::vector<int>{};
}

std::optional<ServerIpRow> StartupServerTables::ServerIp(int key) {
    ENGINE_SLOT(StartupServerTables, ServerIp, key);
    if (!XLuaMgr::HasInstance()) return std::nullopt;
    auto table = XLuaMgr::Instance().server_ip();
    // The key test lets a caller tell a missing row from one whose value is empty or whose time is
    // 0.
    if (!table || !table->ContainKey_int(key)) return std::nullopt;
    return ServerIpRow{table->GetStr(key, "value"), table->GetInt(key, "time")};
}

std::optional<int> StartupServerTables::CountryServer(const std::string& country) {
    ENGINE_SLOT(StartupServerTables, CountryServer, country);
    if (!XLuaMgr::HasInstance()) return std::nullopt;
    auto table = XLuaMgr::Instance().country_server();
    if (!table || !table->ContainKey_str(country)) return std::nullopt;
    return table->GetInt(country, "server");
}

std::optional<std::string> StartupServerTables::LanguageCountry(int language) {
    ENGINE_SLOT(StartupServerTables, LanguageCountry, language);
    if (!XLuaMgr::HasInstance()) return std::nullopt;
    auto table = XLuaMgr::Instance().language_country();
    if (!table || !table->ContainKey_int(language)) return std::nullopt;
    return table->GetStr(language, "value");
}

void InstallNetworkHooks() {
    ENGINE_SLOT_STATIC(poke, InstallNetworkHooks);
    NetMgr::SetEnvironment(std::make_shared<StartupNetEnvironment>());
    NetMgr::SetServerTables(std::make_shared<StartupServerTables>());
    // Runs after both setters because the choice is made from what they install. With no live
    // manager there is nothing to redo.
    if (!NetMgr::isRelaseIns()) NetMgr::Instance().CalcNetInitInfo();
}

}  // namespace poke
