#include "client/core/role/LevelFormula.h"

#include <cmath>
#include <limits>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// lv * (lv + 1) / 2 for lv >= 0, without overflow for any int.
uint64_t Triangle(uint64_t lv) {
    return lv % 2 == 0 ? (lv / 2) * (lv + 1) : lv * ((lv + 1) / 2);
}

}  // namespace

int64_t LevelFormula::GetUpLevelExp(int lv) const {
    ENGINE_SLOT(LevelFormula, GetUpLevelExp, lv);
    if (lv <= 1) return 0;
    const uint64_t t = Triangle(static_cast<uint64_t>(lv)) - 1;
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (t > kMax / 5) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(5 * t);
}

int LevelFormula::TranslateExp2Lv(int64_t exp) const {
    ENGINE_SLOT(LevelFormula, TranslateExp2Lv, exp);
    if (exp < 10) return 1;
    // Same answer as walking the levels one by one, in constant time: a server
    // value near the int64 maximum would take billions of steps.
    // GetUpLevelExp(L) <= exp  <=>  Triangle(L) <= exp / 5 + 1.
    const uint64_t q = static_cast<uint64_t>(exp) / 5 + 1;
    uint64_t lv = static_cast<uint64_t>((std::sqrt(8.0L * static_cast<long double>(q) + 1.0L) - 1.0L) / 2.0L);
    while (lv > 1 && Triangle(lv) > q) --lv;
    while (Triangle(lv + 1) <= q) ++lv;
    return static_cast<int>(lv);
}

}  // namespace poke
