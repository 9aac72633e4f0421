/*
 * Steps the pool of card views one frame at a time and checks how it fills, where it parks views,
 * and which views it hands out and takes back. The fixture registers two small templates: the one
 * under kCardKey, which the pool makes ahead of need, and a chip, which is instantiated on
 * request. Tests fetch the pool with Instance() before calling Frame(), since filling advances as
 * frames pass, one view per frame up to thirty.
 */
#include "client/content/assets/PrefabPreLoad.h"

#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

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
    // 1 + 28 = 29 leaves the pool one short, so the next single frame must add exactly the
    // thirtieth view.
    Frame(28);
    EXPECT_EQ(pool.ParkedCount(kCard), 29u);
    Frame();
    EXPECT_EQ(pool.ParkedCount(kCard), 30u);
    Frame(5);
    EXPECT_EQ(pool.ParkedCount(kCard), 30u);
    // Parked views are children of the pool's object, so the hierarchy must agree with
    // ParkedCount.
    EXPECT_EQ(pool.gameObject()->childCount(), 30u);
}

// The parked views sit at the pool's origin, the pool far out of view.
TEST_F(PrefabPreLoadTest, ParksItsViewsAtThePoolOutOfView) {
    auto& pool = PrefabPreLoad::Instance();
    Frame(31);
    auto* poolRect = engine::RectTransform::Of(pool.gameObject());
    ASSERT_NE(poolRect, nullptr);
    EXPECT_EQ(poolRect->position(), glm::vec3(999.0f, 999.0f, 999.0f));
    for (auto* card : pool.gameObject()->children()) {
        auto* rect = engine::RectTransform::Of(card);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->localPosition(), glm::vec3(0.0f));
        EXPECT_EQ(rect->position(), glm::vec3(999.0f, 999.0f, 999.0f));
    }

    // A view given back from elsewhere is put at the origin too.
    auto* card = pool.GetPrefab(kCard);
    card->SetParent(nullptr);
    // Kept as it is, this offset would put the view at (1009, 1019, 999) under the pool;
    // SavePrefab has to reset the local position as well as the parent.
    engine::RectTransform::Of(card)->SetLocalPosition({10.0f, 20.0f, 0.0f});
    pool.SavePrefab(card, kCard);
    EXPECT_EQ(engine::RectTransform::Of(card)->position(), glm::vec3(999.0f, 999.0f, 999.0f));
}

// The content's own card template: every parked view is a card view with
// the face, joker mark, top colour and marker circle the card component binds.
TEST_F(PrefabPreLoadTest, ParkedViewsAreInstancesOfTheContentsCardTemplate) {
    std::ifstream file("assets/client_res/prefab/ui/card.prefab");
    ASSERT_TRUE(file) << "the card template of the content";
    // Takes the place of the stub that SetUp registered under the same key. It must come before
    // Instance() and the first frame, or views would be made from the stub, which lacks the size
    // and parts checked below.
    AddBuiltin(kCard, std::string(std::istreambuf_iterator<char>(file), {}));
    auto& pool = PrefabPreLoad::Instance();
    Frame(31);
    ASSERT_EQ(pool.ParkedCount(kCard), 30u);
    for (auto* card : pool.gameObject()->children()) {
        EXPECT_EQ(card->name(), "card");
        EXPECT_EQ(engine::RectTransform::Of(card)->sizeDelta, glm::vec2(113.0f, 163.0f));
        for (const char* part : {"Card", "joker", "topColor", "circle"}) {
            auto* child = card->Find(part);
            ASSERT_NE(child, nullptr) << part;
            EXPECT_NE(child->GetComponent<engine::Image>(), nullptr) << part;
        }
    }
}

TEST_F(PrefabPreLoadTest, HandsOutTheNewestParkedViewThenInstantiates) {
    auto& pool = PrefabPreLoad::Instance();
    Frame(3);
    auto* newest = pool.gameObject()->GetChild(2);
    EXPECT_EQ(pool.GetPrefab(kCard), newest);
    EXPECT_EQ(pool.ParkedCount(kCard), 2u);
    // The fill counts views made, not views parked: 3 were made and 1 taken, so 27 more bring the
    // parked count to 2 + 27 = 29, and the taken view is not replaced.
    Frame(40);
    std::set<engine::GameObject*> seen;
    for (int i = 0; i < 31; ++i) seen.insert(pool.GetPrefab(kCard));  // 29 parked, then new ones
    EXPECT_EQ(seen.size(), 31u);
    // A null would count as one distinct entry in the set, so the size check alone would not
    // reveal it.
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
    // The chip goes under the pool's object although its key is not pooled, so the pool's child
    // count can exceed what ParkedCount reports.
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
