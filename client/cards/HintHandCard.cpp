/*
 * Searches a hand in small steps: the first call of the returned function indexes the cards, and
 * the later ones append melds to res for a growing number of jokers. The function holds this
 * object and res by reference, so both must outlive it. The rows of the index are edited in place
 * while jokers are tried, and have to be restored before the next step reads them.
 */
#include "client/cards/HintHandCard.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

HintSteps HintHandCard::Calc(const std::vector<int32_t>& skin, CardLists& res, std::weak_ptr<LinkSlots> links,
                             const std::vector<int32_t>& p3_ /*obs*/) {
    ENGINE_SLOT(HintHandCard, Calc, skin, res, links, p3_);
    mSkin_ = skin;
    int32_t step = 0;
    return [this, &res, links = std::move(links), step]() mutable -> bool {
        if (step == 0) {
            res.clear();
            mCalcInfo_.ClearInfo();
            mCalcInfo_.CalcInfo(mSkin_);
            ++step;
            return true;
        }
        const int32_t jokers = static_cast<int32_t>(mCalcInfo_.mJoker_.size());
        // Steps 1 to 3 give k = 0, steps 4 to 6 give k = 1. With two jokers, step 10 gives k = 3
        // and ends the search.
        const int32_t k = (step - 1) / 3;
        if (k > jokers) {
            return false;
        }
        switch ((step - 1) % 3) {
            case 0:
                GetJokerLinked(k, res);
                break;
            case 1:
                GetRankJokerLinked(k, res);
                break;
            default: {
                // Locked only for this step: the table can go away between steps, and GetLinkedEat
                // then gets null and adds nothing.
                std::shared_ptr<LinkSlots> table = links.lock();
                GetLinkedEat(k, res, table.get());
                break;
            }
        }
        ++step;
        return true;
    };
}

void HintHandCard::GetJokerLinked(int32_t k, CardLists& res) {
    ENGINE_SLOT(HintHandCard, GetJokerLinked, k, res);
    for (size_t s = 1; s <= 4; ++s) {
        RankRow& row = mCalcInfo_.mSuit2Cards_[s];
        if (k == 0) {
            strategyUtil::GetLinked(row, res, 3);
            continue;
        }
        // Each candidate lists the slots of the row that take jokers in one trial.
        for (const auto& candidate : strategyUtil::Insert2Empty(row, k)) {
            const size_t n = std::min(candidate->size(), static_cast<size_t>(k));
            for (size_t j = 0; j < n; ++j) {
                row[static_cast<size_t>((*candidate)[j])] = mCalcInfo_.mJoker_[j];
            }
            strategyUtil::GetLinked(row, res, 3);
            // Empties the slots again, or the next candidate and GetLinkedEat would see jokers as
            // cards of this suit.
            for (size_t j = 0; j < n; ++j) {
                row[static_cast<size_t>((*candidate)[j])] = -1;
            }
        }
    }
}

void HintHandCard::GetRankJokerLinked(int32_t k, CardLists& res) {
    ENGINE_SLOT(HintHandCard, GetRankJokerLinked, k, res);
    // One joker can stand in for the third card: two sevens pass with k = 1, but three are needed
    // with k = 0.
    const size_t need = k == 0 ? 3 : 2;
    const auto jokers = std::min(static_cast<size_t>(k), mCalcInfo_.mJoker_.size());
    for (size_t r = 1; r <= 13; ++r) {
        const auto& naturals = mCalcInfo_.mRank2Cards_[r];
        if (naturals.size() < need) {
            continue;
        }
        CardList hint = ListPool<int32_t>::Get();
        hint->insert(hint->end(), naturals.begin(), naturals.end());
        hint->insert(hint->end(), mCalcInfo_.mJoker_.begin(),
                     mCalcInfo_.mJoker_.begin() + static_cast<std::ptrdiff_t>(jokers));
        res.push_back(std::move(hint));
    }
}

void HintHandCard::GetLinkedEat(int32_t k, CardLists& res, LinkSlots* links) {
    ENGINE_SLOT(HintHandCard, GetLinkedEat, k, res, links);
    if (links == nullptr) {
        return;
    }
    for (auto& slot : *links) {
        if (slot) {
            slot->eatCard(mCalcInfo_.mSuit2Cards_, mCalcInfo_.mRank2Cards_, mCalcInfo_.mJoker_, k, res);
        }
    }
}

}  // namespace poke
