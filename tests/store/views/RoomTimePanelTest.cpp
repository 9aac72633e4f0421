/*
 * Opens the sliding panel of room-time offers under the top view, taps offers and follows the
 * purchase from the question box to the message sent. The panel is one shared instance that is
 * dropped once it has slid out, and PrivateRoomOrder holds the purchase that is waiting for its
 * answer, so both are reset between tests. Time moves when Run or Frame is called, so a test has
 * to let a slide finish before it opens the panel anew. A last fixture replaces the offer table to
 * check a missing row and a part day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/ShopHost.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/store/views/EmojiShopScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Panel = innerPrivatePurchase_view;
using Pack = privateTablePurchase_view::Pack;

struct RoomTimePanel : test::EmojiShopScene {
    void SetUp() override {
        EmojiShopScene::SetUp();
        PrivateRoomOrder::ResetForTests();
        UI().GetTopView();
    }
    void TearDown() override {
        // The panel and the order are reset before the base class takes down the scene they were
        // used in.
        Panel::ResetForTests();
        PrivateRoomOrder::ResetForTests();
        EmojiShopScene::TearDown();
    }
    static engine::GameObject* Parent() {
        UIBase* top = UI().GetTopView();
        for (engine::GameObject* child : top->gameObject()->children())
            if (child->name() == Panel::kName) return child;
        return nullptr;
    }
    // The panels standing under the top view's holder.
    static size_t Panels() {
        // The holder is found by name and may not exist, which counts as no panels. An object
        // already marked for destruction is left out, though it still hangs under the holder.
        engine::GameObject* parent = Parent();
        size_t n = 0;
        if (parent)
            for (engine::GameObject* child : parent->children()) n += !child->IsDestroying();
        return n;
    }
    static float Y() {
        // HasInstance is asked first because Instance() makes a new panel when there is none, and
        // a mere query must not do that. With no panel the result is -1, which is neither end of
        // the slide (300 above, 0 in place).
        engine::GameObject* go = Panel::HasInstance() ? Panel::Instance().gameObject.Get() : nullptr;
        return go ? engine::RectTransform::Of(go)->anchoredPosition.y : -1.f;
    }
    // Returns once the slide in is over, after 0.6 seconds. The reference is good until the panel
    // has been closed and has slid out, when the instance is dropped.
    static Panel& OpenShown() {
        Panel::Instance().Open();
        Run(0.6);
        return Panel::Instance();
    }
    static std::string RowText(size_t row, const std::string& path) {
        engine::GameObject* node = Panel::Instance().mItemList.at(row)->Find(path);
        return node ? node->GetComponent<engine::Text>()->text() : "<none>";
    }
    static void SetGold(int64_t gold) { GameLobby::Instance().Player()->set_gold(gold); }
};

TEST_F(RoomTimePanel, OpenSlidesTheFourOffersInUnderTheTopView) {
    Panel::Instance().Open();
    EXPECT_FLOAT_EQ(Y(), 300.f) << "it starts above";
    Run(0.25);
    EXPECT_LT(Y(), 300.f);
    Run(0.35);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    ASSERT_EQ(Panels(), 1u);
    Panel& panel = Panel::Instance();
    ASSERT_EQ(panel.mItemList.size(), 4u);
    for (size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // Rows follow the table keys in order, so row r shows the offer with key kFirstKey + r.
        const Pack pack = *privateTablePurchase_view::ReadPack(Panel::kFirstKey + static_cast<int>(r));
        EXPECT_EQ(RowText(r, "image/num"), std::to_string(pack.price));
        EXPECT_EQ(RowText(r, "title"),
                  CompositeFormat(Localization::GetStr(pack.titleKey), {std::to_string(pack.days)}));
    }
    // The loop builds its expected text from the same table and format as the panel; this literal
    // also fails if both went wrong together.
    EXPECT_EQ(RowText(2, "title"), "Private table\n30 days");
}

TEST_F(RoomTimePanel, ASecondOpenWhileShownOrSlidingOutKeepsTheOnePanelAndItsSlide) {
    OpenShown();
    Panel::Instance().Open();
    EXPECT_EQ(Panels(), 1u);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    Panel::Instance().Close();
    Run(0.2);
    const float y = Y();
    // Opening while the panel slides out neither turns it round nor adds a second one, so its
    // height goes on rising from the value taken before.
    Panel::Instance().Open();  // the invite pressed again mid-slide
    Frame();
    EXPECT_EQ(Panels(), 1u);
    EXPECT_GT(Y(), y) << "still sliding out";
    Run(0.4);
    EXPECT_EQ(Panels(), 0u);
    EXPECT_FALSE(Panel::HasInstance()) << "dropped once out";
    OpenShown();
    EXPECT_EQ(Panels(), 1u) << "a new panel after it has gone";
}

TEST_F(RoomTimePanel, TheBackdropClosesLikeTheCloseButtonWithSound40) {
    for (const char* which : {"btnClose_tr", "mask_tr"}) {
        SCOPED_TRACE(which);
        Panel& panel = OpenShown();
        // Cleared after the opening, so that the list holds nothing but the sounds of the closing
        // tap.
        sounds.clear();
        if (std::string(which) == "mask_tr") {
            // The backdrop below the panel, clear of the offers.
            test::EmojiShopScene::TapAt({640.f, 20.f});
        } else {
            Tap(panel.btnClose_tr);
        }
        EXPECT_EQ(sounds, std::vector<int>{Panel::kCloseSound});
        Run(0.6);
        EXPECT_EQ(Panels(), 0u);
    }
}

TEST_F(RoomTimePanel, TheGoldNotTheGemsIsWeighedAgainstThePriceStrictly) {
    // Key 11 is the second offer, the one tapped below as item 1.
    const Pack pack = *privateTablePurchase_view::ReadPack(11);
    struct Case {
        int64_t gold;
        bool confirms;
    };
    // The two cases lie on either side of the limit: gold equal to the price is enough, and one
    // less is not.
    for (const Case& c : {Case{pack.price, true}, Case{pack.price - 1, false}}) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        // Gems far above the price in both cases show that they cannot make up for the missing
        // gold. The product is worked out in 64 bits.
        GameLobby::Instance().Player()->set_gem(int64_t{pack.price} * 1000 * 10);  // gems never count here
        opened.clear();
        storePages.clear();
        Panel& panel = OpenShown();
        sounds.clear();
        Tap(panel.mItemList[1]);
        EXPECT_EQ(sounds, (std::vector<int>{Panel::kClickSound, Panel::kCloseSound})) << "the panel closes at once";
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        if (c.confirms) {
            EXPECT_EQ(BoxText(boxes[0], 0), Localization::GetStr("SHARED_22"));
            EXPECT_EQ(BoxText(boxes[0], 1), CompositeFormat(Localization::GetStr("TIPS_BUY_PRITAB"),
                                                            {std::to_string(pack.price), std::to_string(pack.days)}));
            EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr("SHARED_9"));
        } else {
            EXPECT_EQ(BoxText(boxes[0], 0), Localization::GetStr("TIPS_LACK_GEM_1"));
            EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr("TIPS_LACK_GOLD_4"));
            EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr("SHARED_16"));
            EXPECT_EQ(BoxText(boxes[0], 5), "");
            // Agreeing here opens the store's gold page and buys nothing, which the count of
            // purchase messages after the branch confirms.
            PressSure(boxes[0]);
            EXPECT_EQ(storePages, std::vector<int32_t>{InnerStoreReach::kGoldPage});
        }
        EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME), 0u) << "the box asks first";
        Run(0.6);
        EXPECT_EQ(Panels(), 0u);
    }
}

TEST_F(RoomTimePanel, AConfirmSendsTheOfferNumberNotTheTableKey) {
    SetGold(1000000000);
    for (int32_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        opened.clear();
        web->sent.clear();
        Panel& panel = OpenShown();
        Tap(panel.mItemList[static_cast<size_t>(row)]);
        ASSERT_EQ(Boxes().size(), 1u);
        PressSure(Boxes()[0]);
        const auto sent = SentOf<role::BuyPrivateRoomTime>(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME);
        ASSERT_EQ(sent.size(), 1u);
        // The message carries 1 to 4, while the table keys start at 10: the first row, key 10,
        // goes out as 1.
        EXPECT_EQ(sent[0].id(), row + 1);
        EXPECT_EQ(sent[0].role_id(), "10042");
        // Ends the wait as an answer would; without it the next row's confirm would be held back
        // by the purchase still pending. The run after it lets the panel slide out, since an open
        // during the slide is ignored.
        PrivateRoomOrder::Answered();
        Run(0.6);
    }
}

TEST_F(RoomTimePanel, OnePurchaseAtATimeWithTheLobbysOfferAndTheGrantClosesThePanel) {
    // The app's store host: the lobby's grant closes this panel.
    struct Shop : ILobbyShop {
        void OpenWallet() override {}
        void CloseWallet() override {}
        void CloseInnerPrivatePurchase() override {
            // Asks HasInstance first, so a grant that arrives with no panel up does not make one
            // just to close it.
            if (Panel::HasInstance()) Panel::Instance().Close();
        }
    };
    ShopHost::SetShop(std::make_shared<Shop>());
    SetGold(1000000000);
    Tap(OpenShown().mItemList[0]);
    // The panel must be gone before the next open, or that open would be ignored. The question box
    // stays up, so two boxes stand at once.
    Run(0.6);  // slid out
    Tap(OpenShown().mItemList[3]);
    Run(0.6);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    PressSure(boxes[0]);
    PressSure(boxes[1]);  // confirmed while the first is unanswered
    ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME), 1u);
    // The first confirm is the one that went out, offer 1; the second box's offer 4 is dropped and
    // not queued.
    EXPECT_EQ(SentOf<role::BuyPrivateRoomTime>(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME)[0].id(), 1);
    EXPECT_TRUE(PrivateRoomOrder::Pending()) << "the lobby's offer waits on the same purchase";

    // The grant ends the wait and closes the panel standing meanwhile.
    OpenShown();
    ASSERT_EQ(Panels(), 1u);
    role::BuyPrivateRoomTimeRet ret;
    ret.set_result(0);
    ret.set_endtime(GameLobby::Instance().ServerTime() + 86400);
    GameLobby::Instance().ResponseByPrivateTime(test::Received(eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, ret));
    EXPECT_FALSE(PrivateRoomOrder::Pending());
    Run(0.6);
    EXPECT_EQ(Panels(), 0u);
    opened.clear();
    Tap(OpenShown().mItemList[2]);
    PressSure(Boxes().at(0));
    // The count covers the whole test: one message from before the grant and one from this
    // purchase.
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME), 2u) << "free again after the answer";
}

// The offer table with row 12 left out and row 10 lasting a day and a half.
struct RoomTimeTable : RoomTimePanel {
    test::ContentFolder folder;
    void SetUp() override {
        RoomTimePanel::SetUp();
        folder.Add("Assets/client_res/lua_table/buy_private_chat/buy_private_chat.txt",
                   "local T = require 'lua_txt/config_table'\n"
                   "buy_private_chat = T.int_rows({\n"
                   "  [10] = { diamond = 10, diamond_demand = 10, item_id = 9, time = 129600, language_id = "
                   "'ITEM_PRIVATE_TABLE_DAYS' },\n"
                   "  [11] = { diamond = 50, diamond_demand = 50, item_id = 3, time = 604800, language_id = "
                   "'ITEM_PRIVATE_TABLE_DAYS' },\n"
                   "  [13] = { diamond = 450, diamond_demand = 450, item_id = 5, time = 7776000, language_id = "
                   "'ITEM_PRIVATE_TABLE_DAYS' },\n"
                   "})\n");
        folder.Add("Assets/client_res/lua_table/item/item.txt",
                   "local T = require 'lua_txt/config_table'\n"
                   "item = T.int_rows({\n"
                   "  [3] = { time = 604800, language_id = 'ITEM_PRIVATE_TABLE_WEEK' },\n"
                   "  [5] = { time = 7776000, language_id = 'ITEM_PRIVATE_TABLE_DAYS' },\n"
                   "  [9] = { time = 129600, language_id = 'ITEM_PRIVATE_TABLE_DAYS' },\n"
                   "})\n");
        // The folder's root comes first, so its two tables are found before the built-in ones,
        // while other content still comes from the development roots.
        std::vector<std::string> roots{folder.Root()};
        for (const std::string& r : BuiltinAssetLoader::DevelopmentRoots()) roots.push_back(r);
        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(roots));
        // The Lua state is restarted after the loader is set, so the tables are read through the
        // new loader. The language is then loaded again, and a failure there keeps the test body
        // from running.
        XLuaMgr::StaticRelease();
        XLuaMgr::Instance();
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    }
};

TEST_F(RoomTimeTable, WholeDaysAreShownAndAMissingOfferBuysNothingAndSaysSo) {
    SetGold(1000000000);
    test::LogCapture log;
    Panel& panel = OpenShown();
    // 129600 / 86400 is 1.5, and the half day is dropped.
    EXPECT_EQ(RowText(0, "title"), "Private table\n1 days") << "129600 s is one whole day";
    EXPECT_EQ(RowText(2, "image/num"), "");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to show room-time offer 12: no buy_private_chat row"));
    Tap(panel.mItemList[2]);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to buy room time: no buy_private_chat row 12"));
    // The same panel still takes a tap after the missing offer was refused. Key 13 goes out as
    // offer 4, so the gap at 12 does not shift the numbers after it.
    Tap(panel.mItemList[3]);
    ASSERT_EQ(Boxes().size(), 1u) << "the others still buy";
    PressSure(Boxes()[0]);
    EXPECT_EQ(SentOf<role::BuyPrivateRoomTime>(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME).at(0).id(), 4);
}

}  // namespace
}  // namespace poke
