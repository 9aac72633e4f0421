/*
 * Checks that the stake panel, however it is closed, leaves the lobby beneath it able to take
 * taps. Each test opens the panel, drives it down one closing path, such as the close button, a
 * shortage box, a refused match or the end of the room time, and then hands over to
 * ExpectTheLobbyTakesTapsAgain(). That helper taps a lobby button on screen, opens a second panel
 * and closes it. Taps pass through the event system's hit test, so a panel left open but invisible
 * would swallow them and fail the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/lobby/GameDetailBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/lobby/views/LobbyBase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

// The real-money lobby with the real stake panel above it, pressed the way a
// person presses: pointer down and up on screen, through the event system.
struct StakePanelClose : test::PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        // The panel is taken out of bareViews and registered with its real class, and this has to
        // happen before the login brings the lobby up.
        bareViews.erase(PlayInfo_view::kName);
        PlayInfo_view::Register();
        LogIn();
        Frame();
        GameLobby& lobby = GameLobby::Instance();
        // Both games tapped here need stakes of their own. Level 1 asks for at least 4000 gold,
        // which the shortage test undercuts with 100.
        for (PlayMethodType type : {Play_13, Play_TeenPatti})
            lobby.UpdataGameChipsControl(Stakes(type, 4000, 2000000, 50));
        // An hour of room time, so the private panel does not run out unless a test shortens it.
        lobby.Player()->set_room_time(lobby.ServerTime() + 3600);
        opened.clear();
        web->sent.clear();
    }

    lobby_view_real* Lobby() {
        return dynamic_cast<lobby_view_real*>(UI().CurNormalView());
    }
    std::vector<PlayInfo_view*> Panels() const {
        std::vector<PlayInfo_view*> out;
        for (UIBase* view : UI().PopViews())
            if (auto* panel = dynamic_cast<PlayInfo_view*>(view)) out.push_back(panel);
        return out;
    }
    // Null for no panel and also for more than one, so a leftover panel makes the caller's check
    // fail.
    PlayInfo_view* OnlyPanel() {
        const auto panels = Panels();
        return panels.size() == 1 ? panels[0] : nullptr;
    }
    // The stand-ins a path opened beside the panel (message box, wallet,
    // purchase page) go as their own buttons would take them.
    void CloseNeighbours() {
        for (UIBase* view : UI().PopViews())
            if (!dynamic_cast<PlayInfo_view*>(view)) UI().CloseView(view->ViewName(), view);
        // A full-screen neighbour replaces the lobby as the current normal view, so it is closed
        // apart from the pop-ups, and the lobby itself is spared.
        if (UI().CurNormalView() && !Lobby()) UI().CloseView(UI().CurNormalView()->ViewName());
        Frame();
    }

    // Presses the centre of the node on screen. Whatever lies on top at that point gets the press,
    // which need not be the node itself.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::UIScreen::SetSize(1280, 720);
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        // Climbs to the nearest canvas, starting with the node itself. Its root canvas is the one
        // that sets the render mode and camera.
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        engine::Canvas* root = canvas->rootCanvas();
        // The screen size was just set, so the root transform is brought up to date before the
        // corners are read; otherwise the point could belong to the old size.
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        // An overlay canvas is laid out in screen pixels, so its points are converted without a
        // camera.
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        // Corners 0 and 2 are diagonal opposites, and their mean is the centre: (0, 0) and (200,
        // 100) give (100, 50).
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
    }

    // The page stays owned by the panel, so the pointer must not be used after the panel is gone.
    static GameDetailBase* Detail(PlayInfo_view* panel) { return panel ? panel->_Base.get() : nullptr; }

    // After a path that should close the panel: none is left open, the lobby's
    // Teen Patti button takes a tap, and the panel it opens is whole and closes again.
    void ExpectTheLobbyTakesTapsAgain() {
        // Closing takes time, so the path gets a second to finish before the panels are counted.
        Run(1.0);
        CloseNeighbours();
        EXPECT_TRUE(Panels().empty()) << "the panel stays open (invisible) over the lobby";
        lobby_view_real* lobby = Lobby();
        ASSERT_NE(lobby, nullptr) << "the lobby is the current view again";
        // A different game from the one Open13() uses, so the game type checked below shows that
        // the panel belongs to this tap.
        Tap(lobby->_3Patti_tr);
        Run(1.0);
        PlayInfo_view* second = OnlyPanel();
        ASSERT_NE(second, nullptr) << "the Teen Patti button did not open a panel";
        ASSERT_NE(Detail(second), nullptr);
        // The panel may open on the gold or the gem form of the game, and either is accepted.
        EXPECT_TRUE(Detail(second)->_nowGameType == Play_TeenPatti || Detail(second)->_nowGameType == Play_TeenPattiGem);
        EXPECT_TRUE(second->gameObject()->activeInHierarchy());
        Tap(second->btnClose_tr);
        Run(1.0);
        EXPECT_TRUE(Panels().empty()) << "the second panel closes too";
    }

    PlayInfo_view* Open13() {
        // Without a lobby, Tap() receives null and records a failure, and the missing panel then
        // stops the test.
        Tap(Lobby() ? Lobby()->_13card_tr : nullptr);
        Run(1.0);
        return OnlyPanel();
    }
    PlayInfo_view* OpenPrivate() {
        // Opened by name, not by a tap; the game type travels as the enum inside the std::any.
        auto opened = UI().OpenView(PlayInfo_view::kName, false, {std::any(Play_Private)});
        Run(1.0);
        return opened ? dynamic_cast<PlayInfo_view*>(*opened) : nullptr;
    }
    // Presses the gold level `level` of the panel's page; the entry runs half a second later.
    void PressLevel(PlayInfo_view* panel, int level) {
        GameDetailBase* detail = Detail(panel);
        ASSERT_NE(detail, nullptr);
        ASSERT_GT(detail->_goldBtnLst.size(), static_cast<size_t>(level));
        // The gold buttons belong to the gold page, so tests on a public table switch to that tab
        // first.
        Tap(detail->_goldBtnLst[static_cast<size_t>(level)]);
        Run(0.7);
    }
};

TEST_F(StakePanelClose, TheCloseButtonLeavesTheLobbyPressable) {
    PlayInfo_view* panel = Open13();
    ASSERT_NE(panel, nullptr);
    Tap(panel->btnClose_tr);
    ExpectTheLobbyTakesTapsAgain();
}

TEST_F(StakePanelClose, TheShortageBoxsBuyButtonClosesThePanel) {
    // 100 gold is below the 4000 of level 1, and zero gems leave no other balance to play with.
    GameLobby::Instance().Player()->set_gold(100);
    GameLobby::Instance().Player()->set_gem(0);
    PlayInfo_view* panel = Open13();
    ASSERT_NE(panel, nullptr);
    dynamic_cast<GameDetail_PublicTable*>(Detail(panel))->OnClickTabGold();
    PressLevel(panel, 1);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the shortage box";
    PressSure(boxes[0]);
    EXPECT_EQ(shop->calls, std::vector<std::string>{"OpenWallet"}) << "through the store, which turns the screen";
    ExpectTheLobbyTakesTapsAgain();
}

TEST_F(StakePanelClose, ARefusedMatchReplyLeavesTheLobbyPressable) {
    PlayInfo_view* panel = Open13();
    ASSERT_NE(panel, nullptr);
    dynamic_cast<GameDetail_PublicTable*>(Detail(panel))->OnClickTabGold();
    PressLevel(panel, 1);
    // The request must have gone out first, so that the reply below meets a match in progress.
    ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 1u);
    GinEntryUtil::MatchCallBack(test::Received(eMsgId::CMD_S2C_ROLE_MATCH, std::string(), 7));
    ExpectTheLobbyTakesTapsAgain();
}

TEST_F(StakePanelClose, ThePrivatePanelClosesAtItsCountdownsEnd) {
    GameLobby& lobby = GameLobby::Instance();
    // Opening the panel uses up one of the two seconds, so it is still there for the check below;
    // the 2.5 seconds after that carry it past the end.
    lobby.Player()->set_room_time(lobby.ServerTime() + 2);
    PlayInfo_view* panel = OpenPrivate();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Panels().size(), 1u);
    Run(2.5);
    ExpectTheLobbyTakesTapsAgain();
}

TEST_F(StakePanelClose, ThePrivatePanelsFailedChecksCloseIt) {
    struct Case {
        const char* what;
        int32_t gold;
        int32_t roomSeconds;
        const char* opens;
    } cases[] = {
        {"short of gold", 50, 3600, kBox},
        {"no room time", 1000000, 0, "privateTablePurchase_view"},
    };
    // Each case fails one check alone: the first has an hour of room time but 50 gold, the second
    // plenty of gold but no time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameLobby& lobby = GameLobby::Instance();
        lobby.Player()->set_gold(c.gold);
        // Zero seconds is stored as 0, not as the current server time.
        lobby.Player()->set_room_time(c.roomSeconds ? lobby.ServerTime() + c.roomSeconds : 0);
        opened.clear();
        PlayInfo_view* panel = OpenPrivate();
        ASSERT_NE(panel, nullptr);
        GameDetailBase* detail = Detail(panel);
        ASSERT_NE(detail, nullptr);
        // The chosen level enters at once.
        ASSERT_GE(detail->_curChooseIndex, 0);
        // The button of the level already chosen is pressed, and the checks below follow without
        // the half-second wait that PressLevel() allows for.
        Tap(detail->_goldBtnLst[static_cast<size_t>(detail->_curChooseIndex)]);
        if (std::string(c.opens) == kBox) {
            EXPECT_EQ(Boxes().size(), 1u);
        } else {
            // The purchase page is a real view here, so it is looked up among the UI's cached
            // views and not in the box records.
            EXPECT_NE(UI().CachedView(c.opens), nullptr);
        }
        EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u);
        // Also clears the screen for the next case, which opens its own panel over the same lobby.
        ExpectTheLobbyTakesTapsAgain();
    }
}

}  // namespace
}  // namespace poke
