#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

// Turns a scene object into a button: its click plays the button's sound,
// is refused while disabled (with an optional tip), then runs the handler.
class ButtonWarp {
public:
    enum eBtnState { eNormal = 0, eDisable = 1 };
    using StateEffect = std::function<void(eBtnState)>;

    // Services the button reaches above its own layer; set by the start-up.
    using Toast = std::function<void(const std::string& text, float seconds)>;
    using Grayer = std::function<void(engine::GameObject* ob, bool gray)>;
    using SoundPlayer = std::function<void(int id)>;
    static void SetToast(Toast toast) {
        ENGINE_SLOT_STATIC(ButtonWarp, SetToast, toast);
        sToast = std::move(toast);
    }
    static void SetGrayer(Grayer grayer) {
        ENGINE_SLOT_STATIC(ButtonWarp, SetGrayer, grayer);
        sGrayer = std::move(grayer);
    }
    // Without one, sounds go to AudioMgr.
    static void SetSoundPlayer(SoundPlayer player) {
        ENGINE_SLOT_STATIC(ButtonWarp, SetSoundPlayer, player);
        sSound = std::move(player);
    }
    // Greys (or restores) every image and text under `ob`.
    static void GrayAll(engine::GameObject* ob, bool gray) {
        ENGINE_SLOT_STATIC(ButtonWarp, GrayAll, ob, gray);
        if (sGrayer && ob) sGrayer(ob, gray);
    }

    explicit ButtonWarp(engine::GameObject* ob);
    virtual ~ButtonWarp() = default;
    ButtonWarp(const ButtonWarp&) = delete;
    ButtonWarp& operator=(const ButtonWarp&) = delete;

    static std::shared_ptr<ButtonWarp> Get(engine::GameObject* ob, int audio);
    // The node's button calls `click` on `owner` while the owner lives.
    template <class Owner>
    static void BindClick(engine::GameObject* ob, int audio, Owner* owner, void (Owner::*click)()) {
        if (!ob) return;
        engine::Handle<Owner> self(owner);
        Get(ob, audio)->SetClickFunc([self, click](engine::PointerEventData&, engine::GameObject*) {
            if (Owner* o = self.Get()) (o->*click)();
        });
    }

    virtual void SetBtnState(eBtnState state);
    // Returns the wrapper for chaining; the object's listener keeps it alive.
    virtual ButtonWarp* SetClickFunc(PointerHandler action);
    virtual const std::string& mDisableStr() const {
        ENGINE_SLOT_OVERLOAD(ButtonWarp, mDisableStr, "() const");
        return mDisableStr_;
    }
    virtual void mDisableStr(std::string key) {
        ENGINE_SLOT_OVERLOAD(ButtonWarp, mDisableStr, "(string)", key);
        mDisableStr_ = std::move(key);
    }
    virtual int mAudioKey() const {
        ENGINE_SLOT_OVERLOAD(ButtonWarp, mAudioKey, "() const");
        return mAudioKey_;
    }
    virtual void mAudioKey(int key) {
        ENGINE_SLOT_OVERLOAD(ButtonWarp, mAudioKey, "(int)", key);
        mAudioKey_ = key;
    }
    virtual eBtnState mState() const {
        ENGINE_SLOT(ButtonWarp, mState);
        return mState_;
    }

    void onClick(PointerHandler action);
    void SetStateEffect(StateEffect effect) {
        ENGINE_SLOT(ButtonWarp, SetStateEffect, effect);
        mBtnStateEffect_ = std::move(effect);
    }
    void BtnClick(engine::PointerEventData& d, engine::GameObject* ob);
    engine::GameObject* mOb() const {
        ENGINE_SLOT(ButtonWarp, mOb);
        return mOb_.Get();
    }

protected:
    engine::ObjectRef mOb_;
    eBtnState mState_ = eNormal;
    std::string mDisableStr_;
    int mAudioKey_ = 0;
    PointerHandler mClickDel_;
    StateEffect mBtnStateEffect_;
    std::weak_ptr<ButtonWarp> mSelf_;
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);

    static void PlaySound(int id);
    static inline Toast sToast;
    static inline Grayer sGrayer;
    static inline SoundPlayer sSound;
};

}  // namespace poke
