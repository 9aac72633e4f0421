/*
 * Checks the text form of the version record, the fallback for text that cannot be read, and two
 * calculations of the updater. Records travel from a struct through ToJson and back through Parse,
 * and ReadOrNull stands in front of Parse for texts that Parse refuses. The updater tests call
 * IsChange on plain lists and CalcDownloadWeight on the shared instance, so nothing is downloaded
 * here.
 */
#include "client/content/update/VersionConfig.h"

#include <gtest/gtest.h>

#include "UpdateFixture.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/VersionManager.h"

namespace poke {
namespace {

using namespace test;

TEST(VersionConfigTest, ReadsTheRecordAndWritesItBackInFieldOrder) {
    VersionConfig config;
    config.mBigVerionNum = 4;
    config.mVersionNum = "v.3.5.7";
    config.mBundlesHashItemList = {{"Android", "aa"}, {"res_bundle", "bb"}};
    const std::string text = config.ToJson();
    EXPECT_LT(text.find("mBigVerionNum"), text.find("mVersionNum"));
    EXPECT_LT(text.find("mVersionNum"), text.find("mBundlesHashItemList"));
    // Parse gives a result that can be empty, so it has to be tested before it is dereferenced
    // below.
    auto back = VersionConfig::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, config);
}

TEST(VersionConfigTest, EmptyVersionRecordIsTheThreeBundlesWithoutHashes) {
    auto parsed = VersionConfig::Parse(VersionManager::CreateNullVersionFile());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->mBigVerionNum, -1);
    EXPECT_EQ(parsed->mVersionNum, "v.0.0.0");
    EXPECT_EQ(parsed->mBundlesHashItemList, (std::vector<BundleHashItem>{
                                                {"mainlogic_bundle", ""}, {"config_bundle", ""}, {"res_bundle", ""}}));
}

TEST(VersionConfigTest, DamagedTextIsRefusedAndReadsAsTheEmptyRecord) {
    engine::Log::SetEcho(false);
    // The cases run from text that is no JSON object, through a missing or non-integer
    // mBigVerionNum (99999999999 is beyond 32 bits), to version texts other than "v." with three
    // numbers, and then to a missing list or malformed list items. Extra parts count as damage
    // too: "v.1.1.1.1" is refused just like "v.1.1".
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":"1","mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1.5,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":99999999999,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[]})",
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
        EXPECT_FALSE(VersionConfig::Parse(text)) << text;
        // Parse reports the refusal, while ReadOrNull turns the same text into the -1 / v.0.0.0
        // record, so its callers always get a usable value.
        EXPECT_EQ(VersionManager::ReadOrNull(text), VersionManager::NullVersion()) << text;
    }
    engine::Log::SetEcho(true);
}

TEST(VersionConfigTest, IsChangeComparesHashesAsText) {
    const std::vector<BundleHashItem> local = {{"res_bundle", "r1"}, {"scene_bundle", "s1"}, {"gone", "g1"},
                                               {"empty", ""}};
    // The second res_bundle entry is the trap: with r1 found first the bundle is unchanged, but a
    // lookup that let later entries win would compare r1 with r9 and report a change.
    const std::vector<BundleHashItem> remote = {{"res_bundle", "r1"}, {"scene_bundle", "s2"}, {"new", "n1"},
                                                {"res_bundle", "r9"}};
    struct Case {
        const char* name;
        bool changed;
    } cases[] = {
        {"res_bundle", false},   // the first entry of a name counts
        {"scene_bundle", true},  // hash differs
        {"new", true},           // only on the server
        {"gone", true},          // only locally, with a hash
        {"empty", false},        // only locally, without a hash
        {"nowhere", false},      // in neither list
    };
    for (const auto& c : cases) EXPECT_EQ(ResUpdateManager::IsChange(c.name, local, remote), c.changed) << c.name;
}

class DownloadWeightTest : public UpdateFixture {};

TEST_F(DownloadWeightTest, SharesOfTheBatchFollowItsKinds) {
    using T = ResUpdateManager::downloadTaskType;
    auto& updater = ResUpdateManager::Instance();
    // config_bundle, res_bundle and Android.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Res, true, false, 2), 45.0f);
    // Two small files share what the big bundle leaves: 45 + 2 * 2.5 = 50, the same total as a
    // batch of Android alone.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, true, false, 2), 2.5f);
    // Android alone.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, false, false, 1), 50.0f);
    // Both big bundles and one other: the batch sums to 50.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Res, true, true, 1) + updater.CalcDownloadWeight(T::Scene, true, true, 1) +
                        updater.CalcDownloadWeight(T::Other, true, true, 1),
                    50.0f);
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Scene, false, true, 1), 40.0f);
    // The last argument counts the Other files. At zero the share is a plain 0, not the infinity
    // or NaN that a float division by the count would give.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, false, false, 0), 0.0f);
}

}  // namespace
}  // namespace poke
