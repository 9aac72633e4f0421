#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/rummy500/Rummy500HeadFresh.h"
#include "client/rummy500/Rummy500Interfaces.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Builds the four heads of the table view and refreshes them on the bus:
// who sits where, the turn ring, the winner mark and the own gold.
class Rummy500PlayerSystem : public SystemBase {
public:
    static constexpr const char* kHeadTemplate = "Assets/client_res/prefab/ui/rummy500_head.prefab";

    // Whether a tutorial runs (the turn ring then stays still); none: no tutorial.
    static void SetTutorialCheck(std::function<bool()> isInTutorial);

    ~Rummy500PlayerSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    virtual std::shared_ptr<IRY500HeadUi> CreateHeadObs();
    virtual std::unique_ptr<IRY500HeadCal> CreateCalcPos();
    virtual std::unique_ptr<IRY500HeadFresh> CreateFresh();
    virtual std::unique_ptr<IRY500HeadFresh> CreateTimeFresh();
    virtual std::unique_ptr<IRY500HeadFresh> CreateResultFresh();
    // The four heads in slot order, under the view's head anchors.
    virtual std::vector<std::shared_ptr<IRY500HeadUi>> CreateHeadUi();

    void CreateHead();
    void FreshHead();
    void FreshHeadTime();
    void FreshHeadResult();
    void RefGoldInfo(int32_t _gold);

protected:
    Rummy500PlayerSystem();
    friend class SystemBase;

private:
    void FreshAll(IRY500HeadFresh* fresh);

    std::array<eMsg, 5> mMs_;
    bool mSubscribed_ = false;
    std::unique_ptr<IRY500HeadCal> mCalcHead_;
    std::unique_ptr<IRY500HeadFresh> mHeadFresh_;
    std::unique_ptr<IRY500HeadFresh> mHeadTimeFresh_;
    std::unique_ptr<IRY500HeadFresh> mHeadResultFresh_;
    static inline std::function<bool()> sIsInTutorial;
};

}  // namespace poke
