// The table data, the entry and the connection owner: what outlives a round,
// how a round ends and how the connection is counted and kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/redblack/RedBlackFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

using RedBlackTable = RedBlackFixture;

TEST_F(RedBlackTable, BetLimitsAndTheChipValueBeforeAndAfterTheShow) {
    auto table = Enter();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->mMaxBet, kMaxBet);
    EXPECT_EQ(table->GetWillBetCoinNumber(), 0) << "every chip is worth 0 before the first show";
    PushShow(Show({"a"}, {"b"}));
    // Chip 0 is selected on entry, and the show gives it the value 10.
    EXPECT_EQ(table->GetWillBetCoinNumber(), 10);
    // -1 means that no chip is selected, which is worth 0 and is not used as an index.
    table->SetCurrentSelectChip(-1, false);
    EXPECT_EQ(table->GetWillBetCoinNumber(), 0);

    struct Case {
        int32_t total;
        bool more;
    } cases[] = {{kMaxBet - 1, true}, {kMaxBet, false}, {kMaxBet + 1, false}};
    // The limit itself is excluded: at kMaxBet - 1 one may still bet, at exactly kMaxBet no more.
    for (const Case& c : cases) {
        table->mSelfTotalBetCoin = c.total;
        EXPECT_EQ(table->CanBetMore(), c.more) << c.total;
    }
}

TEST_F(RedBlackTable, TheKeptChipCarriesToTheNextRoundAndIsChipZeroAfterTheConnectionCloses) {
    auto first = Enter();
    PushShow(Show({"a"}, {"b"}));
    // True keeps the chip for later rounds, while false changes only the current table. So chip 1
    // is current for the rest of this round, but the next table starts with 3.
    first->SetCurrentSelectChip(3, true);
    first->SetCurrentSelectChip(1, false);
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    auto second = Table();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->mCurrentSelChip, 3);
    EXPECT_TRUE(RedBlackFightData::mShowData) << "the show outlives the round on the same connection";

    // The quit closes the connection, and with it go the two static values that a mere round end
    // leaves in place: the kept chip and the last show.
    RunQuit(*second);
    Frame();
    EXPECT_EQ(RedBlackFightData::mSelectChipIdx, 0);
    EXPECT_FALSE(RedBlackFightData::mShowData);
    EXPECT_EQ(Enter()->mCurrentSelChip, 0);
}

TEST_F(RedBlackTable, HeadSlotsRefuseIndicesOutsideTheTable) {
    auto table = Enter();
    LogCapture log;
    // Slots run from 0 to 7, so 8 is the first one past the end. A refused read gives an empty id
    // or null, and a refused write changes nothing.
    for (int32_t idx : {-1, 8, 100}) {
        EXPECT_EQ(table->mPlayers.GetHeadId(idx), "") << idx;
        EXPECT_EQ(table->mPlayers.GetHeadData(idx), nullptr) << idx;
        EXPECT_EQ(table->mPlayers.GetHeadUiData(idx), nullptr) << idx;
        table->mPlayers.SetHeadId(idx, "x");
    }
    // Areas run from 0 to 2. The refused gold must appear neither in its area nor in the overall
    // list mGoldObs.
    table->AddAreaGold(3, nullptr);
    EXPECT_TRUE(table->GetGoldByArea(3).empty());
    EXPECT_TRUE(table->mGoldObs.empty());
    // A lower bound only, as a single bad index may be logged by more than one of the calls above.
    EXPECT_GE(log.Count("failed to"), 4);
}

// The ways a round's table ends: each runs its end actions once and leaves
// the next table none.
TEST_F(RedBlackTable, EndActionsRunOncePerEnd) {
    struct Case {
        const char* how;
        std::function<void(RedBlackFixture&, RedBlackFightData&)> end;
    } cases[] = {
        {"quit", [](RedBlackFixture&, RedBlackFightData& t) { RunQuit(t); }},
        {"next round",
         [](RedBlackFixture& f, RedBlackFightData&) {
             f.Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
         }},
        {"closed connection", [](RedBlackFixture&, RedBlackFightData&) { rbWeb::Current()->TryTimeOutCallBack(); }},
    };
    for (const Case& c : cases) {
        auto table = Enter();
        PushShow(Show({"a"}, {"b"}));
        int ran = 0;
        // The counter hangs on the game-over action itself, so ran shows how often the end
        // sequence executed, while the bus tap counts the message separately.
        table->mSingleAction.AddAction(static_cast<int32_t>(RedFightActionName::eGameOver),
                                       static_cast<int32_t>(RedFightActionPos::eChooseRotate), [&ran] { ++ran; });
        BusTap bus({eMsg::eGameOver});
        c.end(*this, *table);
        Frame();
        EXPECT_EQ(ran, 1) << c.how;
        EXPECT_EQ(bus.Count(eMsg::eGameOver), 1) << c.how;
        // The slots must be empty after running; otherwise a second end of the same table would
        // run the action again.
        EXPECT_TRUE(table->mSingleAction.Slots(static_cast<int32_t>(RedFightActionName::eGameOver)).empty()) << c.how;
        if (auto next = Table(); next != table) {
            EXPECT_TRUE(next->mSingleAction.Slots(static_cast<int32_t>(RedFightActionName::eGameOver)).empty())
                << c.how;
        }
        // Closes whatever connection this case left open, so that the next one enters afresh.
        NetMgr::Instance().CloseGameWeb();
        Frame();
    }
}

TEST_F(RedBlackTable, TheEndedRoundsSystemsAreFreedAtTheEndOfTheFrameNotInsideTheHandler) {
    auto first = Enter();
    PushShow(Show({"a"}, {"b"}));
    // Only a weak reference is kept and the strong one is dropped, so the test itself does not
    // keep the old table alive and hide a late release.
    std::weak_ptr<RedBlackFightData> old = first;
    first.reset();
    // The next round's status and a show in one dispatch: the new table takes the show.
    game::BeginGameShow next = Show({"c"}, {"d"}, {1, 2, 3, 4, 5});
    // Both messages wait on the wire and are handled in one Frame, so the show arrives while the
    // old table is still parked and must reach the new one.
    Wire()->Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    Wire()->Push(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, next);
    Frame();
    auto fresh = Table();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->mChipNums, (RBChipValues{1, 2, 3, 4, 5}));
    EXPECT_EQ(fresh->mPlayers.GetHeadId(0), "c");
    EXPECT_EQ(fresh->mSystemList.size(), 1u) << "only the protocol system is built without makers";
    EXPECT_TRUE(old.expired()) << "the old table is freed at the frame's clean-up";
    EXPECT_EQ(RedBlackRoundPark::Count(), 0u);
}

// The server's quit ends the round; the quit action run again on that table
// (the driver leaving it) finds no sender rather than the freed system.
TEST_F(RedBlackTable, AQuitOnAnEndedTableSendsNothing) {
    auto table = Enter();
    PushShow(Show({"a"}, {"b"}));
    Push(eMsgId::CMD_S2C_GAME_QUIT, game::Quit());
    Frame();
    // The test's own pointer keeps the ended table in memory, but its systems and its connection
    // pointer have already been cleared.
    EXPECT_TRUE(table->mSystemList.empty());
    EXPECT_EQ(table->mWeb, nullptr);
    // Taken after the server's quit, so only messages caused by the second quit would raise the
    // count.
    const size_t sent = Wire()->sent.size();
    RunQuit(*table);
    Frame();
    EXPECT_EQ(Wire()->sent.size(), sent);
}

// The registry owns the table, the accessor only finds it: when the client's
// singletons go at exit, the table goes with them, before the engine its
// heads' tweens live in.
TEST_F(RedBlackTable, TheTableGoesWithTheRegistry) {
    // Enter's returned pointer is gone after this statement, so the table lives on only through
    // its owner, the registry.
    std::weak_ptr<RedBlackFightData> table = Enter();
    PushShow(Show({"a"}, {"b"}));
    ASSERT_EQ(RedBlackFightDataUtil::mData(), table.lock().get());
    // No Frame follows: removal from the registry frees the table at once, and the accessor then
    // answers null.
    GlobalData::Instance().Remove(static_cast<int32_t>(eGlobalData::eRedBlackFight));
    EXPECT_TRUE(table.expired());
    EXPECT_EQ(RedBlackFightDataUtil::mData(), nullptr);
}

TEST_F(RedBlackTable, TheEnterRequestCarriesTheMatchAndTheOwnHeadAndNeverLogsTheToken) {
    // Placed before Enter so that it hears everything logged while connecting and sending the
    // request.
    LogCapture log;
    Enter();
    ASSERT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    auto enter = Wire()->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 0x7000 + 7);
    EXPECT_EQ(enter.gameinfo(), "rb-table-1");
    EXPECT_EQ(enter.token(), "secret-token");
    EXPECT_EQ(enter.name(), "Me Myself");
    EXPECT_EQ(enter.avator(), "https://pics.example/me.png");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), kOwnGold);
    // The optional field must be absent altogether, not merely false.
    EXPECT_FALSE(enter.has_reconnect());
    EXPECT_EQ(log.Count("secret-token"), 0);
    EXPECT_EQ(rbWeb::Current()->GetWebUniqueName(), "redBlackFightConnect");
    EXPECT_EQ(rbWeb::Current()->GetHost(), GinEntryUtil::GameAddress("10.1.2.3", 7001));
    EXPECT_EQ(Wire()->connects, 1);
}

TEST_F(RedBlackTable, TheHeartbeatWaitsForTheFirstShow) {
    Enter();
    std::shared_ptr<rbWeb> web = rbWeb::Current();
    EXPECT_FALSE(web->HeartStarted());
    EXPECT_TRUE(web->WaitsForShow());
    PushShow(Show({"a"}, {"b"}));
    EXPECT_TRUE(web->HeartStarted());
    EXPECT_FALSE(web->WaitsForShow());
    // The wait for the show is a one-time subscription, given up as soon as the first show has
    // started the heartbeat.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eRBConnectShow), 0);
}

TEST_F(RedBlackTable, AConnectionClosedBeforeAnyShowLeavesNoSubscriptionAndTheOwnerGoes) {
    auto table = Enter();
    // Weak, so that the test sees when the owner is really released. It outlives the quit until
    // the frame ends, which is why lock() can still be used before Frame.
    std::weak_ptr<rbWeb> web = rbWeb::Current();
    RunQuit(*table);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eRBConnectShow), 0);
    EXPECT_FALSE(web.lock()->HeartStarted());
    EXPECT_FALSE(web.expired()) << "kept to the end of the frame it closed in";
    Frame();
    EXPECT_TRUE(web.expired());
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
}

// The "rb" count never resets on success: made, made, refused (to the lobby), made.
TEST_F(RedBlackTable, EveryThirdReconnectIsRefused) {
    Enter();
    PushShow(Show({"a"}, {"b"}));
    const bool made[] = {true, true, false, true};
    for (size_t i = 0; i < std::size(made); ++i) {
        // Counts the connections made so far; a reconnect that is made adds exactly one and a
        // refused one adds none.
        const size_t before = wires.size();
        // Fetched on every pass because a reconnect replaces the owner. The strong pointer also
        // keeps the old owner alive while its own OnReConnect swaps it out.
        std::shared_ptr<rbWeb> web = rbWeb::Current();
        ASSERT_TRUE(web) << "reconnect " << i + 1;
        BusTap bus({eMsg::eGameOver});
        // False in both outcomes, so the return value does not tell whether a new connection was
        // made. The old round ends either way, with one game-over message.
        EXPECT_FALSE(web->OnReConnect());
        Frame();
        EXPECT_EQ(bus.Count(eMsg::eGameOver), 1) << "reconnect " << i + 1;
        EXPECT_EQ(wires.size() - before, made[i] ? 1u : 0u) << "reconnect " << i + 1;
        EXPECT_EQ(NetMgr::Instance().GetGameWeb() != nullptr, made[i]) << "reconnect " << i + 1;
        if (made[i]) {
            // The new connection sends its enter request once it opens, as an ordinary entry
            // without the reconnect field.
            Wire()->Open();
            EXPECT_EQ(Wire()->connects, 1);
            EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
            EXPECT_FALSE(Wire()->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER).has_reconnect());
        } else {
            // After the refusal no owner is left, so the test enters again to have a connection
            // for the fourth attempt.
            EXPECT_FALSE(rbWeb::Current());
            Enter();
        }
    }
}

TEST_F(RedBlackTable, TheEntryBuildsTheTableUnderKeyTwelveAndAsksForStageZero) {
    int made = 0;
    RedBlackSystemMakers makers;
    // Counts its calls and gives back no system; the entry has to go on without a stage manager.
    makers.stageMgr = [&made]() -> std::unique_ptr<ISystem> {
        ++made;
        return nullptr;
    };
    RedBlackSystemMakers::Set(makers);
    // Listens before Enter, because the stage request is posted during the entry.
    BusTap bus({eMsg::ePlayStage});
    auto table = Enter();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getGlobalDataKey(), 12);
    EXPECT_EQ(table->mSelfId, kSelf);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(bus.Count(eMsg::ePlayStage), 1);
    // The stage id travels as an int32_t, and any_cast by value throws if the sender passes
    // another type, such as the enum.
    EXPECT_EQ(std::any_cast<int32_t>(bus.extras[0]), 0);
    EXPECT_NE(table->mWeb, nullptr);
    EXPECT_EQ(table->mRaiseType, eRBRaiseType::eNone);
}

}  // namespace
}  // namespace poke::test
