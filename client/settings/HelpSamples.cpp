/*
 * Opens four settings screens by name through UIManager and sets up the state two of them need.
 * OpenSample does the opening for all of them: a failure is logged and comes back as null.
 */
#include "client/settings/HelpSamples.h"

#include <string>

#include "client/content/CacheFileUtil.h"
#include "client/core/CustomDebug.h"
#include "client/login/LoginMgr.h"
#include "client/settings/feedback_view.h"
#include "client/settings/help_view.h"
#include "client/settings/lobby_notice_view.h"
#include "client/settings/notify_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

UIBase* OpenSample(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return *opened;
}

}  // namespace

void ShowHelpSample() {
    ENGINE_SLOT_STATIC(poke, ShowHelpSample);
    OpenSample(help_view::kName);
}

void ShowFeedbackSample() {
    ENGINE_SLOT_STATIC(poke, ShowFeedbackSample);
    // The cast gives null both for a failed opening and for a view of another type, so the stars
    // are touched only on a real feedback_view.
    if (auto* view = dynamic_cast<feedback_view*>(OpenSample(feedback_view::kName))) view->OnClickStar(3);
}

void ShowNotifySample() {
    ENGINE_SLOT_STATIC(poke, ShowNotifySample);
    // A refusal whose announcement is cached: the notice asks the content server nothing.
    const std::string refusal = "The server is under maintenance.";
    // The login message and the cached announcement carry the same refusal text, and both are
    // stored before the view opens, so they are in place when it looks for them.
    LoginMgr::Instance().mLoginMs = refusal;
    ServerMaintain notice{refusal,
                          "We are upgrading the tables from 02:00 to 04:00 (UTC). Your chips and progress are safe. "
                          "Thank you for your patience!"};
    CacheFileUtil::SaveFile(notice, ServerMaintain::PATH);
    OpenSample(notify_view::kName);
}

void ShowLobbyNoticeSample() {
    ENGINE_SLOT_STATIC(poke, ShowLobbyNoticeSample);
    OpenSample(lobby_notice_view::kName);
}

}  // namespace poke
