/*
 * Turns chat messages into bubbles beside the heads. The display is built only when the heads are
 * announced, and chat that arrives earlier is dropped. For each chat the speaker's record is
 * looked up in the table data and its server seat turned into a UI seat; the display gets two
 * callbacks into this system for the bubble's position and the speaker's gender. Speakers who are
 * unknown or not placed at a head get no bubble.
 */
#include "client/rummy500/Rummy500PopShowSystem.h"

#include <vector>

#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using eDir = PopShowModel::eDir;
// Entry 1 alone differs, as it does in kHeadXoffset, where only entry 1 is negative. Change the
// two tables together.
const std::vector<eDir> kDirs = {eDir::eLeft, eDir::eRight, eDir::eLeft, eDir::eLeft};

// The seated record of a role: known and placed at a head.
std::shared_ptr<RY500PlayerData> Seated(const Rummy500Data& data, const std::string& id) {
    std::shared_ptr<RY500PlayerData> record = data.mPlayers.GetPlayerById(id);
    // A record can be known without a slot: mPos is -1 until it is placed, and such a record
    // counts as missing here.
    return record && record->mPos >= 0 ? record : nullptr;
}

}  // namespace

Rummy500PopShowSystem::Rummy500PopShowSystem() { ENGINE_SLOT_CTOR(Rummy500PopShowSystem); }

Rummy500PopShowSystem::~Rummy500PopShowSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void Rummy500PopShowSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500PopShowSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Rummy500PopShowSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500PopShowSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // The flag makes a repeated call harmless for this system's own messages; the base part above
    // runs each time.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool Rummy500PopShowSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500PopShowSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eHeadCreateDown) InitCommPop();
    if (ms == eMsg::eShowGameChatPop) {
        // The chat may come by value or as a pointer to const. any_cast matches the stored type
        // exactly, so any other payload is ignored without a log line.
        if (const auto* chat = std::any_cast<game::RoomChat>(&extra)) ShowPop(*chat);
        else if (const auto* ptr = std::any_cast<const game::RoomChat*>(&extra); ptr && *ptr) ShowPop(**ptr);
    }
    return false;
}

void Rummy500PopShowSystem::InitCommPop() {
    ENGINE_SLOT(Rummy500PopShowSystem, InitCommPop);
    rummy500_view* view = rummy500_view::mIns();
    // Each announcement of new heads replaces the display, so a pointer taken from Show() before
    // then must not be kept. The callbacks capture this, so the display must not be used after
    // this system is gone.
    mShow_ = std::make_shared<PopShowModel>(
        [this](int32_t seat, const std::string& id) { return GetPopPos(seat, id); }, kDirs,
        view ? view->showPop_tr : nullptr, [this](int32_t seat, const std::string& id) { return GetGender(seat, id); });
}

void Rummy500PopShowSystem::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT(Rummy500PopShowSystem, ShowPop, chat);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!mShow_ || !data) return;
    std::shared_ptr<RY500PlayerData> speaker = Seated(*data, chat.id());
    if (!speaker) return;
    std::shared_ptr<RY500PlayerData> self = Seated(*data, data->mSelfId);
    // Without a placed own record the seats are counted from server seat 0.
    const int32_t own = self ? self->mPlayer.pos() : 0;
    mShow_->ShowPop(chat, PopShowModel::LogicPos2UIPos(own, speaker->mPlayer.pos(), kSeats));
}

glm::vec3 Rummy500PopShowSystem::GetPopPos(int32_t uiSeat, const std::string& roleId) {
    ENGINE_SLOT(Rummy500PopShowSystem, GetPopPos, uiSeat, roleId);
    Rummy500Data* data = Rummy500DataUtil::mData();
    engine::GameObject* head = data ? data->GetHeadObjByRoleId(roleId).Get() : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
    // A missing head or a seat outside 0 to 3 gives the zero point. The range check must come
    // before the table access below.
    if (!rt || uiSeat < 0 || uiSeat >= kSeats) return glm::vec3(0.f);
    return rt->TransformPoint(glm::vec3(kHeadXoffset[static_cast<size_t>(uiSeat)], kOffsetY, 0.f));
}

int32_t Rummy500PopShowSystem::GetGender(int32_t uiSeat, const std::string& roleId) {
    ENGINE_SLOT(Rummy500PopShowSystem, GetGender, uiSeat, roleId);
    Rummy500Data* data = Rummy500DataUtil::mData();
    std::shared_ptr<RY500PlayerData> player = data ? Seated(*data, roleId) : nullptr;
    // An unplaced speaker gives 0. For others the shift drops the low six bits and the mask keeps
    // two: an area of 320 gives 5 after the shift and 1 after the mask.
    if (!player) return 0;
    // The gender sits in bits 6 and 7 of the packed area.
    return (player->mPlayer.info().area() >> 6) & 3;
}

PopShowModel* Rummy500PopShowSystem::Show() const {
    ENGINE_SLOT(Rummy500PopShowSystem, Show);
    return mShow_.get();
}

}  // namespace poke
