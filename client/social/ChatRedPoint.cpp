/*
 * Each counter grows by what Step returns at that moment, so the installed increment decides
 * whether a new line counts. Every change, a swap of the increment included, ends in the same
 * eGameChatInput message, sent once the counters are up to date.
 */
#include "client/social/ChatRedPoint.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t ChatRedPoint::DefaultChatAc() {
    ENGINE_SLOT_STATIC(ChatRedPoint, DefaultChatAc);
    return 1;
}

int32_t ChatRedPoint::Step() const {
    ENGINE_SLOT(ChatRedPoint, Step);
    // Calling an empty std::function would throw, so a cleared mGetChat counts as 1.
    return mGetChat ? mGetChat() : DefaultChatAc();
}

void ChatRedPoint::AddWordChat() {
    ENGINE_SLOT(ChatRedPoint, AddWordChat);
    wordChat += Step();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameChatInput);
}

void ChatRedPoint::AddGameChat() {
    ENGINE_SLOT(ChatRedPoint, AddGameChat);
    gameChat += Step();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameChatInput);
}

void ChatRedPoint::SetChatDataAction(Increment f) {
    ENGINE_SLOT(ChatRedPoint, SetChatDataAction, f);
    if (f) {
        mGetChat = std::move(f);
        wordChat = 0;
        gameChat = 0;
    } else {
        mGetChat = &ChatRedPoint::DefaultChatAc;
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eGameChatInput);
}

int32_t ChatRedPoint::Unread() const {
    ENGINE_SLOT(ChatRedPoint, Unread);
    return wordChat + gameChat;
}

}  // namespace poke
