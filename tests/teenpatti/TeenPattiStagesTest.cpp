/*
 * Plays whole Teen Patti rounds through the stage machine and checks what each stage asks of the
 * refreshers, the heads, the connection and the lobby. A round is entered from the lobby and
 * seated by a framed enter reply; after that a stage is requested directly, or a server message is
 * fed that leads to one. Requests are read back from a log of bus messages, where their order
 * counts as much as their content. An ended round is kept until the next frame's clean-up, so
 * loops that play several rounds end each one and step a frame before starting another.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenPattiStageMgrSystem.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiEntryFixture.h"

namespace poke {
namespace {

using test::BusLog;
using test::OpenedCount;
using test::OrderedWire;
using test::TableWire;

constexpr double kFrame = 1.0 / 30;

// The small margin keeps rounding from adding a step. Ninety additions of 1/30 may end just below
// 3.0, and without the margin that would run a 91st frame; Frames(kFrame) likewise steps exactly
// once.
void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine::Engine::Instance().Step(kFrame);
}

game::GamePlayer Named(const std::string& id, int32_t pos, bool watcher = false) {
    game::GamePlayer p = test::Seat(id, pos, watcher);
    p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
    return p;
}

// What the stages asked of the refreshers and heads, as "fresh:K", "force:K"
// and "result:T", in order.
std::vector<std::string> Asks(const BusLog& bus) {
    // Messages of other kinds are left out, so the result can be shorter than bus.seen. The
    // pointer form of any_cast gives null on a type mismatch instead of throwing, so an extra of
    // an unexpected type shows up as "fresh:?" in the comparison rather than ending the test.
    std::vector<std::string> out;
    for (size_t i = 0; i < bus.seen.size(); ++i) {
        const std::any& extra = bus.extras[i];
        std::string value = "?";
        if (const auto* key = std::any_cast<eTeenPattiUI>(&extra)) value = std::to_string(static_cast<int>(*key));
        if (const auto* type = std::any_cast<ResuitFreshType>(&extra)) value = std::to_string(static_cast<int>(*type));
        switch (bus.seen[i]) {
            case eMsg::eFreshUI: out.push_back("fresh:" + value); break;
            case eMsg::eForceFreshUI: out.push_back("force:" + value); break;
            case eMsg::eFreshHeadResult: out.push_back("result:" + value); break;
            default: break;
        }
    }
    return out;
}

// Server traffic goes in as framed bytes, so the id, the result code and the parsing all take the
// network manager's own route. The handlers have finished when a feed returns, which is why
// expectations can follow at once.
class TeenPattiStagesTest : public test::TeenPattiTableTest {
public:
    void Feed(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        // Partial serialization lets a case fill only the fields it cares about; the full form
        // would object to a required field left unset.
        NetMgr::Instance().HandleMsg(TableWire::Frame(id, body.SerializePartialAsString(), code));
    }
    void FeedEmpty(eMsgId id, uint16_t code = 0) { NetMgr::Instance().HandleMsg(TableWire::Frame(id, {}, code)); }

protected:
    // The table the lobby entered, the link open and the own player seated at
    // server seat 3 with rivals a (4) and b (0).
    std::shared_ptr<TeenPattiData> Seated(bool gem) {
        auto data = EnterFromLobby(gem);
        Wire()->Open();
        game::EnterGameRsp enter;
        *enter.add_players() = Named("a", 4);
        *enter.add_players() = Named(test::kSelf, 3);
        *enter.add_players() = Named("b", 0);
        Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
        return data;
    }
    // A sample of three message ids stands for the round's handlers: 0 means the ended round has
    // taken its own off the network manager.
    static size_t TableHandlers() {
        size_t n = 0;
        for (eMsgId id : {eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_RAISE, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND})
            n += NetMgr::Instance().HandlerCount(id);
        return n;
    }
};

TEST_F(TeenPattiStagesTest, AStageRequestPlaysThatStageOnceAndAnythingElseIsLoggedAndIgnored) {
    auto data = Seated(false);
    test::LogCapture log;
    // The number 2 and ePlay name the same stage, so the request further down counts as a repeat.
    Stage(2);
    EXPECT_TRUE(data->mIsPlayStage);
    // A repeated turn message does not start the play again.
    data->mIsPlayStage = false;
    // The flag was cleared by hand, so a second start would show by setting it again. It staying
    // false, together with the log line, proves that the running stage was left alone.
    Stage(eTeenPattiStage::ePlay);
    EXPECT_FALSE(data->mIsPlayStage);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "stage:2已经运行起来了!"));
    data->mIsPlayStage = true;
    struct Bad {
        std::any extra;
        const char* logged;
    };
    // 6 and -1 have the right type but name no stage. The string "2" is not converted to a number,
    // and an empty extra has nothing to read; both end in the same complaint.
    const Bad bad[] = {{std::any(int32_t{6}), "stage is null:6"},
                       {std::any(int32_t{-1}), "stage is null:-1"},
                       {std::any(std::string("2")), "carries no stage id"},
                       {std::any(), "carries no stage id"}};
    for (const Bad& b : bad) {
        MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, b.extra);
        EXPECT_TRUE(log.Has(engine::LogType::Error, b.logged)) << b.logged;
        // The play goes on.
        EXPECT_TRUE(data->mIsPlayStage) << b.logged;
    }
    Stage(eTeenPattiStage::eSettlement);
    EXPECT_FALSE(data->mIsPlayStage);
    EXPECT_TRUE(data->mIsSettleStage);
}

TEST_F(TeenPattiStagesTest, TheRoundBeginFliesEverySeatsBootThenTheLastLandingShowsThePot) {
    for (const bool gem : {false, true}) {
        SCOPED_TRACE(gem ? "gem" : "gold");
        auto data = Seated(gem);
        // The heads' seat map, as the head position calculation fills it.
        data->mUiId2HeadId = {{0, test::kSelf}, {1, "a"}, {2, "b"}};
        data->mGameBeginData.set_basic(50);
        // Both nodes are put in the opposite of the expected state, so the checks below can only
        // pass if the stage really switches them.
        ViewNode("constNode/willBegin_tr")->SetActive(true);
        ViewNode("deskChips_tr/deskNode_tr")->SetActive(false);
        // The log starts after the seating, so requests made while entering the table are not in
        // it.
        BusLog bus({eMsg::eFreshUI, eMsg::eForceFreshUI});
        Stage(eTeenPattiStage::eRoundBegin);
        EXPECT_FALSE(ViewNode("constNode/willBegin_tr")->activeSelf());
        // Only refresh 6 is asked for at this point. Refresh 0 has to wait until the last chip's
        // event runs, or the pot would show before the chips arrive.
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:6"}));
        auto& chips = data->mUiData.GetBetsAniInfos();
        ASSERT_EQ(chips.size(), 3u);
        std::vector<std::string> roles;
        // Each chip carries the boot of 50, but of the three only index 2 has an event (2 + 1 ==
        // 3). One event on the last chip is enough to show the pot once.
        for (size_t i = 0; i < chips.size(); ++i) {
            roles.push_back(chips[i]->mRoleId);
            EXPECT_EQ(chips[i]->mBets, 50);
            EXPECT_EQ(static_cast<bool>(chips[i]->mEvent), i + 1 == chips.size()) << i;
        }
        // This is the order in which Seated adds the players, not that of the head map, which
        // starts with the own player.
        EXPECT_EQ(roles, (std::vector<std::string>{"a", test::kSelf, "b"}));
        bus.Clear();
        // Running the event by hand plays the landing of the last chip, so no flight has to be
        // waited for.
        chips.back()->mEvent();
        engine::GameObject* desk = ViewNode("deskChips_tr/deskNode_tr");
        EXPECT_TRUE(desk->activeSelf());
        // The desk holds an effect for either currency, and exactly one of them is on: gold on the
        // first pass, gem on the second.
        EXPECT_EQ(desk->Find("glodsEffect")->activeSelf(), !gem);
        EXPECT_EQ(desk->Find("gemEffect")->activeSelf(), gem);
        EXPECT_EQ(engine::RectTransform::Of(ViewNode("deskChips_tr"))->localPosition(), glm::vec3(35.5f, 95.5f, 0.f));
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:0"}));
        // Leaving the stage finishes a deal still running.
        bus.Clear();
        Stage(eTeenPattiStage::ePlay);
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"force:6"}));
        // Going back to the lobby and stepping one frame clears this round away before the loop
        // enters the gem table.
        Stage(eTeenPattiStage::eBack2Lobby);
        Frames(kFrame);
    }
}

TEST_F(TeenPattiStagesTest, ARoundBeginWithNobodySeatedQueuesNoChipAndLeavesTheDeskAlone) {
    auto data = EnterFromLobby(false);
    game::EnterGameRsp enter;
    *enter.add_players() = Named(test::kSelf, 3, true);
    // The only player in the reply is a watcher, who pays no boot. Without chips there is no last
    // landing, and so nothing that could switch the desk on.
    Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    ViewNode("deskChips_tr/deskNode_tr")->SetActive(false);
    Stage(eTeenPattiStage::eRoundBegin);
    EXPECT_TRUE(data->mUiData.GetBetsAniInfos().empty());
    EXPECT_FALSE(ViewNode("deskChips_tr/deskNode_tr")->activeSelf());
}

// A plain end turns the hands at once and shows the results a second later;
// a forced end shows its banner first and waits for its callback.
TEST_F(TeenPattiStagesTest, TheSettlementTurnsTheHandsThenAfterOneSecondShowsTheResults) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "plain");
        auto data = Seated(false);
        // The flag is set before the stage is requested, because the settlement picks its path as
        // it starts.
        data->mIsForceSettle = forced;
        Stage(eTeenPattiStage::ePlay);
        BusLog bus({eMsg::eFreshUI, eMsg::eForceFreshUI, eMsg::eFreshHeadResult});
        Stage(eTeenPattiStage::eSettlement);
        EXPECT_TRUE(data->mIsSettleStage);
        if (forced) {
            EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:8"}));
            // Three seconds are well past the one-second wait of a plain end. The list staying at
            // "fresh:8" shows that a forced end waits for the callback and not for a timer.
            Frames(3.0);
            EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:8"}));
            ASSERT_NE(data->mUiData.GetSetteEventData(), nullptr);
            // With the banner's request dropped from the log, both kinds of end share the
            // expectations from here on.
            bus.Clear();
            data->mUiData.GetSetteEventData()->_callback();
        }
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:1", "fresh:2"}));
        // 0.9 s and then 0.2 s more enclose the one-second mark: 27 frames are still short of it,
        // 33 are past it. For a forced end the second is counted from the callback, not from the
        // start of the stage.
        Frames(0.9);
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:1", "fresh:2"}));
        Frames(0.2);
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:1", "fresh:2", "result:1", "fresh:7", "fresh:9"}));
        bus.Clear();
        Stage(eTeenPattiStage::eBack2Lobby);
        // Leaving asks for refresh 2 again, this time by force, and clears the settle flag.
        EXPECT_EQ(Asks(bus), (std::vector<std::string>{"force:2"}));
        EXPECT_FALSE(data->mIsSettleStage);
        Frames(kFrame);
    }
}

TEST_F(TeenPattiStagesTest, LeavingBeforeTheSettlementsSecondDropsItsResults) {
    auto data = Seated(false);
    BusLog bus({eMsg::eFreshUI, eMsg::eForceFreshUI, eMsg::eFreshHeadResult});
    Stage(eTeenPattiStage::eSettlement);
    // The stage is left halfway through its second. The 2 s that follow pass the due time, so a
    // timer still alive would add "result:1", "fresh:7" and "fresh:9" to the list.
    Frames(0.5);
    Stage(eTeenPattiStage::eBack2Lobby);
    Frames(2.0);
    EXPECT_EQ(Asks(bus), (std::vector<std::string>{"fresh:1", "fresh:2", "force:2"}));
    EXPECT_FALSE(data->mIsSettleStage);
}

// The next hand and a table switch: the old round ends inside its own
// network handler and stage machine; a new one of the same kind takes over
// the same connection, and the old one is freed only at the frame's clean-up.
TEST_F(TeenPattiStagesTest, ANextRoundBuildsAFreshTableOfTheSameKindOnTheSameConnection) {
    struct Case {
        const char* what;
        bool gem;
        bool switchTable;
    };
    const Case cases[] = {{"next hand, gold", false, false},
                          {"next hand, gem", true, false},
                          {"table switch, gold", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a weak pointer is kept, since a shared one would hold the old data alive and the
        // expiry check after the frame could not succeed.
        std::weak_ptr<TeenPattiData> old = Seated(c.gem);
        // These counts are taken before the message, so that a second connection, a second enter
        // request or an extra view would show as a difference.
        const size_t wires = mWires.size();
        const int views = OpenedCount("teenPatti_view");
        const size_t enters = Wire()->Count(eMsgId::CMD_C2S_GAME_ENTER);
        if (c.switchTable) {
            game::SwitchTableRsp reply;
            // A switch reply carries a new game id and nests its players in game_data, while a
            // next-round message lists them directly. The match info has to take over the new id.
            reply.set_gameid(0x5000 + 77);
            *reply.mutable_game_data()->add_players() = Named(test::kSelf, 1);
            *reply.mutable_game_data()->add_players() = Named("c", 2);
            Feed(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, reply);
            EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 0x5000 + 77);
        } else {
            game::PrepareNextRound next;
            *next.add_players() = Named(test::kSelf, 3);
            *next.add_players() = Named("c", 4);
            Feed(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
        }
        std::shared_ptr<TeenPattiData> now = TeenPattiDataUtil::Shared();
        ASSERT_NE(now, nullptr);
        // Both rounds' data must exist at once for the address comparison to mean anything: had
        // the old block been freed, the new one could have landed on the same address.
        ASSERT_FALSE(old.expired());
        EXPECT_NE(now.get(), old.lock().get());
        EXPECT_EQ(now->mIsGemTable, c.gem);
        EXPECT_TRUE(now->mIsInGame);
        EXPECT_EQ(now->mSystemList.size(), 4u);
        ASSERT_NE(now->mPlayers.GetPlayerById("c"), nullptr);
        // Positions are counted from the own seat: 4 - 3 = 1 for the next hand and 2 - 1 = 1 for
        // the table switch.
        EXPECT_EQ(now->mPlayers.GetPlayerById("c")->mPos, 1);
        EXPECT_EQ(now->mPlayers.GetPlayerById("a"), nullptr);
        EXPECT_EQ(OpenedCount("teenPatti_view"), views + 1);
        // The same connection, no second enter.
        EXPECT_EQ(mWires.size(), wires);
        EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_ENTER), enters);
        EXPECT_EQ(Wire()->asyncCloses, 0);
        // Only the new round's machine and handlers answer now.
        Stage(eTeenPattiStage::ePlay);
        EXPECT_TRUE(now->mIsPlayStage);
        // Locking the old pointer works only because no frame has been stepped since the message.
        EXPECT_FALSE(old.lock()->mIsPlayStage);
        // One handler, not two: the old round has given up its own although its data is still
        // there.
        EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_GAME_RAISE), 1u);
        Frames(kFrame);
        EXPECT_TRUE(old.expired());
        Stage(eTeenPattiStage::eBack2Lobby);
        Frames(kFrame);
    }
}

TEST_F(TeenPattiStagesTest, TheOldRoundsSystemsStillHearTheNextRoundStageOnTheNewData) {
    // Makers of the other modules' systems: the panel notes what it hears.
    struct Heard {
        int32_t stage;
        const TeenPattiData* data;
        bool registered;
    };
    // The list is shared by the test and the panels of both rounds, so it does not depend on which
    // panel goes first.
    auto heard = std::make_shared<std::vector<Heard>>();
    // The constructor is private and SystemBase is a friend, because SystemBase::Create builds the
    // object.
    class Panel : public SystemBase {
        friend class SystemBase;

    public:
        ~Panel() override {
            // A panel that dies while subscribed would leave the bus with a dangling pointer.
            // HasInstance is asked first, as the bus itself may already be gone.
            if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this);
        }
        bool HandleMsgSub(int32_t, eMsg, const std::any& extra) override {
            // The data is looked up at the moment of delivery, not stored when the panel is made.
            // That lets a panel of the old round report which round's data is current when the
            // message reaches it.
            const auto* stage = std::any_cast<eTeenPattiStage>(&extra);
            const TeenPattiData* data = TeenPattiDataUtil::mData();
            mHeard->push_back({stage ? static_cast<int32_t>(*stage) : -1, data,
                               GlobalData::Instance().GetData(10).get() == data});
            return false;
        }
        void RegistMsg() override {
            SystemBase::RegistMsg();
            MsgMgr::Instance().Regist(eMsg::ePlayStage, this);
        }
        void UnRegistMsg() override {
            SystemBase::UnRegistMsg();
            MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this);
        }

    private:
        explicit Panel(std::shared_ptr<std::vector<Heard>> h) : mHeard(std::move(h)) {}
        std::shared_ptr<std::vector<Heard>> mHeard;
    };
    TeenPattiSystemMakers makers;
    // The maker is called for each round that is built, so the old and the new panel write into
    // the same list.
    makers.panel = [heard]() -> std::unique_ptr<ISystem> { return SystemBase::Create<Panel>(heard); };
    TeenPattiSystemMakers::Set(std::move(makers));
    auto first = Seated(false);
    // The address is kept for comparison only, and the shared pointer is let go so that the test
    // does not prolong the old round's life.
    const TeenPattiData* old = first.get();
    first.reset();
    // Stages heard during the entry are dropped, which leaves only those caused by the next-round
    // message.
    heard->clear();
    game::PrepareNextRound next;
    *next.add_players() = Named(test::kSelf, 3);
    Feed(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    const TeenPattiData* now = TeenPattiDataUtil::mData();
    ASSERT_NE(now, old);
    // The new panel hears stage 0 inside the delivery of 4; the old one then hears 4 itself, on the new data.
    ASSERT_EQ(heard->size(), 2u);
    EXPECT_EQ((*heard)[0].stage, 0);
    EXPECT_EQ((*heard)[1].stage, 4);
    EXPECT_EQ((*heard)[1].data, now);
    EXPECT_TRUE((*heard)[1].registered);
}

// Every way the server ends a stay goes through stage 5: exactly one quit
// before the connection closes, its box or toast, the lobby and eEnterLobby.
TEST_F(TeenPattiStagesTest, EveryWayTheServerEndsAStaySendsOneQuitBeforeTheCloseAndReturnsToTheLobby) {
    struct Case {
        const char* what;
        bool gem;
        bool remand;  // the store mode of a gem table's money box
        std::function<void(TeenPattiStagesTest&)> feed;
        const char* boxText;    // the table's box, or none
        const char* netBox;     // the network code's box title, or none
        const char* storeView;  // what the money box's button opens, or none
    };
    // The count of 3 makes this the time-out that ends the stay.
    game::RoundTimeOutRsp three;
    three.set_count(3);
    const std::vector<Case> cases = {
        {"enter refused", false, false, [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_ENTER, 57); },
         "SERVER_ERROR_172", nullptr, nullptr},
        {"no money, gold", false, false,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); }, "TIPS_LACK_GOLD_2",
         nullptr, nullptr},
        {"no money, gem, store", true, true,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); }, "TIPS_LACK_GEM_2",
         nullptr, "store_view"},
        {"no money, gem, wallet", true, false,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); }, "TIPS_LACK_GEM_2",
         nullptr, "wallet_view"},
        {"third time-out", false, false,
         [three](TeenPattiStagesTest& t) { t.Feed(eMsgId::CMD_S2C_GAME_TIMEOUT, three); }, "OVERTIME_tips_3",
         nullptr, nullptr},
        {"trusteeship end", false, false,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT); }, "OVERTIME_tips_3",
         nullptr, nullptr},
        {"match time-out", false, false,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT); }, nullptr, nullptr, nullptr},
        {"maintenance", true, false,
         [](TeenPattiStagesTest& t) {
             game::MaintenanceInfo info;
             info.set_maintenancetime(600);
             t.Feed(eMsgId::CMD_S2C_GAME_MAINTENANCE, info, 169);
         },
         nullptr, "SHARED_22", nullptr},
        {"maintenance, another code", false, false,
         [](TeenPattiStagesTest& t) { t.FeedEmpty(eMsgId::CMD_S2C_GAME_MAINTENANCE, 57); }, nullptr, nullptr,
         nullptr},
    };
    ShopHost::SetShop(std::make_shared<test::WalletByNameShop>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is set before the round is built. It decides between the two gem cases:
        // store_view when true, wallet_view when false.
        GameLobby::Instance().mIsRemandCase = c.remand;
        auto data = Seated(c.gem);
        Stage(eTeenPattiStage::ePlay);
        OrderedWire* wire = Wire();
        // The logs are emptied after the entry and the play stage, so what they hold later comes
        // from the one message under test.
        wire->events.clear();
        mNetTips->boxes.clear();
        test::OpenedViews().clear();
        BusLog bus({eMsg::eEnterLobby});
        c.feed(*this);
        // Sends and the close share one list, so a single comparison covers the order, a missing
        // quit and a doubled one.
        EXPECT_EQ(wire->events, (std::vector<std::string>{"16404", "close"}));
        EXPECT_EQ(bus.Count(eMsg::eEnterLobby), 1);
        EXPECT_EQ(OpenedCount("lobby_view_real2"), 1);
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
        EXPECT_EQ(TeenpattiWeb::Current(), nullptr);
        // The data stays registered with its flags alone.
        EXPECT_EQ(TeenPattiDataUtil::mData(), data.get());
        EXPECT_FALSE(data->mIsInGame);
        EXPECT_FALSE(data->mIsPlayStage);
        EXPECT_TRUE(data->mSystemList.empty());
        EXPECT_EQ(data->mPlayers.GetPlayerById("a"), nullptr);
        auto boxes = test::OpenedBoxes();
        if (c.boxText) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.boxText);
            if (c.storeView) {
                ASSERT_TRUE(boxes[0].action);
                // Running the box's action is the same as pressing its button, and the view it
                // opens tells the store mode from the wallet mode.
                boxes[0].action();
                EXPECT_EQ(OpenedCount(c.storeView), 1);
            }
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        if (c.netBox) {
            ASSERT_EQ(mNetTips->boxes.size(), 1u);
            EXPECT_EQ(mNetTips->boxes[0].title, c.netBox);
        }
        // The ended round's systems go at the clean-up, their handlers with them.
        EXPECT_GT(TeenPattiRoundPark::Count(), 0u);
        // The message was handled inside the ended round's own handler, so its systems could not
        // be destroyed there. They are parked, and one frame empties the park.
        Frames(kFrame);
        EXPECT_EQ(TeenPattiRoundPark::Count(), 0u);
        EXPECT_EQ(TableHandlers(), 0u);
        EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::ePlayStage), 0);
    }
    // The shop is held by ShopHost and not by the fixture, so it has to be taken out again for the
    // tests that follow.
    ShopHost::ResetForTests();
}

TEST_F(TeenPattiStagesTest, LeavingAfterTheConnectionFailedSendsNothingAndStillReachesTheLobby) {
    auto data = Seated(false);
    OrderedWire* wire = Wire();
    wire->events.clear();
    NetMgr::Instance().CloseGameWeb();
    // Closing the connection may write to the log by itself. Emptying it a second time means that
    // anything found later was sent by the leaving stage.
    wire->events.clear();
    BusLog bus({eMsg::eEnterLobby});
    Stage(eTeenPattiStage::eBack2Lobby);
    EXPECT_TRUE(wire->events.empty());
    EXPECT_EQ(bus.Count(eMsg::eEnterLobby), 1);
    EXPECT_FALSE(data->mIsInGame);
    // A second request finds no machine: nothing more happens.
    Stage(eTeenPattiStage::eBack2Lobby);
    EXPECT_EQ(bus.Count(eMsg::eEnterLobby), 1);
}

}  // namespace
}  // namespace poke
