/*
 * Gives a GameObject's click a sound, a state and a handler. Get makes a shared wrapper and
 * onClick binds it to the object's EventListener. On a click BtnClick plays the sound and calls
 * the handler or, when the button is disabled, shows at most a toast.
 */
#include "client/ui/widgets/ButtonWarp.h"

#include "client/content/AudioMgr.h"
#include "client/core/Localization.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

ButtonWarp::ButtonWarp(engine::GameObject* ob) : mOb_(ob) {
    ENGINE_SLOT_CTOR(ButtonWarp, ob);
}

std::shared_ptr<ButtonWarp> ButtonWarp::Get(engine::GameObject* ob, int audio) {
    ENGINE_SLOT_STATIC(ButtonWarp, Get, ob, audio);
    auto btn = std::make_shared<ButtonWarp>(ob);
    // onClick locks this to tell a shared wrapper from one made directly, so it has to be set
    // before a handler is bound.
    btn->mSelf_ = btn;
    btn->mAudioKey(audio);
    return btn;
}

void ButtonWarp::onClick(PointerHandler action) {
    ENGINE_SLOT(ButtonWarp, onClick, action);
    mClickDel_ = std::move(action);
    auto* listener = EventListener::get(mOb_.Get());
    if (!listener) return;
    // The listener owns the wrapper through its click slot; a wrapper made
    // without Get is kept by its creator and bound weakly, so a click after
    // it is gone does nothing.
    if (auto self = mSelf_.lock()) {
        listener->onClick = [self](engine::PointerEventData& d, engine::GameObject* ob) { self->BtnClick(d, ob); };
    } else {
        std::weak_ptr<int> alive = mAlive_;
        listener->onClick = [this, alive](engine::PointerEventData& d, engine::GameObject* ob) {
            if (!alive.expired()) BtnClick(d, ob);
        };
    }
}

// The returned raw pointer does not keep the wrapper alive. Once bound, the click slot does, so a
// caller may chain this onto Get and let the shared_ptr go at the end of the statement.
ButtonWarp* ButtonWarp::SetClickFunc(PointerHandler action) {
    ENGINE_SLOT(ButtonWarp, SetClickFunc, action);
    onClick(std::move(action));
    return this;
}

void ButtonWarp::PlaySound(int id) {
    ENGINE_SLOT_STATIC(ButtonWarp, PlaySound, id);
    if (sSound) {
        sSound(id);
        return;
    }
    AudioMgr::Instance().PlayOneShot(id);
}

void ButtonWarp::BtnClick(engine::PointerEventData& d, engine::GameObject* ob) {
    ENGINE_SLOT(ButtonWarp, BtnClick, d, ob);
    if (mState_ == eDisable) {
        if (!mDisableStr().empty() && sToast) sToast(Localization::GetStr(mDisableStr()), 5.f);
        return;
    }
    // A negative audio key makes the click silent.
    if (mAudioKey() >= 0) PlaySound(mAudioKey());
    if (mClickDel_) {
        // The copy keeps the running function alive if the handler sets a new one through onClick.
        PointerHandler handler = mClickDel_;
        handler(d, ob);
    }
}

void ButtonWarp::SetBtnState(eBtnState state) {
    ENGINE_SLOT(ButtonWarp, SetBtnState, state);
    if (state == mState_) return;
    if (mBtnStateEffect_) {
        mBtnStateEffect_(state);
    } else {
        GrayAll(mOb_.Get(), state == eDisable);
    }
    // Set last, so mBtnStateEffect_ runs while mState_ still holds the old state.
    mState_ = state;
}

}  // namespace poke
