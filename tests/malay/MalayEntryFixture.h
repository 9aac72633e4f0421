/*
 * Logs a player into a recorded lobby, installs the Malay table and lets tests play the server
 * over in-process connections. Entering from the lobby makes a connection that lands in `wires`; a
 * test opens it, pushes replies through it and inspects what the table sent. Most helpers that
 * change something also run a frame, so the results are there when they return. Setup and teardown
 * change process-wide state, which is why teardown resets the entry and the connection first and
 * the pool only after the table has let go of its cards.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyInstall.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/malay/MalayRyPointTiper.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyWeb.h"
#include "client/malay/malayRy_view.h"
#include "client/net/NetMgr.h"
#include "client/ui/UIManager.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/malay/MalayFixture.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/table/TableScene.h"

namespace poke::test {

// An inline variable is one object for the whole program, so the reset is registered once even
// when several test sources include this header.
inline const bool kMalayEntryReset = AlsoResetBetweenTests([] {
    MalayRyEntryBase::ResetForTests();
    MalayRyWeb::ResetForTests();
});

// A logged-in lobby and the Malay table installed as the app installs it, its
// game connections in-process TableWires (one per connection made), the
// table view from the repository's template, the lobby and the boxes
// recorded, the card pool counting what it makes, on the stepped clock.
class MalayEntryTable : public TableScene {
protected:
    // Views opened under these names become bare recorded objects. Other names, the table view
    // among them, are loaded from their prefab.
    static inline const std::vector<std::string> kRecorded = {"lobby_view_v2", "comPopWindow_view", "store_view",
                                                               "rankUpdate_view", "roleinfo_view_v2"};
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    // Newest last. Holding them here keeps a connection readable after the table has dropped it,
    // for example to see that a quit was sent.
    std::vector<std::shared_ptr<TableWire>> wires;
    // Counts the cards the pool had to make. When a table is gone this must equal the pool's idle
    // count, or a card was not returned.
    int cardsMade = 0;

    void SetUp() override {
        TableScene::SetUp();
        // The log of opened views is shared between tests, and Opened() counts from it.
        OpenedViews().clear();
        for (const std::string& name : kRecorded) UIManager::RegisterView<RecordedView>(name);
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            for (const std::string& recorded : kRecorded)
                if (name == recorded) {
                    auto* go = world.CreateObject(name);
                    go->AddComponent<engine::RectTransform>();
                    // A recorded view gets only a rect and a canvas, with none of its real
                    // children.
                    go->AddComponent<engine::Canvas>();
                    return go;
                }
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            // A missing or unreadable prefab gives null.
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        NetUi::SetTips(netTips);
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::SetPool(
            [this] {
                ++cardsMade;
                return engine::Template::Instantiate(MalayRyCardSingleGet::kTemplate, nullptr);
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        common::PlayerInfo own;
        // These own values come back in the enter request, where the entry tests compare them one
        // by one.
        own.set_roleid(kSelf);
        own.set_gold(4200);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(7);
        own.mutable_headinfo()->set_avator("pic-7");
        ASSERT_TRUE(LogInLobby(own, "tok-secret"));
        role::MatchRsp match;
        // Stored as if the lobby had already been matched. The game address is built from this ip
        // and port, and the id and info go out in the enter request.
        match.set_gameid(0x5003);
        match.set_gameinfo("malay-table-9");
        match.set_ip("127.0.0.1");
        match.set_port(9100);
        GinEntryUtil::mMatchInfo() = match;
        // Runs once per connection the table asks for, so the size of `wires` tells how often it
        // connected.
        MalayRyWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<TableWire>(owner);
            wires.push_back(wire);
            return wire;
        });
        InstallMalayRyTable({});
    }

    void TearDown() override {
        // The entry goes first, while the connections and the card pool it may still use exist.
        MalayRyEntryBase::ResetForTests();
        MalayRyWeb::ResetForTests();
        NetMgr::Instance().SetGameWeb(nullptr);
        Frame(2);
        // The hooks from here on are static and would carry over into the next test.
        MalayRyNetSystem::SetHooks({});
        MalayRyHintHelper::SetHooks({});
        MalayRyPointTiper::SetHooks({});
        MalayRyTableGroupController::SetStickHandler(nullptr);
        MalayRyTableGroupController::SetCardSource(nullptr);
        MalayRyHandCardsManager::SetTutorialHooks({});
        MalayRyTutorialSeam::Set({});
        MalayRyOutside::Set({});
        malayRy_view::SetRewardCheck(nullptr);
        enter::GameEntries::ResetForTests();
        GinEntryUtil::ResetForTests();
        wires.clear();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        TearDownTableScene();
        TableScene::TearDown();
    }

    // The lobby's way in: the stored match reply of a three- or four-seat table.
    void EnterFromLobby(bool four = true) {
        // The stored match is the same for both; only the entry function called decides the seat
        // count.
        if (four) {
            GinEntryUtil::Malay4Enter();
        } else {
            GinEntryUtil::Malay3Enter();
        }
        Frame();
    }
    // Needs a connection to have been made: back() on an empty vector is undefined.
    TableWire& Wire() { return *wires.back(); }
    // The current connection opens: the owner sends its enter request.
    void OpenWire() {
        Wire().Open();
        Frame();
    }
    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        Wire().Push(id, body, code);
        Frame();
    }
    // The enter reply seating the own player at 0 and rivals b, c (and d) after it.
    void Seated(bool four = true) {
        game::EnterGameRsp reply;
        *reply.add_players() = Seat(kSelf, 0);
        *reply.add_players() = Seat("b", 1);
        *reply.add_players() = Seat("c", 2);
        if (four) *reply.add_players() = Seat("d", 3);
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }
    // Looked up anew on each call, because the next round replaces the data. It can be null once
    // the table has been left.
    static MalayRyData* Table() { return MalayRyDataUtil::mData(); }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    // The payload is an int32_t, and std::any hands it back only to a reader that asks for that
    // exact type.
    static void Stage(int32_t n) { Post(eMsg::ePlayStage, n); }
    static int Opened(const std::string& name) {
        int n = 0;
        for (const OpenedView& v : OpenedViews()) n += v.name == name;
        return n;
    }
    // The open view of that name, or none.
    static UIBase* ShownView(const std::string& name) {
        UIManager& ui = UIManager::Instance();
        // The current normal view is tried first, then the pop-ups, the stack and the notices;
        // null entries are skipped.
        if (UIBase* normal = ui.CurNormalView(); normal && normal->ViewName() == name) return normal;
        for (const auto& list : {ui.PopViews(), ui.NormalStack(), ui.NoticeViews()})
            for (UIBase* view : list)
                if (view && view->ViewName() == name) return view;
        return nullptr;
    }
    // Handlers of the Malay server ids left in the network manager.
    static size_t MalayHandlers() {
        // One live net system gives exactly one handler per id, so the sum equals the number of
        // handled ids. A second system left over would raise it, and a table that has been left
        // gives 0.
        size_t n = 0;
        for (eMsgId id : MalayRyNetSystem::HandledIds()) n += NetMgr::Instance().HandlerCount(id);
        return n;
    }
};

}  // namespace poke::test
