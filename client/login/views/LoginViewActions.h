#pragma once

#include <functional>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Everything the login views ask of the login manager, in one place. The
// views never reach the manager directly: the start-up binds the hooks
// (`SetLoginHook`, `SetLogoutHook`); tests bind recorders. An unbound hook
// logs and does nothing. Main thread.
class LoginViewActions {
public:
    // The manager's login types and its waiting-mask presentation, by value.
    enum LoginType : int { eGuist = 0, eGoogle = 1, eFaceBook = 2, eApple = 3 };
    static constexpr int eHideMs = 2;

    using LoginHook = std::function<void(int loginType, int effect)>;
    using LogoutHook = std::function<void()>;

    static void SetLoginHook(LoginHook hook);
    static void SetLogoutHook(LogoutHook hook);

    // `LoginMgr.Login(type, effect)`.
    static void Login(int loginType, int effect);
    // `LoginMgr.Logout()`: closes every view and opens the login screen.
    static void Logout();

    static void ResetForTests();
};

}  // namespace poke
