#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/core/Singleton.h"
#include "client/malay/MalayRyTableItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Which own hand cards get a tip point at the start of a turn, and whether
// any play is possible at all (without one the client folds).
class MalayRyPointTiper : public Singleton<MalayRyPointTiper> {
    friend class Singleton<MalayRyPointTiper>;

public:
    // What the hand does with a decision: mark every card, or clear the
    // marks and mark the cards of these values (joker stand-ins ignored).
    struct Hooks {
        std::function<void()> markAll;
        std::function<void(const std::vector<int32_t>&)> markCards;
    };
    static void SetHooks(Hooks hooks);

    // `plays`: the resulting group of each play the search found for the
    // own hand, in the search's order.
    void FreshHandCardsTips(const std::vector<MalayRyItemPtr>& plays);
    void DoTip();
    bool HasPossible() const {
        ENGINE_SLOT(MalayRyPointTiper, HasPossible);
        return mIsPossible;
    }
    // The printed jokers of the shown hand, in hand order.
    static std::vector<int32_t> GetHandCardsJoker();

    bool mIsPossible = false;
    bool mIsAll = false;
    std::optional<std::vector<int32_t>> mCurTips;

private:
    MalayRyPointTiper() = default;
    static inline Hooks sHooks_;
};

}  // namespace poke
