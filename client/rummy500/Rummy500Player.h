#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/rummy500/Rummy500Records.h"
#include "game.pb.h"

namespace poke {

// The seats of a Rummy 500 table: every known record by role id, and the
// records that sit in an on-screen slot (0 the player, 1 to 3 on from there).
class Rummy500Player {
public:
    using Record = std::shared_ptr<RY500PlayerData>;

    // A known role gets the new server record (slot, count and score stay);
    // an unknown one a new record. Slots are not touched.
    void AddOrFreshPlayer(const game::GamePlayer& player);
    // Seats the role's record at the slot of its server seat; nothing while
    // the slot cannot be worked out.
    void FreshPlayerPos(const game::GamePlayer& player);
    // The slot of a server seat as seen from the own seat; -1 while the
    // player's own record is missing.
    int32_t TrnsltRltnPos(int32_t pos) const;

    Record GetPlayerById(const std::string& id) const;
    Record GetPlayerByPos(int32_t pos) const;
    // Logged when missing.
    Record GetDataById(const std::string& userId) const;
    const std::map<int32_t, Record>& GetAllPlayer() const;
    const std::map<int32_t, Record>& GetPlayers() const;
    const std::map<std::string, Record>& GetKnownPlayers() const;

    void RemovePlayer(const std::string& roleId);
    // The slot goes, the record stays known.
    void SetLeave(const std::string& id);
    // Seated records that are not watchers, by slot.
    std::vector<Record> GetValidPlayer() const;
    std::vector<int32_t> GetTabelPosList() const;
    bool GetIsWatcher() const;

    void SetInitHandCardsNum(int32_t num);
    int32_t GetInitHandCardsNum() const;
    void RstPlayersData();
    void ResetPlayersState();

private:
    std::map<std::string, Record> mId2Player_;
    std::map<int32_t, Record> mPos2Player_;
    int32_t mInitHandCardsNum = 0;
};

}  // namespace poke
