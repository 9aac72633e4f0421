#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class ChipNumber;
class Gin3DPosModel;
class GameViewHeadInfo;
class game_view;

// The money that changes hands on a points or tournament table: a drop or a
// leave puts a pile with the loss before the seat and flies it to the drop
// pile, which keeps the total; a declared loser gets a pile with the loss;
// the own balance rolls down by the own loss. The piles go into the round's
// chip record for the end-of-round effect. Main thread.
class Gin13DeskChipShowModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr double kDropPause = 1.0;
    static constexpr double kDropMove = 0.5;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void GameDeclareEffect();
    virtual void ShowDeclaredChipNumber(const std::string& id);
    void RivalLevelOrDropCard(const std::string& id, int32_t misk);
    // A new pile before the seat of `id`; none for an unseated id or a seat
    // that already has its pile in this view.
    ChipNumber* CreatePlayerChipNumber(const std::string& id);
    void ShowSelfGoldSubAni(const std::string& id);
    // The points lost by the players who dropped or left.
    static int32_t GetDropOrLevelMoneyCount();
    // Amounts are gem thousandths on gem tables (the lobby's play method).
    static bool IsGemTable();

    ~Gin13DeskChipShowModel() override;

protected:
    game_view* mView = nullptr;
    std::shared_ptr<IGameViewHead> mHead;
    Gin3DPosModel* m3DPos = nullptr;
    std::vector<eMsg> mMs;

private:
    // Heads that already hold their pile (a seat gets one per view).
    std::vector<const GameViewHeadInfo*> mDeclared_;
    bool mRegistered_ = false;
};

// The pool table's counterpart: at the declare it only stops the timers and
// puts the own hand away.
class PoolDropDeclareShow : public Gin13DeskChipShowModel {
public:
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void ShowDeclaredChipNumber(const std::string& id) override;
};

}  // namespace poke
