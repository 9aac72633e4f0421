/*
 * Drives a gin table from the server's side: a test pushes messages through a TableWire, steps
 * frames, and the controller, stage machine and table view react. SetUp installs the hooks, logs
 * "me" in and stores the match, but the machine and the connection come into being in Enter. Deal,
 * Turn, Settle and ShowTime push into `wire`, so Enter has to run first. Those four step one frame
 * after the push, so the reaction can be checked on return. The hooks read fixture members at call
 * time, which lets a test change them midway.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/GlobalData.h"
#include "client/gin10/Gin10GameViewCreator.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinHeadBase.h"
#include "client/table/GinPokeMono.h"
#include "client/table/StageMgrBase.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShowAni.h"
#include "engine/platform/Random.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "role.pb.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/table/GameViewScene.h"

namespace poke::test {

// The real gin machine, noting every stage asked for.
struct NotedGin10Stages : Gin10GameStageMgr {
    // Ids in the order they were asked for, including ids that no stage answers to. Tests remember
    // the size and count only what came after it.
    std::vector<int32_t> asked;
    // The id is noted before the real call, so a stage that asks for another from inside that call
    // is listed after the one that led to it.
    void PlayStage(int32_t id) override {
        asked.push_back(id);
        Gin10GameStageMgr::PlayStage(id);
    }
};

// A 10-card gin table played through the controller with its real stage
// machine, the real table view and the gin creator over an in-process connection: logged in
// as "me", the rival "riv", the random source seeded, time stepped by frames.
class Gin10StageScene : public GameViewScene {
protected:
    // A position to put the scene root at before a camera check, so that a root which never moved
    // cannot pass for one that arrived.
    static constexpr glm::vec3 kLobbyCamera{0.f, 3.f, -5.f};
    // The loader compares the whole key with this one before it falls back to the bare board.
    static constexpr const char* kBoardKey = "Assets/client_res/prefab/ui/ginJiesuanView.prefab";

    // The newest connection the controller asked for, null until the first one. It does not own
    // the wire; `wires` does.
    TableWire* wire = nullptr;
    // Holds the connections for the life of the fixture, so `wire` stays valid even if the
    // controller lets go of its own reference.
    std::vector<std::shared_ptr<TableWire>> wires;
    // Null until Enter, which makes a new one on each call; a size taken from `asked` is worthless
    // after entering again.
    std::shared_ptr<NotedGin10Stages> machine;
    // Records handed to the startSettlement hook, in order. The hook only stores them, so an empty
    // list means that no board was started.
    std::vector<std::shared_ptr<ginJiesuanData>> boardsStarted;
    // Read by the three tutorial hooks whenever they are called, so flipping it in the middle of a
    // test counts from the next question on.
    bool tutorialNow = false;

    void SetUp() override {
        GameViewScene::SetUp();
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::InitState(20261228);
        NumberShowAni::RegisterTemplateType();
        // The scene root the camera moves with.
        engine::GameObject* ugui = world.FindObject("UGUI");
        // SetRoot and RootPos in the tests work through this transform, so the root must have one.
        if (!engine::RectTransform::Of(ugui)) ugui->AddComponent<engine::RectTransform>();
        // The content's templates, a bare card, and a bare round board until the content has one.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) -> std::optional<std::string> {
                // "pilecard.prefab" also contains "card.prefab", so the second condition is needed
                // to leave the pile card to the real content.
                if (key.find("card.prefab") != std::string::npos && key.find("pilecard") == std::string::npos)
                    return std::string(R"({"name":"card","rect":{"sizeDelta":[113,163]},"children":[
                        {"name":"Card","components":[{"type":"Image"}]},
                        {"name":"joker","components":[{"type":"Image"}]},
                        {"name":"topColor","components":[{"type":"Image"}]},
                        {"name":"circle","components":[{"type":"Image"}]}]})");
                // Real content is tried first, so the bare board serves only while there is none.
                // Another missing key stays empty and is returned so.
                std::optional<std::string> text = ReadContent(key);
                if (!text && key == kBoardKey)
                    return std::string(R"({"name":"ginJiesuanView","rect":{"sizeDelta":[400,300]},
                        "components":[{"type":"CanvasGroup"}]})");
                return text;
            },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       // The sprite carries nothing but its key as the name, so no
                                       // image file is needed and a test can still tell sprites
                                       // apart.
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        // The login goes through the lobby's own callback as a framed message. Its role id "me" is
        // the one the enter reply later seats at 0.
        role::LoginRsp login;
        common::PlayerInfo* own = login.mutable_playeinfo();
        own->set_roleid("me");
        own->set_gold(5000);
        own->mutable_headinfo()->set_name("Ann");
        own->mutable_headinfo()->set_icon(4);
        own->mutable_headinfo()->set_avator("");
        GameLobby::Instance().LobbyConnectServerCallBack(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
        role::GinMatchRsp match;
        match.set_ip("10.4.5.6");
        match.set_port(7410);
        // The same game id goes into the begin message that Deal sends.
        match.set_gameid(55001);
        match.mutable_game_detail()->set_game_type(3);
        match.mutable_game_detail()->set_point2glod(200);
        GinEntryUtil::mGinMatchInfo() = match;
        Gin10Rummy::Hooks hooks;
        // Runs whenever the controller wants a connection. Each call makes a new wire and points
        // `wire` at it, so later pushes go to the latest one.
        hooks.connection = [this](Gin10Rummy& owner) {
            auto made = std::make_shared<TableWire>(&owner);
            wire = made.get();
            wires.push_back(made);
            return made;
        };
        hooks.isInTutorial = [this] { return tutorialNow; };
        Gin10Rummy::SetHooks(std::move(hooks));
        Gin10StageHooks stageHooks;
        stageHooks.isGinTutorial = [this] { return tutorialNow; };
        stageHooks.startSettlement = [this](engine::GameObject*, const std::shared_ptr<ginJiesuanData>& record) {
            boardsStarted.push_back(record);
        };
        Gin10StageHooks::Set(std::move(stageHooks));
        GameStageUtil::SetGameViewSource([] { return game_view::mIns() != nullptr; },
                                         [] { return UIBase::IsPresent(game_view::mIns()); });
        // The gin table's own creator, fresh for every opening as the entry hands it out.
        game_view::Hooks viewHooks;
        viewHooks.creator = [] { return std::make_shared<Gin10GameViewCreator>(); };
        viewHooks.isInTutorial = [this] { return tutorialNow; };
        game_view::SetHooks(std::move(viewHooks));
    }
    void TearDown() override {
        // The controller goes first, while its hooks are still in place. The hooks are then
        // replaced because they capture this fixture and would point at a dead object in the next
        // test.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        Gin10Rummy::mIsInGame = false;
        Gin10StageHooks::Set({});
        GameStageUtil::SetGameViewSource(nullptr, nullptr);
        machine.reset();
        GameViewScene::TearDown();
    }

    // Enters the table with the real machine and handles the enter reply.
    void Enter() {
        machine = std::make_shared<NotedGin10Stages>();
        auto config = std::make_shared<enter::EnterGameConfigData>();
        // The config shares the pointer, so the machine handed to the game is the one the test
        // inspects.
        config->mGameStage = machine;
        GlobalData::Instance().SetData(config);
        Game().EnterGame();
        // A fatal assertion leaves only Enter, not the calling test, which carries on after it.
        ASSERT_NE(wire, nullptr);
        wire->Open();
        game::EnterGameRsp reply;
        *reply.add_players() = Player("me", 0);
        *reply.add_players() = Player("riv", 1);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
    // The display name is derived from the id, so "riv" appears as "n-riv"; `pos` is the seat.
    static game::GamePlayer Player(const std::string& id, int32_t pos) {
        game::GamePlayer p;
        p.mutable_info()->set_roleid(id);
        p.mutable_info()->set_gold(5000);
        p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
        p.mutable_info()->mutable_headinfo()->set_icon(1);
        p.mutable_info()->mutable_headinfo()->set_avator("");
        p.set_pos(pos);
        return p;
    }
    // An empty `cards` is allowed and sends a begin message without cards. The first card, 40,
    // equals the default up card in Turn, so the two messages agree.
    void Deal(const std::vector<int32_t>& cards, const std::string& banker = "riv") {
        game::Begin begin;
        begin.set_gameid(55001);
        for (int32_t c : cards) begin.add_cards(c);
        begin.set_joker(-1);
        begin.set_turn(15);
        begin.set_bankerid(banker);
        begin.set_firstcardid(40);
        begin.set_round(1);
        wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        Frame();
    }
    void Turn(const std::string& id, int32_t upCard = 40, int32_t pileCard = 3, int32_t pileNum = 30) {
        PushTurn(*wire, id, upCard, pileCard, pileNum);
        Frame();
    }
    // The round settled: own melds and deadwood as given, then the show time of `who`.
    void Settle(const std::vector<std::vector<int32_t>>& melds, const std::vector<int32_t>& dead, bool ownWin,
                bool over = false) {
        // Only the settlement is sent here. The show time is a separate push through ShowTime, so
        // a test can swap the two or leave one out.
        game::GinRummyRoundSettle settle;
        for (const auto& meld : melds) {
            game::CardGroup* g = settle.add_own_card_group();
            for (int32_t c : meld) g->add_cards(c);
        }
        // With an empty `dead` this loop never touches own_dead and the field stays unset, while
        // op_dead below is always present, though empty.
        for (int32_t c : dead) settle.mutable_own_dead()->add_cards(c);
        settle.mutable_op_dead();
        settle.set_is_gin(false);
        settle.set_own_round_point(0);
        settle.set_op_round_point(0);
        settle.set_own_total_point(0);
        settle.set_op_total_point(0);
        // Both flags follow `ownWin`, so a round where they differ cannot be built with this
        // helper.
        settle.set_is_own_jiesuan(ownWin);
        settle.set_is_own_win(ownWin);
        settle.set_is_game_over(over);
        wire->Push(eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE, settle);
        Frame();
    }
    void ShowTime(const std::string& who, int32_t card) {
        game::RivalDeclareShowTime show;
        show.set_id(who);
        show.set_declarecard(card);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show);
        Frame();
    }
    // Steps simulated time by `seconds` in frames of 1/30 s.
    static void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.6 s gives 18 frames even if the product lands
        // just under 18. Zero seconds steps none.
        for (int i = 0, n = static_cast<int>(seconds * 30.0 + 0.5); i < n; ++i) Frame();
    }
    static Gin10Rummy& Game() { return Gin10Rummy::Instance(); }
    // Gives -1 without a machine or a current stage, which cannot be mistaken for a stage since
    // their ids start at 0.
    int32_t Stage() const {
        IGameStage* stage = machine ? machine->GetCurrentStage() : nullptr;
        return stage ? stage->stageName() : -1;
    }
    // The controller's order of the hand. Tests compare it with Fan, the view's order, to see that
    // both moved together.
    static std::vector<int32_t> Hand() { return CardValues(Game().mCards()); }
    // The fan's cards, left to right.
    static std::vector<int32_t> Fan() { return FanValues(); }
};

}  // namespace poke::test
