#include "client/ui/FuncUiBase.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

IUIFre* FuncUiBase::GetUiModule(int i) const {
    ENGINE_PATCH("FuncUiBase.GetUiModule", ([](const poke::FuncUiBase& s_, int a0_) -> decltype(auto) {
                     return s_.poke::FuncUiBase::GetUiModule(a0_);
                 }),
                 *this, i);
    auto it = _Uis.find(i);
    return it == _Uis.end() ? nullptr : it->second.get();
}

void FuncUiBase::SetUi(int i, std::unique_ptr<IUIFre> _ui) {
    ENGINE_PATCH("FuncUiBase.SetUi",
                 ([](poke::FuncUiBase& s_, int a0_, std::unique_ptr<IUIFre> a1_) -> decltype(auto) {
                     return s_.poke::FuncUiBase::SetUi(a0_, std::move(a1_));
                 }),
                 *this, i, _ui);
    _Uis[i] = std::move(_ui);
}

}  // namespace poke
