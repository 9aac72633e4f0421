/*
 * Answers the three questions the shared seat emoji logic leaves to a table: which node holds the
 * emoji, which seat a sender has, and where that seat's head is. Each answer is looked up at call
 * time and falls back to null, -1 or the origin when a piece is missing.
 */
#include "client/teenpatti/TeenPattiEmojiSystem.h"

#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

TeenPattiEmojiSystem::TeenPattiEmojiSystem() : SeatEmojiSystem(false) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
}

engine::GameObject* TeenPattiEmojiSystem::EmojiParent() {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    teenPatti_view* view = teenPatti_view::mIns();
    return view && view->popShow_tr ? view->popShow_tr->gameObject() : nullptr;
}

int32_t TeenPattiEmojiSystem::SenderSeat(const std::string& roleId) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    TeenPattiData* data = TeenPattiDataUtil::mData();
    TeenPattiPlayer::Record record = data ? data->mPlayers.GetPlayerById(roleId) : nullptr;
    // With five seats, mPos 4 is returned as it is and 5 becomes -1.
    return record && record->mPos >= 0 && record->mPos < kSeats ? record->mPos : -1;
}

glm::vec3 TeenPattiEmojiSystem::GetWorldPos(int32_t seat, const std::string& roleId) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    (void)roleId;
    TeenPattiData* data = TeenPattiDataUtil::mData();
    // The range test comes first, so a -1 from SenderSeat never reaches the head lookup and yields
    // the origin.
    ITeenPattiHeadUi* head = data && seat >= 0 && seat < kSeats ? data->GetHeadUiByPos(seat) : nullptr;
    engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
    auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

}  // namespace poke
