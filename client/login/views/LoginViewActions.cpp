/*
 * Passes login and logout requests from the views to two replaceable functions held in one shared
 * record. Until start-up has bound them, a request ends in a logged warning, so a view can be
 * pressed without a login manager behind it.
 */
#include "client/login/views/LoginViewActions.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

struct Hooks {
    LoginViewActions::LoginHook login;
    LoginViewActions::LogoutHook logout;
};

// The record is built on first use, so binding works no matter how early in start-up it happens.
Hooks& Bound() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void LoginViewActions::SetLoginHook(LoginHook hook) {
    ENGINE_SLOT_STATIC(LoginViewActions, SetLoginHook, hook);
    Bound().login = std::move(hook);
}

void LoginViewActions::SetLogoutHook(LogoutHook hook) {
    ENGINE_SLOT_STATIC(LoginViewActions, SetLogoutHook, hook);
    Bound().logout = std::move(hook);
}

void LoginViewActions::Login(int loginType, int effect) {
    ENGINE_SLOT_STATIC(LoginViewActions, Login, loginType, effect);
    // A copy: the login may rebind the hooks while it runs.
    LoginHook hook = Bound().login;
    if (!hook) {
        CustomDebug::LogWarning("login " + std::to_string(loginType) + " pressed, but no login manager is bound");
        return;
    }
    hook(loginType, effect);
}

void LoginViewActions::Logout() {
    ENGINE_SLOT_STATIC(LoginViewActions, Logout);
    LogoutHook hook = Bound().logout;
    if (!hook) {
        CustomDebug::LogWarning("logout asked, but no login manager is bound");
        return;
    }
    hook();
}

// Assigning a fresh record unbinds both hooks at once, so no recorder leaks into the next test.
void LoginViewActions::ResetForTests() { Bound() = Hooks{}; }

}  // namespace poke
