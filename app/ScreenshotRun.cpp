#include "app/ScreenshotRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "client/content/assets/ResUtil.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/globalTipsNode.h"
#include "client/content/update/loading_view.h"
#include "client/core/CustomDebug.h"
#include "client/ui/loading/LoadingScreenView.h"
#include "client/ui/loading/TipsPromptView.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/BuiltinTextureSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

namespace fs = std::filesystem;

std::string ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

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

std::vector<std::string> ScreenshotRun::BuiltinRoots(const std::string& executableDir) {
    std::vector<std::string> roots;
    std::error_code ec;
    const std::string configured = engine::Config::GetString("content.builtinRoot", "");
    if (!configured.empty()) roots.push_back(configured);
    // Walking up from the executable: the authored content (it has the view
    // templates) comes first, a generated folder of the build (protocol
    // schemas) after it.
    std::string authored;
    std::vector<std::string> generated;
    for (fs::path dir = fs::path(executableDir); !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "assets";
        if (fs::is_directory(candidate / "client_res", ec)) {
            if (fs::is_directory(candidate / "client_res" / "prefab", ec)) {
                if (authored.empty()) authored = candidate.string();
            } else {
                generated.push_back(candidate.string());
            }
        }
        if (!authored.empty() || dir == dir.parent_path()) break;
    }
    if (configured.empty() && !authored.empty()) roots.push_back(authored);
    for (const std::string& g : generated)
        if (std::find(roots.begin(), roots.end(), g) == roots.end()) roots.push_back(g);
    return roots;
}

int ScreenshotRun::Run(const std::string& file) {
    const std::vector<std::string> roots = BuiltinRoots(ExecutableDir());
    if (roots.empty()) {
        CustomDebug::LogError("failed to find the built-in assets: set content.builtinRoot");
    } else if (engine::Config::GetString("content.builtinRoot", "").empty()) {
        // The update chain reads the package's files through the same root.
        engine::Config::Set("content.builtinRoot", roots.front());
    }
    const std::string packaged = engine::Config::GetString("content.packagedPath", "");
    if (!packaged.empty()) engine::Paths::SetPackagedContentPath(packaged);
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
    const int code = Shoot(file, roots);
    if (storedFlag) {
        if (*storedFlag)
            engine::Settings::SetInt(ResUtil::updateLaunchKey, **storedFlag);
        else
            engine::Settings::DeleteKey(ResUtil::updateLaunchKey);
    }
    return code;
}

int ScreenshotRun::Shoot(const std::string& file, const std::vector<std::string>& roots) {
    engine::Template::SetLoader(
        std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots(roots)));
    engine::Renderer renderer;
    auto textures = std::make_shared<engine::BuiltinTextureSource>(roots);
    renderer.SetTextureLoader([textures](const engine::ITexture& t) { return textures->Load(t.key()); });

    // The start scene's UI root and camera.
    auto& world = engine::World::Instance();
    engine::GameObject* config = world.CreateObject("SceneConfig");
    engine::GameObject* ugui = world.CreateObject("UGUI", config);
    engine::GameObject* uiRoot = world.CreateObject("Root", ugui);
    uiRoot->AddComponent<engine::RectTransform>();
    auto* camera = world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
    camera->orthographic = true;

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
