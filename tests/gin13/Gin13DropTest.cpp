/*
 * Drives the drop button of an opened table through turns, picks and server replies, and checks
 * what the player sees and what is sent. A tap on the button either opens a confirmation or sends
 * the request at once, depending on the table kind, a drop already pending and a stored setting.
 * The server's reply then changes the button's face or hides it and lowers the hand. Costs come
 * from the points for the current stage, 20 before a pick and 40 after, times the 80 gold a point
 * set up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/gin13/Pool13Center.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13BtnsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Gin13BtnsScene;
using test::OpenedViews;
using test::TableWire;

// The drop button's face as the player sees it.
struct Face {
    bool shown;
    float width;
    // The two toggle pictures are shown and hidden by scale, so each flag means that the picture's
    // x scale is exactly 1.
    bool grey, green;
    std::string cost;
    bool coin;
    // Compares the width exactly as well, which works because the button takes one of two fixed
    // widths, 117 or 148.
    bool operator==(const Face&) const = default;
};
// Lets a failed comparison print both faces in words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Face& f) {
    return os << (f.shown ? "shown" : "hidden") << " w" << f.width << (f.grey ? " grey" : "") << (f.green ? " green" : "")
              << " '" << f.cost << "'" << (f.coin ? " coin" : "");
}

class DropButtonTest : public Gin13BtnsScene {
protected:
    void SetUp() override {
        Gin13BtnsScene::SetUp();
        game::NotifyBegin begin;
        begin.set_point2gold(80);
        // The value of a point is stored before the round is set playing, so it is there whenever
        // the button works out a cost.
        Game().mNotifyBeginData = begin;
        PlayRound();
    }
    Face FaceOf() const {
        DropButton* btn = Drop()->mDropBtn.get();
        // The values fill Face by position, so their order must match its fields.
        return {view->Drop_tr->gameObject()->activeSelf(), btn->mBack->sizeDelta.x, btn->mNotToggle->localScale.x == 1.f,
                btn->mToggle->localScale.x == 1.f, btn->mText->text(), btn->mCoin->activeSelf()};
    }
    void Pick() {
        // The count goes up before the message is posted, since the button chooses between the 20
        // and 40 point cost by whether a card has been picked.
        ++Game().mPickCardCound;
        Post(eMsg::ePickCard);
    }
};

TEST_F(DropButtonTest, TheFaceFollowsTheTurnThePickAndTheServersDropState) {
    ASSERT_NE(OpenTable(std::make_shared<Gin13GameViewCreator>()), nullptr);
    ASSERT_NE(Drop(), nullptr);
    EXPECT_FALSE(view->Drop_tr->gameObject()->activeSelf()) << "hidden until the round reaches the player";
    // 80 a point times the configured drop numbers (20 before the pick, 40 after).
    TurnOf("me");
    // 20 points at 80 make 1,600. The plain face has the narrow width of 117, and the toggle faces
    // use 148.
    EXPECT_EQ(FaceOf(), (Face{true, 117.f, false, false, "1,600", true})) << "own turn before the pick: plain";
    Pick();
    EXPECT_EQ(FaceOf(), (Face{true, 148.f, true, false, "3,200", true}));
    TurnOf("r4");
    EXPECT_EQ(FaceOf(), (Face{true, 148.f, true, false, "3,200", true})) << "a rival's turn: the grey toggle";
    DropReply(DropButton::eWillDrop);
    EXPECT_EQ(FaceOf(), (Face{true, 148.f, false, true, "3,200", true}));
    TurnOf("me");
    // The width and toggle follow the turn, but the pick count has not been reset, so the cost
    // stays at 40 points, or 3,200.
    EXPECT_EQ(FaceOf(), (Face{true, 117.f, false, false, "3,200", true})) << "a later own turn before picking";
    // The declare turn, a declare show and the own declare's answer each hide it.
    for (eMsg ms : {eMsg::eDeclaringTime, eMsg::eThrowCardEffect, eMsg::eGameDeclarCallBack}) {
        // A rival's turn brings the button back, so each message is tested on a visible button.
        TurnOf("r4");
        ASSERT_TRUE(view->Drop_tr->gameObject()->activeSelf());
        Post(ms);
        EXPECT_FALSE(view->Drop_tr->gameObject()->activeSelf()) << static_cast<int>(ms);
    }
}

TEST_F(DropButtonTest, ADroppedReplyHidesTheButtonAndSlidesTheHandDown) {
    // The shipped presentation values say where the lowered hand lies.
    LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
    game_view::Hooks hooks;
    hooks.creator = [this] { return real; };
    hooks.effects = [] { return XLuaMgr::Instance().mViewEffect(); };
    game_view::SetHooks(std::move(hooks));
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    TurnOf("r4");
    const float rest = view->CardPos_tr->anchoredPosition.y;
    const float lowered = XLuaMgr::Instance().mViewEffect()->GetFloat("dropDown");
    // Makes sure the target lies well below the resting place. With equal values the later check
    // would pass without any movement.
    ASSERT_LT(lowered, rest - 200.f) << "the shipped value lowers the hand";
    DropReply(DropButton::eDropped);
    EXPECT_FALSE(view->Drop_tr->gameObject()->activeSelf());
    // The hand slides over several frames, so its position is read after 30 of them.
    Frame(30);
    EXPECT_FLOAT_EQ(view->CardPos_tr->anchoredPosition.y, lowered);
    EXPECT_EQ(Game().mSelfPlayer()->mActionState(), ePlayerActionState::eDroped);
    // The loader is static, and the next test relies on there being none.
    LuaAssets::SetLoader(nullptr);
}

TEST_F(DropButtonTest, WithoutPresentationValuesTheDroppedHandStaysWhereItIsAndTheFailureIsLogged) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    TurnOf("r4");
    const glm::vec2 rest = view->CardPos_tr->anchoredPosition;
    // Capturing starts after the table is open, so the error found below was logged by the reply.
    test::LogCapture log;
    DropReply(DropButton::eDropped);
    Frame(30);
    EXPECT_EQ(view->CardPos_tr->anchoredPosition, rest);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to lower the hand"));
    // The drop counts even when the hand cannot be lowered: the player's state changes all the
    // same.
    EXPECT_EQ(Game().mSelfPlayer()->mActionState(), ePlayerActionState::eDroped);
}

TEST_F(DropButtonTest, WatchersAndUnseatedPlayersNeverSeeTheButtonChange) {
    // The player is made a watcher before the table opens. Neither a turn nor a pick shows the
    // button after that.
    Game().mSelfPlayer()->mGamePlayer->mutable_info()->set_iswatcher(true);
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    TurnOf("r4");
    Pick();
    EXPECT_FALSE(view->Drop_tr->gameObject()->activeSelf());
}

TEST_F(DropButtonTest, TheConfirmationSendsOnSureAndStoresTheTickOnlyThen) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    TurnOf("r4");
    Tap(view->Drop_tr);
    dropTipsWindow_view* tips = DropTips();
    ASSERT_NE(tips, nullptr);
    // Its layout scales with the screen as the table's does.
    auto* canvas = tips->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The screen size is global, so it is remembered here and restored once the scale has been
    // checked.
    const glm::vec2 screen = engine::UIScreen::size();
    engine::UIScreen::SetSize(2340, 1080);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    engine::UIScreen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // 20 points at 80 a point.
    EXPECT_EQ(tips->content_txt->text(), "DROP_tips_1 1,600");
    EXPECT_FALSE(tips->toggleicon_img->activeSelf());
    Frame(10);  // the window has popped in
    // The tick changes just the window at this point. It reaches the settings when the player
    // confirms, as the cancel below shows.
    Tap(tips->toggle_img);
    EXPECT_TRUE(tips->toggleicon_img->activeSelf());
    Tap(tips->btnCancel_tr);
    // Closing is animated, so the window is still there for some frames after the tap.
    Frame(15);
    EXPECT_EQ(DropTips(), nullptr) << "closed after its animation";
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 0u);
    EXPECT_FALSE(engine::Settings::HasKey(DropBtnModel::kNoTipsKey)) << "cancelling stores nothing";

    Tap(view->Drop_tr);
    tips = DropTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->isSetSel) << "a fresh window each time";
    Frame(10);
    Tap(tips->toggle_img);
    Tap(tips->btnSure_tr);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 1u);
    EXPECT_EQ(wire->Last<game::DropCurRound>(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND).id(), "me");
    // Confirming does two things: it sends the request with the player's own id and it stores the
    // tick for later drops.
    EXPECT_TRUE(engine::Settings::HasKey(DropBtnModel::kNoTipsKey));
    Frame(15);
    EXPECT_EQ(DropTips(), nullptr);
    // The button waits for the server's answer.
    EXPECT_TRUE(FaceOf().grey);

    // From now on a drop is asked for without the window.
    Tap(view->Drop_tr);
    EXPECT_EQ(DropTips(), nullptr);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 2u);
}

TEST_F(DropButtonTest, APendingDropIsAskedAgainWithoutTheWindow) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    TurnOf("r4");
    DropReply(DropButton::eWillDrop);
    // The stored setting is absent here, so it is the pending state alone that skips the window.
    Tap(view->Drop_tr);
    EXPECT_EQ(DropTips(), nullptr);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 1u);
}

TEST_F(DropButtonTest, TheCostAndTheConfirmationTextFollowThePlayMethod) {
    struct Case {
        const char* name;
        PlayMethodType play;
        std::string cost;  // after a pick
        bool coin;
        std::string confirmation;  // before a pick
    };
    // After a pick the gem cost is 40 times 80, or 3,200, shown divided by 1,000 as 3.20. The
    // confirmation is opened before the pick and so states 20 points, 1.60. The tournament shows
    // no cost on the button but still names 1,600 in its text.
    const Case cases[] = {
        {"gem points", Play_13Gem, "3.20", true, "REAL_DROP_tips_1 \u20B91.60"},
        // No amount, so no coin beside it.
        {"tournament", Play_13PRIX, "", false, "PRIX_TIPS_15 1,600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayMethod(c.play);
        // The pick at the end of the previous case raised this count, and the confirmation text
        // needs it back at 0.
        Game().mPickCardCound = 0;
        ASSERT_NE(OpenTable(std::make_shared<Gin13GameViewCreator>()), nullptr);
        TurnOf("r4");
        Tap(view->Drop_tr);
        ASSERT_NE(DropTips(), nullptr);
        EXPECT_EQ(DropTips()->content_txt->text(), c.confirmation);
        Tap(DropTips()->btnClose_tr);
        Frame(15);
        EXPECT_EQ(DropTips(), nullptr);
        Pick();
        EXPECT_EQ(FaceOf().cost, c.cost) << "the tournament keeps the template's text";
        EXPECT_EQ(FaceOf().coin, c.coin);
        Close();
    }
}

TEST_F(DropButtonTest, ThePoolButtonStatesPointsAndAlwaysAsksInAPlainBox) {
    PlayMethod(Play_Pool);
    // Stores the setting that skips the window on points tables, so that a box appearing anyway
    // proves the pool ignores it.
    engine::Settings::SetString(DropBtnModel::kNoTipsKey, "1");
    OpenTable(std::make_shared<GinPool13GameViewCreator>());
    TurnOf("r4");
    // The pool shows the 20 points themselves, not multiplied by the value of a point.
    EXPECT_EQ(FaceOf(), (Face{true, 148.f, true, false, "20", false})) << "points, no coin";
    Tap(view->Drop_tr);
    EXPECT_EQ(DropTips(), nullptr) << "the pool never opens the drop window";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "GV_1 {0}");
    EXPECT_EQ(Boxes()[0].text, "DROP_tips_2 20");
    EXPECT_EQ(Boxes()[0].button, "SHARED_9 {0}");
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 0u) << "the setting is not read on pools";
    // Cancelling runs the empty cancel action: nothing is sent.
    std::any_cast<UIManager::Action>(OpenedViews().back().args[4])();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 0u);

    Pick();
    EXPECT_EQ(FaceOf().cost, "40");
    Tap(view->Drop_tr);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "DROP_tips_2 40");
    // Runs the box's confirm action, and this is what sends the request.
    Boxes()[1].action();
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 1u);
    EXPECT_EQ(wire->Last<game::DropCurRound>(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND).id(), "me");

    DropReply(DropButton::eWillDrop);
    Tap(view->Drop_tr);
    // No third box opens and the second request goes out straight from the tap.
    EXPECT_EQ(Boxes().size(), 2u) << "a pending drop is asked again at once";
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 2u);
}

}  // namespace
}  // namespace poke
