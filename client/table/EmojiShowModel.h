#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
}

namespace poke {

// Shows emoji over seats by seat number, for the games whose emoji system
// knows the sender's seat.
class EmojiShowModel {
public:
    // (seat position, role id) → the emoji's world position.
    using PosGet = std::function<glm::vec3(int32_t, const std::string&)>;

    EmojiShowModel(PosGet posGet, engine::GameObject* parent);
    virtual ~EmojiShowModel() = default;

    // Creates the emoji under the parent at the seat's position; it is
    // destroyed after `time` seconds.
    virtual void ShowEmoji(const game::DynamicChat& data, int32_t pos, float time, const std::any& extra);
    virtual void End() = 0;

protected:
    PosGet mPosGet_;
    engine::Handle<engine::GameObject> mParent_;
};

// One emoji at a time per seat: later ones for a seat wait until the one on
// show has had its time; seats run independently.
class EmojiShowModelSeq : public EmojiShowModel {
public:
    static constexpr int32_t kSeats = 8;

    EmojiShowModelSeq(PosGet posGet, engine::GameObject* parent);
    ~EmojiShowModelSeq() override;

    void ShowEmoji(const game::DynamicChat& data, int32_t pos, float time, const std::any& extra) override;
    // Drops every waiting emoji and seat timer; emoji on show still go when their time is up.
    void End() override;

    size_t WaitingCount(int32_t pos) const;

private:
    struct InnerData {
        game::DynamicChat data;
        int32_t pos = 0;
        float time = 0.f;
        std::any extra;
    };
    void ShowNow(const InnerData& item);

    std::array<std::deque<InnerData>, kSeats> mPosEmoji_;
    std::array<uint64_t, kSeats> mPosTween_{};
};

}  // namespace poke
