/*
 * Checks that built-in templates are served from a root folder by asset key, and that the typed
 * JSON readers accept values of their own shape and refuse the rest. The source test writes real
 * files to a temp folder, asks the source function for text, then hands that same function to a
 * TemplateLoader, so a key is followed from file to node tree. The reader test needs no fixture: a
 * table pairs JSON text with the readers expected to take it.
 */
#include <filesystem>
#include <fstream>

#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateValue.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct TemplateSource : test::TemplateTest {
    fs::path root;
    void SetUp() override {
        TemplateTest::SetUp();
        // The test name is part of the folder name, so two tests of this fixture don't share
        // files.
        root = fs::temp_directory_path() /
               ("tmpl_src_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "client_res/prefab/ui");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(root / "client_res/prefab/ui/card.prefab") << R"({"name": "card", "children": [{"name": "face"}]})";
        std::ofstream(root / "outside.prefab") << R"({"name": "outside"})";
    }
    void TearDown() override {
        fs::remove_all(root);
        TemplateTest::TearDown();
    }
};

TEST_F(TemplateSource, BuiltinResourcesServeKeysAndNothingOutsideTheirRoots) {
    // Rooted at the folder that holds client_res/, as the packaged assets are.
    auto source = BuiltinTemplateSource::OverRoots({root.string()});
    auto text = source("Assets/client_res/prefab/ui/card.prefab");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"card\""), std::string::npos);
    EXPECT_FALSE(source("Assets/client_res/prefab/ui/none.prefab").has_value());
    EXPECT_FALSE(source("client_res/prefab/ui/card.prefab").has_value());  // not an asset key
    // With client_res itself as the root, the key minus Assets/ is ../outside.prefab, which names
    // the file written in SetUp. The empty answer therefore means a refusal, not a missing file.
    EXPECT_FALSE(BuiltinTemplateSource::OverRoots({(root / "client_res").string()})("Assets/../outside.prefab").has_value());
    EXPECT_FALSE(source("Assets/client_res/../../outside.prefab").has_value());

    Template::SetLoader(std::make_shared<TemplateLoader>(source));
    GameObject* card = Template::Instantiate("Assets/client_res/prefab/ui/card.prefab", nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->Find("face"), nullptr);
}

struct ValueCase {
    const char* json;
    bool asInt, asFloat, asVec2, asColor;
};

TEST(TemplateValues, EachReaderTakesOnlyItsShape) {
    // A whole number counts as an int even when written 3.0, while 2147483648 is one past the
    // largest 32-bit int and fits a float alone. Two numbers make a vec2, three or four make a
    // colour, and a component of 2 is out of range for a colour.
    const ValueCase cases[] = {
        {"3", true, true, false, false},
        {"3.0", true, true, false, false},
        {"3.5", false, true, false, false},
        {"-2147483648", true, true, false, false},
        {"2147483648", false, true, false, false},
        {"1e300", false, false, false, false},  // beyond a float
        {"true", false, false, false, false},
        {"\"7\"", false, false, false, false},
        {"[1, 2]", false, false, true, false},
        {"[1, 0, 0]", false, false, false, true},
        {"[1, 0.5, 0, 0.25]", false, false, false, true},
        {"[2, 0, 0]", false, false, false, false},
        {"[1, \"x\"]", false, false, false, false},
        {"\"#ff8800\"", false, false, false, true},
        {"\"white\"", false, false, false, true},
        {"\"#ff88\"", false, false, false, true},  // #rgba
        {"\"#ggg\"", false, false, false, false},
        {"null", false, false, false, false},
    };
    for (const auto& c : cases) {
        const json v = json::parse(c.json);
        EXPECT_EQ(TemplateValue::Read<int>(v).has_value(), c.asInt) << c.json;
        EXPECT_EQ(TemplateValue::Read<float>(v).has_value(), c.asFloat) << c.json;
        EXPECT_EQ(TemplateValue::Read<glm::vec2>(v).has_value(), c.asVec2) << c.json;
        EXPECT_EQ(TemplateValue::Read<Color>(v).has_value(), c.asColor) << c.json;
    }
    // Hex 88 is 136, hence 136/255 for green, and the missing alpha becomes 1.
    EXPECT_EQ(TemplateValue::Read<Color>(json::parse("\"#ff8800\"")), (Color{1.f, 136.f / 255.f, 0.f, 1.f}));
    EXPECT_FALSE(TemplateValue::Read<bool>(json::parse("1")).has_value());
}

}  // namespace
}  // namespace engine
