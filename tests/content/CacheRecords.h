#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace poke::test {

// Records shaped like the client's cache files, one written with field
// order kept (ordered_json) and one with the library's macro.
struct LoginRecord {
    std::string key;
    std::string token;
    std::string account;
    std::string id;
    int states = -1;
    std::string message;
    int areaId = 0;
    std::string ip;
    int port = 0;
    double time = 0;
    bool operator==(const LoginRecord&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const LoginRecord& r) {
    // Member by member: a braced list copies every element once more.
    j = nlohmann::ordered_json::object();
    j["key"] = r.key;
    j["token"] = r.token;
    j["account"] = r.account;
    j["id"] = r.id;
    j["states"] = r.states;
    j["message"] = r.message;
    j["areaId"] = r.areaId;
    j["ip"] = r.ip;
    j["port"] = r.port;
    j["time"] = r.time;
}

template <class J, class T>
void TakeIfThere(const J& j, const char* name, T& field) {
    TakeCacheField(j, name, field);
}

inline void from_json(const nlohmann::ordered_json& j, LoginRecord& r) {
    TakeIfThere(j, "key", r.key);
    TakeIfThere(j, "token", r.token);
    TakeIfThere(j, "account", r.account);
    TakeIfThere(j, "id", r.id);
    TakeIfThere(j, "states", r.states);
    TakeIfThere(j, "message", r.message);
    TakeIfThere(j, "areaId", r.areaId);
    TakeIfThere(j, "ip", r.ip);
    TakeIfThere(j, "port", r.port);
    TakeIfThere(j, "time", r.time);
}

struct MaintainRecord {
    std::string hash;
    std::string content = "none";
    bool operator==(const MaintainRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MaintainRecord, hash, content)

}  // namespace poke::test
