#pragma once

#include <string>

#include "client/core/Singleton.h"

namespace poke {

// The phone's utility calls (country, clipboard, Wi-Fi address, keyboard,
// toasts, other apps), answered by the engine's desktop stand-ins. Released
// at logout. Main thread only.
class AndroidUtil : public Singleton<AndroidUtil> {
    friend class Singleton<AndroidUtil>;

public:
    static constexpr const char* kWhatsAppPackage = "com.whatsapp";

    void OpenApp(const std::string& package);
    void CopyStr(const std::string& text);
    std::string PasteStr();
    // Empty when the device has none.
    std::string GetWifiMacAddr();
    void HideSoftKeyboard();
    std::string AndroidGetContry();
    void ShowToast(const std::string& text);
    bool HasWhatsApp();
    void InviteWhatsApp(const std::string& text);
    void Invite(const std::string& text);

private:
    AndroidUtil() = default;
};

// Which app to open.
enum class AppFlag : int { facebook = 0, whatsapp = 1 };

// The front that sharing and the invitation code use. Released at logout.
class SDKUtil : public Singleton<SDKUtil> {
    friend class Singleton<SDKUtil>;

public:
    // "com.facebook.katana", "com.whatsapp", else empty.
    static std::string PackageOf(AppFlag flag);
    void OpenApp(AppFlag flag);
    void CopyStrShearPlate(const std::string& text);
    std::string GetTextFromClipboard();

private:
    SDKUtil() = default;
};

}  // namespace poke
