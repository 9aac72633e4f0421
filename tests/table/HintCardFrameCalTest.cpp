/*
 * Checks the driver that spreads a card hint search over frames: what it keeps, when it calls back
 * and how it returns lists to their pool. A scripted algorithm stands in for the real one in the
 * tests that call Step by hand, and the last test runs the real algorithm on the engine's frame
 * loop. Each search appends to a result container shared with the test.
 */
#include <gtest/gtest.h>

#include "client/table/HintCardFrameCal.h"
#include "client/cards/HintHandCard.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Cards;

// An algorithm whose steps are scripted: each step adds the given lists.
class ScriptedHint : public IHintCal {
public:
    explicit ScriptedHint(std::vector<std::vector<std::vector<int32_t>>> steps) : mSteps(std::move(steps)) {}
    HintSteps Calc(const std::vector<int32_t>&, CardLists& res, std::weak_ptr<LinkSlots>,
                   const std::vector<int32_t>&) override {
        // The position lives in the returned closure, so each Calc starts the script again. The
        // closure also refers to this object and to res, and both must outlive it.
        size_t next = 0;
        return [this, &res, next]() mutable {
            // False comes on the call after the last scripted step, so two steps take three calls
            // to finish.
            if (next >= mSteps.size()) return false;
            for (const auto& l : mSteps[next]) {
                CardList list = ListPool<int32_t>::Get();
                *list = l;
                res.push_back(std::move(list));
            }
            ++next;
            return true;
        };
    }
    std::vector<std::vector<std::vector<int32_t>>> mSteps;
};

TEST(HintCardFrameCal, KeepsEachCardSetOncePerSearch) {
    HintCardFrameCal driver;
    // Order does not matter: 5C 4C 3C repeats 3C 4C 5C, so the first step keeps two of three. In
    // the second step the nines repeat and only the four-card run is new, making three.
    driver.InitCalc(std::make_unique<ScriptedHint>(std::vector<std::vector<std::vector<int32_t>>>{
        {Cards("3C 4C 5C"), Cards("5C 4C 3C"), Cards("9D 9S 9H")},
        {Cards("9H 9S 9D"), Cards("3C 4C 5C 6C")},
    }));
    auto res = std::make_shared<CardLists>();
    int callbacks = 0;
    driver.Calc({}, res, {}, INT32_MAX, [&] { ++callbacks; });
    // Read after Calc, so the difference below comes from the step alone.
    const int pooled = ListPool<int32_t>::CountInactive();
    driver.Step();
    EXPECT_EQ(res->size(), 2u);
    // The repeat went back to the pool at once.
    EXPECT_EQ(ListPool<int32_t>::CountInactive(), pooled + 1);
    EXPECT_EQ(driver.SingleHintDic().size(), 2u);
    driver.Step();
    EXPECT_EQ(res->size(), 3u);
    EXPECT_EQ(callbacks, 0);
    driver.Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(driver.IsCalculating());
}

TEST(HintCardFrameCal, TheNextSearchTakesThePreviousListsBack) {
    HintCardFrameCal driver;
    driver.InitCalc(std::make_unique<ScriptedHint>(
        std::vector<std::vector<std::vector<int32_t>>>{{Cards("3C 4C 5C"), Cards("9D 9S 9H")}}));
    auto res = std::make_shared<CardLists>();
    driver.Calc({}, res, {}, 1, {});
    driver.Step();
    ASSERT_EQ(res->size(), 2u);
    const int pooled = ListPool<int32_t>::CountInactive();
    int callbacks = 0;
    // Passing the same container again empties it before any step runs, and its two lists return
    // to the pool.
    driver.Calc({}, res, {}, 1, [&] { ++callbacks; });
    EXPECT_TRUE(res->empty());
    EXPECT_EQ(ListPool<int32_t>::CountInactive(), pooled + 2);
    EXPECT_TRUE(driver.SingleHintDic().empty());
    // A search dropped by a new one never calls back.
    driver.Calc({}, res, {}, 1, [&] { ++callbacks; });
    // With 1 in place of INT32_MAX, the callback comes on this first step and not on an extra one.
    driver.Step();
    EXPECT_EQ(callbacks, 0 + 1);
}

TEST(HintCardFrameCal, RunsOnTheFrameLoop) {
    engine::Engine::ResetForTests();
    auto driver = HintCardFrameCal::GetCalc();
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->gameObject()->name(), "calc_hint");
    driver->InitCalc(std::make_unique<HintHandCard>());
    auto res = std::make_shared<CardLists>();
    int callbacks = 0;
    driver->Calc(Cards("3C 4C 5C 8D X1"), res, {}, INT32_MAX, [&] { ++callbacks; });
    int frames = 0;
    // The limit of 20 makes a search that never ends fail the test, not hang it.
    while (callbacks == 0 && frames < 20) {
        engine::Engine::Instance().Step(1.0 / 30);
        ++frames;
    }
    EXPECT_EQ(frames, 8);  // seven steps for one joker, then the end
    EXPECT_FALSE(res->empty());
    engine::Engine::ResetForTests();
}

}  // namespace
}  // namespace poke
