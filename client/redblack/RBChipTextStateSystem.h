#pragma once

#include <any>
#include <cstdint>

#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// On every head refresh the labels of the chips worth more than the own gold
// turn red; only the selection display turns a label back.
class RBChipTextStateSystem : public SystemBase {
    friend class SystemBase;

public:
    ~RBChipTextStateSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    static void MarkUnaffordable();

protected:
    RBChipTextStateSystem();

private:
    bool mSubscribed_ = false;
};

}  // namespace poke
