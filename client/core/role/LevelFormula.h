#pragma once

#include <cstdint>

#include "client/core/Singleton.h"

namespace poke {

// Experience to level: reaching level L from L - 1 costs 5 * L.
class LevelFormula : public Singleton<LevelFormula> {
    friend class Singleton<LevelFormula>;

public:
    // The highest level whose total experience is at most `exp`; 1 at least.
    int TranslateExp2Lv(int64_t exp) const;
    // Total experience from level 1 to `lv`; 0 for lv <= 1. Saturates at the
    // int64 maximum for levels no experience value can reach.
    int64_t GetUpLevelExp(int lv) const;

private:
    LevelFormula() = default;
};

}  // namespace poke
