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
#include "game.pb.h"

namespace poke {

// The emoji over a table's heads: the display (an `EmojiShowModelSeq`, one
// emoji at a time per seat, each for 5 s at the sender's head) is made when
// the table view exists, and only then are emoji taken from the bus. A game
// names the display's parent, the sender's seat and the head's place. The
// shared body carries no patch slot; a game whose emoji take patches slots
// its own overrides. Main thread.
class SeatEmojiSystem : public SystemBase {
public:
    static constexpr float kShowTime = 5.f;

    ~SeatEmojiSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // Shows `chat` at its sender's head; nothing without the display or a seat.
    virtual void ShowEmoji(const game::DynamicChat& chat);
    // The head of `seat` (or of `roleId`), or the zero vector without one.
    virtual glm::vec3 GetWorldPos(int32_t seat, const std::string& roleId) = 0;
    // The emoji display; none until the table view exists.
    virtual EmojiShowModel* Show() const;

protected:
    // `endOnUnregist`: leaving the bus also ends the emoji on show.
    explicit SeatEmojiSystem(bool endOnUnregist);

    // Where the display draws; none: the display's own default.
    virtual engine::GameObject* EmojiParent() = 0;
    // The seat the display keys `roleId`'s emoji by, or -1 when it has none.
    virtual int32_t SenderSeat(const std::string& roleId) = 0;

private:
    std::unique_ptr<EmojiShowModel> mShow_;
    std::array<eMsg, 2> mMs_{eMsg::eGameViewCreate, eMsg::eGameViewClose};
    bool mEndOnUnregist_;
    bool mSubscribed_ = false;
    bool mEmojiSubscribed_ = false;
};

}  // namespace poke
