/*
 * Drives the emoji purchase popup from opening to closing with simulated taps and checks what it
 * shows, what it sends and which store page it leads to. Each test sets the static selection, the
 * owned list and the player's gems first, because the popup takes its price and total from them.
 * Results are read from the fixture's recordings: sent messages, store pages and sounds. Those
 * recordings grow across a whole test, so tests that open the popup repeatedly clear them between
 * rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/store/views/buyemoji_view.h"
#include "client/ui/effects/FrameAnimation.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/store/views/EmojiShopScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The repository's animated emoji: 1 costs 0 gems, 2 costs 2 and 3 costs 5.
struct EmojiPurchase : test::EmojiShopScene {
    void SetUp() override {
        EmojiShopScene::SetUp();
        // Emoji 3 costs 5, and with emoji 1 owned the two left cost 2 + 5 = 7; the labels "5" and
        // "7" below come from these two lines.
        buyemoji_view::mSelectEmoji = 3;
        SetOwned({1});
    }
    void TearDown() override {
        // The selection is static, so it would outlive this fixture and preselect an emoji in the
        // next test.
        buyemoji_view::mSelectEmoji = 0;
        EmojiShopScene::TearDown();
    }
    // Replaces the list directly, without the server message, so an open popup is not told of it;
    // a test that needs that goes through GetEmojiInfos.
    static void SetOwned(const std::vector<int32_t>& owned) { GameLobby::Instance().mBuyedEmojis = owned; }
    // Prices are whole gems but the balance is in thousandths: 5000 pays a price of 5.
    static void SetGems(int64_t thousandths) { GameLobby::Instance().Player()->set_gem(thousandths); }
    // Opened and grown to its full size.
    buyemoji_view* OpenGrown() {
        auto* view = Open<buyemoji_view>(buyemoji_view::kName);
        // Half a second covers the growing. The result may be null if opening failed, so callers
        // assert it before tapping.
        Run(0.5);
        return view;
    }
    static bool IsOpen() {
        for (UIBase* v : UI().PopViews())
            if (dynamic_cast<buyemoji_view*>(v)) return true;
        return false;
    }
    // The tick of the switch is shown and hidden by scale: 1 when all emojis are chosen, 0 when
    // only the selected one is.
    static float TickScale(buyemoji_view* view) {
        return engine::RectTransform::Of(view->toggleicon_img)->localScale.x;
    }
};

TEST_F(EmojiPurchase, OpensOnThePreselectedEmojisPriceGrowsAndPlaysItsFrames) {
    auto* view = Open<buyemoji_view>(buyemoji_view::kName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->number_txt->text(), "5");
    EXPECT_EQ(view->mAllNumber_, 7) << "every animated emoji not owned";
    EXPECT_FLOAT_EQ(TickScale(view), 0.f);
    auto* ani = view->emoji_tr->GetComponent<FrameAnimation>();
    ASSERT_NE(ani, nullptr);
    EXPECT_NE(ani->mFormatStr, "bomb_{0}") << "the frames start once the panel has grown";
    Run(0.5);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(view->Root_tr)->localScale.x, 1.f);
    EXPECT_EQ(ani->mFormatStr, "bomb_{0}");
    EXPECT_EQ(ani->mClampIndex, glm::ivec2(1, 10));
    EXPECT_FLOAT_EQ(ani->mTotalTime, 1.f);
    EXPECT_GE(ani->CurrentFrame(), 0) << "playing";
}

TEST_F(EmojiPurchase, TheSwitchShowsTheTotalAndSwitchedBackTheSinglePrice) {
    buyemoji_view* view = OpenGrown();
    ASSERT_NE(view, nullptr);
    // Drops whatever opening recorded, so that the two clicks expected below belong to the two
    // presses.
    sounds.clear();
    std::vector<std::string> labels;
    std::vector<float> ticks;
    for (int press = 0; press < 2; ++press) {
        Tap(view->toggle_img);
        labels.push_back(view->number_txt->text());
        ticks.push_back(TickScale(view));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"7", "5"}));
    EXPECT_EQ(ticks, (std::vector<float>{1.f, 0.f}));
    EXPECT_EQ(sounds, (std::vector<int>{buyemoji_view::kClickSound, buyemoji_view::kClickSound}));
}

TEST_F(EmojiPurchase, AConfirmBuysWhenTheGemsSufficeElseLeadsToTheStoreAndAlwaysCloses) {
    struct Case {
        const char* what;
        bool all;
        std::vector<int32_t> owned;
        int64_t gems;  // thousandths
        eMsgId sent;   // None: nothing sent
        std::vector<int32_t> store;
    };
    // Both choices are tried at the exact price and one thousandth below it, since an equal
    // balance must buy. The two shortages lead to different pages: the diamond page for one emoji,
    // the gold page for all. With everything owned the total is 0, and 0 gems still send the
    // request.
    const Case cases[] = {
        {"one, gems equal to its price", false, {1}, 5000, eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI, {}},
        {"one, a thousandth short", false, {1}, 4999, eMsgId::None, {InnerStoreReach::kDiamondPage}},
        {"all, gems equal to the total", true, {1}, 7000, eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI, {}},
        {"all, a thousandth short", true, {1}, 6999, eMsgId::None, {InnerStoreReach::kGoldPage}},
        {"all owned: a total of 0 buys with no gems", true, {1, 2, 3}, 0, eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOwned(c.owned);
        SetGems(c.gems);
        web->sent.clear();
        storePages.clear();
        buyemoji_view* view = OpenGrown();
        ASSERT_NE(view, nullptr);
        // One press is enough in every round, because a newly opened popup starts on the single
        // price even after a round that had switched to all.
        if (c.all) Tap(view->toggle_img);
        Tap(view->ok_img);
        // A fatal check, since the lines below index the first sent message.
        ASSERT_EQ(web->sent.size(), c.sent == eMsgId::None ? 0u : 1u);
        if (c.sent == eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI) {
            role::BuyOneEmoji one;
            ASSERT_TRUE(one.ParseFromString(web->sent[0].body));
            // The message carries the emoji's id, not its price of 5 or an amount.
            EXPECT_EQ(one.num(), 3);
        }
        if (c.sent != eMsgId::None) {
            EXPECT_EQ(web->sent[0].ms, c.sent);
            EXPECT_EQ(web->sent[0].type, c.all ? "common.EmptyMessage" : "role.BuyOneEmoji");
        }
        EXPECT_EQ(storePages, c.store);
        EXPECT_FALSE(IsOpen());
        Frame();
    }
}

TEST_F(EmojiPurchase, ANewOwnedListChangesTheNextConfirmButNotTheLabelUntilTheSwitch) {
    // 2 gems pay neither the old total of 7 nor the single price of 5, so a purchase proves that
    // the confirm used the new total.
    SetGems(2000);
    buyemoji_view* view = OpenGrown();
    ASSERT_NE(view, nullptr);
    Tap(view->toggle_img);
    ASSERT_EQ(view->number_txt->text(), "7");
    role::RetRoleEmojiInfo info;
    // Owning 1 and 3 leaves only emoji 2, which costs 2.
    for (int32_t id : {1, 3}) info.add_data(id);
    GameLobby::Instance().GetEmojiInfos(test::Received(eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, info));
    EXPECT_EQ(view->mAllNumber_, 2);
    EXPECT_EQ(view->number_txt->text(), "7") << "kept until the switch is pressed";
    Tap(view->ok_img);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI), 1u) << "2 gems buy the new total of 2";
    EXPECT_TRUE(storePages.empty());
}

TEST_F(EmojiPurchase, BothCloseButtonsCloseWithTheClickSoundAndSendNothing) {
    for (const char* which : {"close_img", "btnClose_tr"}) {
        SCOPED_TRACE(which);
        buyemoji_view* view = OpenGrown();
        ASSERT_NE(view, nullptr);
        sounds.clear();
        Tap(std::string(which) == "close_img" ? view->close_img : view->btnClose_tr);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(sounds, std::vector<int>{buyemoji_view::kClickSound});
        Frame();
    }
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(storePages.empty());
}

TEST_F(EmojiPurchase, AnEmojiWithoutItsRowBuysNothingAndSaysSo) {
    buyemoji_view::mSelectEmoji = 99;
    // That is 1000 gems, which rules out a shortage as the reason why nothing is sent.
    SetGems(1000000);
    test::LogCapture log;
    buyemoji_view* view = OpenGrown();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->number_txt->text(), "");
    Tap(view->ok_img);
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(storePages.empty());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to buy emoji 99: no animation_emoji row"));
}

TEST_F(EmojiPurchase, TheTablesOpenerPreselectsAndWithoutAStoreAShortageOpensNothing) {
    buyemoji_view::OpenWith(2);
    Run(0.5);
    buyemoji_view* view = nullptr;
    // OpenWith hands no view back, so the first popup of this type among the open ones is taken.
    for (UIBase* v : UI().PopViews()) view = view ? view : dynamic_cast<buyemoji_view*>(v);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(buyemoji_view::mSelectEmoji, 2);
    EXPECT_EQ(view->number_txt->text(), "2");
    // Removes the opener installed by SetUp; the shortage of 0 gems against a price of 2 then has
    // nowhere to lead and ends in a warning.
    InnerStoreReach::ResetForTests();
    SetGems(0);
    test::LogCapture log;
    Tap(view->ok_img);
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "failed to open innerStore_view"));
}

}  // namespace
}  // namespace poke
