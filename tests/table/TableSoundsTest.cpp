/*
 * Drives two sound models by hand and checks what they answer and what reaches a recording audio
 * backend. The fixture gives AudioMgr a fake sound table, asset loader and settings, so a sound id
 * becomes a clip whose name shows up in Playing(). Each test lets a model read a local variable
 * through a lambda, changes that variable, and sends eMsg values through HandleMsg. The order of
 * messages matters, because an analysis message stores the deadwood that a later discard is
 * measured against. A last test builds ObserverTips from a small object tree and checks which
 * parts it finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/table/GinGenSounds.h"
#include "client/table/GinPointSounds.h"
#include "client/table/ObserverTips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/ContentFakes.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The card-sound model's source, with sound ids as clips named by their id.
struct TableSoundsTest : ::testing::Test {
    std::shared_ptr<test::FakeLuaTable> table = std::make_shared<test::FakeLuaTable>();
    test::FakeAssets assets;
    test::FakeSettings settings;
    engine::AudioSource* source = nullptr;

    void SetUp() override {
        AudioMgr::SetSoundTable([this] { return table; });
        AudioMgr::SetAssetLoader([this] { return &assets; });
        AudioMgr::SetSystemSetting([this] { return &settings; });
        // 231 is the gin sound's key, 43 and 48 are remark keys, and 7 serves as an unrelated
        // sound that keeps the source busy.
        for (int id : {231, 43, 48, 7}) {
            table->rows[id] = {{"sound_name", std::to_string(id) + ".wav"}};
            assets.AddWav(std::to_string(id) + ".wav", 1.0);
        }
        source = AudioMgr::Instance().CreateAudioSource("GinGamePlayingAudio", true);
    }
    // The lambdas from SetUp capture this fixture, so they are cleared here; AudioMgr would
    // otherwise hold callables that point at a destroyed object.
    void TearDown() override {
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
    }
    static std::vector<std::string> Playing() { return engine::AudioSystem::Instance().Recording()->Playing(); }
};

TEST_F(TableSoundsTest, ADiscardRemarksOnHowFarTheDeadwoodDropped) {
    struct Case {
        int before, after;
        bool remark;
        int sound;
    };
    // The drop is before minus after. 45 to 35 is 10, the smallest drop here with a remark, and
    // gives 43; 45 to 26 is 19 and still gives 43; 45 to 25 is 20 and gives the 48 passed to the
    // constructor. A drop of 5, no drop and a rise stay silent.
    const Case cases[] = {
        {45, 30, true, 43}, {45, 20, true, 48}, {45, 40, false, 0}, {45, 35, true, 43},
        {45, 26, true, 43}, {45, 25, true, 48}, {45, 45, false, 0}, {20, 45, false, 0},
    };
    for (const Case& c : cases) {
        int deadwood = c.before;
        GinPointSounds sounds([&] { return deadwood; }, 48);
        // HandleMsg answers false here even when a remark is ready, so the outcome has to be read
        // from CanPlaySound and GetSoundsKey.
        EXPECT_FALSE(sounds.HandleMsg(0, eMsg::eCalcedGin13Groups, source));
        deadwood = c.after;
        EXPECT_FALSE(sounds.HandleMsg(0, eMsg::eDiscardCardFreshEnd, source));
        EXPECT_EQ(sounds.CanPlaySound(), c.remark) << c.before << " -> " << c.after;
        EXPECT_EQ(sounds.GetSoundsKey(), c.sound) << c.before << " -> " << c.after;
    }
}

TEST_F(TableSoundsTest, OnlyTheFirstAnalysisIsRecordedAndEachDiscardMovesTheRecord) {
    int deadwood = 60;
    GinPointSounds sounds([&] { return deadwood; }, 47);
    // A discard before any analysis: a negative drop, no remark; the deadwood is recorded.
    deadwood = 50;
    sounds.HandleMsg(0, eMsg::eDiscardCardFreshEnd, source);
    EXPECT_LT(sounds.sub, 0);
    EXPECT_FALSE(sounds.CanPlaySound());
    EXPECT_EQ(sounds.point, 50);

    // The record is still 50, so the next discard sees a drop of 40 and picks the constructor's
    // 47. Had the analysis replaced the record with 10, the drop would be 0 and there would be no
    // remark.
    deadwood = 10;
    sounds.HandleMsg(0, eMsg::eCalcedGin10Groups, source);
    EXPECT_EQ(sounds.point, 50) << "a later analysis keeps the record";
    sounds.HandleMsg(0, eMsg::eDiscardCardFreshEnd, source);
    EXPECT_EQ(sounds.GetSoundsKey(), 47);

    sounds.Close();
    EXPECT_EQ(sounds.point, -1);
    EXPECT_FALSE(sounds.CanPlaySound());
    deadwood = 33;
    sounds.HandleMsg(0, eMsg::eCalcedGin13Groups, source);
    EXPECT_EQ(sounds.point, 33) << "recorded again after Close";
}

TEST_F(TableSoundsTest, TheGinSoundTakesEveryMessageWhileTheHandIsGinAndNeverCutsIn) {
    bool gin = false;
    GinGenSounds sounds([&] { return gin; });
    EXPECT_FALSE(sounds.CanPlaySound());
    EXPECT_EQ(sounds.GetSoundsKey(), 231);
    EXPECT_FALSE(sounds.HandleMsg(0, eMsg::eCalcedGin13Groups, source));
    EXPECT_TRUE(Playing().empty());

    gin = true;
    // True means the message was taken, not that a clip was started: three messages are taken, yet
    // one clip plays.
    for (eMsg ms : {eMsg::eCalcedGin13Groups, eMsg::eCalcedGin10Groups, eMsg::eDiscardCardFreshEnd})
        EXPECT_TRUE(sounds.HandleMsg(0, ms, source));
    EXPECT_EQ(Playing(), (std::vector<std::string>{"231"})) << "once: the source was busy afterwards";

    // A source already playing another sound is left alone.
    engine::Engine::Instance().Step(1.5);
    AudioMgr::Instance().PlayOneShot(source, 7);
    EXPECT_TRUE(sounds.HandleMsg(0, eMsg::eDiscardCardFreshEnd, source));
    EXPECT_EQ(Playing(), (std::vector<std::string>{"7"}));
}

TEST(ObserverTipsTest, FindsTheWidgetsPartsByNameAndLeavesMissingOnesNone) {
    auto& world = engine::World::Instance();
    engine::GameObject* root = world.CreateObject("observer_tip");
    engine::GameObject* wait = world.CreateObject("btn_wait", root);
    engine::GameObject* back = world.CreateObject("back", root);
    auto* waitText = world.CreateObject("wait_txt", back)->AddComponent<engine::Text>();
    world.CreateObject("time_txt", back);  // no text on it

    const ObserverTips tips(root);
    EXPECT_EQ(tips.mOb_, root);
    EXPECT_EQ(tips.mBtnWait, wait);
    EXPECT_EQ(tips.mBtnSwitch, nullptr);
    EXPECT_EQ(tips.mDesBack, back);
    EXPECT_EQ(tips.mShowText, waitText);
    EXPECT_EQ(tips.mTimeText, nullptr);

    // The capture starts after the first ObserverTips is built, so the single error counted
    // belongs to the null root.
    test::LogCapture log;
    const ObserverTips none(nullptr);
    EXPECT_EQ(none.mBtnWait, nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace poke
