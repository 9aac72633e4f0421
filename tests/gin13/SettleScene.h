/*
 * Provides the scene in which the settlement views run without a server: a fake controller, an
 * echoing language table, bare neighbour screens and builders for made-up deals. SetUp installs
 * the fakes into the client's singletons and registers the views before a test opens anything, and
 * TearDown closes the views before it takes the fakes away again. The scene keeps its own pointers
 * to the fakes, so a test can change the host's fields at any time and later read what the views
 * did. State that lives in statics, such as the card scale and the result view's flag, is reset
 * for each test.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/gin13/PlayerItem.h"
#include "client/gin13/PoolPointData.h"
#include "client/gin13/SettleHost.h"
#include "client/gin13/SettleViews.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/gin13/jiesuan_view.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/LobbyHosts.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/widgets/Text.h"
#include "tests/cards/Gin13FakeGame.h"
#include "tests/core/role/FakeTables.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/cards/CardText.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// The controller as the boards see it: a table of seats, the deal's Begin,
// the pool record the controller always holds, and a record of the steps
// the boards take.
struct FakeSettleHost : ISettleHost {
    int32_t seatsAtTable = 4;
    bool watcher = false;
    // An empty value stands for a deal whose Begin never came, which differs from a countdown of
    // 0.
    std::optional<int32_t> nextRound = 8;
    // Present but all defaults: the boards get a non-null record that reports no finished pool
    // until a test sets more.
    std::optional<game::PoolUpdate> pool = game::PoolUpdate();
    bool inGame = true;
    bool roomLive = true;
    bool tutorial = false;

    // Only the message ids are kept, in sending order; the bodies are dropped.
    std::vector<eMsgId> sent;
    int quits = 0, newGames = 0, closes = 0, clears = 0, forgets = 0, shares = 0;

    int32_t SeatsAtTable() override { return seatsAtTable; }
    bool SelfIsWatcher() override { return watcher; }
    std::optional<int32_t> NextRoundSeconds() override { return nextRound; }
    // The pointer leads into the optional and is good only until the record is forgotten or
    // replaced.
    const game::PoolUpdate* PoolUpdate() override { return pool ? &*pool : nullptr; }
    void ForgetPoolUpdate() override {
        ++forgets;
        pool.reset();
    }
    bool InGame() override { return inGame; }
    bool RoomLive() override { return roomLive; }
    void SendNetMsg(eMsgId ms, const google::protobuf::Message*) override { sent.push_back(ms); }
    void QuitGame() override { ++quits; }
    void EnterNewGame() override { ++newGames; }
    void AsynCloseWeb() override { ++closes; }
    void ClearForNextMatch() override { ++clears; }
    bool IsInTutorial() override { return tutorial; }
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&) override {
        ++shares;
    }
};

// A language table whose texts are "eng:<key>", formats keeping their {0}.
struct KeyEchoTable : ILanguageTableSource {
    struct Table : localization_interface {
        // The key JS_UI_04 becomes "eng:JS_UI_04({0})", so a check on a text shows which key was
        // used and that its placeholder was left unfilled. The second argument is ignored.
        std::string GetStr(const std::string& key, const std::string&) override { return "eng:" + key + "({0})"; }
    };
    // Only assets for "eng" exist, so that is the language SetUp has to choose.
    bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override { return std::make_shared<Table>(); }
};

// The UI scene with the settlement views registered, their templates and the
// card template from the repository, the own role "self", a recording lobby
// connection, the neighbour screens as bare views that record their opening,
// and the controller's stand-in.
struct SettleScene : UiScene {
    struct Opened {
        std::string name;
        ViewArgs args;
    };
    struct Neighbour : UIBase {
        // Views are registered by type and the manager creates them, so the log is reached through
        // a static. It is null outside a test, and OnShow then records nothing.
        static inline std::vector<Opened>* log = nullptr;
        bool IsFullScreenView() override { return false; }
        ViewType GetViewType() override { return ViewType::Pop; }
        void OnShow(const ViewArgs& objs) override {
            UIBase::OnShow(objs);
            if (log) log->push_back({ViewName(), objs});
        }
    };
    static constexpr const char* kNeighbours[] = {"dailyPrix_view1", "store_view", "wallet_view", "comPopWindow_view"};

    std::shared_ptr<FakeSettleHost> host = std::make_shared<FakeSettleHost>();
    std::shared_ptr<FakeWeb> lobbyWeb = std::make_shared<FakeWeb>();
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::vector<Opened> opened;
    // The running game whose rules classify the rows' melds.
    std::unique_ptr<FakeGin13Game> game;

    void SetUp() override {
        UiScene::SetUp();
        game = std::make_unique<FakeGin13Game>();
        // The root "assets" is a relative path, so the tests depend on the working directory they
        // are started from.
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        LocalizeText::RegisterTemplateType();
        RegisterSettleViews();
        // Set before the neighbours are registered, so that no opening goes unrecorded.
        Neighbour::log = &opened;
        for (const char* name : kNeighbours) {
            bareViews.insert(name);
            UIManager::RegisterView<Neighbour>(name);
        }
        SettleHost::Install(host);
        LobbyHosts::SetLogin(login);
        GameLobby::Instance().SetLobbyWeb(lobbyWeb);
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values["PoolRummy_Settle_Time"] = 10;
        tables->detail->cells[{100, "min_judge_value_1"}] = 5000;
        RoleInfo::Instance().SetSource(tables);
        // This is the same object that the role source holds, so a value changed through
        // tables->single is seen by both.
        singleValue::Instance().mLua_ = tables->single;
        role::LoginRsp reply;
        // The id must match the one the deals use for the own player, as rows and win looks are
        // decided by comparing against it.
        reply.mutable_playeinfo()->set_roleid("self");
        reply.mutable_playeinfo()->set_gold(50000);
        reply.mutable_playeinfo()->set_gem(20000);
        reply.mutable_playeinfo()->mutable_headinfo()->set_name("Me");
        RoleInfo::Instance().mLoginRsp = reply;
        Localization::Instance().SetTableSource(std::make_shared<KeyEchoTable>());
        // The table source has to be in place first. A failure here is fatal in SetUp, so the test
        // body does not run.
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        // The scale is measured once and then kept in a static, so without this a test would
        // inherit the factor of an earlier one.
        PlayerItem::ResetCardScaleForTests();
        poolJiesuanResult_view::IsOpen = false;
        Table(Play_13);
    }
    void TearDown() override {
        // The views are closed, and given a frame to finish, while the host, the lobby and the log
        // they may still use are in place.
        UI().CloseAll();
        Frame();
        // The log points at a member of this scene, so it must not outlast it.
        Neighbour::log = nullptr;
        SettleHost::ResetForTests();
        LobbyHosts::ResetForTests();
        GinEntryUtil::mMatchInfo().reset();
        poolJiesuanResult_view::IsOpen = false;
        UiScene::TearDown();
        engine::Template::SetLoader(nullptr);
        game.reset();
    }

    // The lobby's table choice and the stored match reply's game type.
    static void Table(PlayMethodType type) {
        // The table type is held in two places, and both are set together so that code reading
        // either one sees the same table. The match reply is replaced whole, and nothing from an
        // earlier call stays in it.
        GameLobby::Instance().mCurChooseGameType = type;
        role::MatchRsp match;
        match.mutable_game_detail()->set_game_type(type);
        GinEntryUtil::mMatchInfo() = match;
    }

    // A settle row: id, win state, action state, money change and total, and
    // its groups in card notation ("4H 5H 6H | 9C 9D").
    static game::PlayerSettle Settle(const std::string& id, int winState, int actionState = 0, int gold = 0,
                                     int total = 1000, const std::vector<std::string>& groups = {}) {
        // The id also serves as the display name. Each string in groups becomes one card group, in
        // the order given, and no strings means a row without groups.
        game::PlayerSettle s;
        s.set_id(id);
        s.set_winstate(winState);
        s.set_actionstate(actionState);
        s.set_gold(gold);
        s.set_totalmoney(total);
        s.mutable_headinfo()->set_name(id);
        for (const std::string& g : groups) {
            game::CardGroup* group = s.add_groups();
            for (int32_t v : Cards(g)) group->add_cards(v);
        }
        return s;
    }
    static game::Over Over(std::vector<game::PlayerSettle> settles, int joker = 7) {
        game::Over over;
        over.set_gameid(1);
        over.set_wildjocker(joker);
        for (auto& s : settles) *over.add_settles() = std::move(s);
        return over;
    }
    static SettleBoardBase::JieSuanData Settlement(game::Over over) {
        SettleBoardBase::JieSuanData data;
        // Settlement turns on the title and the card animation; a test that wants cards in place
        // at once clears mNeedAni afterwards.
        data.mShowTitle = data.mNeedAni = true;
        data.mOverData = std::move(over);
        return data;
    }
    static SettleBoardBase::JieSuanData History(game::Over over) {
        SettleBoardBase::JieSuanData data;
        // Only the close flag is set; the title and animation flags keep their defaults.
        data.mCloseDestory = true;
        data.mOverData = std::move(over);
        return data;
    }

    // Steps frames until the board's rows are filled and its buttons wired.
    static bool WaitRows(const SettleBoardBase* board, int frames = 20) {
        // Gives false for a null board or when the limit runs out. Six rows need 8 frames, so 20
        // leaves room, and a board that is already ready steps no frame.
        for (int i = 0; i < frames && board && !board->RowsReady(); ++i) Frame();
        return board && board->RowsReady();
    }
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const Opened& o : opened) names.push_back(o.name);
        return names;
    }
    static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
    // A null node counts as inactive.
    static bool Active(engine::GameObject* node) { return node && node->activeSelf(); }
};

}  // namespace poke::test
