/*
 * Shows chat emoji at the heads of the red/black table. eHeadCreateDown builds the emoji queue,
 * and each eGameEmoji after it is matched to a slot by its sender's id and handed to that queue.
 * Both messages are ignored once UnRegistMsg has cleared mSubscribed_.
 */
#include "client/redblack/RBEmojiSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/red_black_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

RBEmojiSystem::RBEmojiSystem() { ENGINE_SLOT_CTOR_AFTER(RBEmojiSystem); }

RBEmojiSystem::~RBEmojiSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RBEmojiSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBEmojiSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RBEmojiSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBEmojiSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
    // Waiting emoji go with the round; one on show still has its time.
    if (mEmoji_) mEmoji_->End();
}

bool RBEmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RBEmojiSystem, HandleMsgSub, sender, ms, extra);
    if (!mSubscribed_) return false;
    if (ms == eMsg::eHeadCreateDown) {
        CreateEmojiShow();
    } else if (ms == eMsg::eGameEmoji) {
        // The pointer form of any_cast gives null for another payload type, so such a message is
        // dropped without a throw.
        if (const auto* chat = std::any_cast<game::DynamicChat>(&extra)) ShowEmoji(*chat);
    }
    return false;
}

void RBEmojiSystem::CreateEmojiShow() {
    ENGINE_SLOT(RBEmojiSystem, CreateEmojiShow);
    red_black_view* view = red_black_view::Current();
    engine::GameObject* parent = view && view->emojiChat_tr ? view->emojiChat_tr->gameObject() : nullptr;
    if (!parent) {
        CustomDebug::LogError("failed to make the red/black emoji: no emojiChat_tr");
        return;
    }
    // A repeated eHeadCreateDown replaces the queue. The position callback looks up the current
    // view on each call instead of keeping a pointer, so it still works after the view has
    // changed; without a view or head it answers the zero point.
    mEmoji_ = std::make_unique<EmojiShowModelSeq>(
        [](int32_t slot, const std::string&) {
            red_black_view* current = red_black_view::Current();
            engine::RectTransform* head = current ? current->GetHeadPos(slot) : nullptr;
            return head ? head->TransformPoint(glm::vec3(0.f)) : glm::vec3(0.f);
        },
        parent);
}

int32_t RBEmojiSystem::SenderSlot(const std::string& id) {
    ENGINE_SLOT_STATIC(RBEmojiSystem, SenderSlot, id);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    // An empty id is refused at once, so it cannot be matched to a slot that has no player.
    if (!table || id.empty()) return -1;
    for (int32_t slot = RedBlackFightPlayer::selfIdx; slot >= 0; --slot) {
        const std::string& head = table->mPlayers.GetHeadId(slot);
        if (!head.empty() && head == id) return slot;
    }
    return -1;
}

void RBEmojiSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_SLOT(RBEmojiSystem, ShowEmoji, chat);
    // Emoji that arrive before the heads exist are dropped, not kept for later.
    if (!mEmoji_) return;
    const int32_t slot = SenderSlot(chat.id());
    if (slot < 0) return;
    mEmoji_->ShowEmoji(chat, slot, kShowSeconds, {});
}

}  // namespace poke
