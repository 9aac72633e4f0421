/*
 * Shows chat phrases in bubbles placed at the players' heads. The message that the heads are ready
 * builds the bubble model, and each chat message after that is matched to a head slot by player id
 * and passed to the model. Messages count only between RegistMsg and UnRegistMsg, which the
 * subscribed flag tracks.
 */
#include "client/redblack/RBPopShowSystem.h"

#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/red_black_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

RBPopShowSystem::RBPopShowSystem() { ENGINE_SLOT_CTOR_AFTER(RBPopShowSystem); }

RBPopShowSystem::~RBPopShowSystem() {
    // The flag is still set when the system is destroyed without UnRegistMsg; the subscriptions
    // are then dropped here, provided the message manager still exists.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RBPopShowSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBPopShowSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RBPopShowSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBPopShowSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
    // The model itself is kept; only its bubbles are switched off, and the cleared flag keeps
    // later chat from reaching it.
    if (mPopShow) mPopShow->DisableChatPop();
}

bool RBPopShowSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RBPopShowSystem, HandleMsgSub, sender, ms, extra);
    if (!mSubscribed_) return false;
    if (ms == eMsg::eHeadCreateDown) {
        CreatePop();
    } else if (ms == eMsg::eShowGameChatPop) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing.
        if (const auto* chat = std::any_cast<game::RoomChat>(&extra)) ShowChat(*chat);
    }
    return false;
}

glm::vec3 RBPopShowSystem::PopPos(int32_t slot) {
    ENGINE_SLOT_STATIC(RBPopShowSystem, PopPos, slot);
    if (slot < 0 || slot >= kRBHeadCount) return glm::vec3(0.f);
    red_black_view* view = red_black_view::Current();
    engine::RectTransform* head = view ? view->GetHeadPos(slot) : nullptr;
    // The offset is in the head's own space, so the bubble point follows the head's position and
    // scale.
    return head ? head->TransformPoint(kSlotPops[static_cast<size_t>(slot)].offset) : glm::vec3(0.f);
}

// Each run replaces the model with a new one; without the view or its chat node the previous
// model, if there is one, stays.
void RBPopShowSystem::CreatePop() {
    ENGINE_SLOT(RBPopShowSystem, CreatePop);
    red_black_view* view = red_black_view::Current();
    if (!view || !view->emojiChat_tr) {
        CustomDebug::LogError("failed to make the red/black chat bubbles: no emojiChat_tr");
        return;
    }
    std::vector<PopShowModel::eDir> dirs;
    dirs.reserve(kSlotPops.size());
    // The directions go in slot order, since the model is given slot numbers. The position
    // callback calls PopPos anew whenever it is run, so no head position is stored here.
    for (const SlotPop& slot : kSlotPops) dirs.push_back(slot.dir);
    // Every other speaker's phrase takes the male voice; the model voices the own player itself.
    mPopShow = std::make_unique<PopShowModel>([](int32_t slot, const std::string&) { return PopPos(slot); }, dirs,
                                              view->emojiChat_tr, [](int32_t, const std::string&) { return 0; });
}

int32_t RBPopShowSystem::SpeakerSlot(const std::string& id) {
    ENGINE_SLOT_STATIC(RBPopShowSystem, SpeakerSlot, id);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    if (table && !id.empty())
        for (int32_t slot = RedBlackFightPlayer::selfIdx; slot >= 0; --slot) {
            const std::string& head = table->mPlayers.GetHeadId(slot);
            if (!head.empty() && head == id) return slot;
        }
    return RedBlackFightPlayer::otherIdx;
}

void RBPopShowSystem::ShowChat(const game::RoomChat& chat) {
    ENGINE_SLOT(RBPopShowSystem, ShowChat, chat);
    if (!mPopShow) return;
    mPopShow->ShowPop(chat, SpeakerSlot(chat.id()));
}

}  // namespace poke
