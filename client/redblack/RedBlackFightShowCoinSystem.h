#pragma once

#include <any>
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The chip flights: each request's chips start together at its point and
// spread over the area, where they stay for the settlement.
class RedBlackFightShowCoinSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr float kFlight = 1.f;

    ~RedBlackFightShowCoinSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void ShowGold(const RBFreshCoin& data);
    // The view's chip area and chip picture; none (logged) outside the table.
    static engine::GameObject* GetAreaRectById(int32_t area);
    static engine::GameObject* GetChipById(int32_t type);
    // A random point of an area of this size, in the area's own space.
    static glm::vec3 GetLocalMovePos(glm::vec2 size);

protected:
    RedBlackFightShowCoinSystem();

private:
    std::array<eMsg, 1> mMs_{eMsg::eRBShowGolds};
    bool mSubscribed_ = false;
};

}  // namespace poke
