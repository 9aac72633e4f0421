/*
 * Keeps two records on disk as indented JSON: the last stake button per game type, and the
 * win-rate rank lists per game type. Each record is a singleton whose Init loads its file into
 * memory and whose WriteFile routine waits a frame, changes the memory and then rewrites the whole
 * file. ToText and FromText are a pair and must agree on the key names. Reading is all or nothing:
 * one bad field makes FromText give none, and Init then logs a warning and goes on without the
 * file's data.
 */
#include "client/lobby/GameMenuDetailRecord.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Routines.h"

namespace poke {

namespace {

using Json = nlohmann::ordered_json;

std::string PathOf(const char* name) { return engine::Paths::PersistentDataPath() + "/" + name; }

// A record field that must be a whole number within int32.
int32_t IntField(const Json& j, const char* name) {
    // at() throws when the key is missing, so a missing field and a wrong one both end in the
    // catch of FromText.
    const Json& v = j.at(name);
    // A number written as 3.0 counts as a float and is refused here; without this check get would
    // convert it silently.
    if (!v.is_number_integer()) throw std::runtime_error(std::string(name) + " is not a whole number");
    const auto n = v.get<int64_t>();
    // Checked on the 64-bit value because the cast below would otherwise change it: 3000000000
    // fits int64 but not int32.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        throw std::runtime_error(std::string(name) + " does not fit");
    return static_cast<int32_t>(n);
}

// get throws when the value is not a string, so a number is refused rather than turned into text.
std::string TextField(const Json& j, const char* name) { return j.at(name).get<std::string>(); }

// The result refers into `j`, so `j` must outlive it. The array check matters because looping over
// a JSON object would quietly walk its values.
const Json& ListField(const Json& j, const char* name) {
    const Json& v = j.at(name);
    if (!v.is_array()) throw std::runtime_error(std::string(name) + " is not a list");
    return v;
}

// With the replace handler, bytes that are not valid UTF-8, as a player name could hold, become
// the replacement character; the default handler would throw out of the write.
std::string Dump(const Json& j) { return j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace); }

// The file's text; none when it is missing, empty or unreadable.
std::optional<std::string> ReadText(const std::string& path) {
    // The error_code overload does not throw; a check that fails counts as a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto text = engine::AssetFiles::ReadFile(path);
    if (!text) {
        CustomDebug::LogWarning("failed to read " + path + ": " + text.error().message);
        return std::nullopt;
    }
    // An empty file is treated as no record, so Init starts without the "not a record" warning
    // that malformed text gets.
    if (text.value().empty()) return std::nullopt;
    return std::move(text).value();
}

// A failed write is only logged. The memory keeps the new value, and the next write carries it
// along because the whole record is written.
void WriteText(const std::string& path, const std::string& text) {
    auto written = engine::AssetFiles::WriteFileAtomic(path, text);
    if (!written) CustomDebug::LogError("failed to write " + path + ": " + written.error().message);
}

}  // namespace

// ---- the stake record ----

void GameMenuDetailRecord::Init() {
    ENGINE_SLOT_OVERRIDE(GameMenuDetailRecord, poke::SingleBase, Init);
    // Set before the early returns, since Store needs the path even when there is no file yet.
    _filePath = PathOf(kFileName);
    _gameDetails = {};
    auto text = ReadText(_filePath);
    if (!text) return;
    auto details = FromText(*text);
    if (!details) {
        CustomDebug::LogWarning("failed to read the stake record " + _filePath + ": it is not a record; starting empty");
        return;
    }
    _gameDetails = std::move(*details);
}

// Gives a copy. None means nothing is stored for the type, which callers can tell apart from a
// stored button 0.
std::optional<GameDetailItem> GameMenuDetailRecord::GetSaveItem(int32_t _gameType) const {
    ENGINE_SLOT(GameMenuDetailRecord, GetSaveItem, _gameType);
    for (const GameDetailItem& item : _gameDetails.mGameDetailsLst)
        if (item._gameType == _gameType) return item;
    return std::nullopt;
}

void GameMenuDetailRecord::SetSaveItem(const GameDetailItem& _item) {
    ENGINE_SLOT(GameMenuDetailRecord, SetSaveItem, _item);
    for (GameDetailItem& item : _gameDetails.mGameDetailsLst)
        if (item._gameType == _item._gameType) {
            item = _item;
            return;
        }
}

// The item is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once Save has returned and the frame has passed.
engine::Routine GameMenuDetailRecord::WriteFile(GameDetailItem _item) {
    ENGINE_SLOT_ROUTINE(GameMenuDetailRecord, WriteFile, _item);
    co_await engine::NextFrame{};
    // The record may have been released (a logout) while this waited.
    if (!HasInstance()) co_return;
    // Fetched only after the HasInstance check, because Instance() makes the record on first use
    // and would bring a released one back.
    GameMenuDetailRecord& self = Instance();
    std::optional<GameDetailItem> stored = self.GetSaveItem(_item._gameType);
    // Picking the same button again costs no file write: with button 2 stored, another 2 ends
    // here, while a 5 replaces it and is written.
    if (stored && stored->_btnIndex == _item._btnIndex) co_return;
    if (stored) self.SetSaveItem(_item);
    else self._gameDetails.mGameDetailsLst.push_back(_item);
    self.Store();
}

void GameMenuDetailRecord::Save(const GameDetailItem& _item) {
    ENGINE_SLOT_STATIC(GameMenuDetailRecord, Save, _item);
    // Makes sure the record exists, with its file loaded, before the next line evaluates its
    // arguments, whose order C++ leaves open.
    Instance();
    engine::Routines::Start(CoroutineUtil::Instance(), Instance().WriteFile(_item));
}

void GameMenuDetailRecord::Store() {
    ENGINE_SLOT(GameMenuDetailRecord, Store);
    WriteText(_filePath, ToText(_gameDetails));
}

// One item of type 1 with button 5 becomes {"mGameDetailsLst": [{"_gameType": 1, "_btnIndex":
// 5}]}. Braces holding pairs that start with a string build a JSON object, and ordered_json keeps
// the keys in the order written here.
std::string GameMenuDetailRecord::ToText(const GameDetails& details) {
    ENGINE_SLOT_STATIC(GameMenuDetailRecord, ToText, details);
    Json list = Json::array();
    for (const GameDetailItem& item : details.mGameDetailsLst)
        list.push_back(Json{{"_gameType", item._gameType}, {"_btnIndex", item._btnIndex}});
    return Dump(Json{{"mGameDetailsLst", std::move(list)}});
}

std::optional<GameDetails> GameMenuDetailRecord::FromText(const std::string& text) {
    ENGINE_SLOT_STATIC(GameMenuDetailRecord, FromText, text);
    // Bad syntax, a missing key and a value out of range all arrive as exceptions, so a half-read
    // record is never returned.
    try {
        const Json j = Json::parse(text);
        GameDetails details;
        for (const Json& item : ListField(j, "mGameDetailsLst")) {
            GameDetailItem read{IntField(item, "_gameType"), IntField(item, "_btnIndex")};
            // One item per play method: a repeated one keeps the first.
            bool seen = false;
            for (const GameDetailItem& had : details.mGameDetailsLst) seen = seen || had._gameType == read._gameType;
            if (!seen) details.mGameDetailsLst.push_back(read);
        }
        return details;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ---- the rank lists ----

WinRateRankItem WinRateRankItem::FromReply(const role::WinRateRankItem& reply) {
    ENGINE_SLOT_STATIC(WinRateRankItem, FromReply, reply);
    WinRateRankItem item;
    item._gameType = reply.respgametype();
    // The braces below fill WinRateRankPlayerData by position, so their order must follow the
    // struct's fields; two swapped integers would still compile.
    for (const role::WinRateRankPlayerData& p : reply.winranklist())
        item._rankList.push_back({p.rank(), p.headicon(), p.headavator(), p.playername(), p.winrate(),
                                  PlayerInfoUtil::getArea(p.area())});
    return item;
}

void WinRateRankRecord::Init() {
    ENGINE_SLOT_OVERRIDE(WinRateRankRecord, poke::SingleBase, Init);
    _filePath = PathOf(kFileName);
    auto text = ReadText(_filePath);
    if (!text) return;
    auto data = FromText(*text);
    if (!data) {
        CustomDebug::LogWarning("failed to read the rank lists " + _filePath + ": it is not a record; starting empty");
        return;
    }
    // Reached only when the whole file was read, so a failed load leaves the lists as they were.
    _winRateRanksData = std::move(data->_winRateRanks);
}

std::optional<WinRateRankItem> WinRateRankRecord::GetWinRateRankList(PlayMethodType _type) const {
    ENGINE_SLOT(WinRateRankRecord, GetWinRateRankList, _type);
    for (const WinRateRankItem& item : _winRateRanksData)
        if (item._gameType == _type) return item;
    return std::nullopt;
}

void WinRateRankRecord::SetWinRateRankList(const WinRateRankItem& _item) {
    ENGINE_SLOT(WinRateRankRecord, SetWinRateRankList, _item);
    // The list is replaced whole, not merged: players missing from the new one are gone, and an
    // empty list empties the stored one.
    for (WinRateRankItem& item : _winRateRanksData)
        if (item._gameType == _item._gameType) {
            item = _item;
            return;
        }
    _winRateRanksData.push_back(_item);
}

// Unlike the stake record, this does not compare with what is stored: each run that still finds
// the record writes the file.
engine::Routine WinRateRankRecord::WriteFile(WinRateRankItem _item) {
    ENGINE_SLOT_ROUTINE(WinRateRankRecord, WriteFile, _item);
    co_await engine::NextFrame{};
    if (!HasInstance()) co_return;
    WinRateRankRecord& self = Instance();
    self.SetWinRateRankList(_item);
    WriteText(self._filePath, ToText(WinRateRankData{self._winRateRanksData}));
}

std::string WinRateRankRecord::ToText(const WinRateRankData& data) {
    ENGINE_SLOT_STATIC(WinRateRankRecord, ToText, data);
    Json lists = Json::array();
    for (const WinRateRankItem& item : data._winRateRanks) {
        Json players = Json::array();
        for (const WinRateRankPlayerData& p : item._rankList)
            players.push_back(Json{{"_rank", p._rank}, {"_headIcon", p._headIcon}, {"_headAvator", p._headAvator},
                                   {"_name", p._name}, {"_rate", p._rate}, {"_area", p._area}});
        lists.push_back(Json{{"_gameType", item._gameType}, {"_rankList", std::move(players)}});
    }
    return Dump(Json{{"_winRateRanks", std::move(lists)}});
}

// Lists that repeat a game type are kept as they come; GetWinRateRankList then finds the first of
// them.
std::optional<WinRateRankData> WinRateRankRecord::FromText(const std::string& text) {
    ENGINE_SLOT_STATIC(WinRateRankRecord, FromText, text);
    try {
        const Json j = Json::parse(text);
        WinRateRankData data;
        for (const Json& list : ListField(j, "_winRateRanks")) {
            WinRateRankItem item;
            item._gameType = IntField(list, "_gameType");
            // The area goes through getArea here as it does in FromReply, so lists from the file
            // and from the server hold it in the same form.
            for (const Json& p : ListField(list, "_rankList"))
                item._rankList.push_back({IntField(p, "_rank"), IntField(p, "_headIcon"), TextField(p, "_headAvator"),
                                          TextField(p, "_name"), IntField(p, "_rate"),
                                          PlayerInfoUtil::getArea(IntField(p, "_area"))});
            data._winRateRanks.push_back(std::move(item));
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace poke
