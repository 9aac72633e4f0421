#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/table/EmojiShowModel.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// Emoji at the sender's head, 5 s each; a head's later emoji wait their turn.
// The sender is looked for from the own seat down to slot 0, so a player in
// two slots shows at the higher one; a player without a head of their own
// (counted under the others' head) shows none. Main thread.
class RBEmojiSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr float kShowSeconds = 5.f;

    ~RBEmojiSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreateEmojiShow();
    void ShowEmoji(const game::DynamicChat& chat);
    // The slot (6 down to 0) whose player sent it; -1 for none.
    static int32_t SenderSlot(const std::string& id);

    // None until the heads exist.
    std::unique_ptr<EmojiShowModelSeq> mEmoji_;

protected:
    RBEmojiSystem();

private:
    std::array<eMsg, 2> mMs_{eMsg::eHeadCreateDown, eMsg::eGameEmoji};
    bool mSubscribed_ = false;
};

}  // namespace poke
