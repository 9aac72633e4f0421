/*
 * Shows players' emoji over their heads, driven by two messages. RegistMsg subscribes to
 * eGameViewCreate alone; when that arrives, CreateEmoji builds the model under the view's node and
 * eGameEmoji is subscribed too. From then on ShowEmoji turns a chat's role id into a screen seat
 * and passes it to mEmoji. Two flags record which subscriptions are held, so UnRegistMsg and the
 * destructor undo just those.
 */
#include "client/texas/TexasEmojiShowSystem.h"

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHeadNodes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

TexasEmojiShowSystem::TexasEmojiShowSystem() : mData_(TexasDataUtil::Shared()) {
    ENGINE_SLOT_CTOR_AFTER(TexasEmojiShowSystem);
}

TexasEmojiShowSystem::~TexasEmojiShowSystem() {
    // At shutdown the message manager may be gone before this system; Instance() must not be
    // called then.
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

void TexasEmojiShowSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasEmojiShowSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    mSubscribed_ = true;
}

void TexasEmojiShowSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasEmojiShowSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
    mSubscribed_ = mEmojiSubscribed_ = false;
    // Waiting emoji go with the hand; one on show still has its time.
    if (mEmoji) mEmoji->End();
}

bool TexasEmojiShowSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasEmojiShowSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eGameViewCreate && mSubscribed_) {
        CreateEmoji();
        // A second view rebuilds the model but must not subscribe to eGameEmoji again.
        if (!mEmojiSubscribed_) {
            MsgMgr::Instance().Regist(eMsg::eGameEmoji, this);
            mEmojiSubscribed_ = true;
        }
    } else if (ms == eMsg::eGameEmoji && mEmojiSubscribed_) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // such a message is ignored.
        if (const auto* chat = std::any_cast<game::DynamicChat>(&extra)) ShowEmoji(*chat);
    }
    return false;
}

void TexasEmojiShowSystem::CreateEmoji() {
    ENGINE_SLOT(TexasEmojiShowSystem, CreateEmoji);
    engine::GameObject* parent = TexasHandTable::ViewNode(kParent);
    if (!parent) {
        CustomDebug::LogError(std::string("failed to make the emoji: no ") + kParent);
        return;
    }
    mEmoji = std::make_unique<EmojiShowModelSeq>(
        [](int32_t seat, const std::string&) {
            engine::GameObject* head = TexasHeadNodes::HeadPos(seat);
            // A seat without a head node or RectTransform falls back to the point (0, 0, 0).
            auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
            return rt ? rt->TransformPoint(glm::vec3(0.f)) : glm::vec3(0.f);
        },
        parent);
}

void TexasEmojiShowSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_SLOT(TexasEmojiShowSystem, ShowEmoji, chat);
    std::shared_ptr<TexasData> data = mData_.lock();
    // mData_ is weak, so this system does not keep a replaced table's data alive; once that data
    // is freed, emoji are dropped.
    if (!data || !mEmoji) return;
    const int32_t seat = data->mPlayer.GetUiPosById(chat.id());
    if (seat == -1) return;
    mEmoji->ShowEmoji(chat, seat, kShowSeconds, {});
}

}  // namespace poke
