/*
 * Builds a Rummy 500 table in one process and lets tests drive it from both sides. Push hands a
 * server message to the wire and steps a frame, while Post puts an event on the message bus as the
 * table's own parts would. What the net system does in answer shows up in the wire's sent
 * messages, in the counters and lists filled by the hooks, and in the shared table data read by
 * Hand, Slot and StepCard. NetBus records bus posts with their payloads, and Stages and Refreshes
 * filter that record. Open has to run before anything that uses the wire or the data.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/cards/strategyUtil.h"
#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Interfaces.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/ui/UiSound.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

inline constexpr const char* kOwn = "r-own";
inline constexpr const char* kSecret = "tok-77c1-secret";

// A selection step the hooks hand out, remembering the card it must hold (-1: plain).
class StepProbe : public ICalcMidder {
public:
    explicit StepProbe(int32_t card) : mCard(card) {}
    void CalcAndSend(const std::vector<int32_t>&) override {}
    int32_t mCard;
};

// An empty name falls back to one built from the id, so SeatOf("r-b", 1) is called "n-r-b".
inline game::GamePlayer SeatOf(const std::string& id, int32_t pos, const std::string& name = "") {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->mutable_headinfo()->set_name(name.empty() ? "n-" + id : name);
    p.set_pos(pos);
    return p;
}

// A Rummy 500 table around its net system: the lobby logged in as kOwn, a
// match reply stored, the connection an in-process TableWire, the hooks
// recorded, the random source seeded and the clock stepped by hand.
struct Rummy500NetTable : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    // Shared with the GlobalData registry once Open has run. A test that builds a table by hand
    // has to replace both, or its checks read the old table.
    std::shared_ptr<Rummy500Data> data;
    std::unique_ptr<Rummy500NetSystem> net;
    // Every connection made; a released table's stays readable.
    std::vector<std::shared_ptr<TableWire>> wires;
    // Points at the newest entry of wires, which keeps it alive. It is null until a connection
    // hook has run.
    TableWire* wire = nullptr;
    std::vector<int> sounds;
    int enteredAgain = 0, fanResets = 0, tutorialReleases = 0, tutorialTriggers = 0;
    bool tutorial = false;
    std::vector<std::vector<int32_t>> throwCards;
    std::vector<int32_t> selectCards;
    bool matchResultOpen = false;
    int matchResultCleared = 0;

    void SetUp() override {
        // A fixed seed makes the random draws the same in every run.
        engine::Random::InitState(1234);
        SetUpTableScene(world, netTips,
                        {"comPopWindow_view", "store_view", "rummy500Detail_view", "RummyTowJiesuanResult_view"});
        common::PlayerInfo own;
        own.set_roleid(kOwn);
        own.set_gold(4200);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(7);
        own.mutable_headinfo()->set_avator("https://a.example/ann.png");
        ASSERT_TRUE(LogInLobby(own, kSecret));
        role::LoginRsp login;
        *login.mutable_playeinfo() = own;
        RoleInfo::Instance().SetLoginRsp(login);

        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7301);
        match.set_gameid(99001);
        match.set_gameinfo("table-info");
        GinEntryUtil::mMatchInfo() = match;

        UiSound::SetPlayer([this](int id) { sounds.push_back(id); });
        MainThreadActionHandle::Instance();
        // Settings outlive the fixture object, so the key is removed here as well as in TearDown,
        // and a value left by an earlier test cannot change this one.
        engine::Settings::DeleteKey(Rummy500NetSystem::kFirstGameKey);

        // Most of these lambdas hold this fixture's address and read its fields when called, so a
        // test can flip tutorial or matchResultOpen after SetUp. TearDown has to replace them
        // before the fixture is destroyed.
        Rummy500NetSystem::Hooks hooks;
        hooks.isInTutorial = [this] { return tutorial; };
        hooks.triggerTutorial = [this] { ++tutorialTriggers; };
        hooks.releaseTutorialData = [this] { ++tutorialReleases; };
        hooks.connection = [this](IWebConfig* owner) { return MakeWire(owner); };
        // Both connection hooks lead to MakeWire, so wire is set whichever one is asked. A test
        // that must tell them apart replaces one of them.
        hooks.tutorialServer = [this](IWebConfig* owner) { return MakeWire(owner); };
        hooks.enterAgain = [this] { ++enteredAgain; };
        hooks.resetHandFan = [this] { ++fanResets; };
        // The two step hooks differ in the card they store, which is how StepCard tells which one
        // made the current step.
        hooks.normalStep = [] { return std::make_shared<StepProbe>(-1); };
        hooks.pileStep = [](int32_t card) { return std::make_shared<StepProbe>(card); };
        hooks.setThrowCards = [this](const std::vector<int32_t>& cards) { throwCards.push_back(cards); };
        hooks.setSelectCard = [this](int32_t card) { selectCards.push_back(card); };
        hooks.isDetailOpen = [] { return false; };
        hooks.isMatchResultOpen = [this] { return matchResultOpen; };
        // Only counts the call. matchResultOpen keeps its value until the test changes it.
        hooks.clearMatchResultOpen = [this] { ++matchResultCleared; };
        Rummy500NetSystem::SetHooks(std::move(hooks));
    }

    void TearDown() override {
        // The net system goes first, while the hooks, the sound player and the scene it was built
        // with are still in place.
        net.reset();
        Rummy500NetSystem::SetHooks({});
        UiSound::SetPlayer(nullptr);
        MainThreadActionHandle::ClearForTest();
        engine::Settings::DeleteKey(Rummy500NetSystem::kFirstGameKey);
        TearDownTableScene();
    }

    std::shared_ptr<TableWire> MakeWire(IWebConfig* owner) {
        auto made = std::make_shared<TableWire>(owner);
        wire = made.get();
        wires.push_back(made);
        return made;
    }

    // A fresh table's data in the registry and its net system, the link open.
    void Open() {
        // The new data is in the registry before the net system is created. The reconnect test
        // repeats this order by hand when it needs a table whose link stays closed.
        Rummy500DataUtil::ClearData();
        data = std::make_shared<Rummy500Data>();
        GlobalData::Instance().SetData(data);
        net = SystemBase::Create<Rummy500NetSystem>();
        // On a first table this holds only if Create asked a hook for its connection, because
        // MakeWire is the one place that sets wire. A failed ASSERT leaves Open alone, not its
        // caller.
        ASSERT_NE(wire, nullptr);
        wire->Open();
    }
    // Open, and seated: the own player at server seat `ownPos` with rivals b and c.
    void Seated(int32_t ownPos = 0) {
        // Seats wrap around at four: with ownPos 3, b sits at 0 and c at 1. The seat just before
        // the own one stays empty.
        Open();
        game::EnterGameRsp reply;
        *reply.add_players() = SeatOf("r-b", (ownPos + 1) % 4);
        *reply.add_players() = SeatOf("r-c", (ownPos + 2) % 4);
        *reply.add_players() = SeatOf(kOwn, ownPos);
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }
    // Seated and dealt `hand`, with a pile of `pile`.
    void Dealt(const std::vector<int32_t>& hand, const std::vector<int32_t>& pile = {}) {
        // The begin message built here carries no pile, so the pile is written straight into the
        // table data after the message has been handled.
        Seated();
        game::Begin begin;
        begin.set_gameid(99001);
        for (int32_t c : hand) begin.add_cards(c);
        begin.set_joker(0);
        begin.set_turn(20);
        begin.set_jackpot(30);
        begin.set_bankerid("r-b");
        Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        data->mDisCardsData.UpdateOrFreshServerCardsWhole(pile, "");
    }

    // Stepping a frame after queueing lets a test check the table's state on the very next line.
    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        wire->Push(id, body, code);
        Frame();
    }
    void PushEmpty(eMsgId id, uint16_t code = 0) {
        wire->PushEmpty(id, code);
        Frame();
    }
    void Turn(const std::string& id) {
        game::TurnPersianRummy turn;
        turn.set_turn(1);
        turn.set_id(id);
        Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
    }
    // A default step is a thirtieth of a second. Tests of delayed posts pass their own step, since
    // time moves only by what is given here.
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

    std::vector<int32_t> Hand() const {
        return data->mHandCardsData.mClientCards ? *data->mHandCardsData.mClientCards : std::vector<int32_t>{};
    }
    // g must be a valid index into mLinks. A slot without a node and a node without info both come
    // back as an empty list.
    std::vector<int32_t> Slot(int g) const {
        const IRummyLinked* node = (*data->mTableGroupData->mLinks)[static_cast<size_t>(g)].get();
        if (node == nullptr || node->GetInfo() == nullptr) return {};
        return *node->GetInfo();
    }
    // -99 means there is no step, or one not made by the hooks, and so differs from the -1 of a
    // plain step.
    int32_t StepCard() const {
        const auto* step = dynamic_cast<const StepProbe*>(data->mCalcMidder.get());
        return step ? step->mCard : -99;
    }
};

// Every post of the listed bus ids, in order, with its payload. (The shared
// table recorder's name is taken in this test program by another recorder.)
class NetBus : public IMsg {
public:
    // The ids are kept so that the destructor undoes exactly these registrations. Posts made
    // before construction are not recorded.
    explicit NetBus(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~NetBus() override {
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    // The post is stored before onPost runs, so a callback that calls Clear also drops the very
    // post it is being told about. The extra it receives stays valid, being the sender's object
    // and not the stored copy.
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        seen.push_back(ms);
        extras.push_back(extra);
        if (onPost) onPost(ms, extra);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        for (eMsg s : seen) n += s == ms;
        return n;
    }
    // Testing before decrementing walks the unsigned index down without wrapping: with three posts
    // it visits 2, 1, 0. The pointer leads into extras, so a later post or Clear can invalidate
    // it.
    const std::any* LastExtra(eMsg ms) const {
        for (size_t i = seen.size(); i-- > 0;)
            if (seen[i] == ms) return &extras[i];
        return nullptr;
    }
    void Clear() {
        seen.clear();
        extras.clear();
    }
    // Runs parallel to extras: entry i of one belongs to entry i of the other, so both must grow
    // and be cleared together.
    std::vector<eMsg> seen;
    std::vector<std::any> extras;
    std::function<void(eMsg, const std::any&)> onPost;

private:
    std::vector<eMsg> mIds;
};

// The stage ids posted with ePlayStage, in order.
inline std::vector<int32_t> Stages(const NetBus& bus) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < bus.seen.size(); ++i) {
        if (bus.seen[i] != eMsg::ePlayStage) continue;
        const auto* id = std::any_cast<int32_t>(&bus.extras[i]);
        // A payload of another type becomes -1 and keeps its place, so the list has one entry for
        // each ePlayStage post.
        out.push_back(id ? *id : -1);
    }
    return out;
}

// The eFreshUI slots posted, in order.
inline std::vector<eRummy500UI> Refreshes(const NetBus& bus) {
    std::vector<eRummy500UI> out;
    for (size_t i = 0; i < bus.seen.size(); ++i) {
        if (bus.seen[i] != eMsg::eFreshUI) continue;
        // Unlike Stages, a payload of another type is left out, so the list can be shorter than
        // the number of eFreshUI posts.
        if (const auto* s = std::any_cast<eRummy500UI>(&bus.extras[i])) out.push_back(*s);
    }
    return out;
}

}  // namespace poke::test
