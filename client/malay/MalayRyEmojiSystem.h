#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/EmojiShowModel.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace poke {

// The emoji at the Malay heads: shown at the sender's head for 5 s once the
// table view exists. Main thread.
class MalayRyEmojiSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr float kShowTime = 5.f;

    ~MalayRyEmojiSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void ShowEmoji(const game::DynamicChat& data);
    // The head of a relative seat, or the zero vector without one.
    glm::vec3 GetWorldPos(int32_t seat, const std::string& roleId);
    // None until the view exists.
    EmojiShowModel* mShow() const;

protected:
    MalayRyEmojiSystem();

private:
    std::unique_ptr<EmojiShowModel> mShow_;
    std::array<eMsg, 2> mMs_{eMsg::eGameViewCreate, eMsg::eGameViewClose};
    bool mSubscribed_ = false;
    bool mEmojiSubscribed_ = false;
};

}  // namespace poke
