#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One seat of a hold'em hand, made from the server's record; everything the
// server does not send starts at zero.
class TexasPlayerData {
public:
    // Game states; only eGamePlay seats take blinds and bet labels.
    static constexpr int32_t eGamePlay = 0;
    static constexpr int32_t eGameFold = 1;
    static constexpr int32_t eGameObserver = 2;
    static constexpr int32_t eGameAllIn = 3;

    // Turn states of a street; 0 is none.
    static constexpr int32_t eLBlind = 1;
    static constexpr int32_t eMBlind = 2;
    static constexpr int32_t eCheck = 3;
    static constexpr int32_t eAdd = 4;
    static constexpr int32_t eCall = 5;
    static constexpr int32_t eFold = 6;
    static constexpr int32_t eAllIn = 7;

    // The localised label of a turn state; empty for 0 and unknown values.
    static std::string GetStateName(int32_t state);

    std::string mId;
    std::string mAvator;
    int32_t mPos = 0;
    int32_t mIcon = 0;
    int32_t mCoins = 0;
    int32_t mTurnBet = 0;
    int32_t mTurnState = 0;
    std::optional<std::array<int32_t, 2>> mTurnCards;
    bool mIsShowCards = false;
    bool mIsRobot = false;
    // The seat's bet label on the table view; none while it has none.
    engine::Handle<engine::GameObject> mTurnUi;
    int32_t mPlayerGameState = eGamePlay;
    game::GamePlayer mServerData;
};

using TexasPlayerRecord = std::shared_ptr<TexasPlayerData>;

// The seat map of one hand: records by role id, and the role at each screen
// seat (the seat counted from the own server seat; the own seat is 0).
class TexasPlayer {
public:
    static constexpr int32_t kSeats = 5;

    explicit TexasPlayer(std::string selfId) : mSelfId(std::move(selfId)) {
        ENGINE_SLOT_CTOR_AFTER(TexasPlayer, mSelfId);
        }

    // The role at a screen seat; empty for an empty seat or a seat outside 0 to 4.
    std::string GetIdByPos(int32_t uiPos) const;
    // -1 for an empty or unseated id.
    int32_t GetUiPosById(const std::string& id) const;
    TexasPlayerRecord GetPlayerDataById(const std::string& id) const;
    // Replaces any record of the id; the own record moves every seat.
    void SetPlayer(const TexasPlayerRecord& record);
    // A seated record moves to the leavers with its screen seat.
    void RemovePlayer(const std::string& id);
    void RemovePlayers();
    void SetPos2Id();
    // (pos - own seat + 5) mod 5, never negative.
    int32_t LoginPos2UiPos(int32_t pos) const;
    // The next seat after id's in screen order that is in eGamePlay; id's own
    // seat comes last; empty when none is.
    std::string GetNextValidId(const std::string& id) const;
    std::vector<std::pair<int32_t, TexasPlayerRecord>>& GetLeavePlayers() {
        ENGINE_SLOT(TexasPlayer, GetLeavePlayers);
         return mLeavePlayers; }

    const std::map<std::string, TexasPlayerRecord>& Players() const {
        ENGINE_SLOT(TexasPlayer, Players);
         return mPlayers; }
    int32_t SelfPos() const {
        ENGINE_SLOT(TexasPlayer, SelfPos);
         return mSelfPos; }

private:
    std::string mSelfId;
    std::map<std::string, TexasPlayerRecord> mPlayers;
    std::vector<std::pair<int32_t, TexasPlayerRecord>> mLeavePlayers;
    std::array<std::string, kSeats> mPos2Id;
    int32_t mSelfPos = 0;
};

}  // namespace poke
