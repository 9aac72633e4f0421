#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/rummy500/Rummy500FuncUi.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace poke {

// Runs the refresher of each eFreshUI slot, turns the table melds' blink and
// layout posts into UI data, forwards the joker choice and keeps the seats'
// trusteeship marks. Never consumes a message.
class Rummy500UIFreshSystem : public SystemBase {
public:
    ~Rummy500UIFreshSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // The registry, made on first use.
    Rummy500FuncUi& mModual();

protected:
    Rummy500UIFreshSystem();
    friend class SystemBase;

private:
    void FreshSlot(const std::any& extra, bool force);
    void QueueBlinks(const std::any& extra);
    void QueueMeldLayout(const std::any& extra);
    void DisposeAll();
    void RefTrusteeshipState(const game::S2CChangeTrusteeShip& change);
    void RefAllTrusteeshipState();
    void SetMark(const std::string& roleId, bool on);

    std::unique_ptr<Rummy500FuncUi> _module;
    bool mSubscribed = false;
};

}  // namespace poke
