/*
 * Shows one of three update prompts and runs the action behind its buttons. The Show methods all
 * go through SetTipData, which picks the texts, installs the two handlers and makes the prompt
 * visible; a press then runs the installed handler. Reconnecting hides the prompt and restarts the
 * update chain, while the other actions end in quitting the application. The node is reached
 * through a static handle, so callers must allow for its absence.
 */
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
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {


}  // namespace

globalTipsNode::globalTipsNode(std::unique_ptr<ITipsPrompt> prompt) : mPrompt(std::move(prompt)) {
    ENGINE_SLOT_CTOR(globalTipsNode, mPrompt);
}

// Another call makes a second object and points the static handle at the newer one.
globalTipsNode& globalTipsNode::Create(std::unique_ptr<ITipsPrompt> prompt) {
    ENGINE_SLOT_STATIC(globalTipsNode, Create, prompt);
    auto& world = engine::World::Instance();
    engine::GameObject* object = world.CreateObject("globalTipsNode");
    world.DontDestroyOnLoad(object);
    auto* node = object->AddComponent<globalTipsNode>(std::move(prompt));
    sInstance = engine::Handle<globalTipsNode>(node);
    return *node;
}

// Null before Create and also once destruction has begun, even if the handle still resolves.
globalTipsNode* globalTipsNode::Instance() {
    ENGINE_SLOT_STATIC(globalTipsNode, Instance);
    globalTipsNode* node = sInstance.Get();
    return node && !node->IsDestroying() ? node : nullptr;
}

void globalTipsNode::ListenBundleLoads() {
    ENGINE_SLOT_STATIC(globalTipsNode, ListenBundleLoads);
    // The callback looks the node up at each report instead of capturing it, so it can outlive the
    // node and then does nothing.
    AssetBundleManager::SetDownloadErrorTips([](const std::string&) {
        if (globalTipsNode* tips = Instance()) tips->ShowDownloadResErrorTips();
    });
}

void globalTipsNode::Awake() {
    ENGINE_SLOT_OVERRIDE(globalTipsNode, engine::Component, Awake);
    SetShown(false);
}

// The flag is kept even without a prompt object, because the presses and ShownKind depend on it.
void globalTipsNode::SetShown(bool shown) {
    ENGINE_SLOT(globalTipsNode, SetShown, shown);
    mShown = shown;
    if (mPrompt) mPrompt->SetVisible(shown);
}

void globalTipsNode::ShowNetErrorTips() {
    ENGINE_SLOT(globalTipsNode, ShowNetErrorTips);
    SetTipData(StaticErrorType::NetError);
}

void globalTipsNode::ShowBigVerTips() {
    ENGINE_SLOT(globalTipsNode, ShowBigVerTips);
    SetTipData(StaticErrorType::NeedUpdate);
}

void globalTipsNode::ShowDownloadResErrorTips() {
    ENGINE_SLOT(globalTipsNode, ShowDownloadResErrorTips);
    SetTipData(StaticErrorType::DownloadError);
}


void globalTipsNode::SetTipData(StaticErrorType _netError) {
    ENGINE_SLOT(globalTipsNode, SetTipData, _netError);
    // These defaults are the complete texts of the download-error prompt. The store-update case
    // replaces content and label but keeps this title; the network case replaces all three.
    const char* title = "TIPS_LOADING_4";
    const char* content = "TIPS_LOADING_7";
    const char* label = "TIPS_LOADING_8";
    // Capturing `this` is enough because the handlers are members of the node and are destroyed
    // with it.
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
    // Shown last, so that the prompt becomes visible with its texts and handlers already in place.
    SetShown(true);
}

void globalTipsNode::PressQuit() {
    ENGINE_SLOT(globalTipsNode, PressQuit);
    if (!mShown || !mQuitHandler) return;
    auto handler = mQuitHandler;
    handler();
}

void globalTipsNode::PressAction() {
    ENGINE_SLOT(globalTipsNode, PressAction);
    if (!mShown || !mActionHandler) return;
    // Runs a copy: the action may lead to another prompt, and SetTipData would then assign to the
    // member while its function is still running.
    auto handler = mActionHandler;
    handler();
}

void globalTipsNode::OnClickQuit() {
    ENGINE_SLOT(globalTipsNode, OnClickQuit);
    engine::Application::Quit();
}

void globalTipsNode::OnClickReconnect() {
    ENGINE_SLOT(globalTipsNode, OnClickReconnect);
    // Hidden before the restart, so that a prompt raised during Initialize stays on screen.
    SetShown(false);
    ResUpdateManager::Instance().Initialize();
}

std::string globalTipsNode::StoreUrl() {
    ENGINE_SLOT_STATIC(globalTipsNode, StoreUrl);
    return "https://" + engine::Config::GetString("content.storeHost", "play.google.com") +
           "/store/apps/details?id=com.brelka.rummy";
}

void globalTipsNode::OnClickUpdate() {
    ENGINE_SLOT(globalTipsNode, OnClickUpdate);
    engine::Application::OpenURL(StoreUrl());
    engine::Application::Quit();
}

// Prepares a repair for the next start. The empty version record makes the stored bundles count as
// out of date; if writing it fails, that is logged and the unzip key is still deleted before
// quitting.
void globalTipsNode::OnClickRepair() {
    ENGINE_SLOT(globalTipsNode, OnClickRepair);
    const std::string path = engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1;
    if (auto written = engine::AssetFiles::WriteFileAtomic(path, VersionManager::CreateNullVersionFile()); !written)
        engine::Log::Error("failed to write the empty version record: " + written.error().message);
    // The next start copies the packaged bundles again instead of opening the damaged ones.
    engine::Settings::DeleteKey(ResUtil::unzipKey);
    engine::Application::Quit();
}

}  // namespace poke
