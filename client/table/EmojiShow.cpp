/*
 * Queues one player's emoji from the message bus and shows them singly. HandleMsg only stores a
 * matching message; Update takes the oldest one when nothing is on show, creates its object and
 * starts the timer that destroys it. Once that object is going away, Showing gives null and the
 * next Update moves on.
 */
#include "client/table/EmojiShow.h"

#include "client/core/MsgMgr.h"
#include "client/table/EmojiItemCreate.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace poke {

void EmojiShow::OnEnable() {
    ENGINE_SLOT_OVERRIDE(EmojiShow, engine::Component, OnEnable);
    MsgMgr::Instance().Regist(eMsg::eGameEmoji, this);
}

void EmojiShow::OnDisable() {
    ENGINE_SLOT_OVERRIDE(EmojiShow, engine::Component, OnDisable);
    MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

bool EmojiShow::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(EmojiShow, HandleMsg, sender, ms, extra);
    // An empty mId takes nothing, not even a chat whose own id is empty.
    if (ms != eMsg::eGameEmoji || mId.empty()) return false;
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    const auto* chat = std::any_cast<game::DynamicChat>(&extra);
    if (chat == nullptr || chat->id() != mId) return false;
    mChatShow_.push_back(*chat);
    // Consumed: no other head is offered it.
    return true;
}

engine::GameObject* EmojiShow::Showing() const {
    ENGINE_SLOT(EmojiShow, Showing);
    engine::GameObject* ob = mEmoji_.Get();
    // An object already being destroyed counts as gone, so the next emoji need not wait for its
    // removal.
    return ob != nullptr && !ob->IsDestroying() ? ob : nullptr;
}

void EmojiShow::Update() {
    ENGINE_SLOT_OVERRIDE(EmojiShow, engine::Component, Update);
    if (Showing() != nullptr || mChatShow_.empty()) return;
    game::DynamicChat chat = std::move(mChatShow_.front());
    mChatShow_.pop_front();
    engine::GameObject* ob = chat.isanimation()
                                 ? EmojiItemCreate::CreateDynamicEmoji(chat.item(), gameObject())->gameObject()
                                 : EmojiItemCreate::CreateStaticEmoji(chat.item(), gameObject());
    mEmoji_ = engine::Handle<engine::GameObject>(ob);
    // The callback holds a handle because the object can disappear with its parent before the time
    // is up.
    engine::Handle<engine::GameObject> doomed(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tweens::Empty(kShowSeconds).OnComplete([doomed] {
        if (doomed) engine::World::Instance().Destroy(doomed.Get());
    }),
                                     false);
}

}  // namespace poke
