#pragma once

#include <functional>
#include <memory>

#include "client/ui/FuncUiBase.h"

namespace poke {

// The table's refreshers by eTeenPattiUI key, 0 to 12, made together when
// the router first needs them (they look up the view's nodes as they are
// made). A key is filled from its maker; keys whose refresher lives in
// another part of the table get their maker from that part's install.
class TeenPattiFuncUi : public FuncUiBase {
public:
    static constexpr int kKeys = 13;
    using Maker = std::function<std::unique_ptr<IUIFre>()>;

    TeenPattiFuncUi();

    // Replaces the maker of a key (none: the key stays empty); outside 0..12 logged and ignored.
    static void SetMaker(int key, Maker maker);
    // Back to the refreshers built into this layer.
    static void ResetMakers();
};

}  // namespace poke
