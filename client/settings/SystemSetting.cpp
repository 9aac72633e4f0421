/*
 * Keeps seven on/off switches and a language name in the engine's key-value settings, with each
 * switch mirrored in a member boolean. Init fills the mirrors from the store; after that the
 * getters answer from the mirror alone, while the setters change mirror and store together. Sound,
 * music and anti-aliasing also push the new state to the subsystem concerned. The language has no
 * mirror and goes to the store on every call.
 */
#include "client/settings/SystemSetting.h"

#include <array>
#include <memory>

#include "client/content/AudioMgr.h"
#include "client/content/lua/XLuaMgr.h"
#include "engine/device/DeviceQuality.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {

using Setter = void (SystemSetting::*)(bool);

// The switches by the key the setting rows address them with.
struct KeyedSetter {
    const char* key;
    // The void(bool) type selects the setter from each overloaded getter and setter pair when the
    // table takes the member's address.
    Setter set;
};

}  // namespace

void SystemSetting::Init() {
    ENGINE_SLOT_OVERRIDE(SystemSetting, poke::SingleBase, Init);
    SingleBase::Init();
    InitData();
}

// Fills the mirrors directly instead of through the setters, so loading neither writes defaults
// back to the store nor touches audio or anti-aliasing.
void SystemSetting::InitData() {
    ENGINE_SLOT(SystemSetting, InitData);
    mSound_ = GetValue(kSoundKey);
    mVibration_ = GetValue(kVibrationKey);
    mMusic_ = GetValue(kMusicKey);
    mNotifications_ = GetValue(kNotificationsKey);
    mFriendsRequest_ = GetValue(kFriendsRequestKey);
    mChallengeRequest_ = GetValue(kChallengeRequestKey);
    mAnti_ = GetValue(kAntiKey);
}

// A key that was never stored counts as on, so all seven switches start on with an empty store. A
// stored 0 reads as off, any other number as on.
bool SystemSetting::GetValue(const std::string& name) {
    ENGINE_SLOT(SystemSetting, GetValue, name);
    if (!engine::Settings::HasKey(name)) return true;
    return engine::Settings::GetInt(name, 1) != 0;
}

// Runs the full setter, side effects included: kMusicKey with false clears mMusic_, stores 0 and
// disables background sound. A key outside the table changes nothing.
void SystemSetting::SetValue(const std::string& key, bool isOpen) {
    ENGINE_SLOT(SystemSetting, SetValue, key, isOpen);
    static const std::array<KeyedSetter, 7> kSetters = {{
        {kSoundKey, &SystemSetting::Sound},
        {kVibrationKey, &SystemSetting::Vibration},
        {kMusicKey, &SystemSetting::Music},
        {kNotificationsKey, &SystemSetting::Notifications},
        {kFriendsRequestKey, &SystemSetting::FriendsRequest},
        {kChallengeRequestKey, &SystemSetting::ChallengeRequest},
        {kAntiKey, &SystemSetting::Anti},
    }};
    for (const KeyedSetter& s : kSetters) {
        if (key == s.key) {
            (this->*s.set)(isOpen);
            return;
        }
    }
}

void SystemSetting::Store(const char* key, bool on) {
    ENGINE_SLOT_STATIC(SystemSetting, Store, key, on);
    engine::Settings::SetInt(key, on ? 1 : 0);
}

// A stored name wins; otherwise the device language's row is tried, then the English one. A name
// found this way is stored, so later calls return it even if the device language changes.
std::string SystemSetting::mLanguage() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, mLanguage, "()");
    if (engine::Settings::HasKey(kLanguageKey)) return engine::Settings::GetString(kLanguageKey);
    // Leaving here stores nothing, so a later call can still resolve the language once the Lua
    // manager exists.
    if (!XLuaMgr::HasInstance()) return {};
    // A broken table raises to the caller, which is a boundary.
    const std::shared_ptr<lua_table_interface> table = XLuaMgr::Instance().language_country();
    if (!table) return {};
    for (const engine::SystemLanguage system : {engine::Device::Language(), engine::SystemLanguage::English}) {
        const int row = static_cast<int>(system);
        if (!table->ContainKey_int(row)) continue;
        std::string name = table->GetStr(row, "language");
        // An empty name is returned but not stored, since a stored key would short-circuit every
        // later lookup.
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

// There is no check for an unchanged value: setting the same state again rewrites the store and
// reapplies it to the audio manager.
void SystemSetting::Sound(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Sound, "(bool)", on);
    mSound_ = on;
    Store(kSoundKey, on);
    AudioMgr::Instance().EnableEffectSound(on);
}

bool SystemSetting::Music() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Music, "()");
    return mMusic_;
}

void SystemSetting::Music(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Music, "(bool)", on);
    mMusic_ = on;
    Store(kMusicKey, on);
    AudioMgr::Instance().EnableBackgroundSound(on);
}

bool SystemSetting::Vibration() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Vibration, "()");
    return mVibration_;
}

// Changes only mirror and store; unlike Sound and Music, it notifies no other subsystem.
void SystemSetting::Vibration(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Vibration, "(bool)", on);
    mVibration_ = on;
    Store(kVibrationKey, on);
}

bool SystemSetting::Notifications() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Notifications, "()");
    return mNotifications_;
}

void SystemSetting::Notifications(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Notifications, "(bool)", on);
    mNotifications_ = on;
    Store(kNotificationsKey, on);
}

bool SystemSetting::FriendsRequest() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, FriendsRequest, "()");
    return mFriendsRequest_;
}

void SystemSetting::FriendsRequest(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, FriendsRequest, "(bool)", on);
    mFriendsRequest_ = on;
    Store(kFriendsRequestKey, on);
}

bool SystemSetting::ChallengeRequest() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, ChallengeRequest, "()");
    return mChallengeRequest_;
}

void SystemSetting::ChallengeRequest(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, ChallengeRequest, "(bool)", on);
    mChallengeRequest_ = on;
    Store(kChallengeRequestKey, on);
}

bool SystemSetting::Anti() {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Anti, "()");
    return mAnti_;
}

void SystemSetting::Anti(bool on) {
    ENGINE_SLOT_OVERLOAD(SystemSetting, Anti, "(bool)", on);
    mAnti_ = on;
    Store(kAntiKey, on);
    // The quality setting takes 2 or 0, while the store holds 1 or 0 for the same switch.
    engine::DeviceQuality::SetAntiAliasing(on ? 2 : 0);
}

}  // namespace poke
