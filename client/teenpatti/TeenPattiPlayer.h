#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/teenpatti/TeenPattiTypes.h"
#include "game.pb.h"

namespace poke {

class TeenPattiUi;

// One player at the table (seated, or known and waiting for a seat).
class TeenPattiPlayerData {
public:
    explicit TeenPattiPlayerData(game::GamePlayer player);

    // Back to a fresh hand: blind, not packed, no cards, no hand type.
    void ResetData();

    // Relative seat 0 to 4 (0 the own seat); -1 until worked out.
    int32_t mPos = -1;
    game::GamePlayer mPlayer;
    PlayerGameType mType = PlayerGameType::Dark;
    bool mIsPack = false;
    // The three values once the client knows them; empty before.
    std::vector<int32_t> mCards;
    eCardsGroupType mGrpEnum = eCardsGroupType::Null;
};

// A small map that yields its entries in the order they were first put in,
// as the seat lists must; replacing a value keeps its place.
template <typename Key, typename Value>
class TeenPattiOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        for (const auto& e : mEntries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    void Set(const Key& key, Value value) {
        for (auto& e : mEntries) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        mEntries.emplace_back(key, std::move(value));
    }
    bool Erase(const Key& key) {
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (it->first == key) {
                mEntries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { mEntries.clear(); }
    void Reserve(size_t n) { mEntries.reserve(n); }
    size_t Count() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};

// The players of one table round: every known record by role id, and the
// seated ones by relative seat. Seats are relative to the own server seat,
// so the own player is always at 0.
class TeenPattiPlayer {
public:
    using Record = std::shared_ptr<TeenPattiPlayerData>;
    using ById = TeenPattiOrderedMap<std::string, Record>;
    using ByPos = TeenPattiOrderedMap<int32_t, Record>;

    // `ui` loses a leaving player's pending refreshes; may be null.
    TeenPattiPlayer(std::string selfId, TeenPattiUi* ui);

    // Adds the player or replaces the server record of a known one; a player
    // other than the own one reported at the own server seat is ignored.
    // Seats are not worked out here.
    void AddOrFreshPlayer(const game::GamePlayer& player);
    void FreshPlayerPos(const game::GamePlayer& player);
    void FreshAllPlayerPos();
    // Both maps rebuilt from the list, seats worked out once at the end.
    void RebuildWarpPlayer(const std::vector<game::GamePlayer>& players);
    void RstPlayersData();
    void RemovePlayer(const std::string& roleId);
    void SetLeave(const std::string& roleId);

    // The relative seat of a server seat; -1 (logged) while the own record is
    // missing or when either server seat is outside 0..4.
    int32_t TrnsltRltnPos(int32_t pos) const;

    Record GetPlayerById(const std::string& roleId) const;
    bool GetNowIsHavePlayer(const std::string& roleId) const;
    Record GetPlayerByPos(int32_t relativeSeat) const;
    const ByPos& GetPlayers() const;
    // Logged when unknown.
    Record GetDataById(const std::string& roleId) const;
    std::optional<std::vector<int32_t>> GetHandCardsData(const std::string& roleId) const;
    // No state (logged) for an unknown id: callers treat it as not at the table.
    std::optional<PlayerGameType> GetPlayerGameType(const std::string& roleId) const;
    bool GetPlayerIsDark(const std::string& roleId) const;

    void SetSeeCardState(const std::string& roleId);
    void SetPackCardState(const std::string& roleId);
    void SetEndCardState(const std::string& roleId);
    void SetCardInfo(const std::string& roleId, const std::vector<int32_t>& cards, eCardsGroupType type);

    // Seated, not packed and not watching, by relative seat (a new map).
    ByPos GetSurvivePlayers() const;
    // The survivor with the highest relative seat; none without survivors.
    Record GetLastPosPlayer() const;
    bool GetIsWatcher() const;
    std::vector<int32_t> GetTabelPosList() const;

private:
    std::string mSelfId_;
    TeenPattiUi* mUi_ = nullptr;
    ById mId2Player;
    ByPos mPos2Player;
};

}  // namespace poke
