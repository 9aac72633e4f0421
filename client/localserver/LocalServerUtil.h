#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Result.h"
#include "client/localserver/LocalServerData.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

class IWebFuction;

// The replay script's helpers: the hexadecimal body codec, reading and
// writing scripts, the recorder's entry and the preparation of a recorded
// script for any player. Main thread, except where said.
class LocalServerUtil {
public:
    // The library `LocalServerUtil` for scripts: the codec (bodies as Lua
    // strings), ToMsgData, SaveWebInfo, SaveMsgs, Save, Change2GuidData and
    // reflectionChange; items and scripts cross as tables of their fields.
    static void OpenLuaLibrary(engine::LuaState& state);

    // Where scripts sit, below the content root (asset keys) or below the
    // data folder (files the recorder writes).
    static constexpr std::string_view kScriptFolder = "Assets/client_res/lua_txt/";
    static constexpr std::string_view kMessageLog = "Assets/localServerHelper.txt";
    // Scripts larger than this are refused before they are parsed.
    static constexpr size_t kMaxScriptBytes = size_t{32} << 20;

    // Two lower-case digits a byte, in order.
    static std::string byte2HexString(std::span<const uint8_t> v);
    // The bytes of a hexadecimal text (either case); empty text gives none.
    // A text of odd length or with a character that is no digit is logged
    // and gives nothing.
    static std::optional<std::vector<uint8_t>> hexString2Byte(std::string_view s);
    // A digit's value ('0'-'9', 'a'-'f', 'A'-'F'); any other character gives 0.
    static uint8_t char2Byte(char b);

    // True when `path` names a file inside the script folder.
    static bool IsScriptPathInside(std::string_view path);

    // A script from its JSON text (a leading byte-order mark is skipped).
    // Everything a playback relies on is checked here, so a script that
    // loads plays without surprises; the error names the item and the key.
    static Result<LocalServerData> ParseScript(std::string_view text);
    // The script as pretty-printed JSON (an absent `mSelfId` is null).
    static std::string ScriptJson(const LocalServerData& data);

    // Writes the script below the data folder's script folder, UTF-8
    // with a byte-order mark: 0 when written, 1 when not (logged).
    static int Save(const LocalServerData& data, const std::string& fileName);
    // 1 for no items, else Save's outcome as 0 written, 2 failed.
    static int SaveMsgs(const std::optional<std::vector<MsgData>>& datas, const std::string& fileName);
    // Writes the recorder's message log (no byte-order mark); false when not (logged).
    static bool SaveMessageLog(std::string_view text);

    // A new script item of a received frame: its id, error code and body.
    static MsgData ToMsgData(const S2CMsgData& data);
    // Hangs a new recorder on the connection's receive and send hooks,
    // replacing the hooks set before. Its script is written to `fileName`
    // each time `saveMsg` arrives.
    static void SaveWebInfo(IWebFuction& web, const std::string& fileName, eMsgId saveMsg);

    // Puts the placeholder id in every seat of the recording player, and
    // gives each item it rewrote, when it has no label, the label of the
    // playback rewrite that seats the player there again: without it the
    // placeholder would reach the table and no seat would be the player's.
    static void Change2GuidData(LocalServerData& data);
    // The item's body as prepared for any player (unchanged for a message
    // without a preparing rewrite, or a body that does not decode).
    static std::string reflectionChange(const MsgData& item);

    // Where the recorder writes; the data folder (the platform's persistent
    // data path) when empty.
    static void SetDevelopmentRootForTests(std::string root);
    static std::string DevelopmentRoot();
};

}  // namespace poke
