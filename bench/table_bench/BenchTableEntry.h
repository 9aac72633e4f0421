#pragma once

// How the table benches enter a game in the booted client: logged in, the
// match stored as the lobby's match reply leaves it, the game's connection
// maker set to a kept wire that swallows every request, then the installed
// entry as the lobby's tile takes it and the link opened; on the engine's
// stepped clock.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/time/Engine.h"
#include "role.pb.h"

namespace poke::bench_table {

inline constexpr double kFrame = 1.0 / 30;

// The frames of 1/30 s that take the clock to `seconds` or past it.
inline int FramesIn(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
inline void Run(double seconds) {
    for (int i = FramesIn(seconds); i > 0; --i) engine::Engine::Instance().Step(kFrame);
}

// Who enters which game; `gameType` goes into the match's details where the
// game reads it from there.
struct TableEntry {
    enter::eGameEntry game;
    const char* ownId;
    int32_t gold;
    int64_t gameId;
    std::optional<int32_t> gameType;
    const char* notInstalled;  // what is wrong when the game has no entry
};

// Enters `e.game`; `setMaker` installs the game's connection maker, handed
// one that makes `wire` for the connection's owner. Gives what went wrong,
// or nothing.
template <class Wire, class SetMaker>
const char* EnterTable(const TableEntry& e, std::shared_ptr<Wire>& wire, SetMaker setMaker) {
    role::LoginRsp login;
    login.mutable_playeinfo()->set_roleid(e.ownId);
    login.mutable_playeinfo()->set_gold(e.gold);
    login.mutable_playeinfo()->mutable_headinfo()->set_name(e.ownId);
    RoleInfo::Instance().SetLoginRsp(login);
    role::MatchRsp match;
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(e.gameId);
    match.set_gameinfo("");
    if (e.gameType) match.mutable_game_detail()->set_game_type(*e.gameType);
    GinEntryUtil::mMatchInfo() = match;
    setMaker([&wire](IWebConfig* owner) -> std::shared_ptr<IWebFuction> {
        wire = std::make_shared<Wire>(owner);
        return wire;
    });
    std::unique_ptr<enter::GameEntryBase> entry = enter::GameEntries::MakeEntry(e.game);
    std::unique_ptr<enter::IWebEntryConnect> web = enter::GameEntries::MakeWeb(e.game);
    if (!entry || !web) return e.notInstalled;
    enter::WarpEntry::EnterGame(*entry, *web);
    if (!wire) return "the entry made no connection";
    wire->Open();
    Run(0.2);
    return nullptr;
}

}  // namespace poke::bench_table
