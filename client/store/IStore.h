#pragma once

#include <map>
#include <string>

namespace poke {

// Product id -> price text, as eFreshStore carries it.
using StorePrices = std::map<std::string, std::string>;

// A purchase channel: the platform store, or one that stands in for it.
// Each operation returns at once; answers come later as bus messages
// (eFreshStore) or as purchase reports on the lobby connection. Main thread.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Init() = 0;
    virtual void GetGoods() = 0;
    virtual void Connect() = 0;
    virtual void Consume(const std::string& purchaseToken) = 0;
    // Asks the platform for purchases that were paid but never consumed.
    virtual void SelfCheck() = 0;
    // `accountId` is the lobby server's purchase token for this buy.
    virtual void Buy(const std::string& accountId, const std::string& goodsId) = 0;
};

}  // namespace poke
