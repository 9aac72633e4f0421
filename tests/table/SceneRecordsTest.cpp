/*
 * Checks how the table camera and canvas adapt to the screen size, and how the scene records are
 * read. The fit tests set a screen size, call GetCameraPos or GetCanvasScale, and compare the
 * result with the same trigonometry worked out by hand. The last test parses the asset files by
 * relative path, so it needs a working directory that contains assets/.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "client/table/SceneUIInfoMgr.h"
#include "engine/ui/UIScreen.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct ScreenReset : ::testing::Test {
    // The screen size is global state, so it is put back after each test to keep one test's size
    // out of the next.
    void TearDown() override { engine::UIScreen::Reset(); }
};

// The camera looks along +z through a 30 degree lens, with the reference point at the origin. Only
// the authored position and the reference x vary, which reduces the fitted distance to refX /
// (tan(15°) * aspect).
SceneInfo Looking(glm::vec3 authored, float refX) {
    SceneInfo info;
    info.mCamGameForward = {0.f, 0.f, 1.f};
    info.mCameraTheta = 30.f;
    info.mCamGamePos = authored;
    info.mRefPointCamSpaceX = refX;
    info.mRefPointScrSpaceX = 1.f;
    info.mRefPoint2XZDistance = 0.f;
    info.mXZPoint = {0.f, 0.f, 0.f};
    return info;
}

using SceneFit = ScreenReset;

TEST_F(SceneFit, CanvasScaleFillsTheHeightOnlyOnScreensWiderThanSixteenByNine) {
    struct Case {
        int w, h;
        float expected;  // for a plane 10 units away at 30 degrees
    };
    // Half the height seen at 10 units: tan(15°) * 10, about 2.679.
    const float half = std::tan(15.f * 0.017453292f) * 10.f;
    // At 16:9 both formulas agree, since (16/9) / 640 equals 1 / 360. The 4:3 case comes to half /
    // 480, a smaller scale.
    for (const Case& c : {Case{1920, 1080, 1920.f / 1080.f * half / 640.f}, Case{2340, 1080, half / 360.f},
                          Case{1280, 960, 1280.f / 960.f * half / 640.f}}) {
        engine::UIScreen::SetSize(c.w, c.h);
        EXPECT_NEAR(SceneUIInfoMgr::GetCanvasScale(30.f, 10.f), c.expected, 1e-6f) << c.w << "x" << c.h;
    }
}

TEST_F(SceneFit, NarrowScreensBackTheRigOffAndWideOnesKeepTheAuthoredPose) {
    const float a = std::tan(15.f / 180.f * 3.1415927f);
    engine::UIScreen::SetSize(1280, 960);  // aspect 4:3
    // 4 / (0.26795 * 1.3333) is about 11.2, so an authored distance of 1 is too near and one of
    // 100 is far enough.
    const float fitted = 4.f / (a * (1280.f / 960.f));
    // Authored nearer than the fit: the rig backs off along -forward.
    glm::vec3 p = CalcCameraPos::GetCameraPos(Looking({0.f, 0.f, -1.f}, 4.f));
    EXPECT_NEAR(p.z, -fitted, 1e-4f);
    EXPECT_NEAR(p.x, 0.f, 1e-6f);
    // Authored farther: exactly the authored position, not a point on the line.
    const glm::vec3 far{0.5f, 0.2f, -100.f};
    EXPECT_EQ(CalcCameraPos::GetCameraPos(Looking(far, 4.f)), far);
}

TEST_F(SceneFit, AnUnusableLensOrReferenceKeepsTheAuthoredPoseAndLogs) {
    engine::UIScreen::SetSize(1280, 720);
    const glm::vec3 authored{0.f, 0.f, -1.f};
    struct Case {
        const char* what;
        float theta;
        float refScreenX;
    };
    // A zero angle has a zero tangent, which would leave the fit dividing by zero.
    for (const Case& c : {Case{"no field of view", 0.f, 1.f}, Case{"a negative one", -30.f, 1.f},
                          Case{"a half turn", 180.f, 1.f}, Case{"not a number", std::nanf(""), 1.f},
                          Case{"no reference point on the screen", 30.f, 0.f}}) {
        // A new capture for each case keeps an earlier case's error from satisfying this one.
        test::LogCapture log;
        SceneInfo info = Looking(authored, 4.f);
        info.mCameraTheta = c.theta;
        info.mRefPointScrSpaceX = c.refScreenX;
        EXPECT_EQ(CalcCameraPos::GetCameraPos(info), authored) << c.what;
        EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to fit the camera")) << c.what;
    }
    test::LogCapture log;
    const float half = std::tan(15.f * 0.017453292f) * 10.f;
    EXPECT_NEAR(SceneUIInfoMgr::GetCanvasScale(0.f, 10.f), 1280.f / 720.f * half / 640.f, 1e-6f)
        << "the canvas's own lens stands in";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to scale the table canvas"));
}

TEST_F(SceneFit, AScreenNarrowerThanSquareIsFittedAsASquare) {
    const float a = std::tan(15.f / 180.f * 3.1415927f);
    const float square = 4.f / a;  // aspect 1
    // These aspects are 1/720, 0.5625 and 1, and all are fitted as 1. Without that floor, 1x720
    // would push the camera from about 14.9 units out to about 10,750.
    for (auto [w, h] : {std::pair{1, 720}, std::pair{720, 1280}, std::pair{720, 720}}) {
        engine::UIScreen::SetSize(w, h);
        const glm::vec3 p = CalcCameraPos::GetCameraPos(Looking({0.f, 0.f, -1.f}, 4.f));
        EXPECT_NEAR(p.z, -square, 1e-3f) << w << "x" << h;
        const float half = std::tan(15.f * 0.017453292f) * 10.f;
        EXPECT_NEAR(SceneUIInfoMgr::GetCanvasScale(30.f, 10.f), half / 640.f, 1e-6f) << w << "x" << h;
    }
}

TEST(SceneRecords, TheShippedRecordsAreCompleteAndAShortPoseListIsRefused) {
    auto read = [](const char* path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    auto info = SceneInfo::Parse(read("assets/client_res/config/scene_data.json"));
    ASSERT_TRUE(info) << info.error().message;
    auto poses = ParseScene3dPos(read("assets/client_res/config/scene3dPos.txt"));
    ASSERT_TRUE(poses) << poses.error().message;
    // Poses are looked up by e3DPos value, so the count has to match the enum exactly.
    EXPECT_EQ(poses.value()->mPoses.size(), static_cast<size_t>(e3DPos::max));

    // The single pose is well formed; it is the length of the list that gets it refused.
    EXPECT_FALSE(ParseScene3dPos(R"({"mPoses":[{"pos":{"x":0,"y":0,"z":0},"rot":{"x":0,"y":0,"z":0,"w":1}}]})"));
    EXPECT_FALSE(SceneInfo::Parse(R"({"mCameraTheta":30})")) << "missing members are errors, not zeros";
    EXPECT_FALSE(SceneInfo::Parse("not json"));
}

}  // namespace
}  // namespace poke
