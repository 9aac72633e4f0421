/*
 * Passes answers from the platform side on to the client's own messages. Awake installs the
 * receiver, Receive chooses a handler by method name, and GoogleLogin sends its text out as
 * eGoogleLogin. OnDestroy empties the receiver again.
 */
#include "client/bridge/Android2TarvoMessage.h"

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "engine/device/PlatformMessages.h"
#include "engine/scene/Handle.h"

namespace poke {

void Android2TarvoMessage::Awake() {
    ENGINE_SLOT_OVERRIDE(Android2TarvoMessage, engine::Component, Awake);
    engine::Handle<Android2TarvoMessage> self(this);
    engine::PlatformMessages::SetReceiver([self](const std::string& method, const std::string& text) {
        // The handle gives null once the component is gone, so a late answer is dropped.
        if (auto* receiver = self.Get()) receiver->Receive(method, text);
    });
}

void Android2TarvoMessage::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(Android2TarvoMessage, engine::Component, OnDestroy);
    engine::PlatformMessages::SetReceiver({});
}

void Android2TarvoMessage::Receive(const std::string& method, const std::string& text) {
    ENGINE_SLOT(Android2TarvoMessage, Receive, method, text);
    if (method == "GoogleLogin") {
        GoogleLogin(text);
        return;
    }
    // Method names must match exactly, case included; anything else is logged and goes no further.
    CustomDebug::LogWarning("platform answer to an unknown method dropped: " + method);
}

void Android2TarvoMessage::GoogleLogin(const std::string& text) {
    ENGINE_SLOT(Android2TarvoMessage, GoogleLogin, text);
    MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, text);
}

}  // namespace poke
