#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiFuncUi.h"

namespace game {
class S2CChangeTrusteeShip;
}

namespace poke {

// The table's refresh router: runs the refresher of an eFreshUI or
// eForceFreshUI key, and carries the robot marks, the see buttons' reset at
// the end of a hand and the clearing of old table data. Never consumes a
// message; eGameOver disposes every refresher.
class TeenPattiUIFreshSystem : public SystemBase {
    friend class SystemBase;

public:
    ~TeenPattiUIFreshSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // The registry, made on first use.
    TeenPattiFuncUi& mModual();
    bool HasModule() const;
    void DisposeInfo();
    void FreshInfo(int32_t id);
    void ForceFreshInfo(int32_t id);
    void RefTrusteeshipState(const game::S2CChangeTrusteeShip* state);
    // Forgets the refreshers and resets the panel and the turn.
    void ClrOldData();
    // Every seat's see button hidden.
    static void ResetSeeBtn();

    // A refresh key, boxed as the enumeration or as an int; none (logged) otherwise.
    static std::optional<int32_t> ReadKey(const std::any& extra);

    static constexpr std::array<eMsg, 6> eMsgs = {eMsg::eFreshUI,     eMsg::eForceFreshUI,    eMsg::eClearOldData,
                                                  eMsg::eGameBegin,   eMsg::eTPSingleGameEnd, eMsg::eRefTrusteeshipState};

protected:
    TeenPattiUIFreshSystem();

private:
    std::unique_ptr<TeenPattiFuncUi> _module;
    bool mSubscribed_ = false;
};

}  // namespace poke
