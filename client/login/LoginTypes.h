#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace poke {

// The login routes.
enum class eLoginType : int32_t { eGuist = 0, eGoogle = 1, eFaceBook = 2, eApple = 3 };

// How one login is presented: nothing, progress on the loading view, or the wait mask.
enum class eLoginEffect : int32_t { eNone = 0, eProcessMove = 1, eHideMs = 2 };

// The one integer each login step reports: 0 success, every other value a failure.
enum eProcessState : int32_t {
    eSuccess = 0,
    eWebConnectWrong = 1,
    eWebServerWrong = 2,
    eWebClose = 3,
    eFBInitWrong = 4,
    eFBLoginWrong = 5,
    eFBGetMeWrong = 6,
    eAPLoginWrong = 7,
    eGGNotAndroid = 8,
    eGGInnerFail = 9,
    eGGException = 10,
    eLoginError = 11,
    eLoginStateError = 100,
    eServerCrashMaintain = 200,
    eEnterLoginWrong = 201,
    eEnterLobbyWrong = 202,
};

// The member name, as the stored settings and the cache key hold it.
constexpr const char* LoginTypeName(eLoginType type) {
    switch (type) {
        case eLoginType::eGuist: return "eGuist";
        case eLoginType::eGoogle: return "eGoogle";
        case eLoginType::eFaceBook: return "eFaceBook";
        case eLoginType::eApple: return "eApple";
    }
    return "";
}

constexpr std::optional<eLoginType> ParseLoginType(std::string_view name) {
    for (eLoginType t : {eLoginType::eGuist, eLoginType::eGoogle, eLoginType::eFaceBook, eLoginType::eApple})
        if (name == LoginTypeName(t)) return t;
    return std::nullopt;
}

}  // namespace poke
