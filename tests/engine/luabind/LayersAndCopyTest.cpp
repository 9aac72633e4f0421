/*
 * Tests layer assignment and masks, and the copying of whole object trees. The copy tests build a
 * source tree in the World, copy it with ObjectCopy and compare the result with the source, piece
 * by piece. Some of them also capture the log during the copy, because a component that cannot be
 * copied is reported there and not by the return value. The last test copies a tree into itself,
 * where the source changes while it is being copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

// Stands for a component type that ObjectCopy has no way to copy.
struct Opaque : engine::Component {};

class LayersAndCopyTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
    // Bound when the fixture is constructed, before SetUp resets the engine, so it relies on the
    // World staying the same object through a reset.
    engine::World& world = engine::World::Instance();
};

TEST_F(LayersAndCopyTest, LayersCoverTheSubtreeAndMasksName) {
    auto* root = world.CreateObject("root");
    auto* child = world.CreateObject("child", root);
    auto* grandchild = world.CreateObject("grandchild", child);
    EXPECT_EQ(engine::Layers::LayerOf(grandchild), 0);
    // The call starts at child, so grandchild changes with it while root, above it, stays on layer
    // 0.
    EXPECT_TRUE(engine::Layers::SetLayerRecursively(child, 5));
    EXPECT_EQ(engine::Layers::LayerOf(root), 0);
    EXPECT_EQ(engine::Layers::LayerOf(child), 5);
    EXPECT_EQ(engine::Layers::LayerOf(grandchild), 5);
    // Layers 32 and -1 are out of range: the call returns false and leaves the layer at 5.
    EXPECT_FALSE(engine::Layers::SetLayerRecursively(child, 32));
    EXPECT_FALSE(engine::Layers::SetLayerRecursively(child, -1));
    EXPECT_EQ(engine::Layers::LayerOf(child), 5);

    struct Case {
        std::vector<std::string> names;
        int32_t mask;
    };
    // A layer's bit is 1 shifted by its number, so UI on layer 5 gives 32. Several names are
    // joined by or: 1 | 32 | 16 is 49. An unknown name adds no bit.
    const Case cases[] = {
        {{"Default"}, 1},
        {{"UI"}, 32},
        {{"Default", "UI", "Water"}, 1 | 32 | 16},
        {{"NoSuchLayer"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Layers::GetMask(c.names), c.mask);
}

TEST_F(LayersAndCopyTest, CopyKeepsTreeRectsAndDrawnWidgets) {
    auto* src = world.CreateObject("item");
    auto* rt = src->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = {10, 20};
    rt->sizeDelta = {30, 40};
    auto* img = src->AddComponent<engine::Image>();
    img->SetSprite(engine::Sprite::Create("icon", std::make_shared<engine::TextureRef>("icon", 8, 8)));
    img->SetColor({1, 0, 0, 1});
    auto* label = world.CreateObject("label", src);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>()->SetText("hello");
    // An inactive child must still be copied, stay inactive, and be found by name in the copy.
    label->SetActive(false);
    src->AddComponent<Opaque>();
    // Set after the label has joined the tree, so the label is on layer 5 as well and its copy can
    // be checked for it.
    engine::Layers::SetLayerRecursively(src, 5);

    std::vector<std::string> failures;
    // The capture writes into a local vector through a reference. It is removed right after the
    // copy, before the first ASSERT, since a failed ASSERT leaves the function and would leave the
    // capture pointing at a dead vector.
    int id = engine::Log::AddCapture([&](const engine::LogEntry& e) { failures.push_back(e.message); });
    auto* parent = world.CreateObject("parent");
    auto* copy = engine::ObjectCopy::Copy(*src, parent);
    engine::Log::RemoveCapture(id);

    ASSERT_NE(copy, src);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "item");
    EXPECT_EQ(engine::RectTransform::Of(copy)->anchoredPosition, glm::vec2(10, 20));
    EXPECT_EQ(engine::RectTransform::Of(copy)->sizeDelta, glm::vec2(30, 40));
    auto* copiedImage = copy->GetComponent<engine::Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_EQ(copiedImage->sprite()->name, "icon");
    EXPECT_EQ(copiedImage->color(), (engine::Color{1, 0, 0, 1}));
    auto* copiedLabel = copy->Find("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_FALSE(copiedLabel->activeSelf());
    EXPECT_EQ(copiedLabel->GetComponent<engine::Text>()->text(), "hello");
    EXPECT_EQ(engine::Layers::LayerOf(copiedLabel), 5);
    // What cannot be copied is left out and said so.
    EXPECT_EQ(copy->GetComponent<Opaque>(), nullptr);
    // Exactly one message: Opaque is reported once, and the rect, image, text and layers are
    // copied without complaint.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("cannot be copied"), std::string::npos);
}

// A bet label copied from its template keeps the alpha group it fades
// through, and a card copied keeps its one-sided face and back.
TEST_F(LayersAndCopyTest, CopyKeepsAlphaGroupsAndOneSidedMarks) {
    auto* src = world.CreateObject("label");
    src->AddComponent<engine::RectTransform>();
    auto* group = src->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.25f;
    group->interactable = false;
    group->blocksRaycasts = false;
    group->ignoreParentGroups = true;
    auto* face = world.CreateObject("face", src);
    face->AddComponent<engine::RectTransform>();
    face->AddComponent<engine::SingleSided>();

    std::vector<std::string> failures;
    int id = engine::Log::AddCapture([&](const engine::LogEntry& e) { failures.push_back(e.message); });
    // With a null parent the copy is not placed under another object.
    auto* copy = engine::ObjectCopy::Copy(*src, nullptr);
    engine::Log::RemoveCapture(id);

    // The message part runs only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
    auto* copied = copy->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->alpha, 0.25f);
    EXPECT_FALSE(copied->interactable);
    EXPECT_FALSE(copied->blocksRaycasts);
    EXPECT_TRUE(copied->ignoreParentGroups);
    ASSERT_NE(copy->Find("face"), nullptr);
    EXPECT_NE(copy->Find("face")->GetComponent<engine::SingleSided>(), nullptr);
    // The lookup through On must find the copied mark, the same component that GetComponent
    // returns.
    EXPECT_EQ(engine::SingleSided::On(copy->Find("face")), copy->Find("face")->GetComponent<engine::SingleSided>());
}

// A row copied from a template row keeps its button's switch and looks, tints
// its own picture, and hears no click the template's listeners were told of.
TEST_F(LayersAndCopyTest, CopiedButtonsKeepTheirLooksButNoListener) {
    auto* src = world.CreateObject("row");
    src->AddComponent<engine::RectTransform>();
    auto* picture = src->AddComponent<engine::Image>();
    auto* button = src->AddComponent<engine::Button>();
    // The handle points at the template's own image. A plain copy of it would make the new button
    // tint the template, so the copy has to point it at the matching image in its own tree.
    button->targetGraphic = engine::Handle<engine::Graphic>(picture);
    button->colors.pressedColor = engine::Color{0.1f, 0.2f, 0.3f, 1.f};
    button->SetInteractable(false);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    std::vector<std::string> failures;
    int id = engine::Log::AddCapture([&](const engine::LogEntry& e) { failures.push_back(e.message); });
    auto* copy = engine::ObjectCopy::Copy(*src, nullptr);
    engine::Log::RemoveCapture(id);

    EXPECT_TRUE(failures.empty()) << failures.front();
    auto* copied = copy->GetComponent<engine::Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->interactable());
    EXPECT_EQ(copied->colors.pressedColor.g, 0.2f);
    EXPECT_EQ(copied->targetGraphic.Get(), copy->GetComponent<engine::Image>());
    // The copy took over the switched-off state. It is switched on before the press, so that a
    // count of zero shows the missing listener and not a button that is off.
    copied->SetInteractable(true);
    copied->Press();
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// Lists direct children only, in their order, so a comparison also shows where a copy was put
// among its siblings.
std::vector<std::string> Names(const engine::GameObject& o) {
    std::vector<std::string> out;
    for (auto* c : o.children()) out.push_back(c->name());
    return out;
}

// Copying under the source itself, or under one of its descendants, copies
// the tree as it was before the copy joined it.
TEST_F(LayersAndCopyTest, CopyUnderItsOwnTreeCopiesTheOriginal) {
    auto* src = world.CreateObject("item");
    auto* a = world.CreateObject("a", src);
    world.CreateObject("a1", a);
    world.CreateObject("b", src);

    // The copy becomes a child of the tree being read. If children were read after it joined, the
    // copy would contain a copy of itself; instead it holds just a and b, and item appears once,
    // last under the source.
    auto* intoSelf = engine::ObjectCopy::Copy(*src, src);
    EXPECT_EQ(intoSelf->parent(), src);
    EXPECT_EQ(Names(*intoSelf), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(*intoSelf->GetChild(0)), std::vector<std::string>{"a1"});
    EXPECT_EQ(Names(*src), (std::vector<std::string>{"a", "b", "item"}));

    // Here a already has a1 and gets its own copy as a second child. The copy must hold a1 alone,
    // and that a1 must be a leaf.
    auto* intoChild = engine::ObjectCopy::Copy(*a, a);
    EXPECT_EQ(Names(*intoChild), std::vector<std::string>{"a1"});
    EXPECT_EQ(intoChild->GetChild(0)->childCount(), 0u);
}

}  // namespace
}  // namespace engine
