#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/cards/strategyUtil.h"
#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/HintCardFrameCal.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

// The meld-hint search: after the own stock draw or meld, the combinations
// of hand cards that can be laid, new or on a table meld, stopping once it
// holds five. Made with the first table's data and kept across tables with
// its "calc_hint" object and its subscriptions; released at logout.
class Rummy500Hint : public Singleton<Rummy500Hint>, public IMsg {
    friend class Singleton<Rummy500Hint>;

public:
    static constexpr int32_t kHintCap = 5;

    ~Rummy500Hint() override;

    void Init() override;
    void ReleaseIns() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Searches the own hand in its shown order against the table's slots.
    void StartCalc();

    const engine::Handle<HintCardFrameCal>& Runner() const {
        ENGINE_SLOT(Rummy500Hint, Runner);
        return mHint_;
    }

    std::shared_ptr<CardLists> mHintList_;
    bool mIsRebuild_ = false;

private:
    Rummy500Hint();
    void MakeRunner();
    void DropRunner();
    void Subscribe(bool on);
    void OnCalcEnd();

    engine::Handle<HintCardFrameCal> mHint_;
};

}  // namespace poke
