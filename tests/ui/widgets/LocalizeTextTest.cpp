#include "client/ui/widgets/LocalizeText.h"

#include <map>

#include "client/core/Localization.h"
#include "client/ui/widgets/LocalProxy.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "engine/template/Template.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using poke::Localization;
using poke::LocalizeText;
using poke::LocalProxy;
using poke::LocalProxyReceiver;
using test::WidgetScene;

struct Table : poke::localization_interface {
    std::map<std::string, std::string> rows;
    std::string GetStr(const std::string& key1, const std::string&) override {
        auto it = rows.find(key1);
        return it == rows.end() ? "" : it->second;
    }
};

// Two languages, each table keyed by its module's name in the chunk.
struct Source : poke::ILanguageTableSource {
    std::map<std::string, std::map<std::string, std::string>> languages = {
        {"eng", {{"TITLE", "Settings"}}}, {"hin", {{"TITLE", "Sett-hin"}}}};
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<poke::localization_interface> RunAndBind(const std::string& chunk) override {
        for (auto& [name, rows] : languages)
            if (chunk.find("language_" + name + "/") != std::string::npos) {
                auto t = std::make_shared<Table>();
                t->rows = rows;
                return t;
            }
        return nullptr;
    }
};

struct Host : poke::ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string&, float) override {}
};

struct LocalizeScene : WidgetScene {
    void SetUp() override {
        WidgetScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<Source>());
        Localization::Instance().SetHost(std::make_shared<Host>());
        LocalizeText::RegisterTemplateType();
    }
    LocalizeText* Make(const std::string& key, const std::string& words) {
        auto* ob = world.CreateObject("label");
        ob->SetActive(false);  // as a template builds it: the key is set before the widget wakes
        auto* t = ob->AddComponent<LocalizeText>();
        t->localKey = key;
        t->SetText(words);
        ob->SetActive(true);
        return t;
    }
};

TEST_F(LocalizeScene, KeyedTextsFollowTheLanguageUntilDestroyed) {
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    auto* keyed = Make("TITLE", "template words");
    auto* plain = Make("", "template words");
    EXPECT_EQ(keyed->text(), "Settings") << "set at once when a language is loaded";
    EXPECT_EQ(plain->text(), "template words");
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 1u) << "an empty key never enters the list";

    keyed->SetText("code words");
    ASSERT_TRUE(Localization::ChangeLanguage("hin"));
    EXPECT_EQ(keyed->text(), "Sett-hin") << "code's words are replaced at the next change";
    EXPECT_EQ(plain->text(), "template words");

    keyed->gameObject()->Destroy();
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 0u);
}

TEST_F(LocalizeScene, TextsMadeBeforeTheReceiverIsRegisteredAreNeverListed) {
    auto* early = Make("TITLE", "first scene");
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(early->text(), "first scene");
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 0u);
}

TEST_F(LocalizeScene, TemplatesSetTheKeyAndTheTextProperties) {
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    auto json = engine::Template::Parse(R"({"name": "view", "components": [
        {"type": "LocalizeText", "localKey": "TITLE", "text": "raw"}]})");
    ASSERT_TRUE(json);
    auto* view = engine::Template::Instantiate(*json, nullptr);
    ASSERT_NE(view, nullptr);
    auto* t = view->GetComponent<LocalizeText>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->localKey, "TITLE");
    EXPECT_EQ(t->text(), "Settings");
}

// A handler that notes what reaches it.
struct Note : poke::Iproxy {
    std::vector<std::string> got;
    void Handle(engine::Component*, const std::string& func, const std::string& tName) override {
        got.push_back(tName + ":" + func);
    }
};

TEST_F(LocalizeScene, RelayKeepsEachHandlerOnceInOrder) {
    Note a, b;
    auto& relay = LocalProxy::Instance();
    relay.RegistProxy(&a);
    relay.RegistProxy(&b);
    relay.RegistProxy(&a);
    relay.RegistProxy(nullptr);
    relay.Post(nullptr, "Awake", "X");
    EXPECT_EQ(a.got, (std::vector<std::string>{"X:Awake"}));
    EXPECT_EQ(b.got.size(), 1u);
    relay.UnRegistProxy(&a);
    relay.UnRegistProxy(nullptr);
    relay.Post(nullptr, "Awake", "X");
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(b.got.size(), 2u);
}

TEST_F(LocalizeScene, AReceiverDroppedByAFullResetLeavesTheRelay) {
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    ASSERT_EQ(LocalProxy::Instance().Count(), 1u);
    LocalProxyReceiver::StaticRelease();
    EXPECT_EQ(LocalProxy::Instance().Count(), 0u);
    Make("TITLE", "x");  // posts with nobody listening
}

TEST_F(LocalizeScene, ReceiverRoutesByTypeNameAndIgnoresTheWrongClass) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    auto& receiver = LocalProxyReceiver::Instance();
    std::vector<std::string> frames;
    receiver.SetRoute("FrameAnimation", [&](engine::Component*, const std::string& f) { frames.push_back(f); });

    auto* other = world.CreateObject("other")->AddComponent<engine::Text>();
    receiver.Handle(other, LocalizeText::kCreate, "LocalizeText");  // not a localised text: handed on as none
    receiver.Handle(other, "CreateFrame", "FrameAnimation");
    receiver.Handle(other, "CreateFrame", "Unknown");
    receiver.Handle(other, "CreateFrame", "");
    EXPECT_EQ(frames, (std::vector<std::string>{"CreateFrame"}));
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 0u);

    auto* keyed = Make("TITLE", "x");  // relay not registered here: routed by hand
    receiver.Handle(keyed, "SomethingElse", "LocalizeText");
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 0u);
    receiver.Handle(keyed, LocalizeText::kCreate, "LocalizeText");
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 1u);
}

}  // namespace
}  // namespace poke
