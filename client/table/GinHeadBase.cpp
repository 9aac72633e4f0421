/*
 * Places the six table heads relative to the own player's seat and refills them when table
 * messages arrive. Init takes the view and game data, tries a first placement and registers for
 * messages; HandleMsg then sends player and view changes to FreshHead, which places the heads
 * again before filling them. Close and the destructor both unregister through mMs. Vibration, the
 * warning sound and the private-table test come from one set of hooks that all instances share.
 */
#include "client/table/GinHeadBase.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/table/EmojiShow.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/Gin3DPosModel.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/UiSound.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// Built on first use, so SetHooks works however early it is called. A hook may be left empty,
// which is why callers test each one before calling it.
GinHeadBase::Hooks& TheHooks() {
    static GinHeadBase::Hooks hooks;
    return hooks;
}

}  // namespace

void GinHeadBase::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(GinHeadBase, SetHooks, hooks);
    TheHooks() = std::move(hooks);
}

GinHeadBase::~GinHeadBase() {
    // Covers an object destroyed without Close, which would otherwise leave a dangling `this`
    // registered. After Close the list is empty and nothing happens here.
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
}

std::shared_ptr<IGameData> GinHeadBase::mGameData() {
    ENGINE_SLOT(GinHeadBase, mGameData);
    // Asks again for as long as nothing was found, so game data registered after Init is still
    // picked up.
    if (!mGameData_) mGameData_ = GlobalData::GetData<IGameData>(eGlobalData::eGameData);
    return mGameData_;
}

void GinHeadBase::Init(game_view* view) {
    ENGINE_SLOT(GinHeadBase, Init, view);
    mGameView_ = view;
    mGameData_ = GlobalData::GetData<IGameData>(eGlobalData::eGameData);
    posHead();
    mWarnSource_ = true;
    // The same list drives registering and unregistering, so a message added here is also released
    // by Close and the destructor.
    mMs = {eMsg::eTurnTimeWarn, eMsg::eNotifyGameBegin, eMsg::ePlayerDroped,
           eMsg::ePlayerLevelGame, eMsg::eGameViewCreate, eMsg::eFreshPlayer};
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
}

void GinHeadBase::Close() {
    ENGINE_SLOT(GinHeadBase, Close);
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mMs.clear();
    // The flag is raised by Init, so a second Close, or one without Init, does not stop the
    // warning source.
    if (mWarnSource_ && TheHooks().stopWarn) TheHooks().stopWarn();
    mWarnSource_ = false;
}

void GinHeadBase::posHead() {
    ENGINE_SLOT(GinHeadBase, posHead);
    m3dPos_ = mGameView_ ? mGameView_->m3DPoses : nullptr;
    std::shared_ptr<WarpPlayer> self = SelfPlayer();
    if (!self || !self->mGamePlayer) return;
    const int32_t own = self->mGamePlayer->pos();
    // A seat the table does not have would index past the six heads.
    if (own < 0 || own >= kSeats) {
        CustomDebug::LogError("own seat out of range, no heads placed: " + std::to_string(own));
        return;
    }
    // Sized before the view is checked, so without a view the list holds six null heads. Loops
    // over it therefore test each entry.
    if (mHeadInfos_.empty()) mHeadInfos_.resize(kSeats);
    if (!mGameView_) return;
    // i counts heads on screen and s the server seats, starting at the own one. With own seat 4,
    // heads 0 to 5 go to seats 4, 5, 0, 1, 2, 3, so the own player is at head 0.
    int32_t s = own;
    for (int i = 0; i < kSeats; ++i) {
        std::shared_ptr<GameViewHeadInfo> head =
            static_cast<size_t>(i) < mGameView_->mHeadInfo.size() ? mGameView_->mHeadInfo[static_cast<size_t>(i)] : nullptr;
        if (head) {
            glm::vec3 chip{0.f};
            std::shared_ptr<Scene3dPosWarpItem> card;
            if (m3dPos_) {
                // Poses are looked up by screen position i, not by server seat. A missing chip
                // pose leaves the zero vector.
                if (const auto& c = m3dPos_->MChipPoses_()[static_cast<size_t>(i)]) chip = c->pos;
                card = m3dPos_->MCardPoses_()[static_cast<size_t>(i)];
            }
            // The head keeps asking through this controller whose turn it is, so the callback must
            // not run after the controller is destroyed.
            head->InitChipAndCardPos(chip, card, [this] {
                std::shared_ptr<IGameData> data = mGameData();
                return data && data->mIsMyTurn();
            });
        }
        mHeadInfos_[static_cast<size_t>(s)] = head;
        s = (s + 1) % kSeats;
    }
}

void GinHeadBase::FreshHead() {
    ENGINE_SLOT(GinHeadBase, FreshHead);
    if (!SelfPlayer()) return;
    posHead();
    if (mHeadInfos_.empty()) return;
    // Emptied first, so a seat whose player is gone from the list does not keep the former
    // occupant.
    for (const auto& head : mHeadInfos_)
        if (head) head->SetHead(nullptr);
    // Without the hook the table counts as not private, and the remove buttons are left alone.
    const bool isPrivate = TheHooks().isPrivateTable && TheHooks().isPrivateTable();
    if (isPrivate)
        for (const auto& head : mHeadInfos_)
            if (head) head->SetDecState(nullptr);
    IndexedSet<std::shared_ptr<WarpPlayer>>& players = GetWarpPlayer();
    for (int k = 0; k < players.Count(); ++k) {
        const std::shared_ptr<WarpPlayer>& player = players[k];
        if (!player || !player->mGamePlayer) continue;
        std::shared_ptr<GameViewHeadInfo> head = GetHeadInfoByPos(player->mGamePlayer->pos());
        if (!head) continue;
        // A player who left can still be in the list: the head stays as emptied above and only its
        // timer is switched off.
        if (player->mActionState() == ePlayerActionState::eLeaveTable) {
            head->DisableTime();
            continue;
        }
        const std::string& id = player->mGamePlayer->info().roleid();
        head->SetPlayerId(id);
        head->SetHead(&*player->mGamePlayer);
        if (EmojiShow* emoji = head->EmojiShowOf()) emoji->mId = id;
        // The player's record is passed only before the game begins; afterwards null is passed, in
        // line with HiddenRemoveBtn on the begin message.
        if (isPrivate) head->SetDecState(isStartGame ? nullptr : &player->mGamePlayer->info());
    }
    // Skipped when the view held here is no longer the current one.
    if (mGameView_ && game_view::mIns() == mGameView_) mGameView_->RefPrivateGameBtn();
    FreshOtherInfo();
}

void GinHeadBase::FreshOtherInfo() {
    ENGINE_SLOT(GinHeadBase, FreshOtherInfo);
}

void GinHeadBase::HiddenRemoveBtn() {
    ENGINE_SLOT(GinHeadBase, HiddenRemoveBtn);
    for (const auto& head : mHeadInfos_)
        if (head) head->CloseDecState();
}

std::string GinHeadBase::GetRoleId(engine::GameObject* ob) {
    ENGINE_SLOT(GinHeadBase, GetRoleId, ob);
    if (!ob) return {};
    for (const auto& head : mHeadInfos_) {
        if (!head || !head->mHead()) continue;
        // `ob` is matched against the parent of each head's picture, not the picture itself. No
        // match, or a head without a player id, gives an empty string.
        engine::GameObject* picture = head->mHead()->gameObject();
        if (picture && picture->parent() == ob) return head->mPlayerId().value_or("");
    }
    return {};
}

void GinHeadBase::DisableAllHeadTimerAndOverTimeAudio() {
    ENGINE_SLOT(GinHeadBase, DisableAllHeadTimerAndOverTimeAudio);
    if (TheHooks().stopWarn) TheHooks().stopWarn();
    for (const auto& head : mHeadInfos_)
        if (head) head->DisableTime();
}

void GinHeadBase::SetRobotState(const std::string& roleId, bool state) {
    ENGINE_SLOT(GinHeadBase, SetRobotState, roleId, state);
    if (std::shared_ptr<GameViewHeadInfo> head = GetHeadInfoById(roleId)) head->SetRobotState(state);
}

bool GinHeadBase::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinHeadBase, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eNotifyGameBegin:
            isStartGame = true;
            HiddenRemoveBtn();
            break;
        case eMsg::eGameViewCreate: {
            IndexedSet<std::shared_ptr<WarpPlayer>>& players = GetWarpPlayer();
            // The flag goes up before FreshHead, so it is already set when the heads are filled.
            for (int k = 0; k < players.Count(); ++k)
                if (players[k]) players[k]->mInitGold = true;
            FreshHead();
            break;
        }
        case eMsg::eFreshPlayer:
        case eMsg::ePlayerDroped:
        case eMsg::ePlayerLevelGame:
            FreshHead();
            break;
        case eMsg::eTurnTimeWarn:
            if (TheHooks().vibrate) TheHooks().vibrate();
            // Without a playWarn hook the same sound goes out through UiSound; the vibration does
            // not depend on which is used.
            if (TheHooks().playWarn) TheHooks().playWarn(kWarnSound);
            else UiSound::Play(kWarnSound);
            break;
        default:
            break;
    }
    // False for every message, handled or not, so this controller does not claim any.
    return false;
}

}  // namespace poke
