/*
 * Puts the table view on screen against a scripted game, so a test can set game fields, post a bus
 * message and read what the view did. The fixture registers one shared game object in the global
 * data and installs hooks that the view calls for its creator and modes. On opening, the creator
 * supplies heads and two models, which write to a journal shared with the creator. Fields are set
 * first, then the view is opened, then messages are posted. Closing swaps in a new creator, while
 * game and journal carry on.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinHeadBase.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/game_view.h"
#include "client/ui/effects/EffectsProxies.h"
#include "role.pb.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/table/TableScene.h"

namespace poke::test {

// The scripted game as the registry holds it (key 4), with a hand and the
// cards of the last pick and discards.
struct ViewGame : ScriptedGame, IGlobalData {
    // What the getters below hand out. A message such as a pick carries no card here: the test
    // sets the field first, and the view reads it back through the interface.
    std::vector<GinPokeData> hand;
    int32_t pick = 0, discard = 0, forced = 0, remain = 0, turnTime = 20;
    int32_t getGlobalDataKey() override { return static_cast<int32_t>(eGlobalData::eGameData); }
    std::vector<GinPokeData> GetCards() override { return hand; }
    int32_t GetPickCard() override { return pick; }
    int32_t GetDiscardCard() override { return discard; }
    int32_t GetForceDiscardCard() override { return forced; }
    int32_t GetRemainCardNum() override { return remain; }
    int32_t GetTurnTime() override { return turnTime; }
    // Puts the same player object in both the id map and the warp set, which the head controller
    // reads separately. A test that unseats players has to clear both.
    void SeatAll(const std::vector<std::pair<std::string, int32_t>>& seats) {
        for (const auto& [id, pos] : seats) {
            Seat(id, pos);
            warp.Add(players[id]);
        }
    }
};

// What the view and its models did, in order, as text.
struct Journal {
    std::vector<std::string> lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
    // Gives the first match, or -1 when the line was not noted. As -1 is lower than any real
    // index, an order check on a line that may be missing needs a check for >= 0 first.
    ptrdiff_t IndexOf(const std::string& line) const {
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : it - lines.begin();
    }
};

// The head controller of the test game: seats by the scripted game.
struct TestHeads : GinHeadBase {
    std::shared_ptr<ViewGame> game;
    std::string self;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<WarpPlayer> SelfPlayer() override { return game->GetPlayerById(self); }
    IndexedSet<std::shared_ptr<WarpPlayer>>& GetWarpPlayer() override { return game->warp; }
    // A position outside the built heads gives null, which also covers the time before any head
    // exists.
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override {
        return pos >= 0 && pos < static_cast<int32_t>(mHeadInfos_.size()) ? mHeadInfos_[static_cast<size_t>(pos)]
                                                                            : nullptr;
    }
    // Goes from id to seat to head: "r4" seated at 4 gives head 4. A player that is not found, or
    // has no mGamePlayer, gives null.
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override {
        std::shared_ptr<WarpPlayer> p = game->GetPlayerById(id);
        return p && p->mGamePlayer ? GetHeadInfoByPos(p->mGamePlayer->pos()) : nullptr;
    }
    // Notes the call before passing it to the base, so the real timers still stop and the journal
    // shows when in a turn that happened.
    void DisableAllHeadTimerAndOverTimeAudio() override {
        journal->Note("heads: timers stopped");
        GinHeadBase::DisableAllHeadTimerAndOverTimeAudio();
    }
};

// A game model that notes its Init (with what the view had bound by then)
// and is the hand-group model, the chat-bubble model and a game centre.
struct NotingModel : IGameViewFunctionModel, IMsg, IGroupCardFunc, IGameChatPop, IGameCenter {
    std::shared_ptr<Journal> journal;
    // Kept apart from the journal because it belongs to one model: a new creator starts with an
    // empty list, so a test can compare the whole list for one opening.
    std::vector<std::string> calls;
    void Init(game_view* view) override {
        // One binding made too early is enough to turn the note into "bound some", which the
        // search for "bound none" then misses.
        const bool bound = view->mGameHead || view->mChatPop || view->mGameData || view->mCardGroupFunc;
        journal->Note(std::string("model: init, bound ") + (bound ? "some" : "none"));
        // Subscribing inside Init is what puts this model ahead of the view for the same message;
        // the turn-order check depends on it.
        MsgMgr::Instance().Regist(eMsg::eFreshTurn, this);
    }
    void Close() override {
        journal->Note("model: close");
        // Pairs with the Regist in Init. The bus was given a plain pointer to this model, so it
        // has to be taken back before the model goes.
        MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms == eMsg::eFreshTurn) journal->Note("model: turn");
        return false;
    }
    void ForceDiscardCard(const GinPokeData& c) override { calls.push_back("force " + std::to_string(c.mValue)); }
    void PickCard(const GinPokeData& c) override { calls.push_back("pick " + std::to_string(c.mValue)); }
    void DiscardCard(const GinPokeData& c) override { calls.push_back("discard " + std::to_string(c.mValue)); }
    void DestoryAll() override { calls.push_back("destroy all"); }
    void ShowPop(const game::RoomChat& chat) override { calls.push_back("pop " + chat.messagecontext()); }
    // A separate overload from Init(game_view*): this one belongs to the game-centre interface and
    // is chosen by the parameter type.
    void Init(UIBase*) override { journal->Note("centre: init"); }
    void Show() override { calls.push_back("centre show"); }
    void Hide() override { calls.push_back("centre hide"); }
};

// The test game's creator: six heads from the head template, then its head
// controller and the noting model.
struct TestCreator : IGameViewCreator {
    std::shared_ptr<TestHeads> heads = std::make_shared<TestHeads>();
    std::shared_ptr<NotingModel> model = std::make_shared<NotingModel>();
    std::shared_ptr<Journal> journal;
    void Init(game_view* view) override {
        journal->Note("creator: init");
        // The order matters: the heads come out as model 5 and the noting model as model 6, after
        // the five the view builds itself.
        view->AddGameViewFunction({heads, model});
    }
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& parents) override {
        journal->Note("creator: heads");
        return GameViewUtil::CreateHeadTool(parents, "Assets/client_res/prefab/ui/gin13_head.prefab",
                                            [](engine::GameObject* ob) { return std::make_shared<GameViewHeadInfo>(ob); });
    }
};

// The table view opened by name on a bare rig: the UI camera looking along
// +z from the origin, the UI plane 10 ahead at 0.01 world units a canvas
// unit, the scene poses in a row, the view's template from the content.
class GameViewScene : public TableScene {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<ViewGame> viewGame = std::make_shared<ViewGame>();
    std::shared_ptr<TestCreator> creator = std::make_shared<TestCreator>();
    // The hooks read this field, privateState and unread at the moment they are called, so a test
    // can change them while the view is open.
    bool tutorial = false;
    game_view::ePrivateGameState privateState = game_view::ePrivateGameState::NoPrivate;
    int32_t unread = 0;
    std::shared_ptr<Scene3dPosWarp> scenePoses = std::make_shared<Scene3dPosWarp>();

    // The base set-up comes first because the camera is looked up in its world. Everything the
    // view asks for has to be in place before the first Open.
    void SetUp() override {
        TableScene::SetUp();
        EffectsProxies::RegisterTemplateTypes();
        engine::UIScreen::SetSize(1280, 720);
        RegisterGameView();
        NewCreator();
        // Gives each pose its own x, so a part laid on the wrong pose shows up by position. Pose 0
        // is at (-2, -0.4, 12) and pose 6 at (1, -0.2, 12). They lie at depth 12, behind the UI
        // plane at 10.
        for (int i = 0; i < static_cast<int>(e3DPos::max); ++i)
            scenePoses->mPoses.push_back(std::make_shared<Scene3dPosWarpItem>(Scene3dPosWarpItem{
                {0.5f * static_cast<float>(i) - 2.f, 0.2f * static_cast<float>(i % 5) - 0.4f, 12.f},
                glm::angleAxis(glm::radians(60.f), glm::vec3(1.f, 0.f, 0.f))}));
        engine::GameObject* cam = world.FindObject("UGUI/UICamera");
        engine::RectTransform::Of(cam)->SetPosition({0.f, 0.f, 0.f});
        SceneUIInfoMgr::Instance().SetSceneForTests(cam->GetComponent<engine::Camera>(), 10.f, 0.01f, scenePoses);
        viewGame->SeatAll({{"me", 3}, {"r4", 4}, {"r0", 0}});
        // The registry gets this very object, so tests change it in place; putting a new object in
        // viewGame would leave the registry with the old one.
        GlobalData::Instance().AddOrFreshGlobalData(viewGame);
        role::LoginRsp rsp;
        // Has to match the id in TestHeads::self and the seat "me" above, or the own player would
        // not be found as one person.
        rsp.mutable_playeinfo()->set_roleid("me");
        RoleInfo::Instance().SetLoginRsp(rsp);
        game_view::Hooks hooks;
        // Returns whatever creator the fixture holds at the time of the call, so NewCreator needs
        // no new hooks.
        hooks.creator = [this] { return creator; };
        hooks.isInTutorial = [this] { return tutorial; };
        hooks.privateState = [this] { return privateState; };
        hooks.unreadChat = [this] { return unread; };
        game_view::SetHooks(std::move(hooks));
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are dropped before it is destroyed.
        game_view::SetHooks({});
        GinHeadBase::SetHooks({});
        TableScene::TearDown();
    }
    // A fresh game creator for the next opening.
    void NewCreator() {
        // Heads and model are new with each creator, while game and journal are the shared ones.
        creator = std::make_shared<TestCreator>();
        creator->journal = journal;
        creator->heads->game = viewGame;
        creator->heads->self = "me";
        creator->heads->journal = journal;
        creator->model->journal = journal;
    }
    // Once this returns, creator->model is a new model with no calls. A test that wants to look at
    // the closed one must copy its pointer beforehand.
    void Close() {
        UIManager::Instance().CloseView(game_view::kViewName);
        Frame();
        NewCreator();
    }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    // Callers check for null, which comes from a failed opening or from a view of another type.
    game_view* Open() {
        auto opened = UIManager::Instance().OpenView(game_view::kViewName);
        EXPECT_TRUE(opened.ok());
        return opened.ok() ? dynamic_cast<game_view*>(opened.value()) : nullptr;
    }
    // Tests read the effects straight after this call, without running a frame.
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
};

}  // namespace poke::test
