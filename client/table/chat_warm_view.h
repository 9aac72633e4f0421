#pragma once

#include <functional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The chat rules a player agrees to once before the global chat opens.
class chat_warm_view : public UIBase {
public:
    static constexpr const char* kName = "chat_warm_view";
    static constexpr int kClickSound = 2;

    // The stored key of the local player's agreement: role id + "chatWarm".
    static std::string AgreedKey();
    // Runs `agreeDown` at once (false) when the player has agreed before;
    // otherwise opens the notice (true), whose agree button records the
    // agreement, closes it and then runs `agreeDown`.
    static bool ShowChatWarm(std::function<void()> agreeDown);

    void OnCreate() override;
    void OnAgree();
    void OnBack();

    engine::GameObject* btnAgree_tr = nullptr;
    engine::GameObject* btnBack_tr = nullptr;

private:
    static inline std::function<void()> sAgreeDown;
};

}  // namespace poke
