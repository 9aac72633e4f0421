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
        ENGINE_PATCH("ButtonWarp.SetToast", ([](poke::ButtonWarp::Toast a0_) -> decltype(auto) {
                         return poke::ButtonWarp::SetToast(std::move(a0_));
                     }),
                     toast);
        sToast = std::move(toast);
    }
    static void SetGrayer(Grayer grayer) {
        ENGINE_PATCH("ButtonWarp.SetGrayer", ([](poke::ButtonWarp::Grayer a0_) -> decltype(auto) {
                         return poke::ButtonWarp::SetGrayer(std::move(a0_));
                     }),
                     grayer);
        sGrayer = std::move(grayer);
    }
    // Without one, sounds go to AudioMgr.
    static void SetSoundPlayer(SoundPlayer player) {
        ENGINE_PATCH("ButtonWarp.SetSoundPlayer", ([](poke::ButtonWarp::SoundPlayer a0_) -> decltype(auto) {
                         return poke::ButtonWarp::SetSoundPlayer(std::move(a0_));
                     }),
                     player);
        sSound = std::move(player);
    }
    // Greys (or restores) every image and text under `ob`.
    static void GrayAll(engine::GameObject* ob, bool gray) {
        ENGINE_PATCH("ButtonWarp.GrayAll", ([](engine::GameObject* a0_, bool a1_) -> decltype(auto) {
                         return poke::ButtonWarp::GrayAll(a0_, a1_);
                     }),
                     ob, gray);
        if (sGrayer && ob) sGrayer(ob, gray);
    }

    explicit ButtonWarp(engine::GameObject* ob);
    virtual ~ButtonWarp() = default;
    ButtonWarp(const ButtonWarp&) = delete;
    ButtonWarp& operator=(const ButtonWarp&) = delete;

    static std::shared_ptr<ButtonWarp> Get(engine::GameObject* ob, int audio);

    virtual void SetBtnState(eBtnState state);
    // Returns the wrapper for chaining; the object's listener keeps it alive.
    virtual ButtonWarp* SetClickFunc(PointerHandler action);
    virtual const std::string& mDisableStr() const {
        ENGINE_PATCH("ButtonWarp.mDisableStr() const", ([](const poke::ButtonWarp& s_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::mDisableStr();
                     }),
                     *this);
        return mDisableStr_;
    }
    virtual void mDisableStr(std::string key) {
        ENGINE_PATCH("ButtonWarp.mDisableStr(string)",
                     ([](poke::ButtonWarp& s_, std::string a0_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::mDisableStr(std::move(a0_));
                     }),
                     *this, key);
        mDisableStr_ = std::move(key);
    }
    virtual int mAudioKey() const {
        ENGINE_PATCH("ButtonWarp.mAudioKey() const", ([](const poke::ButtonWarp& s_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::mAudioKey();
                     }),
                     *this);
        return mAudioKey_;
    }
    virtual void mAudioKey(int key) {
        ENGINE_PATCH("ButtonWarp.mAudioKey(int)", ([](poke::ButtonWarp& s_, int a0_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::mAudioKey(a0_);
                     }),
                     *this, key);
        mAudioKey_ = key;
    }
    virtual eBtnState mState() const {
        ENGINE_PATCH("ButtonWarp.mState", ([](const poke::ButtonWarp& s_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::mState();
                     }),
                     *this);
        return mState_;
    }

    void onClick(PointerHandler action);
    void SetStateEffect(StateEffect effect) {
        ENGINE_PATCH("ButtonWarp.SetStateEffect",
                     ([](poke::ButtonWarp& s_, poke::ButtonWarp::StateEffect a0_) -> decltype(auto) {
                         return s_.poke::ButtonWarp::SetStateEffect(std::move(a0_));
                     }),
                     *this, effect);
        mBtnStateEffect_ = std::move(effect);
    }
    void BtnClick(engine::PointerEventData& d, engine::GameObject* ob);
    engine::GameObject* mOb() const {
        ENGINE_PATCH(
            "ButtonWarp.mOb",
            ([](const poke::ButtonWarp& s_) -> decltype(auto) { return s_.poke::ButtonWarp::mOb(); }), *this);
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
