#pragma once

#include <any>
#include <cstdint>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The rating feature's counter, made once at start-up. Nothing changes
// `mTimes`, so isFirstTimeCreate always answers true. It subscribes to no bus
// message and consumes none.
class FeedBackModel : public Singleton<FeedBackModel>, public IMsg {
    friend class Singleton<FeedBackModel>;

public:
    int32_t mTimes = 0;

    bool isFirstTimeCreate() const {
        ENGINE_SLOT(FeedBackModel, isFirstTimeCreate);
        return mTimes < 1;
    }
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override {
        ENGINE_SLOT(FeedBackModel, HandleMsg, sender, ms, extra);
        return false;
    }

private:
    FeedBackModel() = default;
};

}  // namespace poke
