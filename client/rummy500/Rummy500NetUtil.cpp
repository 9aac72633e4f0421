/*
 * Gives the table's message handlers thin wrappers over the message bus, role info, log and
 * message box, so that they share one way of posting, logging and ending a game. State is kept
 * elsewhere, in the singletons and the table data, which are looked up anew at each call. A caller
 * must therefore be ready for a null table.
 */
#include "client/rummy500/Rummy500NetUtil.h"

#include <google/protobuf/message.h>

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/GlobalGameUtil.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/ui/UIManager.h"

namespace poke {

// Every post goes out with sender 0, and with an empty extra when the caller gives none.
void Rummy500NetUtil::Post(eMsg ms, const std::any& extra) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, Post, ms, extra);
    MsgMgr::Instance().SendMsg(0, ms, extra);
}

bool Rummy500NetUtil::IsOwn(const std::string& roleId) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, IsOwn, roleId);
    return RoleInfo::Instance().isSelfId(roleId);
}

// An unset hook counts as not being in the tutorial.
bool Rummy500NetUtil::InTutorial() {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, InTutorial);
    const auto& is = Rummy500NetSystem::GetHooks().isInTutorial;
    return is && is();
}

void Rummy500NetUtil::LogBody(const std::string& tag, const google::protobuf::Message& body) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, LogBody, tag, body);
#ifndef NDEBUG
    // The JSON printer goes through the binary form, which refuses a body
    // missing required fields: such a body is still handled, its log is the text form.
    if (!body.IsInitialized()) {
        CustomDebug::LogWarning(tag + " " + body.ShortDebugString());
        return;
    }
    CustomDebug::LogWarning(tag + " " + GlobalGameUtil::GetJsonStr(body));
#else
    (void)body;
    CustomDebug::LogWarning(tag);
#endif
}

// The text in what completes the log line: "empty a seat" gives "failed to empty a seat: there is
// no table data". The pointer is returned even when null, so callers must test it.
Rummy500Data* Rummy500NetUtil::Table(const char* what) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, Table, what);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) CustomDebug::LogError(std::string("failed to ") + what + ": there is no table data");
    return data;
}

// Takes localization keys for all three strings. The action may be empty, which leaves the button
// without a callback of its own.
void Rummy500NetUtil::OneButtonBox(const char* title, const char* text, const char* button,
                                   std::function<void()> action) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, OneButtonBox, title, text, button, action);
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), std::move(action),
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

// Copies the cards in their order, so the result stays valid after the message body is gone.
std::vector<int32_t> Rummy500NetUtil::Values(const google::protobuf::RepeatedField<int32_t>& cards) {
    ENGINE_SLOT_STATIC(Rummy500NetUtil, Values, cards);
    return std::vector<int32_t>(cards.begin(), cards.end());
}

}  // namespace poke
