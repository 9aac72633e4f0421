#pragma once

#include <string>

#include "client/content/ISystemSetting.h"
#include "client/core/Singleton.h"

namespace poke {

// The player's local settings as the stored settings keep them: the UI
// language ("LANGUAGE"), the sound, music and vibration switches ("sound",
// "music", "vibration", on when missing) and anti-aliasing ("anti", 1 or 0). Released at logout
// and read again on next use. Main thread only.
class SystemSetting : public Singleton<SystemSetting>, public ISystemSetting {
    friend class Singleton<SystemSetting>;

public:
    static constexpr const char* kLanguageKey = "LANGUAGE";
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kAntiKey = "anti";
    static constexpr const char* kVibrationKey = "vibration";

    void Init() override;

    // The stored language, else the configuration's `language_country` row
    // of the system language (English's when it has none), which is then
    // stored; empty when neither gives one (nothing stored).
    std::string mLanguage();
    void mLanguage(const std::string& name);

    bool Sound() override;
    // Stores the switch and tells the sound manager.
    void Sound(bool on);
    bool Music() override;
    void Music(bool on);
    bool Vibration();
    // Stores the switch; the table reads it before each buzz.
    void Vibration(bool on);
    bool Anti();
    // Stores the switch and sets 2 samples when on, none when off.
    void Anti(bool on);

private:
    SystemSetting() = default;
    bool mSound_ = true;
    bool mMusic_ = true;
    bool mVibration_ = true;
    bool mAnti_ = false;
};

}  // namespace poke
