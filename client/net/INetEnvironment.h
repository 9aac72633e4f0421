#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poke {

// The server environments a build can talk to.
enum class eNetConnectType : int {
    eLocal7 = 0,
    eRemote10 = 1,
    eLocal9 = 2,
    eLocal202 = 3,
    eLocalSelf = 4,
    eInternet = 5,
    eInternetTest = 6,
    eLocal129 = 7,
    eReviewSever = 8,
    eTestAws01 = 9,
};

// What the network manager reads about the running client: the server
// environment chosen at start-up and the device's country and language.
class INetEnvironment {
public:
    virtual ~INetEnvironment() = default;
    virtual eNetConnectType NetConnectType() = 0;
    virtual std::string Country() = 0;
    virtual int SystemLanguage() = 0;
};

// One row of the login-server table.
struct ServerIpRow {
    std::string value;  // the complete address
    int time = 0;       // milliseconds added to the measured time; -1 counts as 0
};

// The configuration tables of the login-server choice, read afresh on every call.
class ILoginServerTables {
public:
    virtual ~ILoginServerTables() = default;
    // Keys of `server_ip` in the table's order.
    virtual std::vector<int> ServerIpKeys() = 0;
    virtual std::optional<ServerIpRow> ServerIp(int key) = 0;
    // `country_server`: the `server` column of a country's row.
    virtual std::optional<int> CountryServer(const std::string& country) = 0;
    // `language_country`: the `value` column of a language's row.
    virtual std::optional<std::string> LanguageCountry(int language) = 0;
};

}  // namespace poke
