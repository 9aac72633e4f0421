#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/hand/StillHand.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

using Quad = std::array<glm::vec2, 4>;

// The own hand as the player sees it: the shipped view, card template and
// presentation values, seen through a camera with the table's lens, the
// layer at the scale the table gives it for the screen.
class HandOnScreen : public test::GameViewScene {
protected:
    test::StillHand operatorOfHand;

    void SetUp() override {
        GameViewScene::SetUp();
        // The real card template, not the scene's bare one.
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

    // The table's camera and layer scale for a screen of w x h.
    void Screen(int w, int h) {
        engine::UIScreen::SetSize(w, h);
        engine::Camera* cam = world.FindObject("UGUI/UICamera")->GetComponent<engine::Camera>();
        cam->fieldOfView = SceneUIInfoMgr::kCanvasFieldOfView;
        SceneUIInfoMgr::Instance().SetSceneForTests(
            cam, 10.f, SceneUIInfoMgr::GetCanvasScale(SceneUIInfoMgr::kCanvasFieldOfView, 10.f), scenePoses);
    }

    game_view* OpenWithHand(const std::string& hand, int joker) {
        viewGame->hand = test::GinCards(hand, joker);
        game_view* view = Open();
        if (!view) return nullptr;
        Post(eMsg::eEnterGameStageEnd);  // the table layer goes into the scene
        view->InitCardOperatorAndGroupOperator(&operatorOfHand, 40.f);
        Run(1.0);  // every card glides to its slot
        return view;
    }

    Quad OnScreen(const engine::RectTransform* rt) const {
        const auto corners = rt->GetWorldCorners();
        Quad q{};
        for (size_t i = 0; i < 4; ++i) {
            auto p = Lens()->WorldToScreenPoint(corners[i]);
            EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.error().message) << " at " << corners[i].x << ","
                                << corners[i].y << "," << corners[i].z;
            q[i] = p.ok() ? glm::vec2(p.value()) : glm::vec2(0.f);
        }
        return q;
    }

    static bool Inside(const Quad& q, glm::vec2 p) {
        float sign = 0.f;
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = q[i], b = q[(i + 1) % 4];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross == 0.f) continue;
            if (sign == 0.f) sign = cross;
            if ((cross > 0.f) != (sign > 0.f)) return false;
        }
        return true;
    }
};

TEST_F(HandOnScreen, TheLoweredHandLiesWhollyBelowTheScreenFromWhereItRests) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen(w, h);
        game_view* view = OpenWithHand("AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH", -1);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->mCardsOb.size(), 14u);
        auto topOfHand = [&] {
            float top = -1e9f;
            for (GinPokeMono* card : view->mCardsOb)
                for (glm::vec2 p : OnScreen(card->mRectTranseform())) top = std::max(top, p.y);
            return top;
        };
        const float resting = topOfHand();
        EXPECT_GT(resting, 0.f) << "the hand shows at rest";
        EXPECT_LT(resting, static_cast<float>(h));

        for (bool immediat : {false, true}) {
            view->HideHandCard(immediat);
            Run(0.6);
            EXPECT_LT(topOfHand(), 0.f) << (immediat ? "at once" : "animated") << ": under the bottom edge";
        }
        Close();
    }
}

TEST_F(HandOnScreen, TheWildMarkLiesInThePartOfTheCardTheFanShows) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen(w, h);
        // Fourteen cards, the closest fan; the sevens are wild.
        game_view* view = OpenWithHand("7H 2C 3C 4C 7C 5D 6D 8D 7D 9S TS JS 7S QH", 7);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->mCardsOb.size(), 14u);
        view->SetCardJokerShow();
        int marks = 0;
        for (GinPokeMono* card : view->mCardsOb) {
            engine::Image* mark = card->mJokerHead();
            ASSERT_NE(mark, nullptr);
            if (mark->rectTransform()->localScale.x == 0.f) continue;
            ++marks;
            const Quad m = OnScreen(mark->rectTransform());
            const glm::vec2 centre = (m[0] + m[1] + m[2] + m[3]) * 0.25f;
            const int below = card->gameObject()->GetSiblingIndex();
            for (GinPokeMono* other : view->mCardsOb) {
                if (other->gameObject()->GetSiblingIndex() <= below) continue;
                const Quad over = OnScreen(other->mRectTranseform());
                EXPECT_FALSE(Inside(over, centre)) << card->mData.ToString() << " under " << other->mData.ToString();
                for (glm::vec2 corner : m)
                    EXPECT_FALSE(Inside(over, corner)) << card->mData.ToString() << " under " << other->mData.ToString();
            }
        }
        EXPECT_EQ(marks, 4);
        Close();
    }
}

}  // namespace
}  // namespace poke
