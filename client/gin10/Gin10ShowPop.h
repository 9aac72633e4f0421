#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/PopShowModel.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The gin table's chat bubbles: two UI seats, own (0) and rival (1), both
// opening to the left beside the head picture. Main thread.
class Gin10ShowPop : public GameViewShowPopModel {
public:
    static constexpr int32_t kGinSeats = 2;
    // Where a bubble stands, in the head picture's own coordinates.
    static constexpr glm::vec3 kOffset{60.f, 30.f, 0.f};

    Gin10ShowPop() { ENGINE_SLOT_CTOR(Gin10ShowPop); }
    void ShowPop(const game::RoomChat& chat) override;
    int32_t getGender(int32_t uiPos, const std::string& id);
    glm::vec3 GetPopPoses(int32_t uiPos, const std::string& id) override;

protected:
    void InitShowPopModel(game_view* view) override;
};

}  // namespace poke
