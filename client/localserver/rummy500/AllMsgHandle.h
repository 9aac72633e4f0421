#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "client/localserver/rummy500/TestServerTypes.h"

namespace poke::testServer {

class ClientHandleMsg;
struct GamePlayerInfo;

// The test server's four requests: enter, draw or take, discard and meld.
// Apart from one draw a turn nothing is checked: not whose turn it is, not
// whether the cards are in the hand, not whether a meld is valid.
class AllMsgHandle : public Singleton<AllMsgHandle> {
    friend class Singleton<AllMsgHandle>;

public:
    // Seconds from the enter request to its notify-begin, deal and first turn.
    static constexpr double kNotifyBeginDelay = 0.5;
    static constexpr double kBeginDelay = 1.0;
    static constexpr double kFirstTurnDelay = 4.0;
    // Table melds the server files: slots 0 to 17 (18 is the client's new-meld slot).
    static constexpr int32_t kMaxGroups = 18;

    void InitHandleDic(ClientHandleMsg& handle);

    void HandleEnterGame(const std::string& id, eMsgId ms, const Body& ob);
    void HandlePickCard(const std::string& id, eMsgId ms, const Body& ob);
    void HandleThrowCard(const std::string& id, eMsgId ms, const Body& ob);
    void HandleStick(const std::string& id, eMsgId ms, const Body& ob);

    // A stock card into the hand, answered to all; false when the stock is empty.
    bool SendPickPileCard(GamePlayerInfo& player);
    // The pile from its top down to `card`, into the hand; false when the card is not on the pile.
    bool SendPickThrowCards(GamePlayerInfo& player, int32_t card);
    // `card` (echoed as sent) leaves the hand as a plain card and tops the pile.
    void SendThrowHandCard(GamePlayerInfo& player, int32_t card);
    // The time-out's turn for the holder: a draw when none was made, then its last card.
    void ForceThrowCard(GamePlayerInfo& player);
    void AddOrFreshGroupData(int32_t slot, const std::vector<int32_t>& cards);
    void RemovePlayerCards(GamePlayerInfo& player, const std::vector<int32_t>& cards);

    bool IsEntered() const;

private:
    AllMsgHandle() = default;
    // After a discard: the turn passes, or the round stops on an empty hand.
    void EndTurnAfterDiscard(const GamePlayerInfo& player);

    bool mEntered_ = false;
};

}  // namespace poke::testServer
