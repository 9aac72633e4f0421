/*
 * Covers the sale of private-room time: choosing the best pack, asking for confirmation, sending
 * one order at a time and handling the answer. A press on a pack opens a message box, the box's
 * sure action sends the order, and the order stays pending until the server answers or ten seconds
 * pass. That pending state is static and outlives a view, so the fixture resets it before each
 * test. Closing the panels and the wallet goes through the store host, whose calls are recorded.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Pack = privateTablePurchase_view::Pack;

TEST(RoomTimePacks, TheBestValueIsTheLowestPricePerTimeTheEarlierOnATie) {
    auto pack = [](int32_t diamond, int32_t time) {
        Pack p;
        p.diamond = diamond;
        p.time = time;
        return p;
    };
    struct Case {
        std::vector<Pack> packs;
        int best;
    };
    // Value is diamonds divided by time. The first row gives 0.1, 0.05, 0.05 and 0.1, so index 1
    // wins over the equal index 2. A zero time has no finite price per time and must lose even to
    // a dear pack, as 5/0 does to 10/100 in the second row.
    const Case cases[] = {
        {{pack(10, 100), pack(40, 800), pack(20, 400), pack(90, 900)}, 1},  // 0.05 first, then a tie
        {{pack(10, 100), pack(5, 0), pack(0, 0), pack(30, 100)}, 0},       // no time never wins
        {{pack(5, 0), pack(1, 0), pack(0, 0), pack(7, 0)}, 0},              // none finite: the first
    };
    for (const Case& c : cases) EXPECT_EQ(privateTablePurchase_view::BestValue(c.packs), c.best);
    // The index is the number after the last underscore, so "pack_1_2" gives 2. A name without an
    // underscore gives -1.
    EXPECT_EQ(privateTablePurchase_view::RowIndex("goods_3"), 3);
    EXPECT_EQ(privateTablePurchase_view::RowIndex("pack_1_2"), 2);
    EXPECT_EQ(privateTablePurchase_view::RowIndex("goods"), -1);
}

struct RoomTime : test::PrivateTableViewsScene {
    // The login opens views of its own. They are closed and their records dropped, so that each
    // test starts with no view open and no order pending.
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        LogIn();
        UI().CloseAll();
        Frame();
        opened.clear();
        PrivateRoomOrder::ResetForTests();
    }
    privateTablePurchase_view* OpenOffer() {
        return Open<privateTablePurchase_view>(privateTablePurchase_view::kName);
    }
    // A refusal carries an end time one day ahead just as a grant does, so the result code alone
    // separates the two.
    static void Answer(int32_t result) {
        role::BuyPrivateRoomTimeRet ret;
        ret.set_result(result);
        ret.set_msg("refused");
        ret.set_endtime(GameLobby::Instance().ServerTime() + 86400);
        GameLobby::Instance().ResponseByPrivateTime(test::Received(eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, ret));
    }
};

TEST_F(RoomTime, ThePriceIsWholeGemsAgainstTheGemsHeldInThousandths) {
    privateTablePurchase_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->goodsItemList.size(), 4u);
    // Table key 10 is the first pack, the one behind goodsItemList[0]; the four packs use keys 10
    // to 13.
    const int32_t price = privateTablePurchase_view::ReadPack(10)->price;
    struct Case {
        int64_t gem;
        bool confirms;
    };
    // One thousandth short and then exactly enough: at a price of 5 the two balances are 4999 and
    // 5000. The price is widened to 64 bits before the multiplication, which could overflow an
    // int32_t.
    for (const Case& c : {Case{int64_t{price} * 1000 - 1, false}, Case{int64_t{price} * 1000, true}}) {
        SCOPED_TRACE(c.gem);
        GameLobby::Instance().Player()->set_gem(c.gem);
        opened.clear();
        // Both balances lead to one box. Its text and the label of its sure button tell a
        // confirmation from a shortage.
        view->OnClickPurchase(view->goodsItemList[0]);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(BoxText(boxes[0], 1), c.confirms ? CompositeFormat(Localization::GetStr("TIPS_BUY_PRITAB"),
                                                                     {std::to_string(price), "1"})
                                                   : Localization::GetStr("GV_35"));
        EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr(c.confirms ? "SHARED_9" : "SHARED_16"));
    }
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME), 0u) << "a box asks first";
}

TEST_F(RoomTime, OnePurchaseAtATimeUntilTheAnswerOrTenSeconds) {
    // One million gems, so that a shortage does not stand in the way of the orders.
    GameLobby::Instance().Player()->set_gem(1000000000);
    privateTablePurchase_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    // Both boxes are opened before either is confirmed, which is possible because opening a box
    // does not start an order. The pending check is therefore needed at confirmation too, not just
    // at the press.
    view->OnClickPurchase(view->goodsItemList[2]);
    view->OnClickPurchase(view->goodsItemList[3]);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    PressSure(boxes[0]);
    PressSure(boxes[1]);  // confirmed while the first is unanswered: nothing goes out
    auto sent = SentOf<role::BuyPrivateRoomTime>(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME);
    ASSERT_EQ(sent.size(), 1u);
    // goodsItemList[2] has table key 12 and goes out as id 3.
    EXPECT_EQ(sent[0].id(), 3) << "the pack number, not the table key";
    EXPECT_EQ(sent[0].role_id(), "10042");
    opened.clear();
    view->OnClickPurchase(view->goodsItemList[0]);
    EXPECT_TRUE(Boxes().empty()) << "the packs take no press while pending";
    // A refusal ends the wait.
    Answer(1);
    // The press is accepted again, which shows that the refusal cleared the pending order.
    view->OnClickPurchase(view->goodsItemList[0]);
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    PressSure(boxes[0]);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME), 2u);
    // No answer: after ten seconds of the engine clock the packs take presses again.
    Run(9.5);
    EXPECT_TRUE(PrivateRoomOrder::Pending());
    // The wait runs from the second order: 9.5 seconds is still pending, 9.5 + 0.6 = 10.1 is past
    // the limit.
    Run(0.6);
    EXPECT_FALSE(PrivateRoomOrder::Pending());
}

TEST_F(RoomTime, TheNoteFollowsTheWinsAndTheBestPackIsMarked) {
    // The two values sit on either side of the limit: 10 wins still show the second note, 11 show
    // the first. The wins are set before the view opens.
    for (int32_t wins : {10, 11}) {
        SCOPED_TRACE(wins);
        GameLobby::Instance().Player()->set_win(wins);
        privateTablePurchase_view* view = OpenOffer();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->pri_words1_tr->activeSelf(), wins > 10);
        EXPECT_EQ(view->pri_words2_tr->activeSelf(), wins <= 10);
        std::vector<Pack> packs;
        for (int k = 10; k < 14; ++k) packs.push_back(*privateTablePurchase_view::ReadPack(k));
        const int best = privateTablePurchase_view::BestValue(packs);
        // Compares all four markers, so a second marked pack fails as well as a missing one.
        for (int p = 0; p < 4; ++p) EXPECT_EQ(view->goodsItemList[p]->Find("exclusive")->activeSelf(), p == best);
        UI().CloseAll();
        Frame();
    }
}

TEST_F(RoomTime, AnAnswerClosesThePanelsThroughTheStoreOnlyWhenItGrants) {
    for (int32_t result : {1, 0}) {
        SCOPED_TRACE(result);
        // Cleared per result, so the call expected for the grant cannot come from the round
        // before.
        shop->calls.clear();
        Answer(result);
        EXPECT_EQ(shop->calls, result == 0 ? std::vector<std::string>{"CloseInnerPrivatePurchase"}
                                           : std::vector<std::string>{});
    }
}

TEST_F(RoomTime, TheLobbysTimeOutClosesTheWalletThroughTheStore) {
    GameLobby::CloseShop();
    EXPECT_EQ(shop->calls, std::vector<std::string>{"CloseWallet"}) << "the wallet turns the screen back itself";
    ShopHost::ResetForTests();
    test::LogCapture log;
    GameLobby::CloseShop();
    EXPECT_TRUE(log.Has("no store in this client: cannot close the wallet"));
}

}  // namespace
}  // namespace poke
