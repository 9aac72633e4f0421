#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/table/GinPokeCache.h"
#include "client/table/ThrowCardAni.h"
#include "engine/ui/Camera.h"
#include "tests/support/cards/CardText.h"
#include "tests/table/GameViewScene.h"
#include "tests/table/ShippedScene.h"

namespace poke {
namespace {

// The shipped table as the player meets it: the view's template, the card
// template, the scene's camera data and pose records, the rig at the pose
// the camera fit gives for the screen and the table layer at its distance
// and scale.
class DeclareLanding : public test::GameViewScene {
protected:
    void SetUp() override {
        GameViewScene::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
        game_view::Hooks hooks;
        hooks.creator = [this] { return creator; };
        hooks.effects = [] { return XLuaMgr::Instance().mViewEffect(); };
        game_view::SetHooks(std::move(hooks));
        GinPokeCache::Instance().InitCache(20);
    }
    void TearDown() override {
        GameViewScene::TearDown();
        LuaAssets::SetLoader(nullptr);
    }

    engine::Camera* Lens() const { return SceneUIInfoMgr::Instance().mUiCamera(); }

    game_view* OpenTable() {
        game_view* view = Open();
        if (!view) return nullptr;
        Post(eMsg::eEnterGameStageEnd);  // the table layer goes into the scene
        Frame();
        return view;
    }

    glm::vec2 OnScreen(glm::vec3 world) const {
        auto p = Lens()->WorldToScreenPoint(world);
        EXPECT_TRUE(p.ok());
        return p.ok() ? glm::vec2(p.value()) : glm::vec2(-1e6f);
    }
};

// A rival's declare onto an empty open pile, played through and cut short:
// the card comes to rest where the empty pile is drawn, at both screen shapes.
TEST_F(DeclareLanding, ADeclareOntoTheEmptyPileLandsOnThePileAsDrawn) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        for (bool cutShort : {false, true}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (cutShort ? " cut short" : " played"));
            ASSERT_TRUE(test::UseShippedScene(w, h));
            game_view* view = OpenTable();
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(view->ThrowCardParent_tr->gameObject()->childCount(), 0u) << "the pile is empty";
            const glm::vec2 pile = OnScreen(view->ThrowCardParent_tr->position());
            EXPECT_GT(pile.x, 0.f);
            EXPECT_LT(pile.x, static_cast<float>(w));

            auto* ob = world.CreateObject("4");
            auto* ani = ob->AddComponent<ThrowCardAni>();
            ani->Init("r4", test::Card("7H"), false, false, {}, true);
            ani->DoAni(view->Parts());
            if (cutShort) {
                Frame(10);
                ani->DownAni();
            } else {
                Run(1.6);  // the fall ends; the bounce has not moved it yet
            }
            GinPokeMono* card = ani->FlyCardForTests();
            ASSERT_NE(card, nullptr);
            ASSERT_EQ(card->gameObject()->parent(), view->ThrowCardParent_tr->gameObject());
            const glm::vec2 landed = OnScreen(card->mRectTranseform()->position());
            EXPECT_NEAR(glm::distance(landed, pile), 0.f, 3.f)
                << "landed at " << landed.x << "," << landed.y << ", the pile drawn at " << pile.x << "," << pile.y;
            // It lies as the pile's cards lie, not stood up towards the viewer.
            const glm::quat lying = view->ThrowCardParent_tr->rotation();
            EXPECT_GT(std::abs(glm::dot(card->mRectTranseform()->rotation(), lying)), 0.999f);
            world.Destroy(ob);
            Close();
        }
    }
}

}  // namespace
}  // namespace poke
