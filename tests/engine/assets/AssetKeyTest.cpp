/*
 * Pins down the string rules of AssetKey, mostly with tables of input and expected result; no file
 * is read. The rules build on one another in use: a key loses its prefix and extension to become a
 * resource path, its extension picks the asset type, and a path must pass the safety check to
 * count as staying inside a root.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetKey.h"

namespace engine {

using engine::AssetKey;
using engine::AssetType;

TEST(AssetKey, ResourcePathDropsOnlyLeadingAssetsAndTrailingExtension) {
    struct Case {
        const char* key;
        const char* path;
    } cases[] = {
        {"Assets/client_res/prefab/ui/card.prefab", "client_res/prefab/ui/card"},
        {"Assets/client_res/lua_txt/luamain.txt", "client_res/lua_txt/luamain"},
        // Inner text equal to the prefix or the extension stays.
        {"Assets/client_res/Assets/x.txt", "client_res/Assets/x"},
        {"Assets/client_res/config/a.txt.b.txt", "client_res/config/a.txt.b"},
        {"Assets/client_res/my.prefab/card.prefab", "client_res/my.prefab/card"},
        // A dot in a folder name is not an extension.
        {"Assets/client_res/v1.2/readme", "client_res/v1.2/readme"},
        {"bigVer", "bigVer"},
    };
    // A key with neither prefix nor extension, such as bigVer, comes back unchanged.
    for (const auto& c : cases) EXPECT_EQ(AssetKey::ToResourcePath(c.key), c.path) << c.key;
}

// A sprite is named by its .asset key, while its pixels come from the .png of the same stem.
TEST(AssetKey, SpriteKeysNameThePngBesideThem) {
    EXPECT_TRUE(AssetKey::IsSpriteKey("Assets/client_res/ui_atlas/btn.asset"));
    EXPECT_FALSE(AssetKey::IsSpriteKey("Assets/client_res/ui_atlas/btn.png"));
    EXPECT_EQ(AssetKey::SpriteImageKey("Assets/client_res/ui_atlas/btn.asset"),
              "Assets/client_res/ui_atlas/btn.png");
    EXPECT_EQ(AssetKey::Stem("Assets/client_res/audio/win.ogg"), "win");
}

TEST(AssetKey, TypeFollowsTheExtension) {
    struct Case {
        const char* key;
        AssetType type;
    } cases[] = {
        {"a/b.asset", AssetType::Sprite},     {"a/b.png", AssetType::Texture},
        {"a/b.prefab", AssetType::Template},  {"a/b.mat", AssetType::Material},
        {"a/b.txt", AssetType::Text},         {"a/b.JSON", AssetType::Text},
        {"a/b.ogg", AssetType::SoundClip},    {"a/b.bin", AssetType::Bytes},
        {"a/noext", AssetType::Bytes},
    };
    // b.JSON shows that upper case is accepted; an unlisted extension and a missing one both end
    // as Bytes.
    for (const auto& c : cases) EXPECT_EQ(AssetKey::TypeFromExtension(c.key), c.type) << c.key;
}

TEST(AssetKey, SafeRelativePathsStayInsideTheirRoot) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"client_res/prefab/ui/card", true}, {"bigVer", true},
        {"../etc/passwd", false},            {"client_res/../../x", false},
        {"/etc/passwd", false},              {"client_res//x", false},
        {"client_res/./x", false},           {"client_res\\..\\x", false},
        {"", false},                         {"client_res/x/", false},
    };
    // Besides climbing out, empty segments are refused, so a doubled or trailing slash fails, as
    // do "." segments and backslashes.
    for (const auto& c : cases) EXPECT_EQ(AssetKey::IsSafeRelativePath(c.path), c.safe) << c.path;
}

}  // namespace engine
