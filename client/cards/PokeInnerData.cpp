/*
 * Keeps one meld as an ordered list of card values and decides which further cards may join it.
 * The kind is derived from the end cards and cached, and the direction of a run is read from its
 * first two cards; together they tell the union and need methods which rank fits at which end.
 * UnionListPoke drives these methods in a loop to pull loose cards out of a hand, while
 * UnionInnerData joins two whole runs. A refused card or run leaves the meld unchanged.
 */
#include "client/cards/PokeInnerData.h"

#include <algorithm>

#include "client/cards/PokeData.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
int32_t rankOf(int32_t v) {
    return v & 15;
}
int32_t suitOf(int32_t v) {
    return (v >> 4) & 7;
}
}  // namespace

PokeInnerData::PokeInnerData() = default;

PokeInnerData::PokeInnerData(std::vector<int32_t> pokes) {
    ENGINE_SLOT_CTOR_OVERLOAD(PokeInnerData, "(vector<int32_t>)", pokes);
    if (pokes.size() < 2) {
        CustomDebug::LogError("这个搭子长度小于了2");
        return;
    }
    mPokes_ = std::move(pokes);
}

PokeInnerData::PokeInnerData(int32_t a, int32_t b) {
    ENGINE_SLOT_CTOR_OVERLOAD(PokeInnerData, "(int32_t,int32_t)", a, b);
    mPokes_.reserve(5);
    mPokes_.push_back(a);
    mPokes_.push_back(b);
}

PokeInnerData::PokeInnerData(int32_t a, int32_t b, int32_t c) {
    ENGINE_SLOT_CTOR_OVERLOAD(PokeInnerData, "(int32_t,int32_t,int32_t)", a, b, c);
    // Room for five values lets a three-card meld take two more cards before the vector has to
    // grow.
    mPokes_.reserve(5);
    Assign(a, b, c);
}

void PokeInnerData::Assign(int32_t a, int32_t b, int32_t c) {
    ENGINE_SLOT(PokeInnerData, Assign, a, b, c);
    mPokes_.clear();
    mPokes_.push_back(a);
    mPokes_.push_back(b);
    mPokes_.push_back(c);
    mTag = 0;
    // The cached kind must go too: a reused meld that was a set would otherwise still answer eSame
    // for a run.
    mType_ = ePokeConnectType::eNone;
}

ePokeConnectType PokeInnerData::mType() {
    ENGINE_SLOT(PokeInnerData, mType);
    if (mType_ == ePokeConnectType::eNone) {
        // Too few cards give eNone without caching it, so the kind can still be settled once more
        // cards are in.
        if (mPokes_.size() < 2) {
            return ePokeConnectType::eNone;
        }
        // Only the two end cards are compared: ranks 7, 7, 7 give eSame and 5, 6, 7 give eConnect.
        // What lies between them is not checked.
        mType_ = rankOf(mPokes_.front()) == rankOf(mPokes_.back()) ? ePokeConnectType::eSame
                                                                   : ePokeConnectType::eConnect;
    }
    return mType_;
}

// True for a run that climbs from left to right. Whole values are compared, which amounts to
// comparing ranks because the cards of a run share a suit. Sets and melds of fewer than two cards
// answer false, so false alone does not mean a falling run.
bool PokeInnerData::isPreLittle() {
    ENGINE_SLOT(PokeInnerData, isPreLittle);
    if (mType() == ePokeConnectType::eSame || mPokes_.size() < 2) {
        return false;
    }
    return mPokes_[0] < mPokes_[1];
}

void PokeInnerData::Sort() {
    ENGINE_SLOT(PokeInnerData, Sort);
    std::sort(mPokes_.begin(), mPokes_.end());
}

bool PokeInnerData::ContainPoke(int32_t value) const {
    ENGINE_SLOT(PokeInnerData, ContainPoke, value);
    return std::find(mPokes_.begin(), mPokes_.end(), value) != mPokes_.end();
}

bool PokeInnerData::LeftUnion(int32_t value) {
    ENGINE_SLOT(PokeInnerData, LeftUnion, value);
    switch (mType()) {
        case ePokeConnectType::eConnect: {
            int32_t first = mPokes_.front();
            // The left end grows against the direction of the run: 5, 6, 7 wants a 4 and 9, 8, 7
            // wants a 10. The wanted rank is not clamped, so a rising run that starts with an ace
            // wants rank 0 and does not wrap round to the king.
            int32_t want = isPreLittle() ? rankOf(first) - 1 : rankOf(first) + 1;
            if (suitOf(value) != suitOf(first) || rankOf(value) != want) {
                return false;
            }
            mPokes_.insert(mPokes_.begin(), value);
            return true;
        }
        case ePokeConnectType::eSame:
            if (rankOf(value) != rankOf(mPokes_.front())) {
                return false;
            }
            mPokes_.insert(mPokes_.begin(), value);
            return true;
        default:
            return false;
    }
}

bool PokeInnerData::RightUnion(int32_t value) {
    ENGINE_SLOT(PokeInnerData, RightUnion, value);
    switch (mType()) {
        case ePokeConnectType::eConnect: {
            int32_t last = mPokes_.back();
            int32_t want = isPreLittle() ? rankOf(last) + 1 : rankOf(last) - 1;
            if (suitOf(value) != suitOf(last) || rankOf(value) != want) {
                return false;
            }
            mPokes_.push_back(value);
            return true;
        }
        case ePokeConnectType::eSame:
            // The cards of a set share one rank, so the front card serves as the reference at this
            // end as well.
            if (rankOf(value) != rankOf(mPokes_.front())) {
                return false;
            }
            mPokes_.push_back(value);
            return true;
        default:
            return false;
    }
}

// Tries the left end of a run first, then the right; one suit check covers both ends. A set takes
// the card at the back.
bool PokeInnerData::UnionPoke(int32_t value) {
    ENGINE_SLOT(PokeInnerData, UnionPoke, value);
    switch (mType()) {
        case ePokeConnectType::eConnect: {
            int32_t first = mPokes_.front();
            if (suitOf(value) != suitOf(first)) {
                return false;
            }
            bool up = isPreLittle();
            if (rankOf(value) == (up ? rankOf(first) - 1 : rankOf(first) + 1)) {
                mPokes_.insert(mPokes_.begin(), value);
                return true;
            }
            int32_t last = mPokes_.back();
            if (rankOf(value) == (up ? rankOf(last) + 1 : rankOf(last) - 1)) {
                mPokes_.push_back(value);
                return true;
            }
            return false;
        }
        case ePokeConnectType::eSame:
            if (rankOf(value) != rankOf(mPokes_.front())) {
                return false;
            }
            mPokes_.push_back(value);
            return true;
        default:
            return false;
    }
}

int32_t PokeInnerData::NeedRank() {
    ENGINE_SLOT(PokeInnerData, NeedRank);
    // -1 stands for no rank wanted; runs and melds without a known kind return it.
    return mType() == ePokeConnectType::eSame ? rankOf(mPokes_.front()) : -1;
}

// At an ace or king end the clamp names the end card itself, which is already
// tagged and so matches nothing.
int32_t PokeInnerData::LeftNeedValue() {
    ENGINE_SLOT(PokeInnerData, LeftNeedValue);
    if (mType() != ePokeConnectType::eConnect) {
        return -1;
    }
    int32_t first = mPokes_.front();
    int32_t r = isPreLittle() ? rankOf(first) - 1 : rankOf(first) + 1;
    // Same layout as PokeData::mValue, so the result can be compared with it directly: for 37, 38,
    // 39 (suit 2, ranks 5 to 7) the left need is 36 and the right need is 40.
    return suitOf(first) * 16 + std::clamp(r, 1, 13);
}

int32_t PokeInnerData::RightNeedValue() {
    ENGINE_SLOT(PokeInnerData, RightNeedValue);
    if (mType() != ePokeConnectType::eConnect) {
        return -1;
    }
    int32_t last = mPokes_.back();
    int32_t r = isPreLittle() ? rankOf(last) + 1 : rankOf(last) - 1;
    return suitOf(last) * 16 + std::clamp(r, 1, 13);
}

// Set mTag before the call, since a card given tag 0 would still count as loose. A run grows to
// the left as far as it can, then to the right; a set takes at most one card, so three of a kind
// becomes four.
void PokeInnerData::UnionListPoke(const std::vector<PokeData*>& remainL) {
    ENGINE_SLOT(PokeInnerData, UnionListPoke, remainL);
    auto findUntagged = [&remainL](auto match) -> PokeData* {
        for (PokeData* p : remainL) {
            if (p != nullptr && p->mTag == 0 && match(*p)) {
                return p;
            }
        }
        return nullptr;
    };
    if (mType() != ePokeConnectType::eSame) {
        while (true) {
            int32_t need = LeftNeedValue();
            PokeData* p = findUntagged([need](const PokeData& d) { return d.mValue == need; });
            // LeftUnion has the last word because LeftNeedValue clamps. For A, 2, 3 the need is
            // the ace again; if a second untagged ace is in the list, LeftUnion wants rank 0,
            // refuses it and ends the loop.
            if (p == nullptr || !LeftUnion(p->mValue)) {
                break;
            }
            // Tagging takes the card out of the next search.
            p->mTag = mTag;
        }
        while (true) {
            int32_t need = RightNeedValue();
            PokeData* p = findUntagged([need](const PokeData& d) { return d.mValue == need; });
            if (p == nullptr || !RightUnion(p->mValue)) {
                break;
            }
            p->mTag = mTag;
        }
        return;
    }
    int32_t need = NeedRank();
    PokeData* p = findUntagged([need](const PokeData& d) { return d.mRank() == need; });
    if (p != nullptr && UnionPoke(p->mValue)) {
        p->mTag = mTag;
    }
}

// Both melds should be runs; MarkTHS skips sets on the left, and the comparison of kinds then
// rejects a set on the right. Retagging the cards of right and dropping it from the list is left
// to the caller.
bool PokeInnerData::UnionInnerData(PokeInnerData& left, PokeInnerData& right) {
    ENGINE_SLOT_STATIC(PokeInnerData, UnionInnerData, left, right);
    if (left.mPokes_.empty() || right.mPokes_.empty()) {
        return false;
    }
    if (left.mType() != right.mType() || left.isPreLittle() != right.isPreLittle()) {
        return false;
    }
    if (suitOf(left.mPokes_.front()) != suitOf(right.mPokes_.front())) {
        return false;
    }
    // Only the seam is tested: 3, 4, 5 followed by 6, 7, 8 joins because 5 + 1 = 6. The other
    // cards of right are taken to be in order already.
    int32_t lastRank = rankOf(left.mPokes_.back());
    int32_t want = left.isPreLittle() ? lastRank + 1 : lastRank - 1;
    if (rankOf(right.mPokes_.front()) != want) {
        return false;
    }
    left.mPokes_.insert(left.mPokes_.end(), right.mPokes_.begin(), right.mPokes_.end());
    return true;
}

}  // namespace poke
