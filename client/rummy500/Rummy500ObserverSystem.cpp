/*
 * Shows and hides the watcher tip in response to two bus messages. A watcher notice builds the tip
 * on first use, shows it, sets up its two buttons and only then subscribes to play stages, so
 * stage messages matter once there has been a tip. A button click or a suitable stage hides it
 * again, and the object is kept for the next notice. Showing and hiding both go through
 * EnableObserverUI, which also stops any running countdown.
 */
#include "client/rummy500/Rummy500ObserverSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/ui/widgets/ButtonWarp.h"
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

Rummy500ObserverSystem::Rummy500ObserverSystem() { ENGINE_SLOT_CTOR(Rummy500ObserverSystem); }

// The bus may already be gone at shutdown, so it is tested before unsubscribing. The tween is
// killed because its callback holds a raw pointer to this system.
Rummy500ObserverSystem::~Rummy500ObserverSystem() {
    if (MsgMgr::HasInstance()) UnRegistMsg();
    if (mHasTween_ && mTween_.IsActive()) mTween_.Kill();
}

void Rummy500ObserverSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500ObserverSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eObserver, this);
}

void Rummy500ObserverSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500ObserverSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    MsgMgr::Instance().UnRegist(eMsg::eObserver, this);
    // Registered only after a watcher notice, yet removed here in every case.
    MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this);
}

void Rummy500ObserverSystem::RegistObserverStageMsg() {
    ENGINE_SLOT(Rummy500ObserverSystem, RegistObserverStageMsg);
    // The bus ignores a repeated subscription.
    MsgMgr::Instance().Regist(eMsg::ePlayStage, this);
}

bool Rummy500ObserverSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500ObserverSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eObserver) {
        if (!mUIs_) CreateObserver();
        EnableObserverUI(true);
        ShowSwitchTable();
        RegistObserverStageMsg();
    } else if (ms == eMsg::ePlayStage) {
        // The pointer form of any_cast gives null for an extra of another type, where the
        // reference form would throw.
        const int* stage = std::any_cast<int>(&extra);
        const Rummy500Data* data = Rummy500DataUtil::mData();
        // Stage 4 hides the tip only when the player is not a watcher; someone still watching
        // keeps it. GetIsWatcher needs table data, hence the test on data before it.
        if (stage && *stage == kNextRoundReady && data && !data->mPlayers.GetIsWatcher()) EnableObserverUI(false);
    }
    // False is returned for handled messages as well.
    return false;
}

void Rummy500ObserverSystem::CreateObserver() {
    ENGINE_SLOT(Rummy500ObserverSystem, CreateObserver);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // Each link from the table data to the canvas may be null. The tip is then created without a
    // parent, after a warning.
    engine::GameObject* parent =
        data && data->mView && data->mView->topCanvas_tr ? data->mView->topCanvas_tr->gameObject() : nullptr;
    if (!parent) CustomDebug::LogWarning("failed to place the watcher tip: the table view has no top canvas");
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent);
    if (!ob) {
        CustomDebug::LogError(std::string("failed to load the watcher tip: no template ") + kTemplate);
        // An empty holder is kept after a failed load. It makes mUIs_ non-null, so later notices
        // do not try the template again.
        mUIs_ = std::make_unique<ObserverTips>(nullptr);
        return;
    }
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->anchoredPosition = glm::vec2(0.f);
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    // The child is optional. The raise is added to the template's own offset, so a y of 10 becomes
    // 60.
    if (engine::GameObject* back = ob->Find("back"))
        if (auto* rt = engine::RectTransform::Of(back)) rt->anchoredPosition.y += kBackRaise;
    mUIs_ = std::make_unique<ObserverTips>(ob);
}

// Puts the tip into its choice form, with both buttons and no time text. It undoes what
// ShowWaitTable sets, since the two share the same widgets.
void Rummy500ObserverSystem::ShowSwitchTable() {
    ENGINE_SLOT(Rummy500ObserverSystem, ShowSwitchTable);
    if (!mUIs_) return;
    Active(mUIs_->mShowText, true);
    if (mUIs_->mShowText) mUIs_->mShowText->SetText(Localization::GetStr("SHARED_34"));
    Active(mUIs_->mTimeText, false);
    Active(mUIs_->mBtnWait, true);
    Active(mUIs_->mBtnSwitch, true);
    // The tip lives with the table view and may outlast this system.
    auto bind = [this](engine::GameObject* button, void (Rummy500ObserverSystem::*click)()) {
        if (!button) return;
        // The click holds only a weak reference to the flag this system owns. Once the system is
        // destroyed the lock fails, and the click does nothing instead of using a dangling this.
        std::weak_ptr<bool> alive = mAlive_;
        ButtonWarp::Get(button, kButtonSound)
            ->SetClickFunc([this, alive, click](engine::PointerEventData&, engine::GameObject*) {
                if (alive.lock()) (this->*click)();
            });
    };
    bind(mUIs_->mBtnWait, &Rummy500ObserverSystem::WaitBtnClick);
    bind(mUIs_->mBtnSwitch, &Rummy500ObserverSystem::SwitchBtnClick);
}

void Rummy500ObserverSystem::SwitchBtnClick() {
    ENGINE_SLOT(Rummy500ObserverSystem, SwitchBtnClick);
    MsgMgr::Instance().SendMsg(0, eMsg::eSwitchTable);
    EnableObserverUI(false);
}

void Rummy500ObserverSystem::WaitBtnClick() {
    ENGINE_SLOT(Rummy500ObserverSystem, WaitBtnClick);
    EnableObserverUI(false);
}

// The countdown is stopped on showing as well as on hiding, so a caller that wants one must start
// it after this call.
void Rummy500ObserverSystem::EnableObserverUI(bool enable) {
    ENGINE_SLOT(Rummy500ObserverSystem, EnableObserverUI, enable);
    if (mUIs_) Active(mUIs_->mOb_, enable);
    RemoveTimeTween();
}

void Rummy500ObserverSystem::RemoveTimeTween() {
    ENGINE_SLOT(Rummy500ObserverSystem, RemoveTimeTween);
    if (mHasTween_ && mTween_.IsActive()) mTween_.Kill();
    // The handle is replaced by a blank one and the flag cleared, so calling this twice is
    // harmless.
    mTween_ = engine::Sequence();
    mHasTween_ = false;
}

void Rummy500ObserverSystem::ShowWaitTable() {
    ENGINE_SLOT(Rummy500ObserverSystem, ShowWaitTable);
    if (!mUIs_) return;
    Active(mUIs_->mShowText, true);
    Active(mUIs_->mTimeText, true);
    if (mUIs_->mShowText) mUIs_->mShowText->SetText(Localization::GetStr("SHARED_33"));
    if (mUIs_->mTimeText) mUIs_->mTimeText->SetText("");
    Active(mUIs_->mBtnWait, false);
    Active(mUIs_->mBtnSwitch, false);
    // An earlier countdown must go first, or two sequences would lower the same mCount_.
    RemoveTimeTween();
    mCount_ = kCountdown;
    mTween_ = engine::Tweens::NewSequence();
    // The callback sits one second into the sequence, and the loops repeat it. The time text stays
    // blank for the first second, then shows 29, and reaches 0 on the thirtieth pass.
    mTween_.InsertCallback(1.0, [this] {
        if (mCount_ > 0) --mCount_;
        if (mUIs_ && mUIs_->mTimeText) mUIs_->mTimeText->SetText(std::to_string(mCount_));
    });
    mTween_.SetLoops(kCountdown, engine::LoopType::Restart);
    if (mUIs_->mOb_) mTween_.SetLink(mUIs_->mOb_);
    mHasTween_ = true;
}

}  // namespace poke
