// The head parts that turn a seat's hole cards up once a hand, and the automatic-play marks.
#include <gtest/gtest.h>

#include <string>

#include "client/texas/TexasHeadCardShow.h"
#include "client/texas/TexasStage_lua.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/Euler.h"
#include "tests/texas/TexasStageFixture.h"

namespace poke::test {
namespace {

// A quaternion and its negative describe the same rotation, so the dot product is compared by its
// absolute value. Two equal turns give 1 or -1, and both pass within 1e-4.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(std::abs(glm::dot(a, b)) - 1.f) < 1e-4f; }

class TexasHeadCards : public TexasStageTable {
protected:
    void SetUp() override {
        TexasStageTable::SetUp();
        SeatedOnTemplate({Seat(kSelf, 0), Seat("a", 1), Seat("b", 2)});
        Begin({Seat(kSelf, 0), Seat("a", 1), Seat("b", 2)}, 20, "a", {0x11, 0x21});
    }
    static engine::RectTransform* Rt(engine::GameObject* ob) { return engine::RectTransform::Of(ob); }
    engine::GameObject* Anchor(int s) { return Node("head" + std::to_string(s) + "_tr"); }
    // Position among the siblings, which the tests use as the drawing order: a larger index lies
    // above a smaller one. The loop compares pointers, and an object without a parent would crash
    // here.
    static int Index(engine::GameObject* ob) {
        for (size_t i = 0; i < ob->parent()->childCount(); ++i)
            if (ob->parent()->GetChild(i) == ob) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TexasHeadCards, TheOwnCardsLieBelowTheHeadRiseAndFlipApartOnceAHand) {
    SelfHeadTexasCardShow show([] { return 0; });
    show.Fresh(nullptr);
    engine::GameObject* c0 = Card(0x11);
    engine::GameObject* c1 = Card(0x21);
    ASSERT_EQ(c0->parent(), Anchor(0));
    EXPECT_LT(Index(c0), Index(c1));
    EXPECT_LT(Index(c1), Index(Node("head0_tr/head")));
    EXPECT_EQ(Rt(c0)->localPosition(), glm::vec3(-30.f, 0.f, 0.f));
    EXPECT_TRUE(Near(Rt(c1)->localRotation, engine::QuatFromEuler({0.f, 180.f, 15.f}))) << "face down";
    EXPECT_FLOAT_EQ(Rt(c0)->localScale.x, 0.7f);
    // The steps add up: 0.05 s is enough for the rise sound, 0.5 s for the full rise of 70, and
    // 1.7 s for both flips to have come to rest.
    Advance(0.05);
    EXPECT_EQ(Heard(SelfHeadTexasCardShow::kRiseSound), 1);
    Advance(0.45);
    EXPECT_NEAR(Rt(c0)->localPosition().y, 70.f, 1e-3f);
    EXPECT_NEAR(Rt(c1)->localPosition().y, 70.f, 1e-3f);
    Advance(1.2);
    EXPECT_TRUE(Near(Rt(c0)->localRotation, engine::QuatFromEuler({0.f, 0.f, 15.f})));
    EXPECT_TRUE(Near(Rt(c1)->localRotation, engine::QuatFromEuler({0.f, 0.f, -15.f})));
    EXPECT_NEAR(Rt(c0)->localScale.x, 0.7f, 1e-3f) << "a completed flip rests at the head's scale";
    // A second refresh in the same hand must not restart the show. Half a second is as long as the
    // first rise took, so a repeated sound would be counted by then.
    show.Fresh(nullptr);
    Advance(0.5);
    EXPECT_EQ(Heard(SelfHeadTexasCardShow::kRiseSound), 1) << "once a hand";
}

TEST_F(TexasHeadCards, AnotherHeadWaitsForItsCardsThenHidesItsDealtCardsAndFlipsAboveTheHead) {
    OtherHeadTexasCardShow show([] { return 1; });
    show.Fresh(nullptr);
    EXPECT_FALSE(show.Cards().has_value()) << "not known yet";
    // Scaled to one first, so that the zero expected below can come only from the refresh. Seat 1
    // owns dealt cards 2 and 3.
    Rt(tview->GetDealCard(2))->localScale = glm::vec3(1.f);
    // The seat's cards become known here. The first refresh found none and must leave the show
    // able to start on the second one.
    Record("a")->mTurnCards = std::array<int32_t, 2>{0x3C, 0x4C};
    show.Fresh(nullptr);
    engine::GameObject* c0 = Card(0x3C);
    engine::GameObject* c1 = Card(0x4C);
    ASSERT_EQ(c0->parent(), Anchor(1));
    EXPECT_GT(Index(c1), Index(Node("head1_tr/head")));
    EXPECT_GT(Index(c0), Index(c1)) << "the first card above the second";
    EXPECT_EQ(Rt(tview->GetDealCard(2))->localScale.x, 0.f);
    EXPECT_EQ(Rt(tview->GetDealCard(3))->localScale.x, 0.f);
    EXPECT_EQ(Rt(c1)->localPosition(), glm::vec3(50.f, 19.f, 0.f));
    Advance(1.3);
    EXPECT_TRUE(Near(Rt(c0)->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)));
    EXPECT_TRUE(Near(Rt(c1)->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)));
}

TEST_F(TexasHeadCards, TheRobotMarksFollowTheSeatsFlagFromScripts) {
    engine::LuaState lua;
    OpenTexasStageLua(lua);
    engine::GameObject* own = Node("commonBtns_tr/robot_tr");
    auto* other = world.CreateObject("robot", Node("head1_tr/head"));
    other->AddComponent<engine::RectTransform>();
    lua.SetGlobal("own", engine::SceneArg<engine::GameObject>{own});
    lua.SetGlobal("other", engine::SceneArg<engine::GameObject>{other});
    // Both marks receive functions instead of values, so each Fresh asks for the object and the
    // flag again. That is why the loop below can change the global robot and reuse the same two
    // marks.
    auto r = lua.DoString(R"(
        robot = false
        selfMark = SelfHeadShowRobot.New(function() return own end, function() return robot end)
        otherMark = OtherHeadShowRobot.New(function() return other end, function() return robot end)
    )");
    ASSERT_TRUE(r.ok()) << r.error().message;
    // On comes before off, so the second pass has to undo the first. The own mark is switched by
    // its active state and the other head's mark by its scale.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        lua.SetGlobal("robot", on);
        ASSERT_TRUE(lua.DoString("selfMark:Fresh(); otherMark:Fresh()").ok());
        EXPECT_EQ(own->activeSelf(), on);
        EXPECT_EQ(Rt(other)->localScale.x, on ? 1.f : 0.f);
    }
}

}  // namespace
}  // namespace poke::test
