#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/table/EmojiShowModel.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace poke {

class TexasData;

// Emoji over the heads, 5 s each; a seat's later emoji wait their turn.
// Emoji before the view exists, or from a role that is not seated, are
// dropped. Main thread.
class TexasEmojiShowSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr float kShowSeconds = 5.f;
    static constexpr const char* kParent = "PopEmojiShow_tr";

    ~TexasEmojiShowSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreateEmoji();
    void ShowEmoji(const game::DynamicChat& chat);

    std::unique_ptr<EmojiShowModelSeq> mEmoji;

private:
    TexasEmojiShowSystem();

    std::weak_ptr<TexasData> mData_;
    bool mSubscribed_ = false;
    bool mEmojiSubscribed_ = false;
};

}  // namespace poke
