/*
 * Casts rays at box colliders and checks which box is hit, where, and what rules a hit out. The
 * fixture places boxes through a RectTransform, and the rays run along +z unless a case says
 * otherwise, so expected distances are simply the z of a box's front face minus the z of the
 * origin. An empty result from Raycast means a miss, which is why the tests assert a hit before
 * they read its fields.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;

// The world is a process-wide singleton, so the engine is reset before and after a test to keep
// one test's boxes out of the next test's rays.
struct PhysicsTest : ::testing::Test {
    engine::World& world = engine::World::Instance();
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }

    // A box of `size` at `position`, under `parent` when given.
    BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.f),
                     engine::GameObject* parent = nullptr) {
        auto* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>()->SetLocalPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    static Ray Forward(glm::vec3 from) { return Ray{from, {0.f, 0.f, 1.f}}; }
};

TEST_F(PhysicsTest, NearestBoxInFrontIsHitOnItsFace) {
    // The far box is created first, so returning the first box found instead of the nearest would
    // fail here.
    auto* far = Box("far", {0.f, 0.f, 20.f});
    auto* near = Box("near", {0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
    auto hit = Physics::Raycast(Forward({0.5f, 0.f, 0.f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The centre at z 10 less half the depth of 2 puts the face at 9; the normal points back at
    // the ray.
    EXPECT_FLOAT_EQ(hit->distance, 9.f);
    EXPECT_NEAR(hit->point.x, 0.5f, 1e-5);
    EXPECT_NEAR(hit->point.z, 9.f, 1e-5);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-5);

    near->SetEnabled(false);
    hit = Physics::Raycast(Forward({0.f, 0.f, 0.f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far) << "a disabled collider is not hit";
    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Forward({0.f, 0.f, 0.f}))) << "nor one on an inactive object";
}

TEST_F(PhysicsTest, DistanceLayersAndStartingInsideLimitTheHits) {
    auto* box = Box("box", {0.f, 0.f, 10.f});
    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        int32_t mask;
        bool hit;
    };
    // All bits set, so no layer is filtered out. The unit box's face lies at z 9.5, which makes a
    // reach of 9.5 just enough and 9 too short.
    const int32_t everything = -1;
    const Case cases[] = {
        {"in reach", Forward({0.f, 0.f, 0.f}), 9.5f, everything, true},
        {"out of reach", Forward({0.f, 0.f, 0.f}), 9.f, everything, false},
        {"beside the box", Forward({2.f, 0.f, 0.f}), 100.f, everything, false},
        {"behind the ray", Ray{{0.f, 0.f, 20.f}, {0.f, 0.f, 1.f}}, 100.f, everything, false},
        {"starting inside", Forward({0.f, 0.f, 10.f}), 100.f, everything, false},
        {"no direction", Ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}, 100.f, everything, false},
        {"layer masked out", Forward({0.f, 0.f, 0.f}), 100.f, ~(int32_t{1} << 8), false},
        {"layer in the mask", Forward({0.f, 0.f, 0.f}), 100.f, int32_t{1} << 8, true},
    };
    // Layer 8 is bit 8 of the mask, the bit that the last two cases clear and set.
    engine::Layers::SetLayerRecursively(box->gameObject(), 8);
    for (const auto& c : cases) EXPECT_EQ(Physics::Raycast(c.ray, c.maxDistance, c.mask).has_value(), c.hit) << c.name;

    engine::Layers::SetLayerRecursively(box->gameObject(), 2);
    EXPECT_FALSE(Physics::Raycast(Forward({0.f, 0.f, 0.f}))) << "the default mask skips Ignore Raycast";
}

TEST_F(PhysicsTest, BoxFollowsItsParentsTransform) {
    auto* parent = world.CreateObject("parent");
    auto* rt = parent->AddComponent<engine::RectTransform>();
    rt->SetLocalPosition({0.f, 0.f, 10.f});
    // The scale stretches the box's half size from 0.5 to 2, so y 1.5 hits and y 2.5 misses. The
    // quarter turn about y leaves a cube's outline unchanged but swaps its x and z faces.
    rt->localScale = glm::vec3(4.f);
    rt->localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f));
    auto* box = Box("child", {0.f, 0.f, 0.f}, glm::vec3(1.f), parent);
    box->center = {0.f, 0.f, 0.f};
    // Scaled by 4: the box spans z 8..12, so a ray from the origin meets it at 8.
    auto hit = Physics::Raycast(Forward({0.f, 1.5f, 0.f}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.f, 1e-4);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-4);
    // The parent's scale must not leak into the normal's length.
    EXPECT_NEAR(glm::length(hit->normal), 1.f, 1e-4);
    EXPECT_FALSE(Physics::Raycast(Forward({0.f, 2.5f, 0.f}))) << "outside the scaled box";
}

}  // namespace
}  // namespace engine
