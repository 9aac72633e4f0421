/*
 * Places chat bubbles at the gin table's two heads and supplies the speaker's gender for them.
 * InitShowPopModel builds a PopShowModel that calls back into GetPopPoses and getGender, and
 * ShowPop feeds it the chat with the speaker's seat. Seats are converted between the server's
 * numbering and the screen's, where the own seat is 0, so both directions must use the same
 * selfPos and seat count.
 */
#include "client/gin10/Gin10ShowPop.h"

#include <vector>

#include "client/core/CustomDebug.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/game_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

// Both callbacks hold a bare this, so the model must not outlive this object. Without a view the
// bubbles get a null parent.
void Gin10ShowPop::InitShowPopModel(game_view* view) {
    ENGINE_SLOT(Gin10ShowPop, InitShowPopModel, view);
    using eDir = PopShowModel::eDir;
    mShow = std::make_shared<PopShowModel>(
        [this](int32_t pos, const std::string& id) { return GetPopPoses(pos, id); },
        std::vector<eDir>{eDir::eLeft, eDir::eLeft}, view ? view->popParent_tr : nullptr,
        [this](int32_t pos, const std::string& id) { return getGender(pos, id); });
}

// Goes from screen seat to server seat to head picture. A missing view, head or transform is
// logged and gives the origin, so callers always receive a usable vector.
glm::vec3 Gin10ShowPop::GetPopPoses(int32_t uiPos, const std::string& id) {
    ENGINE_SLOT(Gin10ShowPop, GetPopPoses, uiPos, id);
    const int32_t logic = PopShowModel::UIPos2LogicPos(selfPos(), uiPos, kGinSeats);
    IGameViewHead* heads = mView ? mView->mGameHead : nullptr;
    std::shared_ptr<GameViewHeadInfo> head = heads ? heads->GetHeadInfoByPos(logic) : nullptr;
    auto* rt = head && head->mHead() ? engine::RectTransform::Of(head->mHead()->gameObject()) : nullptr;
    if (!rt) {
        CustomDebug::LogErrorFormat("不存在pos:{0}的head", uiPos);
        return glm::vec3(0.f);
    }
    // The offset is in the head's own space, so the bubble follows the head's place and scale.
    return rt->TransformPoint(kOffset);
}

void Gin10ShowPop::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT_OVERRIDE(Gin10ShowPop, GameViewShowPopModel, ShowPop, chat);
    // A chat is dropped unless this object's view is the one currently open.
    if (!mShow || !mView || game_view::mIns() != mView || !Gin10Rummy::HasInstance()) return;
    std::shared_ptr<WarpPlayer> speaker = Gin10Rummy::Instance().GetPlayerById(chat.id());
    if (!speaker || !speaker->mGamePlayer) return;
    // Two seats: the speaker's seat counted from the own one.
    mShow->ShowPop(chat, PopShowModel::LogicPos2UIPos(selfPos(), speaker->mGamePlayer->pos(), kGinSeats));
}

// The player is found by id; the seat number plays no part. Example: area 200 shifted right by 6
// is 3, and masked with 3 stays 3; area 69 gives 1. The 0 for an unknown player equals the 0 of a
// player whose two bits are clear.
int32_t Gin10ShowPop::getGender(int32_t uiPos, const std::string& id) {
    ENGINE_SLOT(Gin10ShowPop, getGender, uiPos, id);
    if (!Gin10Rummy::HasInstance()) return 0;
    std::shared_ptr<WarpPlayer> player = Gin10Rummy::Instance().GetPlayerById(id);
    if (!player || !player->mGamePlayer) return 0;
    // The gender sits in bits 6 and 7 of the packed area.
    return (player->mGamePlayer->info().area() >> 6) & 3;
}

}  // namespace poke
