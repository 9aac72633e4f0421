/*
 * Exposes the preparing and the online rewrites to Lua as two libraries. The preparing ones are
 * plain functions, while the online ones are methods on an object that scripts get from
 * Instance(). Items come in by value and bodies go back through AsLua, so a script receives
 * results and never a view into C++ memory. The bound object carries the singleton's generation,
 * which OnlineAlive compares to detect a handle that has outlived its instance.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/localserver/LocalServerChangeData.h"
#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerLua.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

using Body = engine::LuaResult<std::string>;

Body AsLua(const Result<std::vector<uint8_t>>& body) {
    // A failed rewrite becomes a Lua error value with the same message. A good body is copied with
    // its length, so zero bytes inside it are kept; it is raw bytes, not the hexadecimal text that
    // MsgData holds.
    if (!body) return engine::LuaError{body.error().message, {}};
    return std::string(body->begin(), body->end());
}

bool OnlineAlive(uint64_t generation) {
    // If a script keeps a handle from generation 1 and the singleton is now at 2, the handle is
    // refused. Generation 0 never counts as alive, even if both sides are 0.
    return generation != 0 && LocalServerChangeDataOnline::InstanceGeneration() == generation;
}

using OnlineRewrite = Result<std::vector<uint8_t>> (LocalServerChangeDataOnline::*)(const MsgData&);

void DeclareOnline() {
    using O = LocalServerChangeDataOnline;
    engine::LuaClass<O> cls("poke.LocalServerChangeDataOnline");
    cls.Method("Init", [](O& o) { o.Init(); })
        // The item is a copy: the changed item comes back.
        .Method("ChangeMsgData",
                [](O& o, MsgData item) {
                    o.ChangeMsgData(item);
                    return item;
                })
        .Method("isSelfId", [](O& o, std::optional<std::string> id) { return o.isSelfId(id); })
        .Property(
            "guidSelfId", [](O& o) { return o.guidSelfId; },
            [](O& o, std::optional<std::string> id) { o.guidSelfId = std::move(id); })
        .Property("initGold", [](O& o) { return o.initGold; });
    // The RUMMY500 rewrites are not in this list; scripts reach them through ChangeMsgData by the
    // item's label.
    const std::pair<const char*, OnlineRewrite> rewrites[] = {
        {"change_CMD_S2C_GAME_ENTER", &O::change_CMD_S2C_GAME_ENTER},
        {"change_CMD_S2C_GAME_NOTIFY_BEGIN", &O::change_CMD_S2C_GAME_NOTIFY_BEGIN},
        {"change_CMD_S2C_GAME_TURN", &O::change_CMD_S2C_GAME_TURN},
        {"change_CMD_S2C_GAME_OVER", &O::change_CMD_S2C_GAME_OVER},
        {"change_CMD_S2C_GAME_DECLARE", &O::change_CMD_S2C_GAME_DECLARE},
        {"change_CMD_S2C_GAME_BEGIN", &O::change_CMD_S2C_GAME_BEGIN},
        {"change_CMD_S2C_GAME_RIVAL_SHOWTIME", &O::change_CMD_S2C_GAME_RIVAL_SHOWTIME},
    };
    for (const auto& rewrite : rewrites) {
        // Copied so that the closure holds the member pointer itself; the rewrites array is gone
        // once this function returns.
        const OnlineRewrite fn = rewrite.second;
        cls.Method(rewrite.first, [fn](O& o, MsgData item) { return AsLua((o.*fn)(item)); });
    }
}

}  // namespace

void LocalServerChangeData::OpenLuaLibrary(engine::LuaState& state) {
    // The static runs DeclareOnline once, on the first call, while the library tables below are
    // filled for each state passed in.
    static const bool declared = (DeclareOnline(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("LocalServerChangeData");
    for (const char* name : {"change_CMD_S2C_GAME_ENTER", "change_CMD_S2C_GAME_NOTIFY_BEGIN", "change_CMD_S2C_GAME_TURN",
                             "change_CMD_S2C_GAME_OVER", "change_CMD_S2C_GAME_DECLARE", "change_CMD_S2C_GAME_BEGIN",
                             "change_CMD_S2C_GAME_RIVAL_SHOWTIME"}) {
        // Each name must be a key of Find's table; a misspelt one would give an empty function
        // that throws when a script calls it.
        Rewrite rewrite = Find(name);
        state.SetFunction(lib, name, [rewrite](MsgData item) { return AsLua(rewrite(item)); });
    }
    engine::LuaRef online = state.Library("LocalServerChangeDataOnline");
    state.SetFunction(online, "Instance", [] {
        LocalServerChangeDataOnline& o = LocalServerChangeDataOnline::Instance();
        // The generation is read after Instance() has returned, so it belongs to the object being
        // handed out.
        return engine::LuaBound<LocalServerChangeDataOnline>{&o, {}, LocalServerChangeDataOnline::InstanceGeneration(),
                                                             &OnlineAlive};
    });
}

}  // namespace poke
