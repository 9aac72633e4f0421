#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/malay/MalayRyFuncUi.h"
#include "client/table/SystemBase.h"

namespace poke {

// Runs the refresher of an eFreshUI / eForceFreshUI key (an eMalayRyUI, or
// its number). Never consumes a message; eGameOver disposes every refresher.
class MalayRyUIFreshSystem : public SystemBase {
public:
    ~MalayRyUIFreshSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void FreshInfo(int key);
    void ForceFreshInfo(int key);
    void DisposeInfo();
    // Forgets the registry; the next request builds new refreshers.
    void ClrOldData();

    // The registry, made on first use.
    MalayRyFuncUi& mModual();

    static constexpr std::array<eMsg, 3> eMsgs = {eMsg::eGameOver, eMsg::eFreshUI, eMsg::eForceFreshUI};

protected:
    MalayRyUIFreshSystem();
    friend class SystemBase;

private:
    std::unique_ptr<MalayRyFuncUi> _module;
    bool mSubscribed = false;
};

}  // namespace poke
