/*
 * Lets tests enter a Teen Patti table from the lobby without a real server or the real view
 * template. Setup logs a player in, stores a match reply and installs factories that hand out
 * recording connections and a small node tree. EnterFromLobby then runs the entry and its
 * connection, after which a test drives the newest connection through Wire or sends stages on the
 * message bus. The factories, hooks and round data are global, so teardown puts them back before
 * the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiHooks.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/ui/TipsMessage.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "role.pb.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke::test {

// The game server in process, also noting when the link was closed among
// what was sent ("close"), so the order of the quit and the close shows.
class OrderedWire : public TableWire {
public:
    // The owner is passed on to the base, which does the actual in-process work; this class only
    // adds the shared order of sends and closes.
    explicit OrderedWire(IWebConfig* owner) : TableWire(owner) {}
    void AsyClose() override {
        TableWire::AsyClose();
        events.push_back("close");
    }
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        TableWire::SendMsg(ms, ob);
        // Ids are stored as decimal text so that they fit in one list with "close". A quit
        // followed by a close reads as {"16404", "close"}.
        events.push_back(std::to_string(static_cast<int>(ms)));
    }
    std::vector<std::string> events;
};

// A logged-in lobby player "me" with a current Teen Patti match reply, the
// table scene recording the views it opens, every connection an OrderedWire,
// and a hand-made table view tree for the stages' nodes.
class TeenPattiTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpTableScene(engine::World::Instance(), mNetTips,
                        {"teenPatti_view", "lobby_view_real2", "comPopWindow_view", "store_view", "wallet_view"});
        TipsMessage::Instance().ClearTips();
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.set_gold(4321);
        own.mutable_headinfo()->set_name("Me Myself");
        own.mutable_headinfo()->set_avator("https://pics.example/me.png");
        own.mutable_headinfo()->set_icon(7);
        // Stops the setup at once if the login fails, since the entry needs the logged-in player's
        // record.
        ASSERT_TRUE(LogInLobby(own, "secret-token"));
        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7001);
        match.set_gameid(0x5000 + 5);
        match.set_gameinfo("table-9");
        // The entry flow reads the match from this shared place, so it has to be filled before
        // EnterFromLobby is called.
        GinEntryUtil::mMatchInfo() = match;
        // Has to be in place before the first owner is created. The fixture keeps its own
        // reference to each connection, so a test can still read what was sent after the owner is
        // gone.
        TeenpattiWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<OrderedWire>(owner);
            mWires.push_back(wire);
            return wire;
        });
        BuildViewTree();
        // Looks the root up through the handle at each call, so a destroyed tree gives null and
        // not a stale pointer.
        TeenPattiViewNodes::SetRootFinder([this] { return mViewRoot.Get(); });
    }
    void TearDown() override {
        // The current owner goes first, while the maker and the view finder it was set up with are
        // still installed.
        TeenpattiWeb::DropCurrent();
        TeenpattiWeb::SetConnectionMaker(nullptr);
        TeenPattiSystemMakers::Set({});
        // Makers and hooks installed by a test can capture the fixture, so they must be gone
        // before it is destroyed.
        TeenPattiHooks::Set({});
        TeenPattiViewNodes::SetRootFinder(nullptr);
        TeenPattiRoundPark::FreeParked();
        TipsMessage::Instance().ClearTips();
        TearDownTableScene();
    }

    // The table view's nodes the stages touch.
    void BuildViewTree() {
        auto& world = engine::World::Instance();
        auto node = [&](const char* name, engine::GameObject* parent) {
            engine::GameObject* ob = world.CreateObject(name, parent);
            ob->AddComponent<engine::RectTransform>();
            return ob;
        };
        engine::GameObject* root = node("teenPatti_view_nodes", nullptr);
        node("willBegin_tr", node("constNode", root));
        engine::GameObject* chips = node("deskChips_tr", root);
        engine::GameObject* desk = node("deskNode_tr", chips);
        // The desk node starts hidden, so a test can tell whether a stage has shown it.
        desk->SetActive(false);
        node("glodsEffect", desk);
        node("gemEffect", desk);
        node("firstView_tr", root);
        node("operatorNode_tr", root);
        mViewRoot = engine::Handle<engine::GameObject>(root);
    }
    // Takes a path relative to the root, such as "constNode/willBegin_tr", and gives null once the
    // tree is gone.
    engine::GameObject* ViewNode(const char* path) { return mViewRoot.Get() ? mViewRoot.Get()->Find(path) : nullptr; }

    // A round entered as the lobby's flow enters it: the entry, then its connection.
    std::shared_ptr<TeenPattiData> EnterFromLobby(bool gem) {
        // Both the entry and the connection handle die when this returns; the round and the
        // connection owner live on elsewhere. The returned pointer shares the round, so a test
        // that keeps it also keeps the round alive.
        std::unique_ptr<enter::GameEntryBase> entry;
        if (gem)
            entry = std::make_unique<TeenPattiGemEntry>();
        else
            entry = std::make_unique<TeenPattiEntry>();
        std::unique_ptr<enter::IWebEntryConnect> web = TeenpattiWeb::MakeHandle();
        enter::WarpEntry::EnterGame(*entry, *web);
        return TeenPattiDataUtil::Shared();
    }
    // Each entry makes a new connection, so this changes after a re-entry. Keep the pointer
    // beforehand to look at the older one.
    OrderedWire* Wire() { return mWires.empty() ? nullptr : mWires.back().get(); }
    // The two overloads differ in the type the message carries: an int32_t here, the stage enum
    // below. A receiver that unpacks one type does not find the other.
    static void Stage(int32_t id) { MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, id); }
    static void Stage(eTeenPattiStage id) { MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, id); }

    std::shared_ptr<TipsLog> mNetTips = std::make_shared<TipsLog>();
    std::vector<std::shared_ptr<OrderedWire>> mWires;
    engine::Handle<engine::GameObject> mViewRoot;
};

}  // namespace poke::test
