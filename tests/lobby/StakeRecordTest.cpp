/*
 * Exercises two records kept as JSON files in the persistent data folder: the last stake button
 * per play method, and the win rate rank lists. Both are singletons that read their file when they
 * are created and write it from a routine, so the tests save, step frames, release the instance
 * and look at what a new one loads. The fixture gives each test its own folder and releases both
 * singletons around it, so nothing loaded from one folder carries over to another. A last test
 * covers the text form of a win rate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "client/lobby/GameMenuDetailRecord.h"
#include "client/lobby/PlayInfo_view.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Routines.h"
#include "client/core/CoroutineUtil.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// A persistent data folder of its own; records are released around each test.
struct StakeRecord : ::testing::Test {
    void SetUp() override {
        // The process id and the test name together keep test processes that run at the same time
        // out of each other's folders.
        folder = fs::temp_directory_path() / ("stake_record_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(folder.string());
        // Released after the path has changed, so the next Instance() loads from the new folder.
        GameMenuDetailRecord::StaticRelease();
        WinRateRankRecord::StaticRelease();
    }
    void TearDown() override {
        GameMenuDetailRecord::StaticRelease();
        WinRateRankRecord::StaticRelease();
        engine::Paths::SetPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    static void Frame() { engine::Engine::Instance().Step(1.0 / 30); }
    fs::path File(const char* name) const { return folder / name; }
    // The stream is a temporary that closes at the end of the statement, so the text can be read
    // back as soon as this returns.
    void Write(const char* name, const std::string& text) const { std::ofstream(File(name)) << text; }
    std::string Read(const char* name) const {
        std::ifstream in(File(name));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The record as a new session reads it from the file.
    static GameDetails Reloaded() {
        // Without the release, Instance() would return the object still in memory and the file
        // would not be tested. The details are returned by value, so they stay valid after later
        // releases.
        GameMenuDetailRecord::StaticRelease();
        return GameMenuDetailRecord::Instance().Details();
    }

    fs::path folder;
    std::string previous;
};

TEST_F(StakeRecord, SavesOneFrameLaterAndReadsBackOneItemPerPlayMethod) {
    GameMenuDetailRecord::Save({Play_13Gem, 5});
    EXPECT_FALSE(fs::exists(File("gamedetail.txt"))) << "written on the next frame";
    Frame();
    Frame();
    ASSERT_TRUE(fs::exists(File("gamedetail.txt")));
    GameMenuDetailRecord::Save({Play_Pool, 1});
    GameMenuDetailRecord::Save({Play_13Gem, 6});
    Frame();
    Frame();
    // The second save of Play_13Gem changes its button from 5 to 6 and keeps its first place;
    // Play_Pool is added behind it.
    const GameDetails back = Reloaded();
    EXPECT_EQ(back.mGameDetailsLst, (std::vector<GameDetailItem>{{Play_13Gem, 6}, {Play_Pool, 1}}));
    EXPECT_EQ(GameMenuDetailRecord::Instance().GetSaveItem(Play_Pool)->_btnIndex, 1);
    // A play method that was not saved yields an empty result, not a default item.
    EXPECT_FALSE(GameMenuDetailRecord::Instance().GetSaveItem(Play_13));
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(StakeRecord, TheSameButtonAgainWritesNothing) {
    GameMenuDetailRecord::Save({Play_13Gem, 5});
    Frame();
    Frame();
    // With the file removed, a second write would show by bringing it back.
    fs::remove(File("gamedetail.txt"));
    GameMenuDetailRecord::Save({Play_13Gem, 5});
    Frame();
    Frame();
    EXPECT_FALSE(fs::exists(File("gamedetail.txt")));
}

TEST_F(StakeRecord, AMissingEmptyOrBrokenFileIsAnEmptyRecord) {
    struct Case {
        const char* what;
        std::string text;
    };
    // One bad item empties the whole list. The last number, 9999999999, is beyond the signed
    // 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"empty list", R"({"mGameDetailsLst": []})"},
        {"empty text", ""},
        {"not JSON", "{\"mGameDetailsLst\": [ {\"_gameType\": 11,"},
        {"a list of text", R"({"mGameDetailsLst": "11"})"},
        {"a fraction for a button", R"({"mGameDetailsLst": [{"_gameType": 11, "_btnIndex": 5.5}]})"},
        {"a number too large", R"({"mGameDetailsLst": [{"_gameType": 11, "_btnIndex": 9999999999}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("gamedetail.txt", c.text);
        EXPECT_TRUE(Reloaded().mGameDetailsLst.empty());
    }
    fs::remove(File("gamedetail.txt"));
    EXPECT_TRUE(Reloaded().mGameDetailsLst.empty());

    // A broken record is replaced by the next save, not appended to.
    Write("gamedetail.txt", "garbage");
    // Makes the instance read the broken text first, so the save below starts from a failed load.
    Reloaded();
    GameMenuDetailRecord::Save({Play_Texas, 2});
    Frame();
    Frame();
    EXPECT_EQ(Reloaded().mGameDetailsLst, (std::vector<GameDetailItem>{{Play_Texas, 2}}));
}

TEST_F(StakeRecord, TheFileIsTheIndentedRecordScriptsRead) {
    GameMenuDetailRecord::Save({Play_13, 2});
    Frame();
    Frame();
    // The comparison is exact: four spaces per level, _gameType before _btnIndex and no line break
    // at the end. Play_13 is stored as the number 2.
    EXPECT_EQ(Read("gamedetail.txt"),
              "{\n    \"mGameDetailsLst\": [\n        {\n            \"_gameType\": 2,\n            \"_btnIndex\": 2\n"
              "        }\n    ]\n}");
}

TEST_F(StakeRecord, RankListsLoadReplaceAndKeepOnlyTheAreaBits) {
    Write("win_rate_detail.txt", R"({"_winRateRanks": [
        {"_gameType": 2, "_rankList": [{"_rank": 1, "_headIcon": 3, "_headAvator": "", "_name": "A", "_rate": 655, "_area": 65}]},
        {"_gameType": 5, "_rankList": []}]})");
    WinRateRankRecord& record = WinRateRankRecord::Instance();
    ASSERT_EQ(record.Lists().size(), 2u);
    // The stored 65 is 64 + 1, and loading leaves 1.
    EXPECT_EQ(record.GetWinRateRankList(Play_13)->_rankList.at(0)._area, 1);
    EXPECT_FALSE(record.GetWinRateRankList(Play_Gin));

    role::WinRateRankItem reply;
    // Type 5 is Play_Pool, which already has an empty list in the file, so the reply must take
    // that list's place and the count stays at 2.
    reply.set_respgametype(5);
    auto* p = reply.add_winranklist();
    p->set_rank(1), p->set_headicon(2), p->set_headavator("https://a.example/h.png"), p->set_playername("B"),
        p->set_winrate(1000), p->set_area(64 + 3);
    // WriteFile yields a routine, so it has to be started and given frames before the file can be
    // checked.
    engine::Routines::Start(CoroutineUtil::Instance(), record.WriteFile(WinRateRankItem::FromReply(reply)));
    Frame();
    Frame();
    WinRateRankRecord::StaticRelease();
    WinRateRankRecord& back = WinRateRankRecord::Instance();
    ASSERT_EQ(back.Lists().size(), 2u) << "replaced, not added";
    const WinRateRankPlayerData b = back.GetWinRateRankList(Play_Pool)->_rankList.at(0);
    EXPECT_EQ(b._name, "B");
    EXPECT_EQ(b._rate, 1000);
    // The reply carried 64 + 3 = 67; only 3 is left.
    EXPECT_EQ(b._area, 3);
    EXPECT_EQ(b._headAvator, "https://a.example/h.png");

    Write("win_rate_detail.txt", "[1, 2");
    WinRateRankRecord::StaticRelease();
    EXPECT_TRUE(WinRateRankRecord::Instance().Lists().empty());
}

TEST_F(StakeRecord, WinRatesShowOneDecimal) {
    struct Case {
        int32_t rate;
        const char* text;
    };
    // The rate counts tenths of a percent: 655 is 65.5%, and 7 still gets its leading zero as
    // 0.7%.
    for (Case c : {Case{655, "Win 65.5%"}, Case{1000, "Win 100.0%"}, Case{0, "Win 0.0%"}, Case{7, "Win 0.7%"}})
        EXPECT_EQ(winnerRankItem::RateText("Win", c.rate), c.text);
}

}  // namespace
}  // namespace poke
