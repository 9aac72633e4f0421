/*
 * Sorts a selection into natural cards and jokers and records which suits and ranks occur. The
 * linked melds read these lists to test the selection and write their joker placements back into
 * it.
 */
#include "client/cards/RummySeleData.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

RummySeleData::RummySeleData() {
    ENGINE_SLOT_CTOR(RummySeleData);
    mJokers.reserve(2);
    mNormals.reserve(13);
    for (auto& c : mChooseJoker) {
        c.reserve(2);
    }
}

std::unique_ptr<RummySeleData> RummySeleData::InnerGeter::GetData() {
    ENGINE_SLOT_STATIC(RummySeleData::InnerGeter, GetData);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RummySeleData>(new RummySeleData());
}

void RummySeleData::Init(const std::vector<int32_t>& data) {
    ENGINE_SLOT(RummySeleData, Init, data);
    // Starting empty makes Init replace the old selection; the two selected indexes stay
    // untouched.
    ClearInfo();
    for (int32_t v : data) {
        int32_t suit = (v >> 4) & 7;
        if (suit == 0) {
            mJokers.push_back(v);
            continue;
        }
        int32_t rank = v & 15;
        mNormals.push_back(v);
        // Key and value are equal, so the map size is the number of distinct suits, not of cards.
        mSuitCount[suit] = suit;
        mRankCount[rank] = rank;
    }
}

void RummySeleData::ClearInfo() {
    ENGINE_SLOT(RummySeleData, ClearInfo);
    mSuitCount.clear();
    mRankCount.clear();
    mJokers.clear();
    mNormals.clear();
    ClearJokerChoose();
}

void RummySeleData::ClearJokerChoose() {
    ENGINE_SLOT(RummySeleData, ClearJokerChoose);
    for (auto& c : mChooseJoker) {
        c.clear();
    }
}

std::vector<int32_t> RummySeleData::GetDatas() const {
    ENGINE_SLOT(RummySeleData, GetDatas);
    std::vector<int32_t> out;
    out.reserve(mNormals.size() + mJokers.size());
    out.insert(out.end(), mNormals.begin(), mNormals.end());
    out.insert(out.end(), mJokers.begin(), mJokers.end());
    return out;
}

}  // namespace poke
