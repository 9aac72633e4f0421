/*
 * Builds the loading view and the prompt view under one scene root, hands both to the update
 * chain's instances, and afterwards reads back what they show. Build comes first: it sets the
 * handle BarText searches from and creates the globalTipsNode that PromptName asks. Without them
 * the two readers fall back to "?" and "none". WatchPrompt polls PromptName once a frame and
 * reports the changes.
 */
#include "app/StartScreen.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/ClientServices.h"
#include "client/content/update/globalTipsNode.h"
#include "client/content/update/loading_view.h"
#include "client/core/CustomDebug.h"
#include "client/ui/loading/LoadingScreenView.h"
#include "client/ui/loading/TipsPromptView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A handle, not a pointer, because the screen can go while BarText is still asked; BarText tests
// what Get returns.
engine::Handle<engine::GameObject> gScreenRoot;

}  // namespace

bool StartScreen::Build(engine::Renderer& renderer) {
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();
    auto screen = LoadingScreenView::Build(scene.root, scene.uiCamera);
    auto prompt = TipsPromptView::Build(scene.root, scene.uiCamera);
    // Checked before anything is handed over, so a missing template leaves the handle and both
    // instances as they were.
    if (!screen || !prompt) {
        CustomDebug::LogError("failed to build the start-up screen: a template is missing");
        return false;
    }
    // The root is read here because `screen` is given away by the move below.
    gScreenRoot = engine::Handle<engine::GameObject>(screen->root());
    renderer.AdoptTexts();
    loading_view::Create(std::move(screen));
    globalTipsNode::Create(std::move(prompt));
    loading_view::ListenBundleLoads();
    globalTipsNode::ListenBundleLoads();
    return true;
}

std::string StartScreen::PromptName() {
    const globalTipsNode* tips = globalTipsNode::Instance();
    const auto kind = tips ? tips->ShownKind() : std::nullopt;
    // No instance yet and no prompt up give the same answer.
    if (!kind) return "none";
    switch (*kind) {
        case StaticErrorType::NetError: return "network error";
        case StaticErrorType::NeedUpdate: return "store update";
        case StaticErrorType::DownloadError: return "damaged download";
    }
    return "none";
}

std::string StartScreen::BarText() {
    engine::GameObject* root = gScreenRoot.Get();
    engine::GameObject* label = root ? root->Find("slider/progress_txt") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("?");
}

void StartScreen::WatchPrompt() {
    // Late in the frame, after the chain and the views have run.
    auto last = std::make_shared<std::string>("none");
    engine::Engine::Instance().AddHook(engine::FramePhase::Cleanup,
                                       [last] {
                                           std::string now = PromptName();
                                           // Only a change gets past here. From "none" to "network
                                           // error" is reported once, however many frames the
                                           // prompt stays; going back to "none" is stored
                                           // silently, so the same prompt is reported again when
                                           // it returns.
                                           if (now == *last) return;
                                           *last = now;
                                           if (now == "none") return;
                                           const std::string said = "prompt shown: " + now;
                                           CustomDebug::Log(said);
                                           std::fprintf(stderr, "cardroom: %s\n", said.c_str());
                                       },
                                       900);
}

}  // namespace poke
