#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiExtensionSystem.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/core/role/FakeTables.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableSounds.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke::test {

// A plain screen standing where the table view opens; the fixture builds
// its nodes by their template paths.
class HandBuiltTable : public UIBase {};

// A head of the table: its UI id and its object.
class TableHead : public ITeenPattiHeadUi {
public:
    TableHead(int32_t id, engine::GameObject* ob) : mId(id), mOb(ob) {}
    int32_t UiId() const override { return mId; }
    engine::ObjectRef UiOb() const override { return mOb; }

private:
    int32_t mId;
    engine::ObjectRef mOb;
};

// Every sound id names a clip of its own, and each one asked for is kept.
class RecordedSounds : public lua_table_interface {
public:
    std::vector<int> asked;
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int key1, const std::string& key2) override {
        if (key2 != "sound_name") return {};
        asked.push_back(key1);
        return std::to_string(key1) + ".wav";
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
    int Count(int id) const {
        int n = 0;
        for (int a : asked) n += a == id;
        return n;
    }
};

// A Teen Patti table round as the panel, button and watcher systems see it:
// the data of "me" in the registry, the table view opened by name with the
// nodes of its template built by hand, the limits of single_value, a stake
// table, sounds that play and are recorded, and the views the buttons open
// recorded. Texts read as their keys; time moves only by stepping frames.
class TeenPattiTableFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    engine::World& world = engine::World::Instance();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::shared_ptr<RecordedSounds> sounds = std::make_shared<RecordedSounds>();
    TableSoundFiles soundFiles;
    TableSoundSwitch soundSwitch;
    std::shared_ptr<TeenPattiData> data;
    engine::GameObject* view = nullptr;
    int vibrations = 0;
    bool vibrationOn = true;
    // The view from the repository's template instead of the hand-built nodes.
    bool realTemplate = false;

    void SetUp() override { Build(false); }
    void TearDown() override {
        TeenPattiBtnListenerSystem::SetHooks({});
        TeenPattiExtensionSystem::SetHooks({});
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        RoleInfo::Instance().SetSource(nullptr);
        TipsMessage::Instance().ClearTips();
        engine::Template::SetLoader(nullptr);
        TeenPattiData::mSwitchBtnNowTime = 0.f;
        TeenPattiViewNodes::SetRootFinder(nullptr);
        TearDownTableScene();
    }

    // A fresh round's data on a gold or gem table, its view open.
    void Build(bool gem) {
        SetUpTableScene(world, netTips,
                        {"comPopWindow_view", "innerStore_view", "roleinfo_view_v2", "gamechat_view_v1",
                         "globalChat_view", "help_view", "chat_warm_view"});
        UIManager::RegisterView<HandBuiltTable>(TeenPattiViewNodes::kViewName);
        // The stand-in is no table view, so the round's data holds none: the
        // nodes are those of the view the UI manager has open by that name.
        TeenPattiViewNodes::SetRootFinder([]() -> engine::GameObject* {
            UIBase* open = UIManager::Instance().CachedView(TeenPattiViewNodes::kViewName);
            return open ? open->gameObject() : nullptr;
        });
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (name == "top_view") return nullptr;
            if (name == TeenPattiViewNodes::kViewName && realTemplate) {
                auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            }
            auto* go = world.CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            if (name == TeenPattiViewNodes::kViewName) BuildNodes(go);
            return go;
        });
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        if (realTemplate) LocalizeText::RegisterTemplateType();
        TeenPattiData::mSwitchBtnNowTime = 0.f;
        TipsMessage::Instance().ClearTips();
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values = {{"MAX_CHAAL", 128}, {"MAX_POT", 1024}, {"BLINDS", 100}};
        RoleInfo::Instance().SetSource(tables);
        AudioMgr::SetSoundTable([this] { return sounds; });
        AudioMgr::SetAssetLoader([this] { return &soundFiles; });
        AudioMgr::SetSystemSetting([this] { return &soundSwitch; });
        TeenPattiExtensionSystem::SetHooks({[this] { return vibrationOn; }, [this] { ++vibrations; }});
        data = EnterTable(gem);
        OpenView();
    }
    void OpenView() {
        auto opened = UIManager::Instance().OpenView(TeenPattiViewNodes::kViewName);
        ASSERT_TRUE(opened.ok());
        view = TeenPattiViewNodes::Root();
        ASSERT_NE(view, nullptr);
    }
    // The next round: fresh data in the registry, the old view closed and a new one opened.
    void NextRound(bool gem = false) {
        UIManager::Instance().CloseView(TeenPattiViewNodes::kViewName);
        Frame();
        TeenPattiDataUtil::ClearData();
        data = std::make_shared<TeenPattiData>(RoleInfo::Instance().mSelfId(), gem);
        GlobalData::Instance().SetData(data);
        OpenView();
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(kFrame);
    }
    static void Run(double seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5)); }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

    // Seats `id` at server seat `pos` (the own one first) with its money.
    TeenPattiPlayer::Record SeatAt(const std::string& id, int32_t pos, int32_t gold = 0, int32_t gem = 0,
                                   bool watcher = false) {
        game::GamePlayer p = Seat(id, pos, watcher);
        p.mutable_info()->set_gold(gold);
        p.mutable_info()->set_gem(gem);
        data->mPlayers.AddOrFreshPlayer(p);
        data->mPlayers.FreshAllPlayerPos();
        return data->mPlayers.GetPlayerById(id);
    }
    // The five heads under the view, named by their UI id, each with its money text.
    void MakeHeads() {
        engine::GameObject* parent = Node("headParent_tr");
        for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
            auto* head = world.CreateObject(std::to_string(seat), parent);
            head->AddComponent<engine::RectTransform>();
            auto* coin = world.CreateObject("coinNum", world.CreateObject("coinRoot", head));
            coin->AddComponent<engine::Text>();
            data->mHeadUis.push_back(std::make_shared<TableHead>(seat, head));
        }
    }
    engine::Text* OwnCoinText() const {
        engine::GameObject* ob = view->Find("headParent_tr/0/coinRoot/coinNum");
        return ob ? ob->GetComponent<engine::Text>() : nullptr;
    }

    // The node at `path` under the view, made (with its parents) when missing.
    engine::GameObject* Node(const std::string& path) const {
        engine::GameObject* at = view;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::GameObject* child = at->Find(part);
            if (!child) {
                child = engine::World::Instance().CreateObject(part, at);
                child->AddComponent<engine::RectTransform>();
            }
            at = child;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    engine::Text* TextAt(const std::string& path) const {
        engine::GameObject* ob = view->Find(path);
        return ob ? ob->GetComponent<engine::Text>() : nullptr;
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* ob = view->Find(path);
        return ob && ob->activeSelf();
    }
    std::string SpriteAt(const std::string& path) const {
        engine::GameObject* ob = view->Find(path);
        auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string();
    }
    // A press on the node, through its pointer relay as a person's tap.
    void Press(const std::string& path) const {
        engine::GameObject* ob = view->Find(path);
        ASSERT_NE(ob, nullptr) << path;
        Press(ob);
    }
    static void Press(engine::GameObject* ob) {
        engine::PointerEventData ev;
        EventListener::get(ob)->OnPointerClick(ev);
    }
    static std::optional<std::string> ReadContent(const std::string& key) {
        const std::string prefix = "Assets/";
        const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    void BuildNodes(engine::GameObject* root) {
        view = root;
        using N = TeenPattiViewNodes;
        for (const char* text : {N::btnShow_txt, N::BtnBlind_label_txt, N::chipContent_txt, N::blinds_txt,
                                 N::bootValue_txt, N::maxChaal_txt, N::maxPot_txt})
            Node(text)->AddComponent<engine::Text>();
        for (const char* button : {N::BtnPack_tr, N::btnShow_tr, N::BtnBlind_tr, N::btnReduce_tr, N::btnAdd_tr,
                                   N::TopEv_tr})
            Node(button)->AddComponent<engine::Image>();
        for (const char* node : {N::chip_coin_tr, N::chip_gem_tr, N::btnOnlineReward_tr, N::btnMenu_tr,
                                 N::btnEmoji_tr, N::btnChat_tr, N::btnHelp_tr, N::btn_no_tr, N::btn_yes_tr,
                                 N::switchSound_tr, N::switchVib_tr, N::BtnStore_tr, N::btnBack_tr, N::kFirstView})
            Node(node);
        Node(std::string(N::BtnSwitchTable_tr) + "/label")->AddComponent<engine::Text>();
        view = nullptr;
    }
};

}  // namespace poke::test
