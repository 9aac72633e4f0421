#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "client/core/eMsg.h"
#include "client/table/PopShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// The chat bubbles over the Teen Patti heads: the shared bubble model, fed
// the speaker's seat, a point beside his head and his gender. Built again
// whenever the heads are made. Main thread.
class TeenPattiShowPopSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int32_t kSeats = 5;
    static constexpr float kOffsetY = 25.f;
    // The gender of a packed area; the start-up installs the profile's rule.
    using GenderOfArea = std::function<int32_t(int32_t area)>;
    static void SetGenderOfArea(GenderOfArea rule);

    ~TeenPattiShowPopSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void InitCommPop();
    void ShowPop(const game::RoomChat& chat);
    glm::vec3 GetPopPos(int32_t uiSeat, const std::string& roleId);
    int32_t GetGender(int32_t uiSeat, const std::string& roleId);
    // The bubble model; none until the heads exist.
    PopShowModel* Show() const;

    // The bubble's x offset from the head's centre per UI seat.
    const std::array<float, kSeats> mHeadXOffset_ = {90.f, -90.f, -90.f, 90.f, 90.f};

protected:
    TeenPattiShowPopSystem();

private:
    std::vector<eMsg> mMs_;
    std::shared_ptr<PopShowModel> mShow_;
    bool mSubscribed_ = false;

    static inline GenderOfArea sGenderOfArea;
};

}  // namespace poke
