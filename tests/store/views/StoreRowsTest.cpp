/*
 * Opens the store over a test scene and checks its three lists row by row: when a buy button takes
 * a tap, what a guest's tap does, when rows slide in, and which amounts, badges and pictures they
 * show. The tests step time with Run and look just before and just after a change is due. What the
 * taps asked for is read back through ProductsAsked and ExchangesAsked, whose lists grow over a
 * test. Row lists count from 0 and table rows from 1, so list entry 1 asks for gold_2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/store/views/StoreItems.h"
#include "engine/ui/Mask.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke {
namespace {

struct StoreRows : test::StoreViewsScene {
    // Set to show, whether or not its page is.
    static bool On(engine::GameObject* node) { return node && node->activeSelf(); }
    // Tables of `gold` and `gems` rows in place of the configuration's, the
    // exchange table kept.
    void UseTables(int gold, int gems) {
        // The source set below captures both tables by shared pointer, so they outlive this call
        // for as long as the source is kept.
        auto goldTable = std::make_shared<test::RowsTable>();
        // Keys run from 1 to the count. Both amounts of a row are equal, 3000 and 3000 for row 3,
        // so no row carries a bonus.
        for (int k = 1; k <= gold; ++k)
            goldTable->rows[k] = {{{"picture_id", 1}, {"original_price_obtained", 1000 * k}, {"actual_acquisition", 1000 * k}},
                                  {{"purchase_tiers", "gold_" + std::to_string(k)}}};
        auto gemTable = std::make_shared<test::RowsTable>();
        for (int k = 1; k <= gems; ++k)
            gemTable->rows[k] = {{{"picture_id", k}, {"original_price_obtained", 100 * k}, {"actual_acquisition", 100 * k}},
                                 {{"purchase_tiers", "diamond_" + std::to_string(k)}}};
        // A name that is neither the gold nor the gem table gets the exchange table, so a request
        // for some other table would be answered with it too.
        StoreTables::SetSourceForTests([goldTable, gemTable](const std::string& name) -> std::shared_ptr<lua_table_interface> {
            if (name == StoreTables::kGold) return goldTable;
            if (name == StoreTables::kGems) return gemTable;
            return XLuaMgr::Instance().exchange_gold();
        });
    }
};

TEST_F(StoreRows, ABuyButtonTakesOneTapInSixTenthsOfASecondCountedFromItsSetUp) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    engine::GameObject* gold = view->goldsItemList[1]->btnPurchase;
    engine::GameObject* gems = view->gemsItemList[2]->btnPay;
    // Seconds after the opening, and whether the tap is taken. The opening
    // frame already counts 1/30 s.
    struct Tap {
        double at;
        bool taken;
    };
    // A taken tap opens a new 0.6 s window: 0.7 closes the button until 1.3, 1.5 until 2.1. A
    // refused tap must not extend it: had the one at 1.0 done so, 1.5 would come only 0.5 s later
    // and be refused.
    const Tap taps[] = {{0.3, false}, {0.7, true}, {1.0, false}, {1.5, true}, {1.6, false}, {2.2, true}};
    double now = 1.0 / 30;
    std::vector<std::string> want;
    for (const Tap& t : taps) {
        Run(t.at - now);
        now = t.at;
        // Both buttons are tapped at the same moment and both are expected to ask, so the guard
        // belongs to the row and is not shared between rows.
        Click(gold);
        Click(gems);
        if (t.taken) {
            want.push_back("gold_2");
            want.push_back("diamond_3");
        }
        EXPECT_EQ(ProductsAsked(), want) << "after the tap at " << t.at << " s";
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StoreRows, AGuestsTapOpensTheLogoutBoxEveryTimeAndAsksForNothing) {
    login->type = 0;
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    Run(2.0);
    // No Run stands between these two taps, so a player who may buy would have the second one
    // refused. A guest gets a box for both, hence the two boxes below.
    Tap(view->goldsItemList[0]->btnPurchase);
    Click(view->goldsItemList[0]->btnPurchase);
    Tap(view->tabGemToGold_tr);
    Run(0.5);
    Tap(view->gemToGoldItemList[0]->btnPay);
    EXPECT_TRUE(ProductsAsked().empty());
    EXPECT_EQ(ExchangesAsked(), std::vector<int>{1}) << "an exchange has no guest check";
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(BoxText(boxes[0], 0), "Guest account");
    EXPECT_EQ(BoxText(boxes[0], 1), "Guests cannot buy. Sign in with Google or Facebook to buy gold and gems.");
    EXPECT_EQ(BoxText(boxes[0], 3), "Log out");
    EXPECT_EQ(BoxText(boxes[0], 5), "") << "one button";
    PressSure(boxes[0]);
    EXPECT_EQ(login->logouts, 1);
}

TEST_F(StoreRows, TheFifthGoldRowStartsItsSlideEightTenthsOfASecondAfterTheFirst) {
    UseTables(5, 4);
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->goldsItemList.size(), 5u);
    engine::GameObject* first = view->goldsItemList[0]->contentNode;
    engine::GameObject* fifth = view->goldsItemList[4]->contentNode;
    EXPECT_LT(X(first), 1280.f) << "the first moves at once";
    // The opening frame has already counted 1/30 s, so this stops at about 0.77 s, just short of
    // the fifth row's start at 4 x 0.2 s. The next Run goes on to about 0.93 s, when the row must
    // have left 1280.
    Run(0.8 - 2.0 / 30);
    EXPECT_EQ(X(fifth), 1280.f);
    Run(2.0 / 30 + 0.1);
    EXPECT_LT(X(fifth), 1280.f);
    Run(1.0);
    EXPECT_NEAR(X(fifth), 0.f, 1e-3f);
}

TEST_F(StoreRows, TheGemListsMaskComesBackOnlyWhenAFourthRowArrives) {
    for (int gems : {3, 4}) {
        SCOPED_TRACE(std::to_string(gems) + " gem rows");
        UseTables(3, gems);
        store_view* view = OpenStore();
        ASSERT_NE(view, nullptr);
        Run(2.0);
        Tap(view->tabGemToGold_tr);  // the gem rows go back, the mask off
        Tap(view->tabBuyGems_tr);
        auto* mask = view->gemViewport_tr->GetComponent<engine::Mask>();
        ASSERT_NE(mask, nullptr);
        EXPECT_FALSE(mask->enabled());
        Run(2.0);
        // With three rows there is no fourth arrival to turn the mask on, so it stays off even
        // after every row has come to rest.
        EXPECT_EQ(mask->enabled(), gems >= 4);
        EXPECT_TRUE(Shown(view->gemsItemList.back()->goldFrame)) << "the table's last row is framed";
        EXPECT_FALSE(Shown(view->gemsItemList.front()->goldFrame));
        UI().CloseView(store_view::kName);
        Frame();
    }
}

TEST_F(StoreRows, GemAndExchangeRowsShowTheTablesAmountsBadgesAndPictures) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    struct GemCase {
        size_t row;
        bool save;
        std::string saveText, amount, oldAmount, picture;
    };
    const GemCase gems[] = {
        {0, false, "", "100 gems", "", "store/gems1"},
        {2, true, "Save 20%", "1,200 gems", "1,000 gems", "store/gems3"},
    };
    for (const GemCase& c : gems) {
        storeBuyGemsItem* row = view->gemsItemList.at(c.row);
        SCOPED_TRACE("gem row " + std::to_string(c.row));
        // The store was opened on its gold page, so the gem and exchange rows lie on hidden pages.
        // On reads a node's own flag and can still tell which variant the row chose.
        EXPECT_EQ(On(row->saveNode), c.save);
        EXPECT_EQ(On(row->discountPriceNode), c.save);
        EXPECT_EQ(On(row->normalPriceNode), !c.save);
        if (c.save) {
            EXPECT_EQ(row->save_txt->text(), c.saveText);
            EXPECT_EQ(row->nowPrice_txt->text(), c.amount);
            EXPECT_EQ(row->oldPrice_txt->text(), c.oldAmount);
        } else {
            EXPECT_EQ(row->normalPrice_txt->text(), c.amount);
        }
        EXPECT_EQ(SpriteOf(row->showImage), "Assets/client_res/ui_atlas/" + c.picture + ".asset");
    }
    struct ExchangeCase {
        size_t row;
        bool badge;
        std::string badgeText, gold, gems, picture;
    };
    const ExchangeCase exchanges[] = {
        {0, false, "", "10,000", "10", "sevensign/sign_gold1"},
        {2, true, "15%", "100,000", "100", "sevensign/sign_gold3"},
    };
    for (const ExchangeCase& c : exchanges) {
        storeBuyGemToGoldItem* row = view->gemToGoldItemList.at(c.row);
        SCOPED_TRACE("exchange row " + std::to_string(c.row));
        EXPECT_EQ(On(row->discountNode), c.badge);
        if (c.badge) {
            EXPECT_EQ(row->discountLabel->text(), c.badgeText);
        }
        EXPECT_EQ(row->goldsNum->text(), c.gold);
        EXPECT_EQ(row->payLabel->text(), c.gems);
        EXPECT_EQ(SpriteOf(row->mIcon), "Assets/client_res/ui_atlas/" + c.picture + ".asset");
    }
    Run(2.0);
    Tap(view->tabGemToGold_tr);
    Tap(view->gemToGoldItemList[2]->btnPay);
    Tap(view->gemToGoldItemList[2]->btnPay);
    EXPECT_EQ(ExchangesAsked(), (std::vector<int>{3, 3})) << "an exchange has no time guard";
}

}  // namespace
}  // namespace poke
