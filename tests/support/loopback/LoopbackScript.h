#pragma once

#include <string>

#include "engine/platform/Result.h"

namespace poke::test {

// How the loopback service answers, given at its start as a small JSON object
// (every member optional; an unknown member is an error, so a mistyped script
// fails instead of being ignored):
//
//   {"login": {"status": 200, "close": false, "delayMs": 0, "appCode": 0,
//              "states": 0, "messages": "", "reTryTime": 0, "token": "..."},
//    "lobby": {"loginError": 0, "delayMs": 0, "silentHeartbeats": false,
//              "roleId": "10001", "gold": 5000, "gem": 0},
//    "tokenWindowMs": 5000}
struct LoopbackScript {
    struct Login {
        int status = 200;    // another status answers with it and no body
        bool close = false;  // close the connection without answering
        int delayMs = 0;     // real time before answering
        int appCode = 0;     // the "AppCode" header
        int states = 0;      // a refusal when not 0 (4: maintenance)
        std::string messages;
        int reTryTime = 0;
        std::string token = "loopback-login-token";  // handed out, wanted back in the role login
    } login;
    struct Lobby {
        int loginError = 0;  // the role login reply's error code
        int delayMs = 0;     // real time before the role login reply
        bool silentHeartbeats = false;
        std::string roleId = "10001";
        int gold = 5000;
        int gem = 0;
    } lobby;
    // How far a device-verify time may lie from the service's clock.
    int tokenWindowMs = 5000;
    // The refusal code of a role login whose token or time key is wrong.
    static constexpr int kRefusedRoleLogin = 1;

    static engine::Result<LoopbackScript> FromJson(const std::string& text);
    static engine::Result<LoopbackScript> FromFile(const std::string& path);
};

}  // namespace poke::test
