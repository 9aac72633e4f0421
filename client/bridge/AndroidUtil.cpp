/*
 * Answers the phone's utility calls on a desktop. Clipboard, Wi-Fi address, keyboard, country and
 * toast go straight to DeviceBridge, while opening an app and inviting only write a log line.
 * SDKUtil keeps no state and forwards to the AndroidUtil singleton, after turning a flag into a
 * package name where an app is to be opened.
 */
#include "client/bridge/AndroidUtil.h"

#include "client/core/CustomDebug.h"
#include "engine/device/DeviceBridge.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void AndroidUtil::OpenApp(const std::string& package) {
    ENGINE_SLOT(AndroidUtil, OpenApp, package);
    // A desktop has no other apps to open.
    CustomDebug::Log("open app asked: " + package);
}

void AndroidUtil::CopyStr(const std::string& text) {
    ENGINE_SLOT(AndroidUtil, CopyStr, text);
    engine::DeviceBridge::CopyText(text);
}

std::string AndroidUtil::PasteStr() {
    ENGINE_SLOT(AndroidUtil, PasteStr);
    return engine::DeviceBridge::PasteText();
}

std::string AndroidUtil::GetWifiMacAddr() {
    ENGINE_SLOT(AndroidUtil, GetWifiMacAddr);
    return engine::DeviceBridge::WifiAddress();
}

void AndroidUtil::HideSoftKeyboard() {
    ENGINE_SLOT(AndroidUtil, HideSoftKeyboard);
    engine::DeviceBridge::HideKeyboard();
}

std::string AndroidUtil::AndroidGetContry() {
    ENGINE_SLOT(AndroidUtil, AndroidGetContry);
    return engine::DeviceBridge::Country();
}

void AndroidUtil::ShowToast(const std::string& text) {
    ENGINE_SLOT(AndroidUtil, ShowToast, text);
    engine::DeviceBridge::ShowToast(text);
}

// A fixed answer that matches InviteWhatsApp below, which sends nothing.
bool AndroidUtil::HasWhatsApp() {
    ENGINE_SLOT(AndroidUtil, HasWhatsApp);
    return false;
}

// The caller gets no sign that nothing was sent, and the invitation text is left out of the log.
void AndroidUtil::InviteWhatsApp(const std::string& text) {
    ENGINE_SLOT(AndroidUtil, InviteWhatsApp, text);
    CustomDebug::Log("WhatsApp invitation asked; no WhatsApp on a desktop");
}

void AndroidUtil::Invite(const std::string& text) {
    ENGINE_SLOT(AndroidUtil, Invite, text);
    CustomDebug::Log("invitation asked; a desktop has no share sheet");
}

// A value outside the enum, such as 2 cast to AppFlag, matches no case and gives the empty string.
std::string SDKUtil::PackageOf(AppFlag flag) {
    ENGINE_SLOT_STATIC(SDKUtil, PackageOf, flag);
    switch (flag) {
        case AppFlag::facebook: return "com.facebook.katana";
        case AppFlag::whatsapp: return AndroidUtil::kWhatsAppPackage;
    }
    return {};
}

void SDKUtil::OpenApp(AppFlag flag) {
    ENGINE_SLOT(SDKUtil, OpenApp, flag);
    // The package is not checked here: an unknown flag still reaches AndroidUtil, with an empty
    // name.
    AndroidUtil::Instance().OpenApp(PackageOf(flag));
}

void SDKUtil::CopyStrShearPlate(const std::string& text) {
    ENGINE_SLOT(SDKUtil, CopyStrShearPlate, text);
    AndroidUtil::Instance().CopyStr(text);
}

std::string SDKUtil::GetTextFromClipboard() {
    ENGINE_SLOT(SDKUtil, GetTextFromClipboard);
    return AndroidUtil::Instance().PasteStr();
}

}  // namespace poke
