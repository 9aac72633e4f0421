/*
 * Runs the client's update chain from start to finish against real published bundles, a local HTTP
 * server and real files on disk. A test usually does a first start that copies the package, then
 * changes the sources, the local files or the server's replies, and runs the chain again until it
 * hands over or shows a prompt. The outcome is judged by the prompt kind, the hand-over count, the
 * requests the server saw and the exact bytes of the local set. The update flag has to be set
 * before a run that should contact the server. The last tests go past the chain and open the
 * copied bundles through the bundle manager.
 */
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include "UpdateFixture.h"
#include "client/content/assets/AssetBundleManager.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/content/update/VersionManager.h"
#include "engine/assets/AssetFiles.h"
#include "tests/support/log/LogCapture.h"
#include "engine/assets/AssetBundle.h"
#include "tests/support/HttpPeer.h"
#include "tools/bundle_publish/BundlePublisher.h"

namespace poke {
namespace {

using namespace test;

namespace fs = std::filesystem;

// Asked() cuts this prefix off by its length alone, so the server has to be asked only for paths
// that begin with it.
const char* kRelease = "/resources/cdn_publish/release/";
// These names plus the version file make up the local set that the tests compare. "Android" is
// treated as one more bundle file here.
const std::vector<std::string> kBundles = {"Android", "config_bundle", "res_bundle", "scene_bundle",
                                           "mainlogic_bundle"};

// A package and a content server made by the publishing tool, served over
// loopback; the client's folders point at them.
class UpdateChainTest : public UpdateFixture {
protected:
    // The base class runs first because it resets the builtin resources and the core state that
    // the lines below then point at this test's folders.
    void SetUp() override {
        UpdateFixture::SetUp();
        root = engine::Paths::MakeTempFolder("update-chain");
        content = root + "/content";
        release = root + "/release";
        packaged = root + "/packaged";
        // The sources decide which bundle a test can change: a new luamain.txt alters
        // config_bundle and a new logic.bytes alters mainlogic_bundle, while res_bundle stays the
        // same in both cases.
        WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'x'");
        WriteAll(content + "/client_res/prefab/ui/card.prefab", R"({"name":"card"})");
        WriteAll(content + "/client_res/scene/mainScene.scene", "{}");
        WriteAll(content + "/mainlogic/logic.bytes", "logic");
        // Only this call fills the packaged folder. Later Publish() calls move the release on and
        // leave the package at its first version, which gives the client something to download.
        Publish(packaged);

        engine::Paths::SetPackagedContentPath(packaged);
        AssetManager::SetBuiltinRes(engine::BuiltinResources({packaged + "/Resources"}));
        peer.ServeFolder(kRelease, release);
        ASSERT_TRUE(peer.Start());
        // The port is read after Start(), once the server is listening.
        engine::Config::Set("content.host", "127.0.0.1:" + std::to_string(peer.Port()));
        engine::Config::Set("content.downloadTimeout", 10);
    }
    // The server stops before the base class resets the engine, and the folder goes last. The
    // error code keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        AssetBundleManager::SetDownloadErrorTips({});
        peer.Stop();
        UpdateFixture::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Builds the release from the current sources. Without packagedDir the package is left alone,
    // and without big the choice of major version stays with the publisher.
    void Publish(std::optional<std::string> packagedDir = std::nullopt, std::optional<int> big = std::nullopt) {
        publish::PublishOptions options;
        options.contentDir = content;
        options.outDir = release;
        options.packagedDir = std::move(packagedDir);
        options.bigVersion = big;
        auto result = publish::BundlePublisher::Publish(options);
        ASSERT_TRUE(result) << result.error().message;
    }

    // Reads the file from disk and not over HTTP, so calling it adds nothing to the requests that
    // Asked() and RequestCount() report.
    std::string ServerVersion() const { return ReadAll(release + "/version_1.txt"); }

    // Paths the content server was asked for, without the release prefix.
    std::vector<std::string> Asked() const {
        // The list covers the whole test, in the order of the requests: a second run adds to the
        // names of the first. "/resources/cdn_publish/release/Android" becomes "Android".
        std::vector<std::string> names;
        for (const auto& r : peer.Requests()) names.push_back(r.path.substr(std::string(kRelease).size()));
        return names;
    }

    // A snapshot by content, for proving that a refused update changed nothing. A missing file
    // reads as an empty string, so a bundle that vanishes between two snapshots also makes them
    // differ.
    std::map<std::string, std::string> LocalSet() const {
        std::map<std::string, std::string> files;
        for (const auto& name : kBundles) files[name] = ReadAll(BundlePath(name));
        files["version"] = ReadAll(DataPath("version_1.txt"));
        return files;
    }

    // The version file is passed separately because the package keeps it one level above its
    // "Android" bundle folder, while the release keeps both in one folder.
    void ExpectSetOf(const std::string& folder, const std::string& versionFile) const {
        for (const auto& name : kBundles) {
            EXPECT_EQ(ReadAll(BundlePath(name)), ReadAll(folder + "/" + name)) << name;
            // Two missing files would both read as empty and compare equal, so each local bundle
            // must also open.
            EXPECT_TRUE(engine::AssetBundle::Open(BundlePath(name))) << name;
        }
        EXPECT_EQ(ReadAll(DataPath("version_1.txt")), ReadAll(versionFile));
    }

    // Files of the bundle folder that are some process's temporaries.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        // With the error code, a bundle folder that does not exist gives an empty list instead of
        // an exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(BundlePath(""), ec))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Opens the start-up bundles as start-up does; true once the manager says they are.
    bool OpenBundles() {
        struct Listener : IMsg {
            bool HandleMsg(int32_t, eMsg, const std::any&) override {
                done = true;
                return false;
            }
            bool done = false;
        } listener;
        // Registered before Initialize() so that a message sent early is not missed. The listener
        // lives on this stack frame, so it has to be unregistered before the return; FrameUntil
        // comes back on a timeout too, so that line is reached either way.
        MsgMgr::Instance().Regist(eMsg::eUpdateResAndLoadRes, &listener);
        globalTipsNode::ListenBundleLoads();
        AssetBundleManager::Instance().Initialize();
        const bool done = FrameUntil([&] { return listener.done; });
        MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, &listener);
        return done;
    }

    // A bundle that failed to load may have no item, an item without a bundle, or a bundle that is
    // not open; all three count as not open.
    static bool IsOpen(const std::string& name) {
        auto ex = AssetBundleManager::Instance().GetBundleExItem(name);
        return ex && ex->Bundle() && ex->Bundle()->IsOpen();
    }

    // The first start, copying the package.
    void FirstStart() {
        ASSERT_TRUE(RunChain());
        // RunChain() also returns true when a prompt shows, so the count is what proves that the
        // copy ended in a hand-over.
        ASSERT_EQ(handovers, 1);
    }

    // Everything lies under root, so removing that one folder clears the test: content holds the
    // sources, release is what the server offers, packaged is what the client ships with.
    std::string root, content, release, packaged;
    HttpPeer peer;
};

TEST_F(UpdateChainTest, FirstStartCopiesTheShippedBundlesWithoutTheServer) {
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 1);
    ExpectSetOf(packaged + "/Android", packaged + "/version_1.txt");
    // The default of -5 cannot be mistaken for the stored 1, so a key that was never written fails
    // the check.
    EXPECT_EQ(engine::Settings::GetInt("unzipKey", -5), 1);
    EXPECT_EQ(peer.RequestCount(), 0u);
    EXPECT_EQ(std::count(record->stages.begin(), record->stages.end(), ResUpdateStage::FirstUnzip), 6);

    // The next start copies nothing and hands over at once.
    WriteAll(BundlePath("res_bundle"), "kept");
    // "kept" is not what the package holds, so a second copy would overwrite it and be noticed
    // below.
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 2);
    EXPECT_EQ(ReadAll(BundlePath("res_bundle")), "kept");
}

TEST_F(UpdateChainTest, HigherPackageMajorVersionCopiesAgain) {
    FirstStart();
    WriteAll(BundlePath("config_bundle"), "downloaded");
    // The first copy stored 1. Putting 0 back makes the unchanged package count as the higher
    // major version, with no need to publish another one.
    engine::Settings::SetInt("unzipKey", 0);
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 2);
    ExpectSetOf(packaged + "/Android", packaged + "/version_1.txt");
}

TEST_F(UpdateChainTest, NewServerVersionDownloadsOnlyTheChangedBundles) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish();
    // Guards the test itself: if publishing had not changed the version text, there would be
    // nothing to download.
    ASSERT_NE(ServerVersion(), ReadAll(DataPath("version_1.txt")));
    ResUpdateManager::SetUpdateFlag(true);

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 2);
    EXPECT_EQ(Prompt(), std::nullopt);
    // The version file comes first because it decides what else is needed. "Android" changes along
    // with config_bundle, so one edited script costs two bundle downloads.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"version_1.txt", "config_bundle", "Android"}));
    EXPECT_EQ(ReadAll(BundlePath("config_bundle")), ReadAll(release + "/config_bundle"));
    // Compared with the package and not the release, since this bundle was never requested and
    // must still be the shipped copy.
    EXPECT_EQ(ReadAll(BundlePath("res_bundle")), ReadAll(packaged + "/Android/res_bundle"));
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), ServerVersion());
    EXPECT_EQ(engine::Settings::GetInt("updateLaunch"), 1);  // only the lobby clears it

    // Same version on both sides: only the version file is asked for.
    const auto before = LocalSet();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 3);
    EXPECT_EQ(Asked().back(), "version_1.txt");
    // Three requests from the first update and one for the version file now.
    EXPECT_EQ(peer.RequestCount(), 4u);
    EXPECT_EQ(LocalSet(), before);
}

TEST_F(UpdateChainTest, CorruptedOrCutDownloadIsRefusedAndTheOldSetKept) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish();
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();
    const std::string good = ReadAll(release + "/config_bundle");

    // The prompt depends on how the transfer fails. A reply that ends normally with wrong bytes
    // gives DownloadError; a dropped connection or an error status gives NetError. The chunked
    // reply carries no length, so its missing half can show only in the content.
    struct Case {
        const char* what;
        HttpPeerReply reply;
        StaticErrorType prompt;
    } cases[] = {
        {"other bytes", HttpPeerReply::Status(200, "not the published bundle"), StaticErrorType::DownloadError},
        {"cut half-way, no length", [&] {
             auto r = HttpPeerReply::Status(200, good.substr(0, good.size() / 2));
             r.chunked = true;
             return r;
         }(),
         StaticErrorType::DownloadError},
        {"connection dropped", [] {
             HttpPeerReply r;
             r.closeWithoutAnswer = true;
             return r;
         }(),
         StaticErrorType::NetError},
        {"server error", HttpPeerReply::Status(500, "oops"), StaticErrorType::NetError},
    };
    // The cases can share one first start because a refused download leaves the old version file
    // in place, so each new run again finds the server ahead and asks for the bundle.
    for (const auto& c : cases) {
        // Overrides this one path; the version file and the other bundles still come from the
        // release folder.
        peer.On("GET", std::string(kRelease) + "config_bundle", c.reply);
        ASSERT_TRUE(RunChain()) << c.what;
        EXPECT_EQ(Prompt(), c.prompt) << c.what;
        EXPECT_EQ(handovers, 1) << c.what;
        EXPECT_EQ(LocalSet(), before) << c.what;
        Frame(5);  // requests still running are left to finish unheeded
        EXPECT_EQ(LocalSet(), before) << c.what;
    }

    // Back to the real file: reconnect repairs the set.
    peer.On("GET", std::string(kRelease) + "config_bundle", HttpPeerReply::Status(200, good));
    // The prompt is shown explicitly, so the action tested is the reconnect one whatever the last
    // case left on screen.
    globalTipsNode::Instance()->ShowNetErrorTips();
    globalTipsNode::Instance()->PressAction();
    // Waits for the hand-over alone. RunChain() would also accept another prompt, which here would
    // mean that the repair failed.
    ASSERT_TRUE(FrameUntil([&] { return handovers == 2; }));
    EXPECT_EQ(ReadAll(BundlePath("config_bundle")), good);
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), ServerVersion());
}

TEST_F(UpdateChainTest, MissingHashInTheServerVersionFileRefusesTheDownload) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish();
    auto server = engine::VersionFile::Parse(ServerVersion());
    ASSERT_TRUE(server);
    // Only the hash of the changed bundle is emptied. Without it the download cannot be checked,
    // so the chain must refuse it and leave the whole set untouched.
    for (auto& item : server->mBundlesHashItemList)
        if (item.bundleName == "config_bundle") item.hashCode.clear();
    WriteAll(release + "/version_1.txt", server->ToJson());
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), StaticErrorType::DownloadError);
    EXPECT_EQ(LocalSet(), before);
}

TEST_F(UpdateChainTest, CutBetweenTwoRenamesIsRepairedAtTheNextStart) {
    // A first copy cut after some bundles: "unzipKey" was never stored.
    FirstStart();
    // The missing key is what makes the next start copy again; the damaged bundle shows that the
    // copy replaces files that already exist.
    engine::Settings::DeleteKey("unzipKey");
    WriteAll(BundlePath("res_bundle"), "half a copy");
    ASSERT_TRUE(RunChain());
    ExpectSetOf(packaged + "/Android", packaged + "/version_1.txt");

    // A download batch cut after the first bundle: the old version file stayed.
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    WriteAll(content + "/mainlogic/logic.bytes", "logic 2");
    Publish();
    ResUpdateManager::SetUpdateFlag(true);
    // The local set is now mixed: one new bundle beside older ones. The old version file still
    // differs from the server's, which is why the next run goes on to finish the batch.
    WriteAll(BundlePath("mainlogic_bundle"), ReadAll(release + "/mainlogic_bundle"));
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), std::nullopt);
    for (const char* name : {"mainlogic_bundle", "config_bundle", "Android"})
        EXPECT_EQ(ReadAll(BundlePath(name)), ReadAll(release + "/" + name)) << name;
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), ServerVersion());
}

TEST_F(UpdateChainTest, DamagedLocalVersionFileIsRepairedFromTheServer) {
    FirstStart();
    // Nothing new was published, so it is the unreadable local text and not a newer release that
    // has to set off the repair.
    WriteAll(DataPath("version_1.txt"), "{ damaged");
    ResUpdateManager::SetUpdateFlag(true);
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), std::nullopt);
    EXPECT_EQ(handovers, 2);
    ExpectSetOf(release, release + "/version_1.txt");
}

TEST_F(UpdateChainTest, HigherServerMajorVersionStopsWithTheStorePrompt) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish(std::nullopt, 2);
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), StaticErrorType::NeedUpdate);
    EXPECT_EQ(handovers, 1);
    // The chain must stop right after the version file: no bundle is requested for a major version
    // that this client cannot take.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"version_1.txt"}));
    EXPECT_EQ(LocalSet(), before);
}

TEST_F(UpdateChainTest, UnreadableServerVersionTextGivesTheNetworkPrompt) {
    FirstStart();
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();
    // The first text is not JSON at all. The other two are valid JSON whose version has two and
    // five numbers, so they test the check of the version text itself.
    const char* texts[] = {
        "<html>maintenance</html>",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.2","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.2.3.4.5","mBundlesHashItemList":[]})",
    };
    for (const char* text : texts) {
        peer.On("GET", std::string(kRelease) + "version_1.txt", HttpPeerReply::Status(200, text));
        ASSERT_TRUE(RunChain()) << text;
        EXPECT_EQ(Prompt(), StaticErrorType::NetError) << text;
        EXPECT_EQ(LocalSet(), before) << text;
    }
    // The replies set above no longer matter once nothing is listening, and a failed connection
    // has to end in the same prompt as an unreadable answer.
    peer.Stop();  // no server at all
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), StaticErrorType::NetError);
    EXPECT_EQ(handovers, 1);
}

TEST_F(UpdateChainTest, UnreadablePackageFiles) {
    // The packaged version file: the empty record, start-up goes on, copy retried next time.
    fs::rename(packaged + "/version_1.txt", root + "/kept_version");
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 1);
    // The empty record is written so that start-up can go on, while the absent key below keeps the
    // copy due at the next start.
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), VersionManager::CreateNullVersionFile());
    EXPECT_FALSE(engine::Settings::HasKey("unzipKey"));
    EXPECT_FALSE(fs::exists(BundlePath("res_bundle")));

    // A packaged bundle: nothing written, the download-error prompt.
    fs::rename(root + "/kept_version", packaged + "/version_1.txt");
    // One missing bundle is enough to stop the whole copy. "Android" is checked below to show that
    // the bundles which could be read were not written either.
    fs::remove(packaged + "/Android/scene_bundle");
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), StaticErrorType::DownloadError);
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(engine::Settings::HasKey("unzipKey"));
    EXPECT_FALSE(fs::exists(BundlePath("Android")));
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), VersionManager::CreateNullVersionFile());
}

TEST_F(UpdateChainTest, HostileServerCannotGrowTheClientOrHoldItAndTheOldSetStays) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish();
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();
    const std::string good = ReadAll(release + "/config_bundle");
    // Small limits; the whole-transfer limit stays far above what a case may take.
    engine::Config::Set("content.bundleMaxBytes", static_cast<int>(good.size()) + 4096);
    engine::Config::Set("content.downloadTimeout", 120);

    // Only the stall case has a short stall time: a slow build (the thread
    // sanitizer) may pause longer than that between the chunks of a stream.
    constexpr int kShortStallMs = 200;
    constexpr int kLongStallMs = 20000;
    struct Case {
        const char* what;
        HttpPeerReply reply;
        StaticErrorType prompt;
        // Text expected in a warning. The stalled and the truncated reply give the same prompt, so
        // only the log tells which check ended the transfer.
        const char* cause;
        // The default of 20000 ms is longer than the 5000 ms the loop waits for a prompt, so a
        // case that does not set its own value cannot pass by running into the stall limit.
        int stallMs = kLongStallMs;
    } cases[] = {
        {"streams past the cap", HttpPeerReply::Status(200, good + std::string(8 << 20, 'z')),
         StaticErrorType::DownloadError, "larger than"},
        {"stalls mid-body", [&] {
             auto r = HttpPeerReply::Status(200, good);
             r.sendOnly = good.size() / 2;
             r.holdOpen = true;
             return r;
         }(),
         StaticErrorType::NetError, "no data for", kShortStallMs},
        {"truncated, the whole length announced", [&] {
             auto r = HttpPeerReply::Status(200, good);
             r.sendOnly = good.size() / 2;
             return r;
         }(),
         StaticErrorType::NetError, "config_bundle"},
        {"truncated file", HttpPeerReply::Status(200, good.substr(0, good.size() / 2)),
         StaticErrorType::DownloadError, "does not match its hash"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a warning from an earlier case cannot satisfy the check of a
        // later one.
        test::LogCapture log;
        engine::Config::Set("content.stallTimeoutMs", c.stallMs);
        peer.On("GET", std::string(kRelease) + "config_bundle", c.reply);
        const int shows = record->promptShows;
        // Does by hand what RunChain() does, to use a 5000 ms limit in place of the default 10000.
        // A wrong hand-over also ends the wait and then fails the count below.
        ResUpdateManager::Instance().Initialize();
        ASSERT_TRUE(FrameUntil([&] { return record->promptShows > shows || handovers > 1; },
                               std::chrono::milliseconds(5000)))
            << c.what << ": no prompt in time";
        EXPECT_EQ(Prompt(), c.prompt) << c.what;
        EXPECT_TRUE(log.Has(engine::LogType::Warning, c.cause)) << c.what;
        EXPECT_EQ(handovers, 1) << c.what;
        EXPECT_EQ(LocalSet(), before) << c.what;
        // The prompt may appear before the transfer has cleared up its temporary file, so the
        // check polls for up to 2000 ms.
        EXPECT_TRUE(FrameUntil([&] { return Temporaries().empty(); }, std::chrono::milliseconds(2000)))
            << c.what << " left " << ::testing::PrintToString(Temporaries());
    }
}

TEST_F(UpdateChainTest, ListedSizeSetsTheCapOfABundle) {
    FirstStart();
    WriteAll(content + "/client_res/lua_txt/luamain.txt", "require 'y'");
    Publish();
    auto server = engine::VersionFile::Parse(ServerVersion());
    ASSERT_TRUE(server);
    const std::string good = ReadAll(release + "/config_bundle");
    // Lists the true size of each bundle, so that the version file and not the general setting
    // limits the download.
    for (auto& item : server->mBundlesHashItemList) item.size = ReadAll(release + "/" + item.bundleName).size();
    WriteAll(release + "/version_1.txt", server->ToJson());
    ResUpdateManager::SetUpdateFlag(true);
    const auto before = LocalSet();

    // Over the listed size and its margin, though far below the setting.
    peer.On("GET", std::string(kRelease) + "config_bundle",
            HttpPeerReply::Status(200, good + std::string(128 * 1024, 'z')));
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Prompt(), StaticErrorType::DownloadError);
    EXPECT_EQ(LocalSet(), before);

    // The same listed size must let the real file through, which shows that the cap does not
    // refuse an honest download.
    peer.On("GET", std::string(kRelease) + "config_bundle", HttpPeerReply::Status(200, good));
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 2);
    EXPECT_EQ(ReadAll(BundlePath("config_bundle")), good);
    // The client keeps the server's version text byte for byte, including the sizes added above.
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), server->ToJson());
}

TEST_F(UpdateChainTest, KilledCopyLeavesTemporariesThatTheNextStartRemoves) {
    FirstStart();
    // A process killed while it writes a bundle's temporary.
    const std::string bundle = BundlePath("res_bundle");
    // A real child is used because temporaries carry the process id in their name. It is killed
    // and then reaped, so its id no longer belongs to a process when the clean-up runs.
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string temp = bundle + ".tmp" + std::to_string(::getpid());
        const int fd = ::open(temp.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd >= 0 && ::write(fd, "half", 4) == 4) ::fsync(fd);
        // The child must never return into the test runner, so it sleeps here until it is killed.
        for (;;) ::pause();
    }
    const std::string leftover = bundle + ".tmp" + std::to_string(child);
    // The size is checked as well, so the kill comes only after the four bytes are written. The
    // existence test has to come first because file_size throws for a missing file.
    ASSERT_TRUE(FrameUntil([&] { return fs::exists(leftover) && fs::file_size(leftover) == 4; }));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // This process's own temporary is being written and stays.
    const std::string own = engine::AssetFiles::TemporaryPathFor(bundle);
    WriteAll(own, "mine");
    // A leftover beside the version file, outside the bundle folder: the clean-up has to cover
    // both places.
    const std::string dataLeftover = DataPath("version_1.txt.tmp" + std::to_string(child));
    WriteAll(dataLeftover, "half");

    ResUpdateManager::RemoveStaleTemporaries();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_FALSE(fs::exists(dataLeftover));
    EXPECT_TRUE(fs::exists(own));
    EXPECT_TRUE(fs::exists(bundle));
}

TEST_F(UpdateChainTest, DamagedLocalBundleIsCopiedAgainFromAGoodPackage) {
    FirstStart();
    const std::string whole = ReadAll(BundlePath("config_bundle"));
    // The same length with one byte changed in the middle. XOR with a non-zero value always alters
    // the byte, so this damage cannot be found by size.
    const std::string changed = [&] {
        std::string bytes = whole;
        bytes[bytes.size() / 2] ^= 0x5a;
        return bytes;
    }();
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), changed}) {
        WriteAll(BundlePath("config_bundle"), damaged);
        test::LogCapture log;
        ASSERT_TRUE(OpenBundles());
        EXPECT_EQ(Prompt(), std::nullopt);
        EXPECT_TRUE(IsOpen("config_bundle"));
        EXPECT_EQ(ReadAll(BundlePath("config_bundle")), whole);
        EXPECT_TRUE(log.Has("copied again from the package"));
        // Closes the bundles so that the next pass reads the newly damaged file from disk instead
        // of using the one already open.
        AssetBundleManager::Instance().OnDestroy();
    }
}

TEST_F(UpdateChainTest, DamagedLocalAndPackagedBundleShowsTheDownloadPromptAndRepairCopiesAgain) {
    FirstStart();
    const std::string whole = ReadAll(BundlePath("config_bundle"));
    WriteAll(BundlePath("config_bundle"), whole.substr(0, whole.size() / 2));
    const std::string packagedCopy = packaged + "/Android/config_bundle";
    WriteAll(packagedCopy, whole.substr(0, whole.size() / 3));
    // True here means only that start-up loading finished. The failed bundle shows in the prompt
    // and in IsOpen().
    ASSERT_TRUE(OpenBundles());
    EXPECT_EQ(Prompt(), StaticErrorType::DownloadError);
    EXPECT_FALSE(IsOpen("config_bundle"));

    globalTipsNode::Instance()->PressAction();  // Repair
    // Repair does not copy at once: it asks the application to quit, drops the key and empties the
    // version record, so the copy happens at the next start.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(engine::Settings::HasKey("unzipKey"));
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), VersionManager::CreateNullVersionFile());
    AssetBundleManager::Instance().OnDestroy();

    // The next start, with a sound package again: the copy runs and the bundle opens.
    engine::Application::ResetState();
    WriteAll(packagedCopy, whole);
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(handovers, 2);
    EXPECT_EQ(ReadAll(BundlePath("config_bundle")), whole);
    // Taken after the chain has run, so only a prompt raised while the bundles open would change
    // it.
    const int shows = record->promptShows;
    ASSERT_TRUE(OpenBundles());
    EXPECT_EQ(record->promptShows, shows);
    EXPECT_TRUE(IsOpen("config_bundle"));
}

}  // namespace
}  // namespace poke
