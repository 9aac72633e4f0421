#pragma once

#include <string>

#include "client/content/ISystemSetting.h"
#include "client/core/Singleton.h"

namespace poke {

// The player's local switches and UI language, kept in the stored settings
// so they outlive logins and restarts: seven switches stored as 1 or 0 under
// their keys (a missing key, or any stored value but 0, reads on) and the
// language code ("LANGUAGE"). Every setter writes through, so the stored key
// and the value in memory agree. Released at logout and read again on next
// use. Main thread only.
class SystemSetting : public Singleton<SystemSetting>, public ISystemSetting {
    friend class Singleton<SystemSetting>;

public:
    static constexpr const char* kLanguageKey = "LANGUAGE";
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kVibrationKey = "vibration";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kNotificationsKey = "notifications";
    static constexpr const char* kFriendsRequestKey = "friendsRequest";
    static constexpr const char* kChallengeRequestKey = "challengeRequest";
    static constexpr const char* kAntiKey = "anti";

    void Init() override;
    // Loads the seven switches from the store, in the order of the keys above.
    void InitData();

    // The stored language, else the configuration's `language_country` row
    // of the system language (English's when it has none), which is then
    // stored; empty when neither gives one (nothing stored).
    std::string mLanguage();
    void mLanguage(const std::string& name);

    // The stored switch `name`, not the value in memory: on when missing.
    bool GetValue(const std::string& name);
    // The setter of the switch keyed `key`; an empty or unknown key does nothing.
    void SetValue(const std::string& key, bool isOpen);

    bool Sound() override;
    // Stores the switch and tells the sound manager.
    void Sound(bool on);
    bool Vibration();
    // Stores the switch; the table reads it before each buzz.
    void Vibration(bool on);
    bool Music() override;
    void Music(bool on);
    // Stored only: the settings view shows the server's push state instead.
    bool Notifications();
    void Notifications(bool on);
    // The lobby shows a friend request's pop-up only while this is on.
    bool FriendsRequest();
    void FriendsRequest(bool on);
    // The lobby shows a private-game invitation only while this is on.
    bool ChallengeRequest();
    void ChallengeRequest(bool on);
    bool Anti();
    // Stores the switch and sets 2 samples when on, none when off.
    void Anti(bool on);

private:
    SystemSetting() = default;
    static void Store(const char* key, bool on);

    bool mSound_ = true;
    bool mVibration_ = true;
    bool mMusic_ = true;
    bool mNotifications_ = true;
    bool mFriendsRequest_ = true;
    bool mChallengeRequest_ = true;
    bool mAnti_ = true;
};

}  // namespace poke
