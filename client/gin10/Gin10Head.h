#pragma once

#include <memory>
#include <string>

#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One gin seat head: the shared head with the player's name on its bar,
// shown as plain text; the bar is put away for an empty seat.
class GameView10HeadInfo : public GameViewHeadInfo {
public:
    explicit GameView10HeadInfo(engine::GameObject* head);
    void SetHead(const game::GamePlayer* player) override;
};

// The two heads of a gin table: entry 0 the own head (UI head 0), entry 1
// the rival's (UI head 3, across the table). Every seat that is not the own
// one shows on the rival's head. Main thread.
class Gin10Head : public GinHeadBase {
public:
    static constexpr int kOwnUiHead = 0;
    static constexpr int kRivalUiHead = 3;

    Gin10Head() { ENGINE_SLOT_CTOR(Gin10Head); }
    void posHead() override;
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override;
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override;
    std::shared_ptr<WarpPlayer> SelfPlayer() override;
    IndexedSet<std::shared_ptr<WarpPlayer>>& GetWarpPlayer() override;
};

}  // namespace poke
