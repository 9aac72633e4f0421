/*
 * Marks melds in a hand by tag and derives gin, knock and the discard from what stays untagged.
 * Begin attaches the caller's list, CopyOri makes working copies, MarkTHS and MarkSame tag
 * neighbouring cards and record the melds in a CalcResult, and SetTag carries the tags back to the
 * hand by card value. isGen and isKike then read the tags of the attached hand, so they need a
 * call between Begin and End, whereas the discard is chosen from mBestResult_. The marking passes
 * look only at neighbours, so the order of their input decides what they find.
 */
#include "client/cards/PokeStrategy.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Starts at 1 because 0 marks a card outside any meld.
int32_t PokeStrategy::mTag_ = 1;

namespace {
int32_t pointOf(const PokeData& p) {
    // Court cards count ten: rank 13 gives min(13, 10) = 10, and an ace gives 1.
    return std::min(p.mRank(), 10);
}
}  // namespace

PokeStrategy::PokeStrategy(int32_t canKikeVal) : mCanKikeVal(canKikeVal) {
    ENGINE_SLOT_CTOR(PokeStrategy, canKikeVal);
    mOrder_.reserve(16);
    mTaken_.reserve(16);
}

PokeStrategy::~PokeStrategy() = default;

void PokeStrategy::Begin(PokeList& data) {
    ENGINE_SLOT(PokeStrategy, Begin, data);
    // Only a pointer is kept, so the list must stay alive until End.
    mData_ = &data;
    for (auto& p : data) {
        p->mTag = 0;
        p->mTag1 = 0;
    }
}

void PokeStrategy::End() {
    ENGINE_SLOT(PokeStrategy, End);
    // mBestResult_ is left alone here, so the discard does not depend on the hand still being
    // attached.
    mData_ = nullptr;
}

bool PokeStrategy::isGen() {
    ENGINE_SLOT(PokeStrategy, isGen);
    if (mData_ == nullptr || mData_->size() < 11) {
        return false;
    }
    auto loose = std::count_if(mData_->begin(), mData_->end(), [](const auto& p) { return p->mTag == 0; });
    // With eleven cards, the one loose card allowed is the discard; zero means the melds use the
    // whole hand.
    return loose <= 1;
}

bool PokeStrategy::isKike(int32_t& kikeNum, int32_t& noTagMaxCard) {
    ENGINE_SLOT(PokeStrategy, isKike, kikeNum, noTagMaxCard);
    noTagMaxCard = 0;
    kikeNum = 0;
    if (mData_ == nullptr) {
        return false;
    }
    int count = 0;
    for (const auto& p : *mData_) {
        if (p->mTag == 0) {
            kikeNum += pointOf(*p);
            noTagMaxCard = std::max(noTagMaxCard, pointOf(*p));
            ++count;
        }
    }
    // The largest loose card is thrown, so it does not count: K, 5, 2 makes 17 - 10 = 7 to hold
    // against mCanKikeVal. Fewer than two loose cards is isGen's case. When this test fails,
    // kikeNum still holds the full sum, here 17.
    if (count < 2 || kikeNum - noTagMaxCard > mCanKikeVal || mData_->size() != 11) {
        return false;
    }
    kikeNum = std::max(0, kikeNum - noTagMaxCard);
    return true;
}

GinPokeData PokeStrategy::GetGinOrKikeDiscardCard() {
    ENGINE_SLOT(PokeStrategy, GetGinOrKikeDiscardCard);
    const GinPokeData zeroed(0, 0);
    if (mBestResult_ == nullptr) {
        CustomDebug::LogError("当前没有最有解！");
        return zeroed;
    }
    const PokeData* best = nullptr;
    for (const auto& p : mBestResult_->mMarkedData) {
        // Compares ranks, not points, so a king goes before a ten although both count ten. Among
        // equal ranks the first one found stays.
        if (p->mTag == 0 && (best == nullptr || p->mRank() > best->mRank())) {
            best = p.get();
        }
    }
    if (best != nullptr) {
        return best->mGinPokeData;
    }
    // No loose card is left, so a meld must give one up. Only melds of four or more qualify, since
    // they still have three cards afterwards, and taking the right end keeps a run unbroken.
    for (const auto& meld : mBestResult_->mLis) {
        if (meld->mPokes().size() <= 3) {
            continue;
        }
        int32_t v = meld->RightValue();
        for (const auto& p : mBestResult_->mMarkedData) {
            if (p->mValue == v) {
                return p->mGinPokeData;
            }
        }
        CustomDebug::LogError("没有找到value：" + std::to_string(v) + ",在mBestResult.mMarkedData中");
    }
    return zeroed;
}

void PokeStrategy::SortValue(PokeList& list) {
    ENGINE_SLOT_STATIC(PokeStrategy, SortValue, list);
    // The suit sits above the rank bits, so this groups by suit and climbs by rank within it,
    // which puts the cards of a run side by side for MarkTHS.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->mValue < b->mValue; });
}

void PokeStrategy::SortRank(PokeList& list) {
    ENGINE_SLOT_STATIC(PokeStrategy, SortRank, list);
    // Brings equal ranks together for MarkSame. The order of suits within a rank is unspecified,
    // as std::sort is not stable.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->mRank() < b->mRank(); });
}

void PokeStrategy::BeginMark() {
    ENGINE_SLOT_STATIC(PokeStrategy, BeginMark);
    // Numbering restarts here, so tags from different passes must not be compared with each other.
    mTag_ = 1;
}
void PokeStrategy::EndMark() {
    ENGINE_SLOT_STATIC(PokeStrategy, EndMark);
    mTag_ = 1;
}

void PokeStrategy::ClearTag(PokeList& data) {
    ENGINE_SLOT_STATIC(PokeStrategy, ClearTag, data);
    for (auto& p : data) {
        // mTag1 is kept, unlike in Begin.
        p->mTag = 0;
    }
}

void PokeStrategy::CopyOri(PokeList& ori) {
    ENGINE_SLOT(PokeStrategy, CopyOri, ori);
    // Without an attached hand the count is 0, and the list is emptied into the pool.
    const size_t count = mData_ == nullptr ? 0 : mData_->size();
    // The list's own copies from the previous analysis are refilled in place;
    // any surplus goes back to the pool.
    while (ori.size() > count) {
        PokeData::Release(std::move(ori.back()));
        ori.pop_back();
    }
    while (ori.size() < count) {
        ori.push_back(PokeData::Create());
    }
    for (size_t i = 0; i < count; ++i) {
        const PokeData& src = *(*mData_)[i];
        PokeData& copy = *ori[i];
        copy.mValue = src.mValue;
        copy.mGinPokeData = src.mGinPokeData;
        // Refilled copies still carry the tags of their last pass, and the marking passes skip
        // tagged cards.
        copy.mTag = 0;
        copy.mTag1 = 0;
    }
}

void PokeStrategy::MarkTHS(PokeList& poke, CalcResult& info) {
    ENGINE_SLOT_STATIC(PokeStrategy, MarkTHS, poke, info);
    size_t i = 0;
    while (i + 2 < poke.size()) {
        PokeData& a = *poke[i];
        PokeData& b = *poke[i + 1];
        PokeData& c = *poke[i + 2];
        int32_t step = b.mRank() - a.mRank();
        // The step may be 1 or -1, so rising and falling input both work, but it must be the same
        // twice. Q, K, A fails: the steps are 1 and -12.
        bool run = a.mTag == 0 && b.mTag == 0 && c.mTag == 0 && (step == 1 || step == -1) &&
                   a.mSuit() == b.mSuit() && b.mSuit() == c.mSuit() && c.mRank() - b.mRank() == step;
        if (!run) {
            ++i;
            continue;
        }
        a.mTag = b.mTag = c.mTag = mTag_;
        info.NewMeld(a.mValue, b.mValue, c.mValue).mTag = mTag_;
        ++mTag_;
        // Tagged cards are skipped as a block: 3 to 9 of one suit gives 3-4-5 and 6-7-8, and the 9
        // stays loose.
        i += 3;
    }

    // Two runs found one after the other may continue each other: six cards in a row are one meld.
    size_t e = 0;
    while (e + 1 < info.mLis.size()) {
        PokeInnerData& entry = *info.mLis[e];
        if (entry.mType() == ePokeConnectType::eSame) {
            ++e;
            continue;
        }
        PokeInnerData& next = *info.mLis[e + 1];
        if (!PokeInnerData::UnionInnerData(entry, next)) {
            ++e;
            continue;
        }
        // Must run before RemoveMeld, as it still reads next. Afterwards e stays put, so the grown
        // run can also take the meld that follows: 1-3, 4-6 and 7-9 end up as one.
        for (auto& p : poke) {
            if (next.ContainPoke(p->mValue)) {
                p->mTag = entry.mTag;
            }
        }
        info.RemoveMeld(e + 1);
    }
}

void PokeStrategy::MarkSame(PokeList& poke, CalcResult& info) {
    ENGINE_SLOT_STATIC(PokeStrategy, MarkSame, poke, info);
    // Length of the current streak of untagged equal ranks, counting the card at p.
    int inRow = 1;
    for (size_t p = 0; p + 1 < poke.size(); ++p) {
        PokeData& a = *poke[p];
        PokeData& b = *poke[p + 1];
        if (a.mTag != 0 || b.mTag != 0 || !isSameValue(a, b)) {
            inRow = 1;
            continue;
        }
        if (++inRow < 3) {
            continue;
        }
        // A streak of three ends at p + 1, so it began at p - 1, which exists because the count
        // needs two steps to reach 3. With four sevens the first three are tagged and the fourth
        // stays loose.
        PokeData& first = *poke[p - 1];
        first.mTag = a.mTag = b.mTag = mTag_;
        info.NewMeld(first.mValue, a.mValue, b.mValue).mTag = mTag_;
        ++mTag_;
        inRow = 1;
    }
}

void PokeStrategy::SetTag(PokeList& data, bool moveToLeft) {
    ENGINE_SLOT(PokeStrategy, SetTag, data, moveToLeft);
    if (mData_ == nullptr) {
        return;
    }
    PokeList& hand = *mData_;
    // Old tags go first, or cards that the new pass left loose would keep their previous meld.
    ClearTag(hand);
    auto findIn = [&hand](int32_t value) -> size_t {
        for (size_t i = 0; i < hand.size(); ++i) {
            if (hand[i]->mValue == value) {
                return i;
            }
        }
        return hand.size();
    };
    if (!moveToLeft) {
        for (const auto& p : data) {
            size_t i = findIn(p->mValue);
            if (i < hand.size()) {
                hand[i]->mTag = p->mTag;
            }
        }
        return;
    }
    // New order: the melded cards in the pass's order, then the rest as they were.
    mTaken_.assign(hand.size(), false);
    mOrder_.clear();
    for (const auto& p : data) {
        if (p->mTag == 0) {
            continue;
        }
        for (size_t i = 0; i < hand.size(); ++i) {
            // mTaken_ lets a hand card be claimed once, so two copies of the same value end up on
            // two different cards.
            if (!mTaken_[i] && hand[i]->mValue == p->mValue) {
                hand[i]->mTag = p->mTag;
                mTaken_[i] = true;
                mOrder_.push_back(hand[i].get());
                break;
            }
        }
    }
    for (size_t i = 0; i < hand.size(); ++i) {
        if (!mTaken_[i]) {
            mOrder_.push_back(hand[i].get());
        }
    }
    // Reorder the owners in place to match mOrder_.
    for (size_t i = 0; i < mOrder_.size(); ++i) {
        for (size_t j = i; j < hand.size(); ++j) {
            if (hand[j].get() == mOrder_[i]) {
                std::swap(hand[i], hand[j]);
                break;
            }
        }
    }
}

}  // namespace poke
