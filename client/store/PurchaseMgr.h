#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "client/core/lua_table_interface.h"
#include "client/store/IPurchaseHost.h"
#include "client/store/IStore.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The purchase channel of the session, the default price of every product
// and the product-id list the platform is asked about (the gold table's
// rows, then the gem table's). Made on first use, released at logout; the
// channel is chosen again at each role login. Main thread only.
class PurchaseMgr : public Singleton<PurchaseMgr> {
    friend class Singleton<PurchaseMgr>;

public:
    // Separates the parts of every text exchanged with the billing plug-in.
    static constexpr const char* kSeparator = "X-X";

    // The product tables, in reading order; by default the configuration's
    // buy_gold and buying_diamonds (a table not bound yet is skipped).
    using GoodsTables = std::function<std::vector<std::shared_ptr<lua_table_interface>>()>;
    static void SetGoodsTables(GoodsTables tables);
    // The login route and the lobby connection, as the app wires them.
    static void SetHost(std::shared_ptr<IPurchaseHost> host);
    static std::shared_ptr<IPurchaseHost> Host();

    // Product id -> default price text, built on first read.
    const StorePrices& mDefaultPrice();
    // Every product id followed by the separator; `firstUpper` gives the ids
    // with their first letter upper-cased.
    std::string GetGoodsContent(bool firstUpper);
    void InitGoodsInfo();
    static std::string UpperFirstLetter(const std::string& str);

    // Chooses the channel by the login type (a guest's cannot buy) and
    // initialises it.
    void SetCurrentPurchase();
    // Stores `store` as the channel without initialising it (for scripts).
    void SetCurrentPurchase(std::shared_ptr<IStore> store);

    std::shared_ptr<IStore> mCurrentStore() const {
        ENGINE_SLOT(PurchaseMgr, mCurrentStore);
        return mCurrentStore_;
    }
    void mCurrentStore(std::shared_ptr<IStore> store);

private:
    PurchaseMgr() = default;

    StorePrices mDefaultPrice_;
    std::optional<std::string> goodsContent;
    std::string goodsContentUper;
    std::shared_ptr<IStore> mCurrentStore_;
};

}  // namespace poke
