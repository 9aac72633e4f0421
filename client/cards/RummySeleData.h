#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The cards a Rummy 500 player has selected, split into natural cards and
// printed jokers, with the joker placements the chosen table meld offers.
// The player's own selection is the singleton; robots make private ones.
class RummySeleData : public Singleton<RummySeleData> {
    friend class Singleton<RummySeleData>;

public:
    class InnerGeter {
    public:
        static std::unique_ptr<RummySeleData> GetData();
    };

    using SingleBase::Init;
    void Init(const std::vector<int32_t>& data);
    void ClearInfo();
    void ClearJokerChoose();
    void SetGroupIdx(int32_t idx) {
        ENGINE_SLOT(RummySeleData, SetGroupIdx, idx);
        mSelectGroup = idx;
    }
    void SetJokersIdx(int32_t idx) {
        ENGINE_SLOT(RummySeleData, SetJokersIdx, idx);
        mSelectJokders = idx;
    }
    // A new list: the natural cards, then the jokers with what Confire wrote into them.
    std::vector<int32_t> GetDatas() const;

    std::map<int32_t, int32_t> mSuitCount;
    std::map<int32_t, int32_t> mRankCount;
    std::vector<int32_t> mJokers;
    std::vector<int32_t> mNormals;
    std::array<std::vector<int32_t>, 3> mChooseJoker;
    int32_t mSelectGroup = 0;
    int32_t mSelectJokders = 0;

private:
    RummySeleData();
};

}  // namespace poke
