#include "client/content/update/LoadingTextShow.h"

#include <array>
#include <utility>

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 9> kBuiltin = {{
    {"TIPS_LOADING_1", "TIME IS OVER"},
    {"TIPS_LOADING_2", "Network connection timeout. Please reconnect!"},
    {"TIPS_LOADING_3", "RECONNECT"},
    {"TIPS_LOADING_4", "WARNING"},
    {"TIPS_LOADING_5", "There is new version needs to be updated, please re-enter the game after updating."},
    {"TIPS_LOADING_6", "UPDATE"},
    {"TIPS_LOADING_7", "Disapear a error when download resources, please restart to repair it."},
    {"TIPS_LOADING_8", "Repair"},
    {"TIPS_LOADING_9", "Resource is loading, please wait..."},
}};

}  // namespace

std::string LoadingTextShow::GetString(const std::string& _key) {
    ENGINE_SLOT_STATIC(LoadingTextShow, GetString, _key);
    if (!_key.empty() && engine::Settings::HasKey(_key)) return engine::Settings::GetString(_key);
    return InnerGetNoLocal(_key);
}

std::string LoadingTextShow::InnerGetNoLocal(const std::string& _key) {
    ENGINE_SLOT_STATIC(LoadingTextShow, InnerGetNoLocal, _key);
    for (const auto& [key, text] : kBuiltin)
        if (_key == key) return text;
    return {};
}

std::vector<std::string> LoadingTextShow::GetStaticStrs() {
    ENGINE_SLOT_STATIC(LoadingTextShow, GetStaticStrs);
    std::vector<std::string> keys;
    for (const auto& entry : kBuiltin) keys.emplace_back(entry.first);
    return keys;
}

void LoadingTextShow::SetStaticStr(const std::string& _key, const std::string& _value) {
    ENGINE_SLOT_STATIC(LoadingTextShow, SetStaticStr, _key, _value);
    engine::Settings::SetString(_key, _value);
}

}  // namespace poke
