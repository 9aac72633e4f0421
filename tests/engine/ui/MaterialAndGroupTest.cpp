/*
 * Checks that a copied material keeps its own keywords and values, that nested canvas groups
 * combine into one alpha, and that mesh modifiers take part in a graphic's rebuild. The group and
 * modifier tests build their objects through the UiTest fixture and read the mesh back with
 * vertices(), which rebuilds it first when something has changed. DropShadow doubles the vertices,
 * so its effect shows in the count as well as in the positions.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Material.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiTest;

TEST(MaterialTest, CopiesAreIndependentPropertyBags) {
    engine::Material gray("Custom/UI/Default");
    gray.name = "gray";
    gray.EnableKeyword("GRAY");
    gray.SetFloat("parma_", 0.5f);
    gray.SetColor("_UIMulCol", {1, 0, 0, 1});
    // Copied after the properties are set: the colour, which is not touched again, has to carry
    // over, while the keyword and the float then diverge.
    engine::Material copy = gray;
    copy.DisableKeyword("GRAY");
    copy.SetFloat("parma_", 2.f);
    EXPECT_TRUE(gray.IsKeywordEnabled("GRAY"));
    EXPECT_FALSE(copy.IsKeywordEnabled("GRAY"));
    EXPECT_EQ(gray.GetFloat("parma_"), 0.5f);
    EXPECT_EQ(copy.GetFloat("parma_"), 2.f);
    EXPECT_EQ(copy.GetColor("_UIMulCol"), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(copy.GetFloat("missing").has_value());
    EXPECT_EQ(copy.shaderName(), "Custom/UI/Default");
}

TEST_F(UiTest, GroupAlphaMultipliesUpToAGroupThatIgnoresItsParents) {
    auto* canvas = MakeCanvas("Canvas");
    auto* outer = MakeWidget("outer", canvas->gameObject(), {0, 0}, {100, 100});
    auto* inner = MakeWidget("inner", outer, {0, 0}, {50, 50});
    auto* leaf = MakeWidget("leaf", inner, {0, 0}, {10, 10});
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
    innerGroup->alpha = 0.4f;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf), 0.2f);
    // The walk up from leaf now ends at inner, so outer's 0.5 drops out and 0.5 * 0.4 = 0.2
    // becomes 0.4.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf), 0.4f);
    // Disabling inner also voids its ignoreParentGroups flag, so outer's 0.5 counts again.
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf), 0.5f) << "a disabled group counts for nothing";
    // The mesh does not bake the group's alpha in, so fades need no rebuild.
    auto* g = leaf->GetComponent<engine::Graphic>();
    EXPECT_FLOAT_EQ(g->vertices()[0].color.a, 1.f);
}

}  // namespace

namespace {

// Adds a dark copy of every quad, offset down-right, drawn first.
struct DropShadow : engine::Component, engine::IMeshModifier {
    int runs = 0;
    void ModifyMesh(std::vector<engine::UIVertex>& v) override {
        ++runs;
        std::vector<engine::UIVertex> out;
        // Taken by value, so v still holds the unshifted vertices that are appended after the
        // loop.
        for (auto vert : v) {
            vert.position += glm::vec3(2, -2, 0);
            vert.color = {0, 0, 0, 0.5f};
            out.push_back(vert);
        }
        out.insert(out.end(), v.begin(), v.end());
        v = std::move(out);
    }
};

TEST_F(UiTest, MeshModifiersEditTheMeshAfterEachRebuild) {
    auto* w = MakeWidget("w", MakeCanvas("Canvas")->gameObject(), {0, 0}, {10, 10});
    auto* g = w->GetComponent<engine::Graphic>();
    auto* shadow = w->AddComponent<DropShadow>();
    g->SetVerticesDirty();
    ASSERT_EQ(g->vertices().size(), 8u);
    // The lower-left corner (-5, -5) of the 10x10 quad, moved by (2, -2). The original quad
    // follows from index 4.
    EXPECT_EQ(g->vertices()[0].position, glm::vec3(-3, -7, 0));
    EXPECT_EQ(g->vertices()[4].position, glm::vec3(-5, -5, 0));
    g->vertices();
    EXPECT_EQ(shadow->runs, 1) << "no rebuild while nothing changed";
    // Resizing alone makes the next read rebuild; no SetVerticesDirty call is needed.
    engine::RectTransform::Of(w)->sizeDelta = {20, 20};
    EXPECT_EQ(g->vertices()[4].position, glm::vec3(-10, -10, 0));
    EXPECT_EQ(shadow->runs, 2);
    shadow->SetEnabled(false);
    g->SetVerticesDirty();
    EXPECT_EQ(g->vertices().size(), 4u);
}

}  // namespace
}  // namespace engine
