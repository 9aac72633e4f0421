// The gin waiting room opened by name over the real gin table: the rival it
// shows comes from the table's seats and from the rival-enter handler, its
// ready goes out on the game connection, and the deal or the back key take it
// down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/Localization.h"
#include "client/gin10/Gin10LobbyTable.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/LobbyViews.h"
#include "client/lobby/views/roundDetail_view.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/gin10/Gin10StageScene.h"

namespace poke {
namespace {

// Enters the gin table through the game's own entry path with one player seated, then opens the
// waiting room over it and plays the server's part by pushing messages. Two connections are kept
// apart: the game wire carries ready and quit, the lobby wire the click log. EnterAlone must run
// first, because it brings up the controller and the wire that the rival helpers push to; OpenRoom
// may come before or after the rival. Tests then press the room's objects and compare its labels,
// its visibility and the number of messages sent.
struct WaitRoom : test::Gin10StageScene {
    // The lobby connection: the room's click log goes there.
    std::shared_ptr<test::TableWire> lobbyWire = std::make_shared<test::TableWire>(nullptr);

    void SetUp() override {
        Gin10StageScene::SetUp();
        // The source has to be in place before the language is changed. The tests compare labels
        // with keys such as MES_GAME_15, not with translated words.
        Localization::Instance().SetTableSource(std::make_shared<test::KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        RegisterLobbyViews();
        InstallGin10LobbyTable();
        GameLobby::Instance().SetLobbyWeb(lobbyWire);
        // The leave question stands on the scene's UI camera.
        auto* config = world.CreateObject("SceneConfig");
        world.CreateObject("UICamera", world.CreateObject("UGUI", config))->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // The box and the views are closed, and a frame is run, while the lobby connection is
        // still set. After that the lobby's connection, private state and hosts are reset, because
        // these singletons outlive the test and would carry over into the next one.
        if (AndroidBackMessageBox* box = AndroidBackMessageBox::Current()) box->Close();
        UIManager::Instance().CloseAll();
        Frame();
        GameLobby::Instance().SetLobbyWeb(nullptr);
        GameLobby::Instance().mPrivateGameState = ePrivateGameState::NoPrivate;
        PrivateTableHosts::ResetForTests();
        Gin10StageScene::TearDown();
    }

    // Entered alone: the enter reply seats only the own player; the table waits.
    void EnterAlone() {
        machine = std::make_shared<test::NotedGin10Stages>();
        auto config = std::make_shared<enter::EnterGameConfigData>();
        // The stage machine must be in the shared config before EnterGame is called, so that the
        // entry runs on the machine this fixture can watch.
        config->mGameStage = machine;
        GlobalData::Instance().SetData(config);
        Game().EnterGame();
        // The game connection is expected to exist once EnterGame has returned; opening it comes
        // before any reply is pushed.
        ASSERT_NE(wire, nullptr);
        wire->Open();
        game::EnterGameRsp reply;
        *reply.add_players() = Player("me", 0);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        // Time for the entry to settle: the stage is expected to be 1 afterwards, with the table
        // waiting for a second player.
        Wait(1.2);
        ASSERT_EQ(Stage(), 1);
    }
    // The rival takes seat 1, as the own player has seat 0. The gold of 7300 is what the room
    // later shows as "7,300", with a thousands separator.
    void RivalSits(const std::string& id, const std::string& name) {
        game::RivalEnter enter;
        *enter.mutable_player() = Player(id, 1);
        enter.mutable_player()->mutable_info()->mutable_headinfo()->set_name(name);
        enter.mutable_player()->mutable_info()->set_gold(7300);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
        Frame();
    }
    void RivalLeaves(const std::string& id) {
        game::LeaveTable leave;
        leave.set_id(id);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
        Frame();
    }
    // The waiting room as a script opens it over the table.
    roundDetail_view* OpenRoom(ePrivateGameState state = ePrivateGameState::NoPrivate) {
        // Game type and private state are set before the view opens, since the room is opened for
        // whatever the lobby holds at that moment. PrivateMaster makes the player the host.
        GameLobby& lobby = GameLobby::Instance();
        lobby.mCurChooseGameType = Play_Gin;
        lobby.mPrivateGameState = state;
        auto opened = UIManager::Instance().OpenView(roundDetail_view::kName);
        EXPECT_TRUE(opened.ok());
        Frame();
        // A failed opening is recorded above and gives null here, as does a view of another type,
        // so callers check the result before using it.
        return opened.ok() ? dynamic_cast<roundDetail_view*>(opened.value()) : nullptr;
    }
    // Three things must hold: the view still exists, its object is active and it is not marked
    // hidden. The handle lets this be asked even after the view has been destroyed.
    static bool Shown(const engine::Handle<roundDetail_view>& room) {
        return room.Get() && room->gameObject()->activeSelf() && !room->isHide;
    }
    // Looks at the whole parent chain, so an object under a switched-off parent counts as
    // inactive. Null counts as inactive too.
    static bool Active(engine::GameObject* ob) { return ob && ob->activeInHierarchy(); }
    // A missing label gives a text that no test expects, so the comparison fails with a readable
    // message instead of a crash.
    static std::string Text(engine::Text* t) { return t ? t->text() : std::string("<none>"); }
    // A click handed to the relay that takes the object's clicks.
    static void Press(engine::GameObject* ob) {
        ASSERT_NE(ob, nullptr);
        // Climbs from the pressed object to the nearest parent with a click handler, so a test may
        // name an inner object. The handler still receives the object that was pressed, and the
        // climb stops at the first handler found.
        for (engine::GameObject* at = ob; at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, ob);
                Frame();
                return;
            }
        ADD_FAILURE() << ob->name() << " takes no clicks";
    }
    std::vector<int32_t> Clicks() const {
        std::vector<int32_t> out;
        for (const test::TableWire::Sent& s : lobbyWire->sent) {
            // The lobby connection may carry other messages, which would not parse as a click.
            if (s.ms != eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG) continue;
            role::HallOnclick click;
            EXPECT_TRUE(click.ParseFromString(s.bytes));
            out.push_back(click.onclicktype());
        }
        return out;
    }
    // A running total on the game connection, so a second confirmation shows as 2.
    size_t Readies() const { return wire->Count(eMsgId::CMD_C2S_GAME_GIN_ROLE_READY); }
};

// The room can learn of the rival in two ways: from the enter message while it is open, or from
// the seats already taken when it opens. Both cases must end with the same name, gold and count.
TEST_F(WaitRoom, ARivalWhoSitsDownShowsWhetherTheRoomOpenedBeforeOrAfter) {
    struct Case {
        const char* name;
        bool openFirst;
    };
    for (const Case& c : {Case{"room opened, then the rival sits", true}, Case{"rival seated, then the room", false}}) {
        SCOPED_TRACE(c.name);
        EnterAlone();
        roundDetail_view* room = nullptr;
        if (c.openFirst) {
            room = OpenRoom();
            ASSERT_NE(room, nullptr);
            EXPECT_TRUE(Active(room->emptyPlayersNode_tr));
            EXPECT_FALSE(Active(room->gin10InfoNode_tr));
            // Two seconds would bring a running count to 8, so the unchanged 10 proves that it
            // stands still.
            Wait(2.0);
            EXPECT_EQ(Text(room->surplusTime_txt), "10") << "nobody to wait for: no count";
        }
        RivalSits("riv", "Rosa");
        if (!c.openFirst) room = OpenRoom();
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(Active(room->gin10InfoNode_tr));
        EXPECT_EQ(Text(room->palyerName2_txt), "Rosa");
        EXPECT_EQ(Text(room->mulCoin2_txt), "7,300");
        // Slightly more than two seconds, so that the second tick has surely passed: 10 minus 2
        // gives 8.
        Wait(2.05);
        EXPECT_EQ(Text(room->surplusTime_txt), "8") << "a seated rival starts the count";
        UIManager::Instance().CloseAll();
        Frame();
        // Drops the controller, so that the next case enters the table afresh with nobody seated
        // opposite.
        Gin10Rummy::StaticRelease();
        Frame();
    }
}

TEST_F(WaitRoom, ReadyGoesOnceOnTheGameConnectionALeavingRivalPutsItBackAndTheDealHidesIt) {
    EnterAlone();
    engine::Handle<roundDetail_view> room(OpenRoom());
    ASSERT_TRUE(Shown(room));
    Press(room->btnReady_tr);
    EXPECT_EQ(Readies(), 0u) << "nobody seated: nothing to confirm";

    RivalSits("riv", "Rosa");
    Press(room->btnReady_tr);
    // The second press must add nothing: one rival is confirmed once, however often the button is
    // pressed.
    Press(room->btnReady_tr);
    ASSERT_EQ(Readies(), 1u);
    const auto ready = wire->Last<game::GinRummyRoleReady>(eMsgId::CMD_C2S_GAME_GIN_ROLE_READY);
    EXPECT_EQ(ready.game_id(), 55001);
    EXPECT_EQ(ready.role_id(), "me");
    EXPECT_EQ(Text(room->ready_txt), "MES_GAME_16");

    // Gives a running count time to move, so the 10 read after the rival leaves has to come from a
    // reset.
    Wait(1.05);
    RivalLeaves("riv");
    EXPECT_TRUE(Active(room->emptyPlayersNode_tr));
    EXPECT_FALSE(Active(room->gin10InfoNode_tr));
    EXPECT_EQ(Text(room->surplusTime_txt), "10");
    Wait(2.0);
    EXPECT_EQ(Text(room->surplusTime_txt), "10") << "back to waiting: the count stops";

    RivalSits("riv2", "Omar");
    EXPECT_EQ(Text(room->palyerName2_txt), "Omar");
    // The earlier ready belonged to the rival who left, so the button must work again and the
    // total goes from 1 to 2.
    Press(room->btnReady_tr);
    EXPECT_EQ(Readies(), 2u) << "a new rival is confirmed again";
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);

    Deal({35, 5, 18, 1, 33, 6, 17, 34, 7, 19}, "riv2");
    EXPECT_FALSE(Shown(room)) << "the deal's start takes the room down";
    // The room goes away without leaving the table, so hiding it must not send a quit.
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
}

TEST_F(WaitRoom, TheBackKeyClosesTheRoomQuietlyAndASecondAsksBeforeLeaving) {
    EnterAlone();
    RivalSits("riv", "Rosa");
    engine::Handle<roundDetail_view> room(OpenRoom());
    ASSERT_TRUE(Shown(room));
    test::TableWire* game = wire;

    // The same call is made twice in this test with different results: the first takes the room,
    // the topmost view, and the second reaches the table underneath.
    UIManager::Instance().BackBefore();
    Frame();
    EXPECT_FALSE(Shown(room));
    EXPECT_TRUE(Clicks().empty()) << "no click log for the back key";
    EXPECT_EQ(game->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "the table is not left";
    EXPECT_EQ(AndroidBackMessageBox::Current(), nullptr);
    // The second back step needs a table to leave, so the test stops here if the first one already
    // ended it.
    ASSERT_TRUE(Gin10Rummy::HasInstance());

    UIManager::Instance().BackBefore();
    Frame();
    AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
    ASSERT_NE(box, nullptr) << "the table's own back step asks";
    EXPECT_EQ(box->title_txt->text(), "GV_11");
    EXPECT_EQ(game->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "nothing is sent before the answer";
    box->OkOnClick();
    Frame();
    // Exactly one quit goes out, and only after the confirmation; the controller is then gone as
    // well.
    ASSERT_EQ(game->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_TRUE(game->Last<game::Quit>(eMsgId::CMD_C2S_GAME_QUIT).quit());
    EXPECT_FALSE(Gin10Rummy::HasInstance());
}

TEST_F(WaitRoom, TheHostsInvitationListClosesWhenTheRivalArrives) {
    EnterAlone();
    engine::Handle<roundDetail_view> room(OpenRoom(ePrivateGameState::PrivateMaster));
    ASSERT_TRUE(Shown(room));
    // This is the host's label before confirming; the ready test sees MES_GAME_16 once the ready
    // has been sent.
    EXPECT_EQ(Text(room->ready_txt), "MES_GAME_15");
    // With an empty seat the host's press opens the friends list instead of sending a ready, which
    // the zero count below confirms.
    Press(room->btnReady_tr);
    Frame();
    engine::GameObject* list = world.FindObject("privat_friends_view");
    ASSERT_TRUE(Active(list)) << "the host's ready with nobody seated invites";
    EXPECT_EQ(Readies(), 0u);

    RivalSits("riv", "Rosa");
    Wait(1.0);
    // The list is looked up by name again, because the object found earlier may have been
    // destroyed. Both outcomes pass: a missing object and an inactive one count as closed.
    EXPECT_FALSE(Active(world.FindObject("privat_friends_view")));
    EXPECT_TRUE(Shown(room));
    EXPECT_TRUE(Active(room->gin10InfoNode_tr));
}

}  // namespace
}  // namespace poke
