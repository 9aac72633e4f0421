/*
 * Brings the game up after launch: device settings first, then four start-up steps spread over
 * frames. LaunchMainLogic creates the object, stores the options and calls Enter, which either
 * starts the steps at once or waits for the asset bundles' message to do so. Update then drives
 * one step per frame through RunStep, which guards each of them so that a failure does not stop
 * the rest. The steps depend on their order: managers and Lua, then language and audio, then the
 * card cache, then the login.
 */
#include "client/glue/startup/GameEnter.h"

#include <string>
#include <utility>

#include "client/bridge/AdMobMgr.h"
#include "client/bridge/Android2TarvoMessage.h"
#include "client/bridge/AndroidBackCheck.h"
#include "client/bridge/AndroidBackInvoke.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/bridge/FirebaseMessage.h"
#include "client/bridge/KochavaMgr.h"
#include "client/bridge/ScreenOriUtil.h"
#include "client/content/AudioMgr.h"
#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/ThreadMgr.h"
#include "client/glue/startup/FeedBackModel.h"
#include "client/glue/startup/StartupNetwork.h"
#include "client/table/GinPokeCache.h"
#include "client/login/LoginMgr.h"
#include "client/net/ChooseBestIpConnect.h"
#include "client/settings/SystemSetting.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "engine/device/DeviceQuality.h"
#include "engine/device/DeviceScreen.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"

namespace poke {

namespace {

// A handle and not a pointer, so Instance() gives null once the component is destroyed. Enter sets
// it, and until then there is no instance to find.
engine::Handle<GameEnter> gInstance;
// The size measured before the cap is applied, so it can be larger than the resolution the game
// renders at.
GameEnter::Size gScreenSize;


// The colour is global to the UI shaders, so a tint left in it would carry over to whatever is
// drawn next. It is therefore set to white on start and again on destroy.
void WhiteUi() { UIShaderGlobals::Instance().SetGlobalColor("_UIControlColor", engine::Color{1.f, 1.f, 1.f, 1.f}); }

void UiShaders() {
    engine::Material::Default()->SetShaderName(GameEnter::kUiShader);
    GameEnter::UiEtc1Material()->SetShaderName(GameEnter::kUiEtc1Shader);
}

}  // namespace

// The three fields must be filled before Enter is called: Enter reads the publish type, and it may
// run step 0 before it returns, which already uses the hooks.
GameEnter* GameEnter::LaunchMainLogic(PublishType publishType, int netConnectType, Hooks hooks) {
    ENGINE_SLOT_STATIC(GameEnter, LaunchMainLogic, publishType, netConnectType, hooks);
    auto* enter = engine::World::Instance().CreateObject("GameEnter")->AddComponent<GameEnter>();
    enter->mCurPublishType_ = publishType;
    enter->mNetConnectType_ = netConnectType;
    enter->mHooks_ = std::move(hooks);
    enter->Enter();
    return enter;
}

GameEnter* GameEnter::Instance() {
    ENGINE_SLOT_STATIC(GameEnter, Instance);
    return gInstance.Get();
}

// Limits the height to kMaxHeight and scales the width to keep the aspect ratio; smaller screens
// come back unchanged. The last bit of the width is cleared to make it even: on a screen twice as
// high as the limit, a width of 2666 halves to 1333 and ends as 1332.
GameEnter::Size GameEnter::CappedScreen(Size screen) {
    ENGINE_SLOT_STATIC(GameEnter, CappedScreen, screen);
    if (screen.height <= kMaxHeight) return screen;
    // In single precision, as the screen's own arithmetic is.
    const float width = static_cast<float>(screen.width) / static_cast<float>(screen.height) * kMaxHeight;
    return {static_cast<int>(width) & ~1, kMaxHeight};
}

GameEnter::Size GameEnter::ScreenSize() {
    ENGINE_SLOT_STATIC(GameEnter, ScreenSize);
    return gScreenSize;
}

// Runs once from LaunchMainLogic. Everything that does not need the bundles is done here, and the
// start of the steps comes last, because step 0 can run inside this call.
void GameEnter::Enter() {
    ENGINE_SLOT(GameEnter, Enter);
    CustomDebugWriter::Instance().DelatePreLogFile();

    const engine::DeviceScreen::Size now = engine::DeviceScreen::CurrentSize();
    gScreenSize = {now.width, now.height};
    const Size capped = CappedScreen(gScreenSize);
    // The resolution is changed only if the cap altered the size, so a screen within the limit is
    // left as it is.
    if (!(capped == gScreenSize)) engine::DeviceScreen::SetResolution(capped.width, capped.height, true);

    engine::Engine::Instance().SetTargetFrameRate(30);
    engine::DeviceQuality::SetVSyncCount(0);
    engine::DeviceQuality::SetShadows(false);

    CustomDebug::LogWarning("SystemInfo.operatingSystem:" + engine::Device::OperatingSystem());
    CustomDebug::LogWarning("SystemInfo.deviceModel:" + engine::Device::DeviceModel());
    const int cores = engine::DeviceQuality::ProcessorCount();
    CustomDebug::LogWarning("SystemInfo.processorCount:" + std::to_string(cores));

    SystemSetting& settings = SystemSetting::Instance();
    if (engine::Settings::HasKey(SystemSetting::kAntiKey)) {
        // Passes the stored choice back through the setter, so that it is applied at start-up and
        // not merely kept in the settings.
        settings.Anti(settings.Anti());
    } else {
        // Without a stored choice, antialiasing depends on the processor count: 8 cores turn it
        // on, 7 leave it off.
        const bool on = cores > 7;
        settings.Anti(on);
        CustomDebug::LogWarning(std::string("抗锯齿默认设置:") + (on ? "True" : "False"));
    }

    engine::World::Instance().DontDestroyOnLoad(gameObject());
    AndroidBackInvoke::Regist(this);
    gInstance = engine::Handle<GameEnter>(this);

    engine::DeviceScreen::SetFullScreen(true);
    engine::DeviceScreen::SetSleepTimeout(engine::DeviceScreen::kNeverSleep);
    engine::DeviceQuality::SetRunInBackground(true);

    ThreadMgr::Instance();
    AudioMgr::Instance();
    ResetUiMaterials();
    gameObject()->AddComponent<AndroidBackCheck>();

    // Only the asset bundle build has to wait. For the other publish types the content needs no
    // opening, and the steps start within this call.
    if (mCurPublishType_ != PublishType::MobileAssetBundle) {
        StartSteps();
        return;
    }
    // The flag and the registration come before Initialize, so the message is not missed even if
    // it is sent during that call.
    mWaitingForBundles_ = true;
    MsgMgr::Instance().Regist(eMsg::eUpdateResAndLoadRes, this);
    AssetBundleManager::Instance().Initialize();
}

// A negative step number means not started. A second call finds 0 or more and returns, so the
// sequence cannot start over.
void GameEnter::StartSteps() {
    ENGINE_SLOT(GameEnter, StartSteps);
    if (mStep_ >= 0) return;
    mStep_ = 0;
    RunStep();
}

void GameEnter::Update() {
    ENGINE_SLOT_OVERRIDE(GameEnter, engine::Component, Update);
    // One step a frame; the first ran when the steps started.
    if (mStep_ < 0 || mStep_ > 3 || engine::Time::frameCount() == mStepFrame_) return;
    RunStep();
}

void GameEnter::RunStep() {
    ENGINE_SLOT(GameEnter, RunStep);
    mStepFrame_ = engine::Time::frameCount();
    // The number moves on before the body runs, so a step that throws is not tried again.
    const int step = mStep_++;
    // A step that fails is logged and the next one still runs a frame later.
    GuardedCall(CaughtAs::Error, "run start-up step " + std::to_string(step), [&] { RunStepBody(step); });
}

void GameEnter::RunStepBody(int step) {
    ENGINE_SLOT(GameEnter, RunStepBody, step);
    switch (step) {
        case 0:
            // The UI root stands already: the start screen built it over the
            // first scene, so no scene is loaded here.
            InitGlobalFunctionModel(mHooks_);
            break;
        case 1: {
            MsgHideView::Create();
            SystemSetting& settings = SystemSetting::Instance();
            std::string language;
            // This read has its own guard so that a failure costs only the language: the audio
            // settings and the afterStep1 hook below still run. An empty string is a separate
            // case, logged without changing the language.
            if (GuardedCall(CaughtAs::Error, "read the stored language", [&] { language = settings.mLanguage(); })) {
                if (language.empty())
                    CustomDebug::LogError("failed to choose a language: none stored and no language_country row");
                else
                    Localization::ChangeLanguage(language);
            }
            AudioMgr& audio = AudioMgr::Instance();
            // Both switches are set before Play, so a player who turned the music off is not met
            // by it at start-up.
            audio.EnableEffectSound(settings.Sound());
            audio.EnableBackgroundSound(settings.Music());
            audio.Play(1, true);
            if (mHooks_.afterStep1) mHooks_.afterStep1();
            break;
        }
        case 2:
            GinPokeCache::Instance().InitCache(kCachedCards);
            break;
        case 3:
            if (mHooks_.autoLogin) AutoLogin();
            break;
        default:
            break;
    }
}

// Calls the Instance() methods for their effect of creating the objects; the references are not
// used here. The order matters at the top, where the prefab pool and the network hooks must come
// before Lua starts.
void GameEnter::InitGlobalFunctionModel(const Hooks& hooks) {
    ENGINE_SLOT_STATIC(GameEnter, InitGlobalFunctionModel, hooks);
    // The card views are made from the content, so the pool starts now that
    // the bundles are open.
    PrefabPreLoad::Instance();
    // The network manager reads the environment and the server tables from
    // here on (the boot's scripts may reach it); the tables are read through
    // the Lua state at each call.
    InstallNetworkHooks();
    // A missing startLua hook counts as a failed boot. Either way only an error is logged, and the
    // managers below are still created.
    const bool booted = hooks.startLua ? hooks.startLua() : false;
    if (!booted) CustomDebug::LogError("failed to boot the configuration Lua: its tables are not bound");
    ChooseBestIpConnect::Instance();
    MainThreadActionHandle::Instance();
    Android2TarvoMessage::Instance();
    KochavaMgr::Instance();
    FirebaseMessage::Instance();
    UIRenderUtil::Instance();
    FeedBackModel::Instance();
    AdMobMgr::Instance();
    ScreenOriUtil::Instance();
}

// Made on the first call and shared from then on, so shader names and floats set through one
// caller show for every holder.
std::shared_ptr<engine::Material> GameEnter::UiEtc1Material() {
    ENGINE_SLOT_STATIC(GameEnter, UiEtc1Material);
    static const std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(kUiEtc1Shader);
    return material;
}

// Sets shader names and colour only. ResetUiMaterials also writes the depth test into both
// materials.
void GameEnter::PrepareUiShaders() {
    ENGINE_SLOT_STATIC(GameEnter, PrepareUiShaders);
    UiShaders();
    WhiteUi();
}

void GameEnter::ResetUiMaterials() {
    ENGINE_SLOT_STATIC(GameEnter, ResetUiMaterials);
    WhiteUi();
    UiShaders();
    engine::Material::Default()->SetFloat(kUiDepthTest, kDepthTestAlways);
    UiEtc1Material()->SetFloat(kUiDepthTest, kDepthTestAlways);
}

void GameEnter::AutoLogin() {
    ENGINE_SLOT_STATIC(GameEnter, AutoLogin);
    // A stored platform route signs in again at once; otherwise the login view.
    LoginMgr::Instance().AutoLogin();
}

// The bundle message is used once: the component unregisters itself before starting the steps. A
// back press is consumed only if the message box exists to show the quit question; without it the
// answer is false. Any other message is answered with true.
bool GameEnter::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GameEnter, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eUpdateResAndLoadRes) {
        MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, this);
        mWaitingForBundles_ = false;
        StartSteps();
        return true;
    }
    if (ms == eMsg::eAndroidBack) {
        AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
        if (!box) return false;
        box->SetQuitData();
        return true;
    }
    return true;
}

void GameEnter::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(GameEnter, engine::Component, OnDestroy);
    WhiteUi();
    AndroidBackInvoke::Unregist(this);
    UiShaders();
    // Needed only when the component is destroyed before the bundles were ready, since HandleMsg
    // otherwise did it already. HasInstance is asked first so that teardown does not create a
    // message manager just to unregister from it.
    if (mWaitingForBundles_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, this);
    // Clears the handle only if it still points here, so a newer GameEnter that has taken the
    // place stays reachable.
    if (gInstance.Get() == this) gInstance.Reset();
}

int GameEnter::mNetConnectType() const {
    ENGINE_SLOT(GameEnter, mNetConnectType);
    return mNetConnectType_;
}

void GameEnter::SetNetConnectType(int type) {
    ENGINE_SLOT(GameEnter, SetNetConnectType, type);
    mNetConnectType_ = type;
}

PublishType GameEnter::mCurPublishType() const {
    ENGINE_SLOT(GameEnter, mCurPublishType);
    return mCurPublishType_;
}

// Negative before the start, 0 to 3 for the step that runs next, 4 when all are done. While a
// step's body runs, this already gives the number after it.
int GameEnter::NextStep() const {
    ENGINE_SLOT(GameEnter, NextStep);
    return mStep_;
}

bool GameEnter::WaitingForBundles() const {
    ENGINE_SLOT(GameEnter, WaitingForBundles);
    return mWaitingForBundles_;
}

}  // namespace poke
