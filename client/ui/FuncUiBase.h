#pragma once

#include <map>
#include <memory>

#include "client/ui/IUIFre.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A game's UI refresh modules by small key; derived registries fill it in
// their constructors with keys 0, 1, 2, ... The registry owns its modules.
class FuncUiBase {
public:
    virtual ~FuncUiBase() = default;

    IUIFre* GetUiModule(int i) const;
    void SetUi(int i, std::unique_ptr<IUIFre> _ui);
    int GetUiModuleEleCount() const {
        ENGINE_SLOT(FuncUiBase, GetUiModuleEleCount);
        return static_cast<int>(_Uis.size());
    }

protected:
    std::map<int, std::unique_ptr<IUIFre>> _Uis;
};

}  // namespace poke
