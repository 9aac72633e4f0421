/*
 * Shows chat messages as bubbles over the heads of the table. The message that the heads are made
 * builds the bubble model, and each chat message is passed to that model with the speaker's seat.
 * The model asks back through two callbacks for the bubble's point and the speaker's gender, both
 * worked out from the table data at that moment. A chat that comes before the model exists, or
 * from a role without a seat, is dropped.
 */
#include "client/teenpatti/TeenPattiShowPopSystem.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using eDir = PopShowModel::eDir;
// Bubbles point away from the table's edge: the right-hand seats get right-side bubbles.
const std::vector<eDir> kDirs = {eDir::eLeft, eDir::eRight, eDir::eRight, eDir::eLeft, eDir::eLeft};

// The record of a role that sits at one of the five heads.
TeenPattiPlayer::Record Seated(const TeenPattiData& data, const std::string& id) {
    // A position outside 0 to 4 counts as not seated, so the result can index the per-seat tables.
    TeenPattiPlayer::Record record = data.mPlayers.GetPlayerById(id);
    return record && record->mPos >= 0 && record->mPos < TeenPattiShowPopSystem::kSeats ? record : nullptr;
}

}  // namespace

TeenPattiShowPopSystem::TeenPattiShowPopSystem() {
    ENGINE_SLOT_CTOR(TeenPattiShowPopSystem);
    mMs_.reserve(5);
    mMs_ = {eMsg::eHeadCreateDown, eMsg::eShowGameChatPop};
}

// The bus is given a plain pointer to this object, so a subscription still open is taken back
// here, unless the bus itself is already gone.
TeenPattiShowPopSystem::~TeenPattiShowPopSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

// The rule is static and so shared by all instances. Setting an empty function brings back the
// built-in bit rule of GetGender.
void TeenPattiShowPopSystem::SetGenderOfArea(GenderOfArea rule) {
    ENGINE_SLOT_STATIC(TeenPattiShowPopSystem, SetGenderOfArea, rule);
    sGenderOfArea = std::move(rule);
}

void TeenPattiShowPopSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiShowPopSystem, SystemBase, RegistMsg);
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
    SystemBase::RegistMsg();
}

void TeenPattiShowPopSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiShowPopSystem, SystemBase, UnRegistMsg);
    // The flag keeps a second call from unregistering twice, while the base part runs each time.
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
    SystemBase::UnRegistMsg();
}

bool TeenPattiShowPopSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiShowPopSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eHeadCreateDown) InitCommPop();
    if (ms == eMsg::eShowGameChatPop) {
        // The chat may be boxed by value or as a const pointer. The cast needs the exact type, so
        // both are tried, and other contents are ignored.
        if (const auto* chat = std::any_cast<game::RoomChat>(&extra)) ShowPop(*chat);
        else if (const auto* ptr = std::any_cast<const game::RoomChat*>(&extra); ptr && *ptr) ShowPop(**ptr);
    }
    return false;
}

void TeenPattiShowPopSystem::InitCommPop() {
    ENGINE_SLOT(TeenPattiShowPopSystem, InitCommPop);
    teenPatti_view* view = teenPatti_view::mIns();
    // Replaces the model of earlier heads. The callbacks hold a bare this, so the model must not
    // outlive the system.
    mShow_ = std::make_shared<PopShowModel>(
        [this](int32_t seat, const std::string& id) { return GetPopPos(seat, id); }, kDirs,
        view ? view->popShow_tr : nullptr, [this](int32_t seat, const std::string& id) { return GetGender(seat, id); });
}

void TeenPattiShowPopSystem::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT(TeenPattiShowPopSystem, ShowPop, chat);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!mShow_ || !data) return;
    TeenPattiPlayer::Record speaker = Seated(*data, chat.id());
    if (!speaker) return;
    // The relative seat: the sender's server seat counted on from the own one.
    mShow_->ShowPop(chat, speaker->mPos);
}

// The zero vector stands for a missing seat, head or transform. For seat 1 the point (-90, 25, 0)
// in the head's own space is converted by TransformPoint, so the bubble follows the head's
// position and scale.
glm::vec3 TeenPattiShowPopSystem::GetPopPos(int32_t uiSeat, const std::string& roleId) {
    ENGINE_SLOT(TeenPattiShowPopSystem, GetPopPos, uiSeat, roleId);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || uiSeat < 0 || uiSeat >= kSeats) return glm::vec3(0.f);
    ITeenPattiHeadUi* head = data->GetHeadUiByPos(uiSeat);
    engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
    auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
    if (!rt) return glm::vec3(0.f);
    return rt->TransformPoint(glm::vec3(mHeadXOffset_[static_cast<size_t>(uiSeat)], kOffsetY, 0.f));
}

int32_t TeenPattiShowPopSystem::GetGender(int32_t uiSeat, const std::string& roleId) {
    ENGINE_SLOT(TeenPattiShowPopSystem, GetGender, uiSeat, roleId);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    TeenPattiPlayer::Record player = data ? Seated(*data, roleId) : nullptr;
    if (!player) return 0;
    // With no rule installed an area of 130 gives 130 >> 6 = 2, and the mask keeps 2. The lower
    // six bits play no part.
    const int32_t area = player->mPlayer.info().area();
    // Without the profile's rule: the gender sits in bits 6 and 7 of the packed area.
    return sGenderOfArea ? sGenderOfArea(area) : (area >> 6) & 3;
}

// The pointer is borrowed: the next making of the heads replaces the model, so it should not be
// kept.
PopShowModel* TeenPattiShowPopSystem::Show() const {
    ENGINE_SLOT(TeenPattiShowPopSystem, Show);
    return mShow_.get();
}

}  // namespace poke
