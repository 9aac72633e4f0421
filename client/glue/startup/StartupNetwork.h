#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/net/INetEnvironment.h"

namespace poke {

// What the network manager reads of the running client: the server
// environment the entry was given, the phone's country and the system
// language. Read at every call, so a developer's switch of environment holds.
class StartupNetEnvironment : public INetEnvironment {
public:
    eNetConnectType NetConnectType() override;
    std::string Country() override;
    int SystemLanguage() override;
};

// The login-server choice's tables, read from the configuration Lua state at
// every call (a reload is seen at once). Before the state exists, or for a
// table the boot did not bind, every answer is "no row".
class StartupServerTables : public ILoginServerTables {
public:
    std::vector<int> ServerIpKeys() override;
    std::optional<ServerIpRow> ServerIp(int key) override;
    std::optional<int> CountryServer(const std::string& country) override;
    std::optional<std::string> LanguageCountry(int language) override;
};

// Hands both to the network manager; a manager made before (its choice made
// without them) chooses again.
void InstallNetworkHooks();

}  // namespace poke
