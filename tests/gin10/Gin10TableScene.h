/*
 * Opens the gin table view over a controller that is set up by hand, without the enter exchange
 * with a server. SetUp logs "me" in, stores a match at stake level 1, gives the controller a
 * recording wire and publishes the controller in GlobalData. A test then seats players, opens the
 * view with OpenTable, acts through TurnOf or Press, and reads back sounds, toasts, opened views
 * and sent messages. TearDown closes the view before it releases the controller the view draws on.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/content/IAssetLoader.h"
#include "client/content/ISystemSetting.h"
#include "client/core/GameObjectPool.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/gin10/Gin10GameViewCreator.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/ui/LeftCommPop.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "role.pb.h"
#include "tests/core/role/FakeTables.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableSounds.h"
#include "tests/support/table/TableWire.h"
#include "tests/table/GameViewScene.h"

namespace poke::test {

// The sound table as the table's sounds read it: id -> a clip named by the id.
class GinSoundRows : public lua_table_interface {
public:
    // Claims to hold any id, so a sound is never skipped for want of a row.
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    // Only the "sound_name" column has text: id 12 gives "12.wav". Other columns come back empty.
    std::string GetStr(int key1, const std::string& key2) override {
        return key2 == "sound_name" ? std::to_string(key1) + ".wav" : std::string();
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    // Lookups by id work, but listing the table finds nothing, as GetLength also says.
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
};

// The real table view opened with the gin creator over the gin controller:
// the own player "me" at seat `ownSeat`, the rival "riv" at the other; the
// controller's requests go to a recording wire; texts are their keys; the
// gin stake row (details row 3) holds the stakes the test sets; sound ids
// play clips named by the id; views opened by name are recorded.
class Gin10TableScene : public GameViewScene {
protected:
    // Shared with the controller's mWeb, so messages the controller sends can be counted here.
    std::shared_ptr<TableWire> wire;
    // Stake writes the stake cells straight into this source.
    std::shared_ptr<FakeRoleSource> roleSource = std::make_shared<FakeRoleSource>();
    std::shared_ptr<GinSoundRows> soundTable = std::make_shared<GinSoundRows>();
    // AudioMgr is handed the addresses of this member and the next, so TearDown has to clear its
    // getters before the fixture dies.
    TableSoundFiles soundAssets;
    TableSoundSwitch soundSettings;
    // Set by OpenTable and null before it. It is a plain pointer, so TearDown clears it before
    // closing the view.
    game_view* view = nullptr;

    void SetUp() override {
        GameViewScene::SetUp();
        NumberShowAni::RegisterTemplateType();
        UsePool<LeftCommPop>("Assets/client_res/prefab/ui/popleft.prefab");
        game_view::Hooks hooks;
        hooks.creator = [] { return std::make_shared<Gin10GameViewCreator>(); };
        game_view::SetHooks(std::move(hooks));
        Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
        // The language is changed after the text source is set. If this fails, the rest of SetUp
        // and the test body do not run.
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        AudioMgr::SetSoundTable([this] { return soundTable; });
        AudioMgr::SetAssetLoader([this] { return &soundAssets; });
        AudioMgr::SetSystemSetting([this] { return &soundSettings; });
        // The list outlives a single test, so it is emptied to keep earlier openings out of the
        // counts.
        OpenedViews().clear();
        // Static, so the lambda below can use the array without capturing it and after SetUp has
        // returned.
        static const char* const kRecorded[] = {"comPopWindow_view", "roleinfo_view_v2", "help_view",
                                                "privat_friends_view", GinEntryUtil::kMainLobbyView};
        for (const char* name : kRecorded) UIManager::RegisterView<RecordedView>(name);
        // Recorded views become bare objects with a canvas, which is enough for them to open.
        // Other names load from the content, and one without a readable prefab yields null.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            for (const char* recorded : kRecorded)
                if (name == recorded) {
                    auto* go = world.CreateObject(name);
                    go->AddComponent<engine::RectTransform>();
                    go->AddComponent<engine::Canvas>();
                    return go;
                }
            if (name == "top_view") return nullptr;  // toasts stay queued to be read
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        RoleInfo::Instance().SetSource(roleSource);
        // A default match, so a test that does not care about stakes can open the table; calling
        // Stake again replaces it.
        Stake(1, 1000);
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid("me");
        login.mutable_playeinfo()->set_gold(5000);
        GameLobby::Instance().LobbyConnectServerCallBack(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
        wire = std::make_shared<TableWire>(&Gin10Rummy::Instance());
        // The wire is put in directly instead of through a connection hook, so there is nothing to
        // open and no enter reply to wait for.
        Gin10Rummy::Instance().mWeb = wire;
        // shared_from_this joins the ownership that already exists, so GlobalData and Instance()
        // refer to one controller with one reference count.
        GlobalData::Instance().AddOrFreshGlobalData(
            std::static_pointer_cast<IGlobalData>(Gin10Rummy::Instance().shared_from_this()));
    }
    void TearDown() override {
        view = nullptr;
        UIManager::Instance().CloseView(game_view::kViewName);
        // Gives the close a frame to take effect while the controller still exists.
        Frame();
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        GinEntryUtil::mGinMatchInfo().reset();
        RoleInfo::Instance().SetSource(nullptr);
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameViewScene::TearDown();
    }
    template <class T>
    static void UsePool(const char* path) {
        // The pool is static per type, so it is reset before new functions go in; otherwise
        // objects from an earlier test could linger.
        GameObjectPool<T>::ResetForTest();
        // Only the pointer `path` is captured, so the text must outlive the pool. A string literal
        // does.
        GameObjectPool<T>::SetPool([path] { return engine::Template::Instantiate(path, nullptr); },
                                   [](engine::GameObject* ob) {
                                       // An object given back is detached and switched off, not
                                       // destroyed, so it can be handed out again.
                                       ob->SetParent(nullptr);
                                       ob->SetActive(false);
                                   });
    }
    // The gin match at stake level `level`, whose Lua stake is `stake`.
    void Stake(int32_t level, int32_t stake, int32_t target = 100, bool ginOnly = false) {
        // The match is replaced whole, so a target or gin-only flag from an earlier call is lost
        // unless passed again.
        role::GinMatchRsp match;
        match.set_gameid(55001);
        match.mutable_game_detail()->set_game_type(3);
        match.mutable_game_detail()->set_point2glod(level);
        match.mutable_game_detail()->set_score(target);
        match.mutable_game_detail()->set_knock_gin(ginOnly);
        GinEntryUtil::mGinMatchInfo() = match;
        // The level picks the cell and the stake is its value: Stake(2, 5000) sets "value_2" in
        // row 3 to 5000. Cells of levels set before stay as they were.
        roleSource->detail->cells[{3, "value_" + std::to_string(level)}] = stake;
    }
    // Both seats: the own player at `ownSeat`, the rival at the other.
    static void SeatBoth(int32_t ownSeat, const std::string& rivalName = "Riv") {
        // `ownSeat` must be 0 or 1, since the rival takes 1 - ownSeat. The own gold matches the
        // 5000 from the login.
        Sit("me", ownSeat, 5000, "Me");
        Sit("riv", 1 - ownSeat, 900, rivalName);
    }
    static std::shared_ptr<WarpPlayer> Sit(const std::string& id, int32_t pos, int32_t gold, const std::string& name) {
        auto seat = std::make_shared<WarpPlayer>();
        // The player data is optional and starts empty, so it is created before its fields are
        // filled.
        seat->mGamePlayer.emplace();
        seat->mGamePlayer->mutable_info()->set_roleid(id);
        seat->mGamePlayer->mutable_info()->set_gold(gold);
        seat->mGamePlayer->mutable_info()->mutable_headinfo()->set_name(name);
        seat->mGamePlayer->set_pos(pos);
        // Seats the player in the controller directly, with no message over the wire.
        Gin10Rummy::Instance().AddOrFreshPlayer(seat);
        return seat;
    }
    game_view* OpenTable() {
        view = Open();
        Frame();
        return view;
    }
    template <class T>
    T* Model() const {
        // Null before OpenTable, so callers must check the result.
        return view ? view->GetFunctionModel<T>() : nullptr;
    }
    static Gin10Rummy& Game() { return Gin10Rummy::Instance(); }

    // The server's turn message for `id`, through the controller's handler.
    static void TurnOf(const std::string& id) {
        // The handler is called at once and no frame is stepped, so a test that looks at things
        // which move over time has to call Frame itself.
        game::Turn turn;
        turn.set_turn(1);
        turn.set_id(id);
        turn.set_upcard(0x19);
        turn.set_pilecard(0x23);
        turn.set_pilenum(30);
        Game().TurnCallBack(TableWire::Frame(eMsgId::CMD_S2C_GAME_TURN, turn.SerializeAsString(), 0));
    }
    // A click handed to the relay that takes the object's clicks.
    static void Press(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        // Climbs from the pressed object to the nearest relay with a click handler; one without a
        // handler is passed over.
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                // The handler receives the object that was pressed, not the one holding the relay,
                // so a shared relay can tell its buttons apart. The return below keeps relays
                // higher up from getting the same click.
                relay->onClick(ev, rt->gameObject());
                Frame();
                return;
            }
        // A press that nothing takes fails the test by name, instead of passing as if the click
        // had no effect.
        ADD_FAILURE() << rt->gameObject()->name() << " takes no clicks";
    }
    static std::vector<std::string> Toasts() { return QueuedToasts(); }
    // Reads the recording audio backend, so no sound device is involved.
    static std::vector<std::string> Playing() { return engine::AudioSystem::Instance().Recording()->Playing(); }
    static int Opened(const std::string& name) { return OpenedCount(name); }
    // Takes the wire as a parameter, so a test can count on another connection than the fixture's
    // own.
    static int Sent(const TableWire& w, eMsgId id) { return static_cast<int>(w.Count(id)); }
};

}  // namespace poke::test
