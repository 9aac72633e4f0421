/*
 * Keeps the player's switches in memory and writes each change through to the stored settings.
 * Init loads the four switches, the getters answer from memory, and a setter updates the field,
 * then the store, then the subsystem that acts on it, where there is one. Init itself passes
 * nothing on to the audio manager or the anti-aliasing. The language has no field: it is looked up
 * in the store on each read.
 */
#include "client/glue/startup/SystemSetting.h"

#include <memory>

#include "client/content/AudioMgr.h"
#include "client/content/lua/XLuaMgr.h"
#include "engine/device/DeviceQuality.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace poke {

void SystemSetting::Init() {
    ENGINE_SLOT_OVERRIDE(SystemSetting, poke::SingleBase, Init);
    // Any non-zero stored number counts as on. The defaults passed here match the field
    // initialisers in the class.
    mSound_ = engine::Settings::GetInt(kSoundKey, 1) != 0;
    mMusic_ = engine::Settings::GetInt(kMusicKey, 1) != 0;
    mVibration_ = engine::Settings::GetInt(kVibrationKey, 1) != 0;
    mAnti_ = engine::Settings::GetInt(kAntiKey, 0) != 0;
}

std::string SystemSetting::mLanguage() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, mLanguage, "()");
    // A stored key wins even when its text is empty; the table is consulted only while the key is
    // missing.
    if (engine::Settings::HasKey(kLanguageKey)) return engine::Settings::GetString(kLanguageKey);
    if (!XLuaMgr::HasInstance()) return {};
    // A broken table raises to the caller, which is a boundary.
    const std::shared_ptr<lua_table_interface> table = XLuaMgr::Instance().language_country();
    if (!table) return {};
    // Candidates in order of preference. A device language without a row falls through to the
    // English row.
    for (const engine::SystemLanguage system : {engine::Device::Language(), engine::SystemLanguage::English}) {
        const int row = static_cast<int>(system);
        if (!table->ContainKey_int(row)) continue;
        std::string name = table->GetStr(row, "language");
        // The first row found ends the search even if its name is empty. An empty name is returned
        // but not stored, so the next call looks again.
        if (!name.empty()) mLanguage(name);
        return name;
    }
    return {};
}

void SystemSetting::mLanguage(const std::string& name) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, mLanguage, "(string)", name);
    engine::Settings::SetString(kLanguageKey, name);
}

bool SystemSetting::Sound() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Sound, "()");
    return mSound_;
}

void SystemSetting::Sound(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Sound, "(bool)", on);
    mSound_ = on;
    engine::Settings::SetInt(kSoundKey, on ? 1 : 0);
    AudioMgr::Instance().EnableEffectSound(on);
}

bool SystemSetting::Music() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Music, "()");
    return mMusic_;
}

void SystemSetting::Music(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Music, "(bool)", on);
    mMusic_ = on;
    engine::Settings::SetInt(kMusicKey, on ? 1 : 0);
    AudioMgr::Instance().EnableBackgroundSound(on);
}

bool SystemSetting::Vibration() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Vibration, "()");
    return mVibration_;
}

void SystemSetting::Vibration(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Vibration, "(bool)", on);
    mVibration_ = on;
    engine::Settings::SetInt(kVibrationKey, on ? 1 : 0);
}

bool SystemSetting::Anti() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Anti, "()");
    return mAnti_;
}

void SystemSetting::Anti(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Anti, "(bool)", on);
    mAnti_ = on;
    engine::Settings::SetInt(kAntiKey, on ? 1 : 0);
    engine::DeviceQuality::SetAntiAliasing(on ? 2 : 0);
}

}  // namespace poke
