/*
 * Checks how the client decides what to download. A version text becomes a record, or the empty
 * record if it is damaged. CompareVersions then sets the remote record against the local one, and
 * PlanDownloads turns that comparison into an ordered list of bundles. IsChange, which compares
 * the hashes of one bundle, and CalcDownloadWeight, which gives a download its share of the
 * progress, are tested on their own.
 */
#include <gtest/gtest.h>

#include "UpdateFixture.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/VersionManager.h"
#include "engine/platform/Log.h"

namespace poke::test {
namespace {

// NullVersion gives the empty record as a struct and CreateNullVersionFile gives it as text.
// Parsing the text and comparing it with the struct keeps the two from drifting apart.
TEST(VersionManagerTest, EmptyVersionRecordIsTheThreeBundlesWithoutHashes) {
    const engine::VersionFile empty = VersionManager::NullVersion();
    EXPECT_EQ(empty.mBigVerionNum, -1);
    EXPECT_EQ(empty.mVersionNum, "v.0.0.0");
    EXPECT_EQ(empty.mBundlesHashItemList,
              (std::vector<engine::BundleHashItem>{
                  {"mainlogic_bundle", ""}, {"config_bundle", ""}, {"res_bundle", ""}}));
    auto parsed = engine::VersionFile::Parse(VersionManager::CreateNullVersionFile());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, empty);
}

// Which texts are refused is the format's business (tests/engine/assets);
// here a refused text reads as the empty record, with the reason in the log.
TEST(VersionManagerTest, DamagedTextReadsAsTheEmptyRecordAndLogsWhy) {
    // The capture callback holds a reference to this vector, so it is removed before the test ends
    // and the vector goes away.
    std::vector<std::string> warnings;
    const int capture = engine::Log::AddCapture([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Warning) warnings.push_back(e.message);
    });
    engine::Log::SetEcho(false);
    const char* cases[] = {
        "",
        "not json",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1","mBundlesHashItemList":[]})",
        R"({"mBigVerionNum":1,"mVersionNum":"v.1.1.1","mBundlesHashItemList":[{"bundleName":"x"}]})",
    };
    for (const char* text : cases) {
        // Cleared for each text, so that the count below means one warning per damaged text and
        // not a running total.
        warnings.clear();
        EXPECT_EQ(VersionManager::ReadOrNull(text), VersionManager::NullVersion()) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        // rfind with start position 0 can only match at the very beginning, which makes this a
        // prefix check. The rest of the message is left open because it differs with the kind of
        // damage.
        EXPECT_EQ(warnings[0].rfind("failed to read version file: ", 0), 0u) << warnings[0];
    }
    engine::Log::SetEcho(true);
    engine::Log::RemoveCapture(capture);

    // The counterpart to the damaged texts: a valid record must come back unchanged and not be
    // replaced by the empty one.
    const engine::VersionFile good{3, "v.1.2.3", {{"res_bundle", "r"}}};
    EXPECT_EQ(VersionManager::ReadOrNull(good.ToJson()), good);
}

TEST(ResUpdateManagerTest, IsChangeComparesHashesAsText) {
    const std::vector<engine::BundleHashItem> local = {
        {"res_bundle", "r1"}, {"scene_bundle", "s1"}, {"gone", "g1"}, {"empty", ""}};
    // res_bundle is listed twice. Its first hash, r1, equals the local one, so the case expects no
    // change even though the later r9 differs.
    const std::vector<engine::BundleHashItem> remote = {
        {"res_bundle", "r1"}, {"scene_bundle", "s2"}, {"new", "n1"}, {"res_bundle", "r9"}};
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
    // The name of the case is streamed into the failure message, as the loop would otherwise not
    // show which bundle went wrong.
    for (const auto& c : cases) EXPECT_EQ(ResUpdateManager::IsChange(c.name, local, remote), c.changed) << c.name;
}

// Each number of the version text governs its own bundles: the first plans mainlogic_bundle, the
// second config_bundle, and the third has the hashes of res_bundle and scene_bundle compared. Once
// a number differs, Android is planned as well, as the last item.
TEST(ResUpdateManagerTest, ChangedVersionPartsPlanTheirBundlesManifestLast) {
    using T = ResUpdateManager::downloadTaskType;
    const std::vector<engine::BundleHashItem> localHashes = {{"res_bundle", "r1"}, {"scene_bundle", "s1"}};
    const std::vector<engine::BundleHashItem> sceneMoved = {{"res_bundle", "r1"}, {"scene_bundle", "s2"}};
    const std::vector<engine::BundleHashItem> bothMoved = {{"res_bundle", "r2"}, {"scene_bundle", "s2"}};
    // The planned list is compared in order, so a case fixes the sequence as well as the set. In
    // "v.1.1.2" with sceneMoved, res_bundle keeps r1 and is left out, scene_bundle goes from s1 to
    // s2 and is planned, and Android follows.
    struct Case {
        const char* remote;
        std::vector<engine::BundleHashItem> remoteHashes;
        std::vector<std::pair<std::string, T>> planned;
        bool partChanged;
    } cases[] = {
        {"v.1.1.1", localHashes, {}, false},
        {"v.2.1.1", localHashes, {{"mainlogic_bundle", T::Other}, {"Android", T::Other}}, true},
        {"v.1.3.1", localHashes, {{"config_bundle", T::Other}, {"Android", T::Other}}, true},
        {"v.1.1.2", sceneMoved, {{"scene_bundle", T::Scene}, {"Android", T::Other}}, true},
        {"v.1.1.2", localHashes, {{"Android", T::Other}}, true},  // the part moved, no hash did
        {"v.2.2.2",
         bothMoved,
         {{"mainlogic_bundle", T::Other},
          {"config_bundle", T::Other},
          {"res_bundle", T::Res},
          {"scene_bundle", T::Scene},
          {"Android", T::Other}},
         true},
    };
    // Both records carry the same mBigVerionNum, so the differences in the plan come from the
    // version text and the hashes alone.
    const engine::VersionFile local{1, "v.1.1.1", localHashes};
    for (const auto& c : cases) {
        const engine::VersionFile remote{1, c.remote, c.remoteHashes};
        // The remote record comes first and the local one second, here and in PlanDownloads. Both
        // have the same type, so the compiler would not notice a swap.
        const auto change = ResUpdateManager::CompareVersions(remote, local);
        EXPECT_EQ(change.PartChanged(), c.partChanged) << c.remote;
        const auto plan = ResUpdateManager::PlanDownloads(change, remote, local);
        std::vector<std::pair<std::string, T>> planned;
        // The items are reached through pointers, so name and type are copied into pairs that can
        // be compared by value and printed when they differ.
        for (const auto& item : plan.items) planned.emplace_back(item->mName, item->mTaskType);
        EXPECT_EQ(planned, c.planned) << c.remote;
        // Each planned item has its own entry in verified, so the two lists must grow together.
        EXPECT_EQ(plan.verified.size(), plan.items.size());
    }
}

class DownloadWeightTest : public UpdateFixture {};

TEST_F(DownloadWeightTest, SharesOfTheBatchFollowItsKinds) {
    using T = ResUpdateManager::downloadTaskType;
    auto& updater = ResUpdateManager::Instance();
    // config_bundle, res_bundle and Android.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Res, true, false, 2), 45.0f);
    // The count of 2 divides the small share: each of the two files gets 2.5, and with the 45 of
    // res_bundle the batch comes to 50.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, true, false, 2), 2.5f);
    // Android alone.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, false, false, 1), 50.0f);
    // Both big bundles and one other: the batch sums to 50.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Res, true, true, 1) + updater.CalcDownloadWeight(T::Scene, true, true, 1) +
                        updater.CalcDownloadWeight(T::Other, true, true, 1),
                    50.0f);
    // With scene_bundle as the only big bundle its share is 40, where res_bundle as the only big
    // one gets 45.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Scene, false, true, 1), 40.0f);
    // No Other files means no share to divide, so the result has to be 0 and not the outcome of
    // dividing by zero.
    EXPECT_FLOAT_EQ(updater.CalcDownloadWeight(T::Other, false, false, 0), 0.0f);
}

}  // namespace
}  // namespace poke::test
