#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/cards/strategyUtil.h"
#include "client/core/ICustomCache.h"
#include "client/table/HintCardFrameCal.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

// The table's discard-pile search and the take of a pile card. Pooled:
// taking it from its pool subscribes it and makes its search object; the
// game's end and the return to the pool let both go.
class RummyThrowHintSystem : public SystemBase, public ICustomCache {
public:
    RummyThrowHintSystem();
    ~RummyThrowHintSystem() override;

    void CacheInit() override;
    void CacheDispose() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // Searches the own hand against the whole pile (RummyThrowCardData).
    void StartCalc();
    // The taken card's hints become the current ones.
    void SelectThrowCard();

    const engine::Handle<HintCardFrameCal>& Runner() const {
        ENGINE_SLOT(RummyThrowHintSystem, Runner);
        return mCal_;
    }

    std::shared_ptr<CardLists> mSelectThrowCardHint_;
    std::shared_ptr<CardLists> mAllHint_;
    bool mIsRebuild_ = false;

private:
    void ClearData();

    engine::Handle<HintCardFrameCal> mCal_;
    bool mSubscribed_ = false;
};

}  // namespace poke
