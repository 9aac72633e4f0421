#pragma once

#include "client/ui/FuncUiBase.h"

namespace poke {

// The table's refreshers by eRummy500UI slot, 0 to 9.
class Rummy500FuncUi : public FuncUiBase {
public:
    static constexpr int kSlots = 10;

    Rummy500FuncUi();
};

}  // namespace poke
