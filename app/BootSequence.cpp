/*
 * Runs the launch as a chain of callbacks. Start begins the resource update, whose hook calls
 * UpdateDown; that posts LaunchEntry, which gives GameEnter the hooks for booting the
 * configuration and for what follows it. An update flag overridden in Start is put back by the
 * destructor.
 */
#include "app/BootSequence.h"

#include <cstdio>
#include <string>

#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "client/content/assets/PublishType.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/core/CustomDebug.h"
#include "client/content/assets/ResUtil.h"
#include "client/glue/startup/GameEnter.h"
#include "engine/device/LaterFrame.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"

namespace poke {

BootSequence::~BootSequence() {
    // The hook holds a pointer to this object, so it must be gone first.
    ResUpdateManager::SetUpdateDownHook(nullptr);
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
    // The second condition keeps a repeated Start from saving the override as the original value.
    if (!updateLaunch.empty() && !mStoredUpdateFlag) {
        // The conditional yields an optional int, so without a stored key the outer optional is
        // still set, around an empty one. That is how the destructor knows to delete the key.
        mStoredUpdateFlag = engine::Settings::HasKey(ResUtil::updateLaunchKey)
                                ? std::optional<int>(engine::Settings::GetInt(ResUtil::updateLaunchKey))
                                : std::nullopt;
        ResUpdateManager::SetUpdateFlag(updateLaunch != "0");
    }
    GameEnter::PrepareUiShaders();
    ResUpdateManager::SetUpdateDownHook([this] { UpdateDown(); });
    ResUpdateManager::RemoveStaleTemporaries();
    ResUpdateManager::Instance().Initialize();
}

void BootSequence::UpdateDown() {
    if (mLaunched) return;
    mLaunched = true;
    // The update hands over inside its own step; the entry starts a frame later.
    engine::LaterFrame::Post([this] { LaunchEntry(); });
}

void BootSequence::LaunchEntry() {
    GameEnter::Hooks hooks;
    hooks.startLua = [this] { return StartConfiguration(); };
    // The callback is looked up when the step runs, but mAutoLogin is copied below, so
    // SetAfterConfiguration must come before this to hold back the login.
    hooks.afterStep1 = [this] {
        if (mAfterConfiguration) mAfterConfiguration();
    };
    // A sample screen (`--scene`) stands in for the login.
    hooks.autoLogin = mAutoLogin;
    // The server environment: production unless the configuration names another.
    const int env = static_cast<int>(engine::Config::GetInt("net.environment", mNetConnectType));
    GameEnter::LaunchMainLogic(PublishTypeHolder::Get(), env, std::move(hooks));
}

bool BootSequence::StartConfiguration() {
    // Set before the result is known, so LuaStarted stays true after a failed boot; the return
    // value tells the two apart.
    mLuaStarted = true;
    const bool booted = ClientServices::StartConfigLua();
    if (booted) {
        const std::string said = ContentSetup::BundlesOpen()
                                     ? "configuration booted from bundles (" +
                                           std::to_string(ContentSetup::BundleTextLoads()) +
                                           " text assets from config_bundle)"
                                     : std::string("configuration booted from the built-in folders");
        CustomDebug::Log(said);
        std::fprintf(stderr, "cardroom: %s\n", said.c_str());
    }
    return booted;
}

}  // namespace poke
