#include "client/content/assets/PrefabPreLoad.h"

#include <set>

#include <gtest/gtest.h>

#include "AssetFixture.h"

namespace poke {
namespace {

using namespace test;

class PrefabPreLoadTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        AddBuiltin(PrefabPreLoad::kCardKey, R"({"name":"card"})");
        AddBuiltin("Assets/client_res/prefab/ui/chip.prefab", R"({"name":"chip"})");
    }
    const std::string kCard = PrefabPreLoad::kCardKey;
};

TEST_F(PrefabPreLoadTest, MakesThirtyCardViewsOnePerFrameStartingAFrameLater) {
    auto& pool = PrefabPreLoad::Instance();
    EXPECT_EQ(pool.ParkedCount(kCard), 0u);
    Frame();
    EXPECT_EQ(pool.ParkedCount(kCard), 1u);
    Frame(28);
    EXPECT_EQ(pool.ParkedCount(kCard), 29u);
    Frame();
    EXPECT_EQ(pool.ParkedCount(kCard), 30u);
    Frame(5);
    EXPECT_EQ(pool.ParkedCount(kCard), 30u);
    EXPECT_EQ(pool.gameObject()->childCount(), 30u);
}

TEST_F(PrefabPreLoadTest, HandsOutTheNewestParkedViewThenInstantiates) {
    auto& pool = PrefabPreLoad::Instance();
    Frame(3);
    auto* newest = pool.gameObject()->GetChild(2);
    EXPECT_EQ(pool.GetPrefab(kCard), newest);
    EXPECT_EQ(pool.ParkedCount(kCard), 2u);
    Frame(40);
    std::set<engine::GameObject*> seen;
    for (int i = 0; i < 31; ++i) seen.insert(pool.GetPrefab(kCard));  // 29 parked, then new ones
    EXPECT_EQ(seen.size(), 31u);
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(pool.ParkedCount(kCard), 0u);
}

TEST_F(PrefabPreLoadTest, OtherTemplatesAreInstantiatedEachTimeOrNotAtAll) {
    auto& pool = PrefabPreLoad::Instance();
    auto* a = pool.GetPrefab("Assets/client_res/prefab/ui/chip.prefab");
    auto* b = pool.GetPrefab("Assets/client_res/prefab/ui/chip.prefab");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "chip");
    EXPECT_EQ(pool.GetPrefab("Assets/client_res/prefab/ui/none.prefab"), nullptr);
}

TEST_F(PrefabPreLoadTest, GivenBackViewsArePooledOnlyUnderPreloadedKeys) {
    auto& pool = PrefabPreLoad::Instance();
    Frame(31);
    auto* card = pool.GetPrefab(kCard);
    card->SetParent(nullptr);
    pool.SavePrefab(card, kCard);
    EXPECT_EQ(card->parent(), pool.gameObject());
    EXPECT_EQ(pool.GetPrefab(kCard), card);

    auto* chip = pool.GetPrefab("Assets/client_res/prefab/ui/chip.prefab");
    chip->SetParent(nullptr);
    pool.SavePrefab(chip, "Assets/client_res/prefab/ui/chip.prefab");
    EXPECT_EQ(chip->parent(), pool.gameObject());
    EXPECT_NE(pool.GetPrefab("Assets/client_res/prefab/ui/chip.prefab"), chip);
}

TEST_F(PrefabPreLoadTest, SurvivesLogoutWithItsViews) {
    auto& pool = PrefabPreLoad::Instance();
    Frame(31);
    MonoSingletonBase::ReleaseAll();
    Frame();
    EXPECT_EQ(&PrefabPreLoad::Instance(), &pool);
    EXPECT_EQ(pool.ParkedCount(kCard), 30u);
}

}  // namespace
}  // namespace poke
