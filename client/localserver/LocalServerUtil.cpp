/*
 * Turns received frames into replay scripts on disk and script text back into checked items. On
 * the way out a frame becomes an item with a hexadecimal body, the items become JSON, and the text
 * is written below the data folder; on the way in each item is validated before it joins the
 * script. A separate pass prepares a recorded script for other players by running the rewrites
 * registered under its message names. Failures come back as results or codes, and those that cost
 * only one item are logged while the work goes on.
 */
#include "client/localserver/LocalServerUtil.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "client/content/StrictJson.h"
#include "client/core/CustomDebug.h"
#include "client/localserver/LocalServerChangeData.h"
#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerRecorder.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetKey.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"

namespace poke {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string& RootSlot() {
    // A local static is constructed on first use, so the slot is ready whatever the initialisation
    // order of other files.
    static std::string root;
    return root;
}

// Needed beside char2Byte, which gives 0 both for the digit '0' and for a character that is no
// digit.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The error leaves out the item's position; ParseScript puts "item 3: " or the like in front of
// it.
Result<MsgData> ReadItem(const Json& item) {
    if (!item.is_object()) return TextError{"is not an object"};
    MsgData out;
    // The numbers are read as 64-bit values and narrowed only after their range checks, so the
    // casts below cannot cut off digits.
    int64_t handle = 0, client = 0, wait = 0, msg = 0, code = 0;
    // All reads run before the loop looks at the first outcome; with several bad fields, the
    // earliest in this list is the one reported.
    for (auto r : {ReadJsonInt(item, "handleType", 0, 1, handle), ReadJsonInt(item, "clientMs", 0, 65535, client),
                   ReadJsonInt(item, "waitTime", 0, std::numeric_limits<int32_t>::max(), wait),
                   ReadJsonInt(item, "msg", 0, 65535, msg), ReadJsonInt(item, "errorCode", 0, 65535, code),
                   ReadJsonMember(item, "onlineChangeData", out.onlineChangeData), ReadJsonMember(item, "data", out.data)}) {
        if (!r) return r.error();
    }
    // Only `msg` must be a known id; `clientMs` merely has to fit 16 bits.
    if (!MsgIdTable::Find(static_cast<int>(msg))) return TextError{"msg " + std::to_string(msg) + " is no message id"};
    out.handleType = static_cast<eServerHandleType>(handle);
    out.clientMs = static_cast<eMsgId>(client);
    out.waitTime = static_cast<int32_t>(wait);
    out.msg = static_cast<eMsgId>(msg);
    out.errorCode = static_cast<uint16_t>(code);
    return out;
}

// Why a body cannot be decoded, or nothing when it is hexadecimal text.
std::optional<std::string> BodyFault(const std::string& data) {
    // Unlike hexString2Byte, this gives the reason instead of logging it, so the caller can add
    // the item's position. "abc" is refused for its length 3, "0g" for the character at 1.
    if (data.size() % 2 != 0) return "data has odd length " + std::to_string(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        if (!IsHexDigit(data[i])) return "data has a character that is no digit at " + std::to_string(i);
    }
    return std::nullopt;
}

Json ItemJson(const MsgData& d) {
    // The ordered JSON type keeps keys in the order they are inserted, so the order of these lines
    // is the order in the file.
    Json j = Json::object();
    j["handleType"] = static_cast<int32_t>(d.handleType);
    j["clientMs"] = static_cast<int32_t>(d.clientMs);
    j["waitTime"] = d.waitTime;
    j["onlineChangeData"] = d.onlineChangeData;
    j["msg"] = static_cast<int32_t>(d.msg);
    j["data"] = d.data;
    j["errorCode"] = d.errorCode;
    return j;
}

// Recordings go into the data folder, never where the process happens to run.
std::filesystem::path UnderRoot(std::string_view relative) {
    // `relative` must really be relative: joining an absolute path with `/` would discard the
    // root.
    const std::string& root = RootSlot();
    return std::filesystem::path(root.empty() ? engine::Paths::PersistentDataPath() : root) / relative;
}

Result<void> WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    // With an error code passed in, create_directories reports a failure through `ec` instead of
    // throwing, and a folder that already exists is no failure.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return TextError{"cannot make the folder of " + file.string() + ": " + ec.message()};
    auto done = engine::AssetFiles::WriteFileAtomic(file.string(), bytes);
    if (!done) return TextError{done.error().message};
    return {};
}

}  // namespace

std::string LocalServerUtil::byte2HexString(std::span<const uint8_t> v) {
    ENGINE_SLOT_STATIC(LocalServerUtil, byte2HexString, v);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(v.size() * 2);
    for (uint8_t b : v) {
        // The high half comes first: 0xAF gives 10 and 15, written as "af".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

std::optional<std::vector<uint8_t>> LocalServerUtil::hexString2Byte(std::string_view s) {
    ENGINE_SLOT_STATIC(LocalServerUtil, hexString2Byte, s);
    if (s.size() % 2 != 0) {
        CustomDebug::LogError("s的长度不是2的倍数，不能转换为byte[],s:" + std::to_string(s.size()));
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    out.reserve(s.size() / 2);
    for (size_t i = 0; i < s.size(); i += 2) {
        // Both characters are checked before either is converted, and the logged position is the
        // start of the pair. A valid pair such as "4f" becomes 4 * 16 + 15 = 79.
        if (!IsHexDigit(s[i]) || !IsHexDigit(s[i + 1])) {
            CustomDebug::LogError("hexadecimal text has a character that is no digit at " + std::to_string(i));
            return std::nullopt;
        }
        out.push_back(static_cast<uint8_t>(char2Byte(s[i]) * 16 + char2Byte(s[i + 1])));
    }
    return out;
}

uint8_t LocalServerUtil::char2Byte(char b) {
    ENGINE_SLOT_STATIC(LocalServerUtil, char2Byte, b);
    if (b >= '0' && b <= '9') return static_cast<uint8_t>(b - '0');
    if (b >= 'a' && b <= 'f') return static_cast<uint8_t>(b - 'a' + 10);
    if (b >= 'A' && b <= 'F') return static_cast<uint8_t>(b - 'A' + 10);
    return 0;
}

bool LocalServerUtil::IsScriptPathInside(std::string_view path) {
    ENGINE_NO_SLOT("the folder jail of replay scripts: a patch must not widen it");
    return engine::AssetKey::IsSafeRelativePath(path);
}

Result<LocalServerData> LocalServerUtil::ParseScript(std::string_view text) {
    ENGINE_SLOT_STATIC(LocalServerUtil, ParseScript, text);
    // Tested before parsing, so an oversized text costs no parsing work; the limit is 33554432
    // bytes, and a text of exactly that size passes.
    if (text.size() > kMaxScriptBytes) {
        return TextError{"the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes"};
    }
    // Save puts this mark in front of every script, and it is not part of the JSON.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    Json root;
    QuietJsonParser<Json> sax(root);
    // Parsing fails in two ways: the parser gives up, or the handler leaves an error text. The
    // handler's text is preferred when there is one.
    if (!Json::sax_parse(text, &sax) || !sax.error.empty()) {
        return TextError{sax.error.empty() ? std::string("the script is not JSON") : sax.error};
    }
    if (!root.is_object()) return TextError{"the script is not a JSON object"};
    LocalServerData out;
    auto self = root.find("mSelfId");
    // A missing key and an explicit null mean the same, no recorded player; any other value that
    // is not a string refuses the script.
    if (self != root.end() && !self->is_null()) {
        if (!self->is_string()) return TextError{"mSelfId is not a string"};
        out.mSelfId = self->get<std::string>();
    }
    auto datas = root.find("mDatas");
    // An absent list is an error, whereas an empty array is accepted and gives a script without
    // items.
    if (datas == root.end() || datas->is_null()) return TextError{"the script has no mDatas"};
    if (!datas->is_array()) return TextError{"mDatas is not an array"};
    out.mDatas.reserve(datas->size());
    for (size_t i = 0; i < datas->size(); ++i) {
        auto item = ReadItem((*datas)[i]);
        // A field of the wrong type or range refuses the whole script. The index counts positions
        // in the file, so it stays right after items have been skipped.
        if (!item) return TextError{"item " + std::to_string(i) + ": " + item.error().message};
        // A hand-edited body that cannot be decoded costs its own item, not the script.
        if (std::optional<std::string> fault = BodyFault(item->data)) {
            CustomDebug::LogError("failed to read replay item " + std::to_string(i) + ": " + *fault + "; skipped");
            continue;
        }
        out.mDatas.push_back(std::move(*item));
    }
    return out;
}

std::string LocalServerUtil::ScriptJson(const LocalServerData& data) {
    ENGINE_SLOT_STATIC(LocalServerUtil, ScriptJson, data);
    Json root = Json::object();
    // The key is written even without a player, as null, which ParseScript reads back as absent.
    root["mSelfId"] = data.mSelfId ? Json(*data.mSelfId) : Json(nullptr);
    Json items = Json::array();
    for (const MsgData& d : data.mDatas) items.push_back(ItemJson(d));
    root["mDatas"] = std::move(items);
    // Server text in the bodies is hexadecimal; labels may be any text.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

int LocalServerUtil::Save(const LocalServerData& data, const std::string& fileName) {
    ENGINE_SLOT_STATIC(LocalServerUtil, Save, data, fileName);
    CustomDebug::LogError("begin save localSeverData............................");
    // The name is checked on its own, before the script folder is put in front of it, and nothing
    // is created on disk when it is refused.
    if (!IsScriptPathInside(fileName)) {
        CustomDebug::LogError("replay script not saved: the path leaves the script folder: " + fileName);
        return 1;
    }
    std::string bytes(kBom);
    bytes += ScriptJson(data);
    auto done = WriteWhole(UnderRoot(std::string(kScriptFolder) + fileName), bytes);
    if (!done) {
        CustomDebug::LogError("replay script not saved: " + done.error().message);
        return 1;
    }
    return 0;
}

int LocalServerUtil::SaveMsgs(const std::optional<std::vector<MsgData>>& datas, const std::string& fileName) {
    ENGINE_SLOT_STATIC(LocalServerUtil, SaveMsgs, datas, fileName);
    // No list gives 1, but an empty list is still saved, as a script with no items. Save's own 1
    // becomes 2 below, so callers can tell the two cases apart.
    if (!datas) return 1;
    // The player id stays unset, so a script saved from bare items has a null `mSelfId`.
    LocalServerData data;
    data.mDatas = *datas;
    return Save(data, fileName) == 0 ? 0 : 2;
}

bool LocalServerUtil::SaveMessageLog(std::string_view text) {
    ENGINE_SLOT_STATIC(LocalServerUtil, SaveMessageLog, text);
    auto done = WriteWhole(UnderRoot(kMessageLog), text);
    if (!done) {
        CustomDebug::LogError("replay message log not saved: " + done.error().message);
        return false;
    }
    return true;
}

MsgData LocalServerUtil::ToMsgData(const S2CMsgData& data) {
    ENGINE_SLOT_STATIC(LocalServerUtil, ToMsgData, data);
    // The trigger, the awaited client message and the wait keep their defaults; a frame carries
    // nothing to fill them from.
    MsgData out;
    out.msg = data.ms;
    out.errorCode = data.errorCode;
    out.data = byte2HexString(data.ob.Span());
    return out;
}

void LocalServerUtil::SaveWebInfo(IWebFuction& web, const std::string& fileName, eMsgId saveMsg) {
    ENGINE_SLOT_STATIC(LocalServerUtil, SaveWebInfo, web, fileName, saveMsg);
    // Both hooks share ownership, so the recorder lives until the last of them is dropped; its
    // destructor then finishes the queued writes.
    auto recorder = std::make_shared<LocalServerRecorder>(fileName, saveMsg);
    web.mGetMsgHook([recorder](const S2CMsgData& frame) { recorder->OnReceive(frame); });
    web.mSendMsgHook([recorder](eMsgId ms) { recorder->OnSend(ms); });
}

void LocalServerUtil::Change2GuidData(LocalServerData& data) {
    ENGINE_SLOT_STATIC(LocalServerUtil, Change2GuidData, data);
    for (MsgData& item : data.mDatas) {
        // The body is replaced first; the label is settled afterwards and does not affect this
        // rewrite.
        item.data = reflectionChange(item);
        const std::string name(MsgIdTable::Name(static_cast<int>(item.msg)));
        // An existing label is kept, and a message without a preparing rewrite needs none. The
        // preparing rewrites are looked up with the prefix "change_", the playback ones by the
        // bare message name.
        if (!item.onlineChangeData.empty() || !LocalServerChangeData::Find("change_" + name)) continue;
        if (LocalServerChangeDataOnline::Instance().mMethodDic.contains(name)) item.onlineChangeData = name;
    }
}

std::string LocalServerUtil::reflectionChange(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerUtil, reflectionChange, item);
    const auto rewrite = LocalServerChangeData::Find("change_" + std::string(MsgIdTable::Name(static_cast<int>(item.msg))));
    // Each way out gives a usable body: without a rewrite, or when the rewrite fails, the recorded
    // text is returned as it was.
    if (!rewrite) return item.data;
    auto body = rewrite(item);
    if (!body) {
        CustomDebug::LogError("replay item kept as recorded: " + body.error().message);
        return item.data;
    }
    return byte2HexString(*body);
}

void LocalServerUtil::SetDevelopmentRootForTests(std::string root) {
    // Setting an empty text brings back the platform's data path, since UnderRoot tests for
    // emptiness on each call.
    RootSlot() = std::move(root);
}

std::string LocalServerUtil::DevelopmentRoot() {
    ENGINE_SLOT_STATIC(LocalServerUtil, DevelopmentRoot);
    return RootSlot();
}

}  // namespace poke
