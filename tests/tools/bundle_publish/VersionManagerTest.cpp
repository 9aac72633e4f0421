/*
 * Exercises the version manager on its own, with build folders and version files written by hand.
 * Arranging turns hashed build names into plain ones, collects the files' hashes and writes the
 * version file; the version check compares a new hash list with the one stored in that file and
 * raises the matching part of the number. What carries over between publishes lives in the file,
 * so tests plant a previous one, make the call and read the result. A previous file that can't be
 * understood must stop the check and stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/bundle_publish/PublishTestSupport.h"
#include "tools/bundle_publish/VersionManager.h"

using engine::BundleHashItem;
using engine::VersionFile;
using poke::publish::VersionManager;
using Items = std::vector<BundleHashItem>;

namespace fs = std::filesystem;

namespace poke {

// res_bundle_0a1b becomes res_bundle, while its .manifest and .meta companions keep their names.
// res_bundle2 and readme.txt aren't bundles, so they stay as they are and get no hash.
TEST(VersionManager, ArrangeGivesPlainNamesAndCollectsFileHashes) {
    test::TempFolder build;
    build.Write("res_bundle_0a1b", "res bytes");
    build.Write("res_bundle_0a1b.manifest", "companion");
    build.Write("res_bundle_0a1b.meta", "companion");
    build.Write("config_bundle_ffee", "config bytes");
    build.Write("Android", "manifest bytes");
    build.Write("res_bundle2", "not a bundle");
    build.Write("readme.txt", "not a bundle");
    // The version file lies inside the folder being arranged, and arranging creates it. It shows
    // up in the listing below but must stay out of the hash list.
    const std::string versionFile = build.Path() + "/out_version_1.txt";

    VersionManager versions(versionFile);
    ASSERT_TRUE(versions.ArrangeBundlesHash(build.Path()));

    EXPECT_EQ(
        test::FileNames(build.Path()),
        (std::vector<std::string>{"Android", "config_bundle", "out_version_1.txt", "readme.txt", "res_bundle",
                                  "res_bundle2", "res_bundle_0a1b.manifest", "res_bundle_0a1b.meta"}));
    // Android counts as an item although its name has no hash to cut off. Renaming doesn't alter a
    // file's bytes, so hashing under the plain name gives the right value.
    EXPECT_EQ(versions.BundlesHashItemList(),
              (Items{{"Android", test::Sha256OfFile(build.Path() + "/Android")},
                     {"config_bundle", test::Sha256OfFile(build.Path() + "/config_bundle")},
                     {"res_bundle", test::Sha256OfFile(build.Path() + "/res_bundle")}}));

    // A second run over the arranged folder finds the same list, not twice as much.
    ASSERT_TRUE(versions.ArrangeBundlesHash(build.Path()));
    EXPECT_EQ(versions.BundlesHashItemList().size(), 3u);
}

TEST(VersionManager, MissingFolderIsLoggedAndChangesNothing) {
    test::TempFolder folder;
    // Has to exist before the call whose message it should catch.
    poke::test::LogCapture log;
    VersionManager versions(folder.Path() + "/version_1.txt");
    EXPECT_FALSE(versions.ArrangeBundlesHash(folder.Path() + "/absent"));
    EXPECT_TRUE(log.Has("directory is not exist !!!"));
    EXPECT_FALSE(fs::exists(folder.Path() + "/version_1.txt"));
}

TEST(VersionManager, ChangedHashesRaiseTheirPart) {
    // Starting from v.3.5.7, new logic gives v.4.5.7, so the lower parts aren't reset. Res and
    // scene share the last part and together give v.3.5.8, not v.3.5.9. Android's hash changes
    // along with the others and raises no part of its own.
    const Items old{{"mainlogic_bundle", "m1"}, {"config_bundle", "c1"}, {"res_bundle", "r1"},
                    {"scene_bundle", "s1"}, {"Android", "a1"}};
    struct Case {
        const char* what;
        Items next;
        const char* version;
    } cases[] = {
        {"nothing changed", old, "v.3.5.7"},
        {"config", {{"mainlogic_bundle", "m1"}, {"config_bundle", "c2"}, {"res_bundle", "r1"},
                    {"scene_bundle", "s1"}, {"Android", "a2"}}, "v.3.6.7"},
        {"logic", {{"mainlogic_bundle", "m2"}, {"config_bundle", "c1"}, {"res_bundle", "r1"},
                   {"scene_bundle", "s1"}, {"Android", "a2"}}, "v.4.5.7"},
        {"res and scene raise once", {{"mainlogic_bundle", "m1"}, {"config_bundle", "c1"},
                                      {"res_bundle", "r2"}, {"scene_bundle", "s2"}, {"Android", "a2"}},
         "v.3.5.8"},
        {"scene alone", {{"mainlogic_bundle", "m1"}, {"config_bundle", "c1"}, {"res_bundle", "r1"},
                         {"scene_bundle", "s2"}, {"Android", "a2"}}, "v.3.5.8"},
        {"a bundle dropped raises nothing", {{"config_bundle", "c1"}}, "v.3.5.7"},
    };
    for (const auto& c : cases) {
        // Each row gets its own folder, so the file written for one can't become the previous
        // version of the next.
        test::TempFolder folder;
        const std::string file = folder.Path() + "/version_1.txt";
        // No major version goes to the constructor below, so the 4 stored here must come back
        // unchanged.
        VersionFile previous{4, "v.3.5.7", old};
        folder.Write("version_1.txt", previous.ToJson());
        VersionManager versions(file);
        ASSERT_TRUE(versions.CheckVersionFile(c.next)) << c.what;
        auto written = VersionFile::Parse(test::Read(file));
        ASSERT_TRUE(written) << c.what;
        EXPECT_EQ(written->mVersionNum, c.version) << c.what;
        EXPECT_EQ(written->mBigVerionNum, 4) << c.what;
        // The new list replaces the old one whole, in the order given: after the last row the file
        // holds config_bundle alone.
        EXPECT_EQ(written->mBundlesHashItemList, c.next) << c.what;
    }
}

TEST(VersionManager, FirstPublishWritesVersionOneWithTheHashes) {
    test::TempFolder folder;
    const std::string file = folder.Path() + "/version_1.txt";
    // The second argument ends up as the major version; the dotted number still starts at v.1.1.1.
    VersionManager versions(file, 3);
    const Items items{{"config_bundle", "c1"}, {"res_bundle", "r1"}};
    ASSERT_TRUE(versions.CheckVersionFile(items));
    // The raw string fixes the exact text: key order, four-space indents and no newline at the
    // end.
    EXPECT_EQ(test::Read(file), R"({
    "mBigVerionNum": 3,
    "mVersionNum": "v.1.1.1",
    "mBundlesHashItemList": [
        {
            "bundleName": "config_bundle",
            "hashCode": "c1"
        },
        {
            "bundleName": "res_bundle",
            "hashCode": "r1"
        }
    ]
})");
}

TEST(VersionManager, UnreadablePreviousFileIsRefusedNotOverwritten) {
    // Four ways to be unreadable: text that isn't JSON, a part that isn't a number, a missing v.
    // prefix and no major version. Taking such a file for a first publish would restart the
    // numbering at v.1.1.1.
    const char* previous[] = {"{ broken", R"({"mBigVerionNum":1,"mVersionNum":"v.1.x.1","mBundlesHashItemList":[]})",
                              R"({"mBigVerionNum":1,"mVersionNum":"1.1.1","mBundlesHashItemList":[]})",
                              R"({"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})"};
    for (const char* text : previous) {
        test::TempFolder folder;
        const std::string file = folder.Write("version_1.txt", text);
        VersionManager versions(file);
        EXPECT_FALSE(versions.CheckVersionFile({{"res_bundle", "r"}})) << text;
        EXPECT_EQ(test::Read(file), text);
    }
}

// A static call that needs no file. The record lists three bundles, leaving out scene_bundle and
// Android, and its -1 and v.0.0.0 lie below the numbers a first publish writes.
TEST(VersionManager, EmptyVersionRecord) {
    EXPECT_EQ(VersionManager::CreateNullVersionFile(), R"({
    "mBigVerionNum": -1,
    "mVersionNum": "v.0.0.0",
    "mBundlesHashItemList": [
        {
            "bundleName": "mainlogic_bundle",
            "hashCode": ""
        },
        {
            "bundleName": "config_bundle",
            "hashCode": ""
        },
        {
            "bundleName": "res_bundle",
            "hashCode": ""
        }
    ]
})");
}

}  // namespace poke
