/*
 * Connects the table's quit, robot and switch-table buttons and the seats' heads to their actions.
 * The buttons are bound on eGameViewCreate and the heads on eHeadCreateDown, each when its nodes
 * are announced. A click then runs a local action, sends a message on the game connection, or
 * opens the invitation or a player's details. The click callbacks hold a weak handle to the system
 * and do nothing once it is gone or mEnded_ is set.
 */
#include "client/texas/TexasBtnListenerSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHeadNodes.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

// Without a network manager or a game connection the message is dropped; nothing is queued or
// reported to the caller.
void Send(eMsgId id, const google::protobuf::Message& body) {
    if (NetMgr::isRelaseIns()) return;
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(id, &body);
}

}  // namespace

// mSelf_ is owned by this system alone, so the weak handles in the click callbacks expire together
// with it.
TexasBtnListenerSystem::TexasBtnListenerSystem()
    : mData_(TexasDataUtil::Shared()), mSelf_(std::make_shared<TexasBtnListenerSystem*>(this)) {
    ENGINE_SLOT_CTOR_AFTER(TexasBtnListenerSystem);
}

TexasBtnListenerSystem::~TexasBtnListenerSystem() {
    // Needed when the system is destroyed while still subscribed; UnRegistMsg clears the flag, so
    // the two messages are not unregistered twice.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
        MsgMgr::Instance().UnRegist(eMsg::eHeadCreateDown, this);
    }
}

void TexasBtnListenerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasBtnListenerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    MsgMgr::Instance().Regist(eMsg::eHeadCreateDown, this);
    mSubscribed_ = true;
}

void TexasBtnListenerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasBtnListenerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) {
        MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
        MsgMgr::Instance().UnRegist(eMsg::eHeadCreateDown, this);
    }
    mSubscribed_ = false;
    // Nothing here sets this back, so clicks still bound to living widgets are ignored from now
    // on.
    mEnded_ = true;
}

bool TexasBtnListenerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasBtnListenerSystem, HandleMsgSub, sender, ms, extra);
    // Once the system has ended, a late view or head message must not bind clicks again.
    if (mEnded_) return false;
    if (ms == eMsg::eGameViewCreate) RegistBtns();
    if (ms == eMsg::eHeadCreateDown) RegistHeadClick();
    return false;
}

// Quit and robot are bound independently, each logging its own missing node. The switch button
// comes last because it needs a limited handler and returns early when its node is missing.
void TexasBtnListenerSystem::RegistBtns() {
    ENGINE_SLOT(TexasBtnListenerSystem, RegistBtns);
    std::weak_ptr<TexasBtnListenerSystem*> self = mSelf_;
    // Wraps a method so that both the system's life and mEnded_ are tested at the click, not at
    // binding.
    const auto live = [self](void (TexasBtnListenerSystem::*what)()) {
        return [self, what] {
            if (auto s = self.lock(); s && !(*s)->mEnded_) ((*s)->*what)();
        };
    };
    const auto bind = [](const char* path, std::function<void()> run) {
        engine::GameObject* ob = TexasHandTable::ViewNode(path);
        if (!ob) {
            CustomDebug::LogError(std::string("failed to bind a table button: no ") + path);
            return;
        }
        ButtonWarp::Get(ob, kClickSound)->SetClickFunc([run](engine::PointerEventData&, engine::GameObject*) { run(); });
    };
    bind(kQuit, live(&TexasBtnListenerSystem::GameQuiteBtnCallBack));
    bind(kRobot, live(&TexasBtnListenerSystem::RobotBtnOnClick));

    engine::GameObject* switchBtn = TexasHandTable::ViewNode(kSwitchTable);
    if (!switchBtn) {
        CustomDebug::LogError(std::string("failed to bind a table button: no ") + kSwitchTable);
        return;
    }
    engine::GameObject* label = switchBtn->childCount() > 0 ? switchBtn->GetChild(0) : nullptr;
    // The time of the last switch click is read and written through these two functions. It lives
    // in a static of TexasData, so it outlasts this system and the hand's data, and the limit
    // still counts at the next table.
    PointerHandler limited = GameCommonBtn::SwitchBtnClick(
        label, live(&TexasBtnListenerSystem::SwitchBtnCallBack), [] { return TexasData::mSwitchTableClickTime; },
        [](float now) { TexasData::mSwitchTableClickTime = now; });
    ButtonWarp::Get(switchBtn, kClickSound)->SetClickFunc(std::move(limited));
}

// Sends nothing itself: it runs whatever is registered under eQuitGameFunc in the hand's action
// list, and does nothing once the table data is gone.
void TexasBtnListenerSystem::GameQuiteBtnCallBack() {
    ENGINE_SLOT(TexasBtnListenerSystem, GameQuiteBtnCallBack);
    if (std::shared_ptr<TexasData> data = mData_.lock())
        SingleActionCallUtil::DoAction(data->mStaticSingleAction, eTexasActionName::eOther,
                                       eTexasActionPos::eQuitGameFunc);
}

void TexasBtnListenerSystem::SwitchBtnCallBack() {
    ENGINE_SLOT(TexasBtnListenerSystem, SwitchBtnCallBack);
    common::EmptyMessage empty;
    Send(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, empty);
}

// Only ever sends false, so this button can end the trusteeship but not start it. No local state
// changes here.
void TexasBtnListenerSystem::RobotBtnOnClick() {
    ENGINE_SLOT(TexasBtnListenerSystem, RobotBtnOnClick);
    game::C2SChangeTrusteeShip change;
    change.set_state(false);
    Send(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, change);
}

void TexasBtnListenerSystem::RegistHeadClick() {
    ENGINE_SLOT(TexasBtnListenerSystem, RegistHeadClick);
    std::weak_ptr<TexasBtnListenerSystem*> self = mSelf_;
    // Each callback keeps the seat number, not the player. HeadClick looks up who sits there at
    // the click, so the binding stays right when players come and go. A seat without a head is
    // logged and the rest are still bound.
    for (int32_t seat = 0; seat < TexasPlayer::kSeats; ++seat) {
        engine::GameObject* head = TexasHeadNodes::HeadRoot(seat);
        if (!head) {
            CustomDebug::LogError("failed to bind a head's click: seat " + std::to_string(seat) + " has no head");
            continue;
        }
        ButtonWarp::Get(head, kClickSound)->SetClickFunc([self, seat](engine::PointerEventData&, engine::GameObject*) {
            if (auto s = self.lock(); s && !(*s)->mEnded_) (*s)->HeadClick(seat);
        });
    }
}

void TexasBtnListenerSystem::HeadClick(int32_t seat) {
    ENGINE_SLOT(TexasBtnListenerSystem, HeadClick, seat);
    std::shared_ptr<TexasData> data = mData_.lock();
    if (!data) return;
    const std::string id = data->mPlayer.GetIdByPos(seat);
    // An empty id means a free seat, and the click becomes an invitation. An id without a player
    // record shows nothing.
    if (id.empty()) {
        GameCommonBtn::InviteFriends();
        return;
    }
    TexasPlayerRecord player = data->mPlayer.GetPlayerDataById(id);
    if (!player) return;
    GameCommonBtn::ShowRoleInfo(std::any(CreateRoleInfo(*player)));
}

// Starts from the profile the server sent with the seat, then overrides the id, gold and gem. The
// id is the one the table uses, so it matches the seat that was clicked.
RoleDisplayInfo TexasBtnListenerSystem::CreateRoleInfo(const TexasPlayerData& player) const {
    ENGINE_SLOT(TexasBtnListenerSystem, CreateRoleInfo, player);
    const common::PlayerInfo& info = player.mServerData.info();
    const common::PlayerHeadInfo& head = info.headinfo();
    RoleDisplayInfo shown = RoleProfile::FromPlayerInfo(info);
    shown.roleId = player.mId;
    std::shared_ptr<TexasData> data = mData_.lock();
    const role::LoginRsp* login = GameLobby::HasInstance() ? GameLobby::Instance().mLoginRsp() : nullptr;
    // The own figures come from the login answer instead of the seat's data. Without a lobby, a
    // login answer or the table data, the own seat is treated like any other. There, gold is read
    // from the head info but gem from the player info around it.
    if (data && player.mId == data->mSelfId && login) {
        shown.gold = static_cast<int32_t>(login->playeinfo().gold());
        shown.gem = static_cast<int32_t>(login->playeinfo().gem());
    } else {
        shown.gold = static_cast<int32_t>(head.gold());
        shown.gem = static_cast<int32_t>(info.gem());
    }
    return shown;
}

}  // namespace poke
