#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/PopShowModel.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace poke {

class TexasData;

// Chat bubbles beside the heads, each seat with its side and offset; text
// is masked, cut and shown plain by the bubble model. Chat before the heads
// exist, or from a role that is not seated, is dropped. Main thread.
class TexasPopShowSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kParent = "PopEmojiShow_tr";
    struct SeatPop {
        PopShowModel::eDir dir;
        glm::vec3 offset;
    };
    // Seats 1 and 2 sit on the right, so their bubbles open leftwards from the head.
    static constexpr std::array<SeatPop, 5> kSeatPops{{
        {PopShowModel::eDir::eLeft, {90.f, 45.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 25.f, 0.f}},
        {PopShowModel::eDir::eRight, {-90.f, 25.f, 0.f}},
        {PopShowModel::eDir::eLeft, {90.f, 25.f, 0.f}},
        {PopShowModel::eDir::eLeft, {90.f, 25.f, 0.f}},
    }};

    ~TexasPopShowSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreatePop();
    void ShowPop(const game::RoomChat& chat);
    // The world point of a seat's bubble; the origin for a seat without a head.
    static glm::vec3 PopPos(int32_t seat);

    std::unique_ptr<PopShowModel> mPopShow;

private:
    TexasPopShowSystem();

    std::weak_ptr<TexasData> mData_;
    bool mSubscribed_ = false;
};

}  // namespace poke
