#pragma once

#include <string>

namespace engine {

// The key-value settings store: one SQLite database "settings.db" in the
// persistent data folder, opened on first use. Every set is committed at
// once, so a crash loses nothing that a set has returned from. A value read
// with another type than it was stored with reads as the default.
// Keys and values only ever travel as statement parameters. A damaged file
// is moved aside as "settings.db.damaged-<UTC time>" and a new store made; a
// busy, locked or unreadable one is left alone and this session's settings
// live in memory only.
class Settings {
public:
    static bool HasKey(const std::string& key);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);

    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Closes the database; the next call opens it again from the persistent
    // data folder as it is then (tests switch folders this way).
    static void Close();
};

}  // namespace engine
