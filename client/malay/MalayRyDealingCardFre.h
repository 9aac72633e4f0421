#pragma once

#include <cstdint>
#include <memory>

#include "client/malay/MalayRyDealingEffect.h"
#include "client/ui/IUIFre.h"

namespace poke {

// Deals the own hand (key eDealingCard): the dealing effect runs, then the
// hand sorts, lays itself out and eDealingEnd lets play begin. Whichever ends
// the deal first, its timer or ForceFresh, posts eDealingEnd; the other does
// nothing.
class MalayRyDealingCardFre : public IUIFre {
public:
    ~MalayRyDealingCardFre() override;

    void Fresh() override;
    // Ends a deal whose timer is still pending; otherwise nothing.
    void ForceFresh() override;
    // Stops a running deal without the hand refresh and without eDealingEnd.
    void Dispose() override;
    void InitHandCardDatas();

    // Dealing: from Fresh until the timer fires or the deal is cut short.
    bool IsDealing() const;

    std::unique_ptr<MalayRyDealingEffect> _ani;
    uint64_t _tween = 0;

private:
    void Stop();
};

}  // namespace poke
