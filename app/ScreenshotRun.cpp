#include "app/ScreenshotRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/SceneSamples.h"
#include "app/StartScreen.h"
#include "client/content/update/globalTipsNode.h"
#include "engine/render/Renderer.h"
#include "engine/time/Engine.h"
#include "engine/ui/UIScreen.h"

namespace poke {

namespace {

// Frames after the screen stopped changing its course, so the bar, the
// prompt and the views' own animations reach what they show.
constexpr int kSettleFrames = 30;

}  // namespace

int ScreenshotRun::Run(const std::string& file, const BootSequence& boot, engine::Renderer& renderer, int width,
                       int height) {
    auto& engine = engine::Engine::Instance();
    // Views lay out for the screen they will be drawn on.
    engine::UIScreen::SetSize(width, height);
    int settled = 0;
    for (int frame = 0; (frame < kMaxFrames || (SceneSamples::Busy() && frame < kMaxPlayingFrames)) &&
                        settled < kSettleFrames;
         ++frame) {
        engine.Step(1.0 / 30);
        const globalTipsNode* tips = globalTipsNode::Instance();
        if (SceneSamples::Busy())
            // A scene that plays on is not settled before it stands.
            settled = 0;
        else if (boot.LuaStarted() || (tips && tips->IsShown()))
            ++settled;
        else
            // The chain waits on files and the network in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    renderer.AdoptTexts();
    // One frame with the font's own widths, so what code lays out from measured texts is placed as it is drawn.
    engine.Step(1.0 / 30);
    ClientServices::FeedRenderer(renderer);
    // A screen that turned with the phone is drawn turned: a portrait
    // screen of the same sides.
    const glm::ivec2 shot = engine::UIScreen::InShape(width, height);
    // The renderer logs why it could not write.
    if (!renderer.RenderToPng(file, shot.x, shot.y)) return 1;
    // What the picture shows, for the person or script that asked for it.
    std::printf("cardroom: wrote %s: loading screen at %s, prompt: %s\n", file.c_str(),
                StartScreen::BarText().c_str(), StartScreen::PromptName().c_str());
    std::printf("cardroom: renderer: %s\n", renderer.running().c_str());
    return 0;
}

}  // namespace poke
