#include "engine/device/DeviceBridge.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <memory>

#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

constexpr const char* kDefaultCountry = "IN";

struct BridgeState {
    std::string clipboard;
    std::shared_ptr<DeviceBridge::ToastSink> toastSink;
    std::deque<std::string> toasts;
    int hideKeyboard = 0;
    int vibrations = 0;

    BridgeState() {
        Engine::Instance().AddResetHandler([this] {
            clipboard.clear();
            toastSink.reset();
            toasts.clear();
            hideKeyboard = 0;
            vibrations = 0;
        });
    }
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Two letters, upper-cased; empty otherwise.
std::string AsCountry(std::string_view text) {
    if (text.size() != 2 || !IsLetter(text[0]) || !IsLetter(text[1])) return {};
    std::string out;
    for (char c : text) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

bool WindowIsUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string DeviceBridge::CountryFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-Script-TERRITORY
    const auto end = locale.find_first_of(".@");
    const std::string_view tags = locale.substr(0, end);
    size_t start = tags.find_first_of("_-");
    while (start != std::string_view::npos) {
        const size_t next = tags.find_first_of("_-", start + 1);
        const std::string_view tag =
            tags.substr(start + 1, next == std::string_view::npos ? std::string_view::npos : next - start - 1);
        // Script subtags ("Hant") are four letters; region numbers ("419") name no country.
        if (std::string country = AsCountry(tag); !country.empty()) return country;
        start = next;
    }
    return {};
}

std::string DeviceBridge::Country() {
    const std::string setting = Config::GetString("device.country", "");
    if (!setting.empty()) {
        if (std::string country = AsCountry(setting); !country.empty()) return country;
        Log::Fail("read the setting device.country", "\"" + setting + "\" is not a two-letter country code");
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string country = CountryFromLocale(value);
            return country.empty() ? kDefaultCountry : country;
        }
    }
    return kDefaultCountry;
}

std::string DeviceBridge::WifiAddress() { return Config::GetString("device.wifiAddress", ""); }

std::string DeviceBridge::UniqueId() { return Device::UniqueIdentifier(); }

void DeviceBridge::CopyText(const std::string& text) {
    State().clipboard = text;
    if (WindowIsUp() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Fail("copy to the desktop clipboard", SDL_GetError());
}

std::string DeviceBridge::PasteText() {
    if (!WindowIsUp()) return State().clipboard;
    // The desktop's clipboard is the truth while a window is up: the player may
    // have copied an invitation code in another program.
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

void DeviceBridge::SetToastSink(ToastSink sink) {
    if (sink)
        State().toastSink = std::make_shared<ToastSink>(std::move(sink));
    else
        State().toastSink.reset();
}

void DeviceBridge::ShowToast(const std::string& text) {
    auto& state = State();
    state.toasts.push_back(text);
    while (state.toasts.size() > kToastsKept) state.toasts.pop_front();
    if (const auto sink = state.toastSink) (*sink)(text);
}

std::vector<std::string> DeviceBridge::ShownToasts() {
    return {State().toasts.begin(), State().toasts.end()};
}

void DeviceBridge::HideKeyboard() { ++State().hideKeyboard; }

int DeviceBridge::HideKeyboardCount() { return State().hideKeyboard; }

void DeviceBridge::Vibrate() { ++State().vibrations; }

int DeviceBridge::VibrateCount() { return State().vibrations; }

}  // namespace engine
