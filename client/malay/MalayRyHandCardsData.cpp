/*
 * Keeps the two lists of the own hand in step: mCards is the confirmed hand, mClientCards the one
 * shown, which runs ahead while a play is pending. A play leaves the shown list first; success
 * then takes it out of mCards, while failure copies mCards back. The hand row is laid from
 * mClientCards, so each list change has to come before RefreshCardList.
 */
#include <algorithm>
#include <map>

#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyRecords.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Removes one copy only: erasing 7 from {7, 7, 9} leaves {7, 9}.
bool EraseFirst(std::vector<int32_t>& list, int32_t v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void MalayRyHandCardsData::RemoveLocalCards(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyHandCardsData, RemoveLocalCards, cards);
    if (cards.empty()) return;
    for (int32_t v : cards) EraseFirst(mClientCards, MalayRyCardValue::Plain(v));
    MalayRyHandCardsManager::Instance().RefreshCardList();
}

void MalayRyHandCardsData::UpdateOrFreshServerCardsWhenSuccess(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyHandCardsData, UpdateOrFreshServerCardsWhenSuccess, cards);
    bool removed = false;
    // EraseFirst stands left of the || so that it runs for every card; the other way round, the
    // first hit would short-circuit the remaining erasures.
    for (int32_t v : cards) removed = EraseFirst(mCards, MalayRyCardValue::Plain(v)) || removed;
    mClientCards = mCards;
    if (removed) MalayRyHandCardsManager::Instance().RefreshCardList();
}

void MalayRyHandCardsData::UpdateOrFreshServerCardsWhenFail() {
    ENGINE_SLOT(MalayRyHandCardsData, UpdateOrFreshServerCardsWhenFail);
    mClientCards = mCards;
    MalayRyHandCardsManager::Instance().RefreshCardList();
}

void MalayRyHandCardsData::UpdateServerDataWhenOrderChange() {
    // Each pending card stays behind the shown card it followed. With mCards {3, 7, 8, 9} and
    // shown {9, 7}, 3 leads, 8 follows 7, and the result is {3, 9, 7, 8}.
    ENGINE_SLOT(MalayRyHandCardsData, UpdateServerDataWhenOrderChange);
    // Plain copying would drop the pending cards: a refusal then restores a
    // hand without them while the table gives them back.
    std::map<int32_t, int32_t> shown;
    for (int32_t v : mClientCards) ++shown[v];
    std::vector<int32_t> leading;
    std::map<int32_t, std::vector<int32_t>> followers;
    bool anchored = false;
    int32_t anchor = 0;
    for (int32_t v : mCards) {
        auto it = shown.find(v);
        if (it != shown.end() && it->second > 0) {
            --it->second;
            anchor = v;
            anchored = true;
        } else {
            (anchored ? followers[anchor] : leading).push_back(v);
        }
    }
    std::vector<int32_t> next = leading;
    next.reserve(mCards.size() + mClientCards.size());
    for (int32_t v : mClientCards) {
        next.push_back(v);
        auto it = followers.find(v);
        if (it == followers.end()) continue;
        next.insert(next.end(), it->second.begin(), it->second.end());
        // Dropped once used, or a second shown card of the same value would insert the followers
        // again.
        followers.erase(it);
    }
    mCards = std::move(next);
}

void MalayRyHandCardsData::RstData() {
    ENGINE_SLOT(MalayRyHandCardsData, RstData);
    mCards.clear();
    mClientCards.clear();
}

std::vector<int32_t> MalayRyHandCardsData::GetSameCards(int32_t value) const {
    ENGINE_SLOT(MalayRyHandCardsData, GetSameCards, value);
    std::vector<int32_t> out;
    const int32_t suit = MalayRyCardValue::Suit(value);
    const int32_t rank = MalayRyCardValue::Rank(value);
    // Compares suit and rank, not whole values, so both copies of a card are found.
    for (int32_t v : mClientCards)
        if (MalayRyCardValue::Suit(v) == suit && MalayRyCardValue::Rank(v) == rank) out.push_back(v);
    return out;
}

}  // namespace poke
