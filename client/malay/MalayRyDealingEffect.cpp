/*
 * Animates the deal with one sequence per card, holding a slide and a later turn, staggered by the
 * card's index. BeginAni sets the start pose, builds the sequences and returns the total time;
 * EndAni can cut in at any moment and puts the cards in their final pose. Cards and row are held
 * by handles and looked up again at each use, so an object that has gone is skipped.
 */
#include "client/malay/MalayRyDealingEffect.h"

#include <utility>

#include <glm/gtc/constants.hpp>

#include "client/ui/UiSound.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;

// A turn about the vertical axis.
glm::quat YawBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)); }

}  // namespace

MalayRyDealingEffect::MalayRyDealingEffect(std::vector<dealingItemData> cards, engine::RectTransform* root)
    : mCards(std::move(cards)), _root(root) {
    ENGINE_SLOT_CTOR(MalayRyDealingEffect, cards, root);
}

MalayRyDealingEffect::~MalayRyDealingEffect() { KillTweens(); }

void MalayRyDealingEffect::KillTweens() {
    ENGINE_SLOT(MalayRyDealingEffect, KillTweens);
    for (engine::Sequence& seq : _tweens) seq.Kill();
    _tweens.clear();
}

float MalayRyDealingEffect::BeginAni(const std::any& ob) {
    ENGINE_SLOT(MalayRyDealingEffect, BeginAni, ob);
    // A second call starts the deal over; without this the old sequences would compete with the
    // new ones for the same cards.
    KillTweens();
    UiSound::Play(kDealSound);
    engine::RectTransform* root = _root.Get();
    for (size_t i = 0; i < mCards.size(); ++i) {
        engine::RectTransform* card = mCards[i].mCard.Get();
        if (!card || !root) continue;
        const auto index = static_cast<int32_t>(i);
        engine::GameObject* cardOb = card->gameObject();
        cardOb->SetActive(true);
        // The parent is set before the position, because the start point and the targets are local
        // to the hand row.
        cardOb->SetParent(root->gameObject());
        // Later cards draw above earlier ones.
        cardOb->SetSiblingIndex(index);
        card->SetLocalPosition({_initCardPosX, 0.f, 0.f});
        card->localScale = glm::vec3(1.f);
        card->localRotation = YawBy(180.f);
        // The delay follows the index, so a skipped card leaves its pause in the rhythm.
        const double start = static_cast<double>(i) * _moveInterval;
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Insert(start, MoveAni(index, card, mCards[i].mTargetPos));
        // The turn waits for the card's own slide to end, plus a small lag that grows with the
        // index. Card 10 slides from 0.5 s to 1.0 s, then turns from 1.01 s to 2.01 s.
        seq.Insert(start + _singleMoveTime + static_cast<double>(i) * _rotInterval,
                   RotAni(index, card, glm::quat(1.f, 0.f, 0.f, 0.f)));
        _tweens.push_back(seq);
    }
    // The small turn lag is not counted. For 13 cards this gives 2.15 s while the last turn ends
    // at 2.112 s; with these defaults the sum covers the last turn up to 51 cards.
    _totalAniTime = static_cast<float>(static_cast<double>(mCards.size()) * _moveInterval + _singleMoveTime +
                                       _singleRotTime);
    return _totalAniTime;
}

engine::Tween MalayRyDealingEffect::MoveAni(int32_t index, engine::RectTransform* card, glm::vec3 target) {
    ENGINE_SLOT(MalayRyDealingEffect, MoveAni, index, card, target);
    const RtHandle h(card);
    // The handle is copied into both callbacks, so a tween whose card has gone reads zero and
    // writes nothing.
    return engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->SetLocalPosition(v);
                              },
                              target, _singleMoveTime)
        .SetEase(engine::Ease::OutBack);
}

engine::Tween MalayRyDealingEffect::RotAni(int32_t index, engine::RectTransform* card, glm::quat targetRotation) {
    ENGINE_SLOT(MalayRyDealingEffect, RotAni, index, card, targetRotation);
    const RtHandle h(card);
    // By the angle left to turn, so the half turn stays about the vertical axis.
    return engine::Tweens::Value(180.f, 0.f, _singleRotTime,
                                 [h, targetRotation](float degrees) {
                                     // At 180 this matches the pose BeginAni set, so the turn
                                     // starts without a jump; at 0 it is exactly the target.
                                     if (h) h->localRotation = targetRotation * YawBy(degrees);
                                 })
        .SetEase(engine::Ease::OutCirc);
}

// Zero until BeginAni has worked out the length.
float MalayRyDealingEffect::GetAniTime() {
    ENGINE_SLOT(MalayRyDealingEffect, GetAniTime);
    return _totalAniTime;
}

void MalayRyDealingEffect::EndAni() {
    ENGINE_SLOT(MalayRyDealingEffect, EndAni);
    // Killed first, so that no running tween moves a card away from the place set below.
    KillTweens();
    engine::RectTransform* root = _root.Get();
    for (size_t i = 0; i < mCards.size(); ++i) {
        engine::RectTransform* card = mCards[i].mCard.Get();
        if (!card) continue;
        if (root) card->gameObject()->SetParent(root->gameObject());
        card->SetLocalPosition(mCards[i].mTargetPos);
        card->localScale = glm::vec3(1.f);
        card->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

}  // namespace poke
