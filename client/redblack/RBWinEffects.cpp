/*
 * Animates the end of a round: chips flying to the winners' heads, and the refresh of the heads
 * that won. RBWinGoldsV2 gathers the lost chips, moves them to the winning area, then sends all
 * chips to the heads and hides them; RBWinGolds lets each chip hop, fly, fade and be destroyed by
 * itself. RBPlayerShowWin takes no time and only sends messages. Chips are held by handles and
 * checked at each step, because they may vanish in between, and each flight is the chip's single
 * animation, so the next step takes over from an unfinished one.
 */
#include "client/redblack/RBWinEffects.h"

#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightShowCoinSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// The 8-bit colour (1, 1, 1, 0): nothing of the chip shows.
constexpr engine::Color kGone{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 0.f};

engine::RectTransform* RectOf(const engine::Handle<engine::GameObject>& coin) {
    // Null for a chip that is gone or already being destroyed; the loops below use this as their
    // test for skipping a chip.
    engine::GameObject* ob = coin.Get();
    return ob && !ob->IsDestroying() ? engine::RectTransform::Of(ob) : nullptr;
}

// A world-space move of the chip with the default ease, made its only animation.
void MoveChip(engine::GameObject* coin, glm::vec3 to, float seconds) {
    engine::Handle<engine::RectTransform> held(engine::RectTransform::Of(coin));
    engine::Tween move = engine::Tweens::To([held] { return held ? held->position() : glm::vec3(0.f); },
                                            [held](glm::vec3 p) {
                                                if (held) held->SetPosition(p);
                                            },
                                            to, seconds);
    move.SetLink(coin);
    SingleAnimation::Get(coin).ShowAni(move, false);
}

// The flight time over a distance: it grows with its square.
float FlightTime(float factor, glm::vec3 from, glm::vec3 to) {
    // Distances are measured in WorldUnit, so the time doesn't depend on the canvas scale. Three
    // units take 9 * coinSpeed * factor seconds, six units four times as long.
    const glm::vec3 d = (to - from) / RBWinGoldsV2::WorldUnit();
    return factor * RBWinGoldsV2::coinSpeed * glm::dot(d, d);
}

glm::vec3 WorldOf(const engine::Image* image) {
    engine::GameObject* ob = image ? image->gameObject() : nullptr;
    engine::RectTransform* rect = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rect ? rect->position() : glm::vec3(0.f);
}

}  // namespace

float RBWinGoldsV2::WorldUnit() {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, WorldUnit);
    red_black_view* view = red_black_view::Current();
    engine::RectTransform* root = view ? engine::RectTransform::Of(view->gameObject()) : nullptr;
    if (!root) return 1.f;
    // The length of the matrix's first column is the root's world scale along x. A missing root or
    // an unusable scale gives 1, so FlightTime never divides by zero.
    const float scale = glm::length(glm::vec3(root->localToWorldMatrix()[0]));
    return scale > 0.f && std::isfinite(scale) ? scale * kUnitPixels : 1.f;
}

// ---- the payout ----

RBWinGoldsV2::Data::Data(int32_t winIdx, std::vector<glm::vec3> deskPos) : mDeskPos(std::move(deskPos)) {
    // Every winner other than blue counts as red here, the luck area's index included.
    const bool red = winIdx != RedBlackFightData::blueArea;
    if (const RedBlackFightData* table = RedBlackFightDataUtil::mData()) {
        // The luck area never wins here: its chips are always lost.
        for (int32_t area = 0; area < kRBAreaCount; ++area) {
            if (area == (red ? RedBlackFightData::redArea : RedBlackFightData::blueArea)) continue;
            const RBChipList& chips = table->mAreaGolds[static_cast<size_t>(area)];
            mLostCoins.insert(mLostCoins.end(), chips.begin(), chips.end());
        }
        mTotoalCoins = table->mGoldObs;
    }
    if (red_black_view* view = red_black_view::Current()) {
        mInterPos = WorldOf(red ? view->JokerRed_img : view->JokerBlue_img);
        mArea = red ? view->Red_tr : view->Blue_tr;
    }
    ENGINE_SLOT_CTOR_AFTER(RBWinGoldsV2::Data, winIdx, mDeskPos);
}

RBWinGoldsV2::RBWinGoldsV2() { ENGINE_SLOT_CTOR_AFTER(RBWinGoldsV2); }

RBWinGoldsV2::~RBWinGoldsV2() {
    // The sequence's callbacks capture `this`, so it must not outlive the object.
    if (mMove) mMove->Kill(false);
}

float RBWinGoldsV2::BeginAni(const std::any& data) {
    ENGINE_SLOT(RBWinGoldsV2, BeginAni, data);
    // Data of the wrong type is reported and leaves a payout already under way untouched; the step
    // still answers its normal length.
    const auto* given = std::any_cast<RBWinGoldsData>(&data);
    if (!given) {
        CustomDebug::LogError("failed to pay the red/black winners: the step was begun without its data");
        return kTime;
    }
    // The old sequence has to stop before mData is replaced, or its callbacks would move the new
    // round's chips on the old schedule.
    if (mMove) mMove->Kill(false);
    mData = Data(given->winner, given->positions);
    mBegun = true;
    // Beneath the other coin areas, so the gathered chips land under the winner's.
    if (engine::RectTransform* area = mData.mArea.Get()) area->gameObject()->SetSiblingIndex(0);
    RedFightHelper::PlayOneShotAudio(kCoinSound);
    // The first stage starts at once; the sequence only holds the later ones, at kStep, 2 * kStep
    // and kTime. The flights are separate tweens on the chips, not part of this sequence.
    Move2InterPos(mData.mLostCoins, mData.mInterPos);
    engine::Sequence move = engine::Tweens::NewSequence();
    move.InsertCallback(kStep, [this] {
        RedFightHelper::PlayOneShotAudio(kCoinSound);
        Move2WinPos(mData.mLostCoins, mData.mArea.Get());
    });
    move.InsertCallback(2 * kStep, [this] {
        RedFightHelper::PlayOneShotAudio(kCoinSound);
        // From here on the winning area's own chips move too, as the list is now the full one and
        // not just the lost chips.
        Move2DeskPos(mData.mTotoalCoins, mData.mDeskPos);
    });
    move.InsertCallback(kTime, [this] { HideCoins(mData.mTotoalCoins); });
    mMove = move;
    return kTime;
}

float RBWinGoldsV2::GetAniTime() {
    ENGINE_SLOT(RBWinGoldsV2, GetAniTime);
    return kTime;
}

void RBWinGoldsV2::EndAni() {
    ENGINE_SLOT(RBWinGoldsV2, EndAni);
    if (mMove) {
        // The sequence is taken out of mMove before it is killed, so the member is already empty
        // while Kill runs.
        engine::Sequence running = *mMove;
        mMove.reset();
        running.Kill(false);
    }
    // If no payout was ever begun, the chips on the table are left as they are.
    if (!mBegun) return;
    for (const auto& coin : mData.mTotoalCoins) {
        if (!RectOf(coin)) continue;
        // Killing the sequence doesn't stop the chips' own flights, so each is cleared here before
        // the chips are hidden.
        SingleAnimation::Get(coin.Get()).ClearAni(false);
    }
    HideCoins(mData.mTotoalCoins);
}

void RBWinGoldsV2::Move2InterPos(const RBChipList& coins, glm::vec3 point) {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, Move2InterPos, coins, point);
    for (const auto& coin : coins)
        if (engine::RectTransform* rect = RectOf(coin))
            MoveChip(coin.Get(), point, FlightTime(1.f, rect->position(), point));
}

void RBWinGoldsV2::Move2WinPos(const RBChipList& coins, engine::RectTransform* area) {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, Move2WinPos, coins, area);
    // Without an area the chips stay at the gathering point until the next stage picks them up.
    if (!area) return;
    for (const auto& coin : coins) {
        engine::RectTransform* rect = RectOf(coin);
        if (!rect) continue;
        // Each chip asks for its own landing point, given in the area's space and turned into
        // world space for the flight.
        const glm::vec3 to = area->TransformPoint(RedBlackFightShowCoinSystem::GetLocalMovePos(area->sizeDelta));
        MoveChip(coin.Get(), to, FlightTime(2.f, rect->position(), to));
    }
}

std::vector<size_t> RBWinGoldsV2::SplitCoins(size_t coins, size_t positions) {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, SplitCoins, coins, positions);
    std::vector<size_t> to;
    if (positions == 0) return to;
    const size_t q = coins / positions;
    to.reserve(coins);
    // Equal runs in order, with the remainder going to the last position: 10 coins on 3 positions
    // give 3, 3 and 4. With fewer coins than positions q is 0, and all go to the last one.
    for (size_t i = 0; i < coins; ++i) to.push_back(q == 0 ? positions - 1 : std::min(i / q, positions - 1));
    return to;
}

void RBWinGoldsV2::Move2DeskPos(const RBChipList& coins, const std::vector<glm::vec3>& positions) {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, Move2DeskPos, coins, positions);
    // Checked before the split, because SplitCoins returns an empty list for no positions and
    // `to[i]` below would then have no entry.
    if (positions.empty()) {
        CustomDebug::LogError("failed to pay the red/black chips: no winner's head to fly to");
        return;
    }
    const std::vector<size_t> to = SplitCoins(coins.size(), positions.size());
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::RectTransform* rect = RectOf(coins[i]);
        // A missing chip is skipped but keeps its place in the split, so the others' targets don't
        // shift.
        if (!rect) continue;
        const glm::vec3 at = positions[to[i]];
        MoveChip(coins[i].Get(), at, FlightTime(0.5f, rect->position(), at));
    }
}

// Only the colour changes: the chip objects stay alive and in their lists.
void RBWinGoldsV2::HideCoins(const RBChipList& coins) {
    ENGINE_SLOT_STATIC(RBWinGoldsV2, HideCoins, coins);
    for (const auto& coin : coins) {
        if (!RectOf(coin)) continue;
        if (auto* image = coin->GetComponent<engine::Image>()) image->SetColor(kGone);
    }
}

// ---- the win texts ----

RBPlayerShowWin::RBPlayerShowWin() { ENGINE_SLOT_CTOR_AFTER(RBPlayerShowWin); }

float RBPlayerShowWin::BeginAni(const std::any& arg) {
    ENGINE_SLOT(RBPlayerShowWin, BeginAni, arg);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    if (!table) return 0.f;
    for (int32_t slot = RedBlackFightPlayer::totalCount - 1; slot >= 0; --slot) {
        std::shared_ptr<RBHeadData> head = table->mPlayers.GetHeadData(slot);
        // Empty seats and heads with a win number of 0 get no message; any other number, whatever
        // its sign, does.
        if (!head || head->mWinNum == 0) continue;
        // This is one shared record, filled again for each head, so a reference to it shows the
        // latest head only.
        RBPlayerFreshData& fresh = RedBlackFightPlayerSystem::mPlayerFreshData;
        fresh.mFreshAll = false;
        fresh.mFreshType = kFreshType;
        fresh.mFreshId = head->mID;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer, fresh);
    }
    // A length of 0 means that this step takes up no time of its own.
    return 0.f;
}

float RBPlayerShowWin::GetAniTime() {
    ENGINE_SLOT(RBPlayerShowWin, GetAniTime);
    return 0.f;
}

void RBPlayerShowWin::EndAni() { ENGINE_SLOT(RBPlayerShowWin, EndAni); }

// ---- the earlier payout ----

RBWinGolds::RBWinGolds() { ENGINE_SLOT_CTOR_AFTER(RBWinGolds); }

RBWinGolds::~RBWinGolds() = default;

float RBWinGolds::BeginAni(const std::any& data) {
    ENGINE_SLOT(RBWinGolds, BeginAni, data);
    const auto* given = std::any_cast<Data>(&data);
    if (!given) {
        CustomDebug::LogError("failed to pay the red/black chips: the step was begun without its data");
        return kTime;
    }
    // Stored before the check for positions, so that EndAni can destroy these chips even when no
    // flight was started.
    _mData = *given;
    if (_mData.mDeskPos.empty()) {
        CustomDebug::LogError("failed to pay the red/black chips: no head to fly to");
        return kTime;
    }
    red_black_view* view = red_black_view::Current();
    const AnimationCurve* fadeCurve = view ? view->GetCurve(1) : nullptr;
    // Same split as in the other payout; positions are known to exist here, so each chip has a
    // valid target index.
    const std::vector<size_t> to = RBWinGoldsV2::SplitCoins(_mData.mCoins.size(), _mData.mDeskPos.size());
    for (size_t i = 0; i < _mData.mCoins.size(); ++i) {
        // Sideways either way but upwards only, so each chip hops up before it flies.
        const int32_t x = engine::Random::Range(-30, 30);
        const int32_t y = engine::Random::Range(10, 30);
        engine::GameObject* coin = RectOf(_mData.mCoins[i]) ? _mData.mCoins[i].Get() : nullptr;
        if (!coin) continue;
        SingleCoinMove(fadeCurve, _mData.mDeskPos[to[i]], coin,
                       glm::vec3(static_cast<float>(x), static_cast<float>(y), 0.f));
    }
    return kTime;
}

float RBWinGolds::GetAniTime() {
    ENGINE_SLOT(RBWinGolds, GetAniTime);
    return kTime;
}

void RBWinGolds::SingleCoinMove(const AnimationCurve* fadeCurve, glm::vec3 deskPos, engine::GameObject* coin,
                                glm::vec3 randomMove) {
    ENGINE_SLOT_STATIC(RBWinGolds, SingleCoinMove, fadeCurve, deskPos, coin, randomMove);
    engine::RectTransform* rect = coin ? engine::RectTransform::Of(coin) : nullptr;
    if (!rect) return;
    engine::Handle<engine::RectTransform> held(rect);
    // Taken before the hop: the flight time further down uses the chip's starting x, not where the
    // hop leaves it.
    const float x0 = rect->position().x;
    engine::Sequence seq = engine::Tweens::NewSequence();
    // A random wait per chip spreads the departures, so the chips don't leave as one block.
    seq.AppendInterval(engine::Random::Range(0.f, kMaxWait));
    // SetRelative makes randomMove an offset from the chip's place, not a local position to go to.
    seq.Append(engine::Tweens::To([held] { return held ? held->localPosition() : glm::vec3(0.f); },
                                  [held](glm::vec3 p) {
                                      if (held) held->SetLocalPosition(p);
                                  },
                                  randomMove, kHop)
                   .SetRelative());
    // The flight lasts half a second per world unit of horizontal distance, so 4 units take 2 s;
    // the height difference doesn't count.
    seq.Append(engine::Tweens::To([held] { return held ? held->position() : glm::vec3(0.f); },
                                  [held](glm::vec3 p) {
                                      if (held) held->SetPosition(p);
                                  },
                                  deskPos, std::abs(x0 - deskPos.x) * 0.5f)
                   .SetEase(engine::Ease::OutCubic));
    if (auto* image = coin->GetComponent<engine::Image>()) {
        // The chip's alpha shaped by the curve (1 down to 0); straight down without one.
        engine::Handle<engine::Image> faded(image);
        const float from = image->color().a;
        // The curve is copied into the callback, which runs long after this call and so can't rely
        // on the view's pointer.
        const AnimationCurve curve = fadeCurve ? *fadeCurve : AnimationCurve{};
        // Placed at a fixed time from the sequence's start, so the fade doesn't shift with the
        // random wait or the flight's length. Without curve keys, a chip of alpha 0.8 is at 0.6
        // when t is 0.25.
        seq.Insert(kFadeAt, engine::Tweens::Value(0.f, 1.f, kFade, [faded, from, curve](float t) {
                                if (!faded) return;
                                engine::Color c = faded->color();
                                c.a = curve.keys.empty() ? from * (1.f - t) : from * curve.Evaluate(t);
                                faded->SetColor(c);
                            }).SetEase(engine::Ease::Linear));
    }
    engine::Handle<engine::GameObject> doomed(coin);
    // Also at a fixed time, whether or not the flight has arrived. The chip may have been
    // destroyed by then, for instance by EndAni, hence the handle and the second test.
    seq.InsertCallback(kDestroyAt, [doomed] {
        if (doomed && !doomed->IsDestroying()) engine::World::Instance().Destroy(doomed.Get());
    });
    seq.SetLink(coin);
    SingleAnimation::Get(coin).ShowAni(engine::Tween(seq.id()), false);
}

void RBWinGolds::EndAni() {
    ENGINE_SLOT(RBWinGolds, EndAni);
    // What lies in the three coin areas goes; the areas stay, as the view keeps them.
    if (red_black_view* view = red_black_view::Current())
        for (engine::RectTransform* area : {view->Blue_tr, view->Red_tr, view->Specal_tr})
            if (area)
                for (engine::GameObject* chip : area->gameObject()->children())
                    if (!chip->IsDestroying()) engine::World::Instance().Destroy(chip);
    // The given chips need not lie in those areas, so they are gone through as well; RectOf passes
    // over those already being destroyed.
    for (const auto& coin : _mData.mCoins)
        if (RectOf(coin)) engine::World::Instance().Destroy(coin.Get());
}

}  // namespace poke
