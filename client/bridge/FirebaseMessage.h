#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The push-message token. A desktop obtains none and sends none; a token
// handed in is kept in the stored settings. Survives logout.
class FirebaseMessage : public Singleton<FirebaseMessage>, public IMsg {
    friend class Singleton<FirebaseMessage>;

public:
    static constexpr const char* FIREBASETOKEN = "FIREBASETOKEN";

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(FirebaseMessage, poke::Singleton<poke::FirebaseMessage>, ReleaseIns);
    }
    void SetFirebaseToken(const std::string& token);
    // Empty when none was stored.
    std::string GetSavedToken();
    void EnableFireBase(bool enable);
    void SendToken();
    bool mCanSend() const;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    FirebaseMessage() = default;
    bool mCanSend_ = false;
};

}  // namespace poke
