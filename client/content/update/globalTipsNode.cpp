#include "client/content/update/globalTipsNode.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/update/LoadingTextShow.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/content/update/VersionManager.h"
#include "engine/assets/AssetFiles.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {


}  // namespace

globalTipsNode::globalTipsNode(std::unique_ptr<ITipsPrompt> prompt) : mPrompt(std::move(prompt)) {
    ENGINE_PATCH_CTOR("globalTipsNode.ctor", *this, mPrompt);
}

globalTipsNode& globalTipsNode::Create(std::unique_ptr<ITipsPrompt> prompt) {
    ENGINE_PATCH("globalTipsNode.Create", ([](std::unique_ptr<ITipsPrompt> a0_) -> decltype(auto) {
                     return poke::globalTipsNode::Create(std::move(a0_));
                 }),
                 prompt);
    auto& world = engine::World::Instance();
    engine::GameObject* object = world.CreateObject("globalTipsNode");
    world.DontDestroyOnLoad(object);
    auto* node = object->AddComponent<globalTipsNode>(std::move(prompt));
    sInstance = engine::Handle<globalTipsNode>(node);
    return *node;
}

globalTipsNode* globalTipsNode::Instance() {
    ENGINE_PATCH("globalTipsNode.Instance",
                 ([]() -> decltype(auto) { return poke::globalTipsNode::Instance(); }));
    globalTipsNode* node = sInstance.Get();
    return node && !node->IsDestroying() ? node : nullptr;
}

void globalTipsNode::ListenBundleLoads() {
    ENGINE_PATCH("globalTipsNode.ListenBundleLoads",
                 ([]() -> decltype(auto) { return poke::globalTipsNode::ListenBundleLoads(); }));
    AssetBundleManager::SetDownloadErrorTips([](const std::string&) {
        if (globalTipsNode* tips = Instance()) tips->ShowDownloadResErrorTips();
    });
}

void globalTipsNode::Awake() {
    ENGINE_PATCH_OVERRIDE(
        "globalTipsNode.Awake",
        ([](poke::globalTipsNode& s_) -> decltype(auto) { return s_.poke::globalTipsNode::Awake(); }),
        ([](poke::globalTipsNode& s_) -> decltype(auto) { return s_.engine::Component::Awake(); }), *this);
    SetShown(false);
}

void globalTipsNode::SetShown(bool shown) {
    ENGINE_PATCH("globalTipsNode.SetShown", ([](poke::globalTipsNode& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::SetShown(a0_);
                 }),
                 *this, shown);
    mShown = shown;
    if (mPrompt) mPrompt->SetVisible(shown);
}

void globalTipsNode::ShowNetErrorTips() {
    ENGINE_PATCH("globalTipsNode.ShowNetErrorTips", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::ShowNetErrorTips();
                 }),
                 *this);
    SetTipData(StaticErrorType::NetError);
}

void globalTipsNode::ShowBigVerTips() {
    ENGINE_PATCH("globalTipsNode.ShowBigVerTips", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::ShowBigVerTips();
                 }),
                 *this);
    SetTipData(StaticErrorType::NeedUpdate);
}

void globalTipsNode::ShowDownloadResErrorTips() {
    ENGINE_PATCH("globalTipsNode.ShowDownloadResErrorTips", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::ShowDownloadResErrorTips();
                 }),
                 *this);
    SetTipData(StaticErrorType::DownloadError);
}


void globalTipsNode::SetTipData(StaticErrorType _netError) {
    ENGINE_PATCH("globalTipsNode.SetTipData",
                 ([](poke::globalTipsNode& s_, poke::StaticErrorType a0_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::SetTipData(a0_);
                 }),
                 *this, _netError);
    const char* title = "TIPS_LOADING_4";
    const char* content = "TIPS_LOADING_7";
    const char* label = "TIPS_LOADING_8";
    mQuitHandler = [this] { OnClickQuit(); };
    switch (_netError) {
        case StaticErrorType::NetError:
            title = "TIPS_LOADING_1";
            content = "TIPS_LOADING_2";
            label = "TIPS_LOADING_3";
            mActionHandler = [this] { OnClickReconnect(); };
            break;
        case StaticErrorType::NeedUpdate:
            content = "TIPS_LOADING_5";
            label = "TIPS_LOADING_6";
            mActionHandler = [this] { OnClickUpdate(); };
            break;
        case StaticErrorType::DownloadError:
            mActionHandler = [this] { OnClickRepair(); };
            break;
    }
    mKind = _netError;
    if (mPrompt)
        mPrompt->ShowTexts(LoadingTextShow::GetString(title), LoadingTextShow::GetString(content),
                           LoadingTextShow::GetString(label));
    SetShown(true);
}

void globalTipsNode::PressQuit() {
    ENGINE_PATCH("globalTipsNode.PressQuit", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::PressQuit();
                 }),
                 *this);
    if (!mShown || !mQuitHandler) return;
    auto handler = mQuitHandler;
    handler();
}

void globalTipsNode::PressAction() {
    ENGINE_PATCH("globalTipsNode.PressAction", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::PressAction();
                 }),
                 *this);
    if (!mShown || !mActionHandler) return;
    auto handler = mActionHandler;
    handler();
}

void globalTipsNode::OnClickQuit() {
    ENGINE_PATCH("globalTipsNode.OnClickQuit", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::OnClickQuit();
                 }),
                 *this);
    engine::Application::Quit();
}

void globalTipsNode::OnClickReconnect() {
    ENGINE_PATCH("globalTipsNode.OnClickReconnect", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::OnClickReconnect();
                 }),
                 *this);
    SetShown(false);
    ResUpdateManager::Instance().Initialize();
}

std::string globalTipsNode::StoreUrl() {
    ENGINE_PATCH("globalTipsNode.StoreUrl",
                 ([]() -> decltype(auto) { return poke::globalTipsNode::StoreUrl(); }));
    return "https://" + engine::Config::GetString("content.storeHost", "play.google.com") +
           "/store/apps/details?id=com.brelka.rummy";
}

void globalTipsNode::OnClickUpdate() {
    ENGINE_PATCH("globalTipsNode.OnClickUpdate", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::OnClickUpdate();
                 }),
                 *this);
    engine::Application::OpenURL(StoreUrl());
    engine::Application::Quit();
}

void globalTipsNode::OnClickRepair() {
    ENGINE_PATCH("globalTipsNode.OnClickRepair", ([](poke::globalTipsNode& s_) -> decltype(auto) {
                     return s_.poke::globalTipsNode::OnClickRepair();
                 }),
                 *this);
    const std::string path = engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1;
    if (auto written = engine::AssetFiles::WriteFileAtomic(path, VersionManager::CreateNullVersionFile()); !written)
        engine::Log::Error("failed to write the empty version record: " + written.error().message);
    engine::Application::Quit();
}

}  // namespace poke
