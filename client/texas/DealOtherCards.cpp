/*
 * Plays the card and chip animations of a Texas table behind one contract: BeginAni starts the
 * tweens and returns their length, GetAniTime tells that length, and EndAni stops them, with the
 * card animations also jumping to their final pose. Card nodes are fetched through getters when an
 * animation begins or ends, and the tween steps hold handles, so a node destroyed midway is
 * skipped. The two-card classes are built on SingleCardShowAni, and SequenceAni starts other
 * animations from one timeline. Destructors kill what still runs.
 */
#include "client/texas/DealOtherCards.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using NodeRef = engine::Handle<engine::GameObject>;

// Looks the transform up anew on each call, so a step that runs after its node is gone gets null
// instead of a stale pointer.
engine::RectTransform* Rt(const NodeRef& h) { return h ? engine::RectTransform::Of(h.Get()) : nullptr; }

engine::Tween ValueTween(float from, float to, double time, std::function<void(float)> step) {
    return engine::Tweens::Value(from, to, time, std::move(step));
}

// The holder is replaced by an empty sequence, so calling this twice, or on one never started,
// does no harm.
void Kill(engine::Sequence& seq) {
    if (seq.IsActive()) seq.Kill(false);
    seq = engine::Sequence();
}

}  // namespace

// Blends the four components linearly and scales the result back to length 1. From no rotation (w
// 1) to a half turn about y (y 1), v 0.5 gives w 0.5 and y 0.5 with length 0.707, normalised to
// 0.707 each: a quarter turn. v may go past 1, as the OutBack easing does, and the turn then
// overshoots. The signs of both inputs are used as given.
glm::quat TexasLerpRotation(const glm::quat& from, const glm::quat& to, float v) {
    ENGINE_SLOT_STATIC(poke, TexasLerpRotation, from, to, v);
    glm::quat q(from.w + (to.w - from.w) * v, from.x + (to.x - from.x) * v, from.y + (to.y - from.y) * v,
                from.z + (to.z - from.z) * v);
    const float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // Opposite inputs cancel out halfway, for example w 1 and w -1 at v 0.5. Dividing by that
    // length would give unusable numbers, so the target is returned.
    if (len <= 1e-6f) return to;
    return glm::quat(q.w / len, q.x / len, q.y / len, q.z / len);
}

// ---- DealOtherCards

DealOtherCards::DealOtherCards(TexasNodeAt card) : mCards(std::move(card)) {
    // The constructor argument has been moved from by now, so the member is passed on. The other
    // constructors with a getter member do the same.
    ENGINE_SLOT_CTOR_AFTER(DealOtherCards, mCards);
    }

DealOtherCards::~DealOtherCards() { Kill(mAni); }

float DealOtherCards::BeginAni(const std::any& ob) {
    ENGINE_SLOT(DealOtherCards, BeginAni, ob);
    // Starting again drops the previous run first, so two sequences never move the same cards.
    Kill(mAni);
    mAni = engine::Tweens::NewSequence();
    for (int32_t i = 0; i < maxTotalCards && mCards; ++i) {
        engine::GameObject* card = mCards(i);
        // Cards are expected without gaps: the first missing one ends the deal. With no getter at
        // all the loop does not start, and the usual length is still returned.
        if (!card) break;
        NodeRef h(card);
        auto* rt = Rt(h);
        if (!rt) break;
        card->SetActive(true);
        rt->localScale = glm::vec3(1.f);
        // The extra 360 makes the card spin on its way. A card lying at 30 degrees starts from
        // 390, passes 195 at v 0.5 and ends at 0, so it makes one full turn more than needed.
        const float z0 = engine::EulerFromQuat(rt->localRotation).z + 360.f;
        const glm::vec3 p0 = rt->localPosition();
        // Card i starts i intervals after the first. Both values shrink from their start to zero,
        // so the card ends upright at its parent's origin, the same pose EndAni sets.
        mAni.Insert(i * kInterval, ValueTween(0.f, 1.f, kFlyTime,
                                              [h, z0, p0](float v) {
                                                  auto* r = Rt(h);
                                                  if (!r) return;
                                                  r->localRotation = engine::QuatFromEuler({0.f, 0.f, z0 - z0 * v});
                                                  r->SetLocalPosition(p0 - p0 * v);
                                              })
                                       .SetEase(engine::Ease::OutCubic)
                                       .SetLink(card));
        // Placed at the moment the card takes off, which gives one sound per card.
        mAni.InsertCallback(i * kInterval, [] { TexasHelper::PlayOneShotAudio(kDealSound); });
    }
    return GetAniTime();
}

float DealOtherCards::GetAniTime() {
    ENGINE_SLOT(DealOtherCards, GetAniTime);
    return kAniTime;
}

void DealOtherCards::EndAni() {
    ENGINE_SLOT(DealOtherCards, EndAni);
    // Killed before the poses are written; a tween still running would move the cards away again.
    // The same order is used in the EndAni methods below.
    Kill(mAni);
    for (int32_t i = 0; i < maxTotalCards && mCards; ++i) {
        engine::GameObject* card = mCards(i);
        if (!card) break;
        auto* rt = engine::RectTransform::Of(card);
        // A card without a transform is skipped here and the rest are still placed, while BeginAni
        // stops at such a card.
        if (!rt) continue;
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// ---- DeskCardsTurnShow

DeskCardsTurnShow::DeskCardsTurnShow(int32_t count, TexasNodeAt get) : mCount(count), mGet(std::move(get)) {
    ENGINE_SLOT_CTOR_AFTER(DeskCardsTurnShow, count, mGet);
    }

DeskCardsTurnShow::~DeskCardsTurnShow() { Kill(mTween); }

float DeskCardsTurnShow::BeginAni(const std::any& ob) {
    ENGINE_SLOT(DeskCardsTurnShow, BeginAni, ob);
    Kill(mTween);
    mTween = engine::Tweens::NewSequence();
    for (int32_t i = 0; i < mCount && mGet; ++i) {
        engine::GameObject* node = mGet(i);
        // Unlike the deal above, a missing card leaves the others running, since all of them turn
        // at the same time.
        if (!node || !engine::RectTransform::Of(node)) continue;
        NodeRef h(node);
        // Hidden at once, so the card is not seen at full size before the first tween step.
        Rt(h)->localScale = glm::vec3(0.f);
        mTween.Insert(0.0, ValueTween(0.f, 1.f, 0.15, [h](float v) {
                               if (auto* r = Rt(h)) r->localScale = glm::vec3(v);
                           }).SetLink(node));
        // The starting rotation is shared between the callback that records it and the tween that
        // reads it. It is read again at 0.15, so a rotation changed while the card was growing is
        // respected and the turn begins without a jump.
        auto from = std::make_shared<glm::quat>(Rt(h)->localRotation);
        mTween.InsertCallback(0.15, [h, from] {
            if (auto* r = Rt(h)) *from = r->localRotation;
        });
        // The card grows until 0.15 and turns upright from there until 0.65.
        mTween.Insert(0.15, ValueTween(0.f, 1.f, 0.5,
                                       [h, from](float v) {
                                           if (auto* r = Rt(h))
                                               r->localRotation =
                                                   TexasLerpRotation(*from, glm::quat(1.f, 0.f, 0.f, 0.f), v);
                                       })
                                .SetEase(engine::Ease::OutBack)
                                .SetLink(node));
    }
    return GetAniTime();
}

// Longer than the tweens, which end at 0.65, so a caller that waits for this time sees the cards
// at rest for a moment.
float DeskCardsTurnShow::GetAniTime() {
    ENGINE_SLOT(DeskCardsTurnShow, GetAniTime);
    return 1.f;
}

void DeskCardsTurnShow::EndAni() {
    ENGINE_SLOT(DeskCardsTurnShow, EndAni);
    Kill(mTween);
    for (int32_t i = 0; i < mCount && mGet; ++i) {
        engine::GameObject* node = mGet(i);
        auto* rt = node ? engine::RectTransform::Of(node) : nullptr;
        if (!rt) continue;
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// ---- SingleCardShowAni

SingleCardShowAni::SingleCardShowAni(float slope, float scale, TexasNodeGet card)
    : mEndQuater(engine::QuatFromEuler({0.f, 0.f, slope})),
      mScale(scale),
      mCard(std::move(card)),
      mBeginQuater(engine::QuatFromEuler({0.f, 180.f, -slope})) {
    // The two rotations computed above are mirrored: with a slope of 10 the card starts turned 180
    // degrees about y with a tilt of -10, and ends facing forward with a tilt of 10.
    ENGINE_SLOT_CTOR_AFTER(SingleCardShowAni, slope, scale, mCard);
    }

SingleCardShowAni::~SingleCardShowAni() { Kill(mTween); }

float SingleCardShowAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(SingleCardShowAni, BeginAni, ob);
    Kill(mTween);
    engine::GameObject* card = mCard ? mCard() : nullptr;
    // Without a card nothing moves, but the full length is returned so the caller's timing stays
    // the same.
    if (!card || !engine::RectTransform::Of(card)) return GetAniTime();
    NodeRef h(card);
    // Set before the tween starts, so the card does not show its old pose until the first step.
    Rt(h)->localRotation = mBeginQuater;
    mTween = engine::Tweens::NewSequence();
    const glm::quat from = mBeginQuater, to = mEndQuater;
    mTween.Insert(0.0, ValueTween(0.f, 1.f, 1.2,
                                  [h, from, to](float v) {
                                      if (auto* r = Rt(h)) r->localRotation = TexasLerpRotation(from, to, v);
                                  })
                           .SetEase(engine::Ease::OutBack)
                           .SetLink(card));
    const float scale = mScale;
    // The tweened value is an angle from 0 to pi, so its sine rises and falls once. With a scale
    // of 1 the card swells to 1.12 at pi / 2 and is back at 1 when the pulse ends, at 1.2,
    // together with the turn.
    mTween.Insert(0.9, ValueTween(0.f, std::numbers::pi_v<float>, 0.3,
                                  [h, scale](float w) {
                                      if (auto* r = Rt(h)) r->localScale = glm::vec3(scale + 0.12f * std::sin(w));
                                  })
                           .SetEase(engine::Ease::InCubic)
                           .SetLink(card));
    return GetAniTime();
}

float SingleCardShowAni::GetAniTime() {
    ENGINE_SLOT(SingleCardShowAni, GetAniTime);
    return 1.2f;
}

void SingleCardShowAni::EndAni() {
    ENGINE_SLOT(SingleCardShowAni, EndAni);
    Kill(mTween);
    engine::GameObject* card = mCard ? mCard() : nullptr;
    auto* rt = card ? engine::RectTransform::Of(card) : nullptr;
    if (!rt) return;
    rt->localRotation = mEndQuater;
    rt->localScale = glm::vec3(1.f);
}

// ---- DoubleCardsFlipAni

DoubleCardsFlipAni::DoubleCardsFlipAni(float slope, float scale, TexasNodeGet card0, TexasNodeGet card1)
    : mAni0(slope, scale, card0), mAni1(-slope, scale, card1) {
    // The second card gets the negated slope, so the pair leans apart symmetrically: a slope of 10
    // ends at 10 and -10.
    ENGINE_SLOT_CTOR_AFTER(DoubleCardsFlipAni, slope, scale, card0, card1);
    }

float DoubleCardsFlipAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(DoubleCardsFlipAni, BeginAni, ob);
    // Both cards run for the same fixed time, so the first one's length stands for the pair.
    const float time = mAni0.BeginAni(ob);
    mAni1.BeginAni(ob);
    return time;
}

float DoubleCardsFlipAni::GetAniTime() {
    ENGINE_SLOT(DoubleCardsFlipAni, GetAniTime);
    return mAni0.GetAniTime();
}

void DoubleCardsFlipAni::EndAni() {
    ENGINE_SLOT(DoubleCardsFlipAni, EndAni);
    mAni0.EndAni();
    mAni1.EndAni();
}

// ---- DoubleCardMoveupFlipAni

DoubleCardMoveupFlipAni::DoubleCardMoveupFlipAni(float endY, float slope, float scale, TexasNodeGet card0,
                                                 TexasNodeGet card1)
    : mAni(slope, scale, card0, card1), mEndY(endY), mCard0(std::move(card0)), mCard1(std::move(card1)) {
    // Members are initialised in the order of their declaration. mAni copies the two getters that
    // mCard0 and mCard1 then move from, so it has to be declared ahead of them.
    ENGINE_SLOT_CTOR_AFTER(DoubleCardMoveupFlipAni, endY, slope, scale, mCard0, mCard1);
    }

DoubleCardMoveupFlipAni::~DoubleCardMoveupFlipAni() {
    // The pending flip callback holds a bare this, so it must be gone before the object is.
    Kill(mTween);
    for (auto& t : mMoves)
        if (t.IsActive()) t.Kill(false);
}

float DoubleCardMoveupFlipAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(DoubleCardMoveupFlipAni, BeginAni, ob);
    Kill(mTween);
    for (auto& t : mMoves)
        if (t.IsActive()) t.Kill(false);
    mMoves.clear();
    const float endY = mEndY;
    // The second card takes 0.1 longer to rise, so the two arrive one after the other.
    const std::pair<TexasNodeGet*, double> moves[] = {{&mCard0, 0.4}, {&mCard1, 0.5}};
    for (const auto& [get, time] : moves) {
        engine::GameObject* card = *get ? (*get)() : nullptr;
        if (!card || !engine::RectTransform::Of(card)) continue;
        NodeRef h(card);
        // Only y is tweened: each step reads the current position again and replaces y, which
        // leaves x and z free to be changed by others.
        mMoves.push_back(engine::Tweens::To([h] { return Rt(h) ? Rt(h)->localPosition().y : 0.f; },
                                            [h](float y) {
                                                if (auto* r = Rt(h)) {
                                                    glm::vec3 p = r->localPosition();
                                                    p.y = y;
                                                    r->SetLocalPosition(p);
                                                }
                                            },
                                            endY, time)
                             .SetLink(card));
    }
    mTween = engine::Tweens::NewSequence();
    // The flip starts at kFlipAt, independent of whether the rise is over. The argument is copied
    // into the callback because the caller's object may be gone by then.
    mTween.InsertCallback(kFlipAt, [this, ob] { mAni.BeginAni(ob); });
    return GetAniTime();
}

float DoubleCardMoveupFlipAni::GetAniTime() {
    ENGINE_SLOT(DoubleCardMoveupFlipAni, GetAniTime);
    return mAni.GetAniTime() + kFlipAt;
}

void DoubleCardMoveupFlipAni::EndAni() {
    ENGINE_SLOT(DoubleCardMoveupFlipAni, EndAni);
    // Removing the timeline first means a flip that has not begun yet cannot start after the cards
    // are in place.
    Kill(mTween);
    for (auto& t : mMoves)
        if (t.IsActive()) t.Kill(false);
    mMoves.clear();
    for (TexasNodeGet* get : {&mCard0, &mCard1}) {
        engine::GameObject* card = *get ? (*get)() : nullptr;
        auto* rt = card ? engine::RectTransform::Of(card) : nullptr;
        if (!rt) continue;
        // Keeps x, jumps to the final height and sets z to 0. Rotation and scale are left to
        // mAni.EndAni below, which gives the right end pose even if the flip never started.
        rt->SetLocalPosition({rt->localPosition().x, mEndY, 0.f});
    }
    mAni.EndAni();
}

// ---- SequenceAni

SequenceAni::SequenceAni(float time) : mTime(time) {
    ENGINE_SLOT_CTOR_AFTER(SequenceAni, time);
    }

SequenceAni::~SequenceAni() {
    // The flag is tested so that an object never used does not touch its sequence.
    if (mHasSeq) Kill(mSeq);
}

// Created on first use and paused at once, so steps can be inserted without the clock running;
// BeginAni starts it.
engine::Sequence& SequenceAni::Seq() {
    ENGINE_SLOT(SequenceAni, Seq);
    if (!mHasSeq) {
        mSeq = engine::Tweens::NewSequence();
        mSeq.Pause();
        mHasSeq = true;
    }
    return mSeq;
}

SequenceAni& SequenceAni::InsertAni(float time, std::shared_ptr<ICustomAni> ani, std::any beginOb) {
    ENGINE_SLOT(SequenceAni, InsertAni, time, ani, beginOb);
    if (!ani) return *this;
    if (!mAniLis) mAniLis = std::make_unique<std::vector<std::shared_ptr<ICustomAni>>>();
    // The list is what keeps the step alive until EndAni.
    mAniLis->push_back(ani);
    // The timeline holds the step weakly. Once EndAni has dropped the list, a step owned by nobody
    // else is freed, and a callback that still came would find nothing to start.
    std::weak_ptr<ICustomAni> weak = ani;
    Seq().InsertCallback(time, [weak, beginOb = std::move(beginOb)] {
        if (auto step = weak.lock()) step->BeginAni(beginOb);
    });
    return *this;
}

SequenceAni& SequenceAni::InsertCallBack(float time, std::function<void()> call) {
    ENGINE_SLOT(SequenceAni, InsertCallBack, time, call);
    if (call) Seq().InsertCallback(time, std::move(call));
    return *this;
}

// The argument is not passed on: each step begins with the object given when it was inserted.
float SequenceAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(SequenceAni, BeginAni, ob);
    Seq().Play();
    return GetAniTime();
}

// The value given to the constructor, not worked out from the steps, so whoever builds the
// sequence must choose a time that covers the last one.
float SequenceAni::GetAniTime() {
    ENGINE_SLOT(SequenceAni, GetAniTime);
    return mTime;
}

void SequenceAni::EndAni() {
    ENGINE_SLOT(SequenceAni, EndAni);
    // The timeline goes first, so no step can begin once the steps are being ended. Clearing the
    // flag makes the next insertion build a new paused sequence.
    if (mHasSeq) Kill(mSeq);
    mHasSeq = false;
    // The list is let go before the steps end, so a step that inserts again starts a fresh one.
    std::unique_ptr<std::vector<std::shared_ptr<ICustomAni>>> steps = std::move(mAniLis);
    if (!steps) return;
    // Ends every step, including those whose time had not come, so each one still reaches its
    // final pose.
    for (auto& step : *steps) step->EndAni();
}

// ---- MoveTurnGold

MoveTurnGold::MoveTurnGold() {
    // Room for one tween per seat, as BeginAni goes through five seats.
    mTween.reserve(5);
    ENGINE_SLOT_CTOR_AFTER(MoveTurnGold);
}

MoveTurnGold::~MoveTurnGold() {
    for (auto& t : mTween)
        if (t.IsActive()) t.Kill(false);
}

float MoveTurnGold::BeginAni(const std::any& ob) {
    ENGINE_SLOT(MoveTurnGold, BeginAni, ob);
    TexasData* data = TexasDataUtil::mData();
    ITexasTableView* view = data ? data->View() : nullptr;
    engine::GameObject* pot = view ? view->GetPotNode() : nullptr;
    auto* potRt = pot ? engine::RectTransform::Of(pot) : nullptr;
    // Without table data, a view or a pot nothing moves, and the usual time is returned.
    if (!potRt) return GetAniTime();
    // This is the pot's position within its own parent, and it is used unchanged as each seat's
    // local target. The parents therefore have to share one coordinate space for the chips to land
    // on the pot.
    const glm::vec3 target = potRt->localPosition();
    for (int32_t seat = 0; seat < 5; ++seat) {
        TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(data->mPlayer.GetIdByPos(seat));
        // Seats without a player record or without a turn node are skipped.
        if (!record || !record->mTurnUi) continue;
        NodeRef h(record->mTurnUi.Get());
        if (!Rt(h)) continue;
        mTween.push_back(engine::Tweens::To([h] { return Rt(h) ? Rt(h)->localPosition() : glm::vec3(0.f); },
                                            [h](glm::vec3 p) {
                                                if (auto* r = Rt(h)) r->SetLocalPosition(p);
                                            },
                                            target, kMoveTime)
                             .SetLink(h.Get()));
    }
    return GetAniTime();
}

float MoveTurnGold::GetAniTime() {
    ENGINE_SLOT(MoveTurnGold, GetAniTime);
    return 1.f;
}

// Stops the tweens where they are; unlike the card animations, it does not move the nodes to their
// target.
void MoveTurnGold::EndAni() {
    ENGINE_SLOT(MoveTurnGold, EndAni);
    for (auto& t : mTween)
        if (t.IsActive()) t.Kill(false);
    mTween.clear();
}

}  // namespace poke
