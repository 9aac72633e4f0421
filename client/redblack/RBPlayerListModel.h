#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game.pb.h"

namespace poke {

// What one row of the other-players list shows.
struct RBListRow {
    bool mostWin = false;
    bool mostCoin = false;
    // "NO.3" onward; empty on the two marked rows.
    std::string rank;
    std::string bet, win, coin;
    // Shown as plain text, tags as typed.
    std::string name;
    int32_t icon = 0;
    std::string avator;
};

// The rows of the other-players list and their pace: one row every 0.03 s,
// never all in one step. The view feeds it its frame times and adds each row
// it hands over; a new list starts again from its first row. Main thread.
class RBPlayerListModel {
public:
    static constexpr double kRowSeconds = 0.03;
    using AddRow = std::function<void(const RBListRow&)>;

    // Entry 0 the top winner, 1 the richest, then the bet list.
    static RBListRow MakeRow(const game::PerPlayerInfo& info, int32_t idx);

    // A list that is empty changes nothing; else the rows start again.
    // Answers whether the view must remove its rows.
    bool Show(const std::vector<game::PerPlayerInfo>& list);
    // The rows due after `seconds` more, handed to `add` in order.
    void Advance(double seconds, const AddRow& add);
    // No further rows (the view closed).
    void Stop();
    bool Running() const;
    size_t Added() const;

private:
    std::vector<RBListRow> mRows_;
    size_t mAdded_ = 0;
    double mElapsed_ = 0;
    bool mRunning_ = false;
};

}  // namespace poke
