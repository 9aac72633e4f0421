#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/PopShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// The chat bubbles at the Malay heads: the shared bubble display, fed the
// head node of the speaker's seat, a point beside that node and the
// speaker's gender. Built once the heads exist. Main thread.
class MalayRyPopShowSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int32_t kNodes = 5;
    // Bubble offsets by head node, in the node's own space.
    static constexpr std::array<glm::vec3, kNodes> kOffsets = {
        glm::vec3(90.f, 45.f, 0.f), glm::vec3(-90.f, 25.f, 0.f), glm::vec3(-90.f, 25.f, 0.f),
        glm::vec3(90.f, 25.f, 0.f), glm::vec3(90.f, 25.f, 0.f)};

    ~MalayRyPopShowSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreatePop();
    void ShowPop(const game::RoomChat& chat);
    // The head node a relative seat is shown on (seat 2 of three: node 3).
    static int32_t NodeOfSeat(int32_t seat);
    glm::vec3 GetPopPos(int32_t node, const std::string& roleId);
    int32_t GetGender(int32_t node, const std::string& roleId);
    // None until the heads exist.
    PopShowModel* mPopShow() const {
        ENGINE_SLOT(MalayRyPopShowSystem, mPopShow);
        return mPopShow_.get();
    }

protected:
    MalayRyPopShowSystem();

private:
    std::shared_ptr<PopShowModel> mPopShow_;
    std::array<eMsg, 2> mMs_{eMsg::eHeadCreateDown, eMsg::eShowGameChatPop};
    bool mSubscribed_ = false;
};

}  // namespace poke
