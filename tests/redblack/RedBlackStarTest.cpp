// The first top winner's stars over the real table view: which bets fly one,
// where it lands, its arc and sound, at most two a round, and the round's
// end taking a star in flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "client/redblack/RBMostWinBetEffectSystem.h"
#include "client/redblack/red_black_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

// One wire entry: five side counts and five luck counts.
game::PerPlayerRaiseInfo Entry(const std::string& id, int32_t flag, std::vector<int32_t> side,
                               std::vector<int32_t> luck = {}) {
    game::PerPlayerRaiseInfo e;
    e.set_roleid(id);
    e.set_betflag(flag);
    // Padding both lists to exactly five keeps luck at wire positions 6 to 10; a shorter side list
    // would otherwise shift the luck counts into the side's place.
    side.resize(5);
    luck.resize(5);
    for (int32_t c : side) e.add_goldlist(c);
    for (int32_t c : luck) e.add_goldlist(c);
    return e;
}

// Works on the real view and effect system with a full table: r0 to r2 in slots 0 to 2, w0 to w2
// in slots 3 to 5 and the own player in seat 6. Only slot 3, the first top winner, ever bets here.
class Stars : public RedBlackViewFixture {
protected:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        Enter();
        PushShow(Show({"r0", "r1", "r2"}, {"w0", "w1", "w2"}));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use View()
        // without checking it.
        ASSERT_NE(View(), nullptr);
    }
    // A second in which head slot 3 ("w0") has bet these counts; the others nothing.
    void PushSlot3(int32_t flag, std::vector<int32_t> side, std::vector<int32_t> luck = {}) {
        game::TotalInfoPerSecond s;
        // Flag 2 belongs to neither side and the counts are zeros, so these entries carry no bets.
        for (const char* id : {"r0", "r1", "r2"}) *s.add_richmanlist() = Entry(id, 2, {});
        *s.add_richmanlist() = Entry("w0", flag, side, luck);
        for (const char* id : {"w1", "w2", kSelf}) *s.add_richmanlist() = Entry(id, 2, {});
        // Entry padded its own copies; these need the same five elements before the loop indexes
        // them.
        side.resize(5);
        luck.resize(5);
        // Since nobody else bets, the table totals are exactly slot 3's counts, placed under the
        // side its flag names.
        for (int i = 0; i < 5; ++i) {
            s.add_blackareadgoldlist(flag == 0 ? side[i] : 0);
            s.add_redareadgoldlist(flag == 1 ? side[i] : 0);
            s.add_luckyareadgoldlist(luck[i]);
        }
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, s);
    }
    // The stars flown so far, first flown first: copies of the view's star,
    // each placed right after it.
    static std::vector<engine::GameObject*> Flown() {
        engine::GameObject* source = View()->star_img->gameObject();
        const auto siblings = source->parent()->children();
        std::vector<engine::GameObject*> out;
        // Each new copy goes right behind the source, so the newest stands nearest to it. Walking
        // the siblings backwards gives the oldest star first. The name is compared as a prefix, so
        // a copy may carry a suffix.
        for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
            if (*it != source && (*it)->name().rfind("star_img", 0) == 0) out.push_back(*it);
        return out;
    }
    // Finds the system by its type among the table's systems, or gives null if the table has none.
    static RBMostWinBetEffectSystem* System() {
        for (auto& system : Table()->mSystemList)
            if (auto* s = dynamic_cast<RBMostWinBetEffectSystem*>(system.get())) return s;
        return nullptr;
    }
    static glm::vec3 Local(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->localPosition(); }
};

TEST_F(Stars, TheTopWinnersFirstSideAndFirstLuckBetsEachFlyOneStarAndNoMore) {
    struct Step {
        const char* what;
        int32_t flag;
        std::vector<int32_t> side, luck;
        std::vector<int32_t> landed;  // star points of every star flown so far
    };
    // The steps build on each other within one round. A star point is 0 for blue, 1 for red and 2
    // for luck, in the order of flight. Luck fires in the second step, red in the fourth, and from
    // then on blue gets no star because the one side star is spent.
    const std::vector<Step> steps = {
        {"no bet by slot 3", 2, {}, {}, {}},
        {"luck only", 2, {}, {0, 0, 1}, {2}},
        {"luck again", 2, {}, {0, 0, 2}, {2}},
        {"then red", 1, {0, 1}, {0, 0, 2}, {2, 1}},
        {"more of both: both have fired", 0, {3}, {0, 0, 5}, {2, 1}},
    };
    for (const Step& step : steps) {
        const int before = sounds->Count(RBMostWinBetEffectSystem::kStarSound);
        const size_t flown = Flown().size();
        PushSlot3(step.flag, step.side, step.luck);
        // Long enough to land: a star waits 0.3 s and then flies for about a second.
        Run(1.4);
        const auto stars = Flown();
        ASSERT_EQ(stars.size(), step.landed.size()) << step.what;
        // Compares only this step's increase: one sound for each new star and none where no star
        // flew.
        EXPECT_EQ(sounds->Count(RBMostWinBetEffectSystem::kStarSound) - before,
                  static_cast<int>(stars.size() - flown))
            << step.what;
        // Earlier stars are checked again in each step, so they must still lie where they landed,
        // at full size.
        for (size_t i = 0; i < stars.size(); ++i) {
            engine::RectTransform* point = View()->GetStarPos(step.landed[i]);
            EXPECT_NEAR(glm::distance(Local(stars[i]), point->localPosition()), 0.f, 1e-3) << step.what << " " << i;
            EXPECT_NEAR(engine::RectTransform::Of(stars[i])->localScale.x, 1.f, 1e-3) << step.what;
            EXPECT_EQ(engine::RectTransform::Of(stars[i])->sizeDelta, glm::vec2(48.f, 40.f)) << step.what;
        }
    }
    engine::GameObject* source = View()->star_img->gameObject();
    EXPECT_EQ(engine::RectTransform::Of(source)->localScale.x, 0.f) << "the view's own star stays hidden";
}

TEST_F(Stars, AStarRisesOnTheViewsArcAndTheRoundsEndStopsIt) {
    PushSlot3(0, {1});
    Run(0.3 + 0.5);  // half way along
    auto stars = Flown();
    ASSERT_EQ(stars.size(), 1u);
    engine::GameObject* star = stars[0];
    const glm::vec3 from = Local(View()->star_img->gameObject());
    const glm::vec3 to = View()->GetStarPos(0)->localPosition();
    const glm::vec3 at = Local(star);
    // The share of the horizontal way already covered, a value between 0 and 1. The bounds below
    // are wide because only the middle of the flight matters, not the exact easing.
    const float v = (at.x - from.x) / (to.x - from.x);
    EXPECT_GT(v, 0.3f);
    EXPECT_LT(v, 0.7f);
    // Compares the star's height with the straight line from start to goal at the same share v.
    // What is left over is the arc, which must be more than 20 units here.
    EXPECT_GT(at.y - (from.y + (to.y - from.y) * v), 20.f) << "raised by the view's star curve";
    EXPECT_EQ(System()->RunningStars(), 1u);

    // The pointer is taken before the post, so the same system that had a star in flight is asked
    // afterwards.
    RBMostWinBetEffectSystem* system = System();
    Post(eMsg::eGameOver);
    EXPECT_EQ(system->RunningStars(), 0u);
}

}  // namespace
}  // namespace poke::test
