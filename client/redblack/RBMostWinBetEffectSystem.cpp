/*
 * Flies a star to a betting area when the watched slot, MOSTWINPLAYER, first has a bet there.
 * RegistMsg arms two checks, one for the blue and red counters together and one for luck, and each
 * eRBEachBet runs those still armed. A check that finds a bet is spent and calls FlyStar, so a
 * round shows at most two stars. Once both are spent the system stops listening for bets, while
 * its other subscription stays until UnRegistMsg.
 */
#include "client/redblack/RBMostWinBetEffectSystem.h"

#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// The watched slot's blue and red counters, then its luck counters.
constexpr int32_t kSideFrom = 0, kSideTo = 2 * kRBChipCount - 1;
// Both ends of a range are inclusive, as GetAreaPos walks up to and including its second argument.
constexpr int32_t kLuckFrom = 2 * kRBChipCount, kLuckTo = kRBCounterCount - 1;

}  // namespace

RBMostWinBetEffectSystem::RBMostWinBetEffectSystem() {
    ENGINE_SLOT_CTOR_AFTER(RBMostWinBetEffectSystem);
}

RBMostWinBetEffectSystem::~RBMostWinBetEffectSystem() {
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
    // Has a flag of its own because StopListening may have ended this subscription in mid-round.
    if (mListening_) MsgMgr::Instance().UnRegist(eMsg::eRBEachBet, this);
}

void RBMostWinBetEffectSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBMostWinBetEffectSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    // Registering again arms both checks anew, which is what lets the stars fly in the next round.
    mChecks = {[] { return GetAreaPos(kSideFrom, kSideTo); }, [] { return GetAreaPos(kLuckFrom, kLuckTo); }};
    mTweens.reserve(mChecks.size());
    MsgMgr::Instance().Regist(eMsg::eRBEachBet, this);
    mSubscribed_ = mListening_ = true;
}

void RBMostWinBetEffectSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBMostWinBetEffectSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    mSubscribed_ = false;
    StopListening();
}

void RBMostWinBetEffectSystem::StopListening() {
    ENGINE_SLOT(RBMostWinBetEffectSystem, StopListening);
    if (!mListening_) return;
    MsgMgr::Instance().UnRegist(eMsg::eRBEachBet, this);
    mListening_ = false;
}

void RBMostWinBetEffectSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(RBMostWinBetEffectSystem, SystemBase, EndGame);
    SystemBase::EndGame();
    std::vector<engine::Sequence> running;
    // The list is emptied before the kills, so nothing they set off can change the list being
    // walked.
    running.swap(mTweens);
    for (engine::Sequence& star : running) star.Kill(false);
}

bool RBMostWinBetEffectSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RBMostWinBetEffectSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eRBEachBet) ShowBetEffect();
    return false;
}

// Gives the area of the lowest counter above zero in the range, or -1 when there is no bet or no
// data. Counters lie in blocks of kRBChipCount per area: with blocks of 5, counter 7 would give 7
// / 5 = 1. When blue and red both hold bets, blue wins.
int32_t RBMostWinBetEffectSystem::GetAreaPos(int32_t from, int32_t to) {
    ENGINE_SLOT_STATIC(RBMostWinBetEffectSystem, GetAreaPos, from, to);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    if (!table || !table->mNowRaiseInfo) return -1;
    const auto& slots = table->mNowRaiseInfo->richmanList;
    if (slots.size() <= static_cast<size_t>(MOSTWINPLAYER)) return -1;
    const auto& counts = slots[MOSTWINPLAYER].goldList;
    for (int32_t k = std::max(0, from); k <= to && k < kRBCounterCount; ++k)
        if (counts[static_cast<size_t>(k)] > 0) return k / kRBChipCount;
    return -1;
}

void RBMostWinBetEffectSystem::ShowBetEffect() {
    ENGINE_SLOT(RBMostWinBetEffectSystem, ShowBetEffect);
    bool allFired = true;
    for (auto& check : mChecks) {
        if (!check) continue;
        const int32_t area = check();
        if (area < 0) {
            allFired = false;
            continue;
        }
        // Spent before the flight starts, so the check stays used up even if FlyStar finds no view
        // and shows nothing.
        check = nullptr;
        FlyStar(area);
    }
    if (allFired) StopListening();
}

void RBMostWinBetEffectSystem::FlyStar(int32_t area) {
    ENGINE_SLOT(RBMostWinBetEffectSystem, FlyStar, area);
    red_black_view* view = red_black_view::Current();
    engine::RectTransform* point = view ? view->GetStarPos(area) : nullptr;
    engine::GameObject* source = view && view->star_img ? view->star_img->gameObject() : nullptr;
    if (!point || !source || !source->parent()) return;
    engine::GameObject* star = engine::ObjectCopy::Copy(*source, source->parent());
    engine::RectTransform* rect = star ? engine::RectTransform::Of(star) : nullptr;
    if (!rect) return;
    star->SetSiblingIndex(source->GetSiblingIndex() + 1);
    const glm::vec3 from = engine::RectTransform::Of(source)->localPosition();
    // Taken over as a local position, so the target point has to share the coordinate space of the
    // star's parent.
    const glm::vec3 to = point->localPosition();
    const AnimationCurve* arc = view->GetCurve(2);
    const AnimationCurve curve = arc ? *arc : AnimationCurve{};

    // The tween callbacks hold a handle, not the raw pointer, and test it on each call because the
    // star may be destroyed before the sequence ends.
    engine::Handle<engine::RectTransform> held(rect);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Insert(0, engine::Tweens::To([held] { return held ? held->localScale : glm::vec3(0.f); },
                                     [held](glm::vec3 s) {
                                         if (held) held->localScale = s;
                                     },
                                     glm::vec3(1.f), kGrow)
                      .SetEase(engine::Ease::OutBack));
    // Starts when the growing ends and runs beside the size change below. Halfway from (0, 0) to
    // (200, 100), with the curve at 1, the star is at (100, 50 + kRise); an empty curve gives a
    // straight line.
    seq.Insert(kGrow, engine::Tweens::Value(0.f, 1.f, kFlight, [held, from, to, curve](float v) {
                          if (!held) return;
                          const float rise = curve.keys.empty() ? 0.f : kRise * curve.Evaluate(v);
                          held->SetLocalPosition(from + (to - from) * v + glm::vec3(0.f, rise, 0.f));
                      }).SetEase(engine::Ease::Linear));
    seq.Insert(kGrow, engine::Tweens::To([held] { return held ? held->sizeDelta : glm::vec2(0.f); },
                                         [held](glm::vec2 s) {
                                             if (held) held->sizeDelta = s;
                                         },
                                         glm::vec2(kLandedWidth, kLandedHeight), kFlight));
    seq.SetLink(star);
    RedFightHelper::PlayOneShotAudio(kStarSound);
    SingleAnimation::Get(star).ShowAni(engine::Tween(seq.id()), false);
    // Kept so that EndGame can kill a star still in flight.
    mTweens.push_back(seq);
}

// Finished stars stay in mTweens until EndGame, so the active ones are counted instead of taking
// the list's size.
size_t RBMostWinBetEffectSystem::RunningStars() const {
    ENGINE_SLOT(RBMostWinBetEffectSystem, RunningStars);
    size_t n = 0;
    for (const engine::Sequence& star : mTweens) n += star.IsActive();
    return n;
}

}  // namespace poke
