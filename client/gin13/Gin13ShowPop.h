#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/PopShowModel.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class GameViewHeadInfo;

// The 13-card tables' chat bubbles: which bubble form each UI seat uses,
// where it stands beside the head picture and the speaker's gender for the
// phrase voices. Main thread.
class Gin13ShowPop : public GameViewShowPopModel {
public:
    using Offsets = std::array<glm::vec3, 6>;
    // In the head picture's own coordinates, by UI seat.
    static constexpr Offsets kOffsets = {glm::vec3(60.f, 30.f, 0.f),  glm::vec3(-60.f, 30.f, 0.f),
                                         glm::vec3(-60.f, 30.f, 0.f), glm::vec3(60.f, 30.f, 0.f),
                                         glm::vec3(60.f, 30.f, 0.f),  glm::vec3(60.f, 30.f, 0.f)};
    static constexpr Offsets kPrixOffsets = {glm::vec3(60.f, 30.f, 0.f), glm::vec3(60.f, 30.f, 0.f),
                                             glm::vec3(60.f, 30.f, 0.f), glm::vec3(60.f, 30.f, 0.f),
                                             glm::vec3(60.f, 30.f, 0.f), glm::vec3(60.f, 30.f, 0.f)};

    Gin13ShowPop();
    // A chat from a seat without a head shows nothing (logged).
    void ShowPop(const game::RoomChat& chat) override;
    int32_t getGender(int32_t uiPos, const std::string& id);
    glm::vec3 GetPopPoses(int32_t uiPos, const std::string& id) override;

protected:
    explicit Gin13ShowPop(const Offsets& offsets);
    void InitShowPopModel(game_view* view) override;
    // The head of a UI seat; none (logged) when the seat has none.
    std::shared_ptr<GameViewHeadInfo> HeadAt(int32_t uiPos);

    Offsets posOffset;
};

// The tournament table's bubbles: always to the right of the head.
class PRIXShowPop : public Gin13ShowPop {
public:
    PRIXShowPop();
    void ShowPop(const game::RoomChat& chat) override;
};

}  // namespace poke
