/*
 * Checks the writing and reading of the version_md5 digest list with real files in temporary
 * folders. Expected text is spelled out in full, so a change of layout, letter case or order shows
 * up. Reading gives a map from file name to a pair of strings, the digest and the size.
 */
#include <gtest/gtest.h>

#include "tests/tools/bundle_publish/PublishTestSupport.h"
#include "tools/bundle_publish/MD5Creator.h"

namespace poke {

using poke::publish::MD5Creator;

TEST(MD5Creator, WritesTheDigestListOfTheFolder) {
    test::TempFolder folder;
    folder.Write("res_bundle", "abc");
    folder.Write("empty", "");
    folder.Write("res_bundle.meta", "skipped");
    folder.Write("old_md5", "skipped");
    folder.Write("sub/inner", "skipped: not directly in the folder");
    ASSERT_TRUE(MD5Creator::WriteMd5(folder.Path()));
    EXPECT_EQ(
        test::Read(folder.Path() + "/version_md5"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Files>\n"
        "  <File FileName=\"empty\" MD5=\"D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E\" Size=\"0\" />\n"
        "  <File FileName=\"res_bundle\" MD5=\"90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72\" Size=\"3\" "
        "/>\n"
        "</Files>\n");

    // Written again, the list leaves itself out.
    ASSERT_TRUE(MD5Creator::WriteMd5(folder.Path()));
    auto table = MD5Creator::ReadMd5(folder.Path());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);
    // Sixteen digest bytes make 32 hex digits plus 15 dashes between them, 47 characters.
    EXPECT_EQ(table->at("res_bundle").first.size(), 47u);
    EXPECT_EQ(table->at("res_bundle").second, "3");
}

// Of two entries named a, the first wins, giving "first" and "1". The text also holds a comment
// node and has no XML declaration, and the reader must accept both.
TEST(MD5Creator, ReadKeepsTheFirstEntryOfAName) {
    test::TempFolder folder;
    folder.Write("version_md5",
                 "<Files><!-- note --><File FileName=\"a\" MD5=\"first\" Size=\"1\"/>"
                 "<File FileName=\"a\" MD5=\"second\" Size=\"2\"/></Files>");
    auto table = MD5Creator::ReadMd5(folder.Path());
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at("a"), std::make_pair(std::string("first"), std::string("1")));
}

TEST(MD5Creator, MissingFolderOrListIsAnError) {
    test::TempFolder folder;
    auto write = MD5Creator::WriteMd5(folder.Path() + "/absent");
    ASSERT_FALSE(write);
    EXPECT_EQ(write.error().message, "the directory is not exist");
    // The folder exists but holds no list yet, which is a different error from the missing folder
    // above.
    auto read = MD5Creator::ReadMd5(folder.Path());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "no md5 file");
    // A cut-off element must give an error, not a partial table.
    folder.Write("version_md5", "<Files><File");
    EXPECT_FALSE(MD5Creator::ReadMd5(folder.Path()));
}

}  // namespace poke
