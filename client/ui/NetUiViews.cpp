/*
 * Passes the network client's requests on to the real views and keeps no state. SetShow may be
 * called from any thread, as MsgHideView queues the work itself; the other two call the views
 * directly on the caller's thread.
 */
#include "client/ui/NetUiViews.h"

#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void NetUiViews::SetShow(const std::string& id, const std::string& info, bool show) {
    ENGINE_SLOT(NetUiViews, SetShow, id, info, show);
    MsgHideView::SetShow(id, info, show);
}

void NetUiViews::OpenTips(const std::string& content, float time) {
    ENGINE_SLOT(NetUiViews, OpenTips, content, time);
    TipsMessage::Open(content, time);
}

void NetUiViews::OpenMessageBox(const std::string& title, const std::string& content,
                                const std::string& confirm) {
    ENGINE_SLOT(NetUiViews, OpenMessageBox, title, content, confirm);
    // Only the texts are passed on, with no callbacks, so the caller is not told when the box is
    // closed.
    UIManager::Instance().OpenMessageBox(title, content, nullptr, confirm, nullptr, "", nullptr);
}

}  // namespace poke
