/*
 * Checks how the client picks its login server and where it sends a player who must update. NetMgr
 * picks the server key when it is created, from the stored key, the country or the language.
 * ChooseBestIpConnect pings the servers after a login and stores the fastest for a later start.
 * The update tests go through needUpdate, which opens the address from a stored links file or
 * downloads that file first. Requests go to a local HTTP peer and time moves only by stepped
 * frames, so delays are tested without waiting them out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/core/LogType.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/MsgMgr.h"
#include "client/net/ChooseBestIpConnect.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

struct KeyCase {
    const char* name;
    // Empty means that no key is written to the settings, which is not the same as a key without a
    // row.
    std::optional<int> stored;
    std::string country;
    int language;
    eNetConnectType env;
    int expected;
};

// Language 20 leads to "ID" and so to row 3, while 21 leads to an empty country and so to row 2. A
// stored 9 has no row and gives 1, even though the country "IN" alone would give 2.
TEST(LoginServerKey, ChosenAtCreation) {
    const KeyCase cases[] = {
        {"stored wins over country", 3, "IN", 0, eNetConnectType::eInternet, 3},
        {"stored key no longer a row", 9, "IN", 0, eNetConnectType::eInternet, 1},
        {"country row", std::nullopt, "IN", 0, eNetConnectType::eInternet, 2},
        {"unknown country, language row", std::nullopt, "ZZ", 20, eNetConnectType::eInternet, 3},
        {"language with empty country reads as IN", std::nullopt, "", 21, eNetConnectType::eInternet, 2},
        {"nothing fits", std::nullopt, "ZZ", 99, eNetConnectType::eInternet, 1},
        {"other environment ignores the stored key", 3, "IN", 0, eNetConnectType::eInternetTest, 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs empty settings and a new NetMgr. If the 9 stored by the second case were
        // still there, the third would get 1 instead of 2.
        engine::Engine::ResetForTests();
        MonoSingletonBase::DropAll();
        auto env = std::make_shared<FakeEnvironment>();
        env->env = c.env;
        env->country = c.country;
        env->language = c.language;
        auto tables = std::make_shared<FakeTables>();
        tables->servers = {{1, {"http://a", 0}}, {2, {"http://b", 0}}, {3, {"http://c", 0}}};
        tables->countries = {{"IN", 2}, {"ID", 3}};
        tables->languages = {{20, "ID"}, {21, ""}};
        // Environment, tables and stored key must all be in place before Instance() below, because
        // the key is chosen while NetMgr is created.
        NetMgr::SetEnvironment(env);
        NetMgr::SetServerTables(tables);
        if (c.stored) engine::Settings::SetInt(NetMgr::minLoginServer, *c.stored);
        NetMgr& mgr = NetMgr::Instance();
        EXPECT_EQ(mgr.mCurrentUrlKey, c.expected);
        // The country stays as the environment gave it, even when the language decided the row:
        // "ZZ" is not replaced by "ID".
        EXPECT_EQ(mgr.mCountry, c.country);
    }
}

TEST(LoginServerKey, SelectionKeepsTheFirstOfEqualScores) {
    // No scores give -1, which is no server key. Keys 2 and 7 tie at 0.5, and 2 comes first.
    EXPECT_EQ(ChooseBestIpConnect::selectMin({}), -1);
    EXPECT_EQ(ChooseBestIpConnect::selectMin({{4, 1.5f}, {2, 0.5f}, {7, 0.5f}}), 2);
}

class LatencyTest : public ConnectTest {};

TEST_F(LatencyTest, PingsEveryServerAndStoresTheFastest) {
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.On("POST", "/a", HttpPeerReply::Status(200, "x"));
    peer.On("POST", "/b", HttpPeerReply::Status(200, "x"));
    peer.On("POST", "/c", HttpPeerReply::Status(500, "x"));
    auto tables = std::make_shared<FakeTables>();
    // The refused server has no added time but fails; /b is answered with less added time than /a.
    tables->servers = {{1, {peer.Url("/a"), 50}}, {2, {peer.Url("/b"), -1}}, {3, {peer.Url("/c"), 0}}};
    NetMgr::SetServerTables(tables);
    ChooseBestIpConnect& chooser = ChooseBestIpConnect::Instance();
    const uint32_t before = NetMgr::GetSessionId();

    MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
    // The pings wait three seconds after the login: none at 2.9 s, all of them by 3.1 s.
    Frames(1, 2.9);
    EXPECT_EQ(peer.RequestCount(), 0u);
    Frames(1, 0.2);
    ASSERT_TRUE(peer.WaitForRequests(3, std::chrono::seconds(5)));
    ASSERT_TRUE(StepUntil([&] { return !chooser.Testing(); }));
    EXPECT_EQ(engine::Settings::GetInt(NetMgr::minLoginServer, -1), 2);
    // Reading the id takes one as well, so three pings and this call make four.
    EXPECT_EQ(NetMgr::GetSessionId(), before + 4);  // three pings took one each
    for (auto& r : peer.Requests()) EXPECT_EQ(r.Header("cmd"), "2");
    // Only the failed server has a score known beforehand; the others depend on the measured time.
    for (auto& [key, score] : chooser.ip2Time()) {
        if (key == 3) {
            EXPECT_FLOAT_EQ(score, 6.0f);
        }
    }
    EXPECT_EQ(NetMgr::Instance().mCurrentUrlKey, 1);  // the running client keeps its key
}

TEST_F(LatencyTest, ChooserDroppedWithItsTestPendingLeavesNoCallBehind) {
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.On("POST", "/a", HttpPeerReply::Status(200, "x"));
    auto tables = std::make_shared<FakeTables>();
    tables->servers = {{1, {peer.Url("/a"), 0}}};
    NetMgr::SetServerTables(tables);
    ChooseBestIpConnect::Instance();
    // Counted after the chooser exists, so the one extra call below comes from the login message
    // and not from creating it.
    const size_t before = engine::DelayedCall::Count();
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
    ASSERT_EQ(engine::DelayedCall::Count(), before + 1);
    SingleBase::DropAll();  // no release: only the destructor can tidy up
    EXPECT_EQ(engine::DelayedCall::Count(), before);
    // Goes past the three-second delay, when a call left behind would have sent its ping.
    Frames(1, 3.5);
    Frames(3, 0.0);
    EXPECT_EQ(peer.RequestCount(), 0u);
}

class UpdateLinksTest : public ConnectTest {
protected:
    void SetUp() override {
        ConnectTest::SetUp();
        ASSERT_TRUE(peer.Start());
        // ConnectTest::SetUp has already created NetMgr, so these values reach it only because it
        // reads them later, when a download starts.
        engine::Config::Set("net.resHost", "127.0.0.1");
        engine::Config::Set("net.resPort", peer.Port());
    }
    void Serve(int status, std::string body) {
        peer.On("GET", "/html/update_links.json", HttpPeerReply::Status(status, std::move(body)));
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the caller goes on.
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    HttpPeer peer;
};

// The address sits in the second element, after one with an unrelated key.
const char* kLinks = R"([{"x":"y"},{"com.semraki.rummy":"market://details?id=other"}])";

TEST_F(UpdateLinksTest, StoredFileIsUsedWithoutDownload) {
    NetMgr& mgr = NetMgr::Instance();
    WriteFile(mgr.saveaddr, kLinks);
    mgr.needUpdate();
    // Checked before any frame is stepped: with a usable file the address is opened and the quit
    // requested inside needUpdate.
    EXPECT_EQ(engine::Application::RecordedUrls(), (std::vector<std::string>{"market://details?id=other"}));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    Frames(3, 0.0);
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(UpdateLinksTest, DownloadIsStoredOnlyWhenItHoldsTheLinks) {
    NetMgr& mgr = NetMgr::Instance();
    struct Case {
        int status;
        std::string body;
        bool stored;
    };
    // The good download must come last. Once it is stored, another needUpdate would use the file
    // and WaitForRequests would wait for a request that never comes. The 404 carries valid links,
    // so there it is the status that prevents storing.
    const Case cases[] = {{404, kLinks, false}, {200, "[1]", false}, {200, "not json", false}, {200, kLinks, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Serve(c.status, c.body);
        const size_t before = peer.RequestCount();
        mgr.needUpdate();
        ASSERT_TRUE(peer.WaitForRequests(before + 1, std::chrono::seconds(5)));
        // The request must be finished on both sides before the file is checked, or a missing file
        // could just mean that the answer is still on its way.
        ASSERT_TRUE(StepUntil([&] { return mgr.PendingHttpCount() == 0 && mgr.Http().PendingCount() == 0; }));
        Frames(1, 0.0);
        EXPECT_EQ(std::filesystem::exists(mgr.saveaddr), c.stored);
        EXPECT_EQ(engine::Application::RecordedUrls().size(), c.stored ? 1u : 0u);
    }
    EXPECT_EQ(ReadFile(mgr.saveaddr), kLinks);
}

TEST_F(UpdateLinksTest, BrokenStoredFileIsFetchedAgainAndOddAddressIsNotOpened) {
    NetMgr& mgr = NetMgr::Instance();
    WriteFile(mgr.saveaddr, "{broken");
    // The layout is right and only the kind of address is wrong, so nothing is opened and the game
    // does not quit.
    Serve(200, R"([{},{"com.semraki.rummy":"file:///etc/passwd"}])");
    mgr.needUpdate();
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    ASSERT_TRUE(StepUntil([&] { return mgr.Http().PendingCount() == 0; }));
    Frames(1, 0.0);
    EXPECT_TRUE(engine::Application::RecordedUrls().empty());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(UpdateLinksTest, SilentServerGivesUpAfterThirtySeconds) {
    test::LogCapture log;
    HttpPeerReply slow = HttpPeerReply::Status(200, kLinks);
    // The two frames below move the clock by 30.1 s at once, so a reply held back for three
    // seconds comes too late.
    slow.delay = std::chrono::milliseconds(3000);
    peer.On("GET", "/html/update_links.json", slow);
    NetMgr& mgr = NetMgr::Instance();
    mgr.needUpdate();
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    Frames(1, 29.9);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Download Update Json File Error:"), 0);
    Frames(1, 0.2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Download Update Json File Error:"), 1);
    EXPECT_FALSE(std::filesystem::exists(mgr.saveaddr));
}

}  // namespace
}  // namespace poke
