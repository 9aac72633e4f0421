#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "client/malay/MalayRyTableItem.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

// One change of one table group, for the group refresher.
class FreshTableItemData {
public:
    enum class eFreshEnum : int32_t { eAdd = 0, eRemove = 1, eUpdate = 2 };

    // No old cards for eAdd.
    FreshTableItemData(MalayRyItemPtr item, eFreshEnum kind, std::optional<std::vector<int32_t>> old);

    MalayRyItemPtr _tabItem;
    eFreshEnum _freshType;
    std::optional<std::vector<int32_t>> _oldDatas;
};

// One boom: the cards that caused it and the count it adds.
class FreshBoomData {
public:
    FreshBoomData(std::vector<int32_t> cards, int32_t boom);

    std::vector<int32_t> _cardsDatas;
    int32_t _boom;
};

// One player's mark on a group: which cards the player added this pass.
class FreshFlagData {
public:
    FreshFlagData(int32_t slot, std::vector<int32_t> cards, std::string role);
    // Same slot and role, and every card of `other` among this record's (no cards match).
    bool IsMatch(const FreshFlagData& other) const;

    int32_t _groupIndex;
    std::vector<int32_t> _cardsDatas;
    std::string _roleID;
};

// What the settlement views show.
class FreshSettleData {
public:
    FreshSettleData(game::S2CPlayerSettleInfo::winStates kind, std::string role,
                    std::optional<game::S2CGameSettle> settle);

    game::S2CPlayerSettleInfo::winStates mSettleEnum;
    std::string mRole;
    std::optional<game::S2CGameSettle> mSettleInfo;
};

// One card in flight while dealing.
class dealingItemData {
public:
    dealingItemData(engine::Handle<engine::RectTransform> card, glm::vec3 target);

    engine::Handle<engine::RectTransform> mCard;
    glm::vec3 mTargetPos;
};

enum class eHeadState : int32_t { eNormal = 0, eAuto = 1, eFold = 2, eOut = 3 };

// One seated player.
class MalayRyPlayerData {
public:
    explicit MalayRyPlayerData(game::GamePlayer player);

    // The relative seat; -1 until placed.
    int32_t mPos = -1;
    game::GamePlayer mPlayer;
    eHeadState mState = eHeadState::eNormal;
    int32_t mCardsNum = 0;
};

class MalayRyData;

// The players of the table: every known record by role id, and the seated
// ones by relative seat (0 the own player, on in the server's seat order).
class MalayRyPlayer {
public:
    using Record = std::shared_ptr<MalayRyPlayerData>;

    // Seats are counted from the owner's own role id and table size.
    explicit MalayRyPlayer(const MalayRyData& owner);

    Record GetPlayerByID(const std::string& id) const;
    Record GetPlayerByPos(int32_t pos) const;
    // A known id keeps its record, which is not updated.
    void AddPlayer2IDDic(const game::GamePlayer& player);
    // Seats the known record at its relative seat when that seat is free. A
    // seat outside the table, or any seat while the own record is missing,
    // seats nobody (logged).
    void AddPlayer2PosDic(const game::GamePlayer& player);
    // -1 while the own record is missing or for a seat outside the table.
    int32_t TrnsltRltnPos(int32_t pos) const;
    void InitHandCardsNum(int32_t n);
    // Seated role ids in seat order; an empty seat among those looked at is logged.
    std::vector<std::string> GetIDsLstByOrderPos() const;
    Record RemovePlayer(const std::string& id);
    void FreshPlayerState(const std::string& id, eHeadState state);
    void FreshPlayerCardsNum(const std::string& id, int32_t n);
    // The seated records in seat order.
    std::vector<Record> GetAllPlayers() const;
    int32_t SeatCount() const;

    std::map<std::string, Record> mID2Players;
    std::map<int32_t, Record> mPos2Players;

private:
    const MalayRyData& mOwner_;
};

// Whose turn it is.
class MalayRyTurn {
public:
    // Whose turn the message names; the turn time stays.
    void SetTurnInfo(const game::Turn& turn);

    bool mIsMyTurn = false;
    // Empty when it is no one's.
    std::string TurnRoleId;
    // Seconds a turn lasts, from the deal.
    int32_t mTurnTime = 0;
};

// The hand: the server's copy and the shown one (without the cards of an own
// play that awaits its answer). Plain card values, in display order.
class MalayRyHandCardsData {
public:
    // Each plain card leaves the shown hand once; the row is laid again.
    void RemoveLocalCards(const std::vector<int32_t>& cards);
    // The confirmed cards leave the server copy, which the shown hand then
    // copies; the row is laid again only when a card left.
    void UpdateOrFreshServerCardsWhenSuccess(const std::vector<int32_t>& cards);
    void UpdateOrFreshServerCardsWhenFail();
    // The server copy takes the shown order; a card of a play awaiting its
    // answer (in the server copy, not shown) stays after the card it followed.
    void UpdateServerDataWhenOrderChange();
    void RstData();
    // The shown cards of value's suit and rank, both deck copies.
    std::vector<int32_t> GetSameCards(int32_t value) const;

    std::vector<int32_t> mCards;
    std::vector<int32_t> mClientCards;
};

}  // namespace poke
