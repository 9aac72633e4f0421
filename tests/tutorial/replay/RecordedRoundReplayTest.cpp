// A 13-card round played with the real controller and table against the
// loopback game server over a real WebSocket, recorded on the connection's
// hooks, prepared for any player from the message log, and replayed through a
// plain in-process connection and the replay server, as another player, to
// the settlement board.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/jiesuan_view.h"
#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerRecorder.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/localserver/LocalServerWeb.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/MsgIdTable.h"
#include "tests/gin13/Gin13RoundScene.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

constexpr const char* kRecording = "recorded/gin13_round.json";
constexpr const char* kGuide = "recorded/gin13_round_guide.json";
constexpr int kGuideType = 13;

// One line of the recorder's message log.
struct LogEntry {
    bool sent = false;
    eMsgId ms{};
    double gap = 0;  // milliseconds since the line before
};

Result<std::vector<LogEntry>> ReadMessageLog(const std::string& text) {
    static constexpr std::string_view kSent = "++++++++++++++++++++++++";
    static constexpr std::string_view kReceived = "-----------------------";
    std::vector<LogEntry> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        LogEntry entry;
        size_t at = line.find(kSent);
        entry.sent = at != std::string::npos;
        if (!entry.sent) at = line.find(kReceived);
        if (at == std::string::npos) return TextError{"log line without a marker: " + line};
        const std::string name = line.substr(0, at);
        const std::string stamp = line.substr(at + (entry.sent ? kSent.size() : kReceived.size()));
        if (auto info = MsgIdTable::FindByName(name)) {
            entry.ms = info->mId;
        } else if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
            entry.ms = static_cast<eMsgId>(std::stoi(name));  // an id without a name is logged as its number
        } else {
            return TextError{"log line of an unknown message: " + line};
        }
        entry.gap = std::stod(stamp);
        out.push_back(entry);
    }
    return out;
}

// What the log says of each item: an item that came right after a sent
// message waits for that message; any other waits the time that passed since
// the item before it (or the last send).
Result<void> FillTriggers(LocalServerData& script, const std::vector<LogEntry>& log) {
    size_t next = 0;
    std::optional<eMsgId> lastSent;
    double waited = 0;
    for (const LogEntry& entry : log) {
        waited += entry.gap;
        if (entry.sent) {
            lastSent = entry.ms;
            waited = 0;
            continue;
        }
        const std::optional<eMsgId> trigger = std::exchange(lastSent, std::nullopt);
        // The groups' acknowledgement is logged but never recorded as an item.
        if (entry.ms == eMsgId::CMD_S2C_GAME_UPLOAD_CARD) continue;
        if (next >= script.mDatas.size()) return TextError{"the log names more messages than the script holds"};
        MsgData& item = script.mDatas[next++];
        if (item.msg != entry.ms) return TextError{"log and script disagree at item " + std::to_string(next - 1)};
        if (trigger) {
            item.handleType = eServerHandleType::eClientTrigger;
            item.clientMs = *trigger;
            item.waitTime = 0;
        } else {
            item.handleType = eServerHandleType::eTimeTrigger;
            item.waitTime = static_cast<int32_t>(std::lround(waited));
        }
        waited = 0;
    }
    if (next != script.mDatas.size()) return TextError{"the script holds messages the log does not name"};
    return {};
}

std::vector<std::vector<int32_t>> Groups(const game::PlayerSettle& row) {
    std::vector<std::vector<int32_t>> out;
    for (const game::CardGroup& g : row.groups()) out.emplace_back(g.cards().begin(), g.cards().end());
    return out;
}

class RecordedRound : public test::Gin13RoundScene {
protected:
    std::optional<test::ScriptFolder> folder;
    std::optional<test::LoopbackScript> road;

    void SetUp() override {
        Gin13RoundScene::SetUp();
        folder.emplace();
        auto script = test::LoopbackScript::FromFile(POKE_ROAD_ROUND);
        ASSERT_TRUE(script) << script.error().message;
        road = std::move(script).value();
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
    }
    void TearDown() override {
        if (LocalServer::HasInstance()) LocalServer::StaticRelease();
        Gin13RoundScene::TearDown();
    }

    // The lobby session of `roleId`, with the login's token for the game server.
    static void LogIn(const std::string& roleId, const std::string& name, int32_t gold, const std::string& token) {
        account::LoginRsp account;
        account.set_token(token);
        RoleInfo::Instance().mAccountRsp = account;
        role::LoginRsp login;
        common::PlayerInfo* own = login.mutable_playeinfo();
        own->set_roleid(roleId);
        own->set_gold(gold);
        own->mutable_headinfo()->set_name(name);
        own->mutable_headinfo()->set_icon(3);
        own->mutable_headinfo()->set_avator("");
        GameLobby::Instance().LobbyConnectServerCallBack(
            test::TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
    }

    // Enters a points table with its real machine and creator on the
    // connection `connect` makes.
    void EnterWith(std::function<std::shared_ptr<IWebFuction>(Gin13Rummy&)> connect) {
        Gin13Rummy::Hooks hooks;
        hooks.connection = std::move(connect);
        Gin13Rummy::SetHooks(std::move(hooks));
        machine = std::make_shared<Gin13GameStageMgr>();
        real = std::make_shared<Gin13GameViewCreator>();
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = machine;
        config->mGameCreator = real;
        GlobalData::Instance().SetData(config);
        Game().EnterGame();
    }

    // Frames until `done`: over real sockets the clock stands still and real
    // time is bounded; in process, simulated time runs by 1/30 s frames.
    static bool Until(const std::function<bool()>& done, bool overSockets) {
        if (overSockets) return test::StepUntil(done, std::chrono::seconds(10));
        for (int frames = 0; !done(); ++frames) {
            if (frames > 30 * 60) return false;
            Frame();
        }
        return true;
    }

    static bool OwnTurnWith(size_t cards) { return Game().mIsMyTurn() && Hand().size() == cards; }
    // The last pick reply as it reached the controller, or nothing.
    static std::string LastPick() { return Game().mPickData ? Game().mPickData->SerializeAsString() : "none"; }

    // The recorded player's round: three closed-pile picks, the first two
    // thrown out of the fan as the hand closes, the last declared.
    void PlayTheRound(bool overSockets) {
        ASSERT_TRUE(Until([] { return Game().mWarpPlayers().Count() == 3; }, overSockets)) << "seated";
        Wait(1.1);
        const std::vector<std::pair<const char*, const char*>> moves = {{"3D", "KC"}, {"3S", "QD"}, {"8S", ""}};
        for (const auto& [picked, thrown] : moves) {
            ASSERT_TRUE(Until([] { return OwnTurnWith(13); }, overSockets)) << "the own turn before picking " << picked;
            game_view* view = game_view::mIns();
            ASSERT_NE(view, nullptr);
            const std::string before = LastPick();
            view->GetFunctionModel<GinTableModel>()->ClosedPileClick();
            ASSERT_TRUE(Until([&] { return LastPick() != before; }, overSockets)) << "the pick's reply";
            Wait(0.4);  // the card flies into the fan
            ASSERT_EQ(Held(Card(picked)), 1) << picked;
            Game().CalcStrategy();
            if (*thrown == '\0') {
                Game().DeclareCard(Card(picked));
                break;
            }
            GinPokeMono* card = nullptr;
            for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
                if (c->mData.mValue == Card(thrown)) card = c;
            ASSERT_NE(card, nullptr) << thrown << " is in the fan";
            // The rivals move and the turn comes back, all of it possibly in one frame.
            const int32_t turn = Game().mTurn ? Game().mTurn->turn() : 0;
            CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();
            ASSERT_TRUE(Until([&] { return Game().mTurn && Game().mTurn->turn() > turn; }, overSockets))
                << "the turn after throwing " << thrown;
        }
        ASSERT_TRUE(Until([] { return Game().mGameOverData.has_value(); }, overSockets)) << "the settlement";
    }

    static long Held(int32_t card) {
        const std::vector<int32_t> hand = Hand();
        return std::count(hand.begin(), hand.end(), card);
    }

    // The settlement board once its rows are laid out.
    jiesuan_view* Board() {
        Wait(6.4);
        EXPECT_EQ(Stage(), 7);
        jiesuan_view* board = jiesuan_view::mIns();
        if (!board) return nullptr;
        Wait(0.3);
        return board->RowsReady() ? board : nullptr;
    }
};

TEST_F(RecordedRound, ARecordedRoundPreparedFromItsLogReplaysAsAnotherPlayerToTheBoard) {
    const test::LoopbackScript& script = *road;
    const std::string recordedId = script.lobby.roleId;

    // ---- the recording, against the loopback game server ----
    auto key = test::TestRsaKey::Generate(1024);
    ASSERT_TRUE(key) << key.error().message;
    test::LoopbackService service(std::move(key).value(), script);
    ASSERT_TRUE(service.Start());
    LogIn(recordedId, "Ann", script.lobby.gold, script.login.token);
    GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
    GinEntryUtil::mMatchInfo()->set_port(service.GamePort());
    EnterWith([](Gin13Rummy& owner) {
        auto web = std::make_shared<WebSocketConnect>(&owner);
        LocalServerUtil::SaveWebInfo(*web, kRecording, eMsgId::CMD_S2C_GAME_OVER);
        return web;
    });
    PlayTheRound(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(service.Refusals().empty());
    EXPECT_EQ(service.RoundsSettled(), 1);
    const game::Over recordedOver = *Game().mGameOverData;
    Game().QuitGame();
    service.Stop();
    LocalServerRecorder::FlushAll();  // the recorder writes on its own thread

    // What was written: every received message but the heartbeats' replies, none of them triggered yet.
    auto recorded = LocalServerUtil::ParseScript(test::ScriptFolder::Read(folder->ScriptFile(kRecording)));
    ASSERT_TRUE(recorded) << recorded.error().message;
    LocalServerData guide = std::move(recorded).value();
    EXPECT_FALSE(guide.mSelfId.has_value());
    ASSERT_GE(guide.mDatas.size(), 10u);
    EXPECT_EQ(guide.mDatas.front().msg, eMsgId::CMD_S2C_GAME_ENTER);
    EXPECT_EQ(guide.mDatas.back().msg, eMsgId::CMD_S2C_GAME_OVER);
    for (const MsgData& item : guide.mDatas) {
        EXPECT_NE(item.msg, eMsgId::CMD_S2C_GAME_KEEPALIVE);
        EXPECT_EQ(item.clientMs, eMsgId{});
        EXPECT_TRUE(item.onlineChangeData.empty());
    }

    // ---- the preparation: the recording player's seat becomes the placeholder, the triggers come from the log ----
    LocalServerUtil::Change2GuidData(guide);
    auto log = ReadMessageLog(test::ScriptFolder::Read(folder->MessageLog()));
    ASSERT_TRUE(log) << log.error().message;
    auto filled = FillTriggers(guide, *log);
    ASSERT_TRUE(filled) << filled.error().message;
    // The requests that released the answers, in order.
    std::vector<std::pair<eMsgId, eMsgId>> released;
    for (const MsgData& item : guide.mDatas) {
        EXPECT_EQ(item.data.find(LocalServerUtil::byte2HexString(std::span<const uint8_t>(
                      reinterpret_cast<const uint8_t*>(recordedId.data()), recordedId.size()))),
                  std::string::npos)
            << "item " << MsgIdTable::Name(static_cast<int>(item.msg)) << " still names the recording player";
        if (item.handleType == eServerHandleType::eClientTrigger) released.emplace_back(item.clientMs, item.msg);
    }
    const std::vector<std::pair<eMsgId, eMsgId>> kReleased = {
        {eMsgId::CMD_C2S_GAME_ENTER, eMsgId::CMD_S2C_GAME_ENTER},
        {eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK},
        {eMsgId::CMD_C2S_GAME_DISCARD, eMsgId::CMD_S2C_GAME_DISCARD},
        {eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK},
        {eMsgId::CMD_C2S_GAME_DISCARD, eMsgId::CMD_S2C_GAME_DISCARD},
        {eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK},
        {eMsgId::CMD_C2S_GAME_DECLARE, eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME},
    };
    EXPECT_EQ(released, kReleased);
    ASSERT_EQ(LocalServerUtil::Save(guide, kGuide), 0);

    // ---- the replay: another player, a plain in-process connection, the replay server ----
    LogIn("p-42", "Bea", 3000, "");
    std::shared_ptr<LocalServerWeb> replayWeb;
    EnterWith([&replayWeb](Gin13Rummy& owner) {
        replayWeb = std::make_shared<LocalServerWeb>(&owner);
        return replayWeb;
    });
    ASSERT_NE(replayWeb, nullptr);
    ASSERT_EQ(LocalServer::Instance().BeginGuid(kGuideType, kGuide), 0);
    PlayTheRound(false);
    if (HasFatalFailure()) return;
    const auto seated = Game().GetPlayerById("p-42");
    ASSERT_TRUE(seated && seated->mGamePlayer) << "the player sits in the recorded seat";
    EXPECT_EQ(seated->mGamePlayer->info().headinfo().name(), "Bea") << "with their own record";

    jiesuan_view* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(LocalServer::Instance().IsPlaying()) << "the script played to its end";
    ASSERT_EQ(board->mPlayers().size(), 3u);
    EXPECT_EQ(board->mPlayers()[0].mData.id(), "p-42") << "the own win first";
    EXPECT_EQ(board->mPlayers()[0].mData.gold(), LocalServerChangeDataOnline::kSelfGold);
    EXPECT_EQ(board->mPlayers()[0].mData.totalmoney(), LocalServerChangeDataOnline::kSelfTotalMoney);
    EXPECT_EQ(Groups(board->mPlayers()[0].mData), Groups(recordedOver.settles(0)))
        << "the own row shows the recorded declare";
    std::vector<std::string> rivals;
    for (size_t i = 1; i < board->mPlayers().size(); ++i) {
        const game::PlayerSettle& row = board->mPlayers()[i].mData;
        rivals.push_back(row.id());
        EXPECT_EQ(row.gold(), LocalServerChangeDataOnline::kOtherGold);
        EXPECT_EQ(row.misc(), LocalServerChangeDataOnline::kOtherMisc);
        EXPECT_EQ(row.totalmoney(), LocalServerChangeDataOnline::kOtherTotalMoney);
    }
    std::sort(rivals.begin(), rivals.end());
    EXPECT_EQ(rivals, (std::vector<std::string>{"20001", "20002"}));
    for (const auto& row : board->mPlayers()) EXPECT_NE(row.mPlayerItem.Get(), nullptr);
}

}  // namespace
}  // namespace poke
