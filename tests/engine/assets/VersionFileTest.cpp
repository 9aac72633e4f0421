/*
 * Pins down the JSON text of a version record and the rules for reading it back. Writing is
 * compared as exact text, while reading is lenient about member order, unknown members and odd
 * sizes but strict about the required fields. A refused text must come with a message. The last
 * tests cover the version text itself, split into three numbers and built from them, and the
 * record made from bundle names alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/VersionFile.h"

using engine::VersionFile;

// The bytes existing version files and the servers' copies hold.
TEST(VersionFile, WritesTheFieldsInOrderIndentedByFourAndReadsThemBack) {
    const VersionFile file{4, "v.3.5.7", {{"Android", "aa"}, {"res_bundle", "bb"}}};
    const std::string text = file.ToJson();
    // The whole text is compared, so the member order, the indent, the missing final newline and
    // the spelling "mBigVerionNum" are all part of the format. Changing one of them in the writer
    // breaks this test.
    EXPECT_EQ(text, R"({
    "mBigVerionNum": 4,
    "mVersionNum": "v.3.5.7",
    "mBundlesHashItemList": [
        {
            "bundleName": "Android",
            "hashCode": "aa"
        },
        {
            "bundleName": "res_bundle",
            "hashCode": "bb"
        }
    ]
})");
    auto back = VersionFile::Parse(text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, file);

    // The empty list has to be written out because Parse refuses a record without the list, as a
    // case further down shows.
    EXPECT_NE(VersionFile{}.ToJson().find("\"mBundlesHashItemList\": []"), std::string::npos)
        << "an empty list is still written";
}

TEST(VersionFile, FieldsItDoesNotKnowAreIgnored) {
    // Unknown members appear both at the top level and inside an item, and the known ones come in
    // another order than ToJson writes them.
    auto file =
        VersionFile::Parse(R"({"note":"x","mBundlesHashItemList":[{"kind":3,"hashCode":"h","bundleName":"b"}],
                                       "mVersionNum":"v.1.2.3","mBigVerionNum":2,"extra":[1,{"a":null}]})");
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(*file, (VersionFile{2, "v.1.2.3", {{"b", "h"}}}));
}

TEST(VersionFile, ListedSizeIsOptionalAndReadOnlyAsAByteCount) {
    VersionFile file{1, "v.1.1.1", {{"a", "h"}, {"b", "h"}}};
    // Five billion does not fit in 32 bits, so the size has to stay 64 bits wide through writing
    // and reading.
    file.mBundlesHashItemList[1].size = 5000000000u;
    const std::string text = file.ToJson();
    // The first and last match fall on the same position when the key occurs once; a size written
    // for item "a" as well would set them apart.
    EXPECT_EQ(text.find("\"size\"", 0), text.rfind("\"size\"")) << "written only where there is one";
    auto back = VersionFile::Parse(text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, file);

    // A negative, quoted, fractional or null size does not spoil the record: the item stays and
    // just counts as having no size.
    for (const char* size : {"-1", "\"12\"", "1.5", "null"}) {
        auto odd = VersionFile::Parse(std::string(R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[)") +
                                      R"({"bundleName":"a","hashCode":"h","size":)" + size + "}]}");
        ASSERT_TRUE(odd) << size;
        EXPECT_EQ(odd->mBundlesHashItemList.at(0).size, std::nullopt) << size;
    }
}

TEST(VersionFile, TextThatIsNotAWholeRecordIsRefusedWithItsReason) {
    // These cover text that is not a JSON object, a missing, mistyped or out-of-range number,
    // version texts without exactly three numeric parts after "v", and a list that is missing or
    // holds incomplete items.
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":"1","mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1.5,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":99999999999,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":-99999999999,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.a.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v..1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1"})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[3]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[{"bundleName":"x"}]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[{"bundleName":1,"hashCode":""}]})",
    };
    for (const char* text : cases) {
        auto file = VersionFile::Parse(text);
        ASSERT_FALSE(file) << text;
        EXPECT_FALSE(file.error().message.empty()) << text;
    }
    // Apart from its length this record is valid, since the unknown "pad" member would be ignored.
    // The padding alone has kMaxTextSize characters, so the whole text is over the limit.
    const std::string huge =
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[],"pad":")" +
        std::string(VersionFile::kMaxTextSize, 'x') + "\"}";
    EXPECT_FALSE(VersionFile::Parse(huge));
}

TEST(VersionFile, VersionTextSplitsIntoItsThreeParts) {
    struct Case {
        const char* text;
        // No value means that the text must be refused.
        std::optional<std::array<int, 3>> parts;
    } cases[] = {
        {"v.3.5.7", std::array{3, 5, 7}},
        {"v.0.0.0", std::array{0, 0, 0}},
        {"v.007.10.2147483647", std::array{7, 10, 2147483647}},
        {"v.2147483648.1.1", std::nullopt},  // beyond an int: cannot be raised
        {"v.1.1", std::nullopt},
        {"v.1.-1.1", std::nullopt},
        {"1.1.1.1", std::nullopt},
    };
    // Leading zeros are accepted, so "007" reads as 7, and 2147483647 is the largest part that
    // fits an int.
    for (const auto& c : cases) EXPECT_EQ(VersionFile::VersionParts(c.text), c.parts) << c.text;
    EXPECT_EQ(VersionFile::VersionText(3, 5, 7), "v.3.5.7");
}

TEST(VersionFile, EmptyRecordListsTheGivenBundlesWithoutHashes) {
    // The names keep the order given, and "v.0.0.0" is still a text that VersionParts can split.
    EXPECT_EQ(VersionFile::Empty({"a_bundle", "b_bundle"}),
              (VersionFile{-1, "v.0.0.0", {{"a_bundle", ""}, {"b_bundle", ""}}}));
}
