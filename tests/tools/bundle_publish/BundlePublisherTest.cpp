/*
 * Runs whole publishes into temporary folders and inspects the files they leave: bundles,
 * manifest, version file and digest list. The fixture writes a small content tree and points the
 * options at it; its Publish step then runs the publisher and parses the version file back. The
 * next version number depends on what an earlier publish left in the output folder, so tests that
 * publish twice rely on that folder being kept between the calls. Expected failures call the
 * publisher directly, since the fixture's step expects success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/time/Engine.h"
#include "tests/tools/bundle_publish/PublishTestSupport.h"
#include "tools/bundle_publish/BundlePublisher.h"

using engine::VersionFile;
using poke::publish::BundlePublisher;
using poke::publish::PublishOptions;

namespace fs = std::filesystem;

namespace poke {
namespace {

// Kept in byte order, capital A first, because tests compare it with sorted folder listings and,
// by index, with the version file's hash list.
const std::vector<std::string> kBundles = {"Android", "config_bundle", "mainlogic_bundle", "res_bundle",
                                           "scene_bundle"};

class BundlePublisherTest : public ::testing::Test {
protected:
    // Also called by hand in the middle of a test to restore the original content. It rewrites
    // these files in place without emptying the folders, and it sets outDir back to its default.
    void SetUp() override {
        engine::Engine::ResetForTests();
        content.Write("client_res/lua_txt/luamain.txt", "require 'x'");
        content.Write("client_res/config/scene_data.json", R"({"camera":1})");
        content.Write("client_res/prefab/ui/card.prefab", R"({"name":"card"})");
        content.Write("client_res/ui_atlas/btn.png", "png bytes");
        content.Write("client_res/ui_atlas/btn.asset", "{}");
        content.Write("client_res/scene/mainScene.scene", "{}");
        content.Write("mainlogic/logic.bytes", "logic");
        // Must reach no bundle; the entry lists checked below leave it out.
        content.Write("client_res/prefab/ui/card.prefab.meta", "editor only");
        options.contentDir = content.Path();
        // A subfolder that doesn't exist yet, so a test's first publish finds no earlier version
        // file there.
        options.outDir = out.Path() + "/release";
    }

    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. If the
    // written file can't be parsed, the failure is recorded and the caller goes on with a default
    // VersionFile.
    VersionFile Publish() {
        auto result = BundlePublisher::Publish(options);
        EXPECT_TRUE(result) << (result ? "" : result.error().message);
        auto written = VersionFile::Parse(test::Read(options.outDir + "/version_1.txt"));
        EXPECT_TRUE(written);
        return written ? *written : VersionFile{};
    }

    // Keyed by bundle name, so two publishes compare without regard to list order; a repeated name
    // would keep its last hash.
    static std::map<std::string, std::string> Hashes(const VersionFile& version) {
        std::map<std::string, std::string> hashes;
        for (const auto& item : version.mBundlesHashItemList) hashes[item.bundleName] = item.hashCode;
        return hashes;
    }

    // An archive that won't open records a failure and gives an empty list, so the caller's
    // comparison can still run.
    std::vector<std::string> EntriesOf(const std::string& bundle) {
        auto opened = engine::AssetBundle::Open(options.outDir + "/" + bundle);
        EXPECT_TRUE(opened) << bundle;
        return opened ? (*opened)->AssetNames() : std::vector<std::string>{};
    }

    // GoogleTest builds a new fixture for each test, so both folders start empty and go away with
    // it.
    test::TempFolder content;
    test::TempFolder out;
    PublishOptions options;
};

}  // namespace

TEST_F(BundlePublisherTest, FirstPublishWritesVersionOneAndFileHashes) {
    VersionFile version = Publish();
    EXPECT_EQ(version.mBigVerionNum, 1);
    EXPECT_EQ(version.mVersionNum, "v.1.1.1");
    // Fatal, because the loop below indexes this list by positions in kBundles.
    ASSERT_EQ(version.mBundlesHashItemList.size(), kBundles.size());
    for (size_t i = 0; i < kBundles.size(); ++i) {
        EXPECT_EQ(version.mBundlesHashItemList[i].bundleName, kBundles[i]);
        EXPECT_EQ(version.mBundlesHashItemList[i].hashCode,
                  test::Sha256OfFile(options.outDir + "/" + kBundles[i]))
            << kBundles[i];
    }
    // Appending keeps the names sorted: both follow scene_bundle, and version_1.txt comes before
    // version_md5 because '1' sorts below 'm'. Comparing the whole listing also catches leftover
    // working files.
    std::vector<std::string> expectedFiles = kBundles;
    expectedFiles.push_back("version_1.txt");
    expectedFiles.push_back("version_md5");
    EXPECT_EQ(test::FileNames(options.outDir), expectedFiles);
}

TEST_F(BundlePublisherTest, BundlesHoldTheirFoldersByAssetKey) {
    Publish();
    EXPECT_EQ(EntriesOf("config_bundle"),
              (std::vector<std::string>{"Assets/client_res/config/scene_data.json",
                                        "Assets/client_res/lua_txt/luamain.txt"}));
    EXPECT_EQ(EntriesOf("res_bundle"),
              (std::vector<std::string>{"Assets/client_res/prefab/ui/card.prefab",
                                        "Assets/client_res/ui_atlas/btn.asset",
                                        "Assets/client_res/ui_atlas/btn.png"}));
    EXPECT_EQ(EntriesOf("scene_bundle"), std::vector<std::string>{"Assets/client_res/scene/mainScene.scene"});
    EXPECT_EQ(EntriesOf("mainlogic_bundle"), std::vector<std::string>{"Assets/mainlogic/logic.bytes"});

    // The manifest names each bundle with the hash of its file, as the client cuts them.
    auto android = engine::AssetBundle::Open(options.outDir + "/Android");
    ASSERT_TRUE(android);
    auto manifest = engine::BundleManifest::ReadFrom(**android);
    ASSERT_TRUE(manifest) << manifest.error().message;
    // This order, config, res, scene, mainlogic, is the manifest's and differs from the sorted
    // kBundles. An entry joins name and SHA-256 with an underscore, though the file on disk
    // carries the plain name.
    std::vector<std::string> expected;
    for (const char* name : {"config_bundle", "res_bundle", "scene_bundle", "mainlogic_bundle"})
        expected.push_back(std::string(name) + "_" + test::Sha256OfFile(options.outDir + "/" + name));
    EXPECT_EQ(manifest->GetAllAssetBundles(), expected);
}

TEST_F(BundlePublisherTest, UnchangedContentKeepsVersionAndHashes) {
    VersionFile first = Publish();
    const std::string firstFile = test::Read(options.outDir + "/version_1.txt");
    // Moving a source file's time back a day must change nothing: the bundle's bytes, and so its
    // hash, may not depend on file times.
    fs::last_write_time(content.Path() + "/client_res/lua_txt/luamain.txt",
                        fs::file_time_type::clock::now() - std::chrono::hours(24));
    VersionFile second = Publish();
    EXPECT_EQ(second.mVersionNum, "v.1.1.1");
    EXPECT_EQ(test::Read(options.outDir + "/version_1.txt"), firstFile);
    EXPECT_EQ(Hashes(second), Hashes(first));
}

// Logic raises the first part of the number, config the second, res and scene the third. From
// v.1.1.1, a changed card.prefab gives v.1.1.2 and new hashes for res_bundle and Android, while
// the other three hashes stay.
TEST_F(BundlePublisherTest, ChangedFileRaisesItsPartAndOnlyItsBundleHash) {
    struct Case {
        const char* file;
        const char* version;
        const char* bundle;
    } cases[] = {
        {"client_res/config/scene_data.json", "v.1.2.1", "config_bundle"},
        {"client_res/prefab/ui/card.prefab", "v.1.1.2", "res_bundle"},
        {"client_res/scene/mainScene.scene", "v.1.1.2", "scene_bundle"},
        {"mainlogic/logic.bytes", "v.2.1.1", "mainlogic_bundle"},
    };
    for (const auto& c : cases) {
        // A new output folder per case lets its first publish start at v.1.1.1; a shared one would
        // carry the previous case's number on.
        test::TempFolder release;
        options.outDir = release.Path();
        VersionFile before = Publish();
        content.Write(c.file, std::string("changed ") + c.file);
        VersionFile after = Publish();
        EXPECT_EQ(after.mVersionNum, c.version) << c.file;
        auto old = Hashes(before);
        auto now = Hashes(after);
        for (const auto& name : kBundles) {
            bool shouldChange = name == c.bundle || name == "Android";  // the manifest names every hash
            // Compares two booleans, so a hash that changes without cause fails just like one that
            // should change and doesn't.
            EXPECT_EQ(old[name] != now[name], shouldChange) << c.file << " / " << name;
        }
        // The next case starts from the original content again.
        SetUp();
    }
}

TEST_F(BundlePublisherTest, PackagedFolderHoldsWhatTheClientReads) {
    // Setting this optional folder makes the publish lay out a second tree as well: bundles in
    // Android, version_1.txt beside it, and the two number files in Resources.
    options.packagedDir = out.Path() + "/packaged";
    options.bigVersion = 4;
    options.packVersion = "1.0.3";
    VersionFile version = Publish();
    const std::string packaged = *options.packagedDir;
    EXPECT_EQ(test::FileNames(packaged + "/Android"),
              (std::vector<std::string>{"Android", "config_bundle", "mainlogic_bundle", "res_bundle",
                                        "scene_bundle"}));
    for (const auto& name : kBundles)
        EXPECT_EQ(test::Read(packaged + "/Android/" + name), test::Read(options.outDir + "/" + name)) << name;
    EXPECT_EQ(test::Read(packaged + "/version_1.txt"), test::Read(options.outDir + "/version_1.txt"));
    EXPECT_EQ(version.mBigVerionNum, 4);
    EXPECT_EQ(test::Read(packaged + "/Resources/bigVer.txt"), "4");
    EXPECT_EQ(test::Read(packaged + "/Resources/pack_ver.txt"), "1.0.3");

    // The major version is kept by the next publish without the option.
    options.bigVersion.reset();
    // With packVersion unset, pack_ver.txt gets the version number just published, which the
    // changed prefab takes from v.1.1.1 to v.1.1.2.
    options.packVersion.reset();
    content.Write("client_res/prefab/ui/card.prefab", R"({"name":"card2"})");
    VersionFile next = Publish();
    EXPECT_EQ(next.mBigVerionNum, 4);
    EXPECT_EQ(test::Read(packaged + "/Resources/pack_ver.txt"), "v.1.1.2");
}

TEST_F(BundlePublisherTest, FailedPublishLeavesThePreviousOneInPlace) {
    Publish();
    std::map<std::string, std::string> before;
    for (const auto& name : test::FileNames(options.outDir))
        before[name] = test::Read(options.outDir + "/" + name);
    // A broken previous version file stops the publish before anything moves.
    content.Write("client_res/prefab/ui/card.prefab", "changed");
    // Half of the JSON text can't be parsed, so there is no previous number to count on from.
    std::string brokenVersion = before["version_1.txt"];
    brokenVersion.resize(brokenVersion.size() / 2);
    {
        std::ofstream(options.outDir + "/version_1.txt", std::ios::binary) << brokenVersion;
    }
    // The snapshot takes the broken text too, because the failed publish must leave even that file
    // as it found it.
    before["version_1.txt"] = brokenVersion;
    EXPECT_FALSE(BundlePublisher::Publish(options));
    std::map<std::string, std::string> after;
    for (const auto& name : test::FileNames(options.outDir))
        after[name] = test::Read(options.outDir + "/" + name);
    // Comparing maps of name to bytes catches changed files, missing files and leftovers together.
    EXPECT_EQ(after, before);

    options.contentDir = content.Path() + "/absent";
    EXPECT_FALSE(BundlePublisher::Publish(options));
}

}  // namespace poke
