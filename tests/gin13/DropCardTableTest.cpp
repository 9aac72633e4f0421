/*
 * Checks the table of discarded cards, which has one row per suit, through the whole view and once
 * on a row built by hand. Dropped stores a list of discards in the Gin13Rummy singleton and posts
 * the refresh message; Row then reads a suit's row back from the scene nodes as a RowLook. Shown
 * and Lines build the expected columns and separators for comparison with it. The cases cover the
 * order of ranks, repeated cards, the shared number of columns, the width, and values that belong
 * to no row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gin13/DropCardStaticsTableModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ModelsScene.h"

namespace poke {
namespace {

using test::Cards;
using test::Gin13ModelsScene;

// What one row shows: its columns' texts (inactive ones as "-"), which
// separators show, and its no-card text.
struct RowLook {
    std::vector<std::string> columns;
    std::vector<bool> lines;
    std::string noCard;
};

class DropCardTableTest : public Gin13ModelsScene {
protected:
    game_view* view = nullptr;
    void SetUp() override {
        Gin13ModelsScene::SetUp();
        view = OpenPoints();
        ASSERT_NE(view, nullptr);
    }
    // The server's list of the round's discards, as the controller stores and announces it.
    static void Dropped(const std::vector<int32_t>& values) {
        game::AllDropCard all;
        // The inner message is touched once per value, so an empty list leaves it unset and the
        // table must cope with that too.
        for (int32_t v : values) all.mutable_dropcard()->add_cards(v);
        // Stored before the post, since the post carries no cards and the refresh has to find the
        // new list here.
        Gin13Rummy::Instance().mAllDropCard = all;
        Post(eMsg::eFreshAllDropCard);
    }
    RowLook Row(int suit) const {
        // Suits count from 1: clubs, diamonds, spades, hearts. Any number outside 1 to 4 would
        // index past this array.
        engine::RectTransform* rows[] = {view->Item1_tr, view->Item2_tr, view->Item3_tr, view->Item4_tr};
        engine::GameObject* row = rows[suit - 1]->gameObject();
        RowLook look;
        for (engine::GameObject* column : row->Find("CardsInfo")->children()) {
            look.columns.push_back(column->activeSelf() ? column->GetComponent<engine::Text>()->text() : "-");
            // A separator is the column's first child and is judged by its colour's alpha, not by
            // its active flag. It is read for inactive columns as well, so a line left visible
            // there shows up in the comparison.
            look.lines.push_back(column->GetChild(0)->GetComponent<engine::Image>()->color().a > 0.f);
        }
        look.noCard = row->Find("NoCard")->GetComponent<engine::Text>()->text();
        return look;
    }
    static std::vector<std::string> Shown(std::vector<std::string> first, size_t active) {
        // Shown({"5"}, 4) becomes "5" and three empty texts for the active columns, then nine "-"
        // for the inactive ones, 13 in all. The active count must not be below the number of
        // texts, or the resize would cut some off.
        first.resize(active, "");
        first.resize(13, "-");
        return first;
    }
    static std::vector<bool> Lines(size_t shown) {
        std::vector<bool> out(13, false);
        for (size_t i = 0; i < shown; ++i) out[i] = true;
        return out;
    }
    float Width() const { return view->TableInfo_tr->sizeDelta.x; }
};

TEST_F(DropCardTableTest, NothingDiscardedShowsNoCardInFourEmptyColumnsAtTheLeastWidth) {
    Dropped({});
    for (int suit = 1; suit <= 4; ++suit) {
        SCOPED_TRACE(suit);
        const RowLook row = Row(suit);
        EXPECT_EQ(row.columns, Shown({}, 4));
        EXPECT_EQ(row.lines, Lines(0));
        EXPECT_EQ(row.noCard, "NoCard");
    }
    EXPECT_FLOAT_EQ(Width(), 193.f);
}

// The cards are given out of order, so the expected A, K, 2 can only come from the table's own
// sorting. Three ranks fill three of the four columns, and the lines stand between them, which
// makes two.
TEST_F(DropCardTableTest, ARowListsRanksAceFirstWithEachDiscardOnItsOwnLine) {
    // The king of hearts from two deck copies, the ace and the two once; a club besides.
    Dropped(Cards("KH 2H KH' AH 5C"));
    const RowLook hearts = Row(4);
    EXPECT_EQ(hearts.columns, Shown({"A", "K\nK", "2"}, 4));
    EXPECT_EQ(hearts.lines, Lines(2)) << "separators after the first two columns only";
    EXPECT_EQ(hearts.noCard, "");
    EXPECT_EQ(Row(1).columns, Shown({"5"}, 4));
    EXPECT_EQ(Row(2).columns, Shown({}, 4));
    EXPECT_EQ(Row(2).noCard, "NoCard");
    EXPECT_EQ(Row(3).noCard, "NoCard");

    // Each refresh starts again from the server's list.
    Dropped(Cards("QS"));
    EXPECT_EQ(Row(4).noCard, "NoCard");
    EXPECT_EQ(Row(4).columns, Shown({}, 4));
    EXPECT_EQ(Row(3).columns, Shown({"Q"}, 4));
}

TEST_F(DropCardTableTest, TheSuitWithMostRanksWidensEveryRow) {
    Dropped(Cards("2D 3D 4D 9D TD JD 7S"));
    // Diamonds hold six different ranks, so all rows get six active columns, also spades with one
    // card and clubs with none. The ten is written "10", not "T".
    EXPECT_EQ(Row(2).columns, Shown({"J", "10", "9", "4", "3", "2"}, 6));
    EXPECT_EQ(Row(3).columns, Shown({"7"}, 6));
    EXPECT_EQ(Row(1).columns, Shown({}, 6));
    // The width grows with the columns past the least width.
    Dropped(Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"));
    EXPECT_EQ(Row(1).columns, (std::vector<std::string>{"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3",
                                                         "2"}));
    const float thirteen = Width();
    Dropped(Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C"));
    // Comparing 13 columns with 9 cancels the fixed part of the width and leaves 13 - 9 = 4 column
    // widths. This works only while nine columns are already wider than the least width.
    EXPECT_FLOAT_EQ(thirteen - Width(), 4 * DropCardStaticsTableModel::kColumnWidth);
}

// Suit 5 gets six different ranks, 2 to 7. If they were counted, the rows would have six columns
// instead of four, so the hearts row and the width both reveal it.
TEST_F(DropCardTableTest, JokersNegativeValuesAndSuitsWithoutARowAreNotCounted) {
    std::vector<int32_t> values = Cards("X1 X2 3H");
    values.push_back(-1);
    // Values whose suit is past hearts: no valid card has one, and they have no row,
    // so they do not widen the table either.
    for (int32_t rank = 2; rank <= 7; ++rank) values.push_back(GinPokeUtil::StackSuitRank2Value(0, 5, rank));
    values.push_back(GinPokeUtil::StackSuitRank2Value(0, 7, 9));
    Dropped(values);
    EXPECT_EQ(Row(4).columns, Shown({"3"}, 4));
    for (int suit = 1; suit <= 3; ++suit) EXPECT_EQ(Row(suit).noCard, "NoCard") << suit;
    EXPECT_FLOAT_EQ(Width(), 193.f);
}

TEST(DropCardRowTest, ARowShowsNoMoreEntriesThanItsTemplateHasColumns) {
    engine::World& world = engine::World::Instance();
    engine::GameObject* row = world.CreateObject("row");
    engine::GameObject* info = world.CreateObject("CardsInfo", row);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* column = world.CreateObject("c", info);
        column->AddComponent<engine::Text>();
        world.CreateObject("line", column)->AddComponent<engine::Image>();
    }
    world.CreateObject("NoCard", row)->AddComponent<engine::Text>();
    // Added after the columns, because the item must already hold all three of them at the next
    // check.
    auto* item = row->AddComponent<DropCardTableItem>();
    ASSERT_EQ(item->mCards.size(), 3u);
    // Each pair is a rank and its count, with 1 for the ace. Five ranks meet three columns: ace,
    // king and queen fit, while 9 and 5 are not shown, though the item's statistic still keeps all
    // five.
    item->FreshInfo({{1, 1}, {5, 2}, {9, 1}, {12, 1}, {13, 1}}, 5);
    std::vector<std::string> texts;
    for (const auto& text : item->mCards) texts.push_back(text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "K", "Q"}));
    EXPECT_EQ(item->mStatistic.size(), 5u);
    // This test has no fixture, so it removes its own row from the shared world.
    world.Destroy(row);
}

}  // namespace
}  // namespace poke
