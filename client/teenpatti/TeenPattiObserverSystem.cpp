/*
 * Makes, shows and hides the tip offered to a watcher, driven by two bus messages. A watcher
 * notice creates the tip if there is none, then writes its text and binds its two buttons; a
 * player refresh that finds the own player no longer watching hides it. Hiding only deactivates
 * the object, so a later notice finds the same tip again. The object hangs under the table view
 * and can go away with it, so the methods that touch the tip first drop one whose object is dead.
 */
#include "client/teenpatti/TeenPattiObserverSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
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

TeenPattiObserverSystem::TeenPattiObserverSystem() { ENGINE_SLOT_CTOR(TeenPattiObserverSystem); }

TeenPattiObserverSystem::~TeenPattiObserverSystem() {
    // The bus singleton may be gone before this system at shutdown, so it is asked for only while
    // it exists.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eObserver, this);
        MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
    }
}

void TeenPattiObserverSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiObserverSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eObserver, this);
    MsgMgr::Instance().Regist(eMsg::eFreshPlayer, this);
    mSubscribed_ = true;
}

void TeenPattiObserverSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiObserverSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    MsgMgr::Instance().UnRegist(eMsg::eObserver, this);
    MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
    mSubscribed_ = false;
}

bool TeenPattiObserverSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiObserverSystem, HandleMsgSub, sender, ms, extra);
    // Runs before the test below: a tip left over from a destroyed view would otherwise count as
    // present, and the new view would get none.
    DropGoneTip();
    if (ms == eMsg::eObserver) {
        // A tip without an object, made when the template failed to load, also counts as present,
        // so the load is not tried again on each notice.
        if (!mUIs) {
            mUIs = CreateObserver();
            mTipOb_ = engine::Handle<engine::GameObject>(mUIs->mOb_);
        }
        ShowSwitchTable();
    } else if (ms == eMsg::eFreshPlayer) {
        const TeenPattiData* data = TeenPattiDataUtil::mData();
        if (data && !data->mPlayers.GetIsWatcher()) EnableObserverUI(false);
    }
    return false;
}

std::unique_ptr<ObserverTips> TeenPattiObserverSystem::CreateObserver() {
    ENGINE_SLOT(TeenPattiObserverSystem, CreateObserver);
    engine::GameObject* parent = TeenPattiViewNodes::Find(TeenPattiViewNodes::kFirstView);
    if (!parent) CustomDebug::LogWarning("failed to place the watcher tip: the table view has no overlay root");
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent);
    if (!ob) {
        CustomDebug::LogError(std::string("failed to load the watcher tip: no template ") + kTemplate);
        return std::make_unique<ObserverTips>(nullptr);
    }
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->anchoredPosition = glm::vec2(0.f);
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    // Added to the template's own offset rather than set: a back at y -20 ends at 30. It applies
    // once per tip, because each call makes a new object.
    if (engine::GameObject* back = ob->Find("back"))
        if (auto* rt = engine::RectTransform::Of(back)) rt->anchoredPosition.y += kBackRaise;
    return std::make_unique<ObserverTips>(ob);
}

void TeenPattiObserverSystem::DropGoneTip() {
    ENGINE_SLOT(TeenPattiObserverSystem, DropGoneTip);
    // Tells two empty cases apart. A raw pointer with a dead handle means the object was
    // destroyed, so the tip is dropped; a null raw pointer means the template was missing, and
    // that tip is kept.
    if (mUIs && mUIs->mOb_ && !mTipOb_.Get()) {
        mUIs.reset();
        mTipOb_.Reset();
    }
}

void TeenPattiObserverSystem::ShowSwitchTable() {
    ENGINE_SLOT(TeenPattiObserverSystem, ShowSwitchTable);
    DropGoneTip();
    if (!mUIs) return;
    // The root is left as it is: a tip hidden earlier in this round stays hidden.
    Active(mUIs->mShowText, true);
    Active(mUIs->mTimeText, false);
    if (mUIs->mShowText) mUIs->mShowText->SetText(Localization::GetStr("SHARED_34"));
    auto bind = [this](engine::GameObject* button,
                       void (TeenPattiObserverSystem::*press)(engine::PointerEventData&, engine::GameObject*)) {
        if (!button) return;
        // The press handler holds a weak token besides the raw this, because the button belongs to
        // the view and can be clicked after the system has been freed.
        std::weak_ptr<int> alive = mAlive_;
        ButtonWarp::Get(button, kClickSound)
            ->SetClickFunc([this, alive, press](engine::PointerEventData& d, engine::GameObject* o) {
                if (!alive.expired()) (this->*press)(d, o);
            });
    };
    bind(mUIs->mBtnWait, &TeenPattiObserverSystem::WaitBtnClick);
    bind(mUIs->mBtnSwitch, &TeenPattiObserverSystem::SwitchBtnClick);
}

void TeenPattiObserverSystem::WaitBtnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiObserverSystem, WaitBtnClick, data, ob);
    EnableObserverUI(false);
}

void TeenPattiObserverSystem::SwitchBtnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiObserverSystem, SwitchBtnClick, data, ob);
    // Not the menu's limited switch: no 10 s wait and no new switch time.
    MsgMgr::Instance().SendMsg(0, eMsg::eSwitchTable);
    // Checks the tip's handle anew, so if handling the switch message has already taken the view
    // down, no dead object is touched.
    EnableObserverUI(false);
}

void TeenPattiObserverSystem::EnableObserverUI(bool enable) {
    ENGINE_SLOT(TeenPattiObserverSystem, EnableObserverUI, enable);
    DropGoneTip();
    if (mUIs) Active(mUIs->mOb_, enable);
    RemoveTimeTween();
}

void TeenPattiObserverSystem::RemoveTimeTween() {
    ENGINE_SLOT(TeenPattiObserverSystem, RemoveTimeTween);
    if (mHasTween_ && mTween.IsActive()) mTween.Kill();
    // Leaves an empty sequence behind, so a second call finds nothing to kill.
    mTween = engine::Sequence();
    mHasTween_ = false;
}

const ObserverTips* TeenPattiObserverSystem::Tips() const {
    ENGINE_SLOT(TeenPattiObserverSystem, Tips);
    // Being const, this cannot drop a dead tip, so it reports none instead. A tip that never had
    // an object is still returned.
    return mUIs && (!mUIs->mOb_ || mTipOb_.Get()) ? mUIs.get() : nullptr;
}

}  // namespace poke
