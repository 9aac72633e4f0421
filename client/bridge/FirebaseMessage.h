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

// The analytics event names (no client code logs them on a desktop).
struct FirebaseAnalytics {
    static constexpr const char* COMPLE10TUTORIAL = "complete10tutorial";
    static constexpr const char* COMPLE13TUTORIAL = "complete13tutorial";
    static constexpr const char* CLICK13PLAYNOW = "click13playnow";
    static constexpr const char* CLICK10PLAYNOW = "click10playnow";
    static constexpr const char* CLICKPRIVATECONFIRM = "click_private_confirm";
    static constexpr const char* CLICKADWATCH = "click_ad_watch";
    static constexpr const char* CLICKINVITE = "click_invite";
};

}  // namespace poke
