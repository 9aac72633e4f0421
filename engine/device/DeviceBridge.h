#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the phone's utility plug-ins tell and do, answered as this desktop
// can. Main thread (the desktop clipboard is the window's).
class DeviceBridge {
public:
    // Two upper-case letters: the setting "device.country" when it is two
    // letters, else the territory of the locale (LC_ALL, LC_MESSAGES, LANG),
    // else "IN".
    static std::string Country();
    // The territory of a locale text ("en_IN.UTF-8", "en-IN" -> "IN"); empty
    // when it names none.
    static std::string CountryFromLocale(std::string_view locale);

    // The setting "device.wifiAddress"; empty by default, so callers use the
    // device's unique identifier instead.
    static std::string WifiAddress();
    // A random id made once per install and kept in the settings store.
    static std::string UniqueId();

    // In memory; with a window up (SDL's video subsystem) the desktop's
    // clipboard is written too and read instead.
    static void CopyText(const std::string& text);
    static std::string PasteText();

    // A short platform notice: recorded, and handed to the sink the client
    // installs (its toast view) when there is one.
    using ToastSink = std::function<void(const std::string& text)>;
    static void SetToastSink(ToastSink sink);
    static void ShowToast(const std::string& text);
    // The newest toasts shown, oldest first (at most kToastsKept).
    static std::vector<std::string> ShownToasts();
    static constexpr size_t kToastsKept = 64;

    // No soft keyboard on a desktop: the request is counted.
    static void HideKeyboard();
    static int HideKeyboardCount();

    // No motor on a desktop: each short buzz is counted, so a caller's
    // vibration can be checked.
    static void Vibrate();
    static int VibrateCount();
};

}  // namespace engine
