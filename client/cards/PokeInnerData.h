#pragma once

#include <cstdint>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

class PokeData;

enum class ePokeConnectType : int32_t { eNone = 0, eSame = 1, eConnect = 2 };

// One meld found by the 10-card analysis: card values in meld order (a run
// from one end to the other), its tag, and its kind, fixed once known.
class PokeInnerData {
public:
    PokeInnerData();
    // Takes the list itself; fewer than 2 values are refused (logged) and the
    // meld stays empty.
    explicit PokeInnerData(std::vector<int32_t> pokes);
    PokeInnerData(int32_t a, int32_t b);
    PokeInnerData(int32_t a, int32_t b, int32_t c);

    // Reuse of a pooled meld: the values given, no tag, kind unknown.
    void Assign(int32_t a, int32_t b, int32_t c);

    std::vector<int32_t>& mPokes() {
        ENGINE_SLOT_OVERLOAD(PokeInnerData, mPokes, "()");
        return mPokes_;
    }
    const std::vector<int32_t>& mPokes() const {
        ENGINE_SLOT_OVERLOAD(PokeInnerData, mPokes, "() const");
        return mPokes_;
    }
    void SetPokes(std::vector<int32_t> pokes) {
        ENGINE_SLOT(PokeInnerData, SetPokes, pokes);
        mPokes_ = std::move(pokes);
    }
    int32_t mTag = 0;

    // Worked out on first request with two or more cards, then kept even when
    // cards are added later.
    ePokeConnectType mType();
    bool isPreLittle();
    int32_t LeftValue() const {
        ENGINE_SLOT(PokeInnerData, LeftValue);
        return mPokes_.empty() ? -1 : mPokes_.front();
    }
    int32_t RightValue() const {
        ENGINE_SLOT(PokeInnerData, RightValue);
        return mPokes_.empty() ? -1 : mPokes_.back();
    }

    void Sort();
    bool ContainPoke(int32_t value) const;

    bool UnionPoke(int32_t value);
    bool LeftUnion(int32_t value);
    bool RightUnion(int32_t value);

    int32_t NeedRank();
    int32_t LeftNeedValue();
    int32_t RightNeedValue();

    // Absorbs matching untagged cards of the list and tags them with this meld's tag.
    void UnionListPoke(const std::vector<PokeData*>& remainL);

    // Appends run `right` to run `left` when it continues it; `right` is left as it is.
    static bool UnionInnerData(PokeInnerData& left, PokeInnerData& right);

private:
    std::vector<int32_t> mPokes_;
    ePokeConnectType mType_ = ePokeConnectType::eNone;
};

}  // namespace poke
