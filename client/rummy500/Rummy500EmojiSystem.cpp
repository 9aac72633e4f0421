/*
 * Fits the shared seat emoji body to the Rummy 500 table. The message handlers, ShowEmoji and Show
 * pass through a patch slot and then straight on to SeatEmojiSystem. The table supplies three
 * answers of its own: the parent node from the view, the sender's seat from the player records and
 * the world place from the head object. View and data are looked up on each call.
 */
#include "client/rummy500/Rummy500EmojiSystem.h"

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

Rummy500EmojiSystem::Rummy500EmojiSystem() : SeatEmojiSystem(true) { ENGINE_SLOT_CTOR(Rummy500EmojiSystem); }

void Rummy500EmojiSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SystemBase, RegistMsg);
    SeatEmojiSystem::RegistMsg();
}

void Rummy500EmojiSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SystemBase, UnRegistMsg);
    SeatEmojiSystem::UnRegistMsg();
}

bool Rummy500EmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SeatEmojiSystem, HandleMsgSub, sender, ms, extra);
    return SeatEmojiSystem::HandleMsgSub(sender, ms, extra);
}

void Rummy500EmojiSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SeatEmojiSystem, ShowEmoji, chat);
    SeatEmojiSystem::ShowEmoji(chat);
}

engine::GameObject* Rummy500EmojiSystem::EmojiParent() {
    ENGINE_SLOT(Rummy500EmojiSystem, EmojiParent);
    rummy500_view* view = rummy500_view::mIns();
    return view && view->showPop_tr ? view->showPop_tr->gameObject() : nullptr;
}

// Seat 0 is a real seat, so -1 stands for failure: no table data, no player record or a record
// whose mPos is negative.
int32_t Rummy500EmojiSystem::SenderSeat(const std::string& roleId) {
    ENGINE_SLOT(Rummy500EmojiSystem, SenderSeat, roleId);
    Rummy500Data* data = Rummy500DataUtil::mData();
    std::shared_ptr<RY500PlayerData> record = data ? data->mPlayers.GetPlayerById(roleId) : nullptr;
    return record && record->mPos >= 0 ? record->mPos : -1;
}

// The head is found by role id alone; slot only reaches the patch slot. A missing head or
// RectTransform gives the world origin, which callers cannot tell from a real place.
glm::vec3 Rummy500EmojiSystem::GetWorldPos(int32_t slot, const std::string& roleId) {
    ENGINE_SLOT(Rummy500EmojiSystem, GetWorldPos, slot, roleId);
    Rummy500Data* data = Rummy500DataUtil::mData();
    engine::GameObject* head = data ? data->GetHeadObjByRoleId(roleId).Get() : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

EmojiShowModel* Rummy500EmojiSystem::Show() const {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SeatEmojiSystem, Show);
    return SeatEmojiSystem::Show();
}

}  // namespace poke
