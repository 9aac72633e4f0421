/*
 * Serves the sound manager and the replay from one shared instance, laying an optional in-memory
 * effects value over the stored one; music is passed through unchanged.
 */
#include "app/ReplaySound.h"

#include "client/content/AudioMgr.h"
#include "client/settings/SystemSetting.h"
#include "client/table/ReBuildGameUtil.h"

namespace poke {

ReplaySound& ReplaySound::Instance() {
    static ReplaySound sound;
    return sound;
}

void ReplaySound::Install() {
    AudioMgr::SetSystemSetting([] { return static_cast<ISystemSetting*>(&Instance()); });
    ReBuildGameUtil::SetSoundSwitch({[] { return Instance().Sound(); }, [](bool on) { Instance().SetSound(on); }});
}

bool ReplaySound::Sound() {
    return mSound_.value_or(SystemSetting::Instance().Sound());
}

bool ReplaySound::Music() {
    return SystemSetting::Instance().Music();
}

void ReplaySound::SetSound(bool on) {
    if (on == SystemSetting::Instance().Sound()) {
        mSound_.reset();
    } else {
        mSound_ = on;
    }
    // Must follow the change above: Sound() then yields the new override, or the stored value once
    // it is cleared.
    AudioMgr::Instance().EnableEffectSound(Sound());
}

}  // namespace poke
