/*
 * Opens chat bubbles beside the heads in answer to two messages. The head-creation message builds
 * the bubble model, and a chat message is then matched to a seat by its sender's id and passed to
 * that model. The table data is held weakly, so it is locked again on each use and a vanished
 * table ends the work quietly. One subscription flag ties registering, handling and teardown
 * together.
 */
#include "client/texas/TexasPopShowSystem.h"

#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHeadNodes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

TexasPopShowSystem::TexasPopShowSystem() : mData_(TexasDataUtil::Shared()) {
    ENGINE_SLOT_CTOR_AFTER(TexasPopShowSystem);
}

TexasPopShowSystem::~TexasPopShowSystem() {
    // The manager is asked for only while it still exists, since this system may be destroyed
    // after it.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eHeadCreateDown, this);
        MsgMgr::Instance().UnRegist(eMsg::eShowGameChatPop, this);
    }
}

void TexasPopShowSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasPopShowSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eHeadCreateDown, this);
    MsgMgr::Instance().Regist(eMsg::eShowGameChatPop, this);
    mSubscribed_ = true;
}

void TexasPopShowSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasPopShowSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) {
        MsgMgr::Instance().UnRegist(eMsg::eHeadCreateDown, this);
        MsgMgr::Instance().UnRegist(eMsg::eShowGameChatPop, this);
    }
    mSubscribed_ = false;
    // The model itself is kept; only its bubbles are hidden. The next head-creation message
    // replaces it.
    if (mPopShow) mPopShow->DisableChatPop();
}

bool TexasPopShowSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasPopShowSystem, HandleMsgSub, sender, ms, extra);
    if (!mSubscribed_) return false;
    if (ms == eMsg::eHeadCreateDown) CreatePop();
    if (ms == eMsg::eShowGameChatPop) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing.
        if (const auto* chat = std::any_cast<game::RoomChat>(&extra)) ShowPop(*chat);
    }
    return false;
}

glm::vec3 TexasPopShowSystem::PopPos(int32_t seat) {
    ENGINE_SLOT_STATIC(TexasPopShowSystem, PopPos, seat);
    engine::GameObject* head = TexasHeadNodes::HeadPos(seat);
    auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
    if (!rt) return glm::vec3(0.f);
    // The offset is in the head's local space, so it follows the head's position and scale: seat 1
    // lands 90 units left of and 25 above the head's origin.
    return rt->TransformPoint(kSeatPops[static_cast<std::size_t>(seat)].offset);
}

void TexasPopShowSystem::CreatePop() {
    ENGINE_SLOT(TexasPopShowSystem, CreatePop);
    engine::GameObject* parent = TexasHandTable::ViewNode(kParent);
    auto* parentRt = parent ? engine::RectTransform::Of(parent) : nullptr;
    if (!parentRt) {
        CustomDebug::LogError(std::string("failed to make the chat bubbles: no ") + kParent);
        return;
    }
    // Filled in seat order, so a direction's index is its seat.
    std::vector<PopShowModel::eDir> dirs;
    for (const SeatPop& seat : kSeatPops) dirs.push_back(seat.dir);
    // The callback outlives this call inside the model, so it captures a weak pointer and does not
    // keep the table data alive.
    std::weak_ptr<TexasData> table = mData_;
    mPopShow = std::make_unique<PopShowModel>([](int32_t seat, const std::string&) { return PopPos(seat); }, dirs,
                                              parentRt, [table](int32_t, const std::string& id) {
                                                  std::shared_ptr<TexasData> data = table.lock();
                                                  TexasPlayerRecord sender =
                                                      data ? data->mPlayer.GetPlayerDataById(id) : nullptr;
                                                  // Takes bits 6 and 7 of the area, giving 0 to 3: 130
                                                  // gives 2, and 320 gives 5, masked to 1. An unknown
                                                  // sender or a vanished table gives 0.
                                                  return sender ? (sender->mServerData.info().area() >> 6) & 3 : 0;
                                              });
}

void TexasPopShowSystem::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT(TexasPopShowSystem, ShowPop, chat);
    std::shared_ptr<TexasData> data = mData_.lock();
    if (!data || !mPopShow) return;
    const int32_t seat = data->mPlayer.GetUiPosById(chat.id());
    if (seat == -1) return;
    mPopShow->ShowPop(chat, seat);
}

}  // namespace poke
