/*
 * Gives the update tests a freshly reset engine, widgets that record what they are told to show,
 * and helpers that step frames by hand. Both widgets write into one shared ScreenRecord, and a
 * hook on the update manager counts hand-overs. RunChain() starts the manager and steps frames
 * until one of those two counters moves, so a test then has to look at which one it was. SetUp()
 * and TearDown() both reset the global state, so one test does not affect the next.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client/content/assets/AssetManager.h"
#include "client/content/update/ILoadingScreen.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/globalTipsNode.h"
#include "client/content/update/loading_view.h"
#include "client/core/CoreTestReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/time/Engine.h"

namespace poke::test {

// What the loading screen and the prompt were asked to show.
struct ScreenRecord {
    // Progress and stages are kept as a history in call order, while the tips and prompt texts
    // hold only the latest value.
    std::vector<std::pair<float, std::string>> progress;
    std::vector<ResUpdateStage> stages;
    std::string tips;
    std::vector<int> effectFrames;
    std::string title, content, actionLabel;
    bool promptVisible = false;
    // Counts every request to show, even when the prompt is already visible, so the same prompt
    // raised twice in a row can still be noticed.
    int promptShows = 0;
};

class RecordingScreen : public ILoadingScreen {
public:
    explicit RecordingScreen(std::shared_ptr<ScreenRecord> record) : mRecord(std::move(record)) {}
    void ShowProgress(float barValue, const std::string& label) override { mRecord->progress.emplace_back(barValue, label); }
    void ShowStage(ResUpdateStage stage) override { mRecord->stages.push_back(stage); }
    void ShowTips(const std::string& text) override { mRecord->tips = text; }
    int EffectFrameCount() const override { return 3; }
    void ShowEffectFrame(int index) override { mRecord->effectFrames.push_back(index); }
    int CardCount() const override { return 2; }
    void SetCardScale(int, float) override {}

private:
    // Shared with the fixture because the view takes ownership of this screen, while the test
    // still has to read the record.
    std::shared_ptr<ScreenRecord> mRecord;
};

class RecordingPrompt : public ITipsPrompt {
public:
    explicit RecordingPrompt(std::shared_ptr<ScreenRecord> record) : mRecord(std::move(record)) {}
    void ShowTexts(const std::string& title, const std::string& content, const std::string& actionLabel) override {
        mRecord->title = title;
        mRecord->content = content;
        mRecord->actionLabel = actionLabel;
    }
    void SetVisible(bool visible) override {
        // Hiding leaves the count alone, so it only ever grows and a caller can compare it with an
        // earlier value.
        if (visible) ++mRecord->promptShows;
        mRecord->promptVisible = visible;
    }

private:
    std::shared_ptr<ScreenRecord> mRecord;
};

// A file that is missing or cannot be opened gives an empty string and no error. Binary mode keeps
// the bytes exact for comparing bundles.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates missing parent folders and replaces old content. The stream is a temporary that closes
// at the end of the statement, so the bytes can be read back right after the call.
inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Fresh engine and settings, the loading screen and the prompt with recording
// widgets, and a counter of hand-overs to start-up.
class UpdateFixture : public ::testing::Test {
protected:
    // The core reset comes first, so the view, the prompt and the hook created below belong to the
    // new state and are not wiped by it.
    void SetUp() override {
        ResetCoreForTests();
        engine::Log::SetEcho(false);
        engine::Application::ResetState();
        engine::Application::UseUrlRecorder();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        loading_view::Create(std::make_unique<RecordingScreen>(record));
        globalTipsNode::Create(std::make_unique<RecordingPrompt>(record));
        ResUpdateManager::SetUpdateDownHook([this] { ++handovers; });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before anything else is reset and
        // cannot be called once the fixture is gone.
        ResUpdateManager::SetUpdateDownHook({});
        ResetCoreForTests();
        engine::Application::SetUrlOpener({});
        engine::Application::ResetState();
        engine::Config::ClearAll();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        engine::Paths::RestoreDefaults();
        engine::Log::SetEcho(true);
    }

    // Moves simulated time by a thirtieth of a second per frame: Frame(5) is about 0.17 seconds.
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }

    // Runs frames until `done` holds, for work that worker threads (HTTP,
    // file loads) hand back. The frames do not move the engine clock, so a
    // slow worker never stands in for simulated time; step time with Frame().
    // `limit` only bounds the real wait for the workers.
    template <class Pred>
    static bool FrameUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        // The steady clock is not affected by changes to the system time.
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first step and before the limit, so a result that
        // already holds returns true without running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Instance().Step(0.0);
            std::this_thread::yield();
        }
        return true;
    }

    // Runs the chain until it hands over or a prompt shows.
    bool RunChain() {
        // Both counters are read before Initialize(), so a hand-over or prompt that happens inside
        // that call is still counted as new.
        const int handed = handovers;
        const int shows = record->promptShows;
        ResUpdateManager::Instance().Initialize();
        return FrameUntil([&] { return handovers > handed || record->promptShows > shows; });
    }

    // Empty both when no prompt object exists and when the existing one reports no kind.
    std::optional<StaticErrorType> Prompt() const {
        auto* tips = globalTipsNode::Instance();
        return tips ? tips->ShownKind() : std::nullopt;
    }

    static std::string DataPath(const std::string& name) { return engine::Paths::PersistentDataPath() + "/" + name; }
    // BundlePath("") gives the bundle folder itself, which is how a caller can list it.
    static std::string BundlePath(const std::string& name) { return DataPath("AssetBundle/" + name); }

    // Created with the fixture, before SetUp() passes it to both widgets.
    std::shared_ptr<ScreenRecord> record = std::make_shared<ScreenRecord>();
    int handovers = 0;
};

}  // namespace poke::test
