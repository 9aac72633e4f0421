#pragma once

#include <functional>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Everything the login views ask of the login manager and of the back-key
// confirm box, in one place. The views never reach the manager directly: the
// start-up binds these hooks (`SetLoginHook`, `SetLogoutHook`,
// `SetQuitConfirmHook`); tests bind recorders. An unbound login or logout
// hook logs and does nothing. Main thread.
class LoginViewActions {
public:
    // The manager's login types and its waiting-mask presentation, by value.
    enum LoginType : int { eGuist = 0, eGoogle = 1, eFaceBook = 2, eApple = 3 };
    static constexpr int eHideMs = 2;

    using LoginHook = std::function<void(int loginType, int effect)>;
    using LogoutHook = std::function<void()>;
    // Fills the back-key confirm box with localised texts and an OK action (no
    // cancel action); false when no box can be made.
    using QuitConfirmHook = std::function<bool(const std::string& title, const std::string& content,
                                               const std::string& ok, const std::string& cancel,
                                               std::function<void()> okAction)>;

    static void SetLoginHook(LoginHook hook);
    static void SetLogoutHook(LogoutHook hook);
    static void SetQuitConfirmHook(QuitConfirmHook hook);

    // `LoginMgr.Login(type, effect)`.
    static void Login(int loginType, int effect);
    // `LoginMgr.Logout()`: closes every view and opens the login screen.
    static void Logout();
    // Without a bound box the common message box asks instead, while a UI
    // camera is there to draw it; false when nothing could ask.
    static bool ConfirmQuit(const std::string& title, const std::string& content, const std::string& ok,
                            const std::string& cancel, std::function<void()> okAction);

    static void ResetForTests();
};

}  // namespace poke
