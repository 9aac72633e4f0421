#pragma once

#include <string>
#include <unordered_map>

#include "engine/patch/PatchSlot.h"

namespace engine {
class Image;
}

namespace poke {

class WarpPlayer;

// The badge a 13-card head carries for its player's state in the deal
// (dropped, winner, declaring, declared): its picture, its place on the head,
// the head's tint and the badge's pop.
class HeadState {
public:
    enum class eState : int { eNone = 0, eDrop = 1, eWiner = 2, eDeclaring = 3, eDeclared = 4 };
    static constexpr int posCenter = 0;
    static constexpr int posTop = 1;
    static constexpr const char* kFolder = "Assets/client_res/ui_atlas/cards/";

    HeadState() {
        ENGINE_SLOT_CTOR(HeadState);
        mHeadStateShow.reserve(6);
    }

    // A winner's badge wins over every action state; a player who left shows none.
    static eState GetPlayerState(const WarpPlayer& player);
    void SetState(const std::string& id, eState state, engine::Image* headImg, engine::Image* stateImg);
    bool IsHandleThisStateAlread(eState state, const std::string& id) const;
    void ShowStateAni(const std::string& id, eState state, engine::Image* stateImg);
    static void SetStatePosAndCol(int pos, engine::Image* stateImg, engine::Image* headImg);
    static std::string GetStatePath(eState state);

    // What was last shown per role id; nothing records into it yet, so every
    // refresh replays the pop.
    std::unordered_map<std::string, eState> mHeadStateShow;
};

}  // namespace poke
