/*
 * Recycles card objects through one process-wide pool, and packs or prints card values with the
 * rank in the low four bits and the suit above them. Create moves an object out of the pool and
 * Release moves it back, so ownership lies either with the pool or with one caller. The pool has
 * no lock, so these calls must not run on several threads at once.
 */
#include "client/cards/PokeData.h"

#include <algorithm>
#include <array>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
const std::array<std::string, 5> kSuitStrs = {"", "♣", "♦", "♠", "♥"};
const std::array<std::string, 14> kRankStrs = {"0", "1", "2", "3",  "4",  "5",  "6",
                                               "7", "8", "9", "10", "11", "12", "13"};
const std::string kEmpty;
}  // namespace

std::vector<std::unique_ptr<PokeData>>& PokeData::mPools_() {
    ENGINE_SLOT_STATIC(PokeData, mPools_);
    // Never destroyed: records owned by other statics come back to it while
    // the process exits.
    static auto* pool = [] {
        auto* p = new std::vector<std::unique_ptr<PokeData>>();
        p->reserve(100);
        return p;
    }();
    return *pool;
}

std::unique_ptr<PokeData> PokeData::Create() {
    ENGINE_SLOT_STATIC(PokeData, Create);
    auto& pool = mPools_();
    std::unique_ptr<PokeData> data;
    if (pool.empty()) {
        data = std::make_unique<PokeData>();
    } else {
        data = std::move(pool.back());
        pool.pop_back();
    }
    // mGinPokeData is not reset: a recycled object keeps its earlier record until the caller
    // overwrites it, as GetPokeDataFromGinPokeData does.
    data->mTag = 0;
    data->mTag1 = 0;
    data->mValue = 0;
    return data;
}

void PokeData::Release(std::unique_ptr<PokeData> data) {
    ENGINE_SLOT_STATIC(PokeData, Release, data);
    // Null is ignored, so ReleaseAll copes with entries that were already moved out.
    if (data) {
        mPools_().push_back(std::move(data));
    }
}

void PokeData::ReleaseAll(std::vector<std::unique_ptr<PokeData>>& list) {
    ENGINE_SLOT_STATIC(PokeData, ReleaseAll, list);
    for (auto& p : list) {
        Release(std::move(p));
    }
    list.clear();
}

size_t PokeData::PoolSize() {
    ENGINE_SLOT_STATIC(PokeData, PoolSize);
    return mPools_().size();
}

std::unique_ptr<PokeData> PokeData::GetPokeDataFromGinPokeData(const GinPokeData& data) {
    ENGINE_SLOT_STATIC(PokeData, GetPokeDataFromGinPokeData, data);
    auto p = Create();
    p->mGinPokeData = data;
    p->mValue = data.mValueNoStack;
    return p;
}

int32_t PokeData::suitRank2Value(int32_t suit, int32_t rank) {
    ENGINE_SLOT_STATIC(PokeData, suitRank2Value, suit, rank);
    // The clamp keeps the rank out of the suit bits: suit 3 with rank 12 gives 48 | 12 = 60, and
    // rank 14 is stored as 13.
    return std::clamp(rank, 1, 13) | (suit << 4);
}

const std::string& PokeData::GetSuitStr(int32_t suit) {
    ENGINE_SLOT_STATIC_OVERLOAD(PokeData, GetSuitStr, "(int32_t)", suit);
    return (suit >= 0 && suit < 5) ? kSuitStrs[static_cast<size_t>(suit)] : kEmpty;
}

const std::string& PokeData::GetRankStr(int32_t rank) {
    ENGINE_SLOT_STATIC_OVERLOAD(PokeData, GetRankStr, "(int32_t)", rank);
    return (rank >= 0 && rank < 14) ? kRankStrs[static_cast<size_t>(rank)] : kEmpty;
}

}  // namespace poke
