#pragma once

#include <gtest/gtest.h>

#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetUi.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/table/TableWire.h"

// What a gin-family controller's tests set up around the table they enter:
// the scene and views, the lobby session, and readers of what was shown.
namespace poke::test {

// The UGUI root with its UI camera; the views named in `recorded` recorded, the others made bare (no toast
// bar, so toasts stay queued to be read); texts that read as their keys; the network code's tips logged.
inline void SetUpTableScene(engine::World& world, const std::shared_ptr<TipsLog>& netTips,
                            std::initializer_list<const char*> recorded) {
    auto* ugui = world.CreateObject("UGUI");
    world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
    world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
    OpenedViews().clear();
    for (const char* name : recorded) UIManager::RegisterView<RecordedView>(name);
    UIManager::SetTemplateSource([&world](const std::string& name) -> engine::GameObject* {
        // No toast bar, whichever view classes earlier tests registered: toasts stay queued to be read.
        if (name == "top_view") return nullptr;
        auto* go = world.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        return go;
    });
    Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    NetUi::SetTips(netTips);
    NetUi::SetTextResolver([](const std::string& key) { return key; });
}

inline void TearDownTableScene() {
    UIManager::SetTemplateSource(nullptr);
    NetUi::ResetForTests();
}

// The account's `token`, and the lobby session logged in with `own` as the player's record; false when the
// lobby took no record.
inline bool LogInLobby(const common::PlayerInfo& own, const std::string& token) {
    account::LoginRsp account;
    account.set_token(token);
    RoleInfo::Instance().mAccountRsp = account;
    role::LoginRsp login;
    *login.mutable_playeinfo() = own;
    GameLobby::Instance().LobbyConnectServerCallBack(
        TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
    return GameLobby::Instance().Player() != nullptr;
}

// Enters `game`'s table with `stages` as its stage manager and opens the link its connection hook made.
template <class Game>
void EnterTable(Game& game, const std::shared_ptr<StageLog>& stages, TableWire*& wire) {
    auto config = std::make_shared<enter::EnterGameConfigData>();
    config->mGameStage = stages;
    GlobalData::Instance().SetData(config);
    game.EnterGame();
    ASSERT_NE(wire, nullptr);
    wire->Open();
}

inline void PushTurn(TableWire& wire, const std::string& id, int32_t upCard, int32_t pileCard, int32_t pileNum) {
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id(id);
    turn.set_upcard(upCard);
    turn.set_pilecard(pileCard);
    turn.set_pilenum(pileNum);
    wire.Push(eMsgId::CMD_S2C_GAME_TURN, turn);
}

inline std::vector<std::string> QueuedToasts() {
    std::vector<std::string> out;
    for (const auto& item : TipsMessage::Instance().Queue()) out.push_back(item._content);
    return out;
}

// The message boxes opened so far: the common box opened with at least `minArgs` arguments.
inline std::vector<Box> OpenedBoxes(size_t minArgs = 4) {
    std::vector<Box> out;
    for (const OpenedView& v : OpenedViews()) {
        if (v.name != "comPopWindow_view" || v.args.size() < minArgs) continue;
        out.push_back({std::any_cast<std::string>(v.args[0]), std::any_cast<std::string>(v.args[1]),
                       std::any_cast<std::string>(v.args[3]), std::any_cast<UIManager::Action>(v.args[2])});
    }
    return out;
}

// The values of `cards`, in their order.
inline std::vector<int32_t> CardValues(const std::vector<GinPokeData>& cards) {
    std::vector<int32_t> out;
    for (const GinPokeData& c : cards) out.push_back(c.mValue);
    return out;
}

// The fan's cards, left to right; none without the fan.
inline std::vector<int32_t> FanValues() {
    std::vector<int32_t> out;
    if (!CardOperatorManager::HasInstance()) return out;
    for (GinPokeMono* card : CardOperatorManager::Instance().CardObjects()) out.push_back(card->mData.mValue);
    return out;
}

inline int OpenedCount(const std::string& name) {
    int n = 0;
    for (const OpenedView& v : OpenedViews()) n += v.name == name;
    return n;
}

}  // namespace poke::test
