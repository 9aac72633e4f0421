/*
 * Tests the replay of a recorded game from its filters up to the full run. The filter tests turn
 * packets into short strings and compare what is left, in order. The run tests let handlers,
 * modules and a bus listener write into one shared log, so a single comparison checks both the
 * order of events and the flags seen at that moment. They also check that flags, sound and
 * dispatch come back after errors. The last test follows the module that applies hand orders
 * pushed by the server, which a replay has to arm first.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/table/ReBuildCardSequence.h"
#include "client/table/ReBuildGameUtil.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/ReplayRecord.h"
#include "tests/table/TableFixture.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

using test::Bytes;
using test::Recorded;
using Id = eMsgId;

constexpr Id kTurn = Id::CMD_S2C_GAME_TURN;
constexpr Id kKick = Id::CMD_S2C_GAME_RIVAL_KICK;
constexpr Id kLeave = Id::CMD_S2C_GAME_RIVAL_LEAVE;
constexpr Id kNotify = Id::CMD_S2C_GAME_NOTIFY_BEGIN;
constexpr Id kBegin = Id::CMD_S2C_GAME_BEGIN;
constexpr Id kRaise = Id::CMD_S2C_GAME_RAISE;

// The filter has to read this body to tell the own leave from another player's, as both are
// addressed to the whole table.
std::string Leave(const std::string& who) {
    game::LeaveTable m;
    m.set_id(who);
    return Bytes(m);
}
std::string Raise(const std::string& who) {
    game::RetRaise m;
    m.set_role(who);
    m.set_gold(50);
    return Bytes(m);
}
// Seats follow the order of the ids, so players(1) of a notice for rival and me is the own player.
std::string Notice(std::vector<std::string> ids) {
    game::NotifyBegin m;
    m.set_gameid(7);
    m.set_countdown(5);
    for (size_t i = 0; i < ids.size(); ++i) {
        game::GamePlayer* p = m.add_players();
        p->mutable_info()->set_roleid(ids[i]);
        p->set_pos(static_cast<int32_t>(i));
    }
    return Bytes(m);
}
std::string Dealt(std::vector<int32_t> cards) {
    game::Begin m;
    m.set_gameid(7);
    // A fixed joker lets the watcher test show that only the cards are taken out of the deal.
    m.set_joker(3);
    for (int32_t c : cards) m.add_cards(c);
    return Bytes(m);
}

// Filters take over the list they are given and it goes back to the pool, so a test needs a new
// one for a further call.
RebuildItems ListOf(const std::vector<game::GamePlayItem>& items) {
    RebuildItems list = ListPool<game::GamePlayItem>::Get();
    for (const auto& item : items) list->push_back(item);
    return list;
}

// "cmd@addressee" for each packet, so packets of one id stay apart.
std::vector<std::string> Seen(const RebuildItems& list) {
    std::vector<std::string> out;
    // A turn for the own player, for example, reads 16392@me. Bodies are not part of it, so tests
    // that care about them decode them separately.
    for (const auto& item : *list) out.push_back(std::to_string(item.pack().cmd()) + "@" + item.role_id());
    return out;
}
std::string At(Id id, const std::string& to) {
    return std::to_string(static_cast<int32_t>(id)) + "@" + to;
}

class Replay : public test::TableFixture {
protected:
    void SetUp() override {
        // The login comes after the base setup and makes me the own player, which the filters
        // compare addresses and role ids with.
        TableFixture::SetUp();
        test::LogInAs("me");
    }
};

TEST_F(Replay, TheNormalFilterKeepsOwnAndTableWidePacketsSinceTheLastKickWithoutTheOwnLeave) {
    struct Case {
        const char* what;
        std::vector<game::GamePlayItem> in;
        std::vector<std::string> out;
    };
    // The inputs mix packets that must stay with ones that must go, so a filter that drops too
    // much fails as well. In the two-kick case five packets go in and two come out: the second
    // kick is kept and begins the result. A kick for the rival neither cuts nor stays.
    const Case cases[] = {
        {"addressed to others: never; to the table, to the player or to the local replay's placeholder: kept",
         {Recorded(kTurn, "-1"), Recorded(kTurn, "rival"), Recorded(kTurn, "me"), Recorded(kTurn, "guid"),
          Recorded(kTurn, "")},
         {At(kTurn, "-1"), At(kTurn, "me"), At(kTurn, "guid")}},
        {"no kick: nothing cut",
         {Recorded(kNotify, "-1", Notice({"me"})), Recorded(kTurn, "-1")},
         {At(kNotify, "-1"), At(kTurn, "-1")}},
        {"two kicks: the last and what follows",
         {Recorded(kTurn, "-1"), Recorded(kKick, "-1"), Recorded(kTurn, "me"), Recorded(kKick, "me"),
          Recorded(Id::CMD_S2C_GAME_DISCARD, "me")},
         {At(kKick, "me"), At(Id::CMD_S2C_GAME_DISCARD, "me")}},
        {"a kick addressed to another player does not cut",
         {Recorded(kTurn, "-1"), Recorded(kKick, "rival"), Recorded(kTurn, "me")},
         {At(kTurn, "-1"), At(kTurn, "me")}},
        {"the own leave goes, another player's stays",
         {Recorded(kLeave, "-1", Leave("rival")), Recorded(kLeave, "-1", Leave("me")), Recorded(kTurn, "-1")},
         {At(kLeave, "-1"), At(kTurn, "-1")}},
        {"enter, game play, rival pick, upload, history, emoji, chat, dynamic chat and maintenance never",
         {Recorded(Id::CMD_S2C_GAME_ENTER, "me"), Recorded(Id::CMD_S2C_GAME_PLAY, "me"),
          Recorded(Id::CMD_S2C_GAME_RIVAL_PICK, "-1"), Recorded(Id::CMD_S2C_GAME_UPLOAD_CARD, "me"),
          Recorded(Id::CMD_S2C_GAME_PRE_ROUND_HISTORY, "me"), Recorded(Id::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, "me"),
          Recorded(Id::CMD_S2C_GAME_CHAT, "-1"), Recorded(Id::CMD_S2C_GAME_DYNAMIC_CHAT, "-1"),
          Recorded(kTurn, "-1"), Recorded(Id::CMD_S2C_GAME_MAINTENANCE, "-1")},
         {At(kTurn, "-1")}},
        {"an empty record", {}, {}},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so nothing can carry over from the one before.
        NormalFilter filter;
        EXPECT_EQ(Seen(filter.FilterItems(ListOf(c.in))), c.out) << c.what;
    }
}

TEST_F(Replay, TheWatcherFilterMarksTheReturningPlayerAndHidesWhatOnlyASeatedPlayerSees) {
    // Sixteen packets, of which five remain. Raises of both players are included to show that the
    // role in the body decides, not the packet id. The chat and the turn addressed to the rival
    // fall under the normal rules.
    const std::vector<game::GamePlayItem> seated = {
        Recorded(kNotify, "-1", Notice({"rival", "me"})),
        Recorded(kBegin, "me", Dealt({5, 6, 7})),
        Recorded(kRaise, "-1", Raise("rival")),
        Recorded(kRaise, "-1", Raise("me")),
        Recorded(Id::CMD_S2C_GAME_DROP_CARD_TEENPATTI, "-1", [] {
            game::DropCardTeenPatti m;
            m.set_role("me");
            return Bytes(m);
        }()),
        Recorded(Id::CMD_S2C_GMAE_IS_WATCH, "-1", [] {
            game::RetWatchPocker m;
            m.set_role("rival");
            return Bytes(m);
        }()),
        Recorded(Id::CMD_S2C_GAME_PICK, "me"),
        Recorded(Id::CMD_S2C_GAME_DROP_CUR_ROUND, "me"),
        Recorded(Id::CMD_S2C_GAME_SWITCH_TABLE, "me"),
        Recorded(Id::CMD_S2C_GAME_MING_CARD_POCKER, "me"),
        Recorded(Id::CMD_S2C_GAME_GET_POKER, "me"),
        Recorded(Id::CMD_S2C_GAME_RATIO_CARD, "me"),
        Recorded(Id::CMD_S2C_GAME_TEENPATTI_END, "-1"),
        Recorded(Id::CMD_S2C_GAME_CHAT, "-1"),
        Recorded(kTurn, "rival"),
        Recorded(kTurn, "-1"),
    };
    // The watcher filter works on top of the filter it is given, so the normal rules apply here as
    // well.
    WatcherFilter filter(std::make_shared<NormalFilter>());
    RebuildItems out = filter.FilterItems(ListOf(seated));
    // Besides the packets kept, this fixes their places: the decoding below relies on the notice,
    // deal and raise being at 0, 1 and 2.
    EXPECT_EQ(Seen(out), (std::vector<std::string>{At(kNotify, "-1"), At(kBegin, "me"), At(kRaise, "-1"),
                                                   At(Id::CMD_S2C_GMAE_IS_WATCH, "-1"), At(kTurn, "-1")}));
    // The strings above show only id and addressee, so the body is decoded to see the watcher mark
    // written into it.
    auto notice = MsgCodec::Decode<game::NotifyBegin>(kNotify, {reinterpret_cast<const uint8_t*>((*out)[0].pack().msg().data()),
                                                               (*out)[0].pack().msg().size()});
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->players(0).info().iswatcher()) << "the rival stays a player";
    EXPECT_TRUE(notice->players(1).info().iswatcher());
    auto begin = MsgCodec::Decode<game::Begin>(kBegin, {reinterpret_cast<const uint8_t*>((*out)[1].pack().msg().data()),
                                                       (*out)[1].pack().msg().size()});
    ASSERT_TRUE(begin);
    // The deal itself stays, with its joker, because the rest of the table depends on it; only the
    // three cards are gone.
    EXPECT_EQ(begin->cards_size(), 0) << "a watcher holds no hand";
    EXPECT_EQ(begin->joker(), 3);
    auto raise = MsgCodec::Decode<game::RetRaise>(kRaise, {reinterpret_cast<const uint8_t*>((*out)[2].pack().msg().data()),
                                                          (*out)[2].pack().msg().size()});
    ASSERT_TRUE(raise);
    EXPECT_EQ(raise->role(), "rival") << "only the watcher's own raise is hidden";
}

TEST_F(Replay, AWatcherWhoWasNotInTheFirstBeginNoticeGetsExactlyTheNormalResult) {
    struct Case {
        const char* what;
        std::vector<game::GamePlayItem> in;
    };
    // The cases include packets the watcher rules would otherwise change or hide, such as the own
    // raise and the dealt card. In the last one the own player appears in the second notice, which
    // must not count.
    const Case cases[] = {
        {"no begin notice", {Recorded(kBegin, "me", Dealt({5})), Recorded(kRaise, "-1", Raise("me"))}},
        {"not in the notice",
         {Recorded(kNotify, "-1", Notice({"rival"})), Recorded(kBegin, "me", Dealt({5})),
          Recorded(Id::CMD_S2C_GAME_PICK, "me"), Recorded(kRaise, "-1", Raise("me"))}},
        {"only in a later notice",
         {Recorded(kNotify, "-1", Notice({"rival"})), Recorded(kNotify, "-1", Notice({"rival", "me"})),
          Recorded(kBegin, "me", Dealt({5})), Recorded(Id::CMD_S2C_GAME_GET_POKER, "me")}},
    };
    for (const Case& c : cases) {
        // Two lists are built from the same input, since the first filter uses up its own.
        RebuildItems normal = NormalFilter().FilterItems(ListOf(c.in));
        RebuildItems watcher = WatcherFilter(std::make_shared<NormalFilter>()).FilterItems(ListOf(c.in));
        // A size mismatch ends the test here, because the loop below indexes both lists by the
        // normal one's length.
        ASSERT_EQ(watcher->size(), normal->size()) << c.what;
        for (size_t i = 0; i < normal->size(); ++i)
            EXPECT_EQ((*watcher)[i].SerializeAsString(), (*normal)[i].SerializeAsString()) << c.what << " #" << i;
    }
}

TEST_F(Replay, DroppingIdsKeepsTheOrderAndReusesPooledLists) {
    const Id drop[] = {kKick, kLeave};
    // Takes a new input list on each call, and the result is released once its strings are made,
    // so two calls in a row show whether lists are reused.
    auto pass = [&] {
        return Seen(RebuildFilterUtil::GetNoUseMsg(
            ListOf({Recorded(kTurn, "a"), Recorded(kKick, "b"), Recorded(kTurn, "c"), Recorded(kLeave, "d")}), drop));
    };
    EXPECT_EQ(pass(), (std::vector<std::string>{At(kTurn, "a"), At(kTurn, "c")}));
    // Read after a first pass, when the pool already holds the lists one pass needs. A second pass
    // that leaves the total unchanged created none.
    const int lists = ListPool<game::GamePlayItem>::CountAll();
    EXPECT_EQ(pass(), (std::vector<std::string>{At(kTurn, "a"), At(kTurn, "c")}));
    EXPECT_EQ(ListPool<game::GamePlayItem>::CountAll(), lists) << "the input went back and was taken again";
    // The shared id set is refilled, not added to, by the next call.
    const Id none[] = {Id::CMD_S2C_GAME_CHAT};
    // The earlier calls dropped kicks. If their ids were still in the set, this kick would vanish
    // too.
    EXPECT_EQ(Seen(RebuildFilterUtil::GetNoUseMsg(ListOf({Recorded(kKick, "b")}), none)),
              (std::vector<std::string>{At(kKick, "b")}));
}

// The flags, the pause, the sound switch and the bus as a replayed handler and
// a module see them, and afterwards.
class ReplayRun : public Replay {
protected:
    struct Module : IRebuildFunction {
        std::vector<std::string>* log;
        std::string name;
        bool throwOnBegin = false;
        void BeginRebuild() override {
            // Logged before the throw, so the log shows that a failing module was reached.
            log->push_back(name + " begin");
            if (throwOnBegin) throw std::runtime_error("module broke");
        }
        void EndRebuild() override { log->push_back(name + " end"); }
    };
    struct Bus : IMsg {
        std::vector<std::string>* log;
        bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
            // The listener is registered for two events only, so whatever is not the begin must be
            // the end.
            log->push_back(ms == eMsg::eRebuildGameBegin ? "bus begin" : "bus end");
            return false;
        }
    };
    // Stands in for a filter that fails, which lets a test see what the replay still does when it
    // has no list to play.
    struct Throwing : IRebuildFilter {
        RebuildItems FilterItems(RebuildItems) const override { throw std::runtime_error("filter broke"); }
    };

    // The replay gets the two flags by reference and the sound through the switch, so a handler
    // can read all three in the middle of a run.
    bool stopSend = false, rebuild = false, sound = true;
    std::vector<std::string> log;
    Bus bus;
    // Only its address matters: together with the name it identifies the handlers of this fixture.
    int owner = 0;

    void SetUp() override {
        Replay::SetUp();
        // The listener needs its log before it is registered, since it writes through the pointer
        // on the first event.
        bus.log = &log;
        MsgMgr::Instance().Regist(eMsg::eRebuildGameBegin, &bus);
        MsgMgr::Instance().Regist(eMsg::eRebuildGameEnd, &bus);
        ReBuildGameUtil::SetSoundSwitch({[this] { return sound; }, [this](bool on) { sound = on; }});
        NetMgr::Instance();
    }
    void TearDown() override {
        // The switch's lambdas capture this fixture and must not outlive it.
        ReBuildGameUtil::SetSoundSwitch({});
        Replay::TearDown();
    }
    // A handler for `id` that notes what it sees and may throw or play with the switch.
    void Handle(Id id, bool throws = false, bool soundOn = false) {
        NetMgr::Instance().RegistHandle(
            id,
            NetHandler(&owner, std::to_string(static_cast<int>(id)),
                       [this, id, throws, soundOn](S2CMsgData data) {
                           // The state is noted before the handler acts, so its own change shows
                           // only in the next handler's line. A flag that is down leaves no word:
                           // a muted replay has no sound in its line.
                           log.push_back(std::to_string(static_cast<int>(id)) + " code " +
                                         std::to_string(data.errorCode) + (stopSend ? " stop" : "") +
                                         (rebuild ? " rebuild" : "") + (sound ? " sound" : "") +
                                         (NetMgr::Instance().CanHandleMsg() ? "" : " paused"));
                           // Comes before the throw, so a handler set to do both would still
                           // change the switch.
                           if (soundOn) sound = true;
                           if (throws) throw std::runtime_error("handler broke");
                       }),
            false);
    }
};

TEST_F(ReplayRun, TheReplayRaisesEveryFlagForItsHandlersAndRestoresThemWhateverHappens) {
    struct Case {
        const char* what;
        bool stopBefore, rebuildBefore, soundBefore;
        bool turnThrows, turnTurnsSoundOn, filterThrows, moduleThrows;
        std::vector<std::string> log;
        int errors;
    };
    // The log shared by the cases that run through. 16392 is the turn and 16396 the discard,
    // replayed in recorded order between the begin and end announcements.
    const std::vector<std::string> all = {"A begin",
                                          "B begin",
                                          "bus begin",
                                          "16392 code 0 stop rebuild paused",
                                          "16396 code 0 stop rebuild paused",
                                          "A end",
                                          "B end",
                                          "bus end"};
    // The fields after the name are the state before the run, then what goes wrong, then the
    // expected log and error count. When the first module throws, the second gets no begin, yet
    // both get their end. When the filter throws, the begins are already out, so the filter runs
    // after them. When the turn handler throws, the discard is missing but the ends still come.
    const Case cases[] = {
        {"plain", false, false, true, false, false, false, false, all, 0},
        {"flags already up, sound off", true, true, false, false, false, false, false, all, 0},
        {"a handler turns sound on",
         false,
         false,
         false,
         false,
         true,
         false,
         false,
         {"A begin", "B begin", "bus begin", "16392 code 0 stop rebuild paused",
          "16396 code 0 stop rebuild sound paused", "A end", "B end", "bus end"},
         0},
        {"a handler throws: the rest is not replayed",
         false,
         false,
         true,
         true,
         false,
         false,
         false,
         {"A begin", "B begin", "bus begin", "16392 code 0 stop rebuild paused", "A end", "B end", "bus end"},
         1},
        {"the filter throws: nothing is replayed",
         false,
         false,
         true,
         false,
         false,
         true,
         false,
         {"A begin", "B begin", "bus begin", "A end", "B end", "bus end"},
         1},
        {"a module throws: the replay still runs and ends",
         false,
         false,
         true,
         false,
         false,
         false,
         true,
         {"A begin", "bus begin", "16392 code 0 stop rebuild paused", "16396 code 0 stop rebuild paused", "A end",
          "B end", "bus end"},
         1},
    };
    for (const Case& c : cases) {
        test::LogCapture capture;
        log.clear();
        // Removes the handlers of the previous case, which would otherwise log a second time. The
        // empty function is enough because owner and name make up the match.
        NetMgr::Instance().UnRegistHandle(kTurn, NetHandler(&owner, std::to_string(static_cast<int>(kTurn)), {}));
        NetMgr::Instance().UnRegistHandle(Id::CMD_S2C_GAME_DISCARD,
                                          NetHandler(&owner, std::to_string(static_cast<int>(Id::CMD_S2C_GAME_DISCARD)), {}));
        Handle(kTurn, c.turnThrows, c.turnTurnsSoundOn);
        Handle(Id::CMD_S2C_GAME_DISCARD);
        stopSend = c.stopBefore;
        rebuild = c.rebuildBefore;
        sound = c.soundBefore;
        Module a, b;
        a.log = b.log = &log;
        a.name = "A";
        b.name = "B";
        // Only the first module ever fails, so the second shows what a failure does to the modules
        // after it.
        a.throwOnBegin = c.moduleThrows;
        Throwing broken;
        NormalFilter normal;
        // The cast gives both branches the same base type, so the reference binds to the filter
        // itself and no copy is made.
        const IRebuildFilter& filter = c.filterThrows ? static_cast<const IRebuildFilter&>(broken) : normal;
        ReBuildGameUtil::ReBuildGame(
            test::GamePlayMessage({Recorded(kTurn, "-1"), Recorded(Id::CMD_S2C_GAME_DISCARD, "me")}), stopSend,
            rebuild, "gin13rumm", filter, {&a, nullptr, &b});
        // The null between the two modules must be skipped, or the second one would be missing
        // from the log.
        EXPECT_EQ(log, c.log) << c.what;
        // Both flags end down even in the case that starts with them up; they are cleared, not put
        // back.
        EXPECT_FALSE(stopSend) << c.what;
        EXPECT_FALSE(rebuild) << c.what;
        // The sound, unlike the flags, returns to its earlier value. In the case where the handler
        // turns it on, it must be off again.
        EXPECT_EQ(sound, c.soundBefore) << c.what;
        EXPECT_TRUE(NetMgr::Instance().CanHandleMsg()) << c.what;
        // Each failing case reports one error, so a failure is neither swallowed nor logged twice.
        EXPECT_EQ(capture.Count(engine::LogType::Error, "failed to"), c.errors) << c.what;
    }
}

TEST_F(ReplayRun, AnEmptyRecordWithoutModulesStillAnnouncesItsBeginAndEnd) {
    // Modules are optional; without them the two bus events are all that other code learns of the
    // replay.
    ReBuildGameUtil::ReBuildGame(test::GamePlayMessage({}), stopSend, rebuild, "gin13rumm", NormalFilter());
    EXPECT_EQ(log, (std::vector<std::string>{"bus begin", "bus end"}));
    EXPECT_FALSE(stopSend || rebuild);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(NetMgr::Instance().CanHandleMsg());
}

TEST_F(ReplayRun, ARecordedErrorCodeReachesTheHandlersAndEachPacketIsLoggedByName) {
    test::LogCapture capture;
    Handle(kTurn);
    // The code travels in the packet and the body is left empty, so the handler runs for a
    // recorded error as it would for a success.
    ReBuildGameUtil::ReBuildGame(test::GamePlayMessage({Recorded(kTurn, "-1", {}, 169)}), stopSend, rebuild,
                                 "gin13rumm", NormalFilter());
    EXPECT_EQ(log, (std::vector<std::string>{"bus begin", "16392 code 169 stop rebuild paused", "bus end"}));
    // The log uses the name of the packet id, which spares a reader the bare number.
    EXPECT_EQ(capture.Count(engine::LogType::Warning, ".....CMD_S2C_GAME_TURN"), 1);
}

TEST_F(ReplayRun, APausedDispatchHoldsTheQueuedMessagesUntilTheReplayEnds) {
    // A message queued behind the game play is handled only after the replay.
    NetMgr::Instance().RegistHandle(
        Id::CMD_S2C_GAME_PLAY, NetHandler(&owner, "play", [this](S2CMsgData data) {
            // The replay runs inside the handler of a message that is itself being dispatched. Its
            // packets must get through while the queue behind it waits.
            ReBuildGameUtil::ReBuildGame(data, stopSend, rebuild, "gin13rumm", NormalFilter());
            // Checked right after the replay returns, so dispatch must be open again before this
            // handler ends.
            log.push_back(NetMgr::Instance().CanHandleMsg() ? "resumed" : "still paused");
        }),
        false);
    Handle(kTurn);
    NetMgr::Instance().AddServerMsg(test::GamePlayMessage({Recorded(kTurn, "-1")}));
    S2CMsgData live;
    // The same id as the replayed packet, so only the flags in the log tell the two apart.
    live.ms = kTurn;
    NetMgr::Instance().AddServerMsg(live);
    // One step handles both messages: the replayed turn sees the flags up and the sound off, the
    // queued one sees no flags and the sound on.
    NetMgr::Instance().HandleServerMsgStep();
    EXPECT_EQ(log, (std::vector<std::string>{"bus begin", "16392 code 0 stop rebuild paused", "bus end", "resumed",
                                             "16392 code 0 sound"}));
}

TEST_F(ReplayRun, UnreadableBodiesStopTheReplayBeforeAnythingIsTouchedOrReplayed) {
    Handle(kTurn);
    S2CMsgData broken;
    broken.ms = Id::CMD_S2C_GAME_PLAY;
    static const uint8_t junk[] = {0xff, 0xff, 0xff};
    // The pointer has no owner to keep alive, which is fine for a static array.
    broken.ob = BodyBytes(std::shared_ptr<const uint8_t>(std::shared_ptr<const uint8_t>(), junk), sizeof junk);
    // Here the game-play message itself cannot be decoded, so the exception reaches the caller.
    // Failures after the begin are caught and logged instead, as the second half shows.
    EXPECT_THROW(ReBuildGameUtil::ReBuildGame(broken, stopSend, rebuild, "gin13rumm", NormalFilter()),
                 std::exception);
    EXPECT_TRUE(log.empty()) << "no begin was announced";
    EXPECT_TRUE(NetMgr::Instance().CanHandleMsg());

    // A leave notice the filter cannot read: logged, nothing replayed, everything restored.
    test::LogCapture capture;
    // The good turn in front of the bad notice is not replayed either, because filtering finishes
    // before the first packet is handled.
    ReBuildGameUtil::ReBuildGame(
        test::GamePlayMessage({Recorded(kTurn, "-1"), Recorded(kLeave, "-1", std::string("\xff\xff", 2))}), stopSend,
        rebuild, "gin13rumm", NormalFilter());
    // The handler for the turn is registered, so its absence from the log proves that nothing was
    // replayed.
    EXPECT_EQ(log, (std::vector<std::string>{"bus begin", "bus end"}));
    EXPECT_EQ(capture.Count(engine::LogType::Error, "failed to replay the recorded game"), 1);
    EXPECT_FALSE(stopSend || rebuild);
    EXPECT_TRUE(NetMgr::Instance().CanHandleMsg());
}

// The hand order the server pushes applies only between a play stage's start
// and the settlement, and only once a replay armed the module.
TEST_F(Replay, TheHandOrderAppliesFromThePlayStageToTheSettlementAfterAReplay) {
    ReBuildCardSequence& seq = ReBuildCardSequence::Instance();
    std::vector<int> applied;
    // The value must be pushed as an int, since any_cast throws on another type.
    seq.SetUpdateSequenceAction([&](const std::any& hand) { applied.push_back(std::any_cast<int>(hand)); });
    MsgMgr& bus = MsgMgr::Instance();
    auto push = [&](int hand) { bus.SendMsg(0, eMsg::eUpdateCardSequence, hand); };

    push(1);  // never armed
    bus.SendMsg(0, eMsg::ePlayCardStage);
    push(2);  // still not armed: no replay yet
    seq.BeginRebuild();
    seq.BeginRebuild();  // a second replay does not subscribe twice
    // Ending the rebuild does not disarm the module: orders 4 and 5 below are applied after it.
    seq.EndRebuild();
    push(3);  // armed, but no play stage yet
    bus.SendMsg(0, eMsg::ePlayCardStage);
    // Subscribed after the module: sees everything only if the module consumes nothing.
    test::BusRecorder after({eMsg::eUpdateCardSequence, eMsg::ePlayCardStage, eMsg::eJiesuanViewOpen});
    push(4);
    bus.SendMsg(0, eMsg::ePlayCardStage);
    push(5);
    // The settlement ends the current round and also disarms the module, so the play stage that
    // follows does not bring it back.
    bus.SendMsg(0, eMsg::eJiesuanViewOpen);
    push(6);
    bus.SendMsg(0, eMsg::ePlayCardStage);
    push(7);  // idle until the next replay
    // Orders 4 and 5 appear once each, although the rebuild began twice and the play stage started
    // again between them.
    EXPECT_EQ(applied, (std::vector<int>{4, 5}));
    // Counts three play or settlement events and the four orders from 4 to 7, so even ignored and
    // applied orders reach later listeners.
    EXPECT_EQ(after.seen.size(), 7u);

    // Re-armed by the next replay, with its action kept.
    seq.BeginRebuild();
    bus.SendMsg(0, eMsg::ePlayCardStage);
    push(8);
    EXPECT_EQ(applied, (std::vector<int>{4, 5, 8}));
    // Without an action it only listens.
    seq.SetUpdateSequenceAction(nullptr);
    push(9);
    // The module is still in its active span here, so order 9 reaches it and must be passed over
    // without calling an empty action.
    EXPECT_EQ(applied.size(), 3u);
}

}  // namespace
}  // namespace poke
