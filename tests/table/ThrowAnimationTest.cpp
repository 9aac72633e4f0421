/*
 * Steps a thrown card through its whole flight and checks poses, sounds and callbacks at chosen
 * moments. The card starts at a seat or at the closed pile, rises under the backdrop while two
 * cameras move in, lands on the pile at about 1.6 s, and then the pile bounces for about a second.
 * The end of the bounce fires the callback, the win or lose sound and, for some throws, the
 * lowering of the own hand. Throw calls Init and then DoAni with the scene's shared parts, after
 * which Frame and Run move time on. Other tests call DownAni partway and check which of these
 * effects are skipped.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "client/core/role/RoleInfo.h"
#include "client/table/ThrowCardAni.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/scene/Euler.h"
#include "engine/ui/widgets/Image.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

using test::Card;

// Heads found by role id as well as by seat.
struct HeadsById : test::ScriptedHeads {
    std::unordered_map<std::string, int32_t> seatOf;
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override {
        // An id that is not listed gives null, which is how the test with an unknown thrower gets
        // a seat lookup that fails.
        auto it = seatOf.find(id);
        return it == seatOf.end() ? nullptr : GetHeadInfoByPos(it->second);
    }
};

// The throw's poses, written out here so
// that a changed constant in the animation shows.
constexpr glm::vec3 kCamEnd{0.f, 0.f, -2.27f};
// The rise values are local to the backdrop, the card's parent during the rise. The two landing
// values below are compared with the card's world position and rotation.
constexpr glm::vec3 kRiseTop{-10.f, -7.f, -903.f};
constexpr glm::vec3 kRiseTurn{-26.317f, 26.41f, 3.095f};
constexpr glm::vec3 kEmptyPileLanding{1.1f, 1.7f, 0.9f};
constexpr glm::vec3 kEmptyPileTurn{89.8f, 166.7f, 161.3f};
constexpr int kThrowSound = 17, kWinSound = 18, kLoseSound = 45;

// Gives 0 for equal rotations and grows with the angle between them: a quarter turn has a dot
// product of about 0.707 and a gap of about 0.293. The absolute value is needed because q and -q
// are the same rotation.
float QuatGap(glm::quat a, glm::quat b) { return 1.f - std::abs(glm::dot(glm::normalize(a), glm::normalize(b))); }

class ThrowAnimation : public test::TableScene {
protected:
    std::shared_ptr<HeadsById> byId = std::make_shared<HeadsById>();
    engine::RectTransform* mainCam = nullptr;
    engine::RectTransform* uiCam = nullptr;
    engine::RectTransform* back = nullptr;
    // Counts calls of setHeadSrcPos, while handShown keeps each argument given to hideHandCard and
    // downCalls counts the callback passed to Init.
    int headFollows = 0;
    std::vector<bool> handShown;
    int downCalls = 0;

    void SetUp() override {
        TableScene::SetUp();
        // The lookup by id shares the heads the base scene made, so both lookups lead to the same
        // objects. "me" sits at 0 and "rival" at 2.
        byId->heads = heads->heads;
        byId->seatOf = {{"me", 0}, {"rival", 2}};
        parts.gameHead = byId;
        // With the rig away from the origin, the cameras' local and world positions differ, so the
        // checks on localPosition would catch a move made in world space.
        auto* rig = Rect("rig", nullptr, {0.f, 0.f});
        rig->SetPosition({0.f, 50.f, -600.f});
        mainCam = Rect("Main Camera", rig, {0.f, 0.f});
        uiCam = Rect("UICamera2", rig, {0.f, 0.f});
        parts.mainCamera = engine::Handle<engine::Camera>(mainCam->gameObject()->AddComponent<engine::Camera>());
        parts.uiCamera = engine::Handle<engine::Camera>(uiCam->gameObject()->AddComponent<engine::Camera>());
        back = Rect("throwBack_img", parts.view.Get(), {0.f, 0.f});
        back->SetLocalPosition({0.f, 0.f, 900.f});
        back->gameObject()->AddComponent<engine::Image>();
        // Sinks straight: the local z offset at the end is the whole drop.
        back->gameObject()->AddComponent<AnimationCurveRepositor>()->mCurves.push_back(
            AnimationCurve::Linear({{0.f, 0.f}, {1.f, 1.f}}));
        // The backdrop starts hidden, so finding it active right after a throw shows that DoAni
        // switched it on.
        back->gameObject()->SetActive(false);
        parts.throwBack_img = test::TableScene::Handle(back);
        parts.pileCard_tr->SetPosition({-120.f, 3.f, 40.f});
        parts.pileCard_tr->SetRotation(engine::QuatFromEuler({90.f, 10.f, 0.f}));
        parts.setHeadSrcPos = [this] { ++headFollows; };
        parts.hideHandCard = [this](bool show) { handShown.push_back(show); };
        // The login makes "me" the own player, which is what separates an own throw from a rival's
        // in the hand-lowering cases.
        role::LoginRsp rsp;
        rsp.mutable_playeinfo()->set_roleid("me");
        RoleInfo::Instance().SetLoginRsp(rsp);
    }

    // hide asks for the own hand to be lowered at the end. inHand picks the start pose: the
    // thrower's seat when true, the closed pile when false. Init has to come first, since it
    // supplies the thrower, the card and the end callback that DoAni's motion uses.
    ThrowCardAni* Throw(const std::string& who, bool win, bool hide, bool inHand = true, const char* card = "7H") {
        auto* ob = world.CreateObject("4");
        auto* ani = ob->AddComponent<ThrowCardAni>();
        ani->Init(who, Card(card), win, hide, [this] { ++downCalls; }, inHand);
        ani->DoAni(parts);
        return ani;
    }
    // The y of 2 and z of 10 keep a pile card off its parent's origin, so landing on the card can
    // be told from landing on the parent.
    engine::RectTransform* PileCardAt(float x) {
        auto* rt = Rect("pile card", parts.ThrowCardParent_tr.Get(), {x, 0.f});
        rt->SetLocalPosition({x, 2.f, 10.f});
        return rt;
    }
    // Gives null when the animation has no flying card, so a test that dereferences the result
    // relies on the throw having made one.
    engine::RectTransform* Flying(ThrowCardAni* ani) const {
        return ani->FlyCardForTests() ? ani->FlyCardForTests()->mRectTranseform() : nullptr;
    }
};

TEST_F(ThrowAnimation, TheCardRisesBeforeTheBackdropWhileTheCamerasMoveInThenLandsAndTheCamerasReturn) {
    ThrowCardAni* ani = Throw("rival", false, true);
    engine::RectTransform* card = Flying(ani);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(back->gameObject()->activeSelf());
    EXPECT_EQ(card->gameObject()->parent(), back->gameObject());
    EXPECT_NEAR(glm::distance(card->position(), heads->heads[2]->mCardPos()->pos), 0.f, 1e-3f)
        << "starts on the thrower's seat";

    // 45 frames make 1.5 s, so a frame is 1/30 s. After 22 frames, about 0.73 s, the cameras must
    // be somewhere between their start and kCamEnd.
    Frame(22);
    EXPECT_EQ(Count(kThrowSound), 1);
    const float midZ = mainCam->localPosition().z;
    EXPECT_LT(midZ, 0.f);
    EXPECT_GT(midZ, kCamEnd.z);

    Frame(23);  // 1.5 s: the top of the rise
    EXPECT_NEAR(glm::distance(card->localPosition(), kRiseTop), 0.f, 0.05f);
    EXPECT_LT(QuatGap(card->localRotation, engine::QuatFromEuler(kRiseTurn)), 1e-5f);
    for (engine::RectTransform* cam : {mainCam, uiCam})
        EXPECT_NEAR(glm::distance(cam->localPosition(), kCamEnd), 0.f, 1e-3f);
    Frame(3);  // 1.6 s: landed
    EXPECT_EQ(back->gameObject()->GetComponent<engine::Image>()->color().a, 0.f) << "the backdrop turns clear";
    EXPECT_NEAR(glm::distance(card->position(), kEmptyPileLanding), 0.f, 1e-2f);
    EXPECT_LT(QuatGap(card->rotation(), engine::QuatFromEuler(kEmptyPileTurn)), 1e-4f);
    for (engine::RectTransform* cam : {mainCam, uiCam}) EXPECT_NEAR(glm::length(cam->localPosition()), 0.f, 1e-3f);
    // 48 frames have run by now, so more than 40 calls means close to one call per frame, with a
    // little room at the start and end.
    EXPECT_GT(headFollows, 40) << "the rival heads follow the cameras every frame";
}

TEST_F(ThrowAnimation, ThePileBouncesEachCardDeeperAndTheThrownCardLast) {
    struct Case {
        const char* name;
        int before;  // cards on the pile before the throw
    };
    for (const Case& c : {Case{"empty pile", 0}, Case{"three cards", 3}}) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so the scene is torn down before it is
        // built again for each case. The callback count and the sounds are reset by hand to keep
        // one case out of the next.
        TableScene::TearDown();
        downCalls = 0;
        sounds.clear();
        SetUp();
        std::vector<engine::RectTransform*> pile;
        for (int i = 0; i < c.before; ++i) pile.push_back(PileCardAt(20.f * static_cast<float>(i)));
        // Read before the throw, because the bounce later moves the pile's cards.
        const glm::vec3 firstPos = pile.empty() ? kEmptyPileLanding : pile[0]->position();
        ThrowCardAni* ani = Throw("rival", true, false);
        engine::RectTransform* card = Flying(ani);
        Run(1.6);
        ASSERT_EQ(card->gameObject()->parent(), parts.ThrowCardParent_tr->gameObject());
        EXPECT_NEAR(glm::distance(card->position(), firstPos), 0.f, 1e-2f) << "lands on the pile's first card";
        EXPECT_FALSE(back->gameObject()->activeSelf());
        // The thrown card goes to the end of the list, so an index here matches both the child
        // order and the bounce depth checked below.
        pile.push_back(card);
        std::vector<glm::vec3> start;
        for (auto* rt : pile) start.push_back(rt->localPosition());
        EXPECT_EQ(downCalls, 0);
        // One second for the bounce and two frames of slack, about 2.67 s after the throw. The
        // callback count goes from 0 to 1 within this stretch.
        Run(1.0 + 2.0 / 30);
        const auto children = parts.ThrowCardParent_tr->gameObject()->children();
        ASSERT_EQ(children.size(), pile.size());
        EXPECT_EQ(children.back(), card->gameObject()) << "the thrown card is the pile's last";
        for (size_t i = 0; i < pile.size(); ++i) {
            const glm::vec3 moved = pile[i]->localPosition() - start[i];
            // Each card sinks 50 further than the one before it. A card thrown onto an empty pile
            // has index 0 and moves by -100; thrown onto three cards it has index 3 and moves by
            // -250.
            EXPECT_NEAR(moved.z, -100.f - 50.f * static_cast<float>(i), 0.05f) << i;
            EXPECT_NEAR(moved.y, 0.f, 1e-3f) << i;
            // The sideways shift is held to a range of 0 to 100 and not to one value, so the test
            // does not depend on the exact shift.
            EXPECT_GE(moved.x, 0.f) << i;
            EXPECT_LE(moved.x, 100.f) << i;
        }
        EXPECT_EQ(downCalls, 1);
        EXPECT_EQ(Count(kWinSound), 1);
    }
}

TEST_F(ThrowAnimation, TheOwnHandIsLoweredOnlyForTheOwnThrowThatAsksAndTheSoundFollowsTheWin) {
    struct Case {
        const char* who;
        bool win, hide;
        bool lowered;
        int sound;
    };
    // Lowering needs both the own thrower and the hide flag: the second case lacks the flag, and
    // the last two have it but belong to the rival. The sound depends on win alone, whoever
    // throws.
    for (const Case& c : {Case{"me", true, true, true, kWinSound},
                          Case{"me", false, false, false, kLoseSound},
                          Case{"rival", true, true, false, kWinSound},
                          Case{"rival", false, true, false, kLoseSound}}) {
        SCOPED_TRACE(std::string(c.who) + (c.win ? " win" : " lose") + (c.hide ? " hide" : ""));
        handShown.clear();
        sounds.clear();
        ThrowCardAni* ani = Throw(c.who, c.win, c.hide);
        // Landing at about 1.6 s plus a bounce of about 1 s puts the ending near 2.6 s. The checks
        // at 2.5 s and 2.7 s therefore stand on either side of it.
        Run(2.5);
        EXPECT_TRUE(handShown.empty()) << "not before the bounce ends";
        EXPECT_EQ(Count(c.sound), 0);
        Run(0.2);
        // The recorded false is the show argument, so one false entry means one request to hide
        // the hand.
        EXPECT_EQ(handShown, c.lowered ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(Count(c.sound), 1);
        // The sum rules out the opposite sound, which the count of the expected sound alone would
        // miss.
        EXPECT_EQ(Count(kWinSound) + Count(kLoseSound), 1);
        world.Destroy(ani->gameObject());
        // The next case throws onto an empty pile again.
        for (auto* child : parts.ThrowCardParent_tr->gameObject()->children()) child->SetParent(nullptr);
        Frame();
    }
}

TEST_F(ThrowAnimation, AJumpRightAfterTheStartLandsTheCardWithoutTheEndingsEffects) {
    PileCardAt(0.f);
    // The world position of the pile's one card is the landing spot. It is taken before the throw,
    // while that card is the pile's only child.
    const glm::vec3 desk = parts.ThrowCardParent_tr->gameObject()->children().front()->GetComponent<engine::RectTransform>()->position();
    ThrowCardAni* ani = Throw("me", true, true);
    Run(0.3);
    // At 0.3 s the card is still rising under the backdrop. The jump must finish the whole flight
    // in one call: new parent, last place, position, scale, hidden backdrop and cameras back at
    // zero.
    ani->DownAni();
    engine::RectTransform* card = Flying(ani);
    EXPECT_EQ(card->gameObject()->parent(), parts.ThrowCardParent_tr->gameObject());
    EXPECT_EQ(parts.ThrowCardParent_tr->gameObject()->children().back(), card->gameObject());
    EXPECT_NEAR(glm::distance(card->position(), desk), 0.f, 1e-3f);
    EXPECT_EQ(card->localScale, glm::vec3(1.f));
    EXPECT_FALSE(back->gameObject()->activeSelf());
    for (engine::RectTransform* cam : {mainCam, uiCam}) EXPECT_EQ(cam->localPosition(), glm::vec3(0.f));
    const int follows = headFollows;
    // This runs to 3.3 s, well past the normal ending near 2.6 s. The throw was an own win that
    // asked for the hand to be lowered, so each effect checked below would have appeared had the
    // ending still run.
    Run(3.0);
    EXPECT_TRUE(handShown.empty());
    EXPECT_EQ(downCalls, 0);
    EXPECT_EQ(Count(kWinSound) + Count(kLoseSound), 0);
    EXPECT_NEAR(glm::distance(card->position(), desk), 0.f, 1e-3f) << "the pile is not bounced";
    EXPECT_GT(headFollows, follows) << "the heads keep following until the object goes";
}

TEST_F(ThrowAnimation, AJumpAfterTheLandingLeavesTheCardWhereTheBounceLeftIt) {
    ThrowCardAni* ani = Throw("rival", false, false);
    // 2.0 s lies between the landing and the end of the bounce, so the card is caught in the
    // middle of its bounce.
    Run(2.0);
    engine::RectTransform* card = Flying(ani);
    const glm::vec3 mid = card->localPosition();
    ani->DownAni();
    // Compared exactly: once the card has landed, a jump must not put it back on the landing spot
    // or move it on to the bounce's end.
    EXPECT_EQ(card->localPosition(), mid);
    Run(1.0);
    EXPECT_EQ(card->localPosition(), mid) << "the bounce was stopped";
    EXPECT_EQ(downCalls, 0);
}

TEST_F(ThrowAnimation, TheStartPoseIsTheClosedPileOrTheOwnSeatForAnUnknownThrower) {
    {
        SCOPED_TRACE("from the closed pile");
        // The rival's seat is known here, yet the card takes the closed pile's position and
        // rotation, so inHand decides before the seat does.
        ThrowCardAni* ani = Throw("rival", false, false, /*inHand=*/false, "8D");
        engine::RectTransform* card = Flying(ani);
        EXPECT_NEAR(glm::distance(card->position(), parts.pileCard_tr->position()), 0.f, 1e-3f);
        EXPECT_LT(QuatGap(card->rotation(), parts.pileCard_tr->rotation()), 1e-5f);
        world.Destroy(ani->gameObject());
    }
    {
        SCOPED_TRACE("unknown thrower");
        test::LogCapture log;
        ThrowCardAni* ani = Throw("stranger", false, false, true, "9D");
        engine::RectTransform* card = Flying(ani);
        // The lookup by id gives null for "stranger", so the card starts from seat 0, the own
        // seat, and one error names the thrower.
        EXPECT_NEAR(glm::distance(card->position(), heads->heads[0]->mCardPos()->pos), 0.f, 1e-3f);
        EXPECT_EQ(log.Count(engine::LogType::Error, "stranger"), 1);
    }
}

TEST_F(ThrowAnimation, AJumpAfterTheViewClosedStopsTheTweensAndReturnsTheCameras) {
    ThrowCardAni* ani = Throw("rival", false, false);
    Run(0.5);
    // The backdrop hangs under the view and the card under the backdrop, so both go with it. The
    // rig has no parent, so the cameras survive and still have to be brought back.
    world.Destroy(parts.view->gameObject());
    Frame();
    // Confirms that the cameras had really moved in; without this, finding them at zero after the
    // jump would prove nothing.
    ASSERT_LT(mainCam->localPosition().z, -0.5f);
    ani->DownAni();
    for (engine::RectTransform* cam : {mainCam, uiCam}) EXPECT_EQ(cam->localPosition(), glm::vec3(0.f));
    // Runs past the time of the normal ending, so a tween still alive would show up as a moved
    // camera, a callback or a lose sound.
    Run(2.5);
    for (engine::RectTransform* cam : {mainCam, uiCam}) EXPECT_EQ(cam->localPosition(), glm::vec3(0.f));
    EXPECT_EQ(downCalls, 0);
    EXPECT_EQ(Count(kLoseSound), 0);
}

}  // namespace
}  // namespace poke
