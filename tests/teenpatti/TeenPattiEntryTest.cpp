/*
 * Checks how a table is entered from the lobby and how its connection is owned, replaced and given
 * up. Entering builds the round's systems in a fixed order, asks for stage 0, and creates the one
 * current connection owner. When that connection fails, the owner leaves the table and enters
 * again, up to a limit that a successful open resets. Round, owner and reconnect count are global,
 * so tests read them afresh after each entry and step the engine where a replaced round has to be
 * freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiNetSystem.h"
#include "client/teenpatti/TeenPattiPlayerSystem.h"
#include "client/teenpatti/TeenPattiStageMgrSystem.h"
#include "client/teenpatti/TeenPattiTrunSystem.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "engine/platform/Config.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "game.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiEntryFixture.h"

namespace poke {
namespace {

using test::BusLog;
using test::OpenedCount;
using test::OrderedWire;
using test::TeenPattiTableTest;

// A system of another module as its maker makes it: it notes its name in a
// shared list whenever eFreshPlayer reaches it.
class NamedSystem : public SystemBase {
    // The constructor is private, so instances come from SystemBase::Create, which needs this
    // access.
    friend class SystemBase;

public:
    ~NamedSystem() override {
        // Unregisters only while subscribed and only if the bus still exists, so destruction after
        // the bus has gone does not bring it back or call into it.
        if (mOn && MsgMgr::HasInstance()) UnRegistMsg();
    }
    bool HandleMsgSub(int32_t, eMsg, const std::any&) override {
        // The order of the names in the shared list is the order in which the bus reached the
        // systems, which is the order they subscribed in.
        mHeard->push_back(mName);
        return false;
    }
    void RegistMsg() override {
        SystemBase::RegistMsg();
        MsgMgr::Instance().Regist(eMsg::eFreshPlayer, this);
        // Remembers the subscription for the destructor, which must not unregister a system that
        // was never registered or was already taken off.
        mOn = true;
    }
    void UnRegistMsg() override {
        SystemBase::UnRegistMsg();
        MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
        mOn = false;
    }
    std::string mName;

private:
    NamedSystem(std::string name, std::shared_ptr<std::vector<std::string>> heard)
        : mName(std::move(name)), mHeard(std::move(heard)) {}
    // Shared with the fixture, so the list stays valid for a system that is freed later than the
    // test's own members.
    std::shared_ptr<std::vector<std::string>> mHeard;
    bool mOn = false;
};

class TeenPattiEntryTest : public TeenPattiTableTest {
protected:
    TeenPattiSystemMakers::Maker Named(const char* name) {
        // The name is captured as a bare pointer, so it has to be a string literal or something
        // else that outlives the maker.
        return [this, name]() -> std::unique_ptr<ISystem> { return SystemBase::Create<NamedSystem>(name, mHeard); };
    }
    // Supplies seven systems through the makers and the eighth, the icon, through a hook. It must
    // be called before the table is entered, because the entry asks for the makers while it builds
    // its list.
    void InstallEveryMaker() {
        TeenPattiSystemMakers makers;
        makers.buttons = Named("buttons");
        makers.showPop = Named("showPop");
        makers.emoji = Named("emoji");
        makers.panel = Named("panel");
        makers.uiFresh = Named("uiFresh");
        makers.extension = Named("extension");
        makers.observer = Named("observer");
        TeenPattiSystemMakers::Set(std::move(makers));
        TeenPattiHooks hooks;
        hooks.wifi = [this](TeenPattiHooks::ParentGetter parent, float x, float y) -> std::unique_ptr<IMsg> {
            // The parent arrives as a getter. It is called on the spot, so the test records the
            // node that was found at the moment the icon was made.
            mWifiParent = parent ? parent() : nullptr;
            mWifiAt = {x, y};
            return SystemBase::Create<NamedSystem>("wifi", mHeard);
        };
        TeenPattiHooks::Set(std::move(hooks));
    }
    // What each system of the list is, by its class or by its maker's name.
    static std::vector<std::string> Kinds(const TeenPattiData& data) {
        std::vector<std::string> out;
        for (const auto& held : data.mSystemList) {
            // Some entries wrap the real system in a holder. Without unwrapping it, the casts
            // below would miss the system and report "?".
            auto* outer = dynamic_cast<TeenPattiHeldSystem*>(held.get());
            IMsg* s = outer ? outer->Held() : held.get();
            if (dynamic_cast<TeenPattiPlayerSystem*>(s)) out.push_back("players");
            else if (dynamic_cast<TeenPattiStageMgrSystem*>(s)) out.push_back("stages");
            else if (dynamic_cast<TeenPattiNetSystem*>(s)) out.push_back("net");
            else if (dynamic_cast<TeenPattiTrunSystem*>(s)) out.push_back("turn");
            else if (auto* named = dynamic_cast<NamedSystem*>(s)) out.push_back(named->mName);
            else out.push_back("?");
        }
        return out;
    }

    std::shared_ptr<std::vector<std::string>> mHeard = std::make_shared<std::vector<std::string>>();
    engine::GameObject* mWifiParent = nullptr;
    std::pair<float, float> mWifiAt{0.f, 0.f};
};

// Order matters here because systems subscribe as they are made, so the list order is also the
// order in which a shared message reaches them.
TEST_F(TeenPattiEntryTest, TheEntryBuildsTheTwelveSystemsInTheirOrderThenAsksForStageZero) {
    InstallEveryMaker();
    // Listens before the entry starts, since the request for stage 0 is sent while EnterFromLobby
    // is still running.
    BusLog bus({eMsg::ePlayStage});
    auto data = EnterFromLobby(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Kinds(*data), (std::vector<std::string>{"players", "buttons", "stages", "showPop", "emoji", "net",
                                                      "turn", "panel", "uiFresh", "extension", "observer", "wifi"}));
    // Subscribed as made: a shared message reaches them in that order.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    EXPECT_EQ(*mHeard, (std::vector<std::string>{"buttons", "showPop", "emoji", "panel", "uiFresh", "extension",
                                                 "observer", "wifi"}));
    // The icon goes under the view's overlay root at (-40, -150).
    EXPECT_EQ(mWifiParent, ViewNode("firstView_tr"));
    EXPECT_EQ(mWifiAt, std::make_pair(-40.f, -150.f));
    ASSERT_EQ(bus.seen.size(), 1u);
    // The cast throws if the message carried a plain number, so this also fixes the payload type
    // as the stage enum.
    EXPECT_EQ(std::any_cast<eTeenPattiStage>(bus.extras[0]), eTeenPattiStage::eEnterGame);
    // Stage 0 ran on the new machine: the view is open and the table entered.
    EXPECT_EQ(OpenedCount("teenPatti_view"), 1);
    EXPECT_TRUE(data->mIsInGame);
    EXPECT_EQ(data->mSelfId, test::kSelf);
    EXPECT_FALSE(data->mIsGemTable);
}

// Makers that are not installed leave no gap or null entry in the list: the four systems the
// module makes itself keep their relative order.
TEST_F(TeenPattiEntryTest, WithoutTheOtherModulesMakersTheTableRunsOnTheSystemsItHas) {
    test::LogCapture log;
    auto data = EnterFromLobby(true);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->mIsGemTable);
    EXPECT_EQ(Kinds(*data), (std::vector<std::string>{"players", "stages", "net", "turn"}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no network-quality icon maker"));
    EXPECT_EQ(OpenedCount("teenPatti_view"), 1);
}

// Entering a second time can happen from within a call on the first round, so the old round has to
// survive until the engine's next step.
TEST_F(TeenPattiEntryTest, TheReplacedRoundIsFreedAtTheFramesCleanUpNotWhileItsCallsRun) {
    auto first = EnterFromLobby(false);
    std::weak_ptr<TeenPattiData> old = first;
    // Drops the test's own share; otherwise the old round could not expire below.
    first.reset();
    auto second = EnterFromLobby(false);
    // The old round is still alive here, so this compares two living objects and the addresses
    // cannot match through reuse.
    EXPECT_NE(second.get(), old.lock().get());
    EXPECT_FALSE(old.expired());
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(TeenPattiDataUtil::mData(), second.get());
}

// ---- the connection owner ----

TEST_F(TeenPattiEntryTest, ANewOwnerClosesTheOpenGameConnectionAndReplacesTheOldOwner) {
    // The returned pointer is not kept, so it is the module's own reference that holds this owner
    // until the second Create replaces it.
    std::weak_ptr<TeenpattiWeb> first = TeenpattiWeb::Create();
    ASSERT_EQ(mWires.size(), 1u);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb().get(), mWires[0].get());
    std::shared_ptr<TeenpattiWeb> second = TeenpattiWeb::Create();
    EXPECT_EQ(mWires[0]->asyncCloses, 1);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb().get(), mWires[1].get());
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(TeenpattiWeb::Current(), second);
    EXPECT_EQ(second->GetWebUniqueName(), "teenpattiWeb");
    EXPECT_EQ(second->GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
    // The entry flow's handle is dropped at once; the owner stays and connects.
    {
        // Leaving the scope destroys the handle, while Current still has to find the owner and its
        // connection has to have been started once.
        std::unique_ptr<enter::IWebEntryConnect> handle = TeenpattiWeb::MakeHandle();
        handle->EntryConnect();
    }
    ASSERT_NE(TeenpattiWeb::Current(), nullptr);
    EXPECT_EQ(mWires.back()->connects, 1);
}

// The request goes out when the connection opens, not when it is started, so the test opens the
// wire by hand before looking for it.
TEST_F(TeenPattiEntryTest, TheEnterRequestCarriesTheMatchAndTheOwnRecordEvenOnAGemTable) {
    test::LogCapture log;
    EnterFromLobby(true);
    ASSERT_NE(Wire(), nullptr);
    Wire()->Open();
    ASSERT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    auto enter = Wire()->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 0x5000 + 5);
    EXPECT_EQ(enter.gameinfo(), "table-9");
    EXPECT_EQ(enter.token(), "secret-token");
    EXPECT_EQ(enter.name(), "Me Myself");
    EXPECT_EQ(enter.avator(), "https://pics.example/me.png");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4321);
    EXPECT_FALSE(enter.has_reconnect());
    // The token never reaches the log.
    EXPECT_EQ(log.Count("secret-token"), 0);
}

// The address is worked out at each call and not stored, which lets the checks below change the
// setting and the match under the same owner.
TEST_F(TeenPattiEntryTest, TheHostComesFromTheCurrentMatchReplyWithTheConfiguredScheme) {
    auto owner = TeenpattiWeb::Create();
    struct Case {
        const char* scheme;  // none: the setting unset
        const char* host;
    };
    // An unset scheme and one that is not accepted, here "ftp", both give ws; wss is taken as
    // configured.
    const Case cases[] = {
        {nullptr, "ws://10.1.2.3:7001/game"},
        {"wss", "wss://10.1.2.3:7001/game"},
        {"ftp", "ws://10.1.2.3:7001/game"},
    };
    for (const Case& c : cases) {
        if (c.scheme)
            engine::Config::Set("net.gameScheme", c.scheme);
        else
            engine::Config::Clear("net.gameScheme");
        EXPECT_EQ(owner->GetHost(), c.host) << (c.scheme ? c.scheme : "unset");
    }
    engine::Config::Clear("net.gameScheme");
    // A later match reply is the one read.
    GinEntryUtil::mMatchInfo()->set_port(7002);
    EXPECT_EQ(owner->GetHost(), "ws://10.1.2.3:7002/game");
    test::LogCapture log;
    // With no match there is no address to build, so the owner returns an empty host and logs an
    // error.
    GinEntryUtil::mMatchInfo().reset();
    EXPECT_EQ(owner->GetHost(), "");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no match reply"));
}

// Three failures in a row: two re-entries of the same kind, then the lobby alone.
TEST_F(TeenPattiEntryTest, AFailedConnectionReentersTwiceOfTheSameKindThenStaysInTheLobby) {
    const int lobbies = OpenedCount("lobby_view_real2");
    for (const bool gem : {false, true}) {
        SCOPED_TRACE(gem ? "gem" : "gold");
        // Clears the count that the previous kind's three failures left behind, so the gem pass
        // starts with its two re-entries available.
        NetReconnectControl::Instance().ConnectSuc(TeenpattiWeb::webName);
        EnterFromLobby(gem);
        BusLog bus({eMsg::eEnterLobby});
        for (int failure = 1; failure <= 3; ++failure) {
            SCOPED_TRACE(failure);
            // Taken before the failure, because a re-entry replaces what Wire returns. The pointer
            // stays valid since the fixture holds every connection.
            OrderedWire* failed = Wire();
            const size_t wires = mWires.size();
            const int tables = OpenedCount("teenPatti_view");
            TeenpattiWeb* owner = TeenpattiWeb::Current().get();
            ASSERT_NE(owner, nullptr);
            // The whole leave and re-entry happens inside this call, so the checks below need no
            // engine step.
            EXPECT_FALSE(owner->OnReConnect());
            // Each failure leaves through stage 5: one quit, then the close.
            EXPECT_EQ(failed->events, (std::vector<std::string>{"16404", "close"}));
            // The log is created anew for each kind, so the number of lobby messages equals the
            // number of failures so far.
            EXPECT_EQ(bus.Count(eMsg::eEnterLobby), failure);
            if (failure < 3) {
                // One new connection and one more table view show that the table was entered once
                // again, not twice.
                EXPECT_EQ(mWires.size(), wires + 1);
                EXPECT_EQ(Wire()->connects, 1);
                EXPECT_EQ(OpenedCount("teenPatti_view"), tables + 1);
                ASSERT_NE(TeenPattiDataUtil::mData(), nullptr);
                EXPECT_EQ(TeenPattiDataUtil::mData()->mIsGemTable, gem);
                EXPECT_TRUE(TeenPattiDataUtil::mData()->mIsInGame);
            } else {
                // After the third failure no connection is made and the owner is gone. The round
                // data still exists but is no longer in the game.
                EXPECT_EQ(mWires.size(), wires);
                EXPECT_EQ(TeenpattiWeb::Current(), nullptr);
                EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
                EXPECT_FALSE(TeenPattiDataUtil::mData()->mIsInGame);
            }
            engine::Engine::Instance().Step(1.0 / 30);
        }
        // The base count was taken before both kinds ran, so the total is 3 after the gold pass
        // and 6 after the gem pass.
        EXPECT_EQ(OpenedCount("lobby_view_real2") - lobbies, 3 * (gem ? 2 : 1));
    }
}

// Three failures in a row would end in the lobby, so surviving a third round shows that each open
// resets the count.
TEST_F(TeenPattiEntryTest, AnOpenedConnectionStartsTheReconnectCountAgain) {
    EnterFromLobby(false);
    for (int round = 0; round < 3; ++round) {
        Wire()->Open();
        ASSERT_NE(TeenpattiWeb::Current(), nullptr);
        EXPECT_FALSE(TeenpattiWeb::Current()->OnReConnect());
        // Every failure after an open re-enters.
        EXPECT_NE(TeenpattiWeb::Current(), nullptr) << round;
    }
}

TEST_F(TeenPattiEntryTest, CreateHeadToolMakesOneHeadPerParentAtItsAnchor) {
    auto& world = engine::World::Instance();
    engine::GameObject* a = world.CreateObject("a");
    engine::GameObject* b = world.CreateObject("b");
    // The null in the middle checks that a missing parent costs only its own head and that results
    // keep the index of their parent.
    std::vector<engine::RectTransform*> parents{a->AddComponent<engine::RectTransform>(), nullptr,
                                                b->AddComponent<engine::RectTransform>()};
    test::LogCapture log;
    const std::string key = "Assets/client_res/prefab/ui/teenpatti_head.prefab";
    // Serves a single key and answers nothing for others, which is how the missing template
    // further down comes about.
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        [key](const std::string& asked) -> std::optional<std::string> {
            if (asked != key) return std::nullopt;
            return std::string(R"({"name": "head", "children": [{"name": "state"}]})");
        }));
    // The maker returns the name of the head's parent, so each result shows which parent its head
    // was placed under.
    auto heads = TeenPattiGameViewCreator::CreateHeadTool<std::string>(
        parents, key,
        [](engine::GameObject* head) { return std::make_shared<std::string>(head->parent()->name()); });
    ASSERT_EQ(heads.size(), 3u);
    ASSERT_NE(heads[0], nullptr);
    EXPECT_EQ(*heads[0], "a");
    EXPECT_EQ(heads[1], nullptr);
    ASSERT_NE(heads[2], nullptr);
    EXPECT_EQ(*heads[2], "b");
    EXPECT_EQ(a->childCount(), 1u);
    EXPECT_EQ(engine::RectTransform::Of(a->GetChild(0))->anchoredPosition, glm::vec2(0.f, 0.f));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "its parent is missing"));
    // A missing template makes no head and says so.
    auto none = TeenPattiGameViewCreator::CreateHeadTool<std::string>(
        {parents[0]}, "no/such.prefab", [](engine::GameObject*) { return std::make_shared<std::string>("x"); });
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], nullptr);
    // The count from the first call is unchanged, so a failed load leaves no empty object under
    // the parent.
    EXPECT_EQ(a->childCount(), 1u);
    // The loader is global, so it is removed here to keep this template out of later tests.
    engine::Template::SetLoader(nullptr);
}

}  // namespace
}  // namespace poke
