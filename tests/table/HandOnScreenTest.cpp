/*
 * Checks the own hand as pixels: cards, marks and hint box are projected to screen points and
 * compared as four-cornered shapes. The fixture replaces the scene's simple card template with the
 * shipped content, sets up the camera for a given screen size, opens the view and waits until the
 * hand has settled. Small geometry helpers then decide whether a point lies in a card or two
 * shapes overlap. Each test repeats this on screens of different proportions, setting the screen
 * before it opens the view.
 */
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
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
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
        // The scene is taken down while the asset loader is still in place, and only then is the
        // loader removed.
        GameViewScene::TearDown();
        LuaAssets::SetLoader(nullptr);
    }

    engine::Camera* Lens() const { return SceneUIInfoMgr::Instance().mUiCamera(); }

    // The table's camera and layer scale for a screen of w x h.
    void Screen(int w, int h) {
        engine::UIScreen::SetSize(w, h);
        engine::Camera* cam = world.FindObject("UGUI/UICamera")->GetComponent<engine::Camera>();
        cam->fieldOfView = SceneUIInfoMgr::kCanvasFieldOfView;
        // The layer stands 10 units from the camera, and the scale is worked out for the same lens
        // and the same distance. Changing one of the two values of 10 without the other would show
        // the hand at a wrong size.
        SceneUIInfoMgr::Instance().SetSceneForTests(
            cam, 10.f, SceneUIInfoMgr::GetCanvasScale(SceneUIInfoMgr::kCanvasFieldOfView, 10.f), scenePoses);
    }

    game_view* OpenWithHand(const std::string& hand, int joker) {
        // The hand is given to the game before the view opens. The joker value says which rank is
        // wild, for example 7 for the sevens.
        viewGame->hand = test::GinCards(hand, joker);
        game_view* view = Open();
        if (!view) return nullptr;
        Post(eMsg::eEnterGameStageEnd);  // the table layer goes into the scene
        // The view works with a pointer to this operator. It is a member of the fixture, so it is
        // still there when the view closes.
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
            // A point that cannot be projected has already failed the test above. The zero only
            // lets the remaining corners be worked out.
            q[i] = p.ok() ? glm::vec2(p.value()) : glm::vec2(0.f);
        }
        return q;
    }

    // Tells whether p lies in a convex quad, whichever way round its corners run. The cross
    // product says on which side of an edge p lies, and inside it has the same sign for all edges.
    // For the square (0,0), (0,1), (1,1), (1,0) the point (2, 0.5) gives -2 at the first edge and
    // +1 at the third, so it is outside.
    static bool Inside(const Quad& q, glm::vec2 p) {
        float sign = 0.f;
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = q[i], b = q[(i + 1) % 4];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            // A point exactly on an edge's line takes no side there, so a point on the border
            // counts as inside.
            if (cross == 0.f) continue;
            if (sign == 0.f) sign = cross;
            if ((cross > 0.f) != (sign > 0.f)) return false;
        }
        return true;
    }
};

TEST_F(HandOnScreen, TheLoweredHandLiesWhollyBelowTheScreenFromWhereItRests) {
    // One screen of 16:9 and one much wider, since the layer's scale depends on the screen.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen(w, h);
        game_view* view = OpenWithHand("AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH", -1);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->mCardsOb.size(), 14u);
        auto topOfHand = [&] {
            // Screen y grows upwards from 0 at the bottom edge, so the highest corner of all cards
            // decides. If it is below 0, no part of the hand shows.
            float top = -1e9f;
            for (GinPokeMono* card : view->mCardsOb)
                for (glm::vec2 p : OnScreen(card->mRectTranseform())) top = std::max(top, p.y);
            return top;
        };
        // Without this check the test would also pass for a hand that had never been on the
        // screen.
        const float resting = topOfHand();
        EXPECT_GT(resting, 0.f) << "the hand shows at rest";
        EXPECT_LT(resting, static_cast<float>(h));

        for (bool immediat : {false, true}) {
            view->HideHandCard(immediat);
            // Gives the animated lowering time to finish. The immediate one gets the same time, so
            // nothing may bring the hand back up meanwhile.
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
            // A mark is hidden by scaling it to 0, so its object exists on every card and the
            // scale tells whether it shows.
            if (mark->rectTransform()->localScale.x == 0.f) continue;
            ++marks;
            const Quad m = OnScreen(mark->rectTransform());
            const glm::vec2 centre = (m[0] + m[1] + m[2] + m[3]) * 0.25f;
            const int below = card->gameObject()->GetSiblingIndex();
            for (GinPokeMono* other : view->mCardsOb) {
                // Cards with a higher sibling index are drawn later and lie on top. Those below,
                // and the card itself, cannot cover the mark.
                if (other->gameObject()->GetSiblingIndex() <= below) continue;
                const Quad over = OnScreen(other->mRectTranseform());
                // The centre is tested as well as the corners, because a card edge may cross the
                // mark without taking in a corner.
                EXPECT_FALSE(Inside(over, centre)) << card->mData.ToString() << " under " << other->mData.ToString();
                for (glm::vec2 corner : m)
                    EXPECT_FALSE(Inside(over, corner)) << card->mData.ToString() << " under " << other->mData.ToString();
            }
        }
        // The hand holds four sevens. The count also keeps the loop from passing when no mark is
        // shown at all.
        EXPECT_EQ(marks, 4);
        Close();
    }
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// Two convex quads overlap unless an edge's normal separates them.
bool QuadsOverlap(const Quad& a, const Quad& b) {
    // The edges of both quads are tried, since with turned cards the separating line may run along
    // an edge of either one.
    for (const Quad* q : {&a, &b})
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 edge = (*q)[(i + 1) % 4] - (*q)[i];
            // An edge without length has a zero normal. Every point would project to 0, and the
            // quads would wrongly count as separated.
            if (glm::length(edge) < 1e-3f) continue;
            const glm::vec2 n(-edge.y, edge.x);
            float lo1 = 1e9f, hi1 = -1e9f, lo2 = 1e9f, hi2 = -1e9f;
            for (glm::vec2 p : a) lo1 = std::min(lo1, glm::dot(n, p)), hi1 = std::max(hi1, glm::dot(n, p));
            for (glm::vec2 p : b) lo2 = std::min(lo2, glm::dot(n, p)), hi2 = std::max(hi2, glm::dot(n, p));
            // Touching is no overlap. Squares over x 0..1 and 1..2 project on the normal (-1, 0)
            // to -1..0 and -2..-1, which share only the end -1.
            if (hi1 <= lo2 || hi2 <= lo1) return false;
        }
    return true;
}

// The part of a card quad (corners bottom-left, top-left, top-right,
// bottom-right) between fractions u0..u1 across and v0..v1 up.
Quad Part(const Quad& c, float u0, float u1, float v0, float v1) {
    // Starts at the bottom-left corner and goes along the bottom and left edges, so the part turns
    // with the card. With corners (0,0), (0,10), (8,10), (8,0), u 0.3 and v 0.68 give (2.4, 6.8).
    auto at = [&](float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; };
    return {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
}

// The new players' hint text over the shipped table: its box sits on the
// screen and leaves every hand card's rank corner readable.
TEST_F(HandOnScreen, TheHintsTextBoxLeavesTheHandsRankCornersClear) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen(w, h);
        game_view* view = OpenWithHand("AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH", -1);
        ASSERT_NE(view, nullptr);
        engine::GameObject* board =
            engine::Template::Instantiate("Assets/client_res/prefab/ui/guid_node.prefab", view->firstView_tr->gameObject());
        ASSERT_NE(board, nullptr);
        engine::RectTransform::Of(board)->StretchToParent();
        engine::GameObject* box = board->Find("describe_root");
        ASSERT_NE(box, nullptr);
        engine::RectTransform::Of(box)->localScale = glm::vec3(1.f);  // as the hint shows it
        Frame();
        engine::Canvas* canvas = nullptr;
        // Climbs to the nearest canvas above the box, since that canvas decides how the box gets
        // to the screen.
        for (engine::GameObject* up = box; up && !canvas; up = up->parent()) canvas = up->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        engine::Camera* eye = canvas->eventCamera();
        Quad text{};
        const auto corners = engine::RectTransform::Of(box)->GetWorldCorners();
        for (size_t i = 0; i < 4; ++i) {
            glm::vec3 p = corners[i];
            // With no event camera the canvas lies directly on the screen and its world corners
            // are already screen points.
            if (eye) {
                auto seen = eye->WorldToScreenPoint(corners[i]);
                ASSERT_TRUE(seen.ok());
                p = seen.value();
            }
            text[i] = glm::vec2(p);
            EXPECT_GE(text[i].x, 0.f);
            EXPECT_LE(text[i].x, static_cast<float>(w));
            EXPECT_GE(text[i].y, 0.f);
            EXPECT_LE(text[i].y, static_cast<float>(h));
        }
        for (GinPokeMono* card : view->mCardsOb) {
            // The rank corner is taken as the left 30 percent and the top 32 percent of the card.
            const Quad corner = Part(OnScreen(card->mRectTranseform()), 0.f, 0.3f, 0.68f, 1.f);
            EXPECT_FALSE(QuadsOverlap(text, corner)) << "over " << card->mData.ToString() << "'s rank";
        }
        // The test has hung the board into the view itself, so it also removes it before closing.
        engine::World::Instance().Destroy(board);
        Close();
    }
}

}  // namespace
}  // namespace poke
