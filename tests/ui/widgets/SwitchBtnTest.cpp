#include "client/core/LogType.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using test::WidgetScene;

struct SwitchScene : WidgetScene {
    engine::GameObject* root = nullptr;
    engine::RectTransform* knob = nullptr;
    bool setting = true;
    std::vector<int> reports;
    void SetUp() override {
        WidgetScene::SetUp();
        canvas = MakeCanvas("Canvas")->gameObject();
        Build();
        poke::SwitchBtn::SetReporter([this](int type) { reports.push_back(type); });
    }
    engine::GameObject* canvas = nullptr;
    void Build() {
        root = MakeWidget("switch", canvas, {0, 0}, {100, 50});
        auto* k = MakeWidget("dropdown_purple", root, {0, 0}, {40, 40});
        k->AddComponent<engine::Image>();
        knob = engine::RectTransform::Of(k);
    }
    void TearDown() override {
        poke::SwitchBtn::SetReporter(nullptr);
        WidgetScene::TearDown();
    }
    void Init() {
        root->AddComponent<poke::SwitchBtn>()->Init([this] { return setting; }, [this](bool v) { setting = v; }, 18,
                                                    2);
    }
    static void Frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) engine::Engine::Instance().Step(1.0 / 30);
    }
};

TEST_F(SwitchScene, KnobStartsAtTheSettingsSide) {
    for (bool on : {true, false}) {
        setting = on;
        Build();
        Init();
        EXPECT_FLOAT_EQ(knob->localPosition().x, on ? 24.f : -25.f);
        EXPECT_FLOAT_EQ(knob->localPosition().y, -0.6f);
    }
}

TEST_F(SwitchScene, EachUseReportsFlipsAndSlidesTheKnob) {
    Init();
    Tap(At(-40, 0));
    EXPECT_EQ(reports, (std::vector<int>{18}));
    EXPECT_FALSE(setting);
    EXPECT_EQ(sounds, (std::vector<int>{2}));
    Frames(0.1);
    float mid = knob->localPosition().x;
    EXPECT_LT(mid, 24.f);
    EXPECT_GT(mid, -25.f);
    Tap(At(-40, 0));  // again before the slide ends
    EXPECT_TRUE(setting);
    EXPECT_EQ(reports.size(), 2u);
    Frames(0.3);
    EXPECT_FLOAT_EQ(knob->localPosition().x, 24.f) << "ends at the final value";
}

TEST_F(SwitchScene, AMissingKnobIsLoggedNotFollowed) {
    poke::test::LogCapture log;
    root->Find("dropdown_purple")->Destroy();
    engine::Engine::Instance().Step(1.0 / 30);
    Init();
    Tap(At(-40, 0));
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to set up a switch"), 1);
    EXPECT_TRUE(setting);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace poke
