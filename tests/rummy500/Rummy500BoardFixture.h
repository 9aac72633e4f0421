/*
 * Stands up a UI scene in which the Rummy 500 board views run on fake tables, echoed texts and
 * plain card objects. Most of what the views read sits in process-wide singletons, so SetUp fills
 * these and TearDown empties or resets them, closing the views first while their data, hooks and
 * card pool still exist. A test steers the views through the fixture's fields, which stay shared
 * with the code under test. It then reads the outcome from the nodes, the sounds, or a message
 * recorder that has to exist before the action it watches.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/core/GameObjectPool.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/core/role/FakeTables.h"
#include "tests/rummy500/Rummy500Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// Every post of the listed ids, with its payload.
struct BoardBus : IMsg {
    // In the order of arrival. The payload is copied, so it can be read after the post is over,
    // but a pointer inside it still points at the sender's object.
    std::vector<std::pair<eMsg, std::any>> posts;
    std::vector<eMsg> ids;
    explicit BoardBus(std::vector<eMsg> listen) : ids(std::move(listen)) {
        // Walks the member, as the parameter has been moved from. The manager is handed this
        // object's address, so a bus must stay where it was built.
        for (eMsg ms : ids) MsgMgr::Instance().Regist(ms, this);
    }
    ~BoardBus() override {
        // A bus may outlive the manager; there is then nothing to unregister from.
        if (!MsgMgr::HasInstance()) return;
        for (eMsg ms : ids) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        posts.emplace_back(ms, extra);
        return false;
    }
    // An id that was not listed at construction counts 0, however often it was posted.
    int Count(eMsg ms) const {
        int n = 0;
        for (const auto& p : posts) n += p.first == ms;
        return n;
    }
};

// Texts read "eng:<key>".
struct EchoTexts : ILanguageTableSource {
    struct Table : localization_interface {
        // The second argument is ignored, so a key without a text still shows up by name: "abc"
        // reads "eng:abc".
        std::string GetStr(const std::string& key, const std::string&) override { return "eng:" + key; }
    };
    // Only English exists, which is what ChangeLanguage("eng") in SetUp relies on.
    bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override { return std::make_shared<Table>(); }
};

// The UI scene with the repository's templates, a Rummy 500 table's data, the
// own role "me" named "Me", the board's views registered, a card source
// handing out plain card objects and the Lua values the views read.
struct BoardScene : UiScene {
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::shared_ptr<Rummy500Data> data;
    bool tutorial = false;

    void SetUp() override {
        UiScene::SetUp();
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        EffectsProxies::RegisterTemplateTypes();
        Rummy500BoardViews::Register();
        Rummy500BoardViews::Hooks hooks;
        // Captures the fixture and reads the flag at each call, so a test can flip it midway.
        // TearDown has to replace the hooks before the fixture goes.
        hooks.isInTutorial = [this] { return tutorial; };
        Rummy500BoardViews::SetHooks(std::move(hooks));
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values["RUMMY_500_JIESUAN_TIME"] = 10;
        tables->single->values["Ry500Two_Settle_Time"] = 5;
        RoleInfo::Instance().SetSource(tables);
        // The same object as in the role source, so a value changed through tables->single reaches
        // both.
        singleValue::Instance().mLua_ = tables->single;
        data = EnterTable();
        // Needs a login reply to be present already. Only the name is changed; the other fields
        // are carried over.
        role::LoginRsp reply = *RoleInfo::Instance().mLoginRsp;
        reply.mutable_playeinfo()->mutable_headinfo()->set_name("Me");
        RoleInfo::Instance().mLoginRsp = reply;
        GameLobby::Instance().mCurChooseGameType = Play_Rummy500;
        Localization::Instance().SetTableSource(std::make_shared<EchoTexts>());
        // The source has to be set before this. A failure leaves SetUp here, without the card
        // pool, and the test body does not run.
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        // The table's card objects: a card-sized node with its picture child.
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                auto* card = engine::World::Instance().CreateObject("card");
                card->AddComponent<engine::RectTransform>()->sizeDelta = {105.f, 152.f};
                auto* face = engine::World::Instance().CreateObject("Card", card);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                return card;
            },
            [](engine::GameObject* ob) { ob->SetActive(false); });
    }
    void TearDown() override {
        UI().CloseAll();
        // One frame lets the closed views finish going away before the things they use are
        // removed.
        Frame();
        // Cards go back while the pool still has its functions; the next line clears them.
        TableCardSingleGet::Instance().ReleaseAllCard();
        GameObjectPool<RummyCardSingleGet>::SetPool(nullptr, nullptr);
        Rummy500BoardViews::SetHooks({});
        GameLobby::Instance().mCurChooseGameType = Play_13;
        data.reset();
        Rummy500DataUtil::ClearData();
        UiScene::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
    static std::string Text(engine::GameObject* node, const std::string& path) {
        engine::GameObject* child = node ? node->Find(path) : nullptr;
        engine::Text* t = child ? child->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks at the node's own flag only: a node under a hidden parent still counts as active.
    static bool Active(engine::GameObject* node) { return node && node->activeSelf(); }
    static bool Active(engine::GameObject* node, const std::string& path) {
        return node && Active(node->Find(path));
    }
    // The view of that kind the manager shows, none when closed.
    template <class View>
    static View* Showing() {
        std::vector<UIBase*> views = UI().NormalStack();
        // May repeat a view from the stack or be null. Neither matters, since the first match is
        // returned and the cast of a null view yields null.
        views.push_back(UI().CurNormalView());
        for (UIBase* v : UI().PopViews()) views.push_back(v);
        for (UIBase* v : views)
            if (auto* found = dynamic_cast<View*>(v);
                found && found->gameObject() && !found->gameObject()->IsDestroying() && found->gameObject()->activeSelf())
                return found;
        return nullptr;
    }
    // Each play counts, so a sound heard twice gives 2.
    int SoundCount(int id) const {
        int n = 0;
        for (int s : sounds) n += s == id;
        return n;
    }
};

}  // namespace poke::test
