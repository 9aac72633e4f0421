// The side show's announcement: the tip's flight from the asking head to the
// asked head, its blink, the thinking message and voice at its third step,
// over the real table view and head template on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiThanCardBrandEffect.h"
#include "client/teenpatti/TeenPattiThanCardFre.h"
#include "client/teenpatti/TeenPattiUIFreshSystem.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/table/TableWire.h"
#include "tests/teenpatti/TeenPattiViewFixture.h"

namespace poke::test {
namespace {

constexpr const char* kTipName = TeenPattiThanCardBrandEffect::kTipName;

// Drives the real refresh router: Announce puts a notice in the table data and posts the refresh,
// and the tests then follow the tip object, the message bus and the voice ids recorded in
// `sounds`. Hooks are global, so SetUp installs them and TearDown empties them again.
class TeenPattiLaunchTipTest : public TeenPattiViewScene {
protected:
    void SetUp() override {
        TeenPattiViewScene::SetUp();
        TeenPattiFreshHooks hooks;
        // Captures the fixture, so the hook must not outlive it; TearDown replaces the hooks
        // before the base scene goes.
        hooks.playSound = [this](int32_t id) { sounds.push_back(id); };
        hooks.gender = [](int32_t area) { return area == kFemaleArea ? 1 : 0; };
        TeenPattiFreshHooks::Set(std::move(hooks));
        ASSERT_NE(OpenTableView(), nullptr);
        MakeHeads();
        router = SystemBase::Create<TeenPattiUIFreshSystem>();
    }
    void TearDown() override {
        router.reset();
        TeenPattiFreshHooks::Set({});
        TeenPattiViewScene::TearDown();
    }

    // `ids` seated from server seat 0 ("me" first); `female` answers gender 1.
    void SeatWith(const std::vector<std::string>& ids, const std::string& female = {}) {
        // List position i serves as server seat and relative seat at once, since the own player
        // holds seat 0. That is what lets HeadOb(1) stand for the second id in the list.
        std::vector<game::GamePlayer> players;
        for (size_t i = 0; i < ids.size(); ++i) {
            game::GamePlayer p = Seat(ids[i], static_cast<int32_t>(i));
            if (ids[i] == female) p.mutable_info()->set_area(kFemaleArea);
            players.push_back(p);
        }
        data->mPlayers.RebuildWarpPlayer(players);
        for (size_t i = 0; i < ids.size(); ++i) data->mUiId2HeadId[static_cast<int32_t>(i)] = ids[i];
    }
    void Announce(const std::string& asking, const std::string& asked) {
        // The notice has to be in place before the message goes out: Post delivers at once, and
        // callers check the taken notice without running a frame.
        data->mUiData.AddThanCardBrandInfo(std::make_shared<ThanCardBrandData>(asking, asked));
        data->ThinkFreshId = asked;
        Post(eMsg::eFreshUI, eTeenPattiUI::eThanCardBrand);
    }
    engine::GameObject* Layer() const { return TeenPattiViewNodes::Find(TeenPattiViewNodes::kFirstView); }
    // The tip in flight: the one under the first layer.
    engine::GameObject* FlyingTip() const {
        // Looks under the first layer alone, so a finished tip, which is moved under the asking
        // head, reads as null here.
        engine::GameObject* layer = Layer();
        return layer ? layer->Find(kTipName) : nullptr;
    }
    engine::GameObject* HeadOb(int seat) const { return data->mHeadUis.at(static_cast<size_t>(seat))->UiOb().Get(); }
    static glm::vec3 World(const engine::GameObject* ob) { return engine::RectTransform::Of(ob)->position(); }
    static float Alpha(engine::GameObject* ob) { return ob->GetComponent<engine::CanvasGroup>()->alpha; }

    static constexpr int32_t kFemaleArea = 1 << 6;
    std::unique_ptr<TeenPattiUIFreshSystem> router;
    std::vector<int32_t> sounds;
};

// Samples the tip at 0.4, 0.85, 1.15 and 1.25 s. Landing at 0.8 s and a third blink step at 1.22 s
// leave 0.42 s for three steps, 0.14 s each if evenly spaced, so the second falls at 1.08 s and
// 1.15 s still has to be silent.
TEST_F(TeenPattiLaunchTipTest, TheTipFliesBlinksAndHandsOverToTheThinkingHead) {
    struct Case {
        const char* what;
        std::vector<std::string> seats;
        std::string female;
        bool sideShow;
        std::vector<int32_t> voice;
    };
    // The number seated picks the banner: three show `sideShow`, two show `show`. The voice
    // follows the asked player's gender, 116 for 0 and 227 for 1, and the final show plays none.
    const Case cases[] = {
        {"three in the hand, a man asked", {kSelf, "a", "b"}, "", true, {116}},
        {"three in the hand, a woman asked", {kSelf, "a", "b"}, kSelf, true, {227}},
        {"two left: the final show", {kSelf, "a"}, "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeatWith(c.seats, c.female);
        sounds.clear();
        BusLog bus({eMsg::eFreshHeadThanThink});
        Announce("a", kSelf);
        EXPECT_EQ(data->mUiData.GetThanCardBrandInfos(), nullptr) << "the notice is taken";
        // Kept as a plain pointer through the case: finishing hides the tip and moves it, and does
        // not destroy it.
        engine::GameObject* tip = FlyingTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->activeSelf());
        EXPECT_EQ(tip->Find("sideShow")->activeSelf(), c.sideShow);
        EXPECT_EQ(tip->Find("show")->activeSelf(), !c.sideShow);
        EXPECT_NEAR(World(tip).x, World(HeadOb(1)).x, 0.5f) << "it starts at the asking head";
        EXPECT_NEAR(Alpha(tip), 1.f, 1e-4f);

        Run(0.4);
        EXPECT_GT(glm::length(World(tip) - World(HeadOb(1))), 1.f) << "under way";
        EXPECT_GT(glm::length(World(tip) - World(HeadOb(0))), 1.f);
        Run(0.45);
        EXPECT_NEAR(glm::length(World(tip) - World(HeadOb(0))), 0.f, 0.5f) << "landed on the asked head at 0.8 s";
        EXPECT_LT(Alpha(tip), 1.f) << "blinking";
        Run(0.3);  // 1.15 s: two blink steps
        EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);
        EXPECT_TRUE(sounds.empty());
        Run(0.1);  // the third step at 1.22 s
        EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 1);
        EXPECT_EQ(sounds, c.voice);
        EXPECT_FALSE(tip->activeSelf()) << "finished: hidden";
        EXPECT_EQ(tip->parent(), HeadOb(1)) << "and left under the asking head";
        EXPECT_EQ(FlyingTip(), nullptr);
        Run(1.0);
        EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 1) << "later steps do nothing";
        EXPECT_EQ(sounds, c.voice);
        EXPECT_FALSE(tip->activeSelf());
    }
    // Each launch builds a tip of its own.
    Announce("a", kSelf);
    // The last case left its two seats and a hidden tip under the asking head, so a tip found in
    // the layer now has to be a new one.
    ASSERT_NE(FlyingTip(), nullptr);
    EXPECT_TRUE(FlyingTip()->activeSelf());
}

TEST_F(TeenPattiLaunchTipTest, CutShortOrReplayedTheTipEndsWithoutThinkingOrVoice) {
    SeatWith({kSelf, "a", "b"});
    BusLog bus({eMsg::eFreshHeadThanThink});

    Announce("b", "a");
    engine::GameObject* tip = FlyingTip();
    ASSERT_NE(tip, nullptr);
    // Half a second is inside the 0.8 s flight, so the forced finish comes before the landing and
    // before any blink step.
    Run(0.5);
    Post(eMsg::eForceFreshUI, eTeenPattiUI::eThanCardBrand);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->parent(), HeadOb(2));
    // Long enough to pass both the landing and the third step, had either still been scheduled.
    Run(2.0);
    EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);
    EXPECT_TRUE(sounds.empty());

    // A replay shows the tip and finishes it in the same step.
    data->mIsReBuild = true;
    // No frame runs between the announcement and the checks, so the finish has to happen inside
    // the message itself.
    Announce("b", "a");
    EXPECT_EQ(FlyingTip(), nullptr);
    EXPECT_EQ(data->mUiData.GetThanCardBrandInfos(), nullptr);
    Run(2.0);
    EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);
    EXPECT_TRUE(sounds.empty());

    // Cutting short what has already finished changes nothing.
    Post(eMsg::eForceFreshUI, eTeenPattiUI::eThanCardBrand);
    EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);
}

TEST_F(TeenPattiLaunchTipTest, WithoutBothHeadsNothingFliesAndTheNoticeIsDropped) {
    struct Case {
        const char* what;
        std::string asking, asked;
        bool heads;
    };
    const Case cases[] = {
        {"the asked player has no seat", "a", "ghost", true},
        {"the asking player has no seat", "ghost", kSelf, true},
        {"no head widgets yet", "a", kSelf, false},
        {"an empty id", "a", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeatWith({kSelf, "a", "b"});
        // A copy, because one case empties the list and the next needs the same widgets back.
        std::vector<std::shared_ptr<ITeenPattiHeadUi>> heads = data->mHeadUis;
        if (!c.heads) data->mHeadUis.clear();
        LogCapture log;
        BusLog bus({eMsg::eFreshHeadThanThink});
        Announce(c.asking, c.asked);
        EXPECT_EQ(FlyingTip(), nullptr);
        Run(1.5);
        EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);
        EXPECT_TRUE(sounds.empty());
        // The cleared slot and the logged error are checked for a non-empty asked id; the slot is
        // emptied by hand at the end of each case, so nothing carries over.
        if (!c.asked.empty()) {
            EXPECT_EQ(data->mUiData.GetThanCardBrandInfos(), nullptr) << "the slot is cleared";
            EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to show the side-show tip"));
        }
        EXPECT_EQ(data->ThinkFreshId, c.asked) << "the asked player stays noted";
        data->mHeadUis = heads;
        data->mUiData.ClearThanCardBrandInfos();
    }
}

TEST_F(TeenPattiLaunchTipTest, ATipInFlightDiesWithItsViewOrItsRouter) {
    SeatWith({kSelf, "a", "b"});
    BusLog bus({eMsg::eFreshHeadThanThink});
    Announce("a", kSelf);
    ASSERT_NE(FlyingTip(), nullptr);
    Run(0.3);
    // The round ends: its refreshers go while the tip flies.
    router.reset();
    Run(2.0);
    EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0);

    router = SystemBase::Create<TeenPattiUIFreshSystem>();
    Announce("a", kSelf);
    // Closing the view destroys the tip, so it is watched through a reference that can be asked
    // whether its object still lives; a raw pointer would dangle.
    engine::ObjectRef tip(FlyingTip());
    ASSERT_TRUE(tip.IsAlive());
    // Past the landing at 0.8 s and short of the third step, so the view closes in the middle of
    // the blink.
    Run(0.9);
    UIManager::Instance().CloseView(teenPatti_view::kViewName);
    Run(2.0);
    EXPECT_FALSE(tip.IsAlive());
    EXPECT_EQ(bus.Count(eMsg::eFreshHeadThanThink), 0) << "the blink went with the tip";
    EXPECT_TRUE(sounds.empty());
    // A forced finish with no tip left; nothing is asserted after it, getting through the call is
    // the check.
    Post(eMsg::eForceFreshUI, eTeenPattiUI::eThanCardBrand);
}

}  // namespace
}  // namespace poke::test
