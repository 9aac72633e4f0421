#pragma once

#include <string>

#include "client/core/MonoSingleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The receiver of the platform's answers: its object "poke.Android2TarvoMessage"
// is the receiver name handed to the plug-ins, and each answer arrives as a
// method name and a text. Survives logout. Main thread only.
class Android2TarvoMessage : public MonoSingleton<Android2TarvoMessage> {
public:
    void Awake() override;
    void OnDestroy() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(Android2TarvoMessage, poke::MonoSingleton<poke::Android2TarvoMessage>, ReleaseIns);
    }

    // One answer by method name; an unknown method is logged (by name only:
    // the text may carry a token) and dropped.
    void Receive(const std::string& method, const std::string& text);
    // The Google sign-in answer: posted as eGoogleLogin with the text.
    void GoogleLogin(const std::string& text);
};

}  // namespace poke
