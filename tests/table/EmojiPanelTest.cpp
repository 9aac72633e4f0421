/*
 * Tests the emoji panel of the table and the view that confirms a purchase, with their data
 * sources replaced by fakes. The fixture installs static hooks for the emoji tables, the owned
 * list and the purchase opener, and the tests change the fields behind them to steer the panel. A
 * click on an emoji ends as a DynamicChat recorded by RecordingWeb, as an id in `buys`, or as
 * nothing when there is no connection to send on. The confirmation takes its text and action from
 * static members, which have to be set before it is opened.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/IWebConfig.h"
#include "client/table/buyemoji_view_v1.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "client/table/game_emoji.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/content/ContentFakes.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// The table's connection as the panel sends on it.
class RecordingWeb : public IWebUserInterface {
public:
    std::vector<game::DynamicChat> sent;
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        EXPECT_EQ(ms, eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT);
        game::DynamicChat chat;
        // CopyFrom needs `ob` to be a DynamicChat too. The content is copied because the pointer
        // belongs to the sender.
        chat.CopyFrom(*ob);
        sent.push_back(chat);
    }
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId{}; }
    std::string GetHost() override { return ""; }
    void OnConnectSuc() override {}
    std::string GetWebUniqueName() override { return "table"; }
    void TryTimeOutCallBack() override {}
};

struct EmojiPanelTest : test::UiScene {
    std::shared_ptr<test::FakeLuaTable> statics = std::make_shared<test::FakeLuaTable>();
    std::shared_ptr<test::FakeLuaTable> animated = std::make_shared<test::FakeLuaTable>();
    // Empty means that the list has not arrived, which is not the same as a list with nothing in
    // it.
    std::optional<std::vector<int32_t>> owned;
    std::vector<int32_t> buys;
    // The fixture is meant to be the sole lasting owner: one test drops this pointer and expects
    // the connection to be gone.
    std::shared_ptr<RecordingWeb> web = std::make_shared<RecordingWeb>();

    void SetUp() override {
        UiScene::SetUp();
        LocalizeText::RegisterTemplateType();
        // Id 1 exists in both tables, so an id alone does not tell which emoji is meant. Of the
        // animated ones, 1 costs nothing and 3 costs 5.
        statics->rows = {{1, {{"picture_id", "smile"}}}, {2, {{"picture_id", "cry"}}}};
        animated->rows = {{1, {{"begin", "1"}, {"end", "12"}, {"formation", "rose"}, {"play_time", "1.2"}, {"gem", "0"}}},
                          {3, {{"begin", "1"}, {"end", "10"}, {"formation", "bomb"}, {"play_time", "1"}, {"gem", "5"}}}};
        game_emoji::SetTableSource([this](const std::string& name) -> std::shared_ptr<lua_table_interface> {
            return name == "emoji" ? statics : animated;
        });
        // Captures the fixture and returns `owned` as it is at the time of the call, so a test can
        // change the list after the panel is built.
        game_emoji::SetOwnedSource([this] { return owned; });
        game_emoji::SetBuyOpener([this](int32_t id) { buys.push_back(id); });
        role::LoginRsp rsp;
        rsp.mutable_playeinfo()->set_roleid("role-7");
        RoleInfo::Instance().SetLoginRsp(rsp);
    }
    void TearDown() override {
        // The hooks refer to this fixture and are static, so they are cleared before it goes; a
        // later test could otherwise call into a destroyed object.
        game_emoji::SetTableSource({});
        game_emoji::SetOwnedSource({});
        game_emoji::SetBuyOpener({});
        game_emoji::mWeb(nullptr);
        buyemoji_view_v1::mWarnMsg.clear();
        buyemoji_view_v1::mOkConfirmAction = nullptr;
        UiScene::TearDown();
    }
    static float Y(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->anchoredPosition.y; }
    // Price parts are hidden by a scale of 0, so that is what the tests read; the child must exist
    // in the item.
    static float Scale(engine::GameObject* item, const char* child) {
        return engine::RectTransform::Of(item->Find(child))->localScale.x;
    }
    static std::vector<std::string> Names(engine::GameObject* content) {
        std::vector<std::string> out;
        for (auto* c : content->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(EmojiPanelTest, ThePanelIsBuiltOnceUnderTheTopViewWithOneItemPerRow) {
    // The first call to Instance builds the panel and its lists from the fake tables, so the hooks
    // must be in place by then. Items are named after their row ids, hence 1 and 3 in the animated
    // list.
    game_emoji* panel = game_emoji::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->parent()->name(), "emoji_root");
    EXPECT_EQ(game_emoji::Instance(), panel);
    EXPECT_EQ(Names(panel->staticContent_tr), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Names(panel->dynamicContent_tr), (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(panel->mInitDown_);
    EXPECT_TRUE(panel->dynamicScroll_tr->activeSelf()) << "the animated tab first";
    EXPECT_FALSE(panel->staticScroll_tr->activeSelf());
}

TEST_F(EmojiPanelTest, DisplayTogglesTheSlideWithoutBuildingTheListsAgain) {
    game_emoji* panel = game_emoji::Instance();
    panel->DisplayEmoji();
    // The flag changes at the call, the position only with the slide, for which half a second is
    // enough.
    EXPECT_TRUE(panel->mIsShow_);
    EXPECT_TRUE(panel->root_tr->activeSelf());
    Run(0.5);
    EXPECT_FLOAT_EQ(Y(panel->root_tr), game_emoji::kShownY);

    panel->DisplayEmoji();
    EXPECT_FALSE(panel->mIsShow_);
    Run(0.5);
    EXPECT_FLOAT_EQ(Y(panel->root_tr), game_emoji::kHiddenY);
    EXPECT_FALSE(panel->root_tr->activeSelf());

    panel->DisplayEmoji();
    Run(0.5);
    EXPECT_TRUE(panel->root_tr->activeSelf());
    EXPECT_FLOAT_EQ(Y(panel->root_tr), game_emoji::kShownY);
    EXPECT_EQ(panel->staticContent_tr->children().size(), 2u);
    EXPECT_EQ(panel->dynamicContent_tr->children().size(), 2u);

    // The table view clearing its overlays slides it out.
    game_emoji::HideEmoji();
    EXPECT_FALSE(panel->mIsShow_);
}

TEST_F(EmojiPanelTest, AnimatedItemsShowTheirPriceUntilOwnedAndChangeWhenTheListDoes) {
    game_emoji* panel = game_emoji::Instance();
    engine::GameObject* bomb = panel->dynamicContent_tr->Find("3");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(Scale(bomb, "number"), 1.f) << "no list yet: nothing is owned";
    EXPECT_EQ(Scale(bomb, "coin"), 1.f);
    EXPECT_EQ(bomb->Find("number")->GetComponent<engine::Text>()->text(), "5");

    owned = std::vector<int32_t>{3};
    // No frame is stepped between the message and the checks, so the items must update inside
    // SendMsg.
    MsgMgr::Instance().SendMsg(0, eMsg::eGetBuyedEmojiInfo);
    EXPECT_EQ(Scale(bomb, "number"), 0.f) << "at once, without reopening";
    EXPECT_EQ(Scale(bomb, "coin"), 0.f);
    // The coin follows ownership, not cost: item 1 has a price of 0 but is not in the list, so its
    // coin stays.
    EXPECT_EQ(Scale(panel->dynamicContent_tr->Find("1"), "coin"), 1.f);
}

TEST_F(EmojiPanelTest, ClicksSendOnTheTablesConnectionOrOpenThePurchaseAndAlwaysSlideOut) {
    game_emoji* panel = game_emoji::Instance();
    // Animated 1 is owned and is sent; animated 3 is not and opens the purchase, connected or not.
    // Static 2 is missing from the list and is sent all the same, as ownership counts for animated
    // emoji alone.
    owned = std::vector<int32_t>{1};
    struct Case {
        bool dynamic;
        int32_t id;
        bool connected;
        int sends;  // DynamicChat sent
        int buys;   // purchase opened
    };
    const Case cases[] = {
        {false, 2, true, 1, 0}, {false, 2, false, 0, 0}, {true, 1, true, 1, 0},
        {true, 1, false, 0, 0}, {true, 3, true, 0, 1},   {true, 3, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dynamic << " " << c.id << " " << c.connected);
        web->sent.clear();
        buys.clear();
        game_emoji::mWeb(c.connected ? web : nullptr);
        panel->Show();
        if (c.dynamic)
            panel->OnDynamicClick(c.id);
        else
            panel->OnStaticClick(c.id);
        EXPECT_FALSE(panel->mIsShow_);
        ASSERT_EQ(static_cast<int>(web->sent.size()), c.sends);
        EXPECT_EQ(static_cast<int>(buys.size()), c.buys);
        if (c.buys) {
            EXPECT_EQ(buys[0], c.id);
        }
        if (c.sends) {
            EXPECT_EQ(web->sent[0].id(), "role-7");
            EXPECT_EQ(web->sent[0].item(), c.id);
            EXPECT_EQ(web->sent[0].isanimation(), c.dynamic);
        }
    }
}

TEST_F(EmojiPanelTest, AClickOnAnItemButtonReachesTheClickAndAGoneConnectionSendsNothing) {
    game_emoji* panel = game_emoji::Instance();
    game_emoji::mWeb(web);
    Click(panel->staticContent_tr->Find("1"));
    ASSERT_EQ(web->sent.size(), 1u);
    EXPECT_EQ(web->sent[0].item(), 1);
    EXPECT_EQ(sounds, (std::vector<int>{2}));

    // After the reset no strong pointer may be left. The panel still has its item buttons, and the
    // second click shows that it copes with a connection that has ended.
    std::weak_ptr<RecordingWeb> gone = web;
    web.reset();
    EXPECT_TRUE(gone.expired()) << "the panel does not keep the table's connection";
    Click(panel->staticContent_tr->Find("2"));
}

TEST_F(EmojiPanelTest, TabsSwapTheirListsAndPicturesAndScrollBackToTheStart) {
    game_emoji* panel = game_emoji::Instance();
    auto* content = engine::RectTransform::Of(panel->staticContent_tr);
    content->anchoredPosition = {0.f, 120.f};
    // Two different sprites are set, since markers without pictures would compare equal and the
    // tab checks would prove nothing.
    for (engine::GameObject* marker : {panel->btnUp_img, panel->btnDown_img})
        marker->GetComponent<engine::Image>()->SetSprite(std::make_shared<engine::Sprite>());
    panel->ShowStatic();
    EXPECT_TRUE(panel->staticScroll_tr->activeSelf());
    EXPECT_FALSE(panel->dynamicScroll_tr->activeSelf());
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0.f));
    const auto sprite = [](engine::GameObject* ob) { return ob->GetComponent<engine::Image>()->sprite(); };
    ASSERT_NE(sprite(panel->btnDown_img), sprite(panel->btnUp_img));
    EXPECT_EQ(sprite(panel->StaticBtn_tr), sprite(panel->btnDown_img));
    EXPECT_EQ(sprite(panel->DynBtn_tr), sprite(panel->btnUp_img));
    panel->ShowDynamic();
    EXPECT_EQ(sprite(panel->DynBtn_tr), sprite(panel->btnDown_img));
    EXPECT_EQ(sprite(panel->StaticBtn_tr), sprite(panel->btnUp_img));
}

TEST_F(EmojiPanelTest, TheCostWarningIsOnUnlessTheStoredSettingIsOne) {
    const std::optional<int> cases[] = {std::nullopt, 1, 0, 2, -1};
    for (const auto& stored : cases) {
        // The key is removed first so that the empty case really has no stored value. An empty
        // optional also differs from 1, so `stored != 1` covers it: of the five cases, just 1
        // turns the warning off.
        engine::Settings::DeleteKey(buyemoji_view_v1::WARNEMOJICOST);
        if (stored) engine::Settings::SetInt(buyemoji_view_v1::WARNEMOJICOST, *stored);
        EXPECT_EQ(buyemoji_view_v1::IsShowEmojiCost(), stored != 1) << (stored ? *stored : -99);
    }
}

buyemoji_view_v1* OpenConfirmation() {
    auto opened = UIManager::Instance().OpenView(buyemoji_view_v1::kViewName);
    // The result is null if the view does not open or is of another type, so callers assert on it.
    EXPECT_TRUE(opened) << (opened ? "" : opened.error().message);
    return opened ? dynamic_cast<buyemoji_view_v1*>(*opened) : nullptr;
}

TEST_F(EmojiPanelTest, TheConfirmationSendsOnlyOnOkAndStoresTheTickOnlyThen) {
    RegisterTableEmojiViews();
    int sendsDone = 0;
    struct Case {
        bool tick;
        const char* press;  // "ok", "close", "mask"
        int sends;
        bool stored;
    };
    const Case cases[] = {{false, "ok", 1, false}, {true, "close", 0, false}, {true, "mask", 0, false},
                          {true, "ok", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        engine::Settings::DeleteKey(buyemoji_view_v1::WARNEMOJICOST);
        sendsDone = 0;
        buyemoji_view_v1::mWarnMsg = "costs 5";
        buyemoji_view_v1::mSelectEmoji = 3;
        buyemoji_view_v1::mOkConfirmAction = [&] { ++sendsDone; };
        buyemoji_view_v1* view = OpenConfirmation();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->warnMsg_txt->text(), "costs 5");
        EXPECT_FALSE(view->mDonotWarnNextTime_);
        EXPECT_FALSE(view->toggleicon_img->activeSelf());
        // The tick changes just the view; the setting is written when OK is pressed, so tick and
        // close leaves the warning on.
        if (c.tick) Click(view->toggle_img);
        EXPECT_EQ(view->toggleicon_img->activeSelf(), c.tick);
        Run(0.5);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(view->Root_tr)->localScale.x, 1.f);
        const std::string press = c.press;
        Click(press == "ok" ? view->ok_img : press == "close" ? view->btnClose_tr : view->mask_tr);
        Frame();
        EXPECT_EQ(sendsDone, c.sends);
        EXPECT_EQ(buyemoji_view_v1::IsShowEmojiCost(), !c.stored);
        EXPECT_FALSE(buyemoji_view_v1::mOkConfirmAction) << "the action goes with the view";
        EXPECT_EQ(buyemoji_view_v1::mSelectEmoji, 3) << "kept for the opener";
    }
}

// On a wide screen the confirmation grows with the table behind it, its
// 1280x720 layout scaled to fit, rather than standing at its design size.
TEST_F(EmojiPanelTest, TheConfirmationScalesWithTheScreen) {
    RegisterTableEmojiViews();
    // UIScreen is global, so the size is kept here and put back at the end for later tests.
    const glm::vec2 screen = engine::UIScreen::size();
    engine::UIScreen::SetSize(2340, 1080);
    buyemoji_view_v1* view = OpenConfirmation();
    ASSERT_NE(view, nullptr);
    auto* canvas = view->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // 2340 / 1280 is about 1.83 and 1080 / 720 is 1.5; the smaller one is used, so the whole
    // layout fits in the height.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    engine::UIScreen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace
}  // namespace poke
