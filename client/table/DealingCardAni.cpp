/*
 * Plays the opening deal of a round. Play builds one sequence that spins the pointer, pops the
 * dealer's bar, deals the hand, turns up the wild joker, flies the first open card and slides the
 * pile, then calls back. One of its steps starts DealRoutine, which runs beside it and gives each
 * hand card a sequence of its own. DownDealingAni clears these animations and sets the table
 * pieces directly. Init has to come first, because the rest reads the deal and the view parts it
 * stores.
 */
#include "client/table/DealingCardAni.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "client/cards/GinPokeUtil.h"
#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableMotion.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;

engine::GameObject* ObOf(const RtHandle& rt) {
    return rt ? rt->gameObject() : nullptr;
}

// A move of the world position from wherever it is when the step starts.
engine::Tween MoveWorld(const RtHandle& h, glm::vec3 to, double seconds) {
    return engine::Tweens::To([h] { return h ? h->position() : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->SetPosition(v);
                              },
                              to, seconds);
}

// A turn of the world rotation from wherever it is when the step starts.
engine::Tween RotateWorld(const RtHandle& h, glm::quat to, double seconds) {
    // The start is captured on the first update because earlier steps may still turn the object
    // after this tween is built. The shared pointer gives all copies of the lambda the same slot.
    auto from = std::make_shared<std::optional<glm::quat>>();
    return engine::Tweens::Value(0.f, 1.f, seconds, [h, to, from](float v) {
        if (!h) return;
        if (!*from) *from = h->rotation();
        h->SetRotation(glm::normalize(glm::slerp(**from, to, v)));
    });
}

// The rotation whose forward points along `forward` and whose up along `up`.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // Drops the part of up that lies along forward, then takes right as their cross product; the
    // three become the images of the x, y and z axes. Forward (0,0,1) with up (0,1,0) gives right
    // (1,0,0), which is no rotation. The inputs must not be zero or parallel, or normalize divides
    // by zero.
    const glm::vec3 f = glm::normalize(forward);
    const glm::vec3 u = glm::normalize(up - f * glm::dot(up, f));
    const glm::vec3 r = glm::cross(u, f);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace

void DealtJokerCard::Keep(GinPokeMono* card) {
    ENGINE_SLOT(DealtJokerCard, Keep, card);
    GinPokeMono* old = mCard_.Get();
    // A card being replaced goes back to the cache, but keeping the same card again must not
    // return it while it is still in use.
    if (old && old != card) GinPokeCache::Instance().Add2Cache(old);
    mCard_ = engine::Handle<GinPokeMono>(card);
}

GinPokeMono* DealtJokerCard::Get() const {
    ENGINE_SLOT(DealtJokerCard, Get);
    return mCard_.Get();
}

void DealtJokerCard::Release() {
    ENGINE_SLOT(DealtJokerCard, Release);
    if (GinPokeMono* card = mCard_.Get()) GinPokeCache::Instance().Add2Cache(card);
    // With the handle reset, a second Release returns nothing to the cache.
    mCard_.Reset();
}

void DealingCardAni::Init(DealingInfo info, TableViewParts parts, std::shared_ptr<DealtJokerCard> dealtJoker) {
    ENGINE_SLOT(DealingCardAni, Init, info, parts, dealtJoker);
    mInfo_ = std::move(info);
    mView_ = std::move(parts);
    mDealtJoker_ = std::move(dealtJoker);
}

bool DealingCardAni::ViewOpen() const {
    ENGINE_SLOT(DealingCardAni, ViewOpen);
    if (!mView_.view || mView_.view->gameObject()->IsDestroying()) return false;
    // A view that supplies no isOpen check counts as open as long as its object is there.
    return !mView_.isOpen || mView_.isOpen();
}

float DealingCardAni::Effect(const char* name, float fallback) const {
    ENGINE_SLOT(DealingCardAni, Effect, name, fallback);
    return mView_.effects ? mView_.effects->GetFloat(name) : fallback;
}

std::shared_ptr<Scene3dPosWarpItem> DealingCardAni::SeatPose(int32_t pos) const {
    ENGINE_SLOT(DealingCardAni, SeatPose, pos);
    std::shared_ptr<GameViewHeadInfo> head = mView_.gameHead ? mView_.gameHead->GetHeadInfoByPos(pos) : nullptr;
    return head ? head->mCardPos() : nullptr;
}

std::shared_ptr<Scene3dPosWarpItem> DealingCardAni::ScenePos(e3DPos pos) const {
    ENGINE_SLOT(DealingCardAni, ScenePos, pos);
    return mView_.scenePos ? mView_.scenePos(pos) : nullptr;
}

GinPokeMono* DealingCardAni::FirstCard() const {
    ENGINE_SLOT(DealingCardAni, FirstCard);
    // A deal whose begin names no first card (the field left out reads 0)
    // turns none up: rank 0 is no card, and its object would show a joker face.
    if (!mInfo_.HasFirstCard()) return nullptr;
    return GinPokeMono::GetSingleCard(GinPokeData(mInfo_.FirstCardId, -1), nullptr);
}

GinPokeMono* DealingCardAni::mJokerCard() {
    ENGINE_SLOT(DealingCardAni, mJokerCard);
    // The card is made on the first call and handed out again afterwards, so Play and
    // DownDealingAni work on the same object. The result is null without a wild rank, without a
    // pile or when the cache gives no card.
    if (GinPokeMono* made = mJokerCard_.Get()) return made;
    if (!mInfo_.HasWildRank()) return nullptr;
    engine::RectTransform* pile = mView_.pileCard_tr.Get();
    if (!pile) return nullptr;
    // The wild rank is always shown as its club.
    const GinPokeData data(GinPokeUtil::SuitRank2Value(GinPokeData::Club, mInfo_.Joker), mInfo_.Joker);
    GinPokeMono* card = GinPokeCache::Instance().GetFromCache(data);
    if (!card) return nullptr;
    engine::GameObject* ob = card->gameObject();
    ob->SetParent(pile->gameObject()->parent());
    engine::RectTransform* rt = card->mRectTranseform();
    TableMotion::ResetLocal(rt);
    rt->localRotation = pile->localRotation;
    // At scale zero the card waits unseen on the pile until the joker step or DownDealingAni
    // brings it to full size.
    rt->localScale = glm::vec3(0.f);
    rt->SetPosition(pile->position());
    ob->SetSiblingIndex(pile->gameObject()->GetSiblingIndex() + 1);
    mJokerCard_ = engine::Handle<GinPokeMono>(card);
    // The shared holder is what later returns this card to the cache; this class keeps only a
    // handle to it.
    if (mDealtJoker_) mDealtJoker_->Keep(card);
    return card;
}

void DealingCardAni::Play(std::function<void()> ac) {
    ENGINE_SLOT(DealingCardAni, Play, ac);
    // With nothing to deal or nowhere to show it, the callback still runs at once, so a caller
    // waiting on it can go on.
    if (mInfo_.mCards.empty() || !ViewOpen()) {
        if (ac) ac();
        return;
    }
    const double began = engine::Time::realtimeSinceStartup();
    engine::Sequence seq = engine::Tweens::NewSequence();

    // 1. The pointer spins once and stops one degree beside the dealer.
    const RtHandle pointer = mView_.Pointer_tr;
    if (pointer) {
        const glm::vec3 at = pointer->position();
        auto toward = [&](int32_t seat) {
            std::shared_ptr<Scene3dPosWarpItem> pose = SeatPose(seat);
            // Height is dropped so that the direction lies flat in the xz plane; a seat without a
            // pose falls back to +z.
            return pose ? glm::vec3(pose->pos.x - at.x, 0.f, pose->pos.z - at.z) : glm::vec3(0.f, 0.f, 1.f);
        };
        const glm::vec3 dealer = toward(mInfo_.BankerPosId);
        const glm::vec3 random = toward(engine::Random::Range(0, 6));
        const glm::vec3 up(0.f, 1.f, 0.f);
        // The random seat only picks the side of the dealer on which the pointer stops. With
        // random (1,0,0) and dealer (0,0,1) the cross product has y = -1, so side is 1 and the
        // spin is -359 degrees; a positive y makes it -361.
        const float side = glm::dot(glm::cross(random, dealer), up) > 0.f ? -1.f : 1.f;
        mSpinAngle_ = side - 360.f;
        // The pointer's forward faces straight down and its up faces the dealer, so turning about
        // its own z axis sweeps it across the table. LookRotation cannot take a zero direction,
        // hence the length check.
        const glm::quat start = glm::length(dealer) > 0.f ? LookRotation(glm::vec3(0.f, -1.f, 0.f), dealer)
                                                           : pointer->rotation();
        pointer->gameObject()->SetActive(true);
        pointer->SetRotation(start);
        const float angle = mSpinAngle_;
        // The angle is interpolated, not the rotation: start and end differ by one degree, and a
        // blend between the two quaternions would skip the full turn. Multiplying on the right of
        // start turns about the pointer's own axis.
        seq.Append(engine::Tweens::Value(0.f, 1.f, 1.0, [pointer, start, angle](float v) {
                       if (pointer)
                           pointer->SetRotation(start * glm::angleAxis(glm::radians(angle * v), glm::vec3(0.f, 0.f, 1.f)));
                   }).SetEase(engine::Ease::InOutCubic));
        seq.AppendCallback([pointer] {
            if (pointer) pointer->gameObject()->SetActive(false);
        });
    }

    // 2. The dealer's bar pops in; the own head settles.
    std::shared_ptr<GameViewHeadInfo> dealerHead =
        mView_.gameHead ? mView_.gameHead->GetHeadInfoByPos(mInfo_.BankerPosId) : nullptr;
    const RtHandle bar(dealerHead ? dealerHead->mBar() : nullptr);
    const RtHandle head0 = mView_.Head0_tr;
    seq.AppendCallback([bar] {
        if (bar) bar->localScale = glm::vec3(3.f);
    });
    seq.AppendInterval(0.05);
    seq.Append(engine::Tweens::To([bar] { return bar ? bar->localScale : glm::vec3(1.f); },
                                  [bar](glm::vec3 v) {
                                      if (bar) bar->localScale = v;
                                  },
                                  glm::vec3(1.f), 0.4)
                   .SetEase(engine::Ease::OutBounce));
    // The two joins run alongside the bar's bounce, so the whole step lasts 0.4 seconds.
    seq.Join(engine::Tweens::To([head0] { return head0 ? head0->anchoredPosition.y : 0.f; },
                                [head0](float y) {
                                    if (head0) head0->anchoredPosition.y = y;
                                },
                                85.f, 0.4));
    seq.Join(engine::Tweens::To([head0] { return head0 ? head0->localScale : glm::vec3(1.f); },
                                [head0](glm::vec3 v) {
                                    if (head0) head0->localScale = v;
                                },
                                glm::vec3(1.f), 0.4));

    // 3. The hand leaves the pile card by card.
    const float w = Effect("nextSingleCardInter", 0.05f);
    seq.AppendCallback([this] { engine::Routines::Start(*this, DealRoutine()); });
    // The sequence waits only for the cards to leave, not to land. With 13 cards at 0.05 it waits
    // 0.65 seconds, while one card needs about 0.75 with the default timings, so the next step
    // overlaps the last cards' flights.
    seq.AppendInterval(static_cast<double>(w) * static_cast<double>(mInfo_.mCards.size()));

    // 4. The wild-joker card turns up beside the pile.
    if (mInfo_.HasWildRank()) {
        GinPokeMono* joker = mJokerCard();
        std::shared_ptr<Scene3dPosWarpItem> J = ScenePos(e3DPos::jokePos);
        if (joker && J) {
            const RtHandle jrt(joker->mRectTranseform());
            seq.AppendCallback([jrt] {
                if (jrt) jrt->localScale = glm::vec3(1.f);
                UiSound::Play(kDealSound);
            });
            seq.Append(MoveWorld(jrt, J->pos, 0.4));
            seq.Append(RotateWorld(jrt, J->rot, 0.1).SetEase(engine::Ease::OutBounce));
        }
    }

    // 5. The first open card flies from the pile onto the open pile.
    GinPokeMono* first = FirstCard();
    // With no first card this handle is empty; the steps below still take their time but move no
    // card.
    const RtHandle crt(first ? first->mRectTranseform() : nullptr);
    const RtHandle pile = mView_.pileCard_tr;
    const RtHandle view = mView_.view;
    const RtHandle open = mView_.ThrowCardParent_tr;
    seq.AppendCallback([crt, pile, view] {
        UiSound::Play(kDealSound);
        if (!crt || !pile || !view) return;
        crt->gameObject()->SetParent(view->gameObject());
        crt->gameObject()->SetSiblingIndex(pile->gameObject()->GetSiblingIndex() + 1);
        TableMotion::ResetLocal(crt.Get());
        crt->SetPosition(pile->position());
        crt->SetRotation(pile->rotation());
    });
    seq.AppendInterval(0.05);
    // The target is read now, while building, but the start is read when the step begins, after
    // the callback above has put the card on the pile.
    if (open) seq.Append(MoveWorld(crt, open->position(), 0.3));
    seq.AppendCallback([crt] {
        if (!crt) return;
        if (auto* card = crt->gameObject()->GetComponent<GinPokeMono>(); card && card->mData.mIsJoker()) card->SetBackGray();
    });

    // 6. The pile slides to its place.
    engine::Handle<GinPokeMono> jokerCard = mJokerCard_;
    const bool wild = mInfo_.HasWildRank();
    // The joker was made as the pile's sibling, one place after it. Index 0 puts it ahead of the
    // pile in that order before the pile moves.
    seq.AppendCallback([jokerCard, wild] {
        if (wild && jokerCard) jokerCard->gameObject()->SetSiblingIndex(0);
    });
    if (std::shared_ptr<Scene3dPosWarpItem> rest = ScenePos(e3DPos::pilePos))
        seq.Append(MoveWorld(pile, rest->pos, 0.3).SetEase(engine::Ease::OutBounce));
    seq.AppendInterval(0.3);
    // The card joins the pile only after the slide has ended; as a child during the slide it would
    // be carried along. Keeping its world pose prevents a jump when the parent changes.
    seq.AppendCallback([crt, pile] {
        if (!crt || !pile) return;
        TableMotion::SetParentKeepWorld(crt->gameObject(), pile->gameObject());
        crt->gameObject()->SetSiblingIndex(0);
    });

    // 7. Done.
    seq.AppendCallback([ac = std::move(ac), began] {
        if (ac) ac();
        CustomDebug::Log("dealing car use time :" + std::to_string(engine::Time::realtimeSinceStartup() - began));
    });
    // The hand step captures this, so the sequence is linked to the object that carries the
    // component.
    seq.SetLink(gameObject());
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

engine::Routine DealingCardAni::DealRoutine() {
    ENGINE_SLOT_ROUTINE(DealingCardAni, DealRoutine);
    const float w = Effect("nextSingleCardInter", 0.05f);
    const float m = Effect("singleCardMove", 0.25f);
    const float t = Effect("singleCardRotate", 0.2f);
    const float f = Effect("singleCardMove2Hand", 0.3f);
    if (engine::GameObject* pile = ObOf(mView_.pileCard_tr)) pile->SetActive(true);
    const auto n = static_cast<int32_t>(mInfo_.mCards.size());
    // The loop waits only w between launches, so several cards are in the air at once, each driven
    // by its own sequence.
    for (int32_t k = 0; k < n; ++k) {
        GinPokeMono* card = GinPokeMono::GetSingleCard(mInfo_.mCards[static_cast<size_t>(k)], nullptr);
        engine::RectTransform* row = mView_.InitCardPos_tr.Get();
        engine::RectTransform* pile = mView_.pileCard_tr.Get();
        if (!card || !row || !pile) {
            // A card that cannot be shown still uses up its slot, which keeps the routine in step
            // with the wait in Play.
            co_await engine::WaitSeconds(w);
            continue;
        }
        card->EnableJoker(false);
        card->gameObject()->SetParent(row->gameObject());
        const RtHandle rt(card->mRectTranseform());
        TableMotion::ResetLocal(rt.Get());
        // One record is shared by all steps of this card's sequence: each phase writes the start
        // or end pose that the next one reads. Shared ownership keeps it alive after the loop has
        // moved on.
        auto info = std::make_shared<CardInfo>();
        const glm::vec3 B = pile->position();
        // Spots lie 50 apart in the row's local space: card 0 at -325, card 6 at -25, card 12 at
        // 275.
        const glm::vec3 E = row->TransformPoint(glm::vec3(-325.f + 50.f * static_cast<float>(k), 0.f, 0.f));
        const glm::quat R0 = engine::QuatFromEuler({280.f, 90.f, 90.f});
        const glm::quat R1 = engine::QuatFromEuler({280.f, 0.f, 0.f});
        rt->SetPosition(B);
        rt->SetRotation(R0);
        info->beginPos = B;
        info->endPos = E;
        info->beginRot = R0;
        info->endRot = R1;
        co_await engine::NextFrame();
        // The card may have been destroyed during the frame just waited, so the handle is checked
        // before anything uses it.
        if (!rt) continue;
        UiSound::Play(kCardSound);
        const RtHandle hand = mView_.CardPos_tr;
        auto fan = mView_.fanPose;
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Insert(0, engine::Tweens::Value(0.f, 1.f, m, [rt, info](float v) {
            if (!rt) return;
            rt->SetPosition(info->beginPos + (info->endPos - info->beginPos) * v);
            rt->SetRotation(glm::normalize(glm::lerp(info->beginRot, info->endRot, v)));
        }));
        // The extra thousandths fix the order: the flight ends at m, the parent changes next, and
        // only then does the turn start. Changing parent gives the card a new local rotation, so
        // beginRot is read again here, now in the hand's space.
        seq.InsertCallback(m + 0.001, [rt, info, hand] {
            if (!rt || !hand) return;
            TableMotion::SetParentKeepWorld(rt->gameObject(), hand->gameObject());
            info->beginRot = rt->localRotation;
        });
        seq.Insert(m + 0.002, engine::Tweens::Value(0.f, 1.f, t, [rt, info](float v) {
                                  if (rt) rt->localRotation = glm::normalize(glm::lerp(info->beginRot, glm::quat(1.f, 0.f, 0.f, 0.f), v));
                              }).SetEase(engine::Ease::OutCubic));
        // The end pose defaults to staying in place, unrotated, and fan may overwrite it. It gets
        // n, the size of the full hand, so early cards go straight to their final places instead
        // of shifting as others arrive.
        seq.InsertCallback(m + t, [rt, info, fan, k, n] {
            if (!rt) return;
            info->beginPos = rt->localPosition();
            info->endPos = info->beginPos;
            info->endRot = glm::quat(1.f, 0.f, 0.f, 0.f);
            if (fan) fan(k, n, info->endPos, info->endRot);
        });
        // The last phase works in the hand's local space, from the unrotated pose to the one
        // chosen just before.
        seq.Insert(m + t + 0.001, engine::Tweens::Value(0.f, 1.f, f, [rt, info](float v) {
            if (!rt) return;
            rt->localRotation = glm::normalize(glm::lerp(glm::quat(1.f, 0.f, 0.f, 0.f), info->endRot, v));
            rt->SetLocalPosition(info->beginPos + (info->endPos - info->beginPos) * v);
        }));
        seq.SetLink(card->gameObject());
        SingleAnimation::Get(card->gameObject()).ShowAni(engine::Tween(seq.id()), false);
        co_await engine::WaitSeconds(w);
    }
}

void DealingCardAni::DownDealingAni() {
    ENGINE_SLOT(DealingCardAni, DownDealingAni);
    if (!ViewOpen()) return;
    // The sequence is cleared first, since its remaining steps would move the pieces again after
    // they are set below.
    SingleAnimation::Get(gameObject()).ClearAni(false);
    if (engine::GameObject* pointer = ObOf(mView_.Pointer_tr)) pointer->SetActive(false);
    std::shared_ptr<GameViewHeadInfo> dealerHead =
        mView_.gameHead ? mView_.gameHead->GetHeadInfoByPos(mInfo_.BankerPosId) : nullptr;
    // The pop may have been cut off with the bar anywhere up to three times its size.
    if (engine::RectTransform* bar = dealerHead ? dealerHead->mBar() : nullptr) bar->localScale = glm::vec3(1.f);
    if (!mView_.headInfo.empty() && mView_.headInfo[0])
        if (engine::RectTransform* own = mView_.headInfo[0]->mBar()) {
            own->localScale = glm::vec3(1.f);
            if (auto* animator = own->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
        }
    engine::RectTransform* pile = mView_.pileCard_tr.Get();
    if (pile) {
        pile->gameObject()->SetActive(true);
        if (std::shared_ptr<Scene3dPosWarpItem> rest = ScenePos(e3DPos::pilePos)) pile->SetPosition(rest->pos);
    }
    // The joker may still be at scale zero, or not made yet if Play never ran; mJokerCard covers
    // both, and the scale is then set outright.
    if (mInfo_.HasWildRank())
        if (GinPokeMono* joker = mJokerCard()) {
            engine::RectTransform* rt = joker->mRectTranseform();
            rt->localScale = glm::vec3(1.f);
            joker->gameObject()->SetSiblingIndex(0);
            if (std::shared_ptr<Scene3dPosWarpItem> J = ScenePos(e3DPos::jokePos)) {
                rt->SetPosition(J->pos);
                rt->SetRotation(J->rot);
            }
        }
    engine::RectTransform* open = mView_.ThrowCardParent_tr.Get();
    if (GinPokeMono* first = FirstCard(); first && open) {
        if (first->mData.mIsJoker()) first->SetBackGray();
        first->gameObject()->SetParent(open->gameObject());
        first->gameObject()->SetSiblingIndex(0);
        engine::RectTransform* rt = first->mRectTranseform();
        rt->localScale = glm::vec3(1.f);
        rt->SetPosition(open->position());
        // Without a pile there is no rotation to copy, so the card keeps its own.
        if (pile) rt->SetRotation(pile->rotation());
    }
    // The hand cards' sequences are registered on the cards' own objects, so clearing this
    // object's animation does not reach them. Only cards that IsContainCard confirms are looked
    // up.
    for (const GinPokeData& data : mInfo_.mCards)
        if (GinPokeMono::IsContainCard(data))
            if (GinPokeMono* card = GinPokeMono::GetSingleCard(data, nullptr))
                SingleAnimation::Get(card->gameObject()).ClearAni(false);
}

}  // namespace poke
