/*
 * Drives the in-game store panel through its singleton, the server's answers and the price event,
 * inside a scene whose clock moves only when a test runs it. A typical test opens the panel on a
 * page, runs past the slide, then reads nodes, rows, sounds and sent requests. Answers are
 * serialized and pushed through NetMgr, so they reach the panel only by its own subscriptions, and
 * the handler count tells whether a panel is listening. A panel ends at once on Close, or at the
 * end of the slide out; Live() is then null and the next Instance() starts empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/NetMgr.h"
#include "client/store/views/InnerStoreItems.h"
#include "client/ui/TipsMessage.h"
#include "engine/lua/LuaState.h"
#include "tests/store/views/StoreViewsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr const char* kChosenTab = "Assets/client_res/ui_atlas/cards/btn_greendown.asset";
constexpr const char* kOtherTab = "Assets/client_res/ui_atlas/cards/btn_greenup.asset";

// The messages an open panel listens to. Handlers() sums their subscribers: 3 while one panel is
// open, 0 once it is released.
const eMsgId kAnswers[] = {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM,
                           eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD};

struct InnerStore : test::StoreViewsScene {
    void SetUp() override {
        StoreViewsScene::SetUp();
        // The panel hangs below the top view. A fatal failure in SetUp keeps the test body from
        // running, so no test works on a missing parent.
        ASSERT_NE(UI().GetTopView(), nullptr);
    }
    innerStore_view& Store() { return innerStore_view::Instance(); }
    innerStore_view& OpenOn(InnerShopType type) {
        innerStore_view& store = Store();
        store.Open(type);
        // Outlasts the slide in, which is over by 0.55 seconds in the slide test. A shorter run
        // would leave callers reading a panel that still moves.
        Run(0.6);
        return store;
    }
    float PanelY() { return Y(Store().gameObject()); }
    // Builds the body type that belongs to the id and hands it to the dispatcher as if it had
    // arrived. The exchange answer carries no success flag, so `success` is ignored there and a
    // failure is expressed as an amount of 0.
    static void Answer(eMsgId id, bool success, int32_t amount) {
        std::string body;
        if (id == eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD) {
            role::RetShopBuyGold ret;
            ret.set_success(success);
            ret.set_retbuygood(amount);
            body = ret.SerializeAsString();
        } else if (id == eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM) {
            role::RetShopBuyGem ret;
            ret.set_success(success);
            ret.set_retbuygem(amount);
            body = ret.SerializeAsString();
        } else {
            role::ExchangeRet ret;
            ret.set_gold(amount);
            body = ret.SerializeAsString();
        }
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    // A sum rather than a yes or no, so a panel that subscribed twice would show as more than 3.
    static size_t Handlers() {
        size_t n = 0;
        for (eMsgId id : kAnswers) n += NetMgr::Instance().HandlerCount(id);
        return n;
    }
    static std::vector<engine::GameObject*> Rows(engine::GameObject* content) {
        std::vector<engine::GameObject*> live;
        // A destroyed child stays under its parent until the frame ends. Skipping it keeps a
        // rebuilt list from looking like two sets of rows.
        for (engine::GameObject* row : content->children())
            if (!row->IsDestroying()) live.push_back(row);
        return live;
    }
};

TEST_F(InnerStore, TheRequestAndTheGemsChooseThePage) {
    // The balance is held in fractions of a gem, so the page choice can be tested one fraction
    // below the price of the first exchange row.
    const int64_t firstExchange = 10 * StoreTables::kGemUnit;  // exchange_gold row 1: 10 whole gems
    struct Case {
        InnerShopType asked;
        int64_t gems;
        InnerShopType shown;
    };
    // Only a request for Gold is redirected: a balance equal to the cheapest exchange lands on
    // ExchangeGold, one fraction less stays on Gold. Diamond and ExchangeGold are shown as asked,
    // even with no gems.
    const Case cases[] = {
        {InnerShopType::Gold, firstExchange, InnerShopType::ExchangeGold},
        {InnerShopType::Gold, firstExchange - 1, InnerShopType::Gold},
        {InnerShopType::Diamond, firstExchange, InnerShopType::Diamond},
        {InnerShopType::Diamond, 0, InnerShopType::Diamond},
        {InnerShopType::ExchangeGold, 0, InnerShopType::ExchangeGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("asked " + std::to_string(static_cast<int>(c.asked)) + " with " + std::to_string(c.gems));
        Player().set_gem(static_cast<int32_t>(c.gems));
        innerStore_view& store = OpenOn(c.asked);
        EXPECT_EQ(store.mCurPageType, c.shown);
        EXPECT_EQ(Shown(store.buygolds_tr), c.shown == InnerShopType::Gold);
        EXPECT_EQ(Shown(store.buygem_tr), c.shown == InnerShopType::Diamond);
        EXPECT_EQ(Shown(store.buyExchangeGold_tr), c.shown == InnerShopType::ExchangeGold);
        // The gem page stands without tabs, which is why the tab sprites are compared on the other
        // two pages only.
        EXPECT_EQ(Shown(store.tabsNode_tr), c.shown != InnerShopType::Diamond);
        if (c.shown != InnerShopType::Diamond) {
            EXPECT_EQ(SpriteOf(store.btnTabGolds_tr), c.shown == InnerShopType::Gold ? kChosenTab : kOtherTab);
            EXPECT_EQ(SpriteOf(store.btnTabExchange_tr), c.shown == InnerShopType::ExchangeGold ? kChosenTab : kOtherTab);
        }
        // Close releases the panel without a slide, so the next case chooses its page on a new
        // panel.
        store.Close();
    }
}

TEST_F(InnerStore, ItSlidesDownOnTheTopLayerAndASuccessSlidesItOutAndReleasesIt) {
    // With gems in hand the Gold request could turn into the exchange page.
    Player().set_gem(0);
    // Has to be in place before Open, because Open itself asks for the goods and then runs the
    // self check; the recorded order is compared below.
    const auto channel = UseChannel();
    innerStore_view& store = Store();
    store.Open(InnerShopType::Gold);
    engine::GameObject* panel = store.gameObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent()->name(), innerStore_view::kRootName);
    EXPECT_EQ(panel->parent()->parent(), UI().GetTopView()->gameObject());
    // Read before any time has run, so this is the starting place of the slide. It then travels
    // from 300 down to 0.
    EXPECT_EQ(PanelY(), 300.f) << "out of sight above";
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"GetGoods", "SelfCheck"}));
    EXPECT_EQ(Handlers(), 3u);
    // 0.25 seconds is partway and 0.55 in total is past the end, so the two checks tell a slide
    // from a jump.
    Run(0.25);
    EXPECT_LT(PanelY(), 300.f);
    Run(0.3);
    EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
    EXPECT_EQ(Rows(store.goldsItemContent_tr).size(), 3u);
    EXPECT_EQ(Rows(store.gemsItemContent_tr).size(), 4u);
    EXPECT_EQ(Rows(store.exchangeGoldItemContent_tr).size(), 3u);

    // Leaves only the sounds caused by the answer in the list.
    sounds.clear();
    Answer(eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, true, 100000);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gold);
    EXPECT_EQ(Award()->coin_txt->text(), "100,000");
    EXPECT_EQ(sounds, std::vector<int>{innerStore_view::kCloseSound});
    Run(0.25);
    // Live() only looks, while Store() goes through Instance(), which would hand out a new panel
    // if the old one were gone.
    ASSERT_NE(innerStore_view::Live(), nullptr) << "still sliding out";
    EXPECT_GT(PanelY(), 0.f);
    Run(0.3);
    EXPECT_EQ(innerStore_view::Live(), nullptr) << "released at the end of the slide";
    EXPECT_EQ(Handlers(), 0u);
    // The release destroys the game object, and it leaves the tree when the frame is run.
    Frame();
    EXPECT_EQ(UI().GetTopView()->gameObject()->Find("innerStore_view/innerStore_view"), nullptr);
    EXPECT_TRUE(Store().buyGoldsItemList.empty()) << "the next instance starts afresh";
}

TEST_F(InnerStore, AnOpenWhileThePanelStandsLeavesOneSetOfRows) {
    struct Case {
        const char* what;
        double before;  // seconds between the first Open and the second
        bool slidingOut;
    };
    // The last case hides the panel first and opens it again 0.2 seconds into the slide out; the
    // others reopen a panel that is sliding in or at rest.
    const Case cases[] = {{"two Opens in a row", 0.0, false},
                          {"an Open on the shown panel", 1.0, false},
                          {"an Open during the slide out", 0.2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        innerStore_view& store = OpenOn(InnerShopType::Diamond);
        Run(c.before);
        float from = 0.f;
        if (c.slidingOut) {
            store.Hide();
            Run(c.before);
            // Remembers the height reached on the way out. An Open that restarted from 300 or
            // jumped to 0 would miss this value.
            from = PanelY();
            ASSERT_GT(from, 0.f);
        }
        store.Open(InnerShopType::Diamond);
        ASSERT_EQ(innerStore_view::Live(), &store);
        EXPECT_NEAR(PanelY(), from, 1e-3f) << "the slide starts from where the panel stands";
        // Longer than either slide, so a release left pending by the interrupted slide out would
        // have struck by now.
        Run(1.0);
        ASSERT_NE(store.gameObject(), nullptr) << "the slide out's release does not come";
        EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
        EXPECT_EQ(Rows(store.goldsItemContent_tr).size(), 3u);
        EXPECT_EQ(Rows(store.gemsItemContent_tr).size(), 4u);
        EXPECT_EQ(Rows(store.exchangeGoldItemContent_tr).size(), 3u);
        // The list of row objects is counted beside the nodes: 4 entries and not 8 shows that the
        // second Open replaced the list instead of adding to it.
        EXPECT_EQ(store.buyGemsItemList.size(), 4u);
        EXPECT_EQ(Handlers(), 3u);
        store.Close();
    }
}

TEST_F(InnerStore, RowTapsAskForTheirProductAndAGuestGetsTheBoxInstead) {
    // No gems keeps the Gold request on the gold page, where the first tap is made.
    Player().set_gem(0);
    innerStore_view& store = OpenOn(InnerShopType::Gold);
    const auto gold = Rows(store.goldsItemContent_tr);
    ASSERT_EQ(gold.size(), 3u);
    // Rows count from 1 while the vector counts from 0: index 2 asks for gold_3, exchange index 1
    // sends 2, and gem index 3 asks for diamond_4.
    EXPECT_EQ(gold[2]->name(), "Item_3");
    Tap(gold[2]);
    store.OnClickTabExchange();
    Tap(Rows(store.exchangeGoldItemContent_tr)[1]);
    store.Close();
    OpenOn(InnerShopType::Diamond);
    Tap(Rows(Store().gemsItemContent_tr)[3]);
    EXPECT_EQ(ProductsAsked(), (std::vector<std::string>{"gold_3", "diamond_4"}));
    EXPECT_EQ(ExchangesAsked(), std::vector<int>{2});
    EXPECT_TRUE(Store().gameObject()) << "the panel stays while the purchase runs";

    // Forgets the earlier requests; otherwise they would still be listed when the guest's tap is
    // checked.
    web->sent.clear();
    // Type 0 makes the player a guest. It stays so to the end of the test, including the exchange.
    login->type = 0;
    Tap(Rows(Store().gemsItemContent_tr)[0]);
    EXPECT_TRUE(ProductsAsked().empty());
    EXPECT_TRUE(Shown(Store().noLoginNode_tr));
    Run(0.5);  // the box pops up
    Tap(Store().boxBtnSure);
    EXPECT_EQ(login->logouts, 1);
    Tap(Store().boxBtnClose);
    Run(0.5);
    EXPECT_FALSE(Shown(Store().noLoginNode_tr));
    Store().OnClickBuyGem();  // on the gem page already: nothing
    Store().Close();
    OpenOn(InnerShopType::ExchangeGold);
    // The exchange spends gems and asks for no product, so it takes a path without the guest box.
    Tap(Rows(Store().exchangeGoldItemContent_tr)[0]);
    EXPECT_EQ(ExchangesAsked(), std::vector<int>{1}) << "a guest's exchange is sent";
}

TEST_F(InnerStore, AnswersToastFailuresShowTheGemBoxOrTheRewardAndSlideOut) {
    struct Case {
        eMsgId id;
        bool success;
        int32_t amount;
        const char* toast;
        bool gemBox;
        AwardBox::eRewardType award;
        const char* coins;  // none: no reward
    };
    // A failed purchase gives a toast, a failed exchange opens the box about missing gems, and a
    // success shows the reward. Where coins is null the award type is a filler that is not
    // compared.
    const Case cases[] = {
        {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, false, 0, "Purchase Failed", false, {}, nullptr},
        {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, false, 0, "Purchase Failed", false, {}, nullptr},
        {eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, false, 0, nullptr, true, {}, nullptr},
        {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, true, 550, nullptr, false, AwardBox::eRewardType::Gem, "550"},
        {eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, true, 50000, nullptr, false, AwardBox::eRewardType::Gold, "50,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + (c.success ? " success" : " failure"));
        // Starting on the exchange page lets the failure cases show that an answer leaves the page
        // alone and that only the box's button changes it.
        innerStore_view& store = OpenOn(InnerShopType::ExchangeGold);
        Answer(c.id, c.success, c.amount);
        if (c.toast) {
            EXPECT_TRUE(Toasted(c.toast));
        }
        EXPECT_EQ(Shown(store.gemNotEnoughNode_tr), c.gemBox);
        EXPECT_EQ(Award() != nullptr, c.coins != nullptr);
        if (c.coins) {
            EXPECT_EQ(GameLobby::AwardData().mType, c.award);
            EXPECT_EQ(Award()->coin_txt->text(), c.coins);
            Run(0.6);
            EXPECT_EQ(innerStore_view::Live(), nullptr);
            // The reward view belongs to the UI and outlives the panel. Left open, it would make
            // Award() non-null in a following case.
            UI().CloseView(award_view::kName, Award());
            Frame();
            // The panel behind `store` has been released, so the checks below, which read it, are
            // for failures only.
            continue;
        }
        Run(0.6);
        ASSERT_EQ(innerStore_view::Live(), &store) << "the panel stays";
        EXPECT_EQ(store.mCurPageType, InnerShopType::ExchangeGold);
        if (c.gemBox) {
            // The button in the box leads to the gem page, which in turn hides both the box and
            // the tabs.
            Tap(store.btnBuyGem);
            EXPECT_EQ(store.mCurPageType, InnerShopType::Diamond);
            EXPECT_FALSE(Shown(store.tabsNode_tr));
            EXPECT_FALSE(Shown(store.gemNotEnoughNode_tr));
        }
        store.Close();
        // The first two cases expect the same words; a toast left over from the first would
        // satisfy the second.
        TipsMessage::Instance().ClearTips();
    }
}

TEST_F(InnerStore, PricesReachTheGoldAndGemRowsAndAMissingProductIsLogged) {
    innerStore_view& store = OpenOn(InnerShopType::Gold);
    // Index 0 is the row of gold_1 and index 3 that of diamond_4. Both show dots until prices
    // arrive.
    auto* gold = Rows(store.goldsItemContent_tr)[0]->GetComponent<buyGoldsItem>();
    auto* gem = Rows(store.gemsItemContent_tr)[3]->GetComponent<buyGemsItem>();
    ASSERT_TRUE(gold && gem);
    EXPECT_EQ(gold->payLabel->text(), "...");
    // Subscribed after the panel, so its count of 1 shows that the error about a missing price
    // does not keep the event from later listeners.
    test::BusRecorder later({eMsg::eFreshStore});
    test::LogCapture log;
    // gold_2 is absent: its row keeps the dots, one error ending in its number is logged, and the
    // rows after it still get their prices.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore,
                               StorePrices{{"gold_1", "₹ 89.00"}, {"gold_3", "₹ 899.00"}, {"diamond_1", "₹ 89"},
                                           {"diamond_2", "₹ 449"}, {"diamond_3", "₹ 899"}, {"diamond_4", "₹ 1,799"}});
    EXPECT_EQ(gold->payLabel->text(), "₹ 89.00");
    EXPECT_EQ(gem->payLabel->text(), "₹ 1,799");
    EXPECT_EQ(Rows(store.goldsItemContent_tr)[1]->GetComponent<buyGoldsItem>()->payLabel->text(), "...");
    EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"buyGolds中未包含该商品价格!!!!2"});
    EXPECT_EQ(later.Count(eMsg::eFreshStore), 1);
}

TEST_F(InnerStore, CloseBeforeAnyOpenOrTwiceDoesNothingAndTheBackgroundSlidesItOut) {
    test::LogCapture log;
    // Reaching the singleton creates it without a panel, so Close finds nothing to remove and must
    // stay silent, the second time too.
    Store().Close();
    Store().Close();
    EXPECT_FALSE(Store().IsOpen());
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
    innerStore_view& store = OpenOn(InnerShopType::Gold);
    sounds.clear();
    // The background takes the sliding way out, with its sound, unlike Close, and the release
    // comes only after the slide.
    Click(store.btnBack_tr);
    EXPECT_EQ(sounds, std::vector<int>{innerStore_view::kCloseSound}) << "the background hides it";
    Run(0.6);
    EXPECT_EQ(innerStore_view::Live(), nullptr);
    innerStore_view::Instance().Close();
    EXPECT_EQ(Handlers(), 0u);
}

TEST_F(InnerStore, RowsShowTheTablesAmountsBadgesAndIconPlaces) {
    // A gold pack without a bonus amount, and a fifth gem pack.
    auto gold = std::make_shared<test::RowsTable>();
    // An actual_acquisition of -1 stands for no bonus, so the label falls back to the original
    // 7000, and without a rate the badge stays hidden.
    gold->rows[1] = {{{"picture_id", 2}, {"original_price_obtained", 7000}, {"actual_acquisition", -1}}, {}};
    // The rate is in hundredths of a percent: 3000 / 100 gives the badge "30%". The picture number
    // ends up in the sprite name, sign_gold3.
    gold->rows[2] = {{{"picture_id", 3}, {"original_price_obtained", 7000}, {"actual_acquisition", 9100}, {"extra_gain_rate", 3000}}, {}};
    auto gems = std::make_shared<test::RowsTable>();
    for (int k = 1; k <= 5; ++k) gems->rows[k] = {{{"picture_id", k}, {"actual_acquisition", 1200 * k}}, {}};
    // Must be set before Open, which builds the rows from these tables. The lambda holds shared
    // pointers, so the tables live as long as the source does; other names get the ordinary
    // exchange table.
    StoreTables::SetSourceForTests([gold, gems](const std::string& name) -> std::shared_ptr<lua_table_interface> {
        if (name == StoreTables::kGold) return gold;
        if (name == StoreTables::kGems) return gems;
        return XLuaMgr::Instance().exchange_gold();
    });
    // Rows cost 10, 50 and 100 gems. A balance of 49,999 thousandths covers the first only, so the
    // second and third prices turn red.
    Player().set_gem(50 * 1000 - 1);  // one thousandth short of exchange row 2
    innerStore_view& store = OpenOn(InnerShopType::ExchangeGold);

    const auto goldRows = Rows(store.goldsItemContent_tr);
    auto* plain = goldRows[0]->GetComponent<buyGoldsItem>();
    auto* bonus = goldRows[1]->GetComponent<buyGoldsItem>();
    EXPECT_EQ(plain->rewardLabel->text(), "7,000") << "no bonus amount: the plain one";
    EXPECT_FALSE(plain->discountNode->activeSelf());
    EXPECT_EQ(bonus->rewardLabel->text(), "9,100");
    EXPECT_TRUE(bonus->discountNode->activeSelf());
    EXPECT_EQ(bonus->discountLabel->text(), "30%");
    EXPECT_EQ(SpriteOf(bonus->icon), "Assets/client_res/ui_atlas/sevensign/sign_gold3.asset");

    const auto gemRows = Rows(store.gemsItemContent_tr);
    ASSERT_EQ(gemRows.size(), 5u);
    // The first two packs share a place, the third has its own, and the fourth place also serves
    // the packs after it, as the fifth row shows.
    const glm::vec2 places[] = {{60, 45}, {60, 45}, {75, 65}, {90, 70}, {90, 70}};
    for (size_t i = 0; i < gemRows.size(); ++i) {
        auto* row = gemRows[i]->GetComponent<buyGemsItem>();
        EXPECT_EQ(engine::RectTransform::Of(row->icon->gameObject())->anchoredPosition, places[i]) << "gem row " << i;
        EXPECT_EQ(engine::RectTransform::Of(row->icon->gameObject())->localScale.x, 0.65f);
    }
    EXPECT_EQ(gemRows[4]->GetComponent<buyGemsItem>()->rewardLabel->text(), "6000 gems") << "no separators";

    const auto exchangeRows = Rows(store.exchangeGoldItemContent_tr);
    struct Exchange {
        std::string gold, gems, badge;
        bool red;
    };
    // An empty badge means the badge node is hidden; its label is then not compared.
    const Exchange exchanges[] = {{"10,000", "10", "", false}, {"50,000", "50", "5%", true}, {"100,000", "100", "15%", true}};
    for (size_t i = 0; i < exchangeRows.size(); ++i) {
        auto* row = exchangeRows[i]->GetComponent<buyExchaneGoldItem>();
        SCOPED_TRACE("exchange row " + std::to_string(i));
        EXPECT_EQ(row->rewardLabel->text(), exchanges[i].gold);
        EXPECT_EQ(row->payLabel->text(), exchanges[i].gems);
        EXPECT_EQ(row->discountNode->activeSelf(), !exchanges[i].badge.empty());
        if (!exchanges[i].badge.empty()) {
            EXPECT_EQ(row->discountLabel->text(), exchanges[i].badge);
        }
        // Compares with white only, so any other colour counts as the marked price.
        EXPECT_EQ(row->payLabel->color() == engine::Color::White(), !exchanges[i].red);
    }
}

TEST_F(InnerStore, APanelDestroyedWithTheTopViewTakesNoAnswerAndTheNextOpenBuildsAfresh) {
    innerStore_view& store = OpenOn(InnerShopType::ExchangeGold);
    ASSERT_TRUE(store.IsOpen());
    // Takes the panel down with its parent, with neither Close nor Hide called. Destruction is
    // complete after the frame.
    UI().GetTopView()->gameObject()->Destroy();
    Frame();
    EXPECT_FALSE(store.IsOpen());
    // The two purchases are answered as successes, so a lost panel that still reacted would raise
    // a reward; the exchange answer carries an amount of 0.
    for (eMsgId id : kAnswers) Answer(id, id != eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, StorePrices{{"gold_1", "₹ 89.00"}});
    EXPECT_EQ(Award(), nullptr);
    // A new top view has to be there, since the next panel needs a parent.
    ASSERT_NE(UI().GetTopView(), nullptr);
    innerStore_view& again = OpenOn(InnerShopType::Gold);
    EXPECT_TRUE(again.IsOpen());
    EXPECT_EQ(Handlers(), 3u) << "the lost panel's subscriptions went first";
    EXPECT_EQ(Rows(again.goldsItemContent_tr).size(), 3u);
}

TEST_F(InnerStore, AScriptOpensTheInGameStoreOnAPageAndClosesIt) {
    engine::LuaState lua;
    // Registers the functions together with the InnerShopType names that the scripts below use.
    innerStore_view::OpenLuaLibrary(lua);
    auto run = [&](const std::string& code) {
        auto r = lua.DoString(code);
        EXPECT_TRUE(r.ok()) << code << ": " << r.error().message;
    };
    run("innerStore_view.Open(InnerShopType.Diamond)");
    ASSERT_NE(innerStore_view::Live(), nullptr);
    EXPECT_EQ(Store().mCurPageType, InnerShopType::Diamond);
    run("open, page = innerStore_view.IsOpen(), innerStore_view.mCurPageType()");
    EXPECT_TRUE(lua.Global("open").As<bool>().value_or(false));
    // Diamond crosses into the script as 1. The -1 fallback keeps an unset global from passing as
    // a page.
    EXPECT_EQ(lua.Global("page").As<int32_t>().value_or(-1), 1);
    run("innerStore_view.Close()");
    // No time is run in between: a script's Close is the immediate one, without the slide.
    EXPECT_EQ(innerStore_view::Live(), nullptr);
    // A number outside the enum fails the call before any panel is made.
    EXPECT_FALSE(lua.DoString("innerStore_view.Open(7)").ok()) << "no such page";
    EXPECT_EQ(innerStore_view::Live(), nullptr);
}

}  // namespace
}  // namespace poke
