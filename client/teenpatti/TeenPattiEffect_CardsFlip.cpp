/*
 * Flips a row of cards by laying out one tween timeline per card in advance, offset so that the
 * cards turn one after another and, if asked, turn back after a pause. Begin gathers the cards
 * still present, AddTurn adds a turn's sound, scaling, rotation and change of side, and the last
 * card's timeline ends in Complete, which marks the effect finished and runs the callback. End is
 * the shortcut: it stops the timelines and, unless Complete has already run, sets the final pose
 * and runs the callback itself.
 */
#include "client/teenpatti/TeenPattiEffect_CardsFlip.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr int kFlipSound = 40;
constexpr float kFaceUp = 0.f;
constexpr float kFaceDown = 180.f;
constexpr double kHold = 1.0;

// The y angle the card shows now, within 0..180.
float CurrentY(engine::RectTransform* rt) {
    // A card at 120 degrees that reads back as (180, 60, 180) gives 180 - 60 = 120, and a plain
    // reading of 200 folds to 160.
    const glm::vec3 e = engine::EulerFromQuat(rt->localRotation);
    // (0, y, 0) comes back either as y or, past a quarter turn, as (180, 180 - y, 180).
    float y = (e.x > 90.f && e.z > 90.f) ? 180.f - e.y : e.y;
    if (y > 180.f) y = 360.f - y;
    return y;
}

}  // namespace

TeenPattiEffect_CardsFlip::TeenPattiEffect_CardsFlip(std::vector<GinPokeMono*> cards, bool isBack)
    : mIsBack(isBack) {
    ENGINE_SLOT_CTOR(TeenPattiEffect_CardsFlip, cards, isBack);
    for (GinPokeMono* card : cards) mCardsList.emplace_back(card);
}

TeenPattiEffect_CardsFlip::~TeenPattiEffect_CardsFlip() {
    // The last card's timeline calls Complete on this object, so it must not run on once the
    // effect is gone.
    for (auto& tween : mEffects) tween.Kill();
}

void TeenPattiEffect_CardsFlip::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiEffect_CardsFlip, Begin, callback);
    mEffects.clear();
    mCallback = std::move(callback);
    // The whole timeline is laid out at once, so no step waits for a frame:
    // card k of a pass starts when card k - 1 of it ends; the second pass
    // starts a second after the first.
    std::vector<size_t> live;
    // Cards that are gone get no place in the timeline, so they leave no pause between the others.
    for (size_t i = 0; i < mCardsList.size(); ++i)
        if (mCardsList[i]) live.push_back(i);
    if (live.empty()) {
        Complete();
        return;
    }
    const double turn = singleTime * 2.0;
    // With three cards and singleTime 0.15 a turn takes 0.3 s and a pass 0.9 s: the cards turn up
    // at 0, 0.3 and 0.6, and back down at 1.9, 2.2 and 2.5.
    const double pass = turn * static_cast<double>(live.size());
    for (size_t k = 0; k < live.size(); ++k) {
        engine::Sequence seq = engine::Tweens::NewSequence();
        const double up = turn * static_cast<double>(k);
        AddTurn(seq, live[k], up, kFaceUp);
        if (mIsBack) AddTurn(seq, live[k], pass + kHold + up, kFaceDown);
        // The last card's timeline is the longest, so its end is the end of the effect: 2.8 s for
        // three cards turned back, 0.9 s without the second pass.
        if (k + 1 == live.size()) seq.AppendCallback([this] { Complete(); });
        if (engine::GameObject* ob = mCardsList[live[k]]->gameObject()) seq.SetLink(ob).SetTarget(ob);
        mEffects.push_back(seq);
    }
}

void TeenPattiEffect_CardsFlip::Complete() {
    ENGINE_SLOT(TeenPattiEffect_CardsFlip, Complete);
    mIsFinish = true;
    if (mCallback) {
        // The copy keeps the function alive if the call destroys this effect. With mIsFinish
        // already set, an End called from inside it does not run the callback again.
        std::function<void()> callback = mCallback;
        callback();
    }
}

void TeenPattiEffect_CardsFlip::AddTurn(engine::Sequence& seq, size_t index, double at, float angle) {
    ENGINE_SLOT(TeenPattiEffect_CardsFlip, AddTurn, seq, index, at, angle);
    GinPokeMono* card = mCardsList[index].Get();
    engine::Handle<engine::RectTransform> h(card->mRectTranseform());
    engine::Handle<GinPokeMono> c(card);
    const bool down = angle == kFaceDown;
    auto scaleTo = [h](float s, double time) {
        return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                  [h](glm::vec3 v) {
                                      if (h) h->localScale = v;
                                  },
                                  glm::vec3(s), time);
    };
    // The first card's turn starts with its timeline, so its sound plays while Begin is still
    // laying out the steps.
    if (at <= 0.0) AudioMgr::Instance().PlayOneShot(kFlipSound);
    else seq.InsertCallback(at, [] { AudioMgr::Instance().PlayOneShot(kFlipSound); });
    seq.Insert(at, scaleTo(upScale, singleTime));
    // From wherever the card stands when its turn starts.
    const float from = down ? kFaceUp : (h ? CurrentY(h.Get()) : kFaceDown);
    // The start angle is fixed during layout, before the upward turn has moved the card. A
    // downward turn therefore starts from 0 by rule, as reading the card now would give its angle
    // from before the first pass.
    seq.Insert(at, engine::Tweens::Value(from, angle, singleTime * 2.0, [h](float y) {
        if (h) h->localRotation = engine::QuatFromEuler({0.f, y, 0.f});
    }));
    // Half-way the card stands on its edge: the side it turns to takes over.
    seq.InsertCallback(at + singleTime, [c, down] {
        GinPokeMono* poke = c.Get();
        TeenPattiEffectUtil::ShowBack(poke, down || !TeenPattiEffectUtil::HasFace(poke));
    });
    seq.Insert(at + singleTime, scaleTo(downScale, singleTime));
}

void TeenPattiEffect_CardsFlip::End() {
    ENGINE_SLOT(TeenPattiEffect_CardsFlip, End);
    for (auto& tween : mEffects) tween.Kill();
    mEffects.clear();
    if (mIsFinish) return;
    for (auto& handle : mCardsList) {
        GinPokeMono* card = handle.Get();
        engine::RectTransform* rt = card ? card->mRectTranseform() : nullptr;
        if (!rt) continue;
        // The pose a full run would have ended in: small scale, face down if the cards were to
        // turn back, else face up.
        rt->localScale = glm::vec3(downScale);
        TeenPattiEffectUtil::SetTurn(card, mIsBack ? kFaceDown : kFaceUp);
        TeenPattiEffectUtil::ShowBack(card, mIsBack || !TeenPattiEffectUtil::HasFace(card));
    }
    if (mCallback) {
        std::function<void()> callback = mCallback;
        callback();
    }
}

bool TeenPattiEffect_CardsFlip::IsFinish() {
    ENGINE_SLOT(TeenPattiEffect_CardsFlip, IsFinish);
    return mIsFinish;
}

}  // namespace poke
