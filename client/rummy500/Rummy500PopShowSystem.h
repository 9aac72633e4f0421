#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/core/eMsg.h"
#include "client/table/PopShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// The chat bubbles at the Rummy 500 heads: the shared bubble display, fed
// the UI seat of the speaker (counted on from the own server seat), a
// position beside the speaker's head and the speaker's gender. Main thread.
class Rummy500PopShowSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int32_t kSeats = 4;
    static constexpr float kOffsetY = 25.f;
    // Horizontal bubble offset per UI seat, in the head's own space.
    static constexpr std::array<float, kSeats> kHeadXoffset = {90.f, -90.f, 90.f, 90.f};

    ~Rummy500PopShowSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void InitCommPop();
    void ShowPop(const game::RoomChat& chat);
    glm::vec3 GetPopPos(int32_t uiSeat, const std::string& roleId);
    int32_t GetGender(int32_t uiSeat, const std::string& roleId);
    // The bubble display; none until the heads exist.
    PopShowModel* Show() const;

protected:
    Rummy500PopShowSystem();

private:
    std::shared_ptr<PopShowModel> mShow_;
    std::array<eMsg, 2> mMs_{eMsg::eShowGameChatPop, eMsg::eHeadCreateDown};
    bool mSubscribed_ = false;
};

}  // namespace poke
