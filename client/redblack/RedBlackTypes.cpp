/*
 * Turns the wire's raise messages into fixed-size chip counters and adds up their coin value. The
 * counters form one flat list, indexed by area * kRBChipCount + chip, with the lucky area as the
 * third block. Coin sums run in 64 bits and are clamped to 32 bits on return.
 */
#include "client/redblack/RedBlackTypes.h"

#include <limits>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// A list shorter than expected reads as zeros. Only the upper end is checked, so i must not be
// negative.
int32_t At(const google::protobuf::RepeatedField<int32_t>& list, int32_t i) {
    return i < list.size() ? list.Get(i) : 0;
}

}  // namespace

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int32_t RBSums::Clamp32(int64_t value) {
    ENGINE_SLOT_STATIC(RBSums, Clamp32, value);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

CustomPerPlayerRaiseInfo::CustomPerPlayerRaiseInfo(const game::PerPlayerRaiseInfo& wire) : roleId(wire.roleid()) {
    const int32_t flag = wire.betflag();
    // The flag picks which of the first two blocks gets the leading counts. The check also guards
    // the index: a flag of 2 would write into the lucky block.
    if (flag == 0 || flag == 1) {
        for (int32_t i = 0; i < kRBChipCount; ++i) goldList[flag * kRBChipCount + i] = At(wire.goldlist(), i);
    }
    // The second run of counts goes to the third block whatever the flag says. With five chips,
    // wire items 5 to 9 would land in 10 to 14.
    for (int32_t i = 0; i < kRBChipCount; ++i)
        goldList[2 * kRBChipCount + i] = At(wire.goldlist(), kRBChipCount + i);
    ENGINE_SLOT_CTOR_AFTER(CustomPerPlayerRaiseInfo, wire);
}

int32_t CustomPerPlayerRaiseInfo::GetAreaCoinNumber(int32_t area, const RBChipValues& chipValues) const {
    ENGINE_SLOT(CustomPerPlayerRaiseInfo, GetAreaCoinNumber, area, chipValues);
    if (area < 0 || area >= kRBAreaCount) return 0;
    int64_t sum = 0;
    // The cast comes before the multiplication: 100000 * 30000 already overflows 32 bits.
    for (int32_t i = 0; i < kRBChipCount; ++i)
        sum += static_cast<int64_t>(chipValues[i]) * goldList[area * kRBChipCount + i];
    return RBSums::Clamp32(sum);
}

int32_t CustomPerPlayerRaiseInfo::GetTotalBetNumber(const RBChipValues& chipValues) const {
    ENGINE_SLOT(CustomPerPlayerRaiseInfo, GetTotalBetNumber, chipValues);
    int64_t sum = 0;
    for (int32_t area = 0; area < kRBAreaCount; ++area) sum += GetAreaCoinNumber(area, chipValues);
    return RBSums::Clamp32(sum);
}

// Changes the left operand and returns it, as += would; roleId stays that of the left side.
CustomPerPlayerRaiseInfo& CustomPerPlayerRaiseInfo::operator+(const CustomPerPlayerRaiseInfo& b) {
    ENGINE_SLOT(CustomPerPlayerRaiseInfo, operator+, b);
    for (int32_t i = 0; i < kRBCounterCount; ++i)
        goldList[i] = RBSums::Clamp32(static_cast<int64_t>(goldList[i]) + b.goldList[i]);
    return *this;
}

CustomTotalInfoPerSecond::CustomTotalInfoPerSecond(const game::TotalInfoPerSecond& wire, const std::string& selfId) {
    constexpr int32_t kWireHeads = kRBHeadCount - 1;
    richmanList.reserve(kRBHeadCount);
    // Missing entries are padded and surplus ones ignored, so the own slot and the last slot keep
    // fixed positions.
    for (int32_t i = 0; i < kWireHeads; ++i) {
        if (i < wire.richmanlist_size())
            richmanList.emplace_back(wire.richmanlist(i));
        else
            richmanList.emplace_back();
    }
    // The own slot counts only the own player's chips.
    CustomPerPlayerRaiseInfo& own = richmanList[kWireHeads - 1];
    // Only the counts are cleared; the slot keeps its roleId.
    if (own.roleId != selfId) own.goldList.fill(0);
    CustomPerPlayerRaiseInfo other;
    other.roleId = kOther;
    for (int32_t i = 0; i < kRBChipCount; ++i) {
        other.goldList[i] = At(wire.blackareadgoldlist(), i);
        other.goldList[kRBChipCount + i] = At(wire.redareadgoldlist(), i);
        other.goldList[2 * kRBChipCount + i] = At(wire.luckyareadgoldlist(), i);
    }
    // The entry for the others goes last, at index kRBHeadCount - 1.
    richmanList.push_back(std::move(other));
    ENGINE_SLOT_CTOR_AFTER(CustomTotalInfoPerSecond, wire, selfId);
}

}  // namespace poke
