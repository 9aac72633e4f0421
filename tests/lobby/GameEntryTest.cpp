/*
 * Checks how the lobby asks for a match and how it enters a game from the reply. Requests start in
 * GinEntryUtil and end in the fake connection's sent list, where the tests parse the bodies again.
 * Replies go the other way: Deliver hands a packet to NetMgr, the registered handler picks a game
 * by its type, and the recording entries write each step to one shared journal. Lobby, entry and
 * tip state is process-wide, so the fixture resets it around every test. Refusals and errors are
 * read from the recorded tips and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account.pb.h"
#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;
using enter::eGameEntry;
using enter::GameEntries;

// What the games' entries and connections did, in order ("enter Gin13", "connect Texas").
struct Journal {
    std::vector<std::string> steps;
};

// Stands in for a game's entry and notes each call in the journal before answering. Only entries
// built with ginFamily set hand out the creator and stage; the others answer null, which is what
// the configuration test relies on.
class RecordingEntry : public enter::GameEntryBase {
public:
    RecordingEntry(std::shared_ptr<Journal> j, std::string name, bool ginFamily)
        : mJournal(std::move(j)), mName(std::move(name)), mGin(ginFamily) {}
    std::shared_ptr<IGameViewCreator> GetCreator() override {
        mJournal->steps.push_back("creator " + mName);
        return mGin ? creator : nullptr;
    }
    std::shared_ptr<IGameStageMgr> GetState() override {
        mJournal->steps.push_back("stage " + mName);
        return mGin ? stage : nullptr;
    }
    int32_t Enter() override {
        mJournal->steps.push_back("enter " + mName);
        return 0;
    }
    // Filled in by the factory in SetUp after construction. They are the fixture's own objects, so
    // a test can compare pointers to see which ones reached the configuration.
    std::shared_ptr<IGameViewCreator> creator;
    std::shared_ptr<IGameStageMgr> stage;

private:
    std::shared_ptr<Journal> mJournal;
    std::string mName;
    bool mGin;
};

// Writes to the same journal as the entries, so the tests can see that connecting comes after
// entering.
class RecordingWeb : public enter::IWebEntryConnect {
public:
    RecordingWeb(std::shared_ptr<Journal> j, std::string name) : mJournal(std::move(j)), mName(std::move(name)) {}
    void EntryConnect() override { mJournal->steps.push_back("connect " + mName); }

private:
    std::shared_ptr<Journal> mJournal;
    std::string mName;
};

// Does nothing when used: the tests compare only its address with what the configuration holds.
class NoCreator : public IGameViewCreator {
public:
    void Init(game_view*) override {}
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(const std::vector<engine::RectTransform*>&) override {
        return {};
    }
};

// Like NoCreator, it matters only by its address. It has no current stage to give.
class NoStages : public IGameStageMgr {
public:
    void Recovery() override {}
    void PlayStage(int32_t) override {}
    void EndStage() override {}
    IGameStage* GetCurrentStage() override { return nullptr; }
};

// Keeps shown texts instead of opening views. A message box is stored as "title|content"; the
// durations and the last box argument are dropped.
class RecordingTips : public INetTips {
public:
    void OpenTips(const std::string& content, float) override { tips.push_back(content); }
    void OpenMessageBox(const std::string& title, const std::string& content, const std::string&) override {
        boxes.push_back(title + "|" + content);
    }
    std::vector<std::string> tips, boxes;
};

// Uses the enum's numeric value as an index, so the names must stand in the enumerators' order. A
// game added to the enum needs its name at the same position here.
const char* Label(eGameEntry game) {
    static const char* names[] = {"Gin13", "Pool", "PRIX", "Gin10", "R500", "R500Tow",
                                  "TeenPatti", "TeenPattiGem", "Texas", "Malay3", "Malay4", "RedBlack"};
    return names[static_cast<int>(game)];
}

// A session with a recorded connection, an accepted role login (own id "456")
// and recording entries for every game.
struct GameEntry : ::testing::Test {
    void SetUp() override {
        // Both hold static state that would otherwise carry over, such as a stored match reply or
        // an installed entry.
        GinEntryUtil::ResetForTests();
        GameEntries::ResetForTests();
        LobbyHosts::SetGameEntry(std::make_shared<GinEntryHost>());
        NetUi::SetTips(tips);
        // Only LOBBY_TIPS_8 has words of its own here. Other keys come back as they are, which is
        // why a box title reads "SHARED_22" in the expectations.
        NetUi::SetTextResolver([](const std::string& key) {
            return key == "LOBBY_TIPS_8" ? std::string("back in {0} minutes") : key;
        });
        for (int g = 0; g <= static_cast<int>(eGameEntry::RedBlack); ++g) {
            const auto game = static_cast<eGameEntry>(g);
            // The four games whose entries supply a stage and a creator. Rummy 500 is not among
            // them, although it makes no separate connection either.
            const bool gin = game == eGameEntry::Gin13 || game == eGameEntry::Gin13Pool ||
                             game == eGameEntry::Gin13PRIX || game == eGameEntry::Gin10;
            // The factories capture this and read creator and stage when they are called, so the
            // fixture must outlive their installation; TearDown removes them.
            GameEntries::Install(
                game,
                [this, game, gin] {
                    auto e = std::make_unique<RecordingEntry>(journal, Label(game), gin);
                    e->creator = creator;
                    e->stage = stage;
                    return e;
                },
                [this, game] { return std::make_unique<RecordingWeb>(journal, Label(game)); });
        }
        GameLobby& lobby = GameLobby::Instance();
        lobby.SetLobbyWeb(web);
        role::LoginRsp rsp;
        rsp.mutable_playeinfo()->set_roleid("456");
        Deliver(Received(eMsgId::CMD_S2C_ROLE_LOGIN, rsp));
        // Whatever the login set off is dropped, so the tests can count requests and steps from
        // zero.
        web->sent.clear();
        journal->steps.clear();
    }
    // Releases the session as well as the static tables, so the next test's Instance builds a new
    // lobby and no factory keeps a pointer to this fixture.
    void TearDown() override {
        GameLobby::StaticRelease();
        GameEntries::ResetForTests();
        GinEntryUtil::ResetForTests();
        NetUi::ResetForTests();
        LobbyHosts::ResetForTests();
    }
    static void Deliver(const S2CMsgData& data) { NetMgr::Instance().HandleMsg(data); }
    static GameLobby& Lobby() { return GameLobby::Instance(); }

    // Builds an accepted reply. An empty host leaves the field unset instead of setting it to "",
    // which is how a public table is represented in these tests.
    static role::MatchRsp Reply(int32_t gameType, const std::string& host = "", int64_t gameId = 0x2a) {
        role::MatchRsp rsp;
        rsp.set_ip("10.1.2.3");
        rsp.set_port(7001);
        rsp.set_gameid(gameId);
        rsp.set_gameinfo("ticket");
        rsp.mutable_game_detail()->set_game_type(gameType);
        rsp.mutable_game_detail()->set_point2glod(0);
        if (!host.empty()) rsp.mutable_game_detail()->set_host(host);
        return rsp;
    }

    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::shared_ptr<RecordingTips> tips = std::make_shared<RecordingTips>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<IGameViewCreator> creator = std::make_shared<NoCreator>();
    std::shared_ptr<IGameStageMgr> stage = std::make_shared<NoStages>();
};

TEST_F(GameEntry, EachPlayMethodSendsItsOwnRequestWithTheStakeLevel) {
    // One row per chosen method. privateGame counts only when chosen is Play_Private: with
    // Play_Gin there, the request is the gin one with type 3. The pending column is the expected
    // isConnectMatch afterwards, and Texas and the two Malay games leave it false although they do
    // send a request.
    struct Case {
        PlayMethodType chosen;
        PlayMethodType privateGame;
        eMsgId wire;
        int32_t gameType;  // -1: nothing sent
        bool pending;
    };
    const Case cases[] = {
        {Play_TeenPatti, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 0, true},
        {Play_13, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 2, true},
        {Play_Gin, Play_13, eMsgId::CMD_C2S_ROLE_GIN_MATCH, 3, true},
        {Play_Rummy500, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 4, true},
        {Play_Pool, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 5, true},
        {Play_Rummy500Tow, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 6, true},
        {Play_Texas, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 8, false},
        {Play_MalayRy_3, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 9, false},
        {Play_MalayRy_4, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 10, false},
        {Play_13Gem, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 11, true},
        {Play_PoolGem, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 12, true},
        {Play_TeenPattiGem, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 13, true},
        {Play_Private, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, 2, true},
        {Play_Private, Play_Gin, eMsgId::CMD_C2S_ROLE_GIN_MATCH, 3, true},
        {Play_Private, Play_Rummy500, eMsgId::CMD_C2S_ROLE_MATCH, 4, true},
        {Play_Private, Play_Pool, eMsgId::CMD_C2S_ROLE_MATCH, -1, false},
        {Play_RedBlackFight, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, -1, false},
        {Null, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, -1, false},
        {Play_13PRIX, Play_13, eMsgId::CMD_C2S_ROLE_MATCH, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play method " << c.chosen << ", private game " << c.privateGame);
        web->sent.clear();
        GameLobby& lobby = Lobby();
        // Cleared for each row, so a true value afterwards can only come from this request.
        lobby.isConnectMatch = false;
        lobby.mCurChooseGameType = c.chosen;
        lobby.mPrivateGameType = c.privateGame;
        lobby.mCurPointIndex = 3;
        GinEntryUtil::EnterGame(1, false);
        // For these rows, such as a private pool table, neither a request nor a pending match may
        // remain.
        if (c.gameType < 0) {
            EXPECT_TRUE(web->sent.empty());
            EXPECT_FALSE(lobby.isConnectMatch);
            continue;
        }
        ASSERT_EQ(web->sent.size(), 1u);
        EXPECT_EQ(web->sent[0].ms, c.wire);
        // The gin request is a different message with its own field names, so the body has to be
        // parsed by its id. The stake index 3 travels as game_bet there and as point2glod in the
        // other message.
        if (c.wire == eMsgId::CMD_C2S_ROLE_GIN_MATCH) {
            role::GinMatch sent;
            ASSERT_TRUE(sent.ParseFromString(web->sent[0].body));
            EXPECT_EQ(sent.game_type(), c.gameType);
            EXPECT_EQ(sent.game_bet(), 3);
        } else {
            role::Match sent;
            ASSERT_TRUE(sent.ParseFromString(web->sent[0].body));
            EXPECT_EQ(sent.gametype(), c.gameType);
            EXPECT_EQ(sent.point2glod(), 3) << "the level travels, not an amount";
        }
        EXPECT_EQ(lobby.isConnectMatch, c.pending);
    }
}

TEST_F(GameEntry, PrivateRequestsCarryTheTablePublicOnesClearTheInvitation) {
    // The test keeps its own pointer to the stored object, so the checks at the end see the
    // changes the requests make to it.
    auto info = std::make_shared<enter::EnterGameInfo>();
    info->isNoPrivateRoomInvite = true;
    info->roomID = 99;
    GlobalData::Instance().AddOrFreshGlobalData(info);

    // The order of these calls fixes the indexes below: 0 and 1 are the hosted Rummy 13 and gin
    // requests, 2 and 3 the public Rummy 500 and gin ones.
    Lobby().mPrivateGameState = ePrivateGameState::PrivateMaster;
    GinEntryUtil::enterGin13(1, false);
    GinEntryUtil::enterGin10(77, false);
    Lobby().mPrivateGameState = ePrivateGameState::NoPrivate;
    GinEntryUtil::enterRummy500(1);
    GinEntryUtil::enterGin10(77, false);

    ASSERT_EQ(web->sent.size(), 4u);
    role::Match hosted, open;
    ASSERT_TRUE(hosted.ParseFromString(web->sent[0].body));
    EXPECT_TRUE(hosted.has_is_private() && hosted.is_private());
    EXPECT_EQ(hosted.private_game_id(), 1);
    role::GinMatch ginHosted, ginOpen;
    ASSERT_TRUE(ginHosted.ParseFromString(web->sent[1].body));
    EXPECT_EQ(ginHosted.private_game_id(), 77);
    ASSERT_TRUE(open.ParseFromString(web->sent[2].body));
    // Tests presence, not value: a public request leaves the private fields out altogether,
    // although an id was passed to both calls.
    EXPECT_FALSE(open.has_is_private());
    EXPECT_FALSE(open.has_private_game_id());
    ASSERT_TRUE(ginOpen.ParseFromString(web->sent[3].body));
    EXPECT_FALSE(ginOpen.has_private_game_id());
    // Seeded as true and 99 above, so these values show that the invitation really was cleared.
    EXPECT_FALSE(info->isNoPrivateRoomInvite);
    EXPECT_EQ(info->roomID, 0);
}

TEST_F(GameEntry, GinRequestTakesTheTargetAndVariantOrTheGuideForm) {
    // These settings must show up in the normal request as score 100, knock_gin true and game_bet
    // 2. The guide request, chosen by the second argument, ignores them and sends score 10 and bet
    // 0. The lobby is set to hosting so that the guide's missing table id means something: both
    // calls pass 5.
    Lobby().mCurSettleCondition = 100;
    Lobby().mCurKnockAndGin = 1;
    Lobby().mCurPointIndex = 2;
    Lobby().mPrivateGameState = ePrivateGameState::PrivateMaster;
    GinEntryUtil::enterGin10(5, false);
    GinEntryUtil::enterGin10(5, true);
    ASSERT_EQ(web->sent.size(), 2u);
    role::GinMatch normal, guide;
    ASSERT_TRUE(normal.ParseFromString(web->sent[0].body));
    ASSERT_TRUE(guide.ParseFromString(web->sent[1].body));
    EXPECT_EQ(normal.score(), 100);
    EXPECT_EQ(normal.game_bet(), 2);
    EXPECT_TRUE(normal.knock_gin());
    EXPECT_FALSE(normal.beginner());
    EXPECT_EQ(guide.score(), 10);
    EXPECT_EQ(guide.game_bet(), 0);
    EXPECT_TRUE(guide.beginner());
    EXPECT_FALSE(guide.has_private_game_id()) << "the guide never joins a private table";
}

TEST_F(GameEntry, MatchRepliesEnterTheGameTheirTypeNames) {
    // takesPlayMethod says whether the reply also sets the lobby's chosen play method, whose
    // number then equals the game type.
    struct Case {
        int32_t type;
        std::vector<std::string> steps;
        bool takesPlayMethod;
    };
    // Several types can share an entry: 2 and 11 both lead to Gin13, 5 and 12 to Pool. Stage and
    // creator are asked for before Enter, and the games with a connection of their own connect
    // last.
    const Case cases[] = {
        {2, {"stage Gin13", "creator Gin13", "enter Gin13"}, true},
        {11, {"stage Gin13", "creator Gin13", "enter Gin13"}, true},
        {5, {"stage Pool", "creator Pool", "enter Pool"}, true},
        {12, {"stage Pool", "creator Pool", "enter Pool"}, true},
        {0, {"stage TeenPatti", "creator TeenPatti", "enter TeenPatti", "connect TeenPatti"}, true},
        {13, {"stage TeenPattiGem", "creator TeenPattiGem", "enter TeenPattiGem", "connect TeenPattiGem"}, true},
        {4, {"stage R500", "creator R500", "enter R500"}, true},
        {6, {"stage R500Tow", "creator R500Tow", "enter R500Tow"}, true},
        {100, {"stage PRIX", "creator PRIX", "enter PRIX"}, true},
        {8, {"stage Texas", "creator Texas", "enter Texas", "connect Texas"}, false},
        {9, {"stage Malay3", "creator Malay3", "enter Malay3", "connect Malay3"}, false},
        {10, {"stage Malay4", "creator Malay4", "enter Malay4", "connect Malay4"}, false},
        {7, {"stage RedBlack", "creator RedBlack", "enter RedBlack", "connect RedBlack"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game type " << c.type);
        journal->steps.clear();
        // Starts from Null, so the value checked at the end comes from this reply: type 5 must
        // leave 5, while type 8 must leave Null.
        Lobby().mCurChooseGameType = Null;
        Lobby().isConnectMatch = true;
        Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(c.type)));
        // Compares the whole list, so an extra, missing or reordered step fails too.
        EXPECT_EQ(journal->steps, c.steps);
        EXPECT_FALSE(Lobby().isConnectMatch);
        ASSERT_TRUE(GinEntryUtil::mMatchInfo());
        EXPECT_EQ(GinEntryUtil::mMatchInfo()->game_detail().game_type(), c.type);
        EXPECT_EQ(Lobby().mCurChooseGameType, c.takesPlayMethod ? c.type : Null);
    }
}

TEST_F(GameEntry, GinFamilyEntriesLeaveTheirStagesOthersTwoNones) {
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(2)));
    auto config = GlobalData::GetData<enter::EnterGameConfigData>(eGlobalData::eEnterGameConfig);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->mGameStage, stage);
    EXPECT_EQ(config->mGameCreator, creator);
    // The second game supplies no stage or creator, and its nulls must replace what the first game
    // left; otherwise the new table would run with the old one's stage.
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(0)));
    // Looked up again instead of reusing the pointer, so the check reads what is stored after the
    // second reply.
    config = GlobalData::GetData<enter::EnterGameConfigData>(eGlobalData::eEnterGameConfig);
    EXPECT_EQ(config->mGameStage, nullptr);
    EXPECT_EQ(config->mGameCreator, nullptr);
}

TEST_F(GameEntry, TheTableHostDecidesThePrivateState) {
    struct Case {
        std::string host;
        ePrivateGameState state;
    };
    // The logged-in id is "456", so a table hosted by it makes the player the master, another id
    // makes a guest, and no host means a public table.
    for (const Case& c : {Case{"456", ePrivateGameState::PrivateMaster}, Case{"789", ePrivateGameState::PrivateGuest},
                          Case{"", ePrivateGameState::NoPrivate}}) {
        SCOPED_TRACE("host " + c.host);
        Lobby().mPrivateGameType = Play_Rummy500;
        Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(2, c.host)));
        EXPECT_EQ(Lobby().mPrivateGameState, c.state);
        // A hosted table also sets the private game from the reply's type, here 2 giving Play_13.
        // A public one must leave the Rummy 500 seeded above alone.
        EXPECT_EQ(Lobby().mPrivateGameType, c.host.empty() ? Play_Rummy500 : Play_13);
    }
}

TEST_F(GameEntry, RepliesTheClientCannotEnterEnterNothing) {
    LogCapture log;
    // Type 14 maps to no game. The expected log text says that the client has no matching type.
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(14)));
    EXPECT_TRUE(journal->steps.empty());
    EXPECT_EQ(log.Count("客户端没有对应的type:14"), 1);

    // Called directly, so the returned false can be checked as well as the empty journal.
    role::MatchRsp noDetail = Reply(2);
    noDetail.clear_game_detail();
    EXPECT_FALSE(GinEntryUtil::EnterGin13OrPool(noDetail));
    EXPECT_TRUE(journal->steps.empty());

    // A body that does not decode: nothing entered, back to the lobby, no match pending.
    Lobby().isConnectMatch = true;
    // In the protobuf encoding, the first byte opens a length-delimited field 1 and the second
    // starts a length that never ends, so parsing fails.
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, std::string("\x0a\xff", 2)));
    EXPECT_TRUE(journal->steps.empty());
    EXPECT_FALSE(Lobby().isConnectMatch);
    EXPECT_EQ(log.Count("failed to read the match reply"), 1);
}

TEST_F(GameEntry, RefusedMatchesShowWhyAndReturnToTheirLobby) {
    LogCapture log;
    role::MatchRsp maintenance = Reply(2);
    // In a refusal with code 169 this field carries seconds, not a stake: 600 is shown as 10
    // minutes, and 1200 in the gin reply as 20.
    maintenance.mutable_game_detail()->set_point2glod(600);
    role::GinMatchRsp ginMaintenance;
    ginMaintenance.set_ip("");
    ginMaintenance.set_port(0);
    ginMaintenance.set_gameid(0);
    ginMaintenance.set_gameinfo("");
    ginMaintenance.mutable_game_detail()->set_game_type(3);
    ginMaintenance.mutable_game_detail()->set_point2glod(1200);

    Lobby().isConnectMatch = true;
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, maintenance.SerializeAsString(), 169));
    EXPECT_EQ(tips->boxes, std::vector<std::string>{"SHARED_22|back in 10 minutes"});
    EXPECT_FALSE(Lobby().isConnectMatch);
    // The lobby views cannot open in this test, so the logged failure is the evidence of which one
    // was asked for. The gin refusal further down goes to a different view.
    EXPECT_EQ(log.Count("failed to open view lobby_view_real2"), 1);

    Lobby().isConnectMatch = true;
    Deliver(Received(eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET, ginMaintenance.SerializeAsString(), 169));
    EXPECT_EQ(tips->boxes.back(), "SHARED_22|back in 20 minutes");
    EXPECT_FALSE(Lobby().isConnectMatch);
    EXPECT_EQ(log.Count("failed to open view lobby_view_v2"), 1);

    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, "", 12));
    EXPECT_EQ(tips->tips.size(), 1u) << "any other code: the common error tip";
    // The capture covers the whole test, so this is the earlier failure plus the one from this
    // refusal.
    EXPECT_EQ(log.Count("failed to open view lobby_view_real2"), 2);
    EXPECT_TRUE(journal->steps.empty());
    EXPECT_FALSE(GinEntryUtil::mMatchInfo()) << "a refusal is not a reply to keep";
}

TEST_F(GameEntry, EnteringWithoutAStoredReplyWarnsAndEntersNothing) {
    // SetUp has cleared both stored replies, and each path has its own warning: the second call
    // shows that the gin reply is looked up separately.
    GinEntryUtil::Gin13MatchEnter();
    GinEntryUtil::Gin10MatchEnter();
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"matchInfo is null!! check server!!",
                                                   "ginmatchInfo is null!! Check server!!"}));
    EXPECT_TRUE(journal->steps.empty());
}

TEST_F(GameEntry, AGameWithoutAnInstalledEntryIsLoggedAndNotEntered) {
    // Removes the recorders that SetUp installed, so type 8 is still recognised as Texas but has
    // nothing to enter.
    GameEntries::ResetForTests();
    LogCapture log;
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(8)));
    EXPECT_EQ(log.Count("failed to enter Texas hold'em: no entry is installed for it"), 1);
}

TEST_F(GameEntry, TutorialAddressIsTakenWithoutSpaces) {
    int32_t tutorialType = 0;
    int started = 0;
    // The first callback tells which tutorial is wanted, the second starts it. Both refer to
    // locals of this test, so changing tutorialType later changes the answer.
    GameEntries::SetTutorial({[&] { return tutorialType; }, [&] { ++started; }});
    account::LoginRsp account;
    // The tutorial reply holds only an address; the account token takes the place of the game info
    // in the match reply built from it.
    account.set_token("tok");
    RoleInfo::Instance().mAccountRsp = account;
    role::ResultBeginnerIP reply;
    // Spaces around both the host and the port must go before the port is read as a number.
    reply.set_ip(" 10.0.0.5 : 9100 ");
    Deliver(Received(eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP, reply));
    ASSERT_TRUE(GinEntryUtil::mMatchInfo());
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->ip(), "10.0.0.5");
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->port(), 9100);
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameinfo(), "tok");
    EXPECT_EQ(journal->steps.back(), "enter Gin13");
    EXPECT_EQ(started, 1);

    LogCapture log;
    // The successful run above has left its steps here, and the checks below need an empty
    // journal.
    journal->steps.clear();
    // In turn: no colon, a port that is not a number, an empty host, and a number with a letter
    // after it. Each must be refused and logged once, which makes four.
    for (const char* bad : {"10.0.0.5", "10.0.0.5:port", ":9100", "10.0.0.5:9100x"}) {
        reply.set_ip(bad);
        Deliver(Received(eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP, reply));
    }
    EXPECT_TRUE(journal->steps.empty());
    EXPECT_EQ(log.Count("is not host:port"), 4);

    // The address is now well formed, so the refusal can only come from the tutorial type. The
    // logged text says that the type is set wrongly.
    tutorialType = 5;
    reply.set_ip("h:1");
    Deliver(Received(eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP, reply));
    EXPECT_TRUE(journal->steps.empty());
    EXPECT_EQ(log.Count("新手引导类型设置错误"), 1);
}

TEST_F(GameEntry, CurrentGameQueriesFollowThePlayMethod) {
    Deliver(Received(eMsgId::CMD_S2C_ROLE_MATCH, Reply(5, "", 0x51)));  // a pool table is running
    // With pool chosen directly, the queries give no table even though a reply is stored.
    Lobby().mCurChooseGameType = Play_Pool;
    EXPECT_EQ(GinEntryUtil::GetNowGameDetail(), nullptr);
    EXPECT_EQ(GinEntryUtil::GetNowGameId(), 0);
    // Nothing new has arrived: choosing private Rummy 13 makes the same stored reply visible, and
    // its id 0x51 comes back.
    Lobby().mCurChooseGameType = Play_Private;
    Lobby().mPrivateGameType = Play_13;
    ASSERT_NE(GinEntryUtil::GetNowGameDetail(), nullptr);
    EXPECT_EQ(GinEntryUtil::GetNowGameId(), 0x51);
    Lobby().mPrivateGameType = Play_Gin;
    EXPECT_EQ(GinEntryUtil::GetNowGameId(), 0) << "no gin reply yet";
}

}  // namespace
}  // namespace poke
