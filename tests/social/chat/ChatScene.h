#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/social/ChatRedPoint.h"
#include "client/social/FilterHelper.h"
#include "client/social/views/SocialViews.h"
#include "client/social/views/globalChatItem.h"
#include "client/social/views/globalChat_view.h"
#include "client/table/GameChatViews.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view_v1.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RichText.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke::test {

// The English table's texts; toasts queue as the app's host shows them.
struct ChatLanguageHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string& text, float seconds) override { TipsMessage::Open(text, seconds); }
};

// The game entry as a table would report it: a game running or not.
struct TableFlagsEntry : ILobbyGameEntry {
    bool running = false;
    bool EnterGin13OrPool(const role::MatchRsp&) override { return false; }
    void Gin10MatchEnter(const role::GinMatchRsp&) override {}
    void MatchCallBack(const S2CMsgData&) override {}
    void MatchGin10CallBack(const S2CMsgData&) override {}
    void BeginnerCallBack(const S2CMsgData&) override {}
    LobbyTableFlags TableFlags() override {
        LobbyTableFlags flags;
        flags.gin13 = running;
        return flags;
    }
};

// The lobby screens' scene with the real chat warning and world chat, the
// English table, a dictionary of "idiot" and "arse", and a player at level 9
// with 1,284,500 gold logged in.
struct ChatViewScene : PrivateTableViewsScene {
    std::shared_ptr<TableFlagsEntry> entry = std::make_shared<TableFlagsEntry>();

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        bareViews.erase(globalChat_view::kName);
        RegisterSocialViews();
        RegisterGameChatViews();
        LuaLanguageSource::Install();
        Localization::Instance().SetHost(std::make_shared<ChatLanguageHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        LogIn();
        UI().CloseAll();
        Frame();
        FilterHelper::Instance().LoadDictionaryForTests("idiot\r\narse\r\n");
        LobbyHosts::SetGameEntry(entry);
        globalChatItem::canBeSend = true;
        globalChat_view::sSceneMode.reset();
        gamechat_view_v1::mWeb = nullptr;
        engine::Settings::DeleteKey(chat_warm_view::GetChatWarmID());
    }
    void TearDown() override {
        gamechat_view_v1::mWeb = nullptr;
        globalChatItem::canBeSend = true;
        chat_warm_view::mAgreeClickDown = nullptr;
        PrivateTableViewsScene::TearDown();
    }

    static role::S2CChat Line(const std::string& role, const std::string& name, const std::string& text,
                              int type = 0) {
        role::S2CChat c;
        c.set_role_id(role);
        c.set_name(name);
        c.set_messagecontext(text);
        c.set_messagetype(type);
        return c;
    }
    // A world line from the lobby server, through the network manager.
    static void World(const role::S2CChat& line) {
        NetMgr::Instance().HandleMsg(Received(eMsgId::CMD_S2C_ROLE_CHAT, line));
    }
    // A table line as a game relays it.
    static void TableLine(const std::string& role, const std::string& name, const std::string& text) {
        MsgMgr::Instance().SendMsg(0, eMsg::eRadioTableMsg, std::any(globalChatDataItem{role, name, text}));
    }
    void AtPrivateTable() {
        entry->running = true;
        GameLobby::Instance().mPrivateGameState = ePrivateGameState::PrivateGuest;
    }

    globalChat_view* OpenChat() {
        globalChat_view* view = Open<globalChat_view>(globalChat_view::kName, {std::any(true)});
        Run(0.3);  // slid in; the jump to the bottom ran
        return view;
    }
    template <class Msg>
    std::vector<Msg> Sent(eMsgId id) const {
        return SentOf<Msg>(id);
    }
    std::vector<std::string> SentChats() const {
        std::vector<std::string> out;
        for (const role::C2SChat& c : SentOf<role::C2SChat>(eMsgId::CMD_C2S_ROLE_CHAT)) out.push_back(c.messagecontext());
        return out;
    }
    // What a row shows a reader: its name and text with the mark-up read.
    static std::string Shown(engine::Text* label) { return label ? engine::RichText::StripTags(label->text()) : "<none>"; }
    static std::vector<globalChatItem*> Rows(engine::GameObject* content) {
        std::vector<globalChatItem*> rows;
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->GetComponent<globalChatItem>()) rows.push_back(row);
        return rows;
    }

    static engine::EventSystem& Events(engine::World& world) {
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        return *engine::EventSystem::current();
    }
    // A press where a person's finger lands: the centre of the node on screen.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        engine::EventSystem& events = Events(world);
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        events.InjectPointerDown(*at);
        events.InjectPointerUp(*at);
        Frame();
    }
    // Types into the chat's field as a keyboard does and confirms with Return.
    void Type(globalChat_view* view, const std::string& text) {
        ASSERT_TRUE(view && view->mInput);
        view->mInput->SetText("");
        Tap(view->mInput->gameObject());
        ASSERT_TRUE(view->mInput->isFocused());
        engine::EventSystem& events = Events(world);
        events.InjectTextInput(text);
        Frame();
        events.InjectKey(engine::KeyCode::Return, true);
        events.InjectKey(engine::KeyCode::Return, false);
        Frame();
    }
};

}  // namespace poke::test
