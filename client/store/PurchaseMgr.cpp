/*
 * Picks the session's purchase channel and builds the product-id lists and default prices from the
 * configuration tables. InitGoodsInfo fills all three together, on the first read of either kind.
 * The table source and the host live in statics outside the singleton, so they outlast its release
 * and serve the next instance. SetCurrentPurchase needs the host to tell a guest from other
 * logins.
 */
#include "client/store/PurchaseMgr.h"

#include <cctype>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/store/GetGoodsDumbIAP.h"
#include "client/store/GoogleIAP.h"

namespace poke {
namespace {

PurchaseMgr::GoodsTables& Tables() {
    static PurchaseMgr::GoodsTables tables;
    return tables;
}

std::shared_ptr<IPurchaseHost>& HostSlot() {
    static std::shared_ptr<IPurchaseHost> host;
    return host;
}

std::vector<std::shared_ptr<lua_table_interface>> ConfiguredTables() {
    std::vector<std::shared_ptr<lua_table_interface>> out;
    if (!XLuaMgr::HasInstance()) return out;
    XLuaMgr& lua = XLuaMgr::Instance();
    // Taken by value because the elements of an initializer list are const and could not be moved
    // from.
    for (auto table : {lua.buy_gold(), lua.buying_diamonds()})
        if (table) out.push_back(std::move(table));
    return out;
}

}  // namespace

void PurchaseMgr::SetGoodsTables(GoodsTables tables) {
    ENGINE_SLOT_STATIC(PurchaseMgr, SetGoodsTables, tables);
    Tables() = std::move(tables);
}

void PurchaseMgr::SetHost(std::shared_ptr<IPurchaseHost> host) {
    ENGINE_SLOT_STATIC(PurchaseMgr, SetHost, host);
    HostSlot() = std::move(host);
}

std::shared_ptr<IPurchaseHost> PurchaseMgr::Host() {
    ENGINE_SLOT_STATIC(PurchaseMgr, Host);
    return HostSlot();
}

const StorePrices& PurchaseMgr::mDefaultPrice() {
    ENGINE_SLOT(PurchaseMgr, mDefaultPrice);
    // Unset means never built; a list built empty is not built again here. The reference is to the
    // member, whose contents a later InitGoodsInfo replaces.
    if (!goodsContent) InitGoodsInfo();
    return mDefaultPrice_;
}

std::string PurchaseMgr::GetGoodsContent(bool firstUpper) {
    ENGINE_SLOT(PurchaseMgr, GetGoodsContent, firstUpper);
    // Unlike mDefaultPrice, an empty list is built again too, so tables that were not bound at the
    // first try are picked up later.
    if (!goodsContent || goodsContent->empty()) InitGoodsInfo();
    return firstUpper ? goodsContentUper : *goodsContent;
}

void PurchaseMgr::InitGoodsInfo() {
    ENGINE_SLOT(PurchaseMgr, InitGoodsInfo);
    // Built aside and taken whole: a table read that raises leaves the
    // manager as it was, to be built again on the next use.
    StorePrices prices;
    std::string content;
    std::string upper;
    // A source installed by SetGoodsTables replaces the configured tables entirely.
    const auto tables = Tables() ? Tables()() : ConfiguredTables();
    for (const auto& table : tables) {
        if (!table) continue;
        for (const int key : table->GetKeys()) {
            const std::string id = table->GetStr(key, "purchase_tiers");
            // An id found twice keeps the later price but appears twice in the lists. Ids "a1" and
            // "b2" give "a1X-Xb2X-X" and "A1X-XB2X-X".
            prices[id] = table->GetStr(key, "price_default");
            content += id + kSeparator;
            upper += UpperFirstLetter(id) + kSeparator;
        }
    }
    mDefaultPrice_ = std::move(prices);
    goodsContent = std::move(content);
    goodsContentUper = std::move(upper);
}

std::string PurchaseMgr::UpperFirstLetter(const std::string& str) {
    ENGINE_SLOT_STATIC(PurchaseMgr, UpperFirstLetter, str);
    if (str.empty()) return str;
    std::string out = str;
    // The cast matters: toupper is undefined for a negative char other than EOF.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

void PurchaseMgr::SetCurrentPurchase() {
    ENGINE_SLOT_OVERLOAD(PurchaseMgr, SetCurrentPurchase, "()");
    const auto host = Host();
    // Without a host the login type is unknown: the channel that cannot buy.
    const int loginType = host ? host->CurrentLoginType() : 0;
    std::shared_ptr<IStore> store = GoogleIAP::Shared();
    // The wrapper is new at each choice, while the platform channel inside it is the run's shared
    // one.
    if (loginType == 0) store = std::make_shared<GetGoodsDumbIAP>(std::move(store));
    // Stored before Init, so code that Init sets off already finds the new channel.
    mCurrentStore_ = store;
    store->Init();
}

void PurchaseMgr::SetCurrentPurchase(std::shared_ptr<IStore> store) {
    ENGINE_SLOT_OVERLOAD(PurchaseMgr, SetCurrentPurchase, "(IStore)", store);
    mCurrentStore_ = std::move(store);
}

void PurchaseMgr::mCurrentStore(std::shared_ptr<IStore> store) {
    ENGINE_SLOT_OVERLOAD(PurchaseMgr, mCurrentStore, "(set)", store);
    mCurrentStore_ = std::move(store);
}

}  // namespace poke
