#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/core/eMsg.h"
#include "client/table/EmojiShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// The emoji over the Teen Patti heads: one at a time per seat, each for
// 5 s at the sender's head; a later one for a busy seat waits its turn.
// Built when the view is made. Main thread.
class TeenPattiEmojiSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr float kShowTime = 5.f;
    static constexpr int32_t kSeats = 5;

    ~TeenPattiEmojiSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void ShowEmoji(const game::DynamicChat& chat);
    glm::vec3 GetWorldPos(int32_t seat, const std::string& roleId);
    // The emoji model; none until the table view exists.
    EmojiShowModel* Show() const;

protected:
    TeenPattiEmojiSystem();

private:
    std::unique_ptr<EmojiShowModel> mShow_;
    std::array<eMsg, 2> mMs_{eMsg::eGameViewCreate, eMsg::eGameViewClose};
    bool mSubscribed_ = false;
    bool mEmojiSubscribed_ = false;
};

}  // namespace poke
