/*
 * Opens and closes the store panel through the installed hooks, or through the view manager under
 * the panel's view name. Each hook is tested on its own, so one may be installed without the
 * other.
 */
#include "client/table/InnerStoreReach.h"

#include <any>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr const char* kByName = "innerStore_view";

InnerStoreReach::Hooks& Installed() {
    // Built on first use, so Install does not depend on the order in which statics are
    // initialised.
    static InnerStoreReach::Hooks hooks;
    return hooks;
}

}  // namespace

void InnerStoreReach::Install(Hooks hooks) {
    ENGINE_SLOT_STATIC(InnerStoreReach, Install, hooks);
    Installed() = std::move(hooks);
}

void InnerStoreReach::ResetForTests() {
    ENGINE_SLOT_STATIC(InnerStoreReach, ResetForTests);
    Installed() = {};
}

void InnerStoreReach::Open(int32_t page) {
    ENGINE_SLOT_STATIC(InnerStoreReach, Open, page);
    if (Installed().open) {
        Installed().open(page);
        return;
    }
    // The page travels as an int32_t inside std::any, so the view has to cast it back to exactly
    // that type.
    if (auto opened = UIManager::Instance().OpenView(kByName, false, {std::any(page)}); !opened)
        CustomDebug::LogWarning(std::string("failed to open ") + kByName + ": " + opened.error().message);
}

void InnerStoreReach::Close() {
    ENGINE_SLOT_STATIC(InnerStoreReach, Close);
    if (Installed().close) {
        Installed().close();
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The current normal view is wrapped in a list of one to be searched like the others; it may
    // be null.
    for (const auto& list : {ui.PopViews(), ui.NormalStack(), ui.NoticeViews(), std::vector<UIBase*>{ui.CurNormalView()}})
        for (UIBase* view : list)
            if (view && view->ViewName() == kByName) {
                ui.CloseView(kByName);
                return;
            }
}

}  // namespace poke
