/*
 * Builds the common part of a login-server request and reads the version, route and package values
 * that go with it. Request fills only five fields; PreLoginBase::GetLoginData adds the other three
 * from the getters here.
 */
#include "client/login/LoginData.h"

#include <charconv>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/net/NetMgr.h"
#include "engine/device/DeviceBridge.h"
#include "engine/platform/Config.h"

namespace poke {

account::Login LoginData::Request(const std::string& account, eLoginType type, const std::string& token) {
    ENGINE_SLOT_STATIC(LoginData, Request, account, type, token);
    account::Login data;
    data.set_account(account);
    data.set_token(token);
    data.set_logintype(static_cast<int32_t>(type));
    data.set_deviceid(engine::DeviceBridge::UniqueId());
    data.set_platform(1);
    return data;
}

std::string LoginData::BigVersionText() {
    ENGINE_SLOT_STATIC(LoginData, BigVersionText);
    // A text that cannot be loaded becomes an empty one, which BigVersion turns into 0.
    return AssetManager::BuiltinRes().LoadText(ResUtil::bigVerFileReadPath).value_or("");
}

int32_t LoginData::BigVersion() {
    ENGINE_SLOT_STATIC(LoginData, BigVersion);
    const std::string text = BigVersionText();
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    // Blank text must leave here, before end is used as an offset.
    if (begin == std::string::npos) return 0;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end + 1, value);
    // The whole trimmed text must be a number that fits. " 12\n" gives begin 1 and end 2, so "12"
    // is parsed to 12; "12a" stops early and gives 0, as does an overflow.
    return ec == std::errc() && ptr == text.data() + end + 1 ? value : 0;
}

int32_t LoginData::RouteId() {
    ENGINE_SLOT_STATIC(LoginData, RouteId);
    return NetMgr::Instance().mCurrentUrlKey;
}

std::string LoginData::PackageName() {
    ENGINE_SLOT_STATIC(LoginData, PackageName);
    return engine::Config::GetString("app.packageName", "com.cardroom.client");
}

}  // namespace poke
