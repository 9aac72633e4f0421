// The frame-sequence effect on the frame loop: which picture its Image shows
// as scaled time goes by, when it calls back, and how play, stop, reset,
// hiding, the default clip and playing on awake steer it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

std::shared_ptr<Sprite> Picture(const std::string& key) {
    return Sprite::Create(key, std::make_shared<TextureRef>(key, 16, 16));
}

// Runs effects on the real frame loop with chosen time steps. The expectations compare sprite
// pointers, so `rest` and `pictures` are made once per fixture and shared by the clips and the
// checks.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    std::optional<poke::test::LogCapture> log;
    std::shared_ptr<Sprite> rest = Picture("rest");
    std::vector<std::shared_ptr<Sprite>> pictures{Picture("f0"), Picture("f1"), Picture("f2"), Picture("f3")};
    int done = 0;

    void SetUp() override {
        Engine::ResetForTests();
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        // The time scale is static state, so a test that changed it must not pass it on to the
        // next.
        Time::SetTimeScale(1.0);
        Engine::ResetForTests();
    }

    // A node with an Image showing `rest` (unless `withImage` is false) and
    // an effect whose "fx" clip has the first `frames` pictures.
    SkeletonAnimation* Effect(int frames, float rate, bool loop, bool withImage = true) {
        // `frames` must be from 0 to 4, the size of `pictures`, or the range copied into the clip
        // runs past the end. The Image gets `rest` before any play, which gives Reset a picture to
        // go back to.
        GameObject* node = World::Instance().CreateObject("effect");
        if (withImage) node->AddComponent<Image>()->SetSprite(rest);
        auto* fx = node->AddComponent<SkeletonAnimation>();
        FrameClip clip;
        clip.frames.assign(pictures.begin(), pictures.begin() + frames);
        clip.frameRate = rate;
        clip.loop = loop;
        fx->animations["fx"] = clip;
        fx->onDone = [this] { ++done; };
        return fx;
    }
    static std::shared_ptr<Sprite> Shown(const SkeletonAnimation* fx) {
        // Needs a node with an Image, so it cannot be used on an effect built with `withImage`
        // false.
        return fx->gameObject()->GetComponent<Image>()->sprite();
    }
    // `dt` is the time before scaling: with a time scale of 0.5, a step of 0.1 moves a clip on by
    // 0.05 s.
    static void Frames(int frames, double dt) {
        for (int i = 0; i < frames; ++i) Engine::Instance().Step(dt);
    }
    std::vector<std::string> Failures() const {
        std::vector<std::string> out;
        for (const auto& line : log->Texts())
            if (line.rfind("failed to ", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(SkeletonAnimationTest, ShowsItsFramesByScaledTime) {
    struct Checkpoint {
        int steps;  // frames of the case's dt since the last checkpoint
        int frame;
        bool playing;
        int done;
    };
    struct Case {
        const char* name;
        int frames;
        float rate;
        // `loop` is the clip's own flag, while `once` is the argument to Play. A clip repeats only
        // when the first is true and the second false.
        bool loop;
        bool once;
        double dt;
        double timeScale;
        std::vector<Checkpoint> checkpoints;
    };
    // The expected frame is the elapsed time times the rate, wrapped for a loop and held at the
    // last for a single play. Four pictures at 10 a second reach frame 3 at 0.3 s but end at 0.4
    // s, as the last one gets its full span. The loop of three stands at step 2 + 1 + 1 + 299 =
    // 303, and 303 mod 3 is 0. A single 0.75 s step passes 7 whole spans, and 7 mod 3 is 1. At 5 a
    // second and 1/60 s steps, a picture lasts 12 steps, so the change comes at step 12 and the
    // end at 24.
    const Case cases[] = {
        {"once ends on its last frame after that frame's span",
         4, 10.f, false, true, 0.1, 1.0,
         {{0, 0, true, 0}, {1, 1, true, 0}, {2, 3, true, 0}, {1, 3, false, 1}, {20, 3, false, 1}}},
        {"a loop wraps and never calls back",
         3, 10.f, true, false, 0.1, 1.0,
         {{2, 2, true, 0}, {1, 0, true, 0}, {1, 1, true, 0}, {299, 0, true, 0}}},
        {"once overrides the loop flag", 3, 10.f, true, true, 0.1, 1.0, {{2, 2, true, 0}, {1, 2, false, 1}}},
        {"no loop flag plays once without being told", 2, 10.f, false, false, 0.1, 1.0, {{2, 1, false, 1}}},
        {"one long frame ends a play at once", 4, 10.f, false, true, 5.0, 1.0, {{1, 3, false, 1}}},
        {"one long frame lands a loop where the time says", 3, 10.f, true, false, 0.75, 1.0, {{1, 1, true, 0}}},
        {"frames cut finer than the pictures", 2, 5.f, false, true, 1.0 / 60, 1.0,
         {{11, 0, true, 0}, {1, 1, true, 0}, {11, 1, true, 0}, {1, 1, false, 1}}},
        {"half time scale takes twice as long", 2, 10.f, false, true, 0.1, 0.5,
         {{1, 0, true, 0}, {1, 1, true, 0}, {2, 1, false, 1}}},
        {"frozen time holds the first frame", 2, 10.f, false, true, 0.1, 0.0, {{50, 0, true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        // The counter belongs to the fixture and not to the effect, so it would otherwise carry
        // over from the previous case.
        done = 0;
        SkeletonAnimation* fx = Effect(c.frames, c.rate, c.loop);
        fx->SetAnimation("fx");
        EXPECT_EQ(Shown(fx), rest);  // naming a clip shows nothing yet
        fx->Play(c.once);
        int at = 0;
        for (const Checkpoint& point : c.checkpoints) {
            // A first checkpoint of 0 steps looks at the effect right after Play, which must show
            // the first picture without waiting for a frame.
            Frames(point.steps, c.dt);
            at += point.steps;
            SCOPED_TRACE("after " + std::to_string(at) + " frames");
            EXPECT_EQ(fx->frame(), point.frame);
            EXPECT_EQ(Shown(fx), pictures[static_cast<size_t>(point.frame)]);
            EXPECT_EQ(fx->IsPlaying(), point.playing);
            EXPECT_EQ(done, point.done);
        }
        EXPECT_TRUE(Failures().empty());
        Time::SetTimeScale(1.0);
        Engine::ResetForTests();
    }
}

TEST_F(SkeletonAnimationTest, StopResetAndClearingTheNameEndAPlayWithoutACallBack) {
    struct Case {
        const char* name;
        void (*end)(SkeletonAnimation&);
        int frameAfter;
        bool nameKept;
        bool backToRest;
    };
    // Each play is ended at 0.2 s, on frame 2. Stop keeps the frame, the name and the picture.
    // Reset clears all three, putting `rest` back. An empty name clears the frame and the name but
    // leaves the last picture on the Image.
    const Case cases[] = {
        {"stop holds the frame shown", [](SkeletonAnimation& fx) { fx.Stop(); }, 2, true, false},
        {"reset goes back to the start and the Image's own picture", [](SkeletonAnimation& fx) { fx.Reset(); }, 0,
         false, true},
        {"an empty name clears the clip", [](SkeletonAnimation& fx) { fx.SetAnimation(""); }, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        done = 0;
        SkeletonAnimation* fx = Effect(4, 10.f, false);
        fx->SetAnimation("fx");
        fx->Play(true);
        Frames(2, 0.1);
        // Naming the clip already playing leaves the play alone.
        fx->SetAnimation("fx");
        EXPECT_TRUE(fx->IsPlaying());
        c.end(*fx);
        // Ten more frames are 1 s, well past the 0.4 s length, so a play that was still running
        // underneath would have called back by now.
        Frames(10, 0.1);
        EXPECT_FALSE(fx->IsPlaying());
        EXPECT_EQ(fx->frame(), c.frameAfter);
        EXPECT_EQ(fx->animation(), c.nameKept ? "fx" : "");
        EXPECT_EQ(Shown(fx), c.backToRest ? rest : pictures[2]);
        EXPECT_EQ(done, 0);
        // Played again it starts from its first frame and runs its length.
        fx->SetAnimation("fx");
        fx->Play(true);
        EXPECT_EQ(Shown(fx), pictures[0]);
        // Exactly the clip's full length: a position left over from the ended play would change
        // when it finishes.
        Frames(4, 0.1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Shown(fx), pictures[3]);
        Engine::ResetForTests();
    }
}

TEST_F(SkeletonAnimationTest, AnUnknownOrMissingNamePlaysNothing) {
    for (const std::string name : {"nope", ""}) {
        SCOPED_TRACE(name);
        log.emplace();
        done = 0;
        SkeletonAnimation* fx = Effect(3, 10.f, false);
        fx->SetAnimation(name);
        fx->Play(true);
        // The exact list below allows one message for the whole run, so a refused play is reported
        // once and not again on each frame.
        Frames(10, 0.1);
        EXPECT_FALSE(fx->IsPlaying());
        EXPECT_EQ(Shown(fx), rest);
        EXPECT_EQ(done, 0);
        const std::string why = name.empty() ? "no animation named" : "no animation \"nope\" with frames";
        EXPECT_EQ(Failures(), std::vector<std::string>{"failed to play the frame animation on effect: " + why});
        Engine::ResetForTests();
    }
}

TEST_F(SkeletonAnimationTest, ANodeWithoutAnImageLogsOnceAndStillKeepsTime) {
    // No Image is added here, so `done` is the only sign that the clip runs. Each play lasts three
    // steps of 0.1 s and calls back at its end.
    SkeletonAnimation* fx = Effect(3, 10.f, false, false);
    fx->SetAnimation("fx");
    fx->Play(true);
    Frames(3, 0.1);
    fx->Play(true);
    Frames(3, 0.1);
    EXPECT_EQ(done, 2);
    // Two full plays leave a single message, so the effect must remember that it has already
    // reported the lack of an Image.
    EXPECT_EQ(Failures(),
              std::vector<std::string>{"failed to show the frame animation on effect: the node has no Image"});
}

TEST_F(SkeletonAnimationTest, AHiddenNodeHoldsItsFrameUntilShownAgain) {
    SkeletonAnimation* fx = Effect(4, 10.f, false);
    fx->SetAnimation("fx");
    fx->Play(true);
    Frames(1, 0.1);
    fx->gameObject()->SetActive(false);
    // 3 s pass while hidden, far longer than the 0.4 s clip, yet neither the frame nor the
    // callback count may change. Once shown, the play needs only its remaining 0.3 s: one step to
    // frame 2, then two more to the end.
    Frames(30, 0.1);
    EXPECT_EQ(fx->frame(), 1);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(done, 0);
    fx->gameObject()->SetActive(true);
    Frames(1, 0.1);
    EXPECT_EQ(fx->frame(), 2);
    Frames(2, 0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(SkeletonAnimationTest, PlayDefaultNamesTheDefaultClipAndPlaysIt) {
    // The clip is set to loop, so the two calls below differ only in whether they override that
    // flag.
    SkeletonAnimation* fx = Effect(3, 10.f, true);
    fx->defaultAnimation = "fx";
    fx->PlayDefault(true);
    EXPECT_EQ(fx->animation(), "fx");
    EXPECT_EQ(Shown(fx), pictures[0]);
    Frames(3, 0.1);
    EXPECT_EQ(done, 1) << "once overrides the clip's loop flag";
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(Shown(fx), pictures[2]);

    fx->PlayDefault();
    // 1 s is more than three rounds of the 0.3 s clip, and a loop adds nothing to `done`.
    Frames(10, 0.1);
    EXPECT_TRUE(fx->IsPlaying()) << "played by its flag the clip loops";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Failures().empty());

    // With no default clip it says so and stops.
    fx->defaultAnimation.clear();
    // The looping play from above is still running, so this call has to end it as well as report
    // the missing name.
    fx->PlayDefault(true);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(Failures(), std::vector<std::string>{
                              "failed to play the default frame animation on effect: no default animation named"});
}

TEST_F(SkeletonAnimationTest, AnEffectThatPlaysOnAwakeStartsItsDefaultClipUnlessTheCodeSteeredIt) {
    // Lies outside the indexes of `pictures`, so it can stand for the Image's own sprite in the
    // `shown` column.
    constexpr int kRest = -1;
    struct Case {
        const char* name;
        bool playOnAwake;
        const char* defaultName;
        void (*before)(SkeletonAnimation&);  // the code's call before the first frame
        const char* animation;               // named after four frames
        int shown;                           // picture then (kRest: the Image's own)
        int done;
        const char* failure;
    };
    // A call to SetAnimation, Play or Stop before the first frame cancels the automatic start,
    // even when it leaves nothing playing. A default name that has no clip still becomes the
    // current name, though its play is refused; an empty default leaves the name empty.
    const Case cases[] = {
        {"starts on its own and plays its clip through", true, "fx", nullptr, "fx", 3, 1, nullptr},
        {"without the flag nothing starts", false, "fx", nullptr, "", kRest, 0, nullptr},
        {"a clip named first stays named and still", true, "fx",
         [](SkeletonAnimation& fx) { fx.SetAnimation("other"); }, "other", kRest, 0, nullptr},
        {"a clip played first plays instead", true, "fx",
         [](SkeletonAnimation& fx) {
             fx.SetAnimation("other");
             fx.Play(true);
         },
         "other", 2, 1, nullptr},
        {"a stop first keeps it at rest", true, "fx", [](SkeletonAnimation& fx) { fx.Stop(); }, "", kRest, 0,
         nullptr},
        {"no default clip is told", true, "", nullptr, "", kRest, 0,
         "failed to play the default frame animation on effect: no default animation named"},
        {"a default clip it lacks is told", true, "missing", nullptr, "missing", kRest, 0,
         "failed to play the frame animation on effect: no animation \"missing\" with frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.emplace();
        done = 0;
        SkeletonAnimation* fx = Effect(4, 10.f, false);
        FrameClip other;
        // The pictures are in reverse order, so ending on index 2 tells this clip apart from "fx",
        // which ends on 3. Its rate and loop flag stay at their defaults, and the "played first"
        // case needs it to finish within the four frames.
        other.frames = {pictures[3], pictures[2]};
        fx->animations["other"] = other;
        fx->defaultAnimation = c.defaultName;
        fx->playOnAwake = c.playOnAwake;
        // Runs after the default clip and the flag are set but before any frame, as the automatic
        // start happens on the first one.
        if (c.before) c.before(*fx);
        // 0.4 s is exactly the length of "fx", so its callback is due on the last of these frames
        // only if the first frame already counts towards the play.
        Frames(4, 0.1);
        EXPECT_EQ(fx->animation(), c.animation);
        EXPECT_EQ(Shown(fx), c.shown == kRest ? rest : pictures[static_cast<size_t>(c.shown)]);
        EXPECT_EQ(done, c.done);
        EXPECT_FALSE(fx->IsPlaying());
        EXPECT_EQ(Failures(), c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{});
        Engine::ResetForTests();
    }
}

TEST_F(SkeletonAnimationTest, PlayOnAwakeWaitsForItsObjectToShowAndStartsOnce) {
    SkeletonAnimation* fx = Effect(4, 10.f, false);
    fx->defaultAnimation = "fx";
    fx->playOnAwake = true;
    GameObject* node = fx->gameObject();
    node->SetActive(false);
    // Frames that pass while the object is hidden must not use up the automatic start.
    Frames(5, 0.1);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(Shown(fx), rest);
    node->SetActive(true);
    Frames(1, 0.1);
    EXPECT_TRUE(fx->IsPlaying());
    // The frame that starts the clip also moves it on by 0.1 s, so it is already at frame 1.
    EXPECT_EQ(fx->frame(), 1);
    // Hidden and shown again it goes on from where it was, not from the start.
    node->SetActive(false);
    Frames(5, 0.1);
    node->SetActive(true);
    Frames(1, 0.1);
    EXPECT_EQ(fx->frame(), 2);
    // Only visible frames count: 1 + 1 + 2 make the four steps of the clip.
    Frames(2, 0.1);
    EXPECT_EQ(done, 1);
    // Hiding and showing the node after the clip has ended must not trigger the automatic start
    // again.
    node->SetActive(false);
    node->SetActive(true);
    Frames(10, 0.1);
    EXPECT_EQ(done, 1) << "it starts once";
    EXPECT_EQ(Shown(fx), pictures[3]);
}

TEST_F(SkeletonAnimationTest, TheCallBackMayPlayAgain) {
    SkeletonAnimation* fx = Effect(2, 10.f, false);
    // Replaces the counting callback set by Effect, so it has to count for itself. The first and
    // second ends start another play; at the third, `++done < 3` is false and the effect stays
    // stopped.
    fx->onDone = [this, fx] {
        if (++done < 3) fx->Play(true);
    };
    fx->SetAnimation("fx");
    fx->Play(true);
    Frames(2, 0.1);
    EXPECT_EQ(done, 1);
    // The new play begins inside the callback, so the effect must not mark itself stopped or put
    // the last picture back once the callback returns.
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(Shown(fx), pictures[0]);
    // The two remaining plays take two steps each, and the other frames show that no fourth play
    // begins.
    Frames(20, 0.1);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(Shown(fx), pictures[1]);
}

}  // namespace
}  // namespace engine
