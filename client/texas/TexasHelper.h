#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/texas/TexasPlayerData.h"
#include "engine/tween/Sequence.h"
#include "game.pb.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class TexasData;

// The small table operations the hold'em systems share. The undo of each
// effect waits in the current hand's one-shot table under its own key, so a
// new effect first switches the last one off. Main thread only.
class TexasHelper {
public:
    static constexpr float kDealerTime = 0.6f;
    static constexpr float kDropTime = 0.3f;

    // The highlight of the cards keyed by value goes on (the previous one off);
    // null only switches the previous one off.
    static void HightLightCard(const std::map<int32_t, int32_t>* cards);
    // The objects are darkened (the previous darkening undone); null only undoes.
    static void DarkObs(const std::vector<engine::GameObject*>* obs);
    // The dealer mark of the hand's banker grows in; the previous mark hides.
    static void ShowDealer(TexasData* data);
    // A seat's two face-down cards fly to the pot and vanish; the caller may kill it.
    static engine::Sequence DoDropDealCard(int32_t uiPos);
    // A table event: the current hand's one-shot entries of the name run and
    // go, then its standing entries run and stay; nothing without table data.
    static void DoAllAction(int32_t actionName);
    static void DoAllAction(TexasData& data, int32_t actionName);
    // Silent while a reconnect replay runs.
    static void PlayOneShotAudio(int32_t id);
    static TexasPlayerRecord FreshPlayer(const game::GamePlayer& player);
    // The hand ends and the next one's table is built on the same connection.
    static void EnterNextGameFunc();
};

}  // namespace poke
