/*
 * Stores the push token in the settings and notes a successful login; enabling and sending hold
 * nothing but their patch slots.
 */
#include "client/bridge/FirebaseMessage.h"

#include "client/core/CustomDebug.h"
#include "engine/platform/Settings.h"

namespace poke {

void FirebaseMessage::SetFirebaseToken(const std::string& token) {
    ENGINE_SLOT(FirebaseMessage, SetFirebaseToken, token);
    // Logs the event without the token itself.
    CustomDebug::LogWarning("Set firebase token!");
    engine::Settings::SetString(FIREBASETOKEN, token);
}

std::string FirebaseMessage::GetSavedToken() {
    ENGINE_SLOT(FirebaseMessage, GetSavedToken);
    return engine::Settings::GetString(FIREBASETOKEN, "");
}

void FirebaseMessage::EnableFireBase(bool enable) { ENGINE_SLOT(FirebaseMessage, EnableFireBase, enable); }

void FirebaseMessage::SendToken() { ENGINE_SLOT(FirebaseMessage, SendToken); }

bool FirebaseMessage::mCanSend() const {
    ENGINE_SLOT(FirebaseMessage, mCanSend);
    return mCanSend_;
}

bool FirebaseMessage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(FirebaseMessage, HandleMsg, sender, ms, extra);
    // The flag is raised before SendToken() runs, and nothing here lowers it again. Returning
    // false leaves the message unconsumed.
    if (ms == eMsg::eLoginSuc) {
        mCanSend_ = true;
        SendToken();
    }
    return false;
}

}  // namespace poke
