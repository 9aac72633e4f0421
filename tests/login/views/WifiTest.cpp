/*
 * Checks the signal icon and the system that creates it, by sending quality levels through the
 * shared netQuality object and reading the images' scale and colour. A level image is shown at
 * scale 1 and hidden at scale 0, so a list of four scales describes the icon's whole state. The
 * last test drives WifiSystem by messages instead, from the view's creation to game over, and
 * counts the subscribers left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/login/views/WifiSystem.h"
#include "client/login/views/wifiShowModel.h"
#include "client/net/netQuality.h"
#include "client/ui/SingleAnimation.h"
#include "engine/template/Template.h"
#include "engine/ui/widgets/Image.h"
#include "tests/login/views/LoginViewsTestScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct Signal : test::LoginScene {
    engine::GameObject* table = nullptr;

    void SetUp() override {
        LoginScene::SetUp();
        table = world.CreateObject("topCanvas_tr", world.FindObject("UGUI/Root"));
        table->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        // The quality object is shared between tests, so the last reported level is put back to
        // good here and does not carry over into the next one.
        netQuality::Shared()->SetQuality(eNetQuality::eGood);
        LoginScene::TearDown();
    }
    // The cast lets a test send numbers that name no level, such as 9 and -1.
    static void Report(int level) { netQuality::Shared()->SetQuality(static_cast<eNetQuality>(level)); }
    static float Scale(engine::Image* image) { return engine::RectTransform::Of(image->gameObject())->localScale.x; }
    // The scales of the four level images.
    static std::vector<float> Shown(const wifiShowModel& icon) {
        std::vector<float> out;
        // A missing image gives -1, which cannot be mistaken for a hidden one at 0.
        for (int i = 0; i < wifiShowModel::kLevels; ++i) out.push_back(icon.Quality(i) ? Scale(icon.Quality(i)) : -1.f);
        return out;
    }
    // Templates given as text, by name, instead of the assets.
    void UseTemplate(const std::string& name, const std::string& json) {
        // The source holds its own copies of the name and the text, since it is called after this
        // method has returned. Another name, or text that does not parse, gives null.
        UIManager::SetTemplateSource([name, json](const std::string& asked) -> engine::GameObject* {
            if (asked != name) return nullptr;
            auto parsed = engine::Template::Parse(json);
            return parsed ? engine::Template::Instantiate(*parsed, nullptr) : nullptr;
        });
    }
};

TEST_F(Signal, TheIconSitsUnderItsParentAndShowsNothingBeforeTheFirstReport) {
    wifiShowModel icon;
    icon.Build(table, {-40.f, -150.f});
    ASSERT_TRUE(icon.Root());
    EXPECT_EQ(icon.Root()->parent(), table);
    auto* rt = engine::RectTransform::Of(icon.Root());
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(-40.f, -150.f));
    EXPECT_EQ(rt->localScale, glm::vec3(0.7f, 0.7f, 1.f));
    EXPECT_EQ(Shown(icon), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
}

TEST_F(Signal, EachLevelShowsItsOwnImageAndOnlyTheLostOneBlinks) {
    wifiShowModel icon;
    icon.Build(table, {0.f, 0.f});
    for (int level : {0, 1, 2, 3}) {
        Report(level);
        std::vector<float> want(4, 0.f);
        // Level 2, for example, expects {0, 0, 1, 0}: the image before it must have been hidden
        // again.
        want[static_cast<size_t>(level)] = 1.f;
        EXPECT_EQ(Shown(icon), want) << level;
        engine::Image* image = icon.Quality(level);
        if (level < 3) {
            EXPECT_EQ(image->color(), (engine::Color{1.f, 1.f, 1.f, 1.f})) << level;
            continue;
        }
        // The lost image fades out and back in about 0.4 s: nearly clear after the first 0.2 s,
        // nearly opaque after the second.
        Run(0.2);
        EXPECT_LT(image->color().a, 0.15f) << "faded out";
        Run(0.2);
        EXPECT_GT(image->color().a, 0.85f) << "and back";
    }
}

TEST_F(Signal, FromLostToNormalTheNormalImageShowsAtFullOpacity) {
    wifiShowModel icon;
    icon.Build(table, {0.f, 0.f});
    Report(3);
    // Leaves level 3 in the middle of a fade, so the change to level 1 happens while a blink is
    // running.
    Run(0.1);
    Report(1);
    EXPECT_EQ(Shown(icon), (std::vector<float>{0.f, 1.f, 0.f, 0.f}));
    EXPECT_EQ(icon.Quality(1)->color(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
}

TEST_F(Signal, LostReportedTwiceRunsOneBlinkLoop) {
    wifiShowModel icon;
    icon.Build(table, {0.f, 0.f});
    Report(3);
    engine::GameObject* lost = icon.Quality(3)->gameObject();
    // The handle is taken before the second report, because afterwards Get(lost) gives the tween
    // that replaced it.
    const engine::Tween first = SingleAnimation::Get(lost).RunningTween();
    Run(0.1);
    Report(3);
    const engine::Tween second = SingleAnimation::Get(lost).RunningTween();
    EXPECT_FALSE(first.IsActive()) << "the first loop was replaced";
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(Signal, ImagesNamedForNoLevelAndLevelsOutOfRangeAreSkipped) {
    // Level images "0" to "3" among pictures that name no level.
    UseTemplate("wifi", R"({"name": "wifi", "rect": {"sizeDelta": [48, 48]}, "children": [
        {"name": "0", "components": [{"type": "Image"}]}, {"name": "1", "components": [{"type": "Image"}]},
        {"name": "2", "components": [{"type": "Image"}]}, {"name": "3", "components": [{"type": "Image"}]},
        {"name": "7", "components": [{"type": "Image"}]}, {"name": "-1", "components": [{"type": "Image"}]},
        {"name": "frame", "components": [{"type": "Image"}]}, {"name": "2x", "active": false,
         "components": [{"type": "Image"}]}]})");
    // Capture starts before Build, which is where the warnings about names are logged.
    test::LogCapture log;
    wifiShowModel icon;
    icon.Build(table, {0.f, 0.f});
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(icon.Quality(i)) << i;
        EXPECT_EQ(icon.Quality(i)->gameObject()->name(), std::to_string(i));
    }
    // The four are "7", "-1", "frame" and "2x". The last begins with a valid digit, so the whole
    // name has to be a level, and it is inactive, so hidden children are looked at too.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "names no level"), 4);

    // A level the holder should never carry: every image hidden, nothing thrown.
    Report(2);
    // Level 2 was showing just before, so four zeros mean that 9 hid it, not that nothing had been
    // shown.
    Report(9);
    EXPECT_EQ(Shown(icon), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
    Report(-1);
    EXPECT_EQ(Shown(icon), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
    // One warning for 9 and one for -1; the valid report of 2 adds none.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no image for quality level"), 2);
}

TEST_F(Signal, AnIconWhoseImagesAreGoneIgnoresReports) {
    wifiShowModel icon;
    icon.Build(table, {0.f, 0.f});
    // Only the nodes go; the icon object itself lives on and still gets the report, so it has to
    // notice that its images are gone.
    world.Destroy(icon.Root());
    Frame();
    Report(3);
    EXPECT_FALSE(icon.Quality(0));
}

TEST_F(Signal, TheSystemBuildsOneIconWhenTheViewExistsAndStopsAtGameOver) {
    int asked = 0;
    // The parent is supplied by a function that counts its calls, which shows that it is asked for
    // only when the view exists, and once although the message is sent twice.
    WifiSystem system([&] { ++asked; return table; }, -40.f, -150.f);
    EXPECT_FALSE(system.mWifi) << "nothing before the game's view";
    EXPECT_EQ(asked, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    ASSERT_TRUE(system.mWifi);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(table->children().size(), 1u) << "one icon per game";

    // Taken before game over, when mWifi is dropped. The handle turns false if the object is
    // destroyed, so it can tell a released icon from a destroyed one.
    engine::Handle<engine::GameObject> iconObject(system.mWifi->Root());
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_FALSE(system.mWifi);
    EXPECT_TRUE(iconObject) << "the icon goes with the table, not at game over";
    // A subscription left on any of these three messages would keep the finished game's system
    // reacting in the next one.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eNetQuality), 0);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGameViewCreate), 0);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGameOver), 0);
}

}  // namespace
}  // namespace poke
