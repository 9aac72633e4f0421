/*
 * Ties each login view class to its own kName, the same name the views here pass when they close
 * themselves, so it must run before one of them is opened by name.
 */
#include "client/login/views/LoginViews.h"

#include "client/login/views/joinLogin_view.h"
#include "client/login/views/login_hide_view.h"
#include "client/login/views/login_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterLoginViews() {
    ENGINE_SLOT_STATIC(poke, RegisterLoginViews);
    UIManager::RegisterView<login_view>(login_view::kName);
    UIManager::RegisterView<login_hide_view>(login_hide_view::kName);
    UIManager::RegisterView<joinLogin_view>(joinLogin_view::kName);
}

}  // namespace poke
