#include "app/ScreenshotRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/ClientServices.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/globalTipsNode.h"
#include "client/content/update/loading_view.h"
#include "client/core/CustomDebug.h"
#include "client/ui/loading/LoadingScreenView.h"
#include "client/ui/loading/TipsPromptView.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

std::string PromptName(const globalTipsNode* tips) {
    const auto kind = tips ? tips->ShownKind() : std::nullopt;
    if (!kind) return "none";
    switch (*kind) {
        case StaticErrorType::NetError: return "network error";
        case StaticErrorType::NeedUpdate: return "store update";
        case StaticErrorType::DownloadError: return "damaged download";
    }
    return "none";
}

// Frames after the chain stopped, so the bar and the prompt reach what they show.
constexpr int kSettleFrames = 20;

}  // namespace

int ScreenshotRun::Run(const std::string& file) {
    // "--set updateLaunch=1" turns the start-up update on for this run only:
    // the chain reads the stored flag, which is put back afterwards.
    const std::string updateLaunch = engine::Config::GetString("updateLaunch", "");
    std::optional<std::optional<int>> storedFlag;
    if (!updateLaunch.empty()) {
        storedFlag = engine::Settings::HasKey(ResUtil::updateLaunchKey)
                         ? std::optional<int>(engine::Settings::GetInt(ResUtil::updateLaunchKey))
                         : std::nullopt;
        ResUpdateManager::SetUpdateFlag(updateLaunch != "0");
    }
    const int code = Shoot(file);
    if (storedFlag) {
        if (*storedFlag)
            engine::Settings::SetInt(ResUtil::updateLaunchKey, **storedFlag);
        else
            engine::Settings::DeleteKey(ResUtil::updateLaunchKey);
    }
    return code;
}

int ScreenshotRun::Shoot(const std::string& file) {
    engine::Renderer renderer;
    // The start scene's UI root and camera, and the loaders the views use.
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();
    engine::GameObject* uiRoot = scene.root;
    engine::Camera* camera = scene.uiCamera;

    auto screen = LoadingScreenView::Build(uiRoot, camera);
    auto prompt = TipsPromptView::Build(uiRoot, camera);
    if (!screen || !prompt) return 1;
    const engine::Handle<engine::GameObject> screenRoot(screen->root());
    renderer.AdoptTexts();
    loading_view::Create(std::move(screen));
    globalTipsNode::Create(std::move(prompt));
    loading_view::ListenBundleLoads();
    globalTipsNode::ListenBundleLoads();

    bool chainDone = false;
    ResUpdateManager::SetUpdateDownHook([&chainDone] { chainDone = true; });
    ResUpdateManager::Instance().Initialize();

    auto& engine = engine::Engine::Instance();
    int settled = 0;
    for (int frame = 0; frame < kMaxFrames && settled < kSettleFrames; ++frame) {
        engine.Step(1.0 / 30);
        const globalTipsNode* tips = globalTipsNode::Instance();
        if (chainDone || (tips && tips->IsShown()))
            ++settled;
        else
            // The chain waits on files and the network in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ResUpdateManager::SetUpdateDownHook(nullptr);

    renderer.AdoptTexts();
    ClientServices::FeedRenderer(renderer);
    // The renderer logs why it could not write.
    if (!renderer.RenderToPng(file, kWidth, kHeight)) return 1;
    // What the picture shows, for the person or script that asked for it.
    std::string bar = "?";
    if (engine::GameObject* root = screenRoot.Get(); root && root->Find("slider/progress_txt"))
        if (auto* text = root->Find("slider/progress_txt")->GetComponent<engine::Text>()) bar = text->text();
    std::printf("cardroom: wrote %s: loading screen at %s, prompt: %s\n", file.c_str(), bar.c_str(),
                PromptName(globalTipsNode::Instance()).c_str());
    return 0;
}

}  // namespace poke
