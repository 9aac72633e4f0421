// The other-players list's rows and their pace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/redblack/RBPlayerListModel.h"
#include "game.pb.h"

namespace poke::test {
namespace {

// Entry 0 carries markup in its name and entry 1 alone has an avatar address, so a test can tell
// whether each reaches its own row unchanged.
std::vector<game::PerPlayerInfo> List(int n) {
    std::vector<game::PerPlayerInfo> list;
    for (int i = 0; i < n; ++i) {
        game::PerPlayerInfo p;
        p.set_playername(i == 0 ? "<color=red>win</color>" : "p" + std::to_string(i));
        p.mutable_headinfo()->set_icon(i);
        p.mutable_headinfo()->set_avator(i == 1 ? "https://pics.example/1.png" : "");
        p.set_goldnum(1500000);
        p.set_recentbetgoldnum(10000);
        p.set_recentwinroundnum(7);
        list.push_back(p);
    }
    return list;
}

// Runs whole frames while t is below seconds, so it can overshoot by part of a frame: 0.065 s at
// 0.01 makes 7 frames, or 0.07 s.
std::vector<RBListRow> RunAll(RBPlayerListModel& model, double seconds, double frame = 1.0 / 60) {
    std::vector<RBListRow> rows;
    for (double t = 0; t < seconds; t += frame) model.Advance(frame, [&](const RBListRow& r) { rows.push_back(r); });
    return rows;
}

TEST(RedBlackPlayerList, TwoAndFiveEntriesShowTheMarksThenTheRanks) {
    struct Case {
        int entries;
        std::vector<std::string> ranks;
    } cases[] = {{2, {"", ""}}, {5, {"", "", "NO.3", "NO.4", "NO.5"}}};
    for (const Case& c : cases) {
        RBPlayerListModel model;
        ASSERT_TRUE(model.Show(List(c.entries)));
        // One second is ample, as five rows at 0.03 s apart take 0.15 s.
        std::vector<RBListRow> rows = RunAll(model, 1.0);
        // Must stop the test on failure, because rows[0] and rows[1] are read below.
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.entries));
        std::vector<std::string> ranks;
        for (const RBListRow& r : rows) ranks.push_back(r.rank);
        EXPECT_EQ(ranks, c.ranks);
        EXPECT_TRUE(rows[0].mostWin);
        EXPECT_FALSE(rows[0].mostCoin);
        EXPECT_TRUE(rows[1].mostCoin);
        EXPECT_FALSE(rows[1].mostWin);
        for (size_t i = 2; i < rows.size(); ++i) EXPECT_FALSE(rows[i].mostWin || rows[i].mostCoin);
        EXPECT_EQ(rows[0].name, "<color=red>win</color>") << "names stay as typed";
        EXPECT_EQ(rows[1].avator, "https://pics.example/1.png");
        EXPECT_EQ(rows[0].win, "7");
        EXPECT_FALSE(model.Running());
    }
}

TEST(RedBlackPlayerList, RowsComeOneEveryThreeHundredthsOfASecond) {
    RBPlayerListModel model;
    model.Show(List(5));
    std::vector<size_t> counts;
    // The running totals are 0.02, 0.03, 0.06 and 0.119 s: the second call completes a wait begun
    // in the first, and the last stops just short of the fourth row at 0.12 s.
    for (double t : {0.02, 0.01, 0.03, 0.059}) {
        model.Advance(t, {});
        counts.push_back(model.Added());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 2, 3}));
}

TEST(RedBlackPlayerList, StoppingMidwayAddsNoMoreRows) {
    RBPlayerListModel model;
    model.Show(List(5));
    // Rows fall due at 0.03 and 0.06 s. The 0.07 s really run leaves a margin on both sides, so
    // rounding in the summed frames cannot change the count.
    std::vector<RBListRow> rows = RunAll(model, 0.065, 0.01);
    EXPECT_EQ(rows.size(), 2u);
    model.Stop();
    EXPECT_TRUE(RunAll(model, 1.0).empty());
}

TEST(RedBlackPlayerList, ASecondListStartsAgainAndAnEmptyOneChangesNothing) {
    RBPlayerListModel model;
    model.Show(List(5));
    RunAll(model, 0.065, 0.01);
    EXPECT_FALSE(model.Show({})) << "an empty reply leaves the rows";
    // Three of the first five rows are still to come, and the refused empty list must not stop
    // them.
    EXPECT_TRUE(model.Running());
    EXPECT_TRUE(model.Show(List(3)));
    std::vector<RBListRow> rows = RunAll(model, 1.0);
    // Three rows and not six: the new list replaces the rows still waiting, and marks and ranks
    // count from its own first entry.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].mostWin);
    EXPECT_EQ(rows[2].rank, "NO.3");
}

}  // namespace
}  // namespace poke::test
