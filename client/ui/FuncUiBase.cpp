/*
 * Looks up and stores refresh modules in a map by key; an unknown key yields null, which callers
 * must check.
 */
#include "client/ui/FuncUiBase.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

IUIFre* FuncUiBase::GetUiModule(int i) const {
    ENGINE_SLOT(FuncUiBase, GetUiModule, i);
    auto it = _Uis.find(i);
    return it == _Uis.end() ? nullptr : it->second.get();
}

// Storing under a key already in use destroys the module held there, so pointers got earlier from
// GetUiModule for that key dangle.
void FuncUiBase::SetUi(int i, std::unique_ptr<IUIFre> _ui) {
    ENGINE_SLOT(FuncUiBase, SetUi, i, _ui);
    _Uis[i] = std::move(_ui);
}

}  // namespace poke
