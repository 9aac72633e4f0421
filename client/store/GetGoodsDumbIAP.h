#pragma once

#include <memory>
#include <string>

#include "client/store/IStore.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A guest's channel: the wrapped channel initialises and brings prices, but
// nothing is bought, consumed, connected or checked. Main thread only.
class GetGoodsDumbIAP : public IStore {
public:
    explicit GetGoodsDumbIAP(std::shared_ptr<IStore> inner);

    void Init() override;
    void GetGoods() override;
    void Connect() override;
    void Consume(const std::string& purchaseToken) override;
    void SelfCheck() override;
    void Buy(const std::string& accountId, const std::string& goodsId) override;

    const std::shared_ptr<IStore>& Inner() const {
        ENGINE_SLOT(GetGoodsDumbIAP, Inner);
         return mInner_; }

private:
    std::shared_ptr<IStore> mInner_;
};

}  // namespace poke
