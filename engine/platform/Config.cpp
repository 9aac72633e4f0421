/*
 * Keeps settings as text in one mutex-guarded map and converts them to numbers only when they are
 * read. Command-line pairs go through the same Set as other callers, so the last write to a key
 * wins.
 */
#include "engine/platform/Config.h"

#include <charconv>
#include <map>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct ConfigState {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

ConfigState& State() {
    static ConfigState state;
    return state;
}

// Splits at the first '=', so "a=b=c" stores "b=c" under "a" and "a=" stores an empty value; "=b"
// is refused.
bool TakePair(const std::string& pair) {
    const auto eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
        Log::Fail("read the option --set " + pair, "expected key=value");
        return false;
    }
    Config::Set(pair.substr(0, eq), pair.substr(eq + 1));
    return true;
}

}  // namespace

int Config::GetInt(const std::string& key, int defaultValue) {
    std::string text;
    {
        // The text is copied out and the lock released before parsing, because Log::Fail runs
        // captures on this thread and one that reads a setting would deadlock.
        std::lock_guard lock(State().mutex);
        auto it = State().values.find(key);
        if (it == State().values.end()) return defaultValue;
        text = it->second;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12px" parses as 12 but stops at 'p', so the default is
    // returned. Empty and out-of-range text fail through ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Log::Fail("read the setting " + key, "\"" + text + "\" is not a whole number");
        return defaultValue;
    }
    return value;
}

std::string Config::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(State().mutex);
    auto it = State().values.find(key);
    return it == State().values.end() ? defaultValue : it->second;
}

void Config::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(State().mutex);
    State().values[key] = value;
}

// Takes no lock itself, since the text overload locks the non-recursive mutex.
void Config::Set(const std::string& key, int value) { Set(key, std::to_string(value)); }

void Config::Clear(const std::string& key) {
    std::lock_guard lock(State().mutex);
    State().values.erase(key);
}

void Config::ClearAll() {
    std::lock_guard lock(State().mutex);
    State().values.clear();
}

std::vector<std::string> Config::ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        if (i > 0 && arg == "--set") {
            if (i + 1 < argc) {
                // Advancing i consumes the pair even when TakePair refuses it, so a malformed pair
                // does not show up in the returned arguments.
                TakePair(argv[++i]);
            } else {
                Log::Fail("read the option --set", "no key=value follows");
            }
        } else if (i > 0 && arg.rfind("--set=", 0) == 0) {
            TakePair(arg.substr(6));
        } else {
            rest.push_back(arg);
        }
    }
    return rest;
}

}  // namespace engine
