/*
 * Decides from the found plays, the jokers in hand and the groups on the table which cards to mark
 * and whether a play exists. FreshHandCardsTips clears the last decision, stores the new one in
 * mIsPossible, mIsAll and mCurTips, and ends in DoTip, which passes it to one of the installed
 * hooks. HasPossible therefore answers for the latest refresh only.
 */
#include "client/malay/MalayRyPointTiper.h"

#include <algorithm>
#include <utility>

#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"

namespace poke {

namespace {

// A group can take one more card while it holds at most 12.
constexpr size_t kRoomLeftBelow = 12;

}  // namespace

void MalayRyPointTiper::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(MalayRyPointTiper, SetHooks, hooks);
    sHooks_ = std::move(hooks);
}

std::vector<int32_t> MalayRyPointTiper::GetHandCardsJoker() {
    ENGINE_SLOT_STATIC(MalayRyPointTiper, GetHandCardsJoker);
    std::vector<int32_t> jokers;
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return jokers;
    for (int32_t card : data->mHandCard.mClientCards)
        if (MalayRyCardValue::IsJoker(card)) jokers.push_back(card);
    return jokers;
}

void MalayRyPointTiper::FreshHandCardsTips(const std::vector<MalayRyItemPtr>& plays) {
    ENGINE_SLOT(MalayRyPointTiper, FreshHandCardsTips, plays);
    mIsPossible = false;
    mIsAll = false;
    mCurTips.reset();
    std::vector<MalayRyItemPtr> groups;
    for (const MalayRyItemPtr& play : plays)
        if (play) groups.push_back(play);
    const std::vector<int32_t> jokers = GetHandCardsJoker();
    // Two jokers decide alone, whatever the search found. mCurTips stays unset, as mIsAll makes
    // DoTip mark the whole hand.
    if (jokers.size() >= 2) {
        mIsPossible = true;
        mIsAll = true;
    } else if (groups.empty()) {
        MalayRyData* data = MalayRyDataUtil::mData();
        if (jokers.size() == 1 && data) {
            // A lone joker without a found play counts only if some table group has room: a group
            // of 12 cards still accepts it, one of 13 does not. With no joker, or no such group,
            // mIsPossible stays false.
            const auto& table = data->mTable.GetExistedGroups();
            const bool room = std::any_of(table.begin(), table.end(), [](const auto& slot) {
                return slot.second && slot.second->Cards().size() <= kRoomLeftBelow;
            });
            if (room) {
                mCurTips = jokers;
                mIsPossible = true;
            }
        }
    } else {
        // Joins the groups without repeats, then adds the joker, of which there is at most one
        // here. Groups {5,6,7} and {7,8,9} give 5,6,7,8,9 and the joker, if held.
        std::vector<int32_t> tips;
        for (const MalayRyItemPtr& group : groups)
            for (int32_t card : group->Cards())
                if (std::find(tips.begin(), tips.end(), card) == tips.end()) tips.push_back(card);
        tips.insert(tips.end(), jokers.begin(), jokers.end());
        mCurTips = std::move(tips);
        mIsPossible = true;
    }
    DoTip();
}

void MalayRyPointTiper::DoTip() {
    ENGINE_SLOT(MalayRyPointTiper, DoTip);
    // Without a possible play no hook is called, so marks already on the hand are not cleared from
    // here.
    if (!mIsPossible) return;
    if (mIsAll) {
        if (sHooks_.markAll) sHooks_.markAll();
    } else if (mCurTips) {
        if (sHooks_.markCards) sHooks_.markCards(*mCurTips);
    }
}

}  // namespace poke
