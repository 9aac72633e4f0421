#include "client/ui/FuncUiBase.h"

namespace poke {

IUIFre* FuncUiBase::GetUiModule(int i) const {
    auto it = _Uis.find(i);
    return it == _Uis.end() ? nullptr : it->second.get();
}

void FuncUiBase::SetUi(int i, std::unique_ptr<IUIFre> _ui) {
    _Uis[i] = std::move(_ui);
}

}  // namespace poke
