#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/content/assets/PublishType.h"
#include "client/core/IMsg.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace poke {

// The application entry on the persistent object "GameEnter": sets up the
// screen, frame rate and quality, answers the back key with the quit box,
// makes the first services and runs the start-up steps, one a frame, ending
// with the automatic login. Main thread only.
class GameEnter : public engine::Component, public IMsg {
public:
    static constexpr int kMaxHeight = 1080;
    static constexpr int kCachedCards = 20;

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // What the app adds to the steps: the configuration Lua's creation (true
    // when it booted) and what follows the language and music.
    struct Hooks {
        std::function<bool()> startLua;
        std::function<void()> afterStep1;
        // False for a run that puts up a sample screen instead of logging in.
        bool autoLogin = true;
    };

    // Creates the "GameEnter" object and runs the entry set-up.
    static GameEnter* LaunchMainLogic(PublishType publishType, int netConnectType, Hooks hooks);
    static GameEnter* Instance();

    // The screen size after the height cap: above 1080 the height becomes
    // 1080 and the width keeps the aspect, rounded down to even.
    static Size CappedScreen(Size screen);
    // The size found at start, before the cap.
    static Size ScreenSize();

    void Update() override;
    void OnDestroy() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    int mNetConnectType() const;
    void SetNetConnectType(int type);
    PublishType mCurPublishType() const;
    // The next step to run (4 once the steps are done); -1 before they start.
    int NextStep() const;
    bool WaitingForBundles() const;

    static void InitGlobalFunctionModel(const Hooks& hooks);

    // The canvas UI materials: the default one and the one for ETC1 textures.
    static constexpr const char* kUiShader = "Custom/UI/Default";
    static constexpr const char* kUiEtc1Shader = "Custom/UI/DefaultETC1";
    // The UI depth-test property and the mode the entry sets (always pass).
    static constexpr const char* kUiDepthTest = "_UIZTestMode";
    static constexpr float kDepthTestAlways = 8.f;
    static std::shared_ptr<engine::Material> UiEtc1Material();
    // The launch's shader set-up, before the resource update: both materials
    // get their shaders and the UI's global colour is white.
    static void PrepareUiShaders();
    // The entry's reset: white, the shaders again, depth test always.
    static void ResetUiMaterials();
    // Step 3: the stored route signs in again, else the login view opens.
    static void AutoLogin();

private:
    void Enter();
    void StartSteps();
    void RunStep();
    void RunStepBody(int step);

    PublishType mCurPublishType_ = PublishType::MobileLocal;
    int mNetConnectType_ = 5;
    Hooks mHooks_;
    int mStep_ = -1;
    int64_t mStepFrame_ = -1;
    bool mWaitingForBundles_ = false;
};

}  // namespace poke
