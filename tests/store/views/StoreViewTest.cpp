/*
 * Checks the store screen as a whole: which page an open argument selects, how tabs, rows and
 * balances follow the page, and how the screen reacts to prices, purchases and exchange answers.
 * Input comes three ways: taps on the scene's nodes, messages posted on the client's bus, and
 * server messages handed to NetMgr. Gold and gem rows slide from x 1280 to 0, each starting 0.2 s
 * after the one before and taking 1 s, while exchange rows fade in, and most timed checks rest on
 * these numbers. Tests that loop over cases close the store and step a frame before opening the
 * next.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/store/views/StoreItems.h"
#include "client/ui/widgets/Shadow.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/store/views/StoreViewsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Page = store_view::pageType;

constexpr const char* kAtlas = "Assets/client_res/ui_atlas/";

// Gives the full asset path that SpriteOf is compared with: "store/buy_red" becomes
// "Assets/client_res/ui_atlas/store/buy_red.asset".
std::string Sprite(const std::string& path) { return kAtlas + path + ".asset"; }

// A full-screen view of another screen.
struct Cover : UIBase {};

struct StoreView : test::StoreViewsScene {
    // Does nothing but step a frame when no reward is open, so it can be called either way.
    void CloseAward() {
        if (award_view* award = Award()) UI().CloseView(award_view::kName, award);
        Frame();
    }
    // std::any keeps the exact type it is given, so callers write int64_t{100} for an amount and
    // pass a StorePrices for prices. A plain int would be a different type to whoever unpacks it.
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    // Plays the server's answer to an exchange through the handler the store has registered; a
    // gold of 0 stands for an exchange refused for want of gems.
    static void Exchanged(int32_t gold) {
        role::ExchangeRet ret;
        ret.set_gold(gold);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, ret));
    }
};

TEST(StorePage, TheFirstOpenArgumentNamesThePage) {
    struct Case {
        const char* what;
        ViewArgs args;
        Page page;
        bool logged;
    };
    // Whole numbers of any width, and texts made of digits, select by value: 0 is gold, 1 is gems,
    // and everything else, negative or too large included, is the exchange page. An argument that
    // cannot be read as such falls back to gold and is logged. So the int -1 gives the exchange
    // page quietly, while the text "-1" gives gold with a log line. No argument at all is normal
    // and logs nothing.
    const Case cases[] = {
        {"no argument", {}, Page::BuyGolds, false},
        {"int 0", {std::any(0)}, Page::BuyGolds, false},
        {"int 1", {std::any(1)}, Page::BuyGems, false},
        {"int 2", {std::any(2)}, Page::GemToGold, false},
        {"any other int", {std::any(7)}, Page::GemToGold, false},
        {"a negative int", {std::any(-1)}, Page::GemToGold, false},
        {"64 bits", {std::any(int64_t{1})}, Page::BuyGems, false},
        {"16 bits", {std::any(int16_t{1})}, Page::BuyGems, false},
        {"unsigned past the signed range", {std::any(UINT64_MAX)}, Page::GemToGold, false},
        {"digits", {std::any(std::string("1"))}, Page::BuyGems, false},
        {"digits as a literal", {std::any("0")}, Page::BuyGolds, false},
        {"digits past 64 bits", {std::any(std::string("99999999999999999999"))}, Page::GemToGold, false},
        {"not digits", {std::any(std::string("gems"))}, Page::BuyGolds, true},
        {"a signed text", {std::any(std::string("-1"))}, Page::BuyGolds, true},
        {"an empty text", {std::any(std::string())}, Page::BuyGolds, true},
        {"a fraction", {std::any(1.0)}, Page::BuyGolds, true},
        {"nothing held", {std::any()}, Page::BuyGolds, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a line logged by one case is not counted for the
        // next.
        test::LogCapture log;
        EXPECT_EQ(store_view::PageOf(c.args), c.page) << c.what;
        EXPECT_EQ(log.Has("page argument"), c.logged) << c.what;
    }
}

TEST_F(StoreView, ThePageShownHasItsTabRaisedAndItsBalanceTheOthersLieLowerWithout) {
    Player().set_gold(1284500);
    Player().set_gem(2450750);
    struct Case {
        ViewArgs args;
        Page page;
        const char* selected;
    };
    const Case cases[] = {{{}, Page::BuyGolds, "ranklist/tab_select2"},
                          {{std::any(1)}, Page::BuyGems, "ranklist/tab_select1"},
                          {{std::any(2)}, Page::GemToGold, "ranklist/tab_select3"}};
    for (const Case& c : cases) {
        store_view* view = OpenStore(c.args);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mCurPageType, c.page);
        struct Tab {
            Page page;
            engine::GameObject* tab;
            engine::GameObject* label;
            engine::Text* balance;
            engine::GameObject* node;
        };
        // One line per page with the parts that must change together. Every opening checks all
        // three, so a tab left raised or a balance left visible on a page that is not shown fails
        // as well.
        const Tab tabs[] = {
            {Page::BuyGolds, view->tabBuyGolds_tr, view->goldsLabel_tr, view->coins_txt, view->buyGoldsNode_tr},
            {Page::BuyGems, view->tabBuyGems_tr, view->gemsLabel_tr, view->gems_txt, view->buyGemsNode_tr},
            {Page::GemToGold, view->tabGemToGold_tr, view->gemToGoldLabel_tr, view->gemtogold_txt,
             view->buyGemToGoldNode_tr}};
        for (const Tab& t : tabs) {
            const bool chosen = t.page == c.page;
            SCOPED_TRACE(t.tab->name() + " with page " + std::to_string(static_cast<int>(c.page)));
            // The chosen tab is moved under another parent, not just restyled. It is also 10 wider
            // and 12 higher than the others, with its label 5 higher.
            EXPECT_EQ(t.tab->parent(), chosen ? view->selectNode_tr : view->normalNode_tr);
            const auto* rt = engine::RectTransform::Of(t.tab);
            EXPECT_EQ(rt->sizeDelta, chosen ? glm::vec2(300, 113) : glm::vec2(290, 113));
            EXPECT_EQ(rt->anchoredPosition.y, chosen ? 223.f : 211.f);
            EXPECT_EQ(Y(t.label), chosen ? 20.f : 15.f);
            EXPECT_EQ(Shown(t.balance->gameObject()), chosen);
            EXPECT_EQ(Shown(t.node), chosen);
            EXPECT_EQ(SpriteOf(t.tab), chosen ? Sprite(c.selected) : Sprite("ranklist/tab_normal"));
        }
        // 1,284,500 is cut, not rounded, to 1.2M; rounding would give 1.3M. The gem balance of
        // 2,450,750 is written as 2,450.75.
        EXPECT_EQ(view->coins_txt->text(), "You have 1.2M");
        EXPECT_EQ(view->gems_txt->text(), "You have 2,450.75");
        // The exchange page shows the gem balance, since gems are what an exchange spends.
        EXPECT_EQ(view->gemtogold_txt->text(), view->gems_txt->text());
        UI().CloseView(store_view::kName);
        Frame();
    }
}

TEST_F(StoreView, OpeningBuildsEveryPageFromTheTablesWithDefaultPricesThenAsksForPricesAndUnfinishedPurchases) {
    for (bool channel : {false, true}) {
        SCOPED_TRACE(channel ? "with a channel" : "before any role login");
        const auto store = channel ? UseChannel() : nullptr;
        // With no current store to ask, the screen must still open with all its rows and their
        // default prices.
        if (!channel) PurchaseMgr::Instance().SetCurrentPurchase(nullptr);
        sounds.clear();
        store_view* view = OpenStore();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->goldsItemList.size(), 3u);
        ASSERT_EQ(view->gemsItemList.size(), 4u);
        ASSERT_EQ(view->gemToGoldItemList.size(), 3u);
        EXPECT_EQ(view->goldsItemList[0]->payTxt->text(), "$0.99");
        EXPECT_EQ(view->goldsItemList[2]->payTxt->text(), "$9.99");
        EXPECT_EQ(view->gemsItemList[3]->pay_txt->text(), "$19.99");
        EXPECT_EQ(view->goldsItemList[1]->gameObject()->parent(), view->buyGoldsContent_tr);
        EXPECT_EQ(view->gemsItemList[1]->gameObject()->parent(), view->buyGemsContent_tr);
        EXPECT_EQ(view->gemToGoldItemList[1]->gameObject()->parent(), view->buyGemToGoldContent_tr);
        EXPECT_EQ(sounds, std::vector<int>{store_view::kOpenSound});
        if (store) {
            // The whole list is compared, so the order counts: prices are asked for first, then
            // the check for unfinished purchases, and nothing else is called on opening.
            EXPECT_EQ(store->calls, (std::vector<std::string>{"GetGoods", "SelfCheck"}));
        }
        UI().CloseView(store_view::kName);
        Frame();
    }
}

TEST_F(StoreView, GoldRowsShowTheirBadgesAndAmountsAndTheOfferToAPlayerWhoNeverBought) {
    struct Case {
        bool boughtBefore;
        size_t row;
        const char* body;
        const char* badge;
        bool twoLines;
        std::string line1, line2;
        bool single;  // one amount, else the amounts without and with the bonus
        std::string amount, oldAmount;
        bool white, offer;
    };
    // The amounts follow from the pack and its bonus: 50,000 with 10% more is 55,000, and 100,000
    // with 20% more is 120,000. A first buyer sees the third row as 3 x 100,000 = 300,000 instead.
    // That row appears twice because it is the one checked for both kinds of player.
    const Case cases[] = {
        {false, 0, "mail/mail_bar_yellow", "store/buy_red", false, "+0% more", "", true, "10,000", "", false, false},
        {false, 1, "mail/mail_bar_yellow", "store/buy_blue", true, "Popular", "+10% more", false, "55,000", "50,000",
         false, false},
        // The offer: three times the pack, in white, with the offer's own text.
        {false, 2, "store/buy_bar_purple", "store/buy_yellow", false, "First purchase: 3x gold", "", true, "300,000",
         "", true, true},
        {true, 2, "mail/mail_bar_yellow", "store/buy_blue", true, "Best value", "+20% more", false, "120,000",
         "100,000", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + (c.boughtBefore ? " of a returning buyer" : " of a first buyer"));
        // Set before the store opens, because the rows are checked as the opening built them, with
        // no message in between.
        Player().mutable_annexs()->set_shoping(c.boughtBefore);
        store_view* view = OpenStore();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->women_img), c.boughtBefore);
        storeBuyGoldsItem* row = view->goldsItemList.at(c.row);
        EXPECT_EQ(SpriteOf(row->contentNode), Sprite(c.body));
        EXPECT_EQ(SpriteOf(row->discountBg), Sprite(c.badge));
        EXPECT_EQ(Shown(row->twoLine), c.twoLines);
        EXPECT_EQ(Shown(row->oneLine), !c.twoLines);
        EXPECT_EQ(c.twoLines ? row->twoline_text->text() : row->oneline_txt->text(), c.line1);
        if (c.twoLines) {
            EXPECT_EQ(row->twoline_discount->text(), c.line2);
        }
        EXPECT_EQ(Shown(row->normalPriceNode), c.single);
        EXPECT_EQ(Shown(row->discountPriceNode), !c.single);
        EXPECT_EQ(c.single ? row->nowPriceTxt->text() : row->newPriceTxt->text(), c.amount);
        if (!c.single) {
            EXPECT_EQ(row->oldPriceTxt->text(), c.oldAmount);
        }
        if (c.single) {
            EXPECT_EQ(row->nowPriceTxt->color(), c.white ? engine::Color::White() : row->normalLabelColor);
            // The shadow must be absent on ordinary rows and not merely invisible, as the check is
            // for the component itself.
            EXPECT_EQ(row->nowPriceTxt->gameObject()->GetComponent<Shadow>() != nullptr, c.offer);
        }
        EXPECT_EQ(Shown(row->frame_tr), c.offer);
        EXPECT_EQ(Shown(row->activeIcon), c.offer);
        // The finger only once the body has slid in: 0.4 s wait, then 1 s.
        EXPECT_FALSE(Shown(row->fingerImage));
        // The third row arrives at 0.4 + 1 = 1.4 s. With the opening frame this Run ends at about
        // 1.33 s, just before that, and the next one at about 1.53 s, just after.
        Run(1.3);
        EXPECT_FALSE(Shown(row->fingerImage));
        Run(0.2);
        EXPECT_EQ(Shown(row->fingerImage), c.offer);
        EXPECT_NEAR(X(row->contentNode), 0.f, 1e-3f);
        UI().CloseView(store_view::kName);
        Frame();
    }
}

TEST_F(StoreView, PlatformPricesReplaceTheDefaultsAMissingProductIsLoggedAndOtherViewsGetThemToo) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    // Subscribed after the store, so it hears only what the store lets through.
    test::BusRecorder later({eMsg::eFreshStore});
    test::LogCapture log;
    // gold_2 is left out on purpose: its row must keep $4.99, and the single error expected below
    // ends in 2, the number of that row.
    const StorePrices prices = {{"gold_1", "₹ 89.00"},   {"gold_3", "₹ 899.00"},   {"diamond_1", "₹ 89"},
                                {"diamond_2", "₹ 449"},  {"diamond_3", "₹ 899"},   {"diamond_4", "₹ 1,799"}};
    Post(eMsg::eFreshStore, prices);
    EXPECT_EQ(view->goldsItemList[0]->payTxt->text(), "₹ 89.00");
    EXPECT_EQ(view->goldsItemList[1]->payTxt->text(), "$4.99") << "kept its default";
    EXPECT_EQ(view->goldsItemList[2]->payTxt->text(), "₹ 899.00");
    EXPECT_EQ(view->gemsItemList[3]->pay_txt->text(), "₹ 1,799");
    EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"buyGolds中未包含该商品价格!!!!2"});
    EXPECT_EQ(later.Count(eMsg::eFreshStore), 1) << "the store leaves the prices to later subscribers";
}

TEST_F(StoreView, APriceAnswerWhileTheGemPageIsShownSlidesTheGemRowsInAgain) {
    for (int page : {1, 0}) {
        SCOPED_TRACE(page == 1 ? "the gem page" : "the gold page");
        store_view* view = OpenStore({std::any(page)});
        ASSERT_NE(view, nullptr);
        Run(0.5);
        storeBuyGemsItem* first = view->gemsItemList[0];
        // Even an answer without any price restarts the slide; what counts is the page shown when
        // it arrives.
        Post(eMsg::eFreshStore, StorePrices{});
        // Undisturbed, the first row arrives 1 s after the opening; slid in again, 1 s after the answer.
        Run(0.7);
        // This is about 1.2 s after the opening but 0.7 s after the answer. On the gold page the
        // first gem row has come to rest, since hidden pages slide their rows in with the opening
        // too. On the gem page it started over and is still moving.
        EXPECT_EQ(X(first->contentNode) > 1.f, page == 1) << X(first->contentNode);
        Run(0.4);
        EXPECT_NEAR(X(first->contentNode), 0.f, 1e-3f);
        EXPECT_EQ(view->mCurPageType, page == 1 ? Page::BuyGems : Page::BuyGolds);
        UI().CloseView(store_view::kName);
        Frame();
    }
}

TEST_F(StoreView, TabsSwitchThePagesAndTheRowsAnimationsWhileTheShownTabChangesNothing) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    // Lets every row of all three pages finish its opening animation, so that the positions
    // checked after the tap come from the tap.
    Run(2.0);
    auto* mask = view->gemViewport_tr->GetComponent<engine::Mask>();
    ASSERT_NE(mask, nullptr);
    sounds.clear();
    Tap(view->tabGemToGold_tr);
    EXPECT_EQ(view->mCurPageType, Page::GemToGold);
    EXPECT_EQ(sounds, std::vector<int>{store_view::kClickSound});
    EXPECT_EQ(X(view->goldsItemList[0]->contentNode), 1280.f) << "gold rows back to their start";
    EXPECT_EQ(X(view->gemsItemList[0]->contentNode), 1280.f) << "gem rows back to their start";
    EXPECT_FALSE(mask->enabled()) << "the gem list's mask is off until its rows have slid in";
    auto* group = view->gemToGoldItemList[2]->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1.f) << "faded in with the opening";

    Tap(view->tabBuyGems_tr);
    EXPECT_EQ(view->mCurPageType, Page::BuyGems);
    EXPECT_EQ(group->alpha, 0.f) << "the exchange rows are transparent again";
    // The third row arrives at 0.4 + 1 = 1.4 s and the fourth at 0.6 + 1 = 1.6 s. Stopping at 1.5
    // and then at 1.7 therefore looks at the mask on either side of the last arrival.
    Run(1.5);
    EXPECT_NEAR(X(view->gemsItemList[2]->contentNode), 0.f, 1e-3f);
    EXPECT_FALSE(mask->enabled()) << "the fourth row is still on its way";
    Run(0.2);
    EXPECT_TRUE(mask->enabled()) << "on once the fourth has arrived";
    EXPECT_TRUE(Shown(view->women_img));

    // If this tap reset the page, the first row would jump back to 1280 and the mask would go off
    // again. The sound count of 3 covers the two switches and this tap.
    Tap(view->tabBuyGems_tr);
    EXPECT_TRUE(mask->enabled()) << "the shown tab restarts nothing";
    EXPECT_NEAR(X(view->gemsItemList[0]->contentNode), 0.f, 1e-3f);
    EXPECT_EQ(sounds.size(), 3u) << "it clicks all the same";


    Tap(view->tabGemToGold_tr);
    // At 0.15 s the third row is 0.05 s into its fade, so its alpha lies strictly between 0 and 1.
    // After the next 0.2 s the fade, due to end at 0.3 s, is over.
    Run(0.15);
    EXPECT_GT(group->alpha, 0.f);
    EXPECT_LT(group->alpha, 1.f) << "the third row fades 0.1 s after the first, over 0.2 s";
    Run(0.2);
    EXPECT_EQ(group->alpha, 1.f);

    Tap(view->tabBuyGolds_tr);
    EXPECT_EQ(view->mCurPageType, Page::BuyGolds);
    EXPECT_EQ(X(view->gemsItemList[0]->contentNode), 1280.f);
    Run(1.5);
    EXPECT_NEAR(X(view->goldsItemList[2]->contentNode), 0.f, 1e-3f) << "gold rows slid in again";
}

TEST_F(StoreView, ConfirmedPurchasesOpenTheRewardAndTheFirstGoldPurchaseEndsTheOffer) {
    Player().mutable_annexs()->set_shoping(false);
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    storeBuyGoldsItem* offer = view->goldsItemList[2];
    ASSERT_TRUE(Shown(offer->frame_tr));

    // Subscribed after the store and expected to hear nothing: purchase messages stop at the
    // store, unlike the prices, which it passes on. A later subscriber that needs them would have
    // to come before the store.
    test::BusRecorder later({eMsg::eFreshStoreWhenRechargeGem, eMsg::eFreshStoreWhenRechargeGold});
    Post(eMsg::eFreshStoreWhenRechargeGem, int64_t{5000});
    award_view* award = Award();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gem);
    EXPECT_EQ(award->coin_txt->text(), "5,000");
    EXPECT_EQ(award->describe_txt->text(), "You got 5,000 gems!");
    EXPECT_TRUE(Shown(award->gem_tr));
    EXPECT_FALSE(Shown(award->gold_tr));
    EXPECT_TRUE(Shown(offer->frame_tr)) << "a gem purchase leaves the offer";
    EXPECT_TRUE(later.seen.empty()) << "the store consumes the purchase messages";
    CloseAward();
    Frame();

    // The first gold purchase ends the offer in the open store: the row is redrawn at once as a
    // returning buyer sees it, 100,000 with 20% more, without closing and opening again.
    Post(eMsg::eFreshStoreWhenRechargeGold, int64_t{100000});
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(Award()->coin_txt->text(), "100,000");
    EXPECT_TRUE(Shown(Award()->gold_tr));
    EXPECT_FALSE(Shown(Award()->gem_tr));
    EXPECT_FALSE(view->isFirstPurchase);
    EXPECT_FALSE(Shown(offer->frame_tr));
    EXPECT_EQ(SpriteOf(offer->contentNode), Sprite("mail/mail_bar_yellow"));
    EXPECT_EQ(offer->newPriceTxt->text(), "120,000") << "the pack's normal amounts";
    CloseAward();
    Frame();

    Post(eMsg::eFreshStoreWhenRechargeGold, int64_t{55000});
    ASSERT_NE(Award(), nullptr) << "a second gold purchase only opens the pop-up";
    EXPECT_EQ(Award()->coin_txt->text(), "55,000");
}

TEST_F(StoreView, AnExchangeAnsweredWithoutGoldOffersTheGemPageElseTheGoldReward) {
    store_view* view = OpenStore({std::any(2)});
    ASSERT_NE(view, nullptr);
    Run(2.0);
    // Leaving the exchange page and coming back puts the gem rows at their start, 1280. That way
    // the check after the box's button can tell that they slide in anew from there.
    Tap(view->tabBuyGolds_tr);
    Tap(view->tabGemToGold_tr);
    Exchanged(0);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0], 0), "Not enough money");
    EXPECT_EQ(BoxText(boxes[0], 1), "You do not have enough gems.");
    EXPECT_EQ(BoxText(boxes[0], 3), "Buy gems");
    EXPECT_EQ(Award(), nullptr);
    // The button changes the page of the store that is already open, so the same view pointer is
    // checked afterwards.
    PressSure(boxes[0]);
    EXPECT_EQ(view->mCurPageType, Page::BuyGems);
    EXPECT_EQ(X(view->gemsItemList[0]->contentNode), 1280.f);
    Run(1.1);
    EXPECT_NEAR(X(view->gemsItemList[0]->contentNode), 0.f, 1e-3f) << "the gem rows slid in";

    // The gem page is shown by now, so the reward for an exchange does not depend on the exchange
    // page being in front.
    Exchanged(50000);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gold);
    EXPECT_EQ(Award()->coin_txt->text(), "50,000");

}

TEST_F(StoreView, HiddenByAFullScreenViewAndShownAgainItHasOneSetOfRowsAndListensAgain) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    bareViews.insert("cover_view");
    UIManager::RegisterView<Cover>("cover_view");
    // Covering the store is not closing it: the view object lives on and the same pointer is used
    // throughout, but its rows and its handlers are given up until it is shown again.
    ASSERT_TRUE(UI().OpenView("cover_view"));
    Frame();
    EXPECT_TRUE(view->goldsItemList.empty()) << "a hidden store holds no rows";
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD), 0u);
    Post(eMsg::eFreshStoreWhenRechargeGem, int64_t{100});
    EXPECT_EQ(Award(), nullptr) << "a hidden store does not hear purchases";

    UI().CloseView("cover_view");
    Run(0.5);
    ASSERT_TRUE(view->isHide == false);
    EXPECT_EQ(view->mCurPageType, Page::BuyGolds);
    EXPECT_EQ(view->goldsItemList.size(), 3u);
    // Counting the children as well as the list catches rows that were dropped from the list but
    // left in the scene: there would be 6 here instead of 3.
    EXPECT_EQ(view->buyGoldsContent_tr->children().size(), 3u) << "the earlier rows are gone";
    EXPECT_EQ(view->buyGemsContent_tr->children().size(), 4u);
    // Exactly one: a second registration would mean that the hidden store had kept its old
    // handler.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD), 1u);
    Post(eMsg::eFreshStoreWhenRechargeGem, int64_t{100});
    EXPECT_NE(Award(), nullptr);
}

TEST_F(StoreView, TheCloseButtonClosesWithItsSoundAndLeavesNoSubscription) {
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    // Drops the opening's sound, so that the list compared below holds what the tap alone played.
    sounds.clear();
    Tap(view->btnClose_tr);
    Frame();
    EXPECT_EQ(sounds, std::vector<int>{store_view::kCloseSound});
    // After the close the view is compared by address and not read, so this holds even if the
    // object is gone.
    EXPECT_EQ(UI().CurNormalView() == view, false);
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD), 0u);
    Post(eMsg::eFreshStoreWhenRechargeGold, int64_t{100});
    EXPECT_EQ(Award(), nullptr);
}

TEST_F(StoreView, TheRewardPopUpStandsOverTheStoreUntilItsButtonOrItsMaskIsTapped) {
    ASSERT_NE(OpenStore(), nullptr);
    // Both ways of closing are tried over one and the same store, so the second round also shows
    // that the store still hears purchases after a reward was closed.
    for (bool mask : {false, true}) {
        SCOPED_TRACE(mask ? "the mask" : "the button");
        Post(eMsg::eFreshStoreWhenRechargeGold, int64_t{1000});
        award_view* award = Award();
        ASSERT_NE(award, nullptr);
        EXPECT_FALSE(award->IsFullScreenView());
        EXPECT_NE(dynamic_cast<store_view*>(UI().CurNormalView()), nullptr) << "the store stays under it";
        Run(0.5);
        if (mask) Tap(award->maskUI_tr, 0.05f, 0.05f);
        else Tap(award->btnOk_tr);
        Run(0.5);
        EXPECT_EQ(Award(), nullptr);
    }
}

}  // namespace
}  // namespace poke
