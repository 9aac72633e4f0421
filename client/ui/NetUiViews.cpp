#include "client/ui/NetUiViews.h"

#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void NetUiViews::SetShow(const std::string& id, const std::string& info, bool show) {
    ENGINE_PATCH("NetUiViews.SetShow",
                 ([](poke::NetUiViews& s_, const std::string& a0_, const std::string& a1_,
                     bool a2_) -> decltype(auto) { return s_.poke::NetUiViews::SetShow(a0_, a1_, a2_); }),
                 *this, id, info, show);
    MsgHideView::SetShow(id, info, show);
}

void NetUiViews::OpenTips(const std::string& content, float time) {
    ENGINE_PATCH("NetUiViews.OpenTips",
                 ([](poke::NetUiViews& s_, const std::string& a0_, float a1_) -> decltype(auto) {
                     return s_.poke::NetUiViews::OpenTips(a0_, a1_);
                 }),
                 *this, content, time);
    TipsMessage::Open(content, time);
}

void NetUiViews::OpenMessageBox(const std::string& title, const std::string& content,
                                const std::string& confirm) {
    ENGINE_PATCH("NetUiViews.OpenMessageBox",
                 ([](poke::NetUiViews& s_, const std::string& a0_, const std::string& a1_,
                     const std::string& a2_) -> decltype(auto) {
                     return s_.poke::NetUiViews::OpenMessageBox(a0_, a1_, a2_);
                 }),
                 *this, title, content, confirm);
    UIManager::Instance().OpenMessageBox(title, content, nullptr, confirm, nullptr, "", nullptr);
}

}  // namespace poke
