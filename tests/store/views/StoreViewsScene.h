#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/store/IStore.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreTables.h"
#include "client/store/views/StoreViews.h"
#include "client/store/views/award_view.h"
#include "client/store/views/innerStore_view.h"
#include "client/store/views/store_view.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke::test {

// A purchase channel that records what the store views ask of it.
class RecordingStore : public IStore {
public:
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void GetGoods() override { calls.push_back("GetGoods"); }
    void Connect() override { calls.push_back("Connect"); }
    void Consume(const std::string&) override { calls.push_back("Consume"); }
    void SelfCheck() override { calls.push_back("SelfCheck"); }
    void Buy(const std::string&, const std::string&) override { calls.push_back("Buy"); }
};

// The lobby screens' scene with the store views real, the rows' pictures
// the build paints, a player who signed in with Google (not a guest), and
// presses made on screen through the event system.
struct StoreViewsScene : PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            engine::BuiltinTemplateSource::OverRoots({"assets"}), engine::TemplateAssets{&PaintedSprite, {}}));
        LuaLanguageSource::Install();
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        bareViews.erase(store_view::kName);
        RegisterStoreViews();
        login->type = 2;
        engine::UIScreen::SetSize(1280, 720);
        LogIn();
        UI().CloseAll();
        Frame();
        opened.clear();
        web->sent.clear();
    }
    void TearDown() override {
        if (innerStore_view* inner = innerStore_view::Live()) inner->Close();
        StoreTables::SetSourceForTests(nullptr);
        PrivateTableViewsScene::TearDown();
    }

    static common::PlayerInfo& Player() { return *GameLobby::Instance().Player(); }

    store_view* OpenStore(const ViewArgs& args = {}) {
        store_view* view = Open<store_view>(store_view::kName, args);
        Frame();
        return view;
    }
    std::shared_ptr<RecordingStore> UseChannel() {
        auto channel = std::make_shared<RecordingStore>();
        PurchaseMgr::Instance().SetCurrentPurchase(channel);
        return channel;
    }
    award_view* Award() const {
        for (UIBase* view : UI().NoticeViews())
            if (auto* award = dynamic_cast<award_view*>(view)) return award;
        return nullptr;
    }

    // A pointer down and up on screen at the point of `node` given as
    // fractions of its width and height (its middle by default), as a finger taps it.
    void Tap(engine::GameObject* node, float fx = 0.5f, float fy = 0.5f) {
        ASSERT_NE(node, nullptr);
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas) << node->name();
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const glm::vec3 point = corners[0] + (corners[2] - corners[0]) * glm::vec3(fx, fy, 0.5f);
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, point);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
    }

    static std::string SpriteOf(engine::GameObject* node) {
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    static std::string SpriteOf(engine::Image* image) { return image ? SpriteOf(image->gameObject()) : "<none>"; }
    static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
    // Asked through a handle taken while the view stood: a view that closed itself is gone, and reading it
    // would read freed memory.
    template <typename View>
    static bool Alive(const engine::Handle<View>& view) {
        return view.Get() != nullptr;
    }
    static float X(engine::GameObject* node) { return engine::RectTransform::Of(node)->anchoredPosition.x; }
    static float Y(engine::GameObject* node) { return engine::RectTransform::Of(node)->anchoredPosition.y; }

    std::vector<std::string> ProductsAsked() const {
        std::vector<std::string> out;
        for (const auto& ask : SentOf<role::QuestBuy>(eMsgId::CMD_C2S_ROLE_QUEST_BUY)) out.push_back(ask.produceid());
        return out;
    }
    std::vector<int> ExchangesAsked() const {
        std::vector<int> out;
        for (const auto& ask : SentOf<role::Exchange>(eMsgId::CMD_C2S_ROLE_GEM_TO_GOLD)) out.push_back(ask.index());
        return out;
    }
};

// A store table of rows keyed 1.. with the given columns, for tables the
// configuration does not have.
class RowsTable : public lua_table_interface {
public:
    struct Row {
        std::map<std::string, int> ints;
        std::map<std::string, std::string> texts;
    };
    std::map<int, Row> rows;
    bool ContainKey_int(int key) override { return rows.count(key) > 0; }
    int GetInt(int key, const std::string& column) override {
        const auto& ints = rows.at(key).ints;
        auto it = ints.find(column);
        return it == ints.end() ? 0 : it->second;
    }
    std::string GetStr(int key, const std::string& column) override {
        const auto& texts = rows.at(key).texts;
        auto it = texts.find(column);
        return it == texts.end() ? "nil" : it->second;
    }
    float GetFloat(int key, const std::string& column) override { return static_cast<float>(GetInt(key, column)); }
    std::vector<int> GetKeys() override {
        std::vector<int> keys;
        for (const auto& [k, row] : rows) keys.push_back(k);
        return keys;
    }
    int GetLength() override { return static_cast<int>(rows.size()); }
};

}  // namespace poke::test
