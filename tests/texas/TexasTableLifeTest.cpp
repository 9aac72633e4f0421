/*
 * Checks the life of a hold'em table: the ways it ends in the lobby, the new hand and the switch
 * that rebuild it on the same connection, and the failed link that rebuilds it on a new one. The
 * parameterised cases take one way out each and share one list of checks on what must be gone
 * afterwards. Weak pointers, subscriber counts and the counters of CountingSystem show when old
 * objects are freed, and the recorded wire shows what was sent. Old objects go at the end of a
 * frame, so checks on them must follow a finished frame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasTablePark.h"
#include "client/texas/TexasWeb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

std::vector<game::GamePlayer> ThreeSeats() {
    return {TexasTable::Seat(kSelf, 0), TexasTable::Seat("a", 1), TexasTable::Seat("b", 2)};
}

// A system of a later module, as the entry makes it: it counts what reaches it.
class CountingSystem : public SystemBase {
public:
    // Static because the table makes its systems itself and the test holds no pointer to them. The
    // values carry over between tests, so a test zeroes them before use.
    static inline int made = 0, alive = 0, stages = 0;
    static inline std::function<void()> onStage;
    CountingSystem() {
        ++made;
        ++alive;
    }
    ~CountingSystem() override { --alive; }
    // The extra subscription has to be mirrored in UnRegistMsg, or MsgMgr would keep a pointer to
    // a system that is already freed.
    void RegistMsg() override {
        SystemBase::RegistMsg();
        MsgMgr::Instance().Regist(eMsg::ePlayStage, this);
    }
    void UnRegistMsg() override {
        SystemBase::UnRegistMsg();
        MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this);
    }
    bool HandleMsgSub(int32_t, eMsg ms, const std::any&) override {
        if (ms != eMsg::ePlayStage) return false;
        ++stages;
        if (onStage) onStage();
        return false;
    }
};

struct EndRow {
    // This is also the suffix of the test's name, so it must be unique among the rows and use only
    // letters, digits and underscores.
    const char* name;
    std::function<void(TexasTable&)> leave;
    // What waits in the lobby: a toast, or a box's title and text.
    std::string toast, boxTitle, boxText;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

class TexasWaysOut : public TexasTable, public ::testing::WithParamInterface<EndRow> {};

TEST_P(TexasWaysOut, EachEndsInTheLobbyWithItsNoticeAndLeavesNothingBehind) {
    const EndRow& row = GetParam();
    // Taken before the table is entered, so the later check compares with the subscribers that
    // were already there and not with zero.
    const int gameOverBefore = MsgMgr::Instance().SubscriberCount(eMsg::eGameOver);
    Seated(ThreeSeats());
    Begin(ThreeSeats(), 100, kSelf);
    // A card object in use, as the stages hold them.
    GameObjectPool<TexasCardSingleGet>::SetPool([this] { return world.CreateObject("card"); },
                                                [](engine::GameObject* ob) { ob->SetActive(false); });
    // One card has to be in use on leaving, or the held count of 0 at the end would prove nothing.
    ASSERT_NE(TexasCardSingleGet::Instance().GetSingleCard(0x11, nullptr), nullptr);
    // A weak pointer does not keep the owner alive, so its end can be seen. The wire is held by a
    // shared pointer instead, so its record can still be read after the connection is gone.
    std::weak_ptr<TexasWeb> owner = TexasWeb::Current();
    std::shared_ptr<TableWire> wire = wires.back();
    row.leave(*this);
    Frame();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    EXPECT_TRUE(owner.expired()) << "the connection owner goes with its connection";
    for (eMsgId id : TexasNetSystem::HandledIds()) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 0u) << int(id);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGameOver), gameOverBefore);
    EXPECT_EQ(TexasCardSingleGet::Instance().HeldCount(), 0u);
    EXPECT_EQ(TexasTablePark::Count(), 0u);
    ASSERT_NE(Data(), nullptr) << "the last hand's data stays registered";
    EXPECT_TRUE(Data()->mSystems.empty()) << "its ended systems are freed";
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_GE(Heard(1), 1) << "the lobby's music";
    if (!row.toast.empty()) {
        EXPECT_EQ(netTips->tips, std::vector<std::string>{row.toast});
    }
    if (!row.boxTitle.empty()) {
        std::vector<Box> boxes = OpenedBoxes(2);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, row.boxTitle);
        EXPECT_EQ(boxes[0].text, row.boxText);
    }
    // Nothing of the table answers a late frame.
    LogCapture log;
    // The capture starts after the table has been left, so it judges this late turn message alone.
    Turn("a");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TexasWaysOut,
    ::testing::Values(
        EndRow{"lackOfGoldPrompt",
               [](TexasTable& table) {
                   // Number 166 brings the same box as the no-money message, while 58 in the next
                   // row becomes a toast with that number in its name.
                   common::CommonPrompt p;
                   p.set_promptno(166);
                   table.Push(eMsgId::CMD_S2C_COMMON_PROMPT, p);
               },
               "", "SHARED_22", "TIPS_LACK_GOLD_2"},
        // The prompt's own number names its text (the frame's code is 0 on every prompt that arrives).
        EndRow{"otherPrompt",
               [](TexasTable& table) {
                   common::CommonPrompt p;
                   p.set_promptno(58);
                   table.Push(eMsgId::CMD_S2C_COMMON_PROMPT, p);
               },
               "SERVER_ERROR_58", "", ""},
        EndRow{"noMoney", [](TexasTable& table) { table.PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); }, "", "SHARED_22",
               "TIPS_LACK_GOLD_2"},
        EndRow{"trusteeshipEnd", [](TexasTable& table) { table.PushEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT); }, "",
               "OVERTIME_tips_1", "OVERTIME_tips_2"},
        EndRow{"enterError",
               [](TexasTable& table) {
                   game::EnterGameRsp reply;
                   // Here the toast's number does come from the frame's code, passed as the third
                   // argument; the reply itself is left unfilled.
                   table.Push(eMsgId::CMD_S2C_GAME_ENTER, reply, 169);
               },
               "SERVER_ERROR_169", "", ""},
        EndRow{"quitAction", [](TexasTable&) { TexasNetSystem::QuitTable(); }, "", "", ""}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(TexasTable, ASwitchErrorShowsItsToastAndTheTableGoesOn) {
    Seated(ThreeSeats());
    TexasData* before = Data();
    // Code 169 ends the stay when it comes with an enter reply. With a switch reply it gives only
    // a toast, and the same data object stays in use.
    for (uint16_t code : {uint16_t{169}, uint16_t{52}}) {
        game::SwitchTableRsp reply;
        Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, reply, code);
        EXPECT_EQ(netTips->tips.back(), "SERVER_ERROR_" + std::to_string(code));
    }
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 0);
    Turn("a");
    EXPECT_EQ(Data()->mTurnId, "a");
}

TEST_F(TexasTable, TheNextHandKeepsTheConnectionCarriesItsStaticsAndFreesTheOldTableAfterTheFrame) {
    TexasSystemMakers makers;
    makers.stages = [] { return SystemBase::Create<CountingSystem>(); };
    TexasSystemMakers::Set(makers);
    CountingSystem::made = CountingSystem::alive = CountingSystem::stages = 0;
    Seated(ThreeSeats());
    Begin(ThreeSeats(), 100, kSelf);
    game::S2CTexasAutoBuyGold buy;
    buy.set_changedstate(true);
    buy.set_minbetchip(100);
    Push(eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, buy);
    std::weak_ptr<TexasData> old = TexasDataUtil::Shared();
    std::shared_ptr<IWebFuction> link = NetMgr::Instance().GetGameWeb();
    bool oldAliveWhileBuilding = false;
    int oldGameOver = 0;
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eGameOver, 99, [&] { ++oldGameOver; });
    // This runs while the new stage system handles its message. The old data must still be alive
    // and Data() must already be another object. The pointer from lock() is a temporary, so it
    // does not prolong the old data's life.
    CountingSystem::onStage = [&] { oldAliveWhileBuilding = !old.expired() && Data() != old.lock().get(); };
    const int stagesBefore = CountingSystem::stages;

    game::PrepareNextRound next;
    *next.add_players() = Seat(kSelf, 0);
    *next.add_players() = Seat("c", 3);
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    // The lambda refers to locals of this test while onStage is static, so it is emptied as soon
    // as the push is over.
    CountingSystem::onStage = nullptr;

    EXPECT_TRUE(oldAliveWhileBuilding) << "the new table is built while the old one is still whole";
    EXPECT_TRUE(old.expired()) << "freed at the frame's end";
    EXPECT_EQ(oldGameOver, 1);
    // One system was made for each table, and the first is destroyed with its table: 2 - 1 = 1
    // alive.
    EXPECT_EQ(CountingSystem::made, 2);
    EXPECT_EQ(CountingSystem::alive, 1);
    EXPECT_EQ(CountingSystem::stages, stagesBefore + 1) << "only the new stage system hears the new stage 0";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), link);
    EXPECT_EQ(wires.size(), 1u);
    ASSERT_EQ(TexasData::mPlayerDatas.size(), 2u);
    EXPECT_EQ(TexasData::mPlayerDatas[1].info().roleid(), "c");
    EXPECT_TRUE(TexasData::mAutoBuyInCache.changedstate());
    EXPECT_EQ(TexasData::mAutoBuyInCache.minbetchip(), 100);
    // Exactly one handler for each id: none would mean that clearing the old table also removed
    // the new one's, two that the old one stayed.
    for (eMsgId id : TexasNetSystem::HandledIds()) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << int(id);
    EXPECT_EQ(Data()->mTotalBet, 0);
    EXPECT_EQ(Data()->mPlayer.Players().size(), 0u) << "the heads seat the carried players when the view comes";
    // The makers are static as well, so later tests must not find the counting one still set.
    TexasSystemMakers::Set({});
}

TEST_F(TexasTable, ASwitchKeepsTheConnectionAndALaterReconnectEntersTheNewTable) {
    Seated(ThreeSeats());
    game::SwitchTableRsp reply;
    reply.set_gameid(0x7777);
    *reply.mutable_game_data()->add_players() = Seat(kSelf, 2);
    Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, reply);
    EXPECT_EQ(wires.size(), 1u);
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 0x7777);
    ASSERT_EQ(TexasData::mPlayerDatas.size(), 1u);
    // Filled by hand so that the clearing on reconnect can be seen: the cached flag goes from true
    // to false, and the players from one to none.
    game::S2CTexasAutoBuyGold buy;
    buy.set_changedstate(true);
    Data()->mAutoBuyIn = buy;
    TexasData::mAutoBuyInCache = buy;

    // The link fails: a new table on a new connection enters the new id, without the statics.
    TexasData* switched = Data();
    EXPECT_FALSE(TexasWeb::Current()->OnReConnect());
    Frame();
    EXPECT_NE(Data(), switched);
    ASSERT_EQ(wires.size(), 2u);
    EXPECT_EQ(wires[0]->asyncCloses, 1);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    // Wire() now means the second connection. The enter message sent once it opens must carry
    // 0x7777 from the switch, not the first table's id.
    Wire().Open();
    game::EnterGame enter = Wire().Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 0x7777);
    EXPECT_TRUE(TexasData::mPlayerDatas.empty());
    EXPECT_FALSE(TexasData::mAutoBuyInCache.changedstate());
}

TEST_F(TexasTable, TwoWaysOutInOneStayLeaveOnce) {
    Seated(ThreeSeats());
    std::shared_ptr<TableWire> wire = wires.back();
    int quits = 0;
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eGameQuit, 99, [&] { ++quits; });
    TexasNetSystem::QuitTable();
    // Called again before a frame has run: the quit message, the lobby view and the quit action
    // must still come once each.
    TexasNetSystem::QuitTable();
    Frame();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace poke::test
