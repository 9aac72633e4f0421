#include "app/BootSequence.h"

#include <cstdio>
#include <string>

#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "client/content/assets/PublishType.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/core/CustomDebug.h"
#include "client/content/assets/ResUtil.h"
#include "client/core/MsgMgr.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"

namespace poke {

BootSequence::~BootSequence() {
    ResUpdateManager::SetUpdateDownHook(nullptr);
    if (mWaitingForBundles && MsgMgr::HasInstance())
        MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, this);
    if (mStoredUpdateFlag) {
        if (*mStoredUpdateFlag)
            engine::Settings::SetInt(ResUtil::updateLaunchKey, **mStoredUpdateFlag);
        else
            engine::Settings::DeleteKey(ResUtil::updateLaunchKey);
    }
}

void BootSequence::Start() {
    // The chain reads the stored flag.
    const std::string updateLaunch = engine::Config::GetString("updateLaunch", "");
    if (!updateLaunch.empty() && !mStoredUpdateFlag) {
        mStoredUpdateFlag = engine::Settings::HasKey(ResUtil::updateLaunchKey)
                                ? std::optional<int>(engine::Settings::GetInt(ResUtil::updateLaunchKey))
                                : std::nullopt;
        ResUpdateManager::SetUpdateFlag(updateLaunch != "0");
    }
    ResUpdateManager::SetUpdateDownHook([this] { UpdateDown(); });
    ResUpdateManager::RemoveStaleTemporaries();
    ResUpdateManager::Instance().Initialize();
}

void BootSequence::UpdateDown() {
    if (PublishTypeHolder::Get() != PublishType::MobileAssetBundle) {
        StartConfiguration();
        return;
    }
    if (mWaitingForBundles || mLuaStarted) return;
    mWaitingForBundles = true;
    MsgMgr::Instance().Regist(eMsg::eUpdateResAndLoadRes, this);
    AssetBundleManager::Instance().Initialize();
}

bool BootSequence::HandleMsg(int32_t, eMsg ms, const std::any&) {
    if (ms != eMsg::eUpdateResAndLoadRes) return true;
    // Once: a second message finds nobody registered.
    MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, this);
    mWaitingForBundles = false;
    StartConfiguration();
    return true;
}

void BootSequence::StartConfiguration() {
    if (mLuaStarted) return;
    mLuaStarted = true;
    // The card views are made from the content, so the pool starts once the
    // bundles are open; it makes them over the next frames.
    PrefabPreLoad::Instance();
    const bool booted = ClientServices::StartConfigLua();
    const bool bundles = ContentSetup::BundlesOpen();
    if (!booted) {
        CustomDebug::LogError("failed to boot the configuration Lua: its tables are not bound");
    } else {
        const std::string said = bundles ? "configuration booted from bundles (" +
                                               std::to_string(ContentSetup::BundleTextLoads()) +
                                               " text assets from config_bundle)"
                                         : std::string("configuration booted from the built-in folders");
        CustomDebug::Log(said);
        std::printf("cardroom: %s\n", said.c_str());
        ClientServices::ApplyStoredLanguage();
    }
    // The wait mask stands on the UI root and its template comes with the content.
    ClientServices::CreateWaitMask();
    if (mAfterConfiguration) mAfterConfiguration();
}

}  // namespace poke
