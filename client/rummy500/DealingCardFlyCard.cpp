/*
 * Builds the flights of a deal as tweens. CardTurn2Hand puts one start callback per card on the
 * caller's sequence, and each callback launches that card's own sequence of travel, turn and drop
 * through SingleCardAni. The virtual methods supply the cards, the row and the end poses. Poses
 * that can change during a flight are read when the leg that needs them is due, and a card
 * destroyed on the way is skipped because its handle comes back empty.
 */
#include "client/rummy500/DealingCardFlyCard.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

glm::vec3 DealingCardFlyCard::MiddlePoint(int32_t i) {
    // Points lie 50 apart: card 0 at x = -325, card 6 at -25, card 13 at 325, so a row of 14 is
    // centred on the origin and a shorter one sits to the left.
    ENGINE_SLOT_STATIC(DealingCardFlyCard, MiddlePoint, i);
    return {-325.f + 50.f * static_cast<float>(i), 0.f, 0.f};
}

engine::Sequence DealingCardFlyCard::CardTurn2Hand(engine::Sequence sequence, double beginTime,
                                                   std::function<void()> onCardStart) {
    ENGINE_SLOT(DealingCardFlyCard, CardTurn2Hand, sequence, beginTime, onCardStart);
    const int32_t n = CardNumber();
    for (int32_t i = 0; i < n; ++i) {
        engine::GameObject* card = GetCard(i);
        if (!card) continue;
        // With the default 0.2 interval, card 3 starts at beginTime + 0.6. The callback holds
        // `this` as a plain pointer, so this object has to outlive the sequence.
        sequence.InsertCallback(beginTime + static_cast<double>(i) * carmoveInter,
                                [this, i, card = engine::ObjectRef(card), onCardStart] {
                                    // Called before the object check, so it runs even for a card
                                    // destroyed since the sequence was built.
                                    if (onCardStart) onCardStart();
                                    if (engine::GameObject* ob = card.Get())
                                        SingleCardAni(singleCardMove, singleCardRot, singleCardMove2Hand, i, ob);
                                });
    }
    return sequence;
}

void DealingCardFlyCard::SingleCardAni(double move, double turn, double drop, int32_t cardIndex,
                                       engine::GameObject* card) {
    ENGINE_SLOT(DealingCardFlyCard, SingleCardAni, move, turn, drop, cardIndex, card);
    engine::RectTransform* rt = engine::RectTransform::Of(card);
    engine::RectTransform* middle = MiddleTrs();
    // Returning before KillAll leaves a running flight untouched when there is nowhere to fly to.
    if (!rt || !middle) return;
    // One flight per card: a new one replaces the running one.
    engine::Tweens::KillAll(card);
    const glm::vec3 startPos = rt->position();
    const glm::vec3 startScale = rt->localScale;
    const glm::quat startRot = rt->rotation();
    const glm::vec3 midPos = middle->TransformPoint(MiddlePoint(cardIndex));
    const glm::quat midRot = middle->rotation();
    struct Leg {
        glm::quat turnFrom{1.f, 0.f, 0.f, 0.f};
        glm::quat endRot{1.f, 0.f, 0.f, 0.f};
        glm::vec3 dropFrom{0.f};
        glm::vec3 endPos{0.f};
    };
    // Shared between the callbacks that fill it and the later tweens that read it; the lambdas
    // keep it alive after this method returns.
    auto leg = std::make_shared<Leg>();
    engine::Handle<engine::RectTransform> h(rt);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Insert(0.0, engine::Tweens::Value(0.f, 1.f, move, [=](float t) {
        if (engine::RectTransform* r = h.Get()) {
            r->SetRotation(glm::slerp(startRot, midRot, t));
            r->SetPosition(glm::mix(startPos, midPos, t));
            r->localScale = glm::mix(startScale, glm::vec3(1.f), t);
        }
    }));
    // The small offsets fix the order: travel ends, this runs, the turn begins. The rotation is
    // read after Flyed2Middle so that the turn starts from whatever pose that call leaves.
    seq.InsertCallback(move + 0.001, [this, h, leg] {
        if (engine::RectTransform* r = h.Get()) {
            Flyed2Middle(r->gameObject());
            leg->turnFrom = r->localRotation;
        }
    });
    seq.Insert(move + 0.002, engine::Tweens::Value(0.f, 1.f, turn, [h, leg](float t) {
                                 if (engine::RectTransform* r = h.Get())
                                     r->localRotation = glm::slerp(leg->turnFrom, glm::quat(1.f, 0.f, 0.f, 0.f), t);
                             }).SetEase(engine::Ease::OutCubic));
    // The hand slot is asked for at the end of the turn, with the card count of that time, so
    // changes during the flight still count.
    seq.InsertCallback(move + turn, [this, h, leg, cardIndex] {
        if (engine::RectTransform* r = h.Get()) {
            GetDeskPosRot(leg->endRot, leg->endPos, cardIndex, CardNumber());
            leg->dropFrom = r->position();
        }
    });
    seq.Insert(move + turn + 0.001, engine::Tweens::Value(0.f, 1.f, drop, [h, leg](float t) {
        if (engine::RectTransform* r = h.Get()) {
            r->SetRotation(glm::slerp(glm::quat(1.f, 0.f, 0.f, 0.f), leg->endRot, t));
            r->SetPosition(glm::mix(leg->dropFrom, leg->endPos, t));
        }
    }));
    seq.SetTarget(card).SetLink(card);
}

void DealingCardFlyCard::EndAllCardAni() {
    ENGINE_SLOT(DealingCardFlyCard, EndAllCardAni);
    const int32_t n = CardNumber();
    for (int32_t i = 0; i < n; ++i) {
        engine::GameObject* card = GetCard(i);
        if (!card) continue;
        // A flight killed during its travel leg would leave the scale between its start value and
        // 1.
        if (auto* rt = engine::RectTransform::Of(card)) rt->localScale = glm::vec3(1.f);
        engine::Tweens::KillAll(card);
    }
}

}  // namespace poke
