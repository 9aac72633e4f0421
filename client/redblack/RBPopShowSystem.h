#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/redblack/RedBlackTypes.h"
#include "client/table/PopShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// Chat bubbles beside the speaker's head; a speaker without a head of their
// own speaks from the others' head (slot 7). The bubble model masks and cuts
// the text and shows it plain. Chat before the heads exist is dropped. Main
// thread.
class RBPopShowSystem : public SystemBase {
    friend class SystemBase;

public:
    struct SlotPop {
        PopShowModel::eDir dir;
        glm::vec3 offset;
    };
    // The left column and the own head open rightwards, the right column and
    // the others' head leftwards.
    static constexpr std::array<SlotPop, kRBHeadCount> kSlotPops{{
        {PopShowModel::eDir::eLeft, {90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eLeft, {90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eLeft, {90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eLeft, {90.f, 90.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 90.f, 0.f}},
    }};

    ~RBPopShowSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreatePop();
    void ShowChat(const game::RoomChat& chat);
    // The slot (6 down to 0) of the speaker; 7 for anyone else.
    static int32_t SpeakerSlot(const std::string& id);
    // A slot's bubble point in world space; the origin without the view.
    static glm::vec3 PopPos(int32_t slot);

    // None until the heads exist.
    std::unique_ptr<PopShowModel> mPopShow;

protected:
    RBPopShowSystem();

private:
    std::array<eMsg, 2> mMs_{eMsg::eHeadCreateDown, eMsg::eShowGameChatPop};
    bool mSubscribed_ = false;
};

}  // namespace poke
