/*
 * Turns player entries into display-ready rows and hands them out one at a time against a clock
 * that the caller advances. Show builds the rows up front and resets the clock, Advance passes on
 * those whose time has come, and Stop ends the run early. The state is a cursor, the elapsed time
 * and a running flag, so Advance does nothing before a Show that was given entries.
 */
#include "client/redblack/RBPlayerListModel.h"

#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RBListRow RBPlayerListModel::MakeRow(const game::PerPlayerInfo& info, int32_t idx) {
    ENGINE_SLOT_STATIC(RBPlayerListModel, MakeRow, info, idx);
    RBListRow row;
    row.mostWin = idx == 0;
    row.mostCoin = idx == 1;
    if (idx >= 2) row.rank = "NO." + std::to_string(idx + 1);
    row.bet = NumberShow::GetShowNumber(static_cast<int64_t>(info.recentbetgoldnum()), true, false);
    row.coin = NumberShow::GetShowNumber(static_cast<int64_t>(info.goldnum()), true, false);
    row.win = std::to_string(info.recentwinroundnum());
    row.name = info.playername();
    row.icon = info.headinfo().icon();
    row.avator = info.headinfo().avator();
    return row;
}

// An empty list returns before anything is touched, so a run in progress carries on with its old
// rows.
bool RBPlayerListModel::Show(const std::vector<game::PerPlayerInfo>& list) {
    ENGINE_SLOT(RBPlayerListModel, Show, list);
    if (list.empty()) return false;
    mRows_.clear();
    mRows_.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) mRows_.push_back(MakeRow(list[i], static_cast<int32_t>(i)));
    mAdded_ = 0;
    mElapsed_ = 0;
    mRunning_ = true;
    return true;
}

void RBPlayerListModel::Advance(double seconds, const AddRow& add) {
    ENGINE_SLOT(RBPlayerListModel, Advance, seconds, add);
    if (!mRunning_) return;
    mElapsed_ += seconds;
    // Row i is due at 0.03 * (i + 1) s; a tiny slack keeps stepped sums on time.
    while (mRunning_ && mAdded_ < mRows_.size() && mElapsed_ + 1e-9 >= kRowSeconds * static_cast<double>(mAdded_ + 1)) {
        // The row is copied and the cursor moved before the callback, so `add` may call Show or
        // Stop; the loop tests the flag and the cursor again afterwards.
        const RBListRow row = mRows_[mAdded_++];
        if (add) add(row);
    }
    if (mAdded_ >= mRows_.size()) mRunning_ = false;
}

void RBPlayerListModel::Stop() {
    ENGINE_SLOT(RBPlayerListModel, Stop);
    mRunning_ = false;
}

bool RBPlayerListModel::Running() const {
    ENGINE_SLOT(RBPlayerListModel, Running);
    return mRunning_;
}

size_t RBPlayerListModel::Added() const {
    ENGINE_SLOT(RBPlayerListModel, Added);
    return mAdded_;
}

}  // namespace poke
