/*
 * Wires the table view's clicks once eGameViewCreate arrives, then turns betting touches on at
 * eRBBeginAniDown and off at eRBSettlement. Those messages reach HandleMsgSub through the MsgMgr
 * registrations made in RegistMsg. The click handlers are static or capture nothing, so they look
 * up the current view and table afresh and do not depend on the system that wired them. Chip and
 * area clicks end in RedBlackBetRules, while chat and the player list request go out through the
 * table's mWeb. One static flag, shared by SetTouchesLive and TouchesLive, records whether bets
 * are taken.
 */
#include "client/ui/HelpPageEntry.h"
#include "client/redblack/RedBlackFightBtnListenerSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/redblack/RedBlackBetRules.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Passes null through, so a part the view lacks becomes a null object instead of a null
// dereference here.
engine::GameObject* Ob(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// Stands in for the real handler while betting is closed: the click still has a target, but
// nothing happens.
void Inert(engine::PointerEventData&, engine::GameObject*) {}

// The current table's protocol system while the table still owns it: an
// ended table's systems are handed over and freed, and its mWeb then points
// at nothing.
RedBlackFightNetSystem* LiveWeb() {
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    return table && !table->mSystemList.empty() ? table->mWeb : nullptr;
}

// Sends through the current table's protocol system, found when the chat sends:
// nothing without a table or connection, nothing during a reconnect replay.
void SendOnTable(eMsgId id, const google::protobuf::Message& message) {
    if (RedBlackFightNetSystem* web = LiveWeb()) web->SendNetMsg(id, &message);
}

}  // namespace

RedBlackFightBtnListenerSystem::RedBlackFightBtnListenerSystem() {
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightBtnListenerSystem);
}

// UnRegistMsg clears mSubscribed_, so this only acts on a system destroyed while still subscribed.
// MsgMgr holds the raw this pointer, which must not outlive the object; HasInstance keeps a late
// destruction from touching a manager that is already gone.
RedBlackFightBtnListenerSystem::~RedBlackFightBtnListenerSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : _mMs) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightBtnListenerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightBtnListenerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : _mMs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

// The base part runs on each call, but this class's three messages are dropped once: a second call
// stops at the flag.
void RedBlackFightBtnListenerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightBtnListenerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : _mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool RedBlackFightBtnListenerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightBtnListenerSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate: RegistBtnClick(); break;
        case eMsg::eRBBeginAniDown: SetTouchesLive(true); break;
        case eMsg::eRBSettlement: SetTouchesLive(false); break;
        default: break;
    }
    return false;
}

// Needs the view to exist already; without one nothing is wired, and _mCommonBtn stays as it was.
void RedBlackFightBtnListenerSystem::RegistBtnClick() {
    ENGINE_SLOT(RedBlackFightBtnListenerSystem, RegistBtnClick);
    red_black_view* view = red_black_view::Current();
    if (!view) return;
    // Must come before any betting: it puts the inert handlers on the new view and resets the flag
    // an earlier round may have left true.
    SetTouchesLive(false);
    _mCommonBtn = std::make_unique<GameCommonBtn>(Ob(view->commonBtn_tr), nullptr,
                                                  [] { OpenAssignedPage(kHelpPage, kHelpRules); });
    // A plain function is stored in a static, so it stays callable after this system is destroyed
    // and then simply finds no sender.
    gamechat_view_v1::mWeb = &SendOnTable;
    // The handlers find the table anew on each click: nothing of this round is held.
    ButtonWarp::Get(Ob(view->BtnClose_tr), kClickSound)
        ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) { GameCloseOnClick(); });
    ButtonWarp::Get(Ob(view->head7_tr), kClickSound)
        ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) { OtherPlayerOnClick(); });
}

namespace {
// Lives outside the class instances because SetTouchesLive and TouchesLive are static; it starts
// false, so no bets are taken before the first switch.
bool& LiveOnView() {
    static bool live = false;
    return live;
}
}  // namespace

// Without a view the flag keeps its old value too, which is harmless to readers because
// TouchesLive also requires a view.
void RedBlackFightBtnListenerSystem::SetTouchesLive(bool live) {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, SetTouchesLive, live);
    red_black_view* view = red_black_view::Current();
    if (!view) return;
    LiveOnView() = live;
    // The cast gives both branches of the conditional one common type. A chip index without a
    // button is skipped and the rest are still switched.
    for (int32_t chip = 0; chip < kRBChipCount; ++chip)
        if (engine::GameObject* button = Ob(view->GetChipById(chip)))
            ButtonWarp::Get(button, kClickSound)->SetClickFunc(live ? PointerHandler(&ChipNumberOnClick) : &Inert);
    for (engine::RectTransform* area : {view->blueArea_tr, view->redArea_tr, view->specalArea_tr})
        if (EventListener* relay = EventListener::get(Ob(area))) relay->onClick = live ? &AreaOnClick : &Inert;
}

bool RedBlackFightBtnListenerSystem::TouchesLive() {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, TouchesLive);
    // Every new view is wired inert first, so a flag left by an ended round never reads as live.
    return red_black_view::Current() != nullptr && LiveOnView();
}

void RedBlackFightBtnListenerSystem::ChipNumberOnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, ChipNumberOnClick, data, ob);
    red_black_view* view = red_black_view::Current();
    if (!view) return;
    // The view maps the clicked object back to its chip index; a negative answer means it is no
    // chip, and the click is dropped.
    const int32_t chip = view->GetChipId(ob);
    if (chip >= 0) RedBlackBetRules::ChipNumberOnClick(chip);
}

void RedBlackFightBtnListenerSystem::AreaOnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, AreaOnClick, data, ob);
    red_black_view* view = red_black_view::Current();
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    // An area click needs a chip chosen beforehand: mCurrentSelChip below 0 means none is, and the
    // click ends before the area is looked up.
    if (!view || !table || table->mCurrentSelChip < 0) return;
    const int32_t area = view->GetAreaId(ob);
    if (area >= 0) RedBlackBetRules::AreaOnClick(area);
}

void RedBlackFightBtnListenerSystem::OtherPlayerOnClick() {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, OtherPlayerOnClick);
    // The request goes out before the list view opens. Without a live table it is skipped, yet the
    // view is opened all the same.
    if (RedBlackFightNetSystem* web = LiveWeb()) {
        common::EmptyMessage empty;
        web->SendNetMsg(eMsgId::CMD_C2S_GAME_BLACKRED_REQPLAYERLIST, &empty);
    }
    auto opened = UIManager::Instance().OpenView(kListView);
    if (!opened) CustomDebug::LogError("failed to open " + std::string(kListView) + ": " + opened.error().message);
}

void RedBlackFightBtnListenerSystem::GameCloseOnClick() {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, GameCloseOnClick);
    // The quit ends this round's systems and closes the view: nothing is read after it.
    if (std::shared_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared())
        SingleActionCallUtil::DoAction(table->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                       static_cast<int32_t>(RedFightActionPos::eQuitFunc));
}

void RedBlackFightBtnListenerSystem::OpenAssignedPage(int32_t page, int32_t rules) {
    ENGINE_SLOT_STATIC(RedBlackFightBtnListenerSystem, OpenAssignedPage, page, rules);
    HelpPageEntry::OpenAssignedPage(page, rules);
}

bool RedBlackFightBtnListenerSystem::HasCommonBtn() const {
    ENGINE_SLOT(RedBlackFightBtnListenerSystem, HasCommonBtn);
    return _mCommonBtn != nullptr;
}

}  // namespace poke
