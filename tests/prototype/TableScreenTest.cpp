#include <gtest/gtest.h>

#include "client/ui/UIManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "tests/prototype/PrototypeScene.h"

namespace poke {
namespace {

using test::PrototypeScene;

TEST_F(PrototypeScene, TheTurnTextShowsOnlyOnTheOwnTurn) {
    BeginToOwnTurn();
    engine::GameObject* turn = ProtoFind("Hook/Turn");
    ASSERT_NE(turn, nullptr);
    auto* text = turn->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "YouTurn");
    MsgMgr::Instance().SendMsg(GameEntity::SERVER, GameEntity::UI, eMsg::eTurnOther);
    EXPECT_EQ(text->text(), "");
}

// Made on its own under the UI root, the table is a screen of the UI
// camera and scales its 1280x720 layout to the screen as the views do;
// under another canvas it draws with that one and keeps its scale.
TEST_F(PrototypeScene, OnItsOwnTheTableScalesToTheScreenAsTheViewsDo) {
    auto& world = engine::World::Instance();
    engine::GameObject* ugui = world.CreateObject("UGUI");
    engine::GameObject* root = world.CreateObject("Root", ugui);
    root->AddComponent<engine::RectTransform>();
    auto* cam = world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
    UIManager::Instance();
    engine::UIScreen::SetSize(2340, 1080);
    engine::GameObject* table = PrototypeGame::LoadScene(root);
    ASSERT_NE(table, nullptr);
    auto* own = table->GetComponent<engine::Canvas>();
    ASSERT_NE(own, nullptr) << "the table has a canvas of its own";
    EXPECT_TRUE(own->isRootCanvas());
    EXPECT_EQ(own->worldCamera.Get(), cam);
    EXPECT_FLOAT_EQ(own->scaleFactor(), 1.5f) << "the smaller of 2340/1280 and 1080/720";
    own->UpdateRootTransform();
    EXPECT_EQ(engine::RectTransform::Of(table)->sizeDelta, glm::vec2(1560.f, 720.f));

    // The fixture's table, under the test canvas, follows that canvas.
    engine::GameObject* nested = canvas->gameObject()->Find("UIRoot");
    ASSERT_NE(nested, nullptr);
    EXPECT_FALSE(nested->GetComponent<engine::Canvas>()->isRootCanvas());
    EXPECT_EQ(nested->GetComponent<engine::Canvas>()->rootCanvas(), canvas);
}

}  // namespace
}  // namespace poke
