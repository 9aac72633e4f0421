/*
 * Builds a table without the real game view, for tests of the models that work on it. The scripted
 * game and heads answer the models through the interfaces with what a test has put into their
 * fields, and picks, sounds and bus posts are kept in lists to be compared afterwards.
 * TableScene::SetUp gathers the game, the heads, plain anchors and a camera in parts, which is
 * what a test hands to a model. The sources and players it installs are static, so TearDown takes
 * them back before the base class resets the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableViewParts.h"
#include "client/table/WarpPlayer.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/UiViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/table/TableFixture.h"

namespace poke::test {

// The game as the table models read it, scripted by the test.
struct ScriptedGame : IGameData {
    std::unordered_map<std::string, std::shared_ptr<WarpPlayer>> players;
    // Plain switches a test may flip at any time; the models get the new answer at their next
    // call. rebuild feeds isRebuild and acceptPick is the reply to a pick.
    bool myTurn = true, rebuild = false, acceptPick = true;
    // Empty until Turn is called, and GetTurnData then returns null: the state before the first
    // turn.
    std::optional<game::Turn> turn;
    game::RivalDiscard rivalDiscard;
    game::RivalPick rivalPick;
    struct Pick {
        int32_t type, value;
    };
    std::vector<Pick> picks;
    std::vector<game::RoomChat> chat;
    IndexedSet<std::shared_ptr<WarpPlayer>> warp;

    // Adds the player to players only; warp is not touched. Seating the same id again replaces the
    // earlier player.
    void Seat(const std::string& id, int32_t pos) {
        auto p = std::make_shared<WarpPlayer>();
        p->mGamePlayer.emplace();
        p->mGamePlayer->mutable_info()->set_roleid(id);
        p->mGamePlayer->set_pos(pos);
        players[id] = p;
    }
    void Turn(int32_t up, int32_t pile) {
        // Starts from a new message, so nothing from the previous turn remains beside the two
        // cards set here.
        turn.emplace();
        turn->set_upcard(up);
        turn->set_pilecard(pile);
    }
    std::vector<GinPokeData> GetCards() override { return {}; }
    std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) override {
        auto it = players.find(id);
        return it == players.end() ? nullptr : it->second;
    }
    int32_t GetForceDiscardCard() override { return 0; }
    bool mIsMyTurn() override { return myTurn; }
    // The pick is recorded before the answer is given, so a refused pick shows up in picks as
    // well.
    bool SetCachePickCard(int32_t type, int32_t value) override {
        picks.push_back({type, value});
        return acceptPick;
    }
    int32_t GetPickCard() override { return 0; }
    int32_t GetDiscardCard() override { return 0; }
    const game::RivalDiscard& GetRivalDiscardCard() override { return rivalDiscard; }
    const game::RivalPick& GetRivalPickCard() override { return rivalPick; }
    int32_t GetRemainCardNum() override { return 0; }
    // Points into the optional itself, so the next call to Turn changes what a kept pointer refers
    // to.
    const game::Turn* GetTurnData() override { return turn ? &*turn : nullptr; }
    int32_t GetTurnTime() override { return 0; }
    int32_t GetPlayerCount() override { return static_cast<int32_t>(players.size()); }
    const std::vector<game::RoomChat>& GetChatData() override { return chat; }
    IndexedSet<std::shared_ptr<WarpPlayer>>& mWarpPlayers() override { return warp; }
    bool isRebuild() override { return rebuild; }
    bool isWatcher() override { return false; }
    bool isTurnPickCard() override { return false; }
};

// Six heads by server seat, each with its card pose.
struct ScriptedHeads : IGameViewHead {
    std::vector<std::shared_ptr<GameViewHeadInfo>> heads;
    void FreshHead() override {}
    void HiddenRemoveBtn() override {}
    std::string GetRoleId(engine::GameObject*) override { return {}; }
    // A seat outside the list gives null. With the six heads of TableScene that means below 0 or
    // above 5.
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override {
        return pos >= 0 && pos < static_cast<int32_t>(heads.size()) ? heads[static_cast<size_t>(pos)] : nullptr;
    }
    // Finds nobody, whatever the id; a test that needs a head has to go by seat.
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string&) override { return nullptr; }
    void DisableAllHeadTimerAndOverTimeAudio() override {}
};

// Records the bus ids it is told to watch, with their int payloads.
struct BusRecorder : IMsg {
    std::vector<std::pair<eMsg, int>> seen;
    std::vector<eMsg> ids;
    explicit BusRecorder(std::vector<eMsg> watch) : ids(std::move(watch)) {
        // Walks ids and not watch, which has been moved from by now.
        for (eMsg ms : ids) MsgMgr::Instance().Regist(ms, this);
    }
    ~BusRecorder() override {
        for (eMsg ms : ids) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        // The pointer form of any_cast gives null for a payload that is not an int, and such a
        // post is noted as -100. That keeps it apart from a real 0, as in the closed pile's click.
        const int* v = std::any_cast<int>(&extra);
        seen.emplace_back(ms, v ? *v : -100);
        return false;
    }
};

// A bare table view: its anchors, six seats around the table, the pose
// records, a camera, templates from the repository's content (the card
// template without pictures) and sounds recorded.
class TableScene : public TableFixture {
protected:
    // Bound when the fixture is constructed, before SetUp resets the engine, so it relies on
    // World::Instance() staying the same object.
    engine::World& world = engine::World::Instance();
    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();
    std::shared_ptr<ScriptedHeads> heads = std::make_shared<ScriptedHeads>();
    std::vector<std::shared_ptr<Scene3dPosWarpItem>> poses;
    std::vector<int> sounds;
    TableViewParts parts;

    void SetUp() override {
        TableFixture::SetUp();
        // Replaces the loader that the base class has just installed, so this must come after the
        // base SetUp. Its sprite source makes a sprite for every key and does not look at missing.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) -> std::optional<std::string> {
                // The name pilecard.prefab also contains card.prefab, so it is ruled out here and
                // read from disk like the remaining templates.
                if (key.find("card.prefab") != std::string::npos && key.find("pilecard") == std::string::npos)
                    return std::string(R"({"name":"card","rect":{"sizeDelta":[113,163]},"children":[
                        {"name":"Card","components":[{"type":"Image"}]},
                        {"name":"joker","components":[{"type":"Image"}]},
                        {"name":"topColor","components":[{"type":"Image"}]},
                        {"name":"circle","components":[{"type":"Image"}]}]})");
                return ReadContent(key);
            },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        RegisterUiViews();
        // The view name becomes a path: "mail_view" is read from
        // assets/client_res/prefab/ui/mail_view.prefab. A missing or unparsable file gives null.
        UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        UiSound::SetPlayer([this](int id) { sounds.push_back(id); });

        auto* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        auto* camOb = world.CreateObject("UICamera", ugui);
        auto* cam = camOb->AddComponent<engine::Camera>();
        auto* camRt = engine::RectTransform::Of(camOb);
        // Adds a transform only if the camera object has none yet.
        if (!camRt) camRt = camOb->AddComponent<engine::RectTransform>();
        // The anchors below lie at z = 0, so the camera stands 1000 units away from them.
        camRt->SetPosition({0.f, 0.f, -1000.f});

        auto* view = Rect("game_view", nullptr, {0.f, 0.f});
        parts.view = Handle(view);
        parts.pileCard_tr = Handle(Rect("pileCard_tr", view, {-120.f, 0.f}));
        parts.Table_tr = Handle(Rect("Table_tr", view, {100.f, 0.f}));
        parts.ThrowCardParent_tr = Handle(Rect("ThrowCardParent_tr", view, {100.f, 0.f}));
        parts.backCardParent_tr = Handle(Rect("backCardParent_tr", view, {0.f, 0.f}));
        parts.circleBlure_tr = Handle(Rect("circleBlure_tr", view, {100.f, 0.f}));
        parts.circleBlure_tr->localScale = glm::vec3(1.5f);
        parts.circleBlure_tr->gameObject()->AddComponent<engine::Image>();
        parts.warnPick_tr = Handle(Rect("warnPick_tr", view, {0.f, 0.f}));
        parts.Pointer_tr = Handle(Rect("Pointer_tr", view, {0.f, 0.f}));
        parts.Head0_tr = Handle(Rect("Head0_tr", view, {0.f, -300.f}));
        parts.Head0_tr->localScale = glm::vec3(0.6f);
        parts.InitCardPos_tr = Handle(Rect("InitCardPos_tr", view, {0.f, -150.f}));
        parts.CardPos_tr = Handle(Rect("CardPos_tr", view, {0.f, -250.f}));
        parts.mainCamera = engine::Handle<engine::Camera>(cam);
        parts.gameData = game;
        parts.gameHead = heads;
        // One pose for each e3DPos value, 10 units apart in x so that they can be told apart:
        // value 2 lies at (20, 0, 5).
        for (int i = 0; i < static_cast<int>(e3DPos::max); ++i)
            poses.push_back(std::make_shared<Scene3dPosWarpItem>(
                Scene3dPosWarpItem{{10.f * static_cast<float>(i), 0.f, 5.f}, glm::quat(1.f, 0.f, 0.f, 0.f)}));
        // Looks into poses at each call, so a pose replaced during a test is the one a model gets
        // next.
        parts.scenePos = [this](e3DPos p) { return poses[static_cast<size_t>(p)]; };
        // Cards lie 60 units apart without a turn, card 3 at x = 180. The second number is
        // ignored, so the fan is not centred for the size of the hand.
        parts.fanPose = [](int32_t index, int32_t, glm::vec3& pos, glm::quat& rot) {
            pos = {60.f * static_cast<float>(index), 0.f, 0.f};
            rot = glm::quat(1.f, 0.f, 0.f, 0.f);
        };
        // Seat s sits on a circle around the table, its card pose facing the middle.
        for (int s = 0; s < 6; ++s) {
            // Seats are 60 degrees apart and start at -90: seat 0 gets (0, 0, -400), and seat 2,
            // at 30 degrees, about (346, 0, 200).
            const float a = glm::radians(-90.f + 60.f * static_cast<float>(s));
            auto head = std::make_shared<GameViewHeadInfo>(MakeHead());
            auto pose = std::make_shared<Scene3dPosWarpItem>(
                Scene3dPosWarpItem{{400.f * std::cos(a), 0.f, 400.f * std::sin(a)}, glm::quat(1.f, 0.f, 0.f, 0.f)});
            head->InitChipAndCardPos({}, pose, [] { return false; });
            heads->heads.push_back(head);
        }
        // Assigned after the loop, when all six heads are in the list.
        parts.headInfo = heads->heads;
        // Player "me" takes seat 0 and "rival" seat 2, so the rival's head is heads[2] and
        // GetPlayerCount answers 2.
        game->Seat("me", 0);
        game->Seat("rival", 2);
    }
    void TearDown() override {
        UIManager::SetTemplateSource(nullptr);
        // This player captures the fixture, so it must be gone before the fixture is destroyed.
        UiSound::SetPlayer(nullptr);
        TableFixture::TearDown();
    }

    static std::optional<std::string> ReadContent(const std::string& key) {
        const std::string prefix = "Assets/";
        // Only a leading "Assets/" is changed, to lower case, since the folder on disk is named so
        // and file names can be case sensitive. Other keys are used as they are. Paths are
        // relative to the working directory, so the tests must run from the one that holds assets.
        std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        // A file that cannot be opened gives no value, while an empty file gives an empty string.
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static engine::Handle<engine::RectTransform> Handle(engine::RectTransform* rt) {
        // Inside this class the bare name Handle means this method, so the type has to be written
        // with its namespace.
        return engine::Handle<engine::RectTransform>(rt);
    }
    engine::RectTransform* Rect(const char* name, engine::RectTransform* parent, glm::vec2 at) {
        // Without a parent the object is created at the top of the world, as game_view is.
        auto* go = world.CreateObject(name, parent ? parent->gameObject() : nullptr);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = at;
        return rt;
    }
    engine::GameObject* MakeHead() {
        auto* head = world.CreateObject("head");
        head->AddComponent<engine::RectTransform>();
        // These two children carry an Image; the ones below have only a transform.
        for (const char* name : {"headImg", "timeImg"}) {
            auto* ob = world.CreateObject(name, head);
            ob->AddComponent<engine::RectTransform>();
            ob->AddComponent<engine::Image>();
        }
        for (const char* name : {"emoji", "bar", "dec", "robot"})
            world.CreateObject(name, head)->AddComponent<engine::RectTransform>();
        return head;
    }
    // Simulated seconds, a frame at a time.
    static void Run(double seconds) {
        // Rounds to the nearest whole frame: 1.5 s is 45 frames, 0.2 s is 6, and anything under
        // half a frame runs none.
        const int frames = static_cast<int>(seconds * 30.0 + 0.5);
        Frame(frames);
    }
    engine::GameObject* OpenPileOb() const { return parts.ThrowCardParent_tr->gameObject(); }
    // Counts how often the id was played since SetUp, or since a test last cleared sounds.
    int Count(int sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
};

}  // namespace poke::test
