#pragma once

#include <memory>

#include "engine/patch/PatchSlot.h"

namespace poke {

enum class eNetQuality : int { eGood = 0, eNormal = 1, eBad = 2, eLost = 3 };

class INetQuality {
public:
    virtual ~INetQuality() = default;
    virtual eNetQuality getQuality() const = 0;
};

// The network quality the table shows; one instance serves the client.
// Main thread.
class netQuality : public INetQuality {
public:
    // The one model; the table's view data hands out the same object.
    static const std::shared_ptr<netQuality>& Shared();

    eNetQuality getQuality() const override {
        ENGINE_SLOT(netQuality, getQuality);
        return mQuality_;
    }
    // Stores the quality and announces it on the bus.
    void SetQuality(eNetQuality q);

private:
    eNetQuality mQuality_ = eNetQuality::eGood;
};

}  // namespace poke
