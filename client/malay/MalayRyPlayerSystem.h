#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/malay/MalayRyHeadUi.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The seats of the Malay table: builds the heads once the table view exists
// and redraws them on the server handlers' player, turn and reset messages.
class MalayRyPlayerSystem : public SystemBase {
    friend class SystemBase;

public:
    ~MalayRyPlayerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void InitModule();
    void FreshHead();
    void FreshTurn();
    void ResetPerformance();
    // None until the view exists.
    MalayRyHeadUi* mModual() const {
        ENGINE_SLOT(MalayRyPlayerSystem, mModual);
        return _module.get();
    }

protected:
    MalayRyPlayerSystem();

private:
    std::array<eMsg, 4> mMs_{eMsg::eGameViewCreate, eMsg::eFreshPlayer, eMsg::eFreshTurn, eMsg::eRstHead};
    std::shared_ptr<MalayRyHeadUi> _module;
    bool mSubscribed_ = false;
};

}  // namespace poke
