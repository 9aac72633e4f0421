/*
 * Plays a local Rummy 500 table from a test by sending the client's messages and recording what
 * the server sends back. TestTable's frames member subscribes to seven server messages first, then
 * the constructor seeds the random generator and logs the player in. Tests act through Send and
 * its wrappers, move time with Frames or Seconds, and read the answers by message id. The server,
 * its data and the role are singletons, so their state outlives a TestTable; ResetTable clears
 * between cases.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/LocalServerFinal.h"
#include "client/localserver/rummy500/RummyAi.h"
#include "client/net/NetMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

inline constexpr const char* kMe = "me";
inline constexpr double kFrame = 1.0 / 30.0;

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(kFrame);
}
// Steps the clock by about `seconds`, a frame at a time.
inline void Seconds(double seconds) {
    // Rounds up to whole frames: 0.11 s is 3.3 frames and runs 4. The 1e-9 absorbs floating-point
    // error, so 0.1 s, which is 3 frames, cannot turn into 4.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}
inline double Now() {
    return engine::Time::time();
}

// What the listener resets between tests, for a table of cases within one.
inline void ResetTable() {
    ResetCoreForTests();
    NetMgr::ResetStaticsForTests();
    Rummy500DataUtil::ClearData();
}

// Hands a ready login reply straight to RoleInfo, so no login server takes part. The role id is
// the kMe that the tests also send as.
inline void LogInAsMe() {
    role::LoginRsp rsp;
    common::PlayerInfo* me = rsp.mutable_playeinfo();
    me->set_roleid(kMe);
    me->set_gold(500);
    me->mutable_headinfo()->set_name("Me");
    me->mutable_headinfo()->set_icon(7);
    me->mutable_headinfo()->set_avator("me.png");
    RoleInfo::Instance().SetLoginRsp(rsp);
}

// The server frames the player's side receives, with the stepped time each arrived at.
class ServerFrames {
public:
    struct Frame {
        eMsgId ms;
        double at;
        std::string body;
    };

    explicit ServerFrames(std::vector<eMsgId> ids) {
        for (eMsgId id : ids) {
            // The handler captures this, so the object has to stay in place while messages can
            // still arrive.
            NetMgr::Instance().RegistHandle(
                id,
                NetHandler(this, "ServerFrames",
                           [this](S2CMsgData d) {
                               std::string body(reinterpret_cast<const char*>(d.ob.data()), d.ob.size());
                               mFrames.push_back({d.ms, Now(), std::move(body)});
                           }),
                false);
        }
    }
    template <class M>
    std::vector<std::pair<double, M>> Of(eMsgId ms) const {
        // M has to be the type that ms carries, because protobuf bytes do not name their own type.
        // The partial parse accepts a body whose required fields are missing.
        std::vector<std::pair<double, M>> out;
        for (const Frame& f : mFrames) {
            if (f.ms != ms) continue;
            M m;
            m.ParsePartialFromString(f.body);
            out.emplace_back(f.at, std::move(m));
        }
        return out;
    }
    std::vector<eMsgId> Ids() const {
        std::vector<eMsgId> out;
        for (const Frame& f : mFrames) out.push_back(f.ms);
        return out;
    }
    void Clear() { mFrames.clear(); }

    std::vector<Frame> mFrames;
};

inline std::vector<int32_t> List(const google::protobuf::RepeatedField<int32_t>& r) {
    return {r.begin(), r.end()};
}

// The player at the test table, seeded, hearing every frame the server sends.
struct TestTable {
    explicit TestTable(uint64_t seed = 7) {
        engine::Random::InitState(seed);
        LogInAsMe();
    }

    void Send(const std::string& id, eMsgId ms, const google::protobuf::Message& body) {
        testServer::LocalServerFinal::Instance().Client2Server(id, ms, &body);
    }
    void Pick(const std::string& id, int32_t type, int32_t card = 0) {
        game::PickCardPersianRummyC2S pick;
        pick.set_picktype(type);
        pick.set_poker(card);
        Send(id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, pick);
    }
    void Discard(const std::string& id, int32_t card) {
        game::DisCardPersianRummyC2S discard;
        discard.set_card(card);
        Send(id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD, discard);
    }
    void Stick(const std::string& id, int32_t index, const std::vector<int32_t>& cards) {
        game::StickCardPersianRummyC2S stick;
        stick.set_index(index);
        for (int32_t v : cards) stick.add_pickcards(v);
        Send(id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK, stick);
    }
    // Enters and runs to the start of the player's first turn.
    void EnterToFirstTurn() {
        Send(kMe, eMsgId::CMD_C2S_GAME_ENTER, game::EnterGame());
        // 4.2 s is 126 frames, enough for the server's timed steps between entering and the first
        // turn.
        Seconds(4.2);
    }
    testServer::LocalServerData& Data() { return testServer::LocalServerData::Instance(); }
    // Me, Bot and Robot need the player to have entered: the first two dereference what Info
    // returns, and at() throws while the robot has no AI.
    testServer::GamePlayerInfo& Me() { return *Data().Info(kMe); }
    testServer::GamePlayerInfo& Bot() { return *Data().Info(testServer::kRobotId); }
    testServer::RummyAi& Robot() { return *Data().mAis_.at(testServer::kRobotId).Get(); }

    ServerFrames frames{{eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                         eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN,
                         eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD,
                         eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK}};
};

// The client's Rummy 500 table data, whose melds the robot reads.
inline std::shared_ptr<Rummy500Data> ClientTable(const std::vector<const char*>& melds) {
    // Old data goes first, then the new object is handed to GlobalData, and that same object is
    // returned, so a test can go on changing the table the robot reads.
    Rummy500DataUtil::ClearData();
    auto data = std::make_shared<Rummy500Data>();
    GlobalData::Instance().SetData(data);
    // The position in the list becomes the group id: two melds become groups 0 and 1, both owned
    // by "rival".
    for (size_t g = 0; g < melds.size(); ++g)
        data->mTableGroupData->AddOrFreshServerGroup(static_cast<int32_t>(g), Cards(melds[g]), "rival");
    return data;
}

}  // namespace poke::test
