/*
 * Places chat bubbles beside the heads of a six-seat table and finds the speaker's gender for the
 * voices. InitShowPopModel hands the shared bubble model two callbacks, one for the position and
 * one for the gender, and the model gets its answers from this object through them. An incoming
 * chat is first checked for a visible head and then passed to the base class. Seats come in two
 * numberings, the server's and the screen's as seen from the own seat, and the code converts
 * between them.
 */
#include "client/gin13/Gin13ShowPop.h"

#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/game_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

using eDir = PopShowModel::eDir;
// Indexed by UI seat and paired with kOffsets: seats 1 and 2 use eRight with x at -60, the other
// four eLeft with x at 60. Change both tables together.
const std::vector<eDir> kDirs = {eDir::eLeft, eDir::eRight, eDir::eRight, eDir::eLeft, eDir::eLeft, eDir::eLeft};

}  // namespace

Gin13ShowPop::Gin13ShowPop() : posOffset(kOffsets) { ENGINE_SLOT_CTOR(Gin13ShowPop); }

Gin13ShowPop::Gin13ShowPop(const Offsets& offsets) : posOffset(offsets) {
    ENGINE_SLOT_CTOR_OVERLOAD(Gin13ShowPop, "(Offsets)", offsets);
}

PRIXShowPop::PRIXShowPop() : Gin13ShowPop(kPrixOffsets) { ENGINE_SLOT_CTOR(PRIXShowPop); }

void Gin13ShowPop::InitShowPopModel(game_view* view) {
    ENGINE_SLOT(Gin13ShowPop, InitShowPopModel, view);
    // Both callbacks capture this, so the model must not be used once this object is gone.
    mShow = std::make_shared<PopShowModel>(
        [this](int32_t pos, const std::string& id) { return GetPopPoses(pos, id); }, kDirs,
        view ? view->popParent_tr : nullptr, [this](int32_t pos, const std::string& id) { return getGender(pos, id); });
}

// Does not check the range of uiPos; GetPopPoses does that before calling.
std::shared_ptr<GameViewHeadInfo> Gin13ShowPop::HeadAt(int32_t uiPos) {
    ENGINE_SLOT(Gin13ShowPop, HeadAt, uiPos);
    const int32_t logic = PopShowModel::UIPos2LogicPos(selfPos(), uiPos, kSeats);
    IGameViewHead* heads = mView ? mView->mGameHead : nullptr;
    std::shared_ptr<GameViewHeadInfo> head = heads ? heads->GetHeadInfoByPos(logic) : nullptr;
    if (!head || !head->mHead()) {
        CustomDebug::LogErrorFormat("不存在pos:{0}的head", uiPos);
        return nullptr;
    }
    return head;
}

glm::vec3 Gin13ShowPop::GetPopPoses(int32_t uiPos, const std::string& id) {
    ENGINE_SLOT(Gin13ShowPop, GetPopPoses, uiPos, id);
    std::shared_ptr<GameViewHeadInfo> head = uiPos >= 0 && uiPos < kSeats ? HeadAt(uiPos) : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head->mHead()->gameObject()) : nullptr;
    // Without a usable head the position falls back to the origin.
    if (!rt) return glm::vec3(0.f);
    // The offset is local to the head, so the bubble follows the head's position and scale.
    return rt->TransformPoint(posOffset[static_cast<size_t>(uiPos)]);
}

void Gin13ShowPop::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT_OVERRIDE(Gin13ShowPop, GameViewShowPopModel, ShowPop, chat);
    // A bubble needs the speaker's head to stand by; without it none is shown.
    IGameData* data = mGameData ? mGameData.get() : (mView ? mView->mGameData.get() : nullptr);
    std::shared_ptr<WarpPlayer> speaker = data ? data->GetPlayerById(chat.id()) : nullptr;
    // Only a known speaker is checked for a head; an unknown id goes straight to the base class.
    if (speaker && speaker->mGamePlayer) {
        const int32_t uiPos = PopShowModel::LogicPos2UIPos(selfPos(), speaker->mGamePlayer->pos(), kSeats);
        if (!HeadAt(uiPos)) return;
    }
    GameViewShowPopModel::ShowPop(chat);
}

// Derived from the player's area field; 0 when the controller or the player is not there.
int32_t Gin13ShowPop::getGender(int32_t uiPos, const std::string& id) {
    ENGINE_SLOT(Gin13ShowPop, getGender, uiPos, id);
    if (!Gin13Rummy::HasInstance()) return 0;
    std::shared_ptr<WarpPlayer> player = Gin13Rummy::Instance().GetPlayerById(id);
    if (!player || !player->mGamePlayer) return 0;
    return PlayerInfoUtil::getGender(player->mGamePlayer->info().area());
}

void PRIXShowPop::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT_OVERRIDE(PRIXShowPop, Gin13ShowPop, ShowPop, chat);
    Gin13ShowPop::ShowPop(chat);
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateShowPop() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateShowPop);
    return std::make_shared<Gin13ShowPop>();
}

std::shared_ptr<IGameViewFunctionModel> GinPRIX13GameViewCreator::CreateShowPop() {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateShowPop);
    return std::make_shared<PRIXShowPop>();
}

}  // namespace poke
