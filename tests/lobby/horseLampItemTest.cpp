/*
 * Drives a single marquee item by hand, without the view that normally hosts it. An item is built
 * with its text, a Text widget and a margin; StartAni shows the text and sets the target, and
 * repeated MoveAni calls shift the widget left until IsEnd is set. The tests check the travelled
 * distance and that a destroyed widget ends the item.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/lobby/horseLampItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {
namespace {

struct Item : ::testing::Test {
    engine::Text* MakeText() {
        engine::GameObject* go = engine::World::Instance().CreateObject("content_txt");
        // A position away from the origin, so that the reset to (0, 0) by StartAni can be seen.
        go->AddComponent<engine::RectTransform>()->anchoredPosition = {37.f, 5.f};
        return go->AddComponent<engine::Text>();
    }
    static float X(engine::Text* text) {
        return engine::RectTransform::Of(text->gameObject())->anchoredPosition.x;
    }
};

TEST_F(Item, StartsAtTheRightEdgeAndEndsOnceItsRightEdgeHasLeft) {
    engine::Text* text = MakeText();
    horseLampItem item("hello", text, 30.f);
    EXPECT_FALSE(item.IsStart);
    EXPECT_FALSE(item.IsEnd);
    EXPECT_EQ(text->text(), "");  // nothing shown before its start

    item.StartAni();
    EXPECT_TRUE(item.IsStart);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(engine::RectTransform::Of(text->gameObject())->anchoredPosition, glm::vec2(0.f, 0.f));
    // For example, a width of 100 gives a travel of 130: ceil(130 / 3) = 44 steps reach -132, and
    // move 45 sets IsEnd.
    const float travel = text->preferredWidth() + 30.f;
    EXPECT_FLOAT_EQ(item.mTarget_x, -travel);

    int moves = 0;
    // The bound keeps an item that never ends from hanging the test.
    while (!item.IsEnd && moves < 10000) {
        item.MoveAni();
        ++moves;
    }
    // every move but the last steps 3 units; the last only ends the text
    EXPECT_EQ(moves - 1, static_cast<int>(std::ceil(travel / 3.f)));
    EXPECT_LE(X(text), -travel);
    EXPECT_GT(X(text), -travel - 3.f);
}

TEST_F(Item, EndsWhenItsWidgetIsGone) {
    engine::Text* early = MakeText();
    horseLampItem beforeStart("a", early, 100.f);
    engine::World::Instance().Destroy(early->gameObject());
    beforeStart.StartAni();
    EXPECT_TRUE(beforeStart.IsEnd);

    engine::Text* late = MakeText();
    horseLampItem midway("b", late, 100.f);
    midway.StartAni();
    midway.MoveAni();
    EXPECT_FALSE(midway.IsEnd);
    engine::World::Instance().Destroy(late->gameObject());
    // The loss of the widget is noticed on the next move, which ends the item.
    midway.MoveAni();
    EXPECT_TRUE(midway.IsEnd);
}

}  // namespace
}  // namespace poke
