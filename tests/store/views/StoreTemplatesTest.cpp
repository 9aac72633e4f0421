#include <gtest/gtest.h>

#include <string>

#include "client/ui/widgets/LocalizeText.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke {
namespace {

// Each store template builds with the pictures the build paints: a picture
// named but not painted, or a part the builder refuses, fails here.
TEST(StoreTemplates, EveryStoreTemplateBuildsWithPaintedPictures) {
    LocalizeText::RegisterTemplateType();
    test::PaintedTemplates templates;
    for (const char* name : {"store_view", "storeBuyGoldsItem", "storeBuyGemsItem", "BuyGemToGoldItem", "buyGoldsItem",
                             "buyGemsItem", "buyExchangeGoldItem", "innerStore_view", "award_view"}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = templates.Build(name);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), name);
    }
}

}  // namespace
}  // namespace poke
