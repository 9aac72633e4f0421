#pragma once

#include <string>

#include "client/store/IStore.h"

namespace poke {

// A channel without a platform store: prices are the defaults, answered at
// once; nothing else happens. The client never picks it; a script may
// install it. Main thread only.
class DumbIAP : public IStore {
public:
    void Init() override;
    void GetGoods() override;
    void Connect() override;
    void Consume(const std::string& purchaseToken) override;
    void SelfCheck() override;
    void Buy(const std::string& accountId, const std::string& goodsId) override;
};

}  // namespace poke
