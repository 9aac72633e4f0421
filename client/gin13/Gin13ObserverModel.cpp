/*
 * Shows a watcher at the table a tips panel and steers it by message. eObserver builds the panel,
 * offers waiting or switching tables, and only then registers for the two stage messages;
 * eDeclaringTime turns the panel into a countdown, and eGameOverCallback hides it. These steps
 * share the panel in mUIs and the countdown in mTween, while mRegistered_, mStageMsgs_ and
 * mHasTween_ record what has to be undone.
 */
#include "client/gin13/Gin13ObserverModel.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/net/protocol/MsgId.h"
#include "client/table/game_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Active(engine::GameObject* ob, bool on) {
    if (ob) ob->SetActive(on);
}

void Active(engine::Text* text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

}  // namespace

Gin13ObserverModel::~Gin13ObserverModel() {
    // Close reaches for the message manager, which may be gone at shutdown. The countdown's
    // callback holds this, so it must not outlive the model.
    if (MsgMgr::HasInstance()) Close();
    if (mHasTween_) mTween.Kill();
}

void Gin13ObserverModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13ObserverModel, Init, view);
    mView = view;
    MsgMgr::Instance().Regist(eMsg::eObserver, this);
    mRegistered_ = true;
}

void Gin13ObserverModel::Close() {
    ENGINE_SLOT(Gin13ObserverModel, Close);
    // Only what the flags record is unregistered, so a second Close, as from the destructor, does
    // nothing.
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eObserver, this);
    if (mStageMsgs_) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOverCallback, this);
        MsgMgr::Instance().UnRegist(eMsg::eDeclaringTime, this);
    }
    mRegistered_ = mStageMsgs_ = false;
}

bool Gin13ObserverModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13ObserverModel, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eObserver:
            // The order counts: ShowSwitchTable returns at once unless CreateObserver has filled
            // mUIs.
            CreateObserver();
            ShowSwitchTable();
            RegistObserverStageMsg();
            break;
        case eMsg::eDeclaringTime:
            ShowWaitTable();
            break;
        case eMsg::eGameOverCallback:
            EnableObserverUI(false);
            break;
        default:
            break;
    }
    return false;
}

void Gin13ObserverModel::RegistObserverStageMsg() {
    ENGINE_SLOT(Gin13ObserverModel, RegistObserverStageMsg);
    // eObserver can arrive more than once; the flag keeps the registration single.
    if (mStageMsgs_) return;
    MsgMgr::Instance().Regist(eMsg::eGameOverCallback, this);
    MsgMgr::Instance().Regist(eMsg::eDeclaringTime, this);
    mStageMsgs_ = true;
}

void Gin13ObserverModel::CreateObserver() {
    ENGINE_SLOT(Gin13ObserverModel, CreateObserver);
    // A second watcher notice keeps the widget it has.
    if (mUIs && mUIs->mOb_) return;
    engine::GameObject* parent = mView && mView->firstView_tr ? mView->firstView_tr->gameObject() : nullptr;
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent);
    if (!ob) {
        CustomDebug::LogError(std::string("no observer tips template: ") + kTemplate);
        mUIs = std::make_unique<ObserverTips>(nullptr);
        return;
    }
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->anchoredPosition = glm::vec2(0.f);
        rt->localScale = glm::vec3(1.f);
        // The quaternion is given as w, x, y, z, so this means no rotation.
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    mUIs = std::make_unique<ObserverTips>(ob);
}

void Gin13ObserverModel::ShowSwitchTable() {
    ENGINE_SLOT(Gin13ObserverModel, ShowSwitchTable);
    if (!mUIs) return;
    Active(mUIs->mShowText, true);
    if (mUIs->mShowText) mUIs->mShowText->SetText(Localization::GetStr("SHARED_34"));
    Active(mUIs->mTimeText, false);
    if (mUIs->mBtnWait)
        ButtonWarp::Get(mUIs->mBtnWait, kButtonSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            WaitBtnClick();
        });
    if (mUIs->mBtnSwitch)
        ButtonWarp::Get(mUIs->mBtnSwitch, kButtonSound)
            ->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { SwitchBtnClick(); });
}

void Gin13ObserverModel::ShowWaitTable() {
    ENGINE_SLOT(Gin13ObserverModel, ShowWaitTable);
    if (!mUIs) return;
    Active(mUIs->mShowText, true);
    Active(mUIs->mTimeText, true);
    if (mUIs->mShowText) mUIs->mShowText->SetText(Localization::GetStr("SHARED_33"));
    if (mUIs->mTimeText) mUIs->mTimeText->SetText("");
    Active(mUIs->mBtnWait, false);
    Active(mUIs->mBtnSwitch, false);

    mCount_ = kCountdown;
    // A repeated eDeclaringTime would otherwise leave two sequences lowering mCount_, and the
    // clock would run at double speed.
    RemoveTimeTween();
    mTween = engine::Tweens::NewSequence();
    // One loop lasts a second and ends in the callback, and kCountdown loops bring the count to 0.
    // If kCountdown were 5, the text would be blank for the first second, then read 4, 3, 2, 1, 0.
    mTween.InsertCallback(1.0, [this] {
        if (mCount_ > 0) --mCount_;
        if (mUIs && mUIs->mTimeText) mUIs->mTimeText->SetText(std::to_string(mCount_));
    });
    mTween.SetLoops(kCountdown, engine::LoopType::Restart);
    if (mUIs->mOb_) mTween.SetLink(mUIs->mOb_);
    mHasTween_ = true;
}

void Gin13ObserverModel::SwitchBtnClick() {
    ENGINE_SLOT(Gin13ObserverModel, SwitchBtnClick);
    common::EmptyMessage empty;
    Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
    // The panel goes at once, without waiting for the server's answer.
    EnableObserverUI(false);
}

void Gin13ObserverModel::WaitBtnClick() {
    ENGINE_SLOT(Gin13ObserverModel, WaitBtnClick);
    EnableObserverUI(false);
}

void Gin13ObserverModel::EnableObserverUI(bool enable) {
    ENGINE_SLOT(Gin13ObserverModel, EnableObserverUI, enable);
    if (mUIs) Active(mUIs->mOb_, enable);
    // Runs for either value of enable, so showing the panel does not carry on an old countdown.
    RemoveTimeTween();
}

void Gin13ObserverModel::RemoveTimeTween() {
    ENGINE_SLOT(Gin13ObserverModel, RemoveTimeTween);
    if (mHasTween_) mTween.Kill();
    // An empty Sequence takes the killed one's place; mHasTween_, not mTween, tells whether a
    // countdown exists.
    mTween = engine::Sequence();
    mHasTween_ = false;
}

}  // namespace poke
