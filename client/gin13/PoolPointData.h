#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "client/core/IGlobalData.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// The pool points of every seat of a pool game, by role id, as the server
// last sent them. Kept in the global data registry under ePoolPoint; heads
// and settlement rows read it, the game over and the all-points message
// fill it, the pool result clears it.
class PoolPointData : public IGlobalData {
public:
    PoolPointData() {
        ENGINE_SLOT_CTOR(PoolPointData);
        mCurrentPoint_.reserve(6);
    }
    int32_t getGlobalDataKey() override;

    // The registry's store, made on first use.
    static std::shared_ptr<PoolPointData> Shared();

    // Every settle's poolPoint under its id; other ids keep theirs.
    void SetPoint(const game::Over& over);
    void SetPoint(const game::AllPoolPoint& data);
    // The points of `id`; an id not yet stored is stored with 0 first.
    int32_t GetPoint(const std::string& id);
    void ResetData();

    size_t Count() const {
        ENGINE_SLOT(PoolPointData, Count);
        return mCurrentPoint_.size();
    }

private:
    std::unordered_map<std::string, int32_t> mCurrentPoint_;
};

}  // namespace poke
