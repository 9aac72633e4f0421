/*
 * Tests the bundle manifest from text to queries and back through a bundle file. Parse turns JSON
 * into a manifest or an error value, and the queries then answer with names or, for a bundle that
 * is not listed, with an error. The last test builds a manifest in code, stores its JSON as an
 * entry of a bundle, opens that bundle from disk and reads an equal list out again.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace engine {

using engine::BundleManifest;
using Names = std::vector<std::string>;

TEST(BundleManifest, ListsBundlesAndAllTheirDependencies) {
    auto manifest = BundleManifest::Parse(R"({"bundles":[
        {"name":"res_bundle_aa","dependencies":["shared_bundle_bb"]},
        {"name":"shared_bundle_bb","dependencies":["base_cc"]},
        {"name":"base_cc"},
        {"name":"loop_a_1","dependencies":["loop_b_2"]},
        {"name":"loop_b_2","dependencies":["loop_a_1","base_cc"]}]})");
    ASSERT_TRUE(manifest) << manifest.error().message;
    // Names come back in the order the text lists them.
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (Names{"res_bundle_aa", "shared_bundle_bb", "base_cc", "loop_a_1", "loop_b_2"}));
    EXPECT_EQ(*manifest->GetDirectDependencies("res_bundle_aa"), Names{"shared_bundle_bb"});
    // Follows the chain: res_bundle_aa needs shared_bundle_bb, which needs base_cc, so both are
    // listed, the nearer one first.
    EXPECT_EQ(*manifest->GetAllDependencies("res_bundle_aa"), (Names{"shared_bundle_bb", "base_cc"}));
    // Leaving out "dependencies" means none: an empty list, not an error.
    EXPECT_EQ(*manifest->GetAllDependencies("base_cc"), Names{});
    // A cycle ends where it closes and never lists the bundle itself.
    EXPECT_EQ(*manifest->GetAllDependencies("loop_a_1"), (Names{"loop_b_2", "base_cc"}));
}

TEST(BundleManifest, NameNotListedIsAFailureValue) {
    auto manifest = BundleManifest::Parse(R"({"bundles":[{"name":"res_bundle_aa"}]})");
    ASSERT_TRUE(manifest);
    // Only the beginning of a listed name; names must match whole.
    auto missing = manifest->GetAllDependencies("res_bundle");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("res_bundle"), std::string::npos);
    EXPECT_FALSE(manifest->GetDirectDependencies("other"));
}

// Goes from text that is not JSON, through wrong shapes, to well-formed entries that break a rule:
// an empty name, a name listed twice, or a dependency on a bundle that is not listed.
TEST(BundleManifest, RefusesTextThatIsNoManifest) {
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"list":[]})",
        R"({"bundles":{}})",
        R"({"bundles":[1]})",
        R"({"bundles":[{"dependencies":[]}]})",
        R"({"bundles":[{"name":""}]})",
        R"({"bundles":[{"name":"a_1"},{"name":"a_1"}]})",
        R"({"bundles":[{"name":"a_1","dependencies":"b_2"}]})",
        R"({"bundles":[{"name":"a_1","dependencies":[7]}]})",
        R"({"bundles":[{"name":"a_1","dependencies":["ghost_9"]}]})",
    };
    for (const char* text : bad) EXPECT_FALSE(BundleManifest::Parse(text)) << text;
}

TEST(BundleManifest, TravelsInsideTheManifestBundle) {
    engine::Engine::ResetForTests();
    test::TempFolder folder;
    BundleManifest manifest;
    manifest.AddBundle("config_bundle_11");
    manifest.AddBundle("res_bundle_22", {"config_bundle_11"});
    engine::BundleWriter writer;
    // The manifest is an ordinary entry under a fixed name, which is where ReadFrom looks for it.
    writer.Add(BundleManifest::kManifestEntry, manifest.ToJson());
    ASSERT_TRUE(writer.WriteTo(folder.Path() + "/Android"));

    auto bundle = engine::AssetBundle::Open(folder.Path() + "/Android");
    ASSERT_TRUE(bundle);
    // The first star unwraps the result of Open, the second the pointer inside it.
    auto read = BundleManifest::ReadFrom(**bundle);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->GetAllAssetBundles(), (Names{"config_bundle_11", "res_bundle_22"}));
    EXPECT_EQ(*read->GetAllDependencies("res_bundle_22"), Names{"config_bundle_11"});

    // A bundle without the manifest entry.
    engine::BundleWriter other;
    other.Add("Assets/x.txt", "x");
    ASSERT_TRUE(other.WriteTo(folder.Path() + "/res_bundle"));
    auto plain = engine::AssetBundle::Open(folder.Path() + "/res_bundle");
    ASSERT_TRUE(plain);
    // A bundle that opens well but lacks the entry gives a failure, not an empty manifest.
    EXPECT_FALSE(BundleManifest::ReadFrom(**plain));
}

}  // namespace engine
