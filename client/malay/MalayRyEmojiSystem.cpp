/*
 * Fits the shared seat emoji system to the Malay table by answering its questions: which node
 * holds the emoji, which seat a sender has and where that seat's head is. Senders are found in the
 * round's player data and heads in its head UI, both fetched anew on each call.
 */
#include "client/malay/MalayRyEmojiSystem.h"

#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyViewNodes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr const char* kNoSlots = "the emoji system takes no patch by design";

}  // namespace

MalayRyEmojiSystem::MalayRyEmojiSystem() : SeatEmojiSystem(true) { ENGINE_NO_SLOT(kNoSlots); }

engine::GameObject* MalayRyEmojiSystem::EmojiParent() {
    ENGINE_NO_SLOT(kNoSlots);
    return MalayRyViewNodes::Node(MalayRyViewNodes::kPopShow);
}

int32_t MalayRyEmojiSystem::SenderSeat(const std::string& roleId) {
    ENGINE_NO_SLOT(kNoSlots);
    MalayRyData* table = MalayRyDataUtil::mData();
    std::shared_ptr<MalayRyPlayerData> sender = table ? table->mPlayer.GetPlayerByID(roleId) : nullptr;
    // An unknown sender and one without a seat both come out as -1.
    return sender && sender->mPos >= 0 ? sender->mPos : -1;
}

glm::vec3 MalayRyEmojiSystem::GetWorldPos(int32_t seat, const std::string& roleId) {
    ENGINE_NO_SLOT(kNoSlots);
    (void)roleId;
    MalayRyData* data = MalayRyDataUtil::mData();
    // The data, its head UI and the seat's head may each be absent; any gap leads to the zero
    // vector below.
    MalayRyHeadUiItem* head = data && data->mHeadUi ? data->mHeadUi->GetHeadByPos(seat) : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head->gameObject()) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

EmojiShowModel* MalayRyEmojiSystem::mShow() const {
    ENGINE_NO_SLOT(kNoSlots);
    return Show();
}

}  // namespace poke
