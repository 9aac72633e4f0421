#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/cards/strategyUtil.h"
#include "client/core/ICustomCache.h"
#include "client/core/NewTypePool.h"

namespace poke {

class RummySeleData;

enum class eLinkedType : int32_t { eNone = 0, eRun = 1, eSet = 2 };

// [suit][rank]: the hand's card of that suit and rank, -1 when absent.
using SuitRankTable = std::array<RankRow, 5>;
// [rank]: the hand's natural cards of that rank.
using RankCards = std::array<std::vector<int32_t>, 14>;

// One table meld of Rummy 500 (or the undecided new meld) as a link node:
// whether a selection can join it, where its jokers may stand, and which hand
// cards could extend it. Nodes are pooled; a node keeps what its last Connect
// worked out for the Select and Confire that follow.
class IRummyLinked : public ICustomCache {
public:
    // The table meld's cards, or none.
    virtual const std::vector<int32_t>* GetInfo() const = 0;
    virtual eLinkedType GetType() const = 0;
    virtual bool Connect(RummySeleData& data) = 0;
    virtual void Select(RummySeleData& data) = 0;
    virtual void Confire(RummySeleData& data, int32_t idx) = 0;
    // Appends the hand-card lists that would extend this meld, using at most
    // jokerCount of the jokers.
    virtual void eatCard(const SuitRankTable& suitRank, const RankCards& rankCount,
                         const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) = 0;
};

// Returns a pooled node to its own type's pool (CacheDispose first).
struct LinkedReturner {
    void (*mReturn)(IRummyLinked*) = nullptr;
    void operator()(IRummyLinked* node) const {
        if (node != nullptr && mReturn != nullptr) {
            mReturn(node);
        }
    }
};
// A pooled node of any kind; an empty handle is an empty slot.
using LinkedHandle = std::unique_ptr<IRummyLinked, LinkedReturner>;

template <class T>
LinkedHandle TakeLinked() {
    return LinkedHandle(NewTypePool<T>::Get().release(), LinkedReturner{[](IRummyLinked* node) {
                            typename NewTypePool<T>::Returner{}(static_cast<T*>(node));
                        }});
}

// The table's link slots: 0 to 17 the table melds by server group index, 18 the new meld.
using LinkSlots = std::array<LinkedHandle, 19>;

}  // namespace poke
