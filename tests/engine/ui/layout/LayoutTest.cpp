/*
 * Checks how the layout groups place children, what size they report as preferred, and how a
 * fitter turns that size into the panel's own. The fixture hangs one 300x400 panel under a canvas;
 * a test adds a group and children, runs a layout pass and compares their boxes. Most tests force
 * the pass with Layout(), while the fitter test steps the engine, so there the layout has to
 * happen as part of the frame.
 */
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::RectTransform;
using test::UiTest;

struct LayoutTest : UiTest {
    engine::GameObject* panel = nullptr;
    void SetUp() override {
        // The base goes first: it resets the engine, and a canvas made earlier would not belong to
        // the new state.
        UiTest::SetUp();
        panel = world.CreateObject("panel", MakeCanvas("Canvas")->gameObject());
        auto* rt = panel->AddComponent<RectTransform>();
        rt->sizeDelta = {300, 400};
        rt->pivot = {0, 1};  // local (0,0) is the top-left corner
    }
    // A negative preferredHeight means no LayoutElement is added, while 0 adds one that asks for
    // no height. Tests that fetch the LayoutElement afterwards must therefore pass a height.
    RectTransform* Child(const std::string& name, glm::vec2 size, float preferredHeight = -1.f) {
        auto* go = world.CreateObject(name, panel);
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        if (preferredHeight >= 0.f)
            go->AddComponent<engine::LayoutElement>()->preferredHeight = preferredHeight;
        return rt;
    }
    // Top-left corner and size of a child, in the panel's space.
    static glm::vec4 Box(const RectTransform* rt) {
        // Corner 1 is the top left. With the panel's pivot there too, y runs downwards as negative
        // numbers: -10 is 10 units below the top edge.
        auto corners = rt->GetLocalCorners();
        glm::vec3 p = rt->localPosition();
        return {p.x + corners[1].x, p.y + corners[1].y, rt->rect().width, rt->rect().height};
    }
    // Lays out at once, without running a frame.
    void Layout() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(panel)); }
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenFromTheTop) {
    auto* group = panel->AddComponent<engine::VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    auto* a = Child("a", {0, 0}, 50);
    auto* b = Child("b", {0, 0}, 30);
    auto* skipped = Child("skipped", {40, 40}, 50);
    // The ignored child has a preferred height of 50 as well, so counting it would push c down; it
    // also keeps its own 40x40 size.
    skipped->gameObject()->GetComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* hidden = Child("hidden", {0, 0}, 50);
    hidden->gameObject()->SetActive(false);
    auto* c = Child("c", {0, 0}, 50);
    Layout();
    // The width is 300 less 20 of padding. Going down, b starts at -10 - 50 - 5 = -65 and c at -65
    // - 30 - 5 = -100.
    EXPECT_EQ(Box(a), glm::vec4(10, -10, 280, 50));
    EXPECT_EQ(Box(b), glm::vec4(10, -65, 280, 30));
    EXPECT_EQ(Box(c), glm::vec4(10, -100, 280, 50)) << "ignored and inactive children take no place";
    EXPECT_EQ(skipped->rect().size(), glm::vec2(40, 40));
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 10 + 50 + 5 + 30 + 5 + 50 + 10);

    // Force-expand shares the free height out evenly.
    group->childForceExpandHeight = true;
    Layout();
    // 380 is the height inside the padding and 140 the three rows with their two gaps, so each row
    // gains 80: a grows to 130 and c starts at -260.
    float extra = (380.f - 140.f) / 3.f;
    EXPECT_FLOAT_EQ(Box(a).w, 50 + extra);
    EXPECT_FLOAT_EQ(Box(c).y, -10 - (50 + extra) - 5 - (30 + extra) - 5);
}

TEST_F(LayoutTest, AHorizontalGroupAlignsChildrenItDoesNotSize) {
    auto* group = panel->AddComponent<engine::HorizontalLayoutGroup>();
    // With size control off the children keep their sizeDelta, and with expansion off the spare
    // room stays outside the row.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    group->spacing = 20;
    auto* a = Child("a", {60, 40});
    auto* b = Child("b", {100, 80});
    Layout();
    // 180 wide in 300: 60 free on each side; each centred on the 400 height.
    EXPECT_EQ(Box(a), glm::vec4(60, -180, 60, 40));
    EXPECT_EQ(Box(b), glm::vec4(140, -160, 100, 80));
}

TEST_F(LayoutTest, AGridFillsRowsAndReportsItsContentHeight) {
    auto* grid = panel->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    // Wide enough for exactly three columns: 320 inside the padding holds three cells of 100 and
    // two gaps of 10.
    RectTransform::Of(panel)->sizeDelta = {330, 400};
    std::vector<RectTransform*> cells;
    // The 1x1 size is a dummy that the grid must replace with cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(Child("cell" + std::to_string(i), {1, 1}));
    Layout();
    EXPECT_EQ(grid->GridSize(), glm::ivec2(3, 2)) << "(330 - 10 + 10) / 110 columns";
    EXPECT_EQ(Box(cells[0]), glm::vec4(5, -5, 100, 50));
    // Columns are 110 apart, so the third starts at 5 + 220 = 225; rows are 60 apart, so the
    // second starts at -65.
    EXPECT_EQ(Box(cells[2]), glm::vec4(225, -5, 100, 50));
    EXPECT_EQ(Box(cells[3]), glm::vec4(5, -65, 100, 50));
    // Height: padding + rows x cell + (rows - 1) x spacing.
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 10 + 2 * 50 + 10);

    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns turn five cells into three rows although a third column would fit. The last cell
    // then opens row three at -5 - 2 * 60 = -125.
    grid->constraintCount = 2;
    Layout();
    EXPECT_EQ(grid->GridSize(), glm::ivec2(2, 3));
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 10 + 3 * 50 + 2 * 10);
    EXPECT_EQ(Box(cells[4]), glm::vec4(5, -125, 100, 50));
}

TEST_F(LayoutTest, AFitterSizesContentToItsLayoutEveryFrame) {
    auto* group = panel->AddComponent<engine::VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    auto* fitter = panel->AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted; the width stays at 300, which is what the text wraps against.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // A wrapped text row: its height depends on the width the group gives it.
    auto* row = Child("row", {0, 0});
    auto* text = row->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");  // 39 glyphs of 10: 390 wide
    Child("fixed", {0, 0}, 100);
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_FLOAT_EQ(row->rect().width, 300.f);
    // The width has to be settled before the height is asked for. At 300 wide the first six words
    // take 29 glyphs, or 290, and the last two go to a second line of 24.
    EXPECT_FLOAT_EQ(row->rect().height, 2 * 24.f) << "wrapped at the group's width: two lines";
    EXPECT_FLOAT_EQ(RectTransform::Of(panel)->rect().height, 48.f + 100.f);

    // Nothing is marked for rebuild by hand; the next step alone must bring the height to 48 + 100
    // + 50.
    Child("more", {0, 0}, 50);
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel)->rect().height, 198.f)
        << "a new row grows the content next frame";
}

}  // namespace
}  // namespace engine
