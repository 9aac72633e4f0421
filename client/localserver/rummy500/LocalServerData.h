#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace poke::testServer {

class RummyAi;

// One seated player's side of the test table as the server holds it.
struct GamePlayerInfo {
    std::string mId;
    // Plain cards, in the order received.
    std::vector<int32_t> mCards;
    // Drawn or taken in the current turn.
    bool isPickCard = false;
};

// The test table: seats, stock, pile, hands and table melds. Its set-up
// seats the player (seat 0) and the robot "9999" (seat 1), deals the player
// the four jacks with the five and six of clubs and the robot 13 random
// cards, and opens the pile with one random card.
class LocalServerData : public Singleton<LocalServerData> {
    friend class Singleton<LocalServerData>;

public:
    void Init() override;
    void ReleaseIns() override;

    // Removes and returns a random stock card; -1 when the stock is empty.
    int32_t PickPileCard();
    // None for an id that is not seated.
    GamePlayerInfo* Info(const std::string& id);
    std::string GetPlayerIdByPos(int32_t pos) const;

    std::map<std::string, game::GamePlayer> mPlayers;
    // The player first, then the robot.
    std::vector<GamePlayerInfo> mPlayerInfos;
    std::map<int32_t, std::string> mPos2Info;
    std::vector<int32_t> mPileCards;
    // Plain cards, bottom first, top last.
    std::vector<int32_t> mThrowCards;
    // A meld's place in the list is its slot; cards keep their represented-card bits.
    std::vector<std::vector<int32_t>> mTableCards;
    std::map<std::string, engine::Handle<RummyAi>> mAis_;

private:
    LocalServerData() = default;
    void BuildPlayer();
    void BuildCard();
    void SelfFixedCard(GamePlayerInfo& self);
    void DealCard(GamePlayerInfo& player, int32_t count);
    void BuildFirstCard();
};

}  // namespace poke::testServer
