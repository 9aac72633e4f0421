#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The order of the main lobby's tiles; each member names the play method of
// the same name.
enum class LobbyItemShowOrder : int {
    Play_13 = 0,
    Play_TeenPatti = 1,
    Play_Pool = 2,
    Null = 3,
    Play_MalayRy_4 = 4,
    Play_Texas = 5,
    Play_Rummy500Tow = 6,
    Play_Gin = 7,
    Play_Rummy500 = 8,
    Play_RedBlackFight = 9,
};

// What a tile shows and keeps for each play method. Stateless.
class LobbyItemTable {
public:
    // The play method of a tile order; an order without a member is the
    // play method of the same number.
    static PlayMethodType GetRealPlayMethodByOrder(int32_t order);
    // The animated picture's template name, empty when the play method has none.
    static std::string EffectName(PlayMethodType type);
    // The still picture's sprite name, empty when the play method has none.
    static std::string ItemSpriteName(PlayMethodType type);
    // The stored setting that marks the play method's first game as offered,
    // empty for the play methods that have no first-game offer.
    static std::string FirstBeginKey(PlayMethodType type);
};

// The stored order of play methods, kept for the scripts in
// "<data>/lobbyitemrealorder.txt". Made on first use, released at logout.
class lobbyItemOrderIns : public Singleton<lobbyItemOrderIns> {
    friend class Singleton<lobbyItemOrderIns>;

public:
    static constexpr const char* kFileName = "/lobbyitemrealorder.txt";
    static constexpr int kMoveTo = 2;

    // Moves `type` to the third place and stores the order a frame later.
    void LobbyItemSort(PlayMethodType type);
    // Writes the order as it stands (the argument is not used).
    void WriteFile(PlayMethodType type);
    // The position of `type` in the order, -1 when it is not there.
    int32_t GetOrder(PlayMethodType type) const;

    std::vector<PlayMethodType> mRealOrderSorts;
    std::string _filePath;

    static std::vector<PlayMethodType> DefaultOrder();

protected:
    void Init() override;

private:
    lobbyItemOrderIns() = default;
    bool mWritePending_ = false;
};

}  // namespace poke
