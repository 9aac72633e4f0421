#include "client/social/ChatRedPoint.h"

#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void ChatRedPoint::AddGameChat() {
    ENGINE_SLOT(ChatRedPoint, AddGameChat);
    ++gameChat;
    MsgMgr::Instance().SendMsg(0, eMsg::eGameChatInput);
}

int32_t ChatRedPoint::Unread() const {
    ENGINE_SLOT(ChatRedPoint, Unread);
    return wordChat + gameChat;
}

}  // namespace poke
