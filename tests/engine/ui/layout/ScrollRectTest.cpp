/*
 * Drives a scroll view with injected pointer events and direct position changes, then reads back
 * where its content ended up. The fixture puts a tall content in a masked view, and the tests add
 * button rows whose click counts show whether a pointer reached them. Scrolling down raises the
 * content's anchoredPosition.y from 0 to the content's height minus the view's, while the vertical
 * normalized position runs the other way, from 1 to 0. Inertia, spring back and recycling after a
 * scroll are checked only once Frames() has stepped the engine.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollDragRelay.h"
#include "engine/ui/layout/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::ScrollRect;
using test::UiTest;

// A 200x200 view at the screen centre over a 200x1000 content, top aligned.
struct ScrollTest : UiTest {
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<glm::vec2> changes;
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* view = MakeWidget("view", canvas->gameObject(), {0, 0}, {200, 200});
        view->AddComponent<engine::RectMask2D>();
        auto* contentGo = world.CreateObject("content", view);
        content = contentGo->AddComponent<engine::RectTransform>();
        // Anchored to the view's top edge over its full width, with the pivot on top: a
        // sizeDelta.x of 0 then means as wide as the view, and anchoredPosition.y is the distance
        // scrolled.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = engine::Handle<engine::RectTransform>(content);
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](glm::vec2 v) { changes.push_back(v); });
    }
    // Row index starts 50 * index below the content's top, so before any scrolling row 4 spans y
    // -100 to -150 from the view's centre, just past its lower edge. The listener keeps the clicks
    // pointer, so the counter must outlive the last click sent to the row.
    engine::Button* AddRow(int index, int* clicks) {
        auto* row = MakeWidget("row" + std::to_string(index), content->gameObject(), {0, 0}, {0, 50});
        auto* rt = engine::RectTransform::Of(row);
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -50.f * index};
        auto* b = row->AddComponent<engine::Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Each step is 1/30 of a second, so Frames(30) is one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
};

TEST_F(ScrollTest, DraggingARowScrollsTheListAndTappingItClicks) {
    int clicks = 0;
    AddRow(0, &clicks);  // a plain button: the drag goes to the scroll view
    auto* relayed = AddRow(1, &clicks);
    relayed->gameObject()->AddComponent<engine::ScrollDragRelay>();  // a row that handles drags itself
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f) << "top aligned content starts at the top";

    for (float rowY : {75.f, 25.f}) {  // row 0, then row 1
        SCOPED_TRACE(rowY);
        float before = content->anchoredPosition.y;
        events->InjectPointerDown(At(0, rowY));
        events->InjectPointerMove(At(0, rowY + 50));
        events->InjectPointerMove(At(0, rowY + 100));
        events->InjectPointerUp(At(0, rowY + 100));
        // The content follows the pointer from where the drag began (past the threshold).
        EXPECT_FLOAT_EQ(content->anchoredPosition.y - before, 50.f);
        EXPECT_EQ(clicks, 0) << "a drag is no click";
    }
    // Two drags of 50 have scrolled 100 of the 1000 - 200 = 800 that can be scrolled: 1 - 100 /
    // 800 = 0.875.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.875f);
    EXPECT_FLOAT_EQ(changes.back().y, 0.875f);

    // Back at the top, y 25 is the middle of row 1, which spans 0 to 50 there.
    scroll->SetVerticalNormalizedPosition(1.f);
    events->InjectClick(At(0, 25));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ClampedStopsAtTheEndsAndElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(0, -20));
    events->InjectPointerMove(At(0, -120));  // pulling the top down
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.f);
    events->InjectPointerUp(At(0, -120));

    scroll->movementType = ScrollRect::MovementType::Elastic;
    // With inertia off, the return to 0 below has to come from the spring and not from leftover
    // speed.
    scroll->inertia = false;
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(0, -20));
    // The drag begins at -20, so this pulls 100 further; a content that followed the pointer fully
    // would end at -100.
    events->InjectPointerMove(At(0, -120));
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -100.f) << "past the end the content follows less than the pointer";
    events->InjectPointerUp(At(0, -120));
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition.y, 0.f, 1e-3f) << "springs back once released";

    scroll->SetNormalizedPosition({0.f, 0.f});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800.f) << "bottom: the content's end meets the view's";
}

TEST_F(ScrollTest, InertiaCarriesAReleasedDragOnAndSlowsDown) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    events->InjectPointerDown(At(0, 0));
    // Frames between the moves give the drag a duration, without which there is no speed to carry
    // on.
    Frames(1);
    events->InjectPointerMove(At(0, 20));
    Frames(1);
    events->InjectPointerMove(At(0, 40));
    Frames(1);
    events->InjectPointerUp(At(0, 40));
    EXPECT_GT(scroll->velocity().y, 0.f);
    float released = content->anchoredPosition.y;
    Frames(1);
    float first = content->anchoredPosition.y - released;
    Frames(1);
    // Taking off the first frame's distance leaves the second frame's own, so the two can be
    // compared.
    float second = content->anchoredPosition.y - released - first;
    EXPECT_GT(first, 0.f);
    EXPECT_GT(second, 0.f);
    EXPECT_LT(second, first);
    // Twenty seconds of coasting. The speed must then be exactly 0, not just very small.
    Frames(600);
    EXPECT_EQ(scroll->velocity().y, 0.f);
    EXPECT_LE(content->anchoredPosition.y, 800.f) << "clamped even while coasting";
}

TEST_F(ScrollTest, RowsOutsideTheMaskAreNotHit) {
    // The same with a graphic mask in place of the rect mask.
    int clicks = 0;
    for (bool graphicMask : {false, true}) {
        SCOPED_TRACE(graphicMask ? "mask" : "rect mask");
        auto* view = scroll->gameObject();
        // The rect mask goes off so that the graphic mask alone has to keep the click out.
        if (graphicMask) {
            view->GetComponent<engine::RectMask2D>()->SetEnabled(false);
            view->AddComponent<engine::Mask>()->showMaskGraphic = false;
        }
        content->anchoredPosition.y = 0;
        clicks = 0;
        // Both passes use the same content, so the rows are added once; a second set would cover
        // the first.
        if (!graphicMask)
            for (int i = 0; i < 6; ++i) AddRow(i, &clicks);
        events->InjectClick(At(0, -125));  // row 4 lies below the view
        EXPECT_EQ(clicks, 0);
        // Moves row 4 from between -100 and -150 to between 100 and 50, the top of the view.
        content->anchoredPosition.y = 200;
        events->InjectClick(At(0, 75));  // now row 4 is in view
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ScrollTest, WithoutAMaskRowsOutsideTheViewAreHit) {
    scroll->gameObject()->GetComponent<engine::RectMask2D>()->SetEnabled(false);
    int clicks = 0;
    for (int i = 0; i < 6; ++i) AddRow(i, &clicks);
    // The point where the masked view let no click through: row 4, below the view.
    events->InjectClick(At(0, -125));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ARecyclingListKeepsOnlyTheRowsInView) {
    auto* list = scroll->gameObject()->AddComponent<engine::RecyclingList>();
    list->itemSize = 50;
    std::vector<int> loaded;
    list->onItemLoad.AddListener([&](engine::GameObject* item, int index) {
        loaded.push_back(index);
        item->SetName("row" + std::to_string(index));
    });
    list->SetTotalCount(100);
    EXPECT_FLOAT_EQ(content->rect().height, 5000.f);
    // Four rows fill the 200 of the view; the fifth starts right on its lower edge and is loaded
    // too.
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2, 3, 4}));
    loaded.clear();

    content->anchoredPosition.y = 60;  // row 0 scrolled out, row 5 in
    Frames(1);
    // The view now covers 60 to 260 of the content, which touches rows 1 to 5: still five rows, so
    // one object changes its index and the other four are not loaded again.
    EXPECT_EQ(loaded, (std::vector<int>{5}));
    EXPECT_EQ(list->poolSize(), 5u) << "row 0's object was reused";
    ASSERT_NE(list->ItemAt(5), nullptr);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(list->ItemAt(5))->anchoredPosition.y, -250.f);
    EXPECT_EQ(list->ItemAt(0), nullptr);
    loaded.clear();

    scroll->SetVerticalNormalizedPosition(0.f);
    Frames(1);
    // The bottom is at 5000 - 200 = 4800, and 4800 / 50 = 96 is the first row in view.
    EXPECT_EQ(loaded, (std::vector<int>{96, 97, 98, 99}));
    loaded.clear();
    // Three rows are 150 high in a view of 200, so the old offset of 4800 lies far past the new
    // end.
    list->SetTotalCount(3);
    Frames(1);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2}))
        << "a list shorter than the view is pulled back to its top";
    list->SetTotalCount(0);
    Frames(1);
    EXPECT_EQ(list->ItemAt(0), nullptr);
}

}  // namespace
}  // namespace engine
