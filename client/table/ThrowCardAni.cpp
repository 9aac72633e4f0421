/*
 * Plays a thrown card's flight and landing as two linked tween sequences, and can cut them short.
 * Init must come first, since the card value and thrower id are read as soon as DoAni fetches the
 * card. DoAni stores the view and builds the flight, whose callback at 1.6 s runs StartBounce;
 * that moves the card into the pile and starts the second sequence. DownAni instead clears the
 * animations and writes the landed state directly. The late steps reach the view through handles
 * and ViewOpen, as it may close in mid-flight.
 */
#include "client/table/ThrowCardAni.h"

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableMotion.h"
#include "client/ui/MultiAnimation.h"
#include "client/ui/UiSound.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;

// A camera that is gone gives an empty handle, which callers skip with a plain test.
RtHandle CameraRect(const engine::Handle<engine::Camera>& cam) {
    return RtHandle(cam ? engine::RectTransform::Of(cam->gameObject()) : nullptr);
}

engine::Tween MoveLocal(const RtHandle& h, glm::vec3 to, double seconds) {
    // The tween holds a handle, not a pointer: once the target is gone it reads zero and writes
    // nothing.
    return engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->SetLocalPosition(v);
                              },
                              to, seconds);
}

engine::Tween MoveWorld(const RtHandle& h, glm::vec3 to, double seconds) {
    return engine::Tweens::To([h] { return h ? h->position() : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->SetPosition(v);
                              },
                              to, seconds);
}

// A turn from wherever the rotation is when the step starts.
engine::Tween Turn(const RtHandle& h, glm::quat to, double seconds, bool world) {
    // Filled on the first update, not when the tween is built. The landing turn is built while the
    // card is still at its start pose; a rotation taken then would snap the card back at 1.5 s.
    // The shared pointer keeps one value for all copies of the lambda.
    auto from = std::make_shared<std::optional<glm::quat>>();
    return engine::Tweens::Value(0.f, 1.f, seconds, [h, to, from, world](float v) {
        if (!h) return;
        if (!*from) *from = world ? h->rotation() : h->localRotation;
        const glm::quat q = glm::normalize(glm::slerp(**from, to, v));
        if (world)
            h->SetRotation(q);
        else
            h->localRotation = q;
    });
}

}  // namespace

void ThrowCardAni::Init(std::string throwRoleId, int32_t throwCard, bool iswin, bool needHideHandCard,
                        std::function<void()> downFunc, bool throwCardIsInHand) {
    ENGINE_SLOT(ThrowCardAni, Init, throwRoleId, throwCard, iswin, needHideHandCard, downFunc, throwCardIsInHand);
    mThrowRoleId = std::move(throwRoleId);
    mThrowCard = throwCard;
    mIsWiner = iswin;
    mNeedHideHandCard_ = needHideHandCard;
    mDownFunc_ = std::move(downFunc);
    mThrowCardIsInHand = throwCardIsInHand;
}

GinPokeMono* ThrowCardAni::FlyCardForTests() const { return mFlyCard_.Get(); }

bool ThrowCardAni::ViewOpen() const {
    ENGINE_SLOT(ThrowCardAni, ViewOpen);
    if (!mHasView_ || !mView_.view || mView_.view->gameObject()->IsDestroying()) return false;
    // With no isOpen function, a living view transform is enough to count as open.
    return !mView_.isOpen || mView_.isOpen();
}

std::shared_ptr<Scene3dPosWarpItem> ThrowCardAni::StartPose() {
    ENGINE_SLOT(ThrowCardAni, StartPose);
    if (mCardPos_) return mCardPos_;
    std::shared_ptr<GameViewHeadInfo> head = mView_.gameHead ? mView_.gameHead->GetHeadInfoById(mThrowRoleId) : nullptr;
    if (!head) {
        CustomDebug::LogError("牌局中没有这个人的头像:" + mThrowRoleId);
        // Not cached: the thrower's head may still come.
        return !mView_.headInfo.empty() && mView_.headInfo[0] ? mView_.headInfo[0]->mCardPos() : nullptr;
    }
    if (mThrowCardIsInHand) {
        // A null pose leaves the cache empty, so the next call looks it up again.
        mCardPos_ = head->mCardPos();
    } else if (engine::RectTransform* pile = mView_.pileCard_tr.Get()) {
        mCardPos_ = std::make_shared<Scene3dPosWarpItem>(Scene3dPosWarpItem{pile->position(), pile->rotation()});
    }
    return mCardPos_;
}

// Fetches the card on first use and puts it at the start pose; later calls return it wherever it
// has got to. If the object has gone, the handle is empty and the card is fetched and placed
// afresh.
GinPokeMono* ThrowCardAni::FlyCard() {
    ENGINE_SLOT(ThrowCardAni, FlyCard);
    if (GinPokeMono* card = mFlyCard_.Get()) return card;
    // The card's single object: a card still in the hand is the same object.
    GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(mThrowCard, -1), mView_.throwBack_img.Get());
    if (!card) return nullptr;
    card->ShowBlink(false);
    card->SetTranseColor();
    if (std::shared_ptr<Scene3dPosWarpItem> pose = StartPose())
        if (engine::RectTransform* rt = card->mRectTranseform()) {
            rt->SetPosition(pose->pos);
            rt->SetRotation(pose->rot);
        }
    mFlyCard_ = engine::Handle<GinPokeMono>(card);
    return card;
}

// A world pose, chosen in order: the pile's first card, the scene's marked spot, the fixed
// constants. On an empty pile it has to be read before the thrown card joins, or it would return
// that card's own pose.
ThrowCardAni::Pose ThrowCardAni::DeskPose() const {
    ENGINE_SLOT(ThrowCardAni, DeskPose);
    engine::RectTransform* pile = mView_.ThrowCardParent_tr.Get();
    if (pile && pile->gameObject()->childCount() > 0)
        if (auto* first = engine::RectTransform::Of(pile->gameObject()->children().front()))
            return {first->position(), first->rotation()};
    // The fixed pose lies on the pile only in the scene it was made for; a
    // table whose content marks its own empty-pile spot lands there.
    if (engine::RectTransform* spot = mView_.EmptyDesk_tr.Get()) return {spot->position(), spot->rotation()};
    return {kEmptyDeskPos, engine::QuatFromEuler(kEmptyDeskRot)};
}

std::function<float(float)> ThrowCardAni::BounceCurve() const {
    ENGINE_SLOT(ThrowCardAni, BounceCurve);
    engine::RectTransform* back = mView_.throwBack_img.Get();
    auto* holder = back ? back->gameObject()->GetComponent<AnimationCurveRepositor>() : nullptr;
    // The curve is captured by value, so the bounce does not depend on the holder staying alive.
    if (holder && !holder->mCurves.empty()) return [curve = holder->mCurves.front()](float v) { return curve.Evaluate(v); };
    // A template without a profile: the pile sinks straight.
    return [](float v) { return v; };
}

engine::Routine ThrowCardAni::FollowHeads() {
    ENGINE_SLOT_ROUTINE(ThrowCardAni, FollowHeads);
    // Ends with this object, not with the tweens: the cameras may still be settling.
    for (;;) {
        if (mView_.setHeadSrcPos && ViewOpen()) mView_.setHeadSrcPos();
        co_await engine::NextFrame();
    }
}

void ThrowCardAni::DoAni(TableViewParts view) {
    ENGINE_SLOT(ThrowCardAni, DoAni, view);
    // Stored before the open check, because ViewOpen reads both members and DownAni needs them to
    // bring the cameras back even for a closed view.
    mView_ = std::move(view);
    mHasView_ = true;
    mBeginTime = engine::Time::realtimeSinceStartup();
    if (!ViewOpen()) return;
    const RtHandle back = mView_.throwBack_img;
    if (back) back->gameObject()->SetActive(true);
    GinPokeMono* card = FlyCard();
    const RtHandle crt(card ? card->mRectTranseform() : nullptr);
    if (crt && back) {
        // The rise ends at a pose local to the backdrop, so the card has to hang under it first;
        // keeping the world pose avoids a jump at the start.
        TableMotion::SetParentKeepWorld(crt->gameObject(), back->gameObject());
        crt->localScale = glm::vec3(1.f);
    }
    MultiAnimation* holder = MultiAnimation::Get(gameObject());
    holder->ShowAni(FollowHeads());

    const RtHandle mainCam = CameraRect(mView_.mainCamera);
    const RtHandle uiCam = CameraRect(mView_.uiCamera);
    const Pose desk = DeskPose();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0, [] { UiSound::Play(kThrowSound); });
    // Each camera moves in for 1.5 s and is back at its local zero 0.1 s later, so both rigs are
    // expected to rest at local zero.
    for (const RtHandle& cam : {mainCam, uiCam}) {
        if (!cam) continue;
        seq.Insert(0, MoveLocal(cam, kCamEnd, kUpTime));
        seq.Insert(kUpTime, MoveLocal(cam, glm::vec3(0.f), kDownTime));
    }
    seq.Insert(0, MoveLocal(crt, kFlyEndPos, kUpTime).SetEase(engine::Ease::OutCubic));
    seq.Insert(0, Turn(crt, engine::QuatFromEuler(kFlyEndRot), kUpTime, false).SetEase(engine::Ease::OutCubic));
    // The backdrop is only made transparent here, not switched off, since the card stays its child
    // until StartBounce.
    seq.InsertCallback(kUpTime, [back] {
        if (!back) return;
        if (auto* image = back->gameObject()->GetComponent<engine::Image>())
            image->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    });
    // The fall is tweened in world space: the desk pose is a world pose, and the card is still
    // under the backdrop, not the pile.
    seq.Insert(kUpTime, MoveWorld(crt, desk.pos, kDownTime).SetEase(engine::Ease::InCubic));
    seq.Insert(kUpTime, Turn(crt, desk.rot, kDownTime, true).SetEase(engine::Ease::InCubic));
    seq.InsertCallback(kUpTime + kDownTime, [this] { StartBounce(); });
    // At 2.6 s, when the bounce ends. Only the player's own throw lowers the hand, and only on an
    // open view; the sound plays either way.
    seq.InsertCallback(kUpTime + kDownTime + kBounceTime, [this] {
        if (mNeedHideHandCard_ && RoleInfo::Instance().isSelfId(mThrowRoleId) && mView_.hideHandCard && ViewOpen())
            mView_.hideHandCard(false);
        UiSound::Play(mIsWiner ? kWinSound : kLoseSound);
    });
    // The callbacks capture this, so the sequence is tied to the life of the object that owns the
    // component.
    seq.SetLink(gameObject());
    holder->ShowAni(engine::Tween(seq.id()), false);
}

void ThrowCardAni::StartBounce() {
    ENGINE_SLOT(ThrowCardAni, StartBounce);
    engine::RectTransform* pile = mView_.ThrowCardParent_tr.Get();
    GinPokeMono* card = mFlyCard_.Get();
    // Leaving here starts no bounce, so the down callback is not called either.
    if (!pile || !ViewOpen()) return;
    if (card) {
        TableMotion::SetParentKeepWorld(card->gameObject(), pile->gameObject());
        // The count already includes the card: in a pile that now holds 5 it gets index 4, the
        // last.
        card->gameObject()->SetSiblingIndex(static_cast<int>(pile->gameObject()->childCount()) - 1);
    }
    // Switched off only after the card has moved to the pile, so the card does not go with it.
    if (engine::RectTransform* back = mView_.throwBack_img.Get()) back->gameObject()->SetActive(false);
    const std::function<float(float)> curve = BounceCurve();
    engine::Sequence seq = engine::Tweens::NewSequence();
    const std::vector<engine::GameObject*> children = pile->gameObject()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        const RtHandle rt(engine::RectTransform::Of(children[i]));
        if (!rt) continue;
        const float d = engine::Random::Range(0.f, 100.f);
        const glm::vec3 b = rt->localPosition();
        // Later cards travel further in depth: the first by -100, the second by -150, the third by
        // -200.
        const glm::vec3 e = b + glm::vec3(0.f, 0.f, -100.f - 50.f * static_cast<float>(i));
        seq.Insert(0, engine::Tweens::Value(0.f, 1.f, kBounceTime, [rt, b, e, d, curve](float v) {
                       if (!rt) return;
                       const glm::vec3 blend = b + (e - b) * curve(v);
                       // Depth follows the curve, while x drifts evenly and keeps its shift. With
                       // d = 40 a card is 20 aside at v = 0.5 and 40 at the end, which leaves the
                       // pile untidy.
                       rt->SetLocalPosition({b.x + d * v, blend.y, blend.z});
                   }));
    }
    seq.InsertCallback(kBounceTime, [this] {
        if (mDownFunc_) mDownFunc_();
        CustomDebug::LogWarning("DeclareTime is :" + std::to_string(engine::Time::realtimeSinceStartup() - mBeginTime));
    });
    seq.SetLink(gameObject());
    MultiAnimation::Get(gameObject())->ShowAni(engine::Tween(seq.id()), false);
}

void ThrowCardAni::DownAni() {
    ENGINE_SLOT(ThrowCardAni, DownAni);
    // Cleared first, so that no running tween writes over the poses set below. The down callback
    // is not called from this method.
    MultiAnimation::Get(gameObject())->ClearAni(false);
    // The cameras are the scene's, not the view's: a throw cut short by a
    // closing view must not leave the next screen seen from the pulled-in rig.
    if (mHasView_)
        for (const RtHandle& cam : {CameraRect(mView_.mainCamera), CameraRect(mView_.uiCamera)})
            if (cam) cam->SetLocalPosition(glm::vec3(0.f));
    if (!ViewOpen()) return;
    if (engine::RectTransform* back = mView_.throwBack_img.Get()) back->gameObject()->SetActive(false);
    engine::RectTransform* pile = mView_.ThrowCardParent_tr.Get();
    if (!pile) return;
    GinPokeMono* card = mFlyCard_.Get();
    // A card already in the pile has landed and keeps the place the bounce gave it.
    if (card && card->gameObject()->parent() == pile->gameObject()) return;
    // Read before the card is parented to the pile, for the reason given at DeskPose.
    const Pose desk = DeskPose();
    card = FlyCard();
    if (!card) return;
    // A plain SetParent is enough, as scale, position and rotation are all written below.
    card->gameObject()->SetParent(pile->gameObject());
    card->gameObject()->SetSiblingIndex(static_cast<int>(pile->gameObject()->childCount()) - 1);
    engine::RectTransform* rt = card->mRectTranseform();
    rt->localScale = glm::vec3(1.f);
    rt->SetPosition(desk.pos);
    rt->SetRotation(desk.rot);
}

}  // namespace poke
