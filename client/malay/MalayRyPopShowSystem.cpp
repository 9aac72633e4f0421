/*
 * Shows chat bubbles beside the heads of the Malay table. Once the heads are announced, CreatePop
 * builds the shared bubble display and gives it callbacks for position and gender. A chat message
 * then goes through ShowPop, which finds the speaker's seat, turns it into a head node and hands
 * both chat and node to the display. Chats that come before the display or the table data exist,
 * or from someone without a seat, are dropped.
 */
#include "client/malay/MalayRyPopShowSystem.h"

#include <vector>

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyViewNodes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using eDir = PopShowModel::eDir;
// One direction per head node, in step with kOffsets: the eLeft entries belong to offsets of x +90
// and the eRight ones to x -90. Change both together.
const std::vector<eDir> kDirs = {eDir::eLeft, eDir::eRight, eDir::eRight, eDir::eLeft, eDir::eLeft};

// The record of a role that sits at a seat.
std::shared_ptr<MalayRyPlayerData> Seated(const MalayRyData& data, const std::string& id) {
    std::shared_ptr<MalayRyPlayerData> record = data.mPlayer.GetPlayerByID(id);
    // A player can be known by id before getting a seat; a negative mPos marks that state and
    // counts as not found.
    return record && record->mPos >= 0 ? record : nullptr;
}

bool ThreeSeats() {
    MalayRyData* data = MalayRyDataUtil::mData();
    // Without table data this is false, so seat and node numbers then pass through unchanged.
    return data && !data->mIsFourTable;
}

}  // namespace

MalayRyPopShowSystem::MalayRyPopShowSystem() { ENGINE_SLOT_CTOR(MalayRyPopShowSystem); }

MalayRyPopShowSystem::~MalayRyPopShowSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void MalayRyPopShowSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyPopShowSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void MalayRyPopShowSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyPopShowSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool MalayRyPopShowSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyPopShowSystem, HandleMsgSub, sender, ms, extra);
    // Each announcement builds a new display in place of the earlier one.
    if (ms == eMsg::eHeadCreateDown) CreatePop();
    if (ms == eMsg::eShowGameChatPop) {
        // The chat may travel in the message by value or as a const pointer. A cast to the wrong
        // type yields null instead of throwing, so other payloads and null pointers are ignored.
        if (const auto* chat = std::any_cast<game::RoomChat>(&extra))
            ShowPop(*chat);
        else if (const auto* ptr = std::any_cast<const game::RoomChat*>(&extra); ptr && *ptr)
            ShowPop(**ptr);
    }
    return false;
}

int32_t MalayRyPopShowSystem::NodeOfSeat(int32_t seat) {
    ENGINE_SLOT_STATIC(MalayRyPopShowSystem, NodeOfSeat, seat);
    // With three seats, relative seats 0, 1 and 2 go to nodes 0, 1 and 3; with four, each seat
    // number is its node number.
    return seat == 2 && ThreeSeats() ? 3 : seat;
}

void MalayRyPopShowSystem::CreatePop() {
    ENGINE_SLOT(MalayRyPopShowSystem, CreatePop);
    // Both callbacks hold a bare this, so the display must not call them after this system is
    // gone.
    mPopShow_ = std::make_shared<PopShowModel>(
        [this](int32_t node, const std::string& id) { return GetPopPos(node, id); }, kDirs,
        MalayRyViewNodes::Rect(MalayRyViewNodes::kPopEmojiShow),
        [this](int32_t node, const std::string& id) { return GetGender(node, id); });
}

void MalayRyPopShowSystem::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT(MalayRyPopShowSystem, ShowPop, chat);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!mPopShow_ || !data) return;
    std::shared_ptr<MalayRyPlayerData> speaker = Seated(*data, chat.id());
    if (!speaker) return;
    mPopShow_->ShowPop(chat, NodeOfSeat(speaker->mPos));
}

glm::vec3 MalayRyPopShowSystem::GetPopPos(int32_t node, const std::string& roleId) {
    ENGINE_SLOT(MalayRyPopShowSystem, GetPopPos, node, roleId);
    // Accepts a seat number as well as a node. ShowPop already passes node 3 for seat 2, and 3
    // stays 3, so mapping twice changes nothing.
    if (node == 2 && ThreeSeats()) node = 3;
    // Keeps the index into kOffsets in range. The zero vector is also the answer when the head is
    // missing.
    if (node < 0 || node >= kNodes) return glm::vec3(0.f);
    engine::GameObject* heads = MalayRyViewNodes::Node(MalayRyViewNodes::kHeadNode);
    engine::GameObject* head = heads ? heads->Find("malayRy_head_" + std::to_string(node)) : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
    return rt ? rt->TransformPoint(kOffsets[static_cast<size_t>(node)]) : glm::vec3(0.f);
}

int32_t MalayRyPopShowSystem::GetGender(int32_t node, const std::string& roleId) {
    ENGINE_SLOT(MalayRyPopShowSystem, GetGender, node, roleId);
    MalayRyData* data = MalayRyDataUtil::mData();
    std::shared_ptr<MalayRyPlayerData> player = data ? Seated(*data, roleId) : nullptr;
    // The same value as two clear gender bits, so a caller cannot tell an unknown player from an
    // unset gender.
    if (!player) return 0;
    // The gender sits in bits 6 and 7 of the packed area.
    return (player->mPlayer.info().area() >> 6) & 3;
}

}  // namespace poke
