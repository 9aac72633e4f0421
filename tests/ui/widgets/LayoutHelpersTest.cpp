#include <gtest/gtest.h>

#include "client/ui/widgets/AutoLayoutScroller.h"
#include "client/ui/widgets/CustomSizeFilter.h"
#include "client/ui/widgets/ICustomLayoutGroup.h"
#include "client/ui/widgets/RangeRect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using test::WidgetScene;

TEST(RangeRect, EdgesAreOutside) {
    const poke::RangeRect r({0, 0}, {10, 10});
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    for (const Case& c : {Case{{5, 5}, true}, Case{{0, 5}, false}, Case{{10, 5}, false}, Case{{5, 10}, false},
                          Case{{5, 0}, false}, Case{{9.99f, 9.99f}, true}, Case{{-1, 5}, false}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(r.isInRange(c.p), c.inside);
    }
}

struct PageScene : WidgetScene {
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    void SetUp() override {
        WidgetScene::SetUp();
        auto* canvas = MakeCanvas("Canvas")->gameObject();
        viewport = engine::RectTransform::Of(MakeWidget("viewport", canvas, {0, 0}, {300, 200}));
        auto* c = world.CreateObject("content", viewport->gameObject());
        content = c->AddComponent<engine::RectTransform>();
        content->anchorMin = {0, 0};
        content->anchorMax = {1, 1};
        content->sizeDelta = {0, 0};
        content->anchoredPosition = {7, 55};
    }
    engine::RectTransform* Block(const std::string& name, float height) {
        auto* rt = world.CreateObject(name, content->gameObject())->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {200, height};
        return rt;
    }
};

TEST_F(PageScene, BlocksAreStackedWithGapsAtTheEndOfTheFrame) {
    auto* a = Block("a", 100);
    auto* b = Block("b", 50);
    auto* c = Block("c", 200);
    auto* page = poke::AutoLayoutScroller::Get(content->gameObject());
    EXPECT_FLOAT_EQ(page->GetItemBeginY(0), 20);
    EXPECT_FLOAT_EQ(page->GetItemBeginY(1), 130);
    EXPECT_FLOAT_EQ(page->GetItemBeginY(2), 190);
    EXPECT_FLOAT_EQ(page->GetAllHeight(), 410);

    page->Work(content);
    EXPECT_FLOAT_EQ(b->anchoredPosition.y, 0) << "nothing moves before the frame ends";
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_FLOAT_EQ(a->anchoredPosition.y, -20);
    EXPECT_FLOAT_EQ(b->anchoredPosition.y, -130);
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, -190);
    EXPECT_EQ(content->pivot, glm::vec2(0.5f, 1.f));
    EXPECT_FLOAT_EQ(page->allHight, 410 - 200);
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 210);
    EXPECT_EQ(content->anchoredPosition, glm::vec2(7, 0)) << "scrolled to the top";
}

TEST_F(PageScene, AnEmptyPageIsThirtyHighAndASecondGetKeepsTheFirstBlocks) {
    auto* page = poke::AutoLayoutScroller::Get(content->gameObject());
    page->LayoutNow(content);
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 30 - 200);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    auto* late = Block("late", 40);
    late->anchoredPosition = {0, 5};
    EXPECT_EQ(poke::AutoLayoutScroller::Get(content->gameObject()), page);
    EXPECT_TRUE(page->childTrans.empty());
    page->LayoutNow(content);
    EXPECT_FLOAT_EQ(late->anchoredPosition.y, 5) << "a block added later is not placed";
}

// A custom group that counts its layouts.
struct CountingGroup : engine::Component, poke::ICustomLayoutGroup {
    int hori = 0, verti = 0;
    void LayoutHori() override { ++hori; }
    void LayoutVerti() override { ++verti; }
};

struct FilterScene : WidgetScene {
    CountingGroup* group = nullptr;
    engine::RectTransform* rt = nullptr;
    engine::LayoutElement* element = nullptr;
    void SetUp() override {
        WidgetScene::SetUp();
        auto* canvas = MakeCanvas("Canvas")->gameObject();
        auto* holder = MakeWidget("holder", canvas, {0, 0}, {600, 600});
        group = holder->AddComponent<CountingGroup>();
        mid = MakeWidget("mid", holder, {0, 0}, {600, 600});
        MakeLabel();
    }
    engine::GameObject* mid = nullptr;
    void MakeLabel() {
        auto* ob = world.CreateObject("label", mid);
        rt = ob->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {77, 77};
        element = ob->AddComponent<engine::LayoutElement>();
    }
};

TEST_F(FilterScene, PreferredSizeIsClampedPerAxis) {
    struct Case {
        float preferred;
        glm::vec2 clamp;
        float width;
    };
    for (const Case& c : {Case{12, {30, 100}, 30}, Case{640, {30, 500}, 500}, Case{64, {30, 100}, 64}}) {
        SCOPED_TRACE(c.preferred);
        element->preferredWidth = c.preferred;
        element->preferredHeight = c.preferred;
        auto* f = rt->gameObject()->AddComponent<poke::CustomSizeFilter>();
        f->mHorClamp = c.clamp;
        f->horizontalFit(poke::CustomSizeFilter::FitMode::PreferredSize);
        f->SetLayoutHorizontal();
        f->SetLayoutVertical();
        EXPECT_FLOAT_EQ(rt->rect().width, c.width);
        EXPECT_FLOAT_EQ(rt->rect().height, 77) << "the unconstrained axis is left alone";
        EXPECT_TRUE(f->tracker().drivesX);
        EXPECT_FALSE(f->tracker().drivesY);
        MakeLabel();
    }
}

TEST_F(FilterScene, UnconstrainedNeverResizesButStillAsksTheGroupToLayOut) {
    element->preferredWidth = 300;
    auto* f = rt->gameObject()->AddComponent<poke::CustomSizeFilter>();
    EXPECT_EQ(group->hori, 1) << "on enable";
    EXPECT_EQ(group->verti, 1);
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_EQ(rt->sizeDelta, glm::vec2(77, 77));

    rt->sizeDelta = {90, 77};
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_EQ(group->hori, 2) << "on resize";

    f->horizontalFit(poke::CustomSizeFilter::FitMode::Unconstrained);
    EXPECT_EQ(group->hori, 2) << "setting the same mode is no change";

    f->SetEnabled(false);
    EXPECT_EQ(group->hori, 3) << "on disable";
    EXPECT_FALSE(f->tracker().rect);
}

}  // namespace
}  // namespace poke
