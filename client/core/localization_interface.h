#pragma once

#include <memory>
#include <string>

namespace poke {

// The Lua language table as the client reads it: the text in column key2 of row key1.
class localization_interface {
public:
    virtual ~localization_interface() = default;
    virtual std::string GetStr(const std::string& key1, const std::string& key2) = 0;
};

// How a language table reaches the client; bound to the configuration Lua
// environment by the Lua manager.
class ILanguageTableSource {
public:
    virtual ~ILanguageTableSource() = default;
    // Whether the text asset with this key exists.
    virtual bool HasAsset(const std::string& assetKey) = 0;
    // Runs `chunk` (named "chunk") in the configuration environment and binds
    // its global `localization`; none when that fails.
    virtual std::shared_ptr<localization_interface> RunAndBind(const std::string& chunk) = 0;
};

// What switching the language asks of the settings and the toast.
class ILocalizationHost {
public:
    virtual ~ILocalizationHost() = default;
    // Stores the UI language.
    virtual void StoreLanguage(const std::string& name) = 0;
    // Shows a toast for `seconds`.
    virtual void ShowTips(const std::string& text, float seconds) = 0;
};

}  // namespace poke
