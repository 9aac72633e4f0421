/*
 * Posts the table's button messages on the bus and reads the requests that TeenPattiNetSystem
 * makes of them. Wire is set as NetMgr's game connection and keeps each request's id and bytes,
 * which Body parses back into a message. What is sent depends on the panel flags and player
 * records in mData, so the tests set those before posting. Refusals show up as an empty wire,
 * sometimes with a toast in the TipsMessage queue.
 */
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/table/gamechat_view_v1.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiNetSystem.h"
#include "client/ui/TipsMessage.h"
#include "game.pb.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Seat;

// The game connection: every request with its bytes.
class Wire : public IWebFuction {
public:
    struct Sent {
        eMsgId ms;
        std::string bytes;
    };
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    // The message is serialized at once, so the record does not depend on the caller's object
    // after the call. A null message is kept as empty bytes, the same as a message with no fields
    // set.
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        sent.push_back({ms, ob ? ob->SerializeAsString() : std::string()});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    template <typename T>
    T Body(size_t i) const {
        // An index past the end throws from at(). A failed parse marks the test as failed but
        // still returns the message, so the checks after it go on.
        T msg;
        EXPECT_TRUE(msg.ParseFromString(sent.at(i).bytes));
        return msg;
    }
    std::vector<Sent> sent;
};

// Counts the side show confirmations posted on the bus, from construction to destruction.
class Affirms : public IMsg {
public:
    Affirms() { MsgMgr::Instance().Regist(eMsg::eTPClickThanCardAffirm, this); }
    ~Affirms() override {
        // The instance is asked for only if the bus still exists, so destruction does not bring up
        // a new one.
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eTPClickThanCardAffirm, this);
    }
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++count;
        return false;
    }
    int count = 0;
};

class TeenPattiRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mData = EnterTable();
        mWire = std::make_shared<Wire>();
        NetMgr::Instance().SetGameWeb(mWire);
        mSystem = SystemBase::Create<TeenPattiNetSystem>();
    }
    // Payload types matter to the receiver: an int32_t and a string in the std::any are different
    // answers, as the side show test shows.
    void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    static int Toasts() { return static_cast<int>(TipsMessage::Instance().Queue().size()); }

    // Members are destroyed in reverse order, so the system goes first, then the test's hold on
    // the connection and on the table data.
    std::shared_ptr<TeenPattiData> mData;
    std::shared_ptr<Wire> mWire;
    std::unique_ptr<TeenPattiNetSystem> mSystem;
};

TEST_F(TeenPattiRequestsTest, EachButtonsPostBecomesItsRequest) {
    // The bet rate on the panel becomes the multiple of the raise request below.
    mData->mPanel.mBetRate = 2;
    Post(eMsg::eTP1SeeCard);
    Post(eMsg::eTP1MakeBet);
    Post(eMsg::eTP1DiscardPack);
    Post(eMsg::eSwitchTable);
    game::RoomChat chat;
    chat.set_id("me");
    chat.set_enummessage(3);
    Post(eMsg::eGameChat, chat);
    Post(eMsg::eQuitGame);
    // Stops the test here if a request is absent, since the checks below index the list by the
    // order of the posts.
    ASSERT_EQ(mWire->sent.size(), 6u);
    EXPECT_EQ(mWire->sent[0].ms, eMsgId::CMD_C2S_GAME_IS_WATCH);
    EXPECT_EQ(mWire->Body<game::WatchPoker>(0).role(), "me");
    EXPECT_EQ(mWire->sent[1].ms, eMsgId::CMD_C2S_GAME_RAISE);
    EXPECT_EQ(mWire->Body<game::Raise>(1).role(), "me");
    EXPECT_EQ(mWire->Body<game::Raise>(1).multiple(), 2);
    EXPECT_EQ(mWire->sent[2].ms, eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND);
    EXPECT_EQ(mWire->Body<game::DropCurRound>(2).id(), "me");
    EXPECT_EQ(mWire->sent[3].ms, eMsgId::CMD_C2S_GAME_SWITCH_TABLE);
    EXPECT_TRUE(mWire->sent[3].bytes.empty());
    EXPECT_EQ(mWire->sent[4].ms, eMsgId::CMD_C2S_GAME_CHAT);
    EXPECT_EQ(mWire->Body<game::RoomChat>(4).enummessage(), 3);
    EXPECT_EQ(mWire->sent[5].ms, eMsgId::CMD_C2S_GAME_QUIT);
    EXPECT_FALSE(mWire->Body<game::Quit>(5).has_quit());
}

// Only the integer 1 agrees. 0, 2 and -1 still send an answer, with status false, while a payload
// that is no int32_t sends nothing.
TEST_F(TeenPattiRequestsTest, TheSideShowAnswerIsYesOnlyForOne) {
    struct Case {
        std::any extra;
        int sent;
        bool status;
    } cases[] = {{int32_t{1}, 1, true}, {int32_t{0}, 1, false}, {int32_t{2}, 1, false}, {int32_t{-1}, 1, false},
                 {std::string("1"), 0, false}};
    for (const auto& c : cases) {
        mWire->sent.clear();
        Post(eMsg::eTPAffirmThanCard, c.extra);
        ASSERT_EQ(static_cast<int>(mWire->sent.size()), c.sent);
        if (c.sent == 0) continue;
        EXPECT_EQ(mWire->sent[0].ms, eMsgId::CMD_C2S_GAME_SHOWASK);
        EXPECT_EQ(mWire->Body<game::AgreeStatua>(0).status(), c.status);
    }
}

TEST_F(TeenPattiRequestsTest, BetAndPackWaitForTheOwnSideShowAndBetNeedsMoney) {
    // While the own side show is open, both posts are dropped silently: no request and no toast.
    mData->mPanel.mIsInThanCard = true;
    Post(eMsg::eTP1DiscardPack);
    Post(eMsg::eTP1MakeBet);
    EXPECT_TRUE(mWire->sent.empty());
    EXPECT_EQ(Toasts(), 0);

    mData->mPanel.mIsInThanCard = false;
    // Lacking gold refuses the bet with one toast of 5 seconds, unlike the silent refusal above.
    mData->mPanel.mIsGoldLack = true;
    Post(eMsg::eTP1MakeBet);
    EXPECT_TRUE(mWire->sent.empty());
    ASSERT_EQ(Toasts(), 1);
    EXPECT_FLOAT_EQ(TipsMessage::Instance().Queue().front()._time, 5.f);
    Post(eMsg::eTP1DiscardPack);  // packing costs nothing
    EXPECT_EQ(mWire->sent.size(), 1u);
}

// With two survivors a show is open to a blind player. With more, both the own player and the last
// survivor must have seen their cards, so one blind hand of the two is enough to refuse. Lacking
// gold or an open side show refuses in either case, but only the lack of gold raises a toast.
TEST_F(TeenPattiRequestsTest, TheShowGate) {
    struct Case {
        const char* name;
        std::vector<game::GamePlayer> seats;
        std::vector<std::string> seen;  // "me" sets the panel's own flag too
        std::vector<std::string> packed;
        bool goldLack;
        bool inSideShow;
        bool sent;
    } cases[] = {
        {"two left, both blind: a show", {Seat("me", 0), Seat("a", 1)}, {}, {}, false, false, true},
        {"three left, own seen, last blind", {Seat("me", 0), Seat("a", 1), Seat("b", 2)}, {"me"}, {}, false, false,
         false},
        {"three left, last seen, own blind", {Seat("me", 0), Seat("a", 1), Seat("b", 2)}, {"b"}, {}, false, false,
         false},
        {"three left, both seen: a side show", {Seat("me", 0), Seat("a", 1), Seat("b", 2)}, {"me", "b"}, {}, false,
         false, true},
        // The last survivor is the highest seat still in: c packed, b decides.
        {"the last one packed", {Seat("me", 0), Seat("a", 1), Seat("b", 2), Seat("c", 3)}, {"me", "b"}, {"c"}, false,
         false, true},
        {"the highest seat in is blind", {Seat("me", 0), Seat("a", 1), Seat("b", 2), Seat("c", 3)}, {"me", "b"},
         {"a"}, false, false, false},
        {"a watcher does not count", {Seat("me", 0), Seat("a", 1), Seat("w", 2, true)}, {}, {}, false, false, true},
        {"money lacks", {Seat("me", 0), Seat("a", 1)}, {}, {}, true, false, false},
        {"already asked", {Seat("me", 0), Seat("a", 1)}, {}, {}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The system from SetUp stays while the table is replaced, so the gate has to read the
        // table that is current when the message is posted.
        mData = EnterTable();
        mData->mPlayers.RebuildWarpPlayer(c.seats);
        for (const auto& id : c.seen) {
            mData->mPlayers.SetSeeCardState(id);
            // The own player's seen state is held twice, in the record and on the panel, and the
            // two are kept in step here.
            if (id == "me") mData->mPanel.mIsSee = true;
        }
        for (const auto& id : c.packed) mData->mPlayers.SetPackCardState(id);
        mData->mPanel.mIsGoldLack = c.goldLack;
        mData->mPanel.mIsInThanCard = c.inSideShow;
        mData->mPanel.mBetRate = 2;
        mWire->sent.clear();
        TipsMessage::Instance().ClearTips();
        // Made anew for each case so its count starts at 0; the wire and the toasts are cleared
        // above for the same reason.
        Affirms affirms;
        Post(eMsg::eTPThanCardClick);
        ASSERT_EQ(mWire->sent.size(), c.sent ? 1u : 0u);
        // The confirmation on the bus goes with the request: a refused click posts none.
        EXPECT_EQ(affirms.count, c.sent ? 1 : 0);
        EXPECT_EQ(Toasts(), c.goldLack ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(mWire->sent[0].ms, eMsgId::CMD_C2S_GAME_RATIO_CARD);
            EXPECT_EQ(mWire->Body<game::RatioCard>(0).multiple(), 2);
        }
    }
}

TEST_F(TeenPattiRequestsTest, NothingIsSentDuringAReplayOrWithoutAConnection) {
    mSystem->SetStopSendMsg(true);
    for (eMsg ms : {eMsg::eTP1SeeCard, eMsg::eTP1MakeBet, eMsg::eTP1DiscardPack, eMsg::eSwitchTable,
                    eMsg::eQuitGame, eMsg::eTPThanCardClick})
        Post(ms);
    // Posted apart from the loop because this message needs an integer payload to count as an
    // answer.
    Post(eMsg::eTPAffirmThanCard, int32_t{1});
    EXPECT_TRUE(mWire->sent.empty());
    // The chat views' hook does not wait for the replay.
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    game::RoomChat chat;
    chat.set_id("me");
    chat.set_messagecontext("hi");
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    ASSERT_EQ(mWire->sent.size(), 1u);
    EXPECT_EQ(mWire->Body<game::RoomChat>(0).messagecontext(), "hi");

    // The stop is lifted first, so it is the absent connection alone that holds back the next two
    // requests. The count stays at 1 from the chat sent during the replay.
    mSystem->SetStopSendMsg(false);
    NetMgr::Instance().SetGameWeb(nullptr);
    Post(eMsg::eQuitGame);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    EXPECT_EQ(mWire->sent.size(), 1u);

    // After the game's end nothing reaches the system.
    NetMgr::Instance().SetGameWeb(mWire);
    // The connection was put back just before, so a count still at 1 shows that the system no
    // longer reacts, not that there was nowhere to send.
    Post(eMsg::eGameOver);
    Post(eMsg::eQuitGame);
    EXPECT_EQ(mWire->sent.size(), 1u);
}

}  // namespace
}  // namespace poke
