// The frame-sequence effect as a template declares it (clips, the default
// clip, playing on awake), and what a bad field gets.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using test::TemplateTest;

// Holds the sprites that both the asset lookup and the expectations use, so a clip's frames can be
// compared by pointer with the pictures its keys name.
struct SkeletonAnimationTemplate : TemplateTest {
    std::map<std::string, std::shared_ptr<Sprite>> pictures;
    TemplateAssets assets;
    void SetUp() override {
        TemplateTest::SetUp();
        for (const char* key : {"idle", "a", "b", "c"})
            pictures[key] = Sprite::Create(key, std::make_shared<TextureRef>(key, 8, 8));
        // Uses find rather than operator[], which would insert an empty entry for an unknown key.
        // The null returned for such a key is what the "missing" case of the bad clips depends on.
        assets.sprite = [this](const std::string& key) {
            auto it = pictures.find(key);
            return it == pictures.end() ? nullptr : it->second;
        };
    }
    // A node with an Image and an effect whose entry has `fields` added.
    SkeletonAnimation* Build(const std::string& fields) {
        // The fields are spliced in after the type, so `"playOnAwake": true` gives `{"type":
        // "SkeletonAnimation", "playOnAwake": true}`. The comma is added only when there are
        // fields, which keeps the JSON valid without them.
        const std::string text =
            R"({"name": "fx", "components": [{"type": "Image", "sprite": "idle"}, {"type": "SkeletonAnimation")" +
            (fields.empty() ? "" : ", " + fields) + "}]}";
        GameObject* root = Template::Instantiate(nlohmann::json::parse(text), nullptr, assets);
        // A null root becomes a null effect, which the callers catch with ASSERT_NE before they
        // use it.
        return root ? root->GetComponent<SkeletonAnimation>() : nullptr;
    }
};

TEST_F(SkeletonAnimationTemplate, ReadsItsClipsAndPlaysThemThroughTheImage) {
    SkeletonAnimation* fx = Build(R"("animations": {
        "newanimation": {"frames": ["a", "b", "c"], "frameRate": 20},
        "glow": {"frames": ["c", "a"], "loop": true}})");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(Failures().empty()) << Failures().front();
    ASSERT_EQ(fx->animations.size(), 2u);
    const FrameClip& once = fx->animations.at("newanimation");
    ASSERT_EQ(once.frames.size(), 3u);
    EXPECT_EQ(once.frames[1], pictures["b"]);
    EXPECT_FLOAT_EQ(once.frameRate, 20.f);
    EXPECT_FALSE(once.loop);
    const FrameClip& glow = fx->animations.at("glow");
    EXPECT_EQ(glow.frames[0], pictures["c"]);
    // Compared with a default-built FrameClip, so a change to the default rate does not break this
    // test.
    EXPECT_FLOAT_EQ(glow.frameRate, FrameClip{}.frameRate);
    EXPECT_TRUE(glow.loop);

    int done = 0;
    fx->onDone = [&done] { ++done; };
    fx->SetAnimation("newanimation");
    fx->Play(true);
    Image* image = fx->gameObject()->GetComponent<Image>();
    // At 20 pictures a second each lasts 0.05 s, so three steps make up the whole 0.15 s clip: it
    // rests on its last picture and has called back once.
    for (int i = 0; i < 3; ++i) Engine::Instance().Step(0.05);
    EXPECT_EQ(image->sprite(), pictures["c"]);
    EXPECT_EQ(done, 1);
    fx->Reset();
    // "idle" is the sprite the template gave the Image, so Reset has to bring back the picture
    // from before the play.
    EXPECT_EQ(image->sprite(), pictures["idle"]);
}

TEST_F(SkeletonAnimationTemplate, ADefaultClipPlayedOnAwakeStartsTheEffectWithNoCall) {
    SkeletonAnimation* fx = Build(R"("defaultAnimation": "newanimation", "playOnAwake": true,
        "animations": {"newanimation": {"frames": ["a", "b", "c"], "frameRate": 20}})");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(Failures().empty()) << Failures().front();
    EXPECT_EQ(fx->defaultAnimation, "newanimation");
    EXPECT_TRUE(fx->playOnAwake);
    int done = 0;
    fx->onDone = [&done] { ++done; };
    Image* image = fx->gameObject()->GetComponent<Image>();
    // Building the node does not start the clip; that waits for the first frame.
    EXPECT_EQ(image->sprite(), pictures["idle"]);
    Engine::Instance().Step(0.05);
    EXPECT_EQ(fx->animation(), "newanimation");
    // The first step both starts the clip and moves it on by 0.05 s, so the second picture shows
    // here and not "a".
    EXPECT_EQ(image->sprite(), pictures["b"]);
    // Brings the total to 0.25 s, past the 0.15 s length. The clip has no loop flag, so it stays
    // on "c" and does not call back again.
    for (int i = 0; i < 4; ++i) Engine::Instance().Step(0.05);
    EXPECT_EQ(image->sprite(), pictures["c"]);
    EXPECT_EQ(done, 1);

    // Left out, neither is set.
    SkeletonAnimation* plain = Build(R"("animations": {"x": {"frames": ["a"]}})");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->defaultAnimation, "");
    EXPECT_FALSE(plain->playOnAwake);
}

TEST_F(SkeletonAnimationTemplate, ABadClipIsNamedAndLeavesNoClips) {
    struct Case {
        const char* field;
        const char* why;
    };
    // Both 0 and 1e6 are numbers but are refused as rates, so the accepted range excludes them.
    // The row with "good" beside an unnamed clip shows that one bad entry drops the valid ones
    // too. The rows about other fields declare no clips, so their map is empty in any case.
    const Case cases[] = {
        {R"("animations": [])", "set SkeletonAnimation.animations on fx: unexpected an array"},
        {R"("animations": {"x": 3})", "set SkeletonAnimation.animations on fx: animation \"x\": unexpected a number"},
        {R"("animations": {"x": {"frames": ["a", "missing"]}})", "animation \"x\": no sprite \"missing\""},
        {R"("animations": {"x": {"frames": []}})", "animation \"x\": frames are not a list of 1 to 1000"},
        {R"("animations": {"x": {"frames": [1]}})", "animation \"x\": a frame is not a sprite key"},
        {R"("animations": {"x": {"frameRate": 10}})", "animation \"x\": no frames"},
        {R"("animations": {"x": {"frames": ["a"], "frameRate": 0}})", "animation \"x\": frameRate is not a number"},
        {R"("animations": {"x": {"frames": ["a"], "frameRate": 1e6}})", "animation \"x\": frameRate is not a number"},
        {R"("animations": {"x": {"frames": ["a"], "loop": "yes"}})", "animation \"x\": loop is not true or false"},
        {R"("animations": {"x": {"frames": ["a"], "speed": 2}})", "animation \"x\": unknown field \"speed\""},
        {R"("animations": {"good": {"frames": ["a"]}, "": {"frames": ["b"]}})", "an animation without a name"},
        {R"("clips": {})", "set SkeletonAnimation.clips on fx: unknown property"},
        {R"("defaultAnimation": 3)", "set SkeletonAnimation.defaultAnimation on fx: unexpected a number"},
        {R"("defaultAnimation": "")", "set SkeletonAnimation.defaultAnimation on fx: an empty clip name"},
        {R"("playOnAwake": "yes")", "set SkeletonAnimation.playOnAwake on fx: unexpected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starts a new capture for each case, so a message logged by an earlier one cannot satisfy
        // this check.
        log.emplace();
        SkeletonAnimation* fx = Build(c.field);
        ASSERT_NE(fx, nullptr);  // the effect stands with the rest of its entry
        EXPECT_TRUE(Logged(c.why)) << (Failures().empty() ? "nothing logged" : Failures().front());
        EXPECT_TRUE(fx->animations.empty());
        // Clears the node built for this case before the next one builds its own.
        Engine::ResetForTests();
    }
}

}  // namespace
}  // namespace engine
