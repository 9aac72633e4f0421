#pragma once

#include "client/ui/FuncUiBase.h"

namespace poke {

// The Malay table's refreshers by eMalayRyUI key, 0 to 8.
class MalayRyFuncUi : public FuncUiBase {
public:
    static constexpr int kKeys = 9;

    MalayRyFuncUi();
};

}  // namespace poke
