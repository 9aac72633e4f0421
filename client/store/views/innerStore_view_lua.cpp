/*
 * Gives scripts the functions of the store panel and a table of its page numbers; only Open goes
 * through Instance(), while the rest ask Live() and so never create a store just to close or query
 * it.
 */
#include <cstdint>

#include "client/store/views/innerStore_view.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

void innerStore_view::OpenLuaLibrary(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("innerStore_view");
    state.SetFunction(lib, "Open", [](int32_t type) -> engine::LuaResult<void> {
        // The cast below would accept any integer, so 3 or -1 is turned back here as a script
        // error. The check relies on Gold and ExchangeGold being the lowest and highest pages.
        if (type < static_cast<int32_t>(InnerShopType::Gold) || type > static_cast<int32_t>(InnerShopType::ExchangeGold))
            return engine::LuaError{"innerStore_view.Open: a page 0 (gold), 1 (gems) or 2 (exchange) expected", {}};
        Instance().Open(static_cast<InnerShopType>(type));
        return {};
    });
    state.SetFunction(lib, "Close", [] {
        if (innerStore_view* view = Live()) view->Close();
    });
    state.SetFunction(lib, "IsOpen", [] {
        innerStore_view* view = Live();
        return view != nullptr && view->IsOpen();
    });
    state.SetFunction(lib, "mCurPageType", [] {
        innerStore_view* view = Live();
        // Without an instance this yields 0, the same as an open gold page; IsOpen tells the two
        // apart.
        return static_cast<int32_t>(view ? view->mCurPageType : InnerShopType::Gold);
    });
    engine::LuaRef pages = state.Library("InnerShopType");
    pages.Set("Gold", static_cast<int32_t>(InnerShopType::Gold));
    pages.Set("Diamond", static_cast<int32_t>(InnerShopType::Diamond));
    pages.Set("ExchangeGold", static_cast<int32_t>(InnerShopType::ExchangeGold));
}

}  // namespace poke
