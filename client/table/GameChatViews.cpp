/*
 * Registers three chat views with UIManager, each under its class's own kName; this has to run
 * before any of them is opened by that name.
 */
#include "client/table/GameChatViews.h"

#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterGameChatViews() {
    ENGINE_SLOT_STATIC(poke, RegisterGameChatViews);
    UIManager::RegisterView<gamechat_view_v1>(gamechat_view_v1::kName);
    UIManager::RegisterView<gamechat_view>(gamechat_view::kName);
    UIManager::RegisterView<chat_warm_view>(chat_warm_view::kName);
}

}  // namespace poke
