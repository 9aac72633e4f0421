#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/lobby/GameLobby.h"
#include "client/table/SystemBase.h"

namespace poke {

class TexasData;
class TexasPlayerData;

// The hold'em table's own buttons: leave at once, switch table (at most once
// in 10 s, across hands and tables), end trusteeship, and the five heads
// (a seated player's profile, an invitation for an empty seat). Requests go
// straight to the game connection. Main thread.
class TexasBtnListenerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr const char* kQuit = "commonBtns_tr/Down_tr/BtnClose_tr";
    static constexpr const char* kSwitchTable = "commonBtns_tr/Down_tr/BtnSwitchTable_tr";
    static constexpr const char* kRobot = "commonBtns_tr/robot_tr/robotBtn_tr";

    ~TexasBtnListenerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void RegistBtns();
    void RegistHeadClick();
    void GameQuiteBtnCallBack();
    void SwitchBtnCallBack();
    void RobotBtnOnClick();
    void HeadClick(int32_t seat);
    RoleDisplayInfo CreateRoleInfo(const TexasPlayerData& player) const;

private:
    TexasBtnListenerSystem();

    std::weak_ptr<TexasData> mData_;
    std::shared_ptr<TexasBtnListenerSystem*> mSelf_;
    bool mSubscribed_ = false;
    bool mEnded_ = false;
};

}  // namespace poke
