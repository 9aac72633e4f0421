#pragma once

#include <cstdint>

namespace poke {

// Keys of the global game-data registry.
enum class eGlobalData : int32_t {
    eRoundInfo = 0,
    eDeclareInfo = 1,
    eGameInvoke = 2,
    eEnterGameInfo = 3,
    eGameData = 4,
    eEnterGameConfig = 5,
    eChipNumber = 6,
    ePoolPoint = 7,
    eAndroidBack = 8,
    eRummy13 = 9,
    eTeenPartty = 10,
    eRummy500 = 11,
    eRedBlackFight = 12,
    eTexas = 13,
    eMalayRy = 14,
};

// An item of the registry; each item class answers a fixed key.
class IGlobalData {
public:
    virtual ~IGlobalData() = default;
    virtual int32_t getGlobalDataKey() = 0;
};

}  // namespace poke
