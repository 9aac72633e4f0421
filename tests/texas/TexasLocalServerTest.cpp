/*
 * Plays the built-in hold'em hand through the local server and checks which messages it injects,
 * when, and with what content. A hook records each message with the test clock, which advances in
 * step with the engine's frames. TexasLocal enters through the game entry and a table, while
 * TexasLocalAlone calls the server directly and can swap its resource files. The server is a
 * single shared instance, so TearDown has to release it and reset the hook, the assets and the
 * entries before another test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/texas/TexasInstall.h"
#include "client/texas/TexasLocalServer.h"
#include "client/texas/TexasScoreHelper.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Paths.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/texas/TexasHandReference.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

// The built-in hand as its description deals it: 8♥ K♠ to the own seat, 8♠ Q♣ to "37", 8♣ 2♥ to "216",
// then 2♦ 8♦ 9♣ 9♥ 4♠.
const std::vector<int32_t> kOwnCards = {0x18, 0x2D};
// A card value holds the suit in its high four bits, 1 hearts, 2 spades, 3 diamonds and 4 clubs,
// and the rank in the low four. So 0x32 is 2♦ and 0x49 is 9♣. The resource text writes the same
// values in decimal, 50 and 73.
const std::vector<int32_t> kFlop = {0x32, 0x38, 0x49};
const std::vector<int32_t> kTurnCard = {0x19};
const std::vector<int32_t> kRiverCard = {0x24};

// The last development root holds the build's assets. The list must not be empty, since back() has
// no answer for an empty one.
std::string BuildAssets() { return BuiltinAssetLoader::DevelopmentRoots().back(); }

// Every frame the local server injects, with the time it arrived.
struct ServerFrame {
    double at;
    eMsgId id;
    S2CMsgData frame;
    template <class T>
    T As() const {
        // A frame that cannot be decoded fails the test but still returns an empty message, so the
        // caller can go on. The caller has to pass the type that belongs to the id.
        auto decoded = MsgCodec::Decode<T>(id, frame.ob.Span());
        EXPECT_TRUE(decoded.ok());
        return decoded.ok() ? std::move(decoded).value() : T{};
    }
};

class TexasLocal : public TexasTable {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override {
        TexasTable::SetUp();
        UseBuiltinContent();
        // Needs the Lua environment with the built-in content, so it comes after
        // UseBuiltinContent. The value turns on the local server for the entry.
        auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = 1");
        ASSERT_TRUE(ran.ok()) << ran.error().message;
        AssetManager::SetBuiltinRes(engine::BuiltinResources({BuildAssets()}));
        // The hook stores each body in the form the table would receive, so As reads it through
        // the normal decoder.
        TexasLocalServer::SetSentHookForTests([this](eMsgId ms, const google::protobuf::Message& body) {
            frames.push_back({now, ms, FakeServerUtil::BuildServerData(&body, ms)});
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is taken out first, before the steps below can
        // make the server send anything.
        TexasLocalServer::SetSentHookForTests(nullptr);
        // Asked first because Instance() would make a server just to release it.
        if (!TexasLocalServer::isRelaseIns()) TexasLocalServer::Instance().ReleaseIns();
        TexasTable::TearDown();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        LuaAssets::SetLoader(nullptr);
        enter::GameEntries::ResetForTests();
    }

    // The lobby's way in, with the connection's install binding the server; the time counts from the enter request.
    void EnterLocal() {
        InstallTexasConnection();
        TexasEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
        enter::WarpEntry::EnterGame(entry, *web);
        // The server appears some frames after the enter request. Ten steps is the limit, and the
        // check below reports a server that never came.
        for (int i = 0; i < 10 && TexasLocalServer::isRelaseIns(); ++i) Step();
        ASSERT_FALSE(TexasLocalServer::isRelaseIns()) << "the enter request made the server";
        // The waiting steps are not counted, so the times in the tests start at the moment the
        // server exists.
        now = 0;
    }
    void Step() {
        // The clock moves before the frame runs, so a message injected in that frame carries the
        // time at which its step ends.
        now += kStep;
        Frame(kStep);
    }
    void Run(double seconds) {
        // Half a step is taken off so that rounding in the sum cannot add or drop a step. Run(0.2)
        // from 0 stops at 0.19: the clock at 0.18 takes one more step and ends at 0.20, after ten
        // steps.
        const double until = now + seconds - kStep / 2;
        while (now < until) Step();
    }
    // Takes the frames strictly later than the given time, so messages sent at that very moment
    // are left out. The default of -1 takes them all.
    std::vector<eMsgId> Ids(double from = -1) const {
        std::vector<eMsgId> out;
        for (const ServerFrame& h : frames)
            if (h.at > from) out.push_back(h.id);
        return out;
    }
    // The newest frame with this id, or null. The pointer leads into the vector and is no longer
    // valid once another frame is recorded, so use it before the next Run or Send.
    const ServerFrame* Last(eMsgId id) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }
    void Send(eMsgId id, const google::protobuf::Message& body) { TexasWeb::Current()->SendNetMsg(id, &body); }

    double now = 0;
    std::vector<ServerFrame> frames;
};

// Every id of a settlement and the own player's cards in it.
void ExpectNoScriptId(const game::TexasOver& over) {
    for (const game::Over& pot : over.poolsettles()) {
        EXPECT_NE(pot.winerid(), TexasLocalServer::kScriptSelfId);
        for (const game::PlayerSettle& s : pot.settles()) EXPECT_NE(s.id(), TexasLocalServer::kScriptSelfId);
    }
}

std::vector<int32_t> Cards(const game::CardGroup& g) { return {g.cards().begin(), g.cards().end()}; }

TEST_F(TexasLocal, AnEnterPlaysTheBuiltInHandOnItsTimelineUnderTheOwnId) {
    EnterLocal();
    // One second more than the last expected message, so a message too many would also be seen.
    Run(9.0);
    struct Expected {
        eMsgId id;
        double at;
    };
    const std::vector<Expected> timeline = {
        {eMsgId::CMD_S2C_GAME_ENTER, 0.2},       {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, 0.5},
        {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, 0.6}, {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, 1.0},
        {eMsgId::CMD_S2C_GAME_BEGIN, 2.0},       {eMsgId::CMD_S2C_GAME_DRAW_CARD, 2.1},
        {eMsgId::CMD_S2C_GAME_DRAW_CARD, 2.2},   {eMsgId::CMD_S2C_GAME_DRAW_CARD, 2.3},
        {eMsgId::CMD_S2C_GAME_OVER, 8.0},
    };
    // A fatal check, because the code below reads the frames by fixed index.
    ASSERT_EQ(frames.size(), timeline.size());
    for (size_t i = 0; i < timeline.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].id, timeline[i].id);
        EXPECT_GE(frames[i].at, timeline[i].at - 1e-6);
        // A message may come up to two steps late, 0.04 s. The draws are 0.1 s apart, so their
        // windows do not overlap.
        EXPECT_LE(frames[i].at, timeline[i].at + 2 * kStep);
    }

    const auto enter = frames[0].As<game::EnterGameRsp>();
    ASSERT_EQ(enter.players_size(), 1);
    EXPECT_EQ(enter.players(0).info().roleid(), kSelf);
    EXPECT_EQ(enter.players(0).info().headinfo().icon(), 7) << "the own head icon of the role login reply";
    EXPECT_EQ(enter.players(0).info().gold(), 505020);
    EXPECT_EQ(frames[1].As<game::RivalEnter>().player().info().roleid(), "37");
    EXPECT_EQ(frames[2].As<game::RivalEnter>().player().pos(), 2);
    const auto notice = frames[3].As<game::NotifyBegin>();
    ASSERT_EQ(notice.players_size(), 3);
    EXPECT_EQ(notice.players(0).info().roleid(), kSelf);
    EXPECT_EQ(notice.point2gold(), 100);
    const auto begin = frames[4].As<game::Begin>();
    EXPECT_EQ(begin.bankerid(), "216");
    EXPECT_EQ(std::vector<int32_t>(begin.cards().begin(), begin.cards().end()), kOwnCards);
    const std::vector<std::vector<int32_t>> slices = {kFlop, kTurnCard, kRiverCard};
    // Frames 5, 6 and 7 are the three draws: three cards, then one, then one.
    for (size_t k = 0; k < 3; ++k) {
        const auto draw = frames[5 + k].As<game::DrawCard>();
        EXPECT_EQ(std::vector<int32_t>(draw.cards().begin(), draw.cards().end()), slices[k]);
    }

    // The table took the hand: the own seat, the desk and the settlement that names the own player.
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(Data()->mPlayer.GetUiPosById("37"), 1);
    EXPECT_EQ(Data()->mCards.size(), 5u);
    const game::TexasOver& over = Data()->mServerOverData;
    ExpectNoScriptId(over);
    ASSERT_EQ(over.poolsettles_size(), 1);
    EXPECT_EQ(over.poolsettles(0).winerid(), kSelf);
    const game::PlayerSettle& own = over.poolsettles(0).settles(0);
    EXPECT_EQ(own.id(), kSelf);
    // Zero marks a winner here; a losing player carries 1.
    EXPECT_EQ(own.winstate(), 0);
    EXPECT_EQ(own.gold(), 1500);
    EXPECT_EQ(Cards(own.groups(0)), kOwnCards) << "the settlement turns up the cards that were dealt";
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), kSelf) << "the role record keeps its own id";
}

// One moment to fold at and the card groups the settlement must then show. The first own group is
// the hole cards and the second the five that count.
struct FoldRow {
    const char* name;
    double foldAt;
    std::vector<std::vector<int32_t>> ownGroups;
    std::vector<std::vector<int32_t>> rivalGroups;
};

// Lets the test framework print the row's name instead of the raw bytes of the struct.
void PrintTo(const FoldRow& row, std::ostream* os) { *os << row.name; }

class TexasLocalFold : public TexasLocal, public ::testing::WithParamInterface<FoldRow> {};

TEST_P(TexasLocalFold, AFoldSettlesAtOnceAndTheNextHandReachesAFreshServer) {
    const FoldRow& row = GetParam();
    EnterLocal();
    Run(row.foldAt);
    // The handle turns empty when the server is released, which a plain pointer could not show.
    engine::Handle<TexasLocalServer> first(&TexasLocalServer::Instance());
    TexasData* firstTable = Data();
    const size_t before = frames.size();
    game::DropCurRound fold;
    Send(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, fold);
    // No frame runs between the send and this check, so both answers must be made inside the send
    // itself.
    ASSERT_EQ(frames.size(), before + 2) << "the drop and the settlement come at once";
    const auto drop = frames[before].As<game::RivalDroped>();
    EXPECT_EQ(drop.id(), kSelf);
    EXPECT_EQ(drop.lostmoney(), 600);
    const auto over = frames[before + 1].As<game::TexasOver>();
    ASSERT_EQ(over.poolsettles_size(), 1);
    const game::Over& pot = over.poolsettles(0);
    EXPECT_EQ(pot.totalwin(), 600);
    ASSERT_EQ(pot.settles_size(), 2);
    EXPECT_EQ(pot.settles(0).id(), kSelf);
    EXPECT_EQ(pot.settles(0).texasscore(), 0x3080802020d0000ull);
    EXPECT_EQ(pot.settles(1).id(), "1000");
    std::vector<std::vector<int32_t>> own, rival;
    for (const auto& g : pot.settles(0).groups()) own.push_back(Cards(g));
    for (const auto& g : pot.settles(1).groups()) rival.push_back(Cards(g));
    EXPECT_EQ(own, row.ownGroups);
    EXPECT_EQ(rival, row.rivalGroups);

    // The fold's own two frames carry this time, and Ids leaves out frames at the exact time it is
    // given, so the lists below hold only what came later.
    const double folded = now;
    // The next round is due about one second after the fold: nothing at 0.9 s, the message by 1.1
    // s. A turn card or a deal still pending from the folded hand would show up in the first
    // stretch.
    Run(0.9);
    EXPECT_EQ(Ids(folded), std::vector<eMsgId>{}) << "every pending step of the hand stopped";
    Run(0.2);
    EXPECT_EQ(Ids(folded), std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND});
    Frame();
    // The table's data is compared by address only. The old data may be gone by now and must not
    // be read.
    EXPECT_NE(Data(), firstTable) << "the next hand is a new table";
    EXPECT_EQ(first.Get(), nullptr) << "the old table's game over released its server";
    // About 1.8 s after the fold the new table has sent its own enter request and got its answer.
    // The time check below makes sure this is the new hand's answer and not the first one's.
    Run(0.5);
    Run(0.2);
    ASSERT_NE(Last(eMsgId::CMD_S2C_GAME_ENTER), nullptr);
    EXPECT_GT(Last(eMsgId::CMD_S2C_GAME_ENTER)->at, folded + 1.5);
    ASSERT_FALSE(TexasLocalServer::isRelaseIns());

    // The second hand's raise: the own seat acts first on a machine nobody started.
    game::Raise raise;
    raise.set_role(kSelf);
    raise.set_multiple(200);
    Send(eMsgId::CMD_C2S_GAME_RAISE, raise);
    const ServerFrame* answer = Last(eMsgId::CMD_S2C_GAME_RAISE);
    ASSERT_NE(answer, nullptr) << "the raise reached the fresh server";
    EXPECT_EQ(answer->As<game::RetRaise>().role(), kSelf);
    EXPECT_EQ(answer->As<game::RetRaise>().gold(), 200);
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), kSelf);
}

// Folding at 2.15 s falls between the flop at 2.1 and the turn card at 2.2. The own five are then
// the deck's first, second, fifth, sixth and seventh cards, and the rival shows the third and
// fourth. At 1.5 s nothing is dealt, so the same groups are there but empty.
INSTANTIATE_TEST_SUITE_P(
    Table, TexasLocalFold,
    ::testing::Values(FoldRow{"afterTheFlop", 2.15, {{0x18, 0x2D}, {0x18, 0x2D, 0x48, 0x12, 0x32}}, {{0x28, 0x4C}}},
                      FoldRow{"beforeTheDeal", 1.5, {{}, {}}, {{}}}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(TexasLocal, TheTablesGameOverStopsEveryTimelineOfTheServer) {
    EnterLocal();
    // Past the notice at 1.0 s and before the deal at 2.0 s, so the rest of the hand is still
    // pending.
    Run(1.1);
    TexasLocalServer& server = TexasLocalServer::Instance();
    engine::Handle<TexasLocalServer> held(&server);
    // Starts the betting as well, so a first turn is pending beside the hand's own timeline and
    // both have to be stopped.
    server.BeginPlayGame();
    const double quitAt = now;
    TexasNetSystem::QuitTable();
    Frame();
    EXPECT_EQ(held.Get(), nullptr);
    // Ten seconds reach past every pending step: the deal, the draws, the settlement and the first
    // turn five seconds after the betting began. The reference to the server must not be used any
    // more.
    Run(10.0);
    EXPECT_EQ(Ids(quitAt), std::vector<eMsgId>{}) << "no deal, no desk, no settlement and no first turn";
}

// A server met outside any table: its frames reach only the recorders.
class TexasLocalAlone : public TexasLocal {
protected:
    // Writes the two resource files into a new folder and makes it the source of the built-in
    // resources. A file that is left out plays the missing resource. Each call replaces the folder
    // before it.
    void Use(const std::string& cards, const std::string& endData, bool withCards = true, bool withEnd = true) {
        folders.emplace_back(engine::Paths::MakeTempFolder("texasdeal"));
        const std::filesystem::path dir = folders.back();
        if (withCards) std::ofstream(dir / "TexasCards.txt", std::ios::binary) << cards;
        if (withEnd) std::ofstream(dir / "TexasEndData.txt", std::ios::binary) << endData;
        AssetManager::SetBuiltinRes(engine::BuiltinResources({dir.string()}));
    }
    // The base goes first, since it takes the resources off these folders before they are deleted.
    void TearDown() override {
        TexasLocal::TearDown();
        for (const auto& f : folders) std::filesystem::remove_all(f);
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(std::filesystem::path(BuildAssets()) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> folders;
};

struct BadRow {
    const char* name;
    std::optional<std::string> cards;  // none: the built-in one; "-": missing
    std::optional<std::string> endData;
    const char* logged;
};

TEST_F(TexasLocalAlone, EachBadResourceIsLoggedAndNothingFollowsTheNotice) {
    std::string fiftyThree;
    // Builds the 52 valid values, four suits of thirteen ranks: i = 0 gives 0x11, which is 17, i =
    // 13 gives 0x21 and i = 51 gives 0x4D. The 17 added after the loop is the fifty-third card,
    // and it must repeat one.
    for (int i = 0; i < 52; ++i) fiftyThree += std::to_string(((i / 13 + 1) << 4) | (i % 13 + 1)) + ",";
    fiftyThree += "17";
    // Most card rows change one part of a good deck. 81 is 0x51, suit 5, and 30 is 0x1E, rank 14.
    // Eleven is the least that works: three players with two cards each and five on the desk.
    const std::vector<BadRow> rows = {
        {"cards missing", "-", std::nullopt, "TexasCards: the resource is missing"},
        {"a word", "24,45,x,76,72,18,50,56,73,25,36", std::nullopt, "\"x\" is no card value"},
        {"an empty part", "24,45,,76,72,18,50,56,73,25,36", std::nullopt, "\"\" is no card value"},
        {"suit 5", "24,45,40,76,72,18,50,56,73,25,81", std::nullopt, "81 is no card"},
        {"rank 14", "24,45,40,76,72,18,50,56,73,25,30", std::nullopt, "30 is no card"},
        {"a card twice", "24,45,40,76,72,18,50,56,73,25,24", std::nullopt, "24 comes twice"},
        {"ten cards", "24,45,40,76,72,18,50,56,73,25", std::nullopt, "10 cards, not 11 to 52"},
        {"fifty-three cards", fiftyThree, std::nullopt, "comes twice"},
        {"settlement missing", std::nullopt, "-", "TexasEndData: the resource is missing"},
        {"settlement of odd length", std::nullopt, "0a7", "TexasEndData: it is no hexadecimal text"},
        {"settlement no message", std::nullopt, "0a0b0c", "failed to read TexasEndData"},
    };
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string cards = row.cards.value_or(Read("TexasCards.txt"));
        const std::string end = row.endData.value_or(Read("TexasEndData.txt"));
        Use(cards, end, cards != "-", end != "-");
        // The instance is shared by all rows, so the records and the clock are set back before
        // each one.
        frames.clear();
        now = 0;
        LogCapture log;
        // Each enter starts the hand over on the same instance.
        TexasLocalServer::Instance().EnterFlow();
        Run(9.0);
        // The four messages up to the notice need no resource. The settlement is not due until 8
        // s, yet a bad one already stops the hand before the deal.
        EXPECT_EQ(Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_RIVAL_ENTER,
                                             eMsgId::CMD_S2C_GAME_RIVAL_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN}));
        EXPECT_TRUE(log.Has(engine::LogType::Error, row.logged));
        EXPECT_TRUE(log.Has(engine::LogType::Error, "its content is bad"));
    }
}

TEST_F(TexasLocalAlone, ASecondEnterStopsTheFirstHandAndDealsFromTheTopAgain) {
    TexasLocalServer& server = TexasLocalServer::Instance();
    server.EnterFlow();
    Run(2.15);
    EXPECT_EQ(server.PlayCardsTime, 1);
    // All eleven cards are taken from the deck at the deal, six for the players and five for the
    // desk, although only the flop has been shown so far.
    EXPECT_EQ(server.mDealCard_, 11);
    const double again = now;
    server.EnterFlow();
    // The reset happens inside the call, before any frame. The players come back only when the new
    // hand's enter message is built.
    EXPECT_EQ(server.PlayCardsTime, 0);
    EXPECT_EQ(server.mDealCard_, 0);
    EXPECT_TRUE(server.mPlayers.empty());
    // Steps left over from the first hand would be due 0.05 s and 0.15 s from here and would
    // appear in the list ahead of the new enter message.
    Run(9.0);
    const std::vector<eMsgId> hand = {
        eMsgId::CMD_S2C_GAME_ENTER,     eMsgId::CMD_S2C_GAME_RIVAL_ENTER, eMsgId::CMD_S2C_GAME_RIVAL_ENTER,
        eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN,   eMsgId::CMD_S2C_GAME_DRAW_CARD,
        eMsgId::CMD_S2C_GAME_DRAW_CARD, eMsgId::CMD_S2C_GAME_DRAW_CARD,   eMsgId::CMD_S2C_GAME_OVER};
    EXPECT_EQ(Ids(again), hand) << "the first hand's turn, river and settlement never come";
    const auto begin = Last(eMsgId::CMD_S2C_GAME_BEGIN)->As<game::Begin>();
    EXPECT_EQ(std::vector<int32_t>(begin.cards().begin(), begin.cards().end()), kOwnCards);
    // The first hand's flop is in the records too, so the search takes the first draw after the
    // second enter.
    const auto firstDraw = std::find_if(frames.begin(), frames.end(), [&](const ServerFrame& h) {
        return h.at > again && h.id == eMsgId::CMD_S2C_GAME_DRAW_CARD;
    });
    ASSERT_NE(firstDraw, frames.end());
    const auto flop = firstDraw->As<game::DrawCard>();
    EXPECT_EQ(std::vector<int32_t>(flop.cards().begin(), flop.cards().end()), kFlop);
}

TEST_F(TexasLocalAlone, TheBettingMachinePostsBlindsMovesTheClosingSeatAndLetsRobotsCall) {
    TexasLocalServer& server = TexasLocalServer::Instance();
    server.AddOrFreshData(TexasLocalServer::CreatePlayerInfo(kSelf, 7, 1000, 0));
    server.AddOrFreshData(TexasLocalServer::CreatePlayerInfo("37", 30, 1000, 1));
    server.AddOrFreshData(TexasLocalServer::CreatePlayerInfo("216", 30, 1000, 2));
    // Seats 0, 1 and 2 are taken. The search runs round the table: after 2 comes 0, before 0 comes
    // 2, and from 4 it passes the empty seats until it reaches 0.
    EXPECT_EQ(server.MoveNext(2), 0);
    EXPECT_EQ(server.MovePre(0), 2);
    EXPECT_EQ(server.MoveNext(4), 0) << "empty seats are passed over";
    // The enter flow is not used here, so the test supplies the deck itself before anything is
    // dealt.
    server.mCards_ = *TexasLocalServer::ParseCards(Read("TexasCards.txt"));
    server.DealCards();

    server.BeginPlayGame();
    // Seat 0 follows the dealer in seat 2. It posts 50 and seat 1 posts 100, which leaves seat 1
    // with 900 of its 1000.
    EXPECT_EQ(server.mPlayers[kSelf].turnBet, 50) << "the seat after the dealer posts the small blind";
    EXPECT_EQ(server.mPlayers["37"].turnBet, 100);
    EXPECT_EQ(server.mPlayers["37"].player.info().gold(), 900);
    EXPECT_EQ(server.mDownPos_, 1) << "the big blind closes the street";
    EXPECT_EQ(server.mTurnPos_, 2);
    EXPECT_TRUE(frames.empty()) << "blinds are booked, not announced";
    // Together with the next run this brackets the first turn: silence at 4.9 s, the message by
    // 5.1 s.
    Run(4.9);
    EXPECT_TRUE(frames.empty());
    Run(0.2);
    ASSERT_EQ(Ids(), std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_TURN});
    EXPECT_EQ(frames[0].As<game::Turn>().id(), "216");
    EXPECT_EQ(frames[0].As<game::Turn>().turn(), 0);

    // The robot thinks 3 s, calls the 100 it owes and leaves the closing seat where it was.
    Run(3.1);
    ASSERT_NE(Last(eMsgId::CMD_S2C_GAME_RAISE), nullptr);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_RAISE)->As<game::RetRaise>().role(), "216");
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_RAISE)->As<game::RetRaise>().gold(), 100);
    // A call does not raise the highest bet, so the street still closes at seat 1.
    EXPECT_EQ(server.mDownPos_, 1);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_TURN)->As<game::Turn>().id(), kSelf);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_TURN)->As<game::Turn>().turn(), 1);

    // Only the seat to act may bet.
    game::Raise raise;
    raise.set_role("37");
    raise.set_multiple(500);
    LogCapture log;
    const size_t before = frames.size();
    // The own seat is to act, so this bet is refused with a log entry and no message goes out.
    server.Client2Server("37", eMsgId::CMD_C2S_GAME_RAISE, &raise);
    EXPECT_EQ(frames.size(), before);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "37 is not the seat to act"));

    // The own raise to 300 lifts the highest bet: the seat before the raiser now closes.
    raise.set_role(kSelf);
    // The amount is what the seat adds: 250 on top of its small blind of 50 makes 300. The betting
    // now has to go round once more, up to seat 2, the one before the raiser.
    raise.set_multiple(250);
    server.Client2Server(kSelf, eMsgId::CMD_C2S_GAME_RAISE, &raise);
    EXPECT_EQ(server.mMaxBet_, 300);
    EXPECT_EQ(server.mDownPos_, 2);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_TURN)->As<game::Turn>().id(), "37");
    Run(3.1);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_RAISE)->As<game::RetRaise>().gold(), 200) << "37 calls up to 300";
    Run(3.1);
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_RAISE)->As<game::RetRaise>().role(), "216");
    // Seat 2 had already put in 100, so it also owes 200. It is the closing seat, and its call
    // ends the street.
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_RAISE)->As<game::RetRaise>().gold(), 200);

    // The closing seat has acted: the flop, a fresh street from the seat after the dealer.
    const ServerFrame* flop = Last(eMsgId::CMD_S2C_GAME_DRAW_CARD);
    ASSERT_NE(flop, nullptr);
    const auto draw = flop->As<game::DrawCard>();
    EXPECT_EQ(std::vector<int32_t>(draw.cards().begin(), draw.cards().end()), kFlop);
    EXPECT_EQ(server.mMaxBet_, 0);
    // The street's bets are cleared, seat 0 acts first as the one after the dealer, and seat 2
    // closes until somebody raises.
    EXPECT_EQ(server.mTurnPos_, 0);
    EXPECT_EQ(server.mDownPos_, 2);
    EXPECT_EQ(server.mPlayers["216"].turnBet, 0);
    const double street = now;
    Run(3.1);
    ASSERT_EQ(Ids(street), std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_TURN});
    EXPECT_EQ(Last(eMsgId::CMD_S2C_GAME_TURN)->As<game::Turn>().id(), kSelf);
}

// Both settlements fit the dealt cards: the winners' lit cards and kickers are found among their five best.
TEST_F(TexasLocalAlone, BothSettlementsFitTheDealtCards) {
    const std::vector<int32_t> order = *TexasLocalServer::ParseCards(Read("TexasCards.txt"));
    ASSERT_EQ(order.size(), 52u);
    const auto end = TexasLocalServer::ParseEndData(Read("TexasEndData.txt"), kSelf);
    ASSERT_TRUE(end.has_value());
    // The first six cards are the three players' hole cards and the next five the desk.
    const std::vector<int32_t> desk(order.begin() + 6, order.begin() + 11);
    ASSERT_EQ(end->poolsettles_size(), 1);
    const game::Over& pot = end->poolsettles(0);
    // The scores of the losing players, which the kicker check below compares the winner against.
    std::vector<uint64_t> lost;
    for (const auto& s : pot.settles())
        if (s.winstate() == 1) lost.push_back(s.texasscore());
    ASSERT_FALSE(lost.empty());
    for (size_t i = 0; i < 3; ++i) {
        const game::PlayerSettle& s = pot.settles(static_cast<int>(i));
        SCOPED_TRACE(s.id());
        // Players are settled in dealing order, so player i holds cards 2i and 2i + 1. For i = 1
        // these are the third and fourth cards, 8♠ Q♣.
        const std::vector<int32_t> hole = {order[2 * i], order[2 * i + 1]};
        EXPECT_EQ(Cards(s.groups(0)), hole);
        std::vector<int32_t> seven = hole;
        seven.insert(seven.end(), desk.begin(), desk.end());
        const std::vector<int32_t> best = Cards(s.groups(1));
        ASSERT_EQ(best.size(), 5u);
        for (int32_t c : best) EXPECT_NE(std::find(seven.begin(), seven.end(), c), seven.end());
        // The type read from the score must match an independent look at all seven cards, and the
        // five shown must reach that same type on their own.
        EXPECT_EQ(TexasScoreHelper::GetCardsType(s.texasscore()), TexasHandReference::Type(seven));
        EXPECT_EQ(TexasHandReference::Type(best), TexasHandReference::Type(seven));
    }
    EXPECT_EQ(pot.settles(0).id(), kSelf) << "the script's own id is replaced";
    EXPECT_EQ(pot.winerid(), kSelf);

    struct Winner {
        const char* name;
        std::vector<int32_t> five;
        uint64_t score;
        std::vector<uint64_t> others;
        size_t lit;
        std::vector<int32_t> kickers;
    };
    // The fold settlement is made straight from the server, with the own player seated and the
    // cards dealt but no betting run. CreateTexasOver takes its cards from the deck set here.
    game::TexasOver fold;
    {
        TexasLocalServer& server = TexasLocalServer::Instance();
        server.mCards_ = order;
        server.AddOrFreshData(TexasLocalServer::CreatePlayerInfo(kSelf, 7, 1000, 0));
        server.DealCards();
        fold = server.CreateTexasOver();
    }
    const auto& foldPot = fold.poolsettles(0);
    // Both own hands are two pairs with a king: 9 9 8 8 K at the showdown and 8 8 2 2 K after the
    // fold. The pairs give four lit cards. At the showdown 37 has the same pairs with a queen, so
    // the king, 0x2D, is the card that decides.
    const std::vector<Winner> winners = {
        {"showdown", Cards(pot.settles(0).groups(1)), pot.settles(0).texasscore(), lost, 4, {0x2D}},
        {"fold", Cards(foldPot.settles(0).groups(1)), foldPot.settles(0).texasscore(),
         {foldPot.settles(1).texasscore()}, 4, {0x2D}},
    };
    for (const Winner& w : winners) {
        SCOPED_TRACE(w.name);
        LogCapture log;
        std::unordered_map<int32_t, int32_t> lit;
        TexasScoreHelper::GetHighLight(w.five, w.score, lit);
        std::vector<int32_t> kickers;
        TexasScoreHelper::GetSubCards(w.five, w.score, w.others, kickers);
        EXPECT_EQ(lit.size(), w.lit);
        EXPECT_EQ(kickers, w.kickers) << "the king beats the other kickers";
        // The helpers log an error when a score does not fit its cards, so an empty log is part of
        // the check.
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(TexasScoreHelper::GetCardsType(w.score), TexasHandReference::Type(w.five));
    }
}

}  // namespace
}  // namespace poke::test
