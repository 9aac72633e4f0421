/*
 * Checks how HttpClient bounds a transfer: by body size, by time without data, and by cancelling.
 * Request builds a GET with a byte cap and, if asked, a file that receives the body in place of
 * memory. The peer is scripted to send too much, to stop halfway or not to answer at all. Whenever
 * a transfer does not finish, the test also expects the partly written file to be gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/ClientDriver.h"
#include "tests/support/HttpPeer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using poke::test::Fetch;
using poke::test::HttpPeer;
using poke::test::HttpPeerReply;
using poke::test::PollUntil;

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing body shows up as a failed
// comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A peer that misbehaves on purpose, and a folder for bodies streamed to disk.
class HttpLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.Start());
        folder = (fs::temp_directory_path() / ("http-limits-" + std::to_string(::getpid()))).string();
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The peer stops first, which ends its held connections before the folder goes away.
        peer.Stop();
        // With an error code remove_all reports a failure here instead of throwing out of the
        // clean-up.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The cap is in bytes, and a body of exactly that size still passes. The 30 s limit covers the
    // whole transfer, so tests that expect an earlier end must set something shorter.
    HttpRequest Request(const std::string& url, uint64_t cap, bool toFile) const {
        auto request = HttpRequest::Get(url, 30.0);
        request.maxBodyBytes = cap;
        if (toFile) request.bodyFile = folder + "/body.tmp";
        return request;
    }

    HttpPeer peer;
    HttpClient client;
    std::string folder;
};

TEST_F(HttpLimitsTest, ReplyOverItsCapFailsAsTooLargeAndLeavesNoFile) {
    const std::string big(256 * 1024, 'x');
    std::ofstream(folder + "/big.bin", std::ios::binary) << big;
    // Without an announced length the client can notice the excess only by counting what arrives.
    HttpPeerReply chunked = HttpPeerReply::Status(200, big);
    chunked.chunked = true;
    peer.On("GET", "/announced", HttpPeerReply::Status(200, big));
    peer.On("GET", "/chunked", chunked);

    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"length announced", peer.Url("/announced")},
        {"no length announced", peer.Url("/chunked")},
        {"file on disk", "file://" + folder + "/big.bin"},
    };
    for (const auto& c : cases) {
        // The cap has to hold for a body kept in memory as well as for one written to disk.
        for (bool toFile : {false, true}) {
            const HttpResult result = Fetch(client, Request(c.url, 64 * 1024, toFile));
            EXPECT_EQ(result.failure, HttpFailure::TooLarge) << c.what << " " << toFile << ": " << result.error;
            EXPECT_TRUE(result.body.empty()) << c.what;
            EXPECT_FALSE(fs::exists(folder + "/body.tmp")) << c.what << " left its half file";
        }
        // Exactly the cap is still a reply.
        const HttpResult whole = Fetch(client, Request(c.url, big.size(), false));
        EXPECT_TRUE(whole.Succeeded()) << c.what << ": " << whole.error;
        EXPECT_EQ(whole.body.size(), big.size()) << c.what;
    }
}

TEST_F(HttpLimitsTest, BodyStreamedToAFileArrivesThereWhole) {
    // The NUL and line break near the start would expose text-mode writing or a cut string; the
    // whole is 7 + 307200 bytes.
    const std::string bytes = std::string("head\0\r\n", 7) + std::string(300 * 1024, 'b');
    std::ofstream(folder + "/source.bin", std::ios::binary) << bytes;
    peer.On("GET", "/bundle", HttpPeerReply::Status(200, bytes));
    for (const std::string& url : {peer.Url("/bundle"), "file://" + folder + "/source.bin"}) {
        // The cap equals the size, so the limit is tested at its edge for streamed bodies too.
        const HttpResult result = Fetch(client, Request(url, bytes.size(), true));
        ASSERT_TRUE(result.Succeeded()) << url << ": " << result.error;
        EXPECT_TRUE(result.body.empty()) << url;
        EXPECT_EQ(ReadAll(folder + "/body.tmp"), bytes) << url;
        // Removed so that the second round cannot pass by reading the file of the first.
        fs::remove(folder + "/body.tmp");
    }
}

TEST_F(HttpLimitsTest, PeerThatStopsSendingIsFoundByTheStallTime) {
    HttpPeerReply stall = HttpPeerReply::Status(200, std::string(100000, 's'));
    // Only 1000 of the 100000 announced bytes are sent and the connection stays open, so neither
    // an end nor a close tells the client that something is wrong.
    stall.sendOnly = 1000;
    stall.holdOpen = true;
    peer.On("GET", "/stall", stall);
    HttpPeerReply silent;
    silent.delay = 60s;  // accepts, never answers
    peer.On("GET", "/silent", silent);

    // The first path stalls in the middle of a body, the second before any reply; both must end as
    // TimedOut.
    for (const char* path : {"/stall", "/silent"}) {
        auto request = Request(peer.Url(path), 1 << 20, true);
        request.stallSeconds = 0.2;  // the whole-transfer limit stays 30 s
        std::optional<HttpResult> result;
        client.Send(std::move(request), [&](HttpResult r) { result = std::move(r); });
        // Far below the whole-transfer limit.
        ASSERT_TRUE(PollUntil(client, [&] { return result.has_value(); }, 5s)) << path << " was never given up";
        EXPECT_EQ(result->failure, HttpFailure::TimedOut) << path << ": " << result->error;
        EXPECT_FALSE(fs::exists(folder + "/body.tmp")) << path;
    }
}

TEST_F(HttpLimitsTest, CancelledStreamRemovesItsFile) {
    HttpPeerReply stall = HttpPeerReply::Status(200, std::string(100000, 's'));
    stall.sendOnly = 1000;
    stall.holdOpen = true;
    peer.On("GET", "/stall", stall);
    const std::string file = folder + "/body.tmp";
    bool called = false;
    uint64_t received = 0;
    auto request = Request(peer.Url("/stall"), 1 << 20, true);
    request.onProgress = [&](const HttpProgress& p) { received = p.received; };
    const auto id = client.Send(std::move(request), [&](HttpResult) { called = true; });
    // Waits for the first 1000 bytes, so the cancel hits a stream that has already written to its
    // file.
    ASSERT_TRUE(PollUntil(client, [&] { return received >= 1000; }));
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(client.Cancel(id));
    // The file may disappear a little after Cancel returns, so this polls for it instead of
    // checking once.
    EXPECT_TRUE(PollUntil(client, [&] { return !fs::exists(file); })) << "the half file stayed";
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
