/*
 * Table-driven checks of the two lookups that sort things into bundles, one from an asset key and
 * one from a built file's name. Both give an optional, with nullopt for a name that belongs to no
 * bundle. A failing row prints its key or file name and the loop goes on to the next.
 */
#include <gtest/gtest.h>

#include "tools/bundle_publish/BundleLayout.h"

namespace poke {

using poke::publish::BundleLayout;

// The folder picks the bundle, but endings and hidden names can rule a key out: card.prefab goes
// to res_bundle, card.prefab.meta to none. The key config/scene_data.json lands in config_bundle
// despite the word scene in its name.
TEST(BundleLayout, EachKeyGoesToItsBundle) {
    struct Case {
        const char* key;
        const char* bundle;  // nullptr: in no bundle
    } cases[] = {
        {"Assets/client_res/lua_txt/luamain.txt", "config_bundle"},
        {"Assets/client_res/lua_table/language_en/localization.txt", "config_bundle"},
        {"Assets/client_res/config/scene_data.json", "config_bundle"},
        {"Assets/client_res/config/table.bytes", "config_bundle"},
        {"Assets/client_res/prefab/ui/card.prefab", "res_bundle"},
        {"Assets/client_res/ui_atlas/btn.asset", "res_bundle"},
        {"Assets/client_res/ui_atlas/btn.png", "res_bundle"},
        {"Assets/client_res/audio/win.ogg", "res_bundle"},
        {"Assets/client_res/mat/glow.mat", "res_bundle"},
        {"Assets/client_res/scene/mainScene.scene", "scene_bundle"},
        {"Assets/mainlogic/logic.bytes", "mainlogic_bundle"},
        {"Assets/client_res/prefab/card.prefab.meta", nullptr},
        {"Assets/client_res/.git/config", nullptr},
        {"Assets/client_res/ui/.DS_Store", nullptr},
        {"Assets/Resources/bigVer.txt", nullptr},
        {"Assets/README.md", nullptr},
    };
    for (const auto& c : cases) {
        auto bundle = BundleLayout::BundleForKey(c.key);
        // A null row needs its own branch, because building a std::string from nullptr is
        // undefined.
        if (c.bundle)
            EXPECT_EQ(bundle, std::string(c.bundle)) << c.key;
        else
            EXPECT_EQ(bundle, std::nullopt) << c.key;
    }
}

// A built name is the bundle's name alone, or followed by an underscore and a non-empty rest:
// res_bundle_0a1b2c gives res_bundle, while res_bundle2 and res_bundle_ give nothing.
TEST(BundleLayout, BuiltFileNamesGiveTheirBundle) {
    struct Case {
        const char* file;
        const char* bundle;
    } cases[] = {
        {"res_bundle_0a1b2c", "res_bundle"},
        {"res_bundle", "res_bundle"},
        {"scene_bundle_ff.bundle", "scene_bundle"},
        {"mainlogic_bundle_12", "mainlogic_bundle"},
        {"res_bundle2", nullptr},
        {"res_bundle_", nullptr},
        {"Android", nullptr},
        {"other_file", nullptr},
    };
    for (const auto& c : cases) {
        auto bundle = BundleLayout::BundleOfFileName(c.file);
        if (c.bundle)
            EXPECT_EQ(bundle, std::string(c.bundle)) << c.file;
        else
            EXPECT_EQ(bundle, std::nullopt) << c.file;
    }
}

}  // namespace poke
