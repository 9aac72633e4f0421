/*
 * Checks how a settlement's players become rows on the board: their order, the frames in which
 * they fill, the layout of cards and meld outlines, the flight of animated cards, and the badges,
 * colours and money texts. Tests build a deal with the scene's helpers, open a board, wait until
 * RowsReady and then read each row's PlayerItem from mPlayers. Cards are laid out a frame after a
 * row is filled, so tests that measure the strip step one more frame. The card scale is shared by
 * all rows and boards, which is why one test opens two different boards in a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/table/GinPokeMono.h"
#include "client/ui/SingleAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/gin13/SettleScene.h"

namespace poke {
namespace {

using test::SettleScene;

struct SettleRows : SettleScene {
    jiesuan_view* Open(SettleBoardBase::JieSuanData data) {
        jiesuan_view::OpenView(std::move(data));
        return jiesuan_view::mIns();
    }
    // Gives the ids in the board's own row order, which is the sorted order and not the order in
    // which the deal listed them.
    static std::vector<std::string> RowIds(const SettleBoardBase* board) {
        std::vector<std::string> ids;
        for (const auto& info : board->mPlayers()) ids.push_back(info.mData.id());
        return ids;
    }
    // Collects only the direct children that carry a card component, so outlines and other nodes
    // in the strip are left out. The list is a snapshot: while cards are still being dealt it must
    // be taken again.
    static std::vector<GinPokeMono*> CardsOf(PlayerItem* item) {
        std::vector<GinPokeMono*> cards;
        for (engine::GameObject* child : item->Content_tr->gameObject()->children())
            if (auto* card = child->GetComponent<GinPokeMono>()) cards.push_back(card);
        return cards;
    }
    // The outline clones, in the strip's child order (the template is clear and sized 0).
    static std::vector<engine::Image*> OutlinesOf(PlayerItem* item) {
        // The template shares its name with the clones, so it is told apart by pointer.
        std::vector<engine::Image*> outlines;
        for (engine::GameObject* child : item->Content_tr->gameObject()->children())
            if (child != item->outer_img && child->name() == "outer_img")
                outlines.push_back(child->GetComponent<engine::Image>());
        return outlines;
    }
};

TEST_F(SettleRows, SixRowsPutTheOwnWinFirstAndALeaverLastAndStackDownTheList) {
    // Own win 96, other winner 64 (a second winner), own loss is not possible
    // here, other losses 0, a loser who left -10.
    jiesuan_view* board = Open(Settlement(Over({Settle("ann", 1), Settle("gone", 1, 3), Settle("bob", 0),
                                                Settle("self", 0), Settle("cat", 1), Settle("dan", 1)})));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(WaitRows(board));
    const std::vector<std::string> ids = RowIds(board);
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids[0], "self");
    EXPECT_EQ(ids[1], "bob");
    EXPECT_EQ(ids[5], "gone");
    // These three weigh the same, so their order among themselves is no part of the rule; sorting
    // the ids keeps the check independent of it.
    std::vector<std::string> middle(ids.begin() + 2, ids.begin() + 5);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<std::string>{"ann", "cat", "dan"}));
    for (size_t i = 0; i < 6; ++i) {
        PlayerItem* item = board->mPlayers()[i].mPlayerItem.Get();
        ASSERT_NE(item, nullptr) << i;
        // Rows are 179 apart and the first is centred at -94.5, so the sixth stands at -94.5 - 895
        // = -989.5. The content height checked below is 6 x 179 + 20 = 1094.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(item->gameObject())->anchoredPosition.y,
                        -94.5f - 179.f * static_cast<float>(i));
        EXPECT_EQ(item->mPlayer().id(), ids[i]) << "each row shows its own settle";
    }
    EXPECT_FLOAT_EQ(board->scrollContent_tr->sizeDelta.y, 179.f * 6 + 20.f);
    EXPECT_TRUE(Active(board->winback_tr));
    EXPECT_FALSE(Active(board->lostback_tr));
}

TEST_F(SettleRows, TheSortCountsTheOwnRowByItsPlainIdWhileTheWinLookAcceptsAReplayId) {
    // A recorded local-server script names the player "guid" only as its winner.
    jiesuan_view* board = Open(Settlement(Over({Settle("ann", 1), Settle("guid", 0), Settle("self", 1)})));
    ASSERT_TRUE(WaitRows(board));
    // The row "guid" leads as a plain winner. The own loss ranks below any win but above another
    // player's loss, so "self" comes before ann although ann was listed first.
    EXPECT_EQ(RowIds(board), (std::vector<std::string>{"guid", "self", "ann"}));
    EXPECT_TRUE(Active(board->winback_tr)) << "the replay's id wins for the player";
}

TEST_F(SettleRows, ButtonsAreWiredOnlyWhenEveryRowIsFilled) {
    jiesuan_view* board = Open(Settlement(Over({Settle("self", 0), Settle("ann", 1)})));
    ASSERT_NE(board, nullptr);
    // The loop sees the board after 0, 1 and 2 frames and steps a third; the frame after the loop
    // is the fourth, which is n + 2 for two rows.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(board->RowsReady()) << "frame " << frame;
        Frame();
    }
    Frame();
    EXPECT_TRUE(board->RowsReady()) << "two rows: ready n + 2 frames after the show";
}

TEST_F(SettleRows, AWinnersMeldsAreOutlinedInWeightOrderAndTheStripEndsWithTheEmptyLeftovers) {
    Table(Play_13);
    auto winner = Settle("self", 0, 0, 500, 9000, {"9C 9D 9S", "4H 5H 6H", "2S 3S X1", "TD JD QD KD"});
    auto data = Settlement(Over({winner}));
    // Without animation the cards stand at their final places as soon as they are laid out, so
    // positions can be compared exactly.
    data.mNeedAni = false;
    jiesuan_view* board = Open(data);
    ASSERT_TRUE(WaitRows(board));
    PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
    ASSERT_NE(item, nullptr);
    Frame();  // the strip lays its cards out a frame after the row is filled

    // A group of n cards takes 37 + 32 x n: 133 for three cards, 165 for four. The four-card run
    // was given last but stands second. The closing 37 is the leftover group with no cards, and 20
    // is the strip's margin, for a total of 621.
    EXPECT_FLOAT_EQ(item->Content_tr->sizeDelta.x, 20.f + 133.f + 165.f + 133.f + 133.f + 37.f);
    const std::vector<engine::Image*> outlines = OutlinesOf(item);
    ASSERT_EQ(outlines.size(), 4u) << "no outline for the empty leftovers";
    // Clones go first in the strip: the last made stands first.
    std::vector<engine::Image*> made(outlines.rbegin(), outlines.rend());
    struct Want {
        float x, w;
        GinPokeColor colour;
    };
    const GinPokeColor green = GinPokeGroups::mCircleColors[2], yellow = GinPokeGroups::mCircleColors[0],
                       blue = GinPokeGroups::mCircleColors[1];
    // An outline is centred on its group and is 32 x n + 32 wide. The second group starts at 10 +
    // 133 = 143, its first card is centred at 177.5 and its fourth at 273.5, so the outline's
    // centre is 225.5 and its width 160.
    const Want want[] = {{76.5f, 128.f, green}, {225.5f, 160.f, green}, {374.5f, 128.f, yellow}, {507.5f, 128.f, blue}};
    for (size_t i = 0; i < 4; ++i) {
        auto* rt = engine::RectTransform::Of(made[i]->gameObject());
        EXPECT_FLOAT_EQ(rt->localPosition().x, want[i].x) << i;
        EXPECT_FLOAT_EQ(rt->localPosition().y, -68.f) << i;
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, want[i].w) << i;
        EXPECT_FLOAT_EQ(rt->sizeDelta.y, 88.f) << i;
        const engine::Color c = made[i]->color();
        EXPECT_EQ((GinPokeColor{c.r, c.g, c.b, c.a}), want[i].colour) << i;
    }
    const std::vector<GinPokeMono*> cards = CardsOf(item);
    ASSERT_EQ(cards.size(), 13u);
    // The first group starts at 10, half the margin, and a group's first card is centred 34.5
    // further on; later cards follow at steps of 32.
    EXPECT_FLOAT_EQ(cards[0]->mRectTranseform()->anchoredPosition.x, 44.5f);
    EXPECT_FLOAT_EQ(cards[1]->mRectTranseform()->anchoredPosition.x, 76.5f);
    EXPECT_FLOAT_EQ(cards[3]->mRectTranseform()->anchoredPosition.x, 143.f + 34.5f) << "next group 37 + 32 x 3 on";
    for (GinPokeMono* card : cards) EXPECT_FLOAT_EQ(card->mRectTranseform()->anchoredPosition.y, -68.f);
}

TEST_F(SettleRows, ARowWithoutGroupsShowsOnlyTheEmptyLeftoverSlot) {
    jiesuan_view* board = Open(Settlement(Over({Settle("self", 1, 3)})));
    ASSERT_TRUE(WaitRows(board));
    PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
    Frame();
    // Only the margin and the empty leftover slot remain: 20 + 37 = 57.
    EXPECT_FLOAT_EQ(item->Content_tr->sizeDelta.x, 57.f);
    EXPECT_TRUE(CardsOf(item).empty());
    EXPECT_TRUE(OutlinesOf(item).empty());
}

TEST_F(SettleRows, AnimatedCardsStartSevenHundredthsApartAndFlyUpForFourTenths) {
    jiesuan_view* board = Open(Settlement(Over({Settle("self", 0, 0, 0, 0, {"4H 5H 6H"})})));
    ASSERT_TRUE(WaitRows(board));
    PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
    Frame(0.01);
    std::vector<GinPokeMono*> cards = CardsOf(item);
    ASSERT_EQ(cards.size(), 1u) << "one card, then a wait of 0.07 s";
    EXPECT_LT(cards[0]->mRectTranseform()->anchoredPosition.y, -68.f - 150.f) << "it starts 200 below";
    // At 0.21 s the cards begun at 0, 0.07 and 0.14 s are all in the strip, while the first is
    // about halfway through its flight of 0.4 s. The last one lands at about 0.54 s, well inside
    // the next run.
    Run(0.2, 0.01);
    cards = CardsOf(item);
    ASSERT_EQ(cards.size(), 3u);
    const float mid = cards[0]->mRectTranseform()->anchoredPosition.y;
    EXPECT_GT(mid, -268.f);
    EXPECT_LT(mid, -68.f) << "still flying";
    Run(0.5, 0.01);
    for (GinPokeMono* card : CardsOf(item)) EXPECT_FLOAT_EQ(card->mRectTranseform()->anchoredPosition.y, -68.f);
    EXPECT_EQ(OutlinesOf(item).size(), 1u);
}

TEST_F(SettleRows, BadgesBacksAndFigureColoursFollowTheRowAndTheTable) {
    // A drop (action state 1) decides the badge whether the row won or lost, while the back still
    // follows the win state: green for a winner, red for the own loss, grey for another player's.
    // Figures turn red on a losing row whose amount is not 0, so the pool loss of 1 is red and the
    // loss of 0 is not.
    struct Case {
        PlayMethodType table;
        const char* id;
        int winState, actionState, gold;
        const char* badge;
        const char* back;
        bool redFigures;
        const char* title;
    };
    const Case cases[] = {
        {Play_13, "self", 0, 0, 120, PlayerItem::kWinnerSprite, PlayerItem::kGreenBack, false, "eng:JS_UI_04({0})"},
        {Play_13, "self", 1, 0, -80, PlayerItem::kLostSprite, PlayerItem::kRedBack, true, "eng:JS_UI_05({0})"},
        {Play_13, "ann", 1, 1, 0, PlayerItem::kDropSprite, PlayerItem::kGreyBack, false, "eng:JS_UI_05({0})"},
        {Play_13, "ann", 0, 1, 0, PlayerItem::kDropSprite, PlayerItem::kGreenBack, false, "eng:JS_UI_04({0})"},
        {Play_Pool, "ann", 1, 0, 1, PlayerItem::kLostSprite, PlayerItem::kGreyBack, true, "eng:JS_UI_06({0})"},
        {Play_Pool, "ann", 1, 0, 0, PlayerItem::kLostSprite, PlayerItem::kGreyBack, false, "eng:JS_UI_06({0})"},
        {Play_13PRIX, "ann", 1, 3, -1, PlayerItem::kLostSprite, PlayerItem::kGreyBack, true, "eng:JS_UI_19({0})"},
    };
    // Two blank sprites serve as markers; they are compared by pointer, so they need no picture.
    auto red = std::make_shared<engine::Sprite>(), green = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " table " + std::to_string(c.table) + " gold " + std::to_string(c.gold));
        Table(c.table);
        GameLobby::Instance().mCurChooseGameType = c.table;
        host->seatsAtTable = 4;
        UI().CloseAll();
        Frame();
        // The point data is shared and would keep the previous case's entry, so it is emptied
        // before this case's player gets 61.
        PoolPointData::Shared()->ResetData();
        game::AllPoolPoint points;
        auto* entry = points.add_list();
        entry->set_role_id(c.id);
        entry->set_pool_point(61);
        PoolPointData::Shared()->SetPoint(points);
        jiesuan_view::OpenView(Settlement(Over({Settle(c.id, c.winState, c.actionState, c.gold)})));
        jiesuan_view* board = jiesuan_view::mIns();
        ASSERT_NE(board, nullptr);
        // The sprites go in after the board opens but before its rows fill some frames later,
        // because filling a row is what picks one of them.
        board->Item_tr->Find("red_img")->GetComponent<engine::Image>()->SetSprite(red);
        board->Item_tr->Find("green_img")->GetComponent<engine::Image>()->SetSprite(green);
        ASSERT_TRUE(WaitRows(board));
        PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
        EXPECT_EQ(item->GetResSprite(item->mPlayer()), c.badge);
        EXPECT_EQ(item->GetBackSprite(), c.back);
        EXPECT_EQ(item->pointback_img->sprite(), c.redFigures ? red : green);
        EXPECT_EQ(Text(item->pointTitle_txt), c.title);
        const bool pool = c.table == Play_Pool;
        EXPECT_EQ(Active(item->coinNum_txt->gameObject()), !pool);
        EXPECT_EQ(Active(item->all_pointNum_txt->gameObject()), pool);
        if (pool) {
            EXPECT_EQ(Text(item->all_pointNum_txt), "61");
        }
    }
}

TEST_F(SettleRows, GemTablesShowDecimalAmountsAndGoldTablesAbbreviatedWholeOnes) {
    struct Case {
        PlayMethodType table;
        int gold, total;
        const char* change;
        const char* held;
    };
    // Gem amounts are held in thousandths and cut to two decimals: -12345 is -12.345 and shows as
    // -12.34, not -12.35. On a gold table the same numbers are whole coins, and only the large
    // total is shortened.
    const Case cases[] = {
        {Play_13Gem, -12345, 2500750, "-12.34", "2,500.75"},
        {Play_13, -12345, 2500750, "-12,345", "2.5M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Table(c.table);
        UI().CloseAll();
        Frame();
        jiesuan_view* board = Open(Settlement(Over({Settle("self", 1, 0, c.gold, c.total)})));
        ASSERT_TRUE(WaitRows(board));
        PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
        EXPECT_EQ(Text(item->coinNum_txt), c.change);
        EXPECT_EQ(Text(item->getCoinNum_txt), c.held);
        EXPECT_EQ(item->coinNum_txt->color(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    }
}

TEST_F(SettleRows, TheCardScaleIsMeasuredOnceAndNeverFromAWidthOfZero) {
    // The factor is 90 divided by the measured width, so 120 gives 0.75. A width of 0 falls back
    // to CARDWIDTH, which keeps the scale finite.
    EXPECT_FLOAT_EQ(PlayerItem::MeasureCardScale(120.f), 0.75f);
    EXPECT_FLOAT_EQ(PlayerItem::MeasureCardScale(0.f), 90.f / GinPokeMono::CARDWIDTH);
    EXPECT_TRUE(std::isfinite(PlayerItem::MeasureCardScale(-3.f)));

    auto data = Settlement(Over({Settle("self", 0, 0, 0, 0, {"4H 5H 6H"})}));
    data.mNeedAni = false;
    jiesuan_view* board = Open(data);
    ASSERT_TRUE(WaitRows(board));
    Frame();
    const float first = PlayerItem::mCardScale();
    EXPECT_GT(first, 0.f);
    PlayerItem* item = board->mPlayers()[0].mPlayerItem.Get();
    // Rows on the points board draw cards at 0.6 of the shared factor; the tournament row below
    // uses the factor as it is.
    EXPECT_FLOAT_EQ(CardsOf(item)[0]->mRectTranseform()->localScale.x, first * 0.6f);

    // A second board, with a card object of another width, keeps the factor.
    UI().CloseAll();
    Frame();
    Table(Play_13PRIX);
    jiesuan_prix_view::OpenView(data);
    jiesuan_prix_view* prix = jiesuan_prix_view::mIns();
    ASSERT_TRUE(WaitRows(prix));
    Frame();
    EXPECT_FLOAT_EQ(PlayerItem::mCardScale(), first);
    PlayerItem* full = prix->mPlayers()[0].mPlayerItem.Get();
    EXPECT_FLOAT_EQ(CardsOf(full)[0]->mRectTranseform()->localScale.x, first) << "full-size cards on the tournament row";
    EXPECT_FLOAT_EQ(CardsOf(full)[0]->mRectTranseform()->anchoredPosition.y, -79.5f);
    // Tournament groups take 73 + 32 x n, so the strip is 20 + 169 + 73 = 262, where the last 73
    // is the empty leftover slot.
    EXPECT_FLOAT_EQ(full->Content_tr->sizeDelta.x, 20.f + 73.f + 96.f + 73.f);
}

}  // namespace
}  // namespace poke
