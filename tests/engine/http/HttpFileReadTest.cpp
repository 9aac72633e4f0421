#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/ClientDriver.h"
#include "tests/support/HttpPeer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using poke::test::Fetch;
using poke::test::PollUntil;

// The length is passed because of the embedded NUL; without it only the first four of the ten
// bytes would be kept.
const std::string kBundle = std::string("BNDL\0\x01\x02\r\n\xfe", 10);

class HttpFileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
        folder =
            fs::temp_directory_path() / ("http_file_read_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder / "AssetBundle");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it.
        std::ofstream(folder / "AssetBundle" / "res_bundle", std::ios::binary) << kBundle;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    HttpClient client;
};

TEST_F(HttpFileReadTest, ReadsFileAddressesAndBarePaths) {
    const std::string path = (folder / "AssetBundle" / "res_bundle").string();
    const std::string missing = (folder / "AssetBundle" / "Android").string();
    struct Case {
        std::string url;
        HttpFailure failure;
    };
    // A path that does not exist has a failure kind of its own, while a folder exists but cannot
    // be read as a file and counts as Other.
    const Case cases[] = {
        {"file://" + path, HttpFailure::None},
        {path, HttpFailure::None},
        {"file://" + missing, HttpFailure::FileNotFound},
        {missing, HttpFailure::FileNotFound},
        {(folder / "AssetBundle").string(), HttpFailure::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<HttpProgress> progress;
        auto request = HttpRequest::Get(c.url);
        request.onProgress = [&](const HttpProgress& p) { progress = p; };
        const HttpResult result = Fetch(client, std::move(request));
        EXPECT_EQ(result.failure, c.failure) << result.error;
        if (c.failure == HttpFailure::None) {
            EXPECT_TRUE(result.Succeeded());
            // A file has no HTTP status, so success has to be judged by Succeeded and not by
            // comparing with 200.
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.body, kBundle);
            ASSERT_TRUE(progress.has_value());
            EXPECT_DOUBLE_EQ(progress->Fraction(), 1.0);
        } else {
            EXPECT_FALSE(result.Succeeded());
            EXPECT_FALSE(result.error.empty());
            EXPECT_TRUE(result.body.empty());
        }
    }
}

TEST_F(HttpFileReadTest, EmptyFileIsAnEmptySuccess) {
    // Opening for writing and closing at once leaves a file of zero bytes.
    std::ofstream(folder / "version_1.txt").close();
    const HttpResult result =
        Fetch(client, HttpRequest::Get("file://" + (folder / "version_1.txt").string()));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_TRUE(result.body.empty());
}

TEST_F(HttpFileReadTest, CancelledFileReadNeverCallsBack) {
    bool ran = false;
    const auto id = client.Send(HttpRequest::Get((folder / "AssetBundle" / "res_bundle").string()),
                                [&](HttpResult) { ran = true; });
    // Cancelled before any Poll, so the callback cannot have run yet.
    client.Cancel(id);
    bool laterRan = false;
    client.Send(HttpRequest::Get((folder / "AssetBundle" / "res_bundle").string()),
                [&](HttpResult) { laterRan = true; });
    // The second read of the same file was sent later, so its completion gives the cancelled one
    // time to show itself.
    ASSERT_TRUE(PollUntil(client, [&] { return laterRan; }));
    EXPECT_FALSE(ran);
}

// The test peer's folder serving, as the content server of the update uses it.
TEST_F(HttpFileReadTest, PeerServesAFolderUnderAPrefix) {
    poke::test::HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.ServeFolder("/resources/cdn_publish/release/", folder / "AssetBundle");

    const HttpResult found =
        Fetch(client, HttpRequest::Get(peer.Url("/resources/cdn_publish/release/res_bundle")));
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, kBundle);
    // The peer announces the file's true size, here "10".
    EXPECT_EQ(found.headers.Get("content-length"), std::to_string(kBundle.size()));

    const HttpResult missing =
        Fetch(client, HttpRequest::Get(peer.Url("/resources/cdn_publish/release/Android")));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(peer.RequestCount(), 2u);
}

}  // namespace
}  // namespace engine
