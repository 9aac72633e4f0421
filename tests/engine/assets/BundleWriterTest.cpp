/*
 * Checks that a bundle's bytes depend only on its entry names and contents, and that a write
 * either replaces the target or fails leaving nothing behind. The bundle tests write archives into
 * a temporary folder and then look at them from outside: by comparing raw bytes, by opening them
 * with libzip and by counting the files left over. The last test makes the same demands of the
 * plain atomic file write, and covers what the reader refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <zip.h>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/BundleWriter.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// A file that cannot be read gives an empty string, which is why the tests assert that the write
// succeeded before they compare contents.
std::string Bytes(const std::string& path) {
    auto bytes = engine::AssetFiles::ReadFile(path);
    return bytes ? *bytes : std::string();
}

}  // namespace

TEST(BundleWriter, SameEntriesGiveTheSameBytesWhateverTheOrderAndTime) {
    test::TempFolder folder;
    engine::BundleWriter first;
    first.Add("Assets/client_res/b.txt", "bravo");
    first.Add("Assets/client_res/a.txt", "alpha");
    ASSERT_TRUE(first.WriteTo(folder.Path() + "/one"));

    // Different order, a replaced entry, and the file clock moved on.
    engine::BundleWriter second;
    second.Add("Assets/client_res/a.txt", "old");
    second.Add("Assets/client_res/b.txt", "bravo");
    // Adding a name again must replace its content and not add a second entry: a.txt ends as
    // "alpha", as in the first writer.
    second.Add("Assets/client_res/a.txt", "alpha");
    ASSERT_TRUE(second.WriteTo(folder.Path() + "/two"));
    fs::last_write_time(folder.Path() + "/one", fs::file_time_type::clock::now() - std::chrono::hours(48));

    EXPECT_EQ(Bytes(folder.Path() + "/one"), Bytes(folder.Path() + "/two"));

    // Entries sorted, with one fixed time.
    zip_t* zip = zip_open((folder.Path() + "/one").c_str(), ZIP_RDONLY, nullptr);
    ASSERT_TRUE(zip);
    EXPECT_STREQ(zip_get_name(zip, 0, 0), "Assets/client_res/a.txt");
    EXPECT_STREQ(zip_get_name(zip, 1, 0), "Assets/client_res/b.txt");
    zip_stat_t a, b;
    zip_stat_index(zip, 0, 0, &a);
    zip_stat_index(zip, 1, 0, &b);
    EXPECT_EQ(a.mtime, b.mtime);
    // Closes the archive without writing anything back to the file.
    zip_discard(zip);
}

TEST(BundleWriter, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    const std::string path = folder.Path() + "/res_bundle";
    folder.Write("res_bundle", "previous");
    engine::BundleWriter writer;
    writer.Add("Assets/x.txt", "x");
    ASSERT_TRUE(writer.WriteTo(path));
    EXPECT_NE(Bytes(path), "previous");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        (void)entry;
        ++files;
    }
    // The one file is the bundle itself; a temporary file left beside it would make two.
    EXPECT_EQ(files, 1u);

    // A folder that does not exist: an error, nothing written.
    EXPECT_FALSE(writer.WriteTo(folder.Path() + "/missing/res_bundle"));
    EXPECT_FALSE(fs::exists(folder.Path() + "/missing"));
}

TEST(AssetFiles, AtomicWriteReplacesWholeFilesOnly) {
    test::TempFolder folder;
    const std::string path = folder.Path() + "/version_1.txt";
    ASSERT_TRUE(engine::AssetFiles::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(engine::AssetFiles::WriteFileAtomic(path, "second"));
    EXPECT_EQ(Bytes(path), "second");
    EXPECT_FALSE(engine::AssetFiles::WriteFileAtomic(folder.Path() + "/no/such/file", "x"));
    EXPECT_FALSE(engine::AssetFiles::ReadFile(folder.Path() + "/absent"));
    EXPECT_FALSE(engine::AssetFiles::ReadFile(folder.Path()));  // a folder is not a file
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        (void)entry;
        ++files;
    }
    // The iterator counts folders too, so this also shows that the failed write did not create
    // "no".
    EXPECT_EQ(files, 1u);
}

}  // namespace engine
