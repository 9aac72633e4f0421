/*
 * Finds the melds one target card can take part in, all within a single step. Run indexes the
 * hand, then looks for runs in the hand, extensions of table runs, and sets, in that order. Both
 * run searches share GetRunLinkedInsertJoker, which tries the jokers in a row and passes each
 * placement to a judge that decides what is reported. The index, the target and the scratch
 * members are shared by these methods, so they rely on Run having set them up.
 */
#include "client/cards/HintNormalThrowCard.h"

#include "client/cards/RunLinked.h"
#include "client/cards/SetLinked.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

HintNormalThrowCard::HintNormalThrowCard() {
    ENGINE_SLOT_CTOR(HintNormalThrowCard);
    mEmpty_.reserve(4);
    mRanks.fill(-1);
}

HintSteps HintNormalThrowCard::Calc(const std::vector<int32_t>& skin, CardLists& res,
                                    std::weak_ptr<LinkSlots> links, const std::vector<int32_t>& obs) {
    ENGINE_SLOT(HintNormalThrowCard, Calc, skin, res, links, obs);
    mSkin_ = skin;
    if (obs.empty()) {
        CustomDebug::LogError("failed to search pile hints: no target card");
        // A search that ends at its first call, so the caller still gets a function it can step.
        return [] { return false; };
    }
    const int32_t target = obs[0];
    bool done = false;
    return [this, &res, links = std::move(links), target, done]() mutable -> bool {
        // The first call does the work and returns true so its results get collected; the second
        // returns false to end the search.
        if (done) {
            return false;
        }
        done = true;
        mCardV_ = target;
        std::shared_ptr<LinkSlots> table = links.lock();
        Run(res, table.get());
        return true;
    };
}

void HintNormalThrowCard::Run(CardLists& res, LinkSlots* links) {
    ENGINE_SLOT(HintNormalThrowCard, Run, res, links);
    mInfo_.ClearInfo();
    mInfo_.CalcInfo(mSkin_);
    const int32_t suit = (mCardV_ >> 4) & 7;
    const int32_t rank = mCardV_ & 15;
    // Keeps the array indexes below in range and turns away jokers, whose suit is 0. For example,
    // 53 is 3 * 16 + 5, so suit 3 and rank 5 pass.
    if (suit < 1 || suit > 4 || rank < 1 || rank > 13) {
        CustomDebug::LogError("failed to search pile hints: " + std::to_string(mCardV_) + " is no suit card");
        return;
    }
    GetRunLinkedInsertJoker(res, mInfo_.mSuit2Cards_[static_cast<size_t>(suit)], mCardV_,
                            &HintNormalThrowCard::JudgeRunLinked);
    GetLinkedRuns(res, links);
    GetSetLinked(res, links);
}

// Collects the free ranks nearest the card, at most one per joker on each side. With one joker, a
// card of rank 6 and a hand holding 5 and 8, the result is 4 and 7: the joker can complete 4-5-6
// or 5-6-7-8.
void HintNormalThrowCard::GetEmpty(int32_t card) {
    ENGINE_SLOT(HintNormalThrowCard, GetEmpty, card);
    mEmpty_.clear();
    const auto jokers = mInfo_.mJoker_.size();
    // The list stays empty without jokers, which makes GetRunLinkedInsertJoker judge the row as it
    // is.
    if (jokers == 0) {
        return;
    }
    const int32_t rank = card & 15;
    const RankRow& hand = mInfo_.mSuit2Cards_[static_cast<size_t>((card >> 4) & 7)];
    size_t lower = 0;
    for (int32_t r = rank - 1; r >= 1 && lower < jokers; --r) {
        if (hand[static_cast<size_t>(r)] == -1) {
            mEmpty_.insert(mEmpty_.begin(), r);  // kept ascending
            ++lower;
        }
    }
    size_t upper = 0;
    for (int32_t r = rank + 1; r <= 13 && upper < jokers; ++r) {
        if (hand[static_cast<size_t>(r)] == -1) {
            mEmpty_.push_back(r);
            ++upper;
        }
    }
}

void HintNormalThrowCard::GetRunLinkedInsertJoker(CardLists& res, RankRow& row, int32_t card, Judge judge) {
    ENGINE_SLOT(HintNormalThrowCard, GetRunLinkedInsertJoker, res, row, card, judge);
    GetEmpty(card);
    if (mEmpty_.empty()) {
        (this->*judge)(res, row, card);
        return;
    }
    // Cannot be 0 here, because GetEmpty lists nothing without jokers; so jokers - 1 below does
    // not wrap around.
    const size_t jokers = mInfo_.mJoker_.size();
    // Every placement uses all the jokers: windows of J neighbouring empty ranks.
    for (size_t end = jokers - 1; end < mEmpty_.size(); ++end) {
        // With two jokers and free ranks 3, 4, 7, 8, the windows are 3-4, 4-7 and 7-8.
        for (size_t j = 0; j < jokers; ++j) {
            row[static_cast<size_t>(mEmpty_[end - j])] = mInfo_.mJoker_[j];
        }
        (this->*judge)(res, row, card);
        // When the row belongs to the hand index, this brings it back to its indexed state, which
        // GetLinkedRuns copies later.
        for (size_t j = 0; j < jokers; ++j) {
            row[static_cast<size_t>(mEmpty_[end - j])] = -1;
        }
    }
}

CardList HintNormalThrowCard::GetRunLinkedInfinite(int32_t card, const RankRow& row) {
    ENGINE_SLOT_STATIC(HintNormalThrowCard, GetRunLinkedInfinite, card, row);
    CardList block = ListPool<int32_t>::Get();
    // The card goes in without a look at its own slot, so it counts whether or not the row holds
    // it. With 5, 7 and 8 in the row, a 6 gives 6, 5, 7, 8.
    block->push_back(card);
    const int32_t rank = card & 15;
    // Anything but -1 continues the block, including jokers and kTableMark. The walk stops at 1
    // and 13, so a block never wraps from king to ace.
    for (int32_t r = rank - 1; r >= 1 && row[static_cast<size_t>(r)] != -1; --r) {
        block->push_back(row[static_cast<size_t>(r)]);
    }
    for (int32_t r = rank + 1; r <= 13 && row[static_cast<size_t>(r)] != -1; ++r) {
        block->push_back(row[static_cast<size_t>(r)]);
    }
    return block;
}

void HintNormalThrowCard::JudgeRunLinked(CardLists& res, const RankRow& row, int32_t card) {
    ENGINE_SLOT(HintNormalThrowCard, JudgeRunLinked, res, row, card);
    CardList block = GetRunLinkedInfinite(card, row);
    if (block->size() > 2) {
        res.push_back(std::move(block));
    }
}

void HintNormalThrowCard::JudgeRunLinkedRemoveUnuse(CardLists& res, const RankRow& row, int32_t card) {
    ENGINE_SLOT(HintNormalThrowCard, JudgeRunLinkedRemoveUnuse, res, row, card);
    CardList block = GetRunLinkedInfinite(card, row);
    // The length is tested while the table's cards still count. A 6 beside a table run 3-4-5 makes
    // a block of four and passes, though only the 6 is left after the erase.
    if (block->size() < 3) {
        return;
    }
    // The marks are placeholders, not card values, and must not reach the results.
    std::erase(*block, kTableMark);
    res.push_back(std::move(block));
}

void HintNormalThrowCard::GetLinkedRuns(CardLists& res, LinkSlots* links) {
    ENGINE_SLOT(HintNormalThrowCard, GetLinkedRuns, res, links);
    if (links == nullptr) {
        return;
    }
    const int32_t suit = (mCardV_ >> 4) & 7;
    const int32_t rank = mCardV_ & 15;
    for (auto& slot : *links) {
        if (!slot || slot->GetType() != eLinkedType::eRun) {
            continue;
        }
        auto* run = dynamic_cast<RunLinked*>(slot.get());
        const std::vector<int32_t>* cards = slot->GetInfo();
        if (run == nullptr || run->mSuit() != suit || cards == nullptr) {
            continue;
        }
        // SetRank: the hand's row of the suit with the run's own ranks marked.
        mRanks = mInfo_.mSuit2Cards_[static_cast<size_t>(suit)];
        for (int32_t v : *cards) {
            int32_t r = strategyUtil::GetRealRank(v);
            if (r >= 1 && r <= 13) {
                mRanks[static_cast<size_t>(r)] = kTableMark;
            }
        }
        // A run that already holds the target's rank has no place for it.
        if (mRanks[static_cast<size_t>(rank)] != kTableMark) {
            GetRunLinkedInsertJoker(res, mRanks, mCardV_, &HintNormalThrowCard::JudgeRunLinkedRemoveUnuse);
        }
    }
}

void HintNormalThrowCard::GetSetLinked(CardLists& res, LinkSlots* links) {
    ENGINE_SLOT(HintNormalThrowCard, GetSetLinked, res, links);
    mLinkedSets_.clear();
    if (links != nullptr) {
        for (auto& slot : *links) {
            if (!slot || slot->GetType() != eLinkedType::eSet) {
                continue;
            }
            if (auto* set = dynamic_cast<SetLinked*>(slot.get())) {
                // Used as a set of ranks: only the presence of a key is read.
                mLinkedSets_[set->mRank()] = set->mRank();
            }
        }
    }
    const int32_t rank = mCardV_ & 15;
    const auto& naturals = mInfo_.mRank2Cards_[static_cast<size_t>(rank)];
    // With a set of this rank on the table, the hand's cards of the rank are offered as an
    // extension, with no minimum count and no jokers spent.
    if (mLinkedSets_.count(rank) != 0) {
        CardList hint = ListPool<int32_t>::Get();
        hint->assign(naturals.begin(), naturals.end());
        res.push_back(std::move(hint));
        return;
    }
    // A new set needs three cards and takes all the jokers: two sevens and one joker pass, one
    // seven and one joker do not.
    if (naturals.size() + mInfo_.mJoker_.size() >= 3) {
        CardList hint = ListPool<int32_t>::Get();
        hint->assign(naturals.begin(), naturals.end());
        hint->insert(hint->end(), mInfo_.mJoker_.begin(), mInfo_.mJoker_.end());
        res.push_back(std::move(hint));
    }
}

}  // namespace poke
