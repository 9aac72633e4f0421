#include "tests/support/loopback/LoopbackScript.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace poke::test {

namespace {

using nlohmann::json;

// Copies member `name` of `object` into `out` when present; false when it
// has the wrong type.
template <class T>
bool Take(const json& object, const char* name, T& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

std::string Unknown(const json& object, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (auto k : known) found = found || it.key() == k;
        if (!found) return it.key();
    }
    return {};
}

}  // namespace

engine::Result<LoopbackScript> LoopbackScript::FromJson(const std::string& text) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return engine::TextError{"the script is not a JSON object"};
    if (auto bad = Unknown(doc, {"login", "lobby", "tokenWindowMs"}); !bad.empty())
        return engine::TextError{"unknown script member \"" + bad + "\""};
    LoopbackScript s;
    bool ok = Take(doc, "tokenWindowMs", s.tokenWindowMs);
    if (auto it = doc.find("login"); it != doc.end()) {
        if (!it->is_object()) return engine::TextError{"\"login\" is not an object"};
        if (auto bad = Unknown(*it, {"status", "close", "delayMs", "appCode", "states", "messages", "reTryTime",
                                     "token"});
            !bad.empty())
            return engine::TextError{"unknown login member \"" + bad + "\""};
        ok = ok && Take(*it, "status", s.login.status) && Take(*it, "close", s.login.close) &&
             Take(*it, "delayMs", s.login.delayMs) && Take(*it, "appCode", s.login.appCode) &&
             Take(*it, "states", s.login.states) && Take(*it, "messages", s.login.messages) &&
             Take(*it, "reTryTime", s.login.reTryTime) && Take(*it, "token", s.login.token);
    }
    if (auto it = doc.find("lobby"); it != doc.end()) {
        if (!it->is_object()) return engine::TextError{"\"lobby\" is not an object"};
        if (auto bad = Unknown(*it, {"loginError", "delayMs", "silentHeartbeats", "roleId", "gold", "gem"});
            !bad.empty())
            return engine::TextError{"unknown lobby member \"" + bad + "\""};
        ok = ok && Take(*it, "loginError", s.lobby.loginError) && Take(*it, "delayMs", s.lobby.delayMs) &&
             Take(*it, "silentHeartbeats", s.lobby.silentHeartbeats) && Take(*it, "roleId", s.lobby.roleId) &&
             Take(*it, "gold", s.lobby.gold) && Take(*it, "gem", s.lobby.gem);
    }
    if (!ok) return engine::TextError{"a script member has the wrong type"};
    return s;
}

engine::Result<LoopbackScript> LoopbackScript::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::TextError{"cannot read the script " + path};
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

}  // namespace poke::test
