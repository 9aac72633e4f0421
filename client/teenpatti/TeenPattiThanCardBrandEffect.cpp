/*
 * Runs one side-show tip from start to finish with two tweens. Begin takes or makes the tip, puts
 * it on the asking head and starts the flight; the end of the flight calls Blink, whose loops call
 * Step, and the third loop announces the thinking and closes through Finish. A missing tip and an
 * early End close through Finish too. isFinish and idxNum are never reset, so one object serves a
 * single Begin.
 */
#include "client/teenpatti/TeenPattiThanCardBrandEffect.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

void Upright(engine::GameObject* ob) {
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// A null node, or one without a rect, gives the world origin, so callers need no check of their
// own.
glm::vec3 WorldOf(const engine::GameObject* ob) {
    const auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

}  // namespace

TeenPattiThanCardBrandEffect::TeenPattiThanCardBrandEffect(engine::GameObject* orgParent,
                                                           engine::GameObject* desParent, bool isSideShow,
                                                           std::string passivityRoleid)
    : mOrgParent(orgParent), mDesParent(desParent), IsSideShow(isSideShow), mPassivityRoleid(std::move(passivityRoleid)) {
    ENGINE_SLOT_CTOR(TeenPattiThanCardBrandEffect, orgParent, desParent, isSideShow, passivityRoleid);
}

// Destroying the effect in mid-flight neither hides the tip nor runs the callback. Call End first
// when those are needed.
TeenPattiThanCardBrandEffect::~TeenPattiThanCardBrandEffect() {
    // The steps call back into this object.
    mTween.Kill();
    mBlink.Kill();
}

engine::GameObject* TeenPattiThanCardBrandEffect::TakeTip() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, TakeTip);
    engine::GameObject* layer = TeenPattiViewNodes::Find(TeenPattiViewNodes::kFirstView);
    if (!layer) {
        CustomDebug::LogError("failed to show the side-show tip: the table has no first view layer");
        return nullptr;
    }
    // A tip still in the layer from an effect that was cut off is used again, so tips do not pile
    // up. One already being destroyed is passed over, since it would vanish during the flight.
    for (engine::GameObject* child : layer->children())
        if (child->name() == kTipName && !child->IsDestroying()) return child;
    engine::GameObject* tip = engine::Template::Instantiate(kTipTemplate, layer);
    if (!tip) {
        CustomDebug::LogError("failed to show the side-show tip: its template cannot be made");
        return nullptr;
    }
    tip->SetName(kTipName);
    return tip;
}

void TeenPattiThanCardBrandEffect::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, Begin, callback);
    mCallBack = std::move(callback);
    engine::GameObject* from = mOrgParent.Get();
    engine::GameObject* to = mDesParent.Get();
    engine::GameObject* tip = from && to ? TakeTip() : nullptr;
    // Stored even when null, because Finish reads it: without a tip it only marks the end and runs
    // the callback.
    mTip = engine::Handle<engine::GameObject>(tip);
    if (!tip) {
        // Nothing to fly: the exchange goes on without its tip.
        Finish();
        return;
    }
    Upright(tip);
    if (auto* rt = engine::RectTransform::Of(tip)) rt->SetPosition(WorldOf(from));
    if (engine::GameObject* show = tip->Find("show")) show->SetActive(!IsSideShow);
    if (engine::GameObject* sideShow = tip->Find("sideShow")) sideShow->SetActive(IsSideShow);
    engine::CanvasGroup* group = TeenPattiEffectUtil::AlphaGroup(tip);
    mComAlpha = engine::Handle<engine::CanvasGroup>(group);
    tip->SetActive(true);
    // A reused tip may have been left half faded by a killed blink.
    group->alpha = 1.f;
    TeenPattiEffectUtil::ParentKeepingPlace(tip, TeenPattiViewNodes::Find(TeenPattiViewNodes::kFirstView));
    // Set a second time because a change of parent can alter the local scale and rotation.
    Upright(tip);

    // The tween holds a handle, not the pointer. If the tip is destroyed in flight, the getter
    // gives zero and the setter does nothing.
    engine::Handle<engine::RectTransform> move(engine::RectTransform::Of(tip));
    const glm::vec3 target = WorldOf(to);
    mTween = engine::Tweens::NewSequence();
    mTween.Append(engine::Tweens::To([move] { return move ? move->position() : glm::vec3(0.f); },
                                     [move](glm::vec3 v) {
                                         if (move) move->SetPosition(v);
                                     },
                                     target, _firstTime)
                      .SetEase(engine::Ease::InCubic));
    mTween.AppendCallback([this] { Blink(); });
    mTween.SetLink(tip).SetTarget(tip);
}

void TeenPattiThanCardBrandEffect::Blink() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, Blink);
    engine::GameObject* tip = mTip.Get();
    if (!tip || isFinish) return;
    engine::Handle<engine::CanvasGroup> fade = mComAlpha;
    mBlink = engine::Tweens::NewSequence();
    mBlink.Append(engine::Tweens::To([fade] { return fade ? fade->alpha : 0.f; },
                                     [fade](float a) {
                                         if (fade) fade->alpha = a;
                                     },
                                     0.f, _secondTime));
    // Five loops of 0.14 s take the alpha 1, 0, 1, 0, 1, 0. The third loop ends 0.42 s into the
    // blink, about 1.22 s after Begin, with the tip at alpha 0.
    mBlink.SetLoops(5, engine::LoopType::Yoyo).OnStepComplete([this] { Step(); });
    mBlink.SetLink(tip).SetTarget(tip);
}

void TeenPattiThanCardBrandEffect::Step() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, Step);
    // Counting starts at 0, so 2 is the third loop. Later loops read 3 and 4 and do nothing.
    const int32_t step = idxNum++;
    if (step != 2 || isFinish) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshHeadThanThink, {});
    Finish();
    PlayVoice();
}

void TeenPattiThanCardBrandEffect::Finish() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, Finish);
    if (engine::GameObject* tip = mTip.Get()) {
        if (engine::GameObject* from = mOrgParent.Get()) tip->SetParent(from);
        tip->SetActive(false);
    }
    // Set before the callback runs, so an End called from inside it does not finish a second time.
    isFinish = true;
    if (mCallBack) {
        // The copy keeps the function alive while it runs, even if the callback replaces
        // mCallBack.
        std::function<void()> callback = mCallBack;
        callback();
    }
}

void TeenPattiThanCardBrandEffect::PlayVoice() const {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, PlayVoice);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // No voice with two or fewer survivors. An asked player who is no longer found counts as
    // gender 0 and gets kThinkSound.
    if (!data || data->mPlayers.GetSurvivePlayers().Count() <= 2) return;
    auto asked = data->mPlayers.GetPlayerById(mPassivityRoleid);
    const int32_t gender = asked ? TeenPattiFreshHooks::Gender(asked->mPlayer.info().area()) : 0;
    TeenPattiFreshHooks::PlaySound(gender != 0 ? kThinkSoundOther : kThinkSound);
}

void TeenPattiThanCardBrandEffect::End() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, End);
    // Both tweens stop first, so no later Step can send the message. The callback still runs,
    // through Finish.
    mTween.Kill();
    mBlink.Kill();
    if (!isFinish) Finish();
}

bool TeenPattiThanCardBrandEffect::IsFinish() {
    ENGINE_SLOT(TeenPattiThanCardBrandEffect, IsFinish);
    return isFinish;
}

}  // namespace poke
