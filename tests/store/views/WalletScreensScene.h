#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/core/role/singleValue.h"
#include "client/store/views/DokyBundle.h"
#include "client/store/views/StoreViews.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/effects/HyperLinkText.h"
#include "engine/device/DeviceBridge.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/lobby/views/LobbyViewsScene.h"

namespace poke::test {

// The wallet's screens over the lobby scene: the player logged in with KYC details and a withdrawable
// balance, an event system that types into the input fields, and a full-screen stand-in for the web
// page view (another screen's), which hides the screen under it and shows it again on close.
struct WalletScreensScene : LobbyViewsScene {
    struct PageView : UIBase {
        static inline int opened = 0;
        void OnShow(const ViewArgs& objs) override {
            UIBase::OnShow(objs);
            ++opened;
        }
    };
    // Limits in place of the configuration's, so a test can name them.
    struct Limits : singleValue_interface {
        std::map<std::string, int> values;
        bool ContainKey_str(const std::string& key) override { return values.count(key) != 0; }
        int GetInt(const std::string& key, const std::string&) override {
            auto found = values.find(key);
            return found == values.end() ? -1 : found->second;
        }
    };

    // Texts "eng:<key>", with a "{0}" where the screens fill one in.
    struct EnglishTable : ILanguageTableSource {
        struct Table : localization_interface {
            std::string GetStr(const std::string& key, const std::string&) override {
                static const std::set<std::string> kFormats = {"REAL_WALLET_TIPS_6", "REAL_WALLET_TIPS_7",
                                                               "REAL_WALLET_TIPS_8", "REAL_WALLET_TIPS_9",
                                                               "REAL_WALLET_WITHDRAW_31"};
                if (key == "REAL_WALLET_WITHDRAW_37") return "Rs";
                return "eng:" + key + (kFormats.count(key) ? " {0}" : "");
            }
        };
        bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
        std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
            return std::make_shared<Table>();
        }
    };

    engine::EventSystem* events = nullptr;
    std::shared_ptr<Limits> limits = std::make_shared<Limits>();
    std::vector<std::string> toasts;  // the platform's toasts, in order

    void SetUp() override {
        LobbyViewsScene::SetUp();
        RegisterStoreViews();
        HyperLinkText::RegisterTemplateType();
        Localization::Instance().SetTableSource(std::make_shared<EnglishTable>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        DokyBundle::ResetForTests();
        bareViews.insert("doky_view");
        UIManager::RegisterView<PageView>("doky_view");
        PageView::opened = 0;
        engine::DeviceBridge::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        LogIn(WalletReply());
        UI().CloseAll();
        Frame();
        opened.clear();
        web->sent.clear();
    }
    void TearDown() override {
        engine::DeviceBridge::SetToastSink(nullptr);
        if (singleValue::HasInstance()) singleValue::Instance().ReleaseIns();
        LobbyViewsScene::TearDown();
    }

    static role::LoginRsp WalletReply() {
        role::LoginRsp reply = Reply();
        common::PlayerInfo* player = reply.mutable_playeinfo();
        player->set_extractablegem(250000);
        common::Annex* annex = player->mutable_annexs();
        annex->set_phone("9876543210");
        annex->set_mail("priya@example.in");
        annex->set_accountnum("123456789012");
        annex->set_holdername("Priya Sharma");
        annex->set_ifsccode("SBIN0001234");
        return reply;
    }
    static common::Annex& Stored() { return *GameLobby::Instance().Player()->mutable_annexs(); }

    void UseLimits(int minOnce, int maxOnce, int daily = 20000000, int daily2 = 50000000) {
        limits->values = {{"MIN_ONCE_WITHDRAW_NUMBER", minOnce},
                          {"MAX_ONCE_WITHDRAW_NUMBER", maxOnce},
                          {"MAX_DAILY_WITHDRAW_NUMBER", daily},
                          {"MAX_DAILY_WITHDRAW_NUMBER_2", daily2}};
        singleValue::Instance().mLua_ = limits;
    }

    // Key input as a keyboard sends it, one character at a time, into the selected field.
    void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        events->SetSelectedGameObject(field->gameObject());
        for (char32_t ch : engine::Utf8::Decode(text)) {
            std::string one;
            engine::Utf8::Append(one, ch);
            events->InjectTextInput(one);
        }
    }
    // Ends the edit as a tap elsewhere does.
    void EndEdit() { events->SetSelectedGameObject(nullptr); }
    void Enter(engine::InputField* field, const std::string& text) {
        if (field) field->SetText("");
        Type(field, text);
        EndEdit();
    }
    static void Press(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        engine::PointerEventData data;
        auto* relay = node->GetComponent<EventListener>();
        ASSERT_NE(relay, nullptr) << node->name();
        relay->OnPointerClick(data);
    }
    std::string LastToast() const { return toasts.empty() ? std::string() : toasts.back(); }
    template <class Msg>
    std::vector<Msg> SentOf(eMsgId id) const {
        std::vector<Msg> out;
        for (const auto& s : web->sent)
            if (s.ms == id) {
                Msg m;
                m.ParseFromString(s.body);
                out.push_back(m);
            }
        return out;
    }
    static bool Waiting(const std::string& key) { return MsgHideView::AnyWants() && MsgHideView::ShownInfo() == key; }
    static float Alpha(engine::Text* t) { return t ? t->color().a : -1.f; }
};

}  // namespace poke::test
