/*
 * Exposes the script helpers to Lua as thin wrappers that convert arguments, check what the C++
 * functions take for granted and pass results back. Binary bodies travel as Lua strings, which may
 * hold zero bytes. Missing objects become Lua errors, while failed conversions and saves come back
 * as nil or as codes.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/IWebFuction.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// The span borrows the string's memory, so the string must outlive it; the caller below holds it
// as a parameter for the whole call.
std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

void LocalServerUtil::OpenLuaLibrary(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("LocalServerUtil");
    state.SetFunction(lib, "byte2HexString", [](std::string bytes) { return byte2HexString(AsBytes(bytes)); });
    // nil for a text that is no hexadecimal (logged).
    state.SetFunction(lib, "hexString2Byte", [](std::optional<std::string> text) -> std::optional<std::string> {
        // A nil argument is treated as empty text, which decodes to an empty string, so nil in
        // does not give nil out.
        auto bytes = hexString2Byte(text.value_or(std::string()));
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    });
    state.SetFunction(lib, "char2Byte", [](std::string c) -> engine::LuaResult<int> {
        // Both an empty string and a longer one are refused, which also makes reading c[0] valid.
        if (c.size() != 1) return engine::LuaError{"char2Byte: one character expected", {}};
        return static_cast<int>(char2Byte(c[0]));
    });
    state.SetFunction(lib, "ToMsgData", [](S2CMsgData* frame) -> engine::LuaResult<MsgData> {
        // The pointer is tested here because ToMsgData takes a reference and has no way to receive
        // a missing frame.
        if (frame == nullptr) return engine::LuaError{"ToMsgData: a server frame expected", {}};
        return ToMsgData(*frame);
    });
    state.SetFunction(lib, "SaveWebInfo",
                      [](std::shared_ptr<IWebFuction> web, std::string fileName, uint16_t saveMsg)
                          -> engine::LuaResult<void> {
                          if (!web) return engine::LuaError{"SaveWebInfo: a connection expected", {}};
                          SaveWebInfo(*web, fileName, static_cast<eMsgId>(saveMsg));
                          return {};
                      });
    // The optional lets nil through to SaveMsgs, which answers it with 1 and writes nothing.
    state.SetFunction(lib, "SaveMsgs", [](std::optional<std::vector<MsgData>> datas, std::string fileName) {
        return SaveMsgs(datas, fileName);
    });
    state.SetFunction(lib, "Save", [](LocalServerData data, std::string fileName) { return Save(data, fileName); });
    // Tables are copies: the prepared script comes back.
    state.SetFunction(lib, "Change2GuidData", [](LocalServerData data) {
        Change2GuidData(data);
        return data;
    });
    // The item is a copy, so only the new body text is returned and the caller must store it in
    // its own table.
    state.SetFunction(lib, "reflectionChange", [](MsgData item) { return reflectionChange(item); });
}

}  // namespace poke
