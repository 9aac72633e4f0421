/*
 * Plays the end of a deal: the chip piles move to the table's centre, the win and the commission
 * are shown, the coins fly to the winner's head and the player's coin text rolls to its new value.
 * Play puts all these steps on one timed sequence and calls the caller's callback at a fixed time.
 * The steps share the view and the chip record that Play stores, and each checks them again
 * because either may be gone by then. If the component is destroyed during a game, OnDestroy jumps
 * to the end state. The installer at the bottom makes this effect the stage's end effect.
 */
#include "client/gin13/GameEndEffect.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/IHeadStateFresh.h"
#include "client/lobby/GameLobby.h"
#include "client/table/ChipNumber.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/game_view.h"
#include "client/ui/MultiAnimation.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};

// Looks the camera up by name on each call and does nothing if it is absent. The depth is -3 from
// the moment the commission or the coins start moving, and goes to -2 when a coin arrives.
void SetChipCamDepth(float depth) {
    engine::GameObject* ob = engine::World::Instance().FindObject(GameEndEffect::kChipCam);
    if (auto* cam = ob ? ob->GetComponent<engine::Camera>() : nullptr) cam->depth = depth;
}

// Moves in world space with a slow start and a fast finish. The handle lets the tween outlive the
// object: it then reads zero and writes nothing.
engine::Tween MoveTo(engine::GameObject* ob, glm::vec3 to, double seconds) {
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(ob));
    return engine::Tweens::To([rt] { return rt ? rt->position() : glm::vec3(0.f); },
                              [rt](glm::vec3 p) {
                                  if (rt) rt->SetPosition(p);
                              },
                              to, seconds)
        .SetEase(engine::Ease::InQuart);
}

}  // namespace

// A missing view or effect set gives 0, so the waits and durations taken from it shrink to nothing
// instead of stopping the sequence.
float GameEndEffect::Effect(const char* key) const {
    ENGINE_SLOT(GameEndEffect, Effect, key);
    game_view* view = mView.Get();
    const auto& fx = view ? view->Parts().effects : nullptr;
    return fx ? fx->GetFloat(key) : 0.f;
}

bool GameEndEffect::IsGem() const {
    ENGINE_SLOT(GameEndEffect, IsGem);
    const PlayMethodType method = GameLobby::Instance().mCurChooseGameType;
    return method == Play_13Gem || method == Play_PoolGem;
}

// Builds the whole timeline up front, with times counted from the start of the sequence. Even
// without a chip record the sequence runs and calls done; the chip steps then return at once.
void GameEndEffect::Play(std::function<void()> done) {
    ENGINE_SLOT(GameEndEffect, Play, done);
    mView = game_view::mIns();
    auto chips = GlobalData::GetData<Chip3dInfo>(eGlobalData::eChipNumber);
    // A plain pointer that does not keep the record alive. OnDestroy therefore compares it with
    // the stored record before using it.
    mChip = chips.get();
    const bool piles = mChip && !mChip->mEachChips.empty();
    // The number phase takes time only when there are piles to show it on. Without piles t is 0
    // and the flight and the roll start earlier by kNumberPhase.
    const double t = piles ? kNumberPhase : 0.0;
    const double flyAt = kStartWait + kAfterMove + t;
    const double rollAt = flyAt + Effect("coinPreInter");
    // Without piles the landing moves earlier with the rest; it cannot move before the start.
    const double landAt = std::max(0.0, static_cast<double>(Effect("coinDown2HeadTime")) - (kNumberPhase - t));

    engine::Handle<GameEndEffect> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(kStartWait, [self] {
        if (self) self->MoveChipToCenter();
    });
    if (piles) {
        seq.InsertCallback(kStartWait + kAfterMove, [self] {
            if (self) self->ShowNumber();
        });
        seq.InsertCallback(kStartWait + kAfterMove + kNumberPhase, [self] {
            if (self) self->HideFirstNumber();
        });
    }
    seq.InsertCallback(flyAt, [self] {
        if (self) self->EachCoinFlyTween();
    });
    seq.InsertCallback(landAt, [] { UiSound::Play(kLandSound); });
    seq.InsertCallback(rollAt, [self] {
        if (self) self->RollCoin();
    });
    seq.InsertCallback(rollAt + Effect("coinLaterInter"), [] {});
    // Fires at kDoneAt from the start, not when the roll ends, so longer effect times do not delay
    // it. Keep kDoneAt in mind when changing them.
    seq.InsertCallback(kDoneAt, [done] {
        if (done) done();
    });
    seq.SetLink(gameObject());
    if (MultiAnimation* holder = MultiAnimation::Get(gameObject())) holder->ShowAni(engine::Tween(seq.id()), false);
}

// Gives each pile a sequence of its own, all started together, so they meet at the centre after
// chipMove2Center seconds. A pile whose handle or chip object is gone is skipped.
void GameEndEffect::MoveChipToCenter() {
    ENGINE_SLOT(GameEndEffect, MoveChipToCenter);
    game_view* view = mView.Get();
    if (!mChip || !view) return;
    std::shared_ptr<Scene3dPosWarpItem> centre = view->GetScenePos(e3DPos::centerPos);
    if (!centre) return;
    MultiAnimation* holder = MultiAnimation::Get(gameObject());
    for (const auto& pile : mChip->mEachChips) {
        ChipNumber* number = pile.Get();
        engine::GameObject* chip = number ? number->mChip() : nullptr;
        if (!chip) continue;
        // Drops the animation the pile may still be running, so that it does not write the
        // position against the move below.
        SingleAnimation::Get(chip).ClearAni(false);
        engine::Handle<ChipNumber> h(number);
        engine::Sequence move = engine::Tweens::NewSequence();
        move.Insert(0.0, MoveTo(chip, centre->pos, Effect("chipMove2Center")));
        // The pile's number goes off at kLabelHide, counted from the start of this move;
        // ShowNumber later turns it on again for the first pile only.
        move.InsertCallback(kLabelHide, [h] {
            if (h) h->EnableNumber(false);
        });
        move.SetLink(gameObject());
        if (holder) holder->ShowAni(engine::Tween(move.id()), false);
    }
}

// The piles now lie on one spot, so the first one stands for all of them: the others are turned
// off and it shows the total win. A copy of its label then shows the commission, rising and
// fading. Without game-over data both amounts are 0.
void GameEndEffect::ShowNumber() {
    ENGINE_SLOT(GameEndEffect, ShowNumber);
    game_view* view = mView.Get();
    if (!mChip || mChip->mEachChips.empty()) return;
    for (size_t i = 1; i < mChip->mEachChips.size(); ++i)
        if (ChipNumber* other = mChip->mEachChips[i].Get()) other->mEnable(false);
    ChipNumber* first = mChip->mEachChips.front().Get();
    if (!first) return;
    const std::optional<game::Over>& over = Gin13Rummy::Instance().mGameOverData;
    first->mNum(over ? over->totalwin() : 0);
    first->EnableNumber(true);

    engine::Text* label = first->mText();
    if (!view || !label) return;
    // The copy hangs under the view, not the pile, so turning the pile's number off later does not
    // take the commission with it.
    engine::GameObject* copy = engine::ObjectCopy::Copy(*label->gameObject(), view->gameObject());
    auto* rt = copy ? engine::RectTransform::Of(copy) : nullptr;
    auto* text = copy ? copy->GetComponent<engine::Text>() : nullptr;
    if (!rt || !text) return;
    // Moves the copy to the last place among the view's children.
    copy->SetSiblingIndex(static_cast<int>(view->gameObject()->childCount()) - 1);
    rt->SetPosition(engine::RectTransform::Of(label->gameObject())->position());
    rt->localScale = glm::vec3(1.f);
    const int32_t commission = over ? over->commistion() : 0;
    // Gem tables convert the amount through ChangeNumTwo first, while the others show it as a
    // whole number.
    text->SetText(IsGem() ? NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(commission), true, false, false)
                          : NumberShow::GetShowNumber(static_cast<int64_t>(commission), true, false));
    text->SetColor(kRed);
    mCommission_ = text;
    SetChipCamDepth(-3.f);

    // Read after the copy has been put on the label, so the rise of kRise starts from there.
    const glm::vec3 start = rt->localPosition();
    engine::Handle<engine::RectTransform> hr(rt);
    engine::Handle<engine::Text> ht(text);
    // One value drives both place and alpha. With the cubic ease, v is 0.5 * 0.5 * 0.5 = 0.125 at
    // half time, so the text has risen an eighth of the way and is still 0.875 opaque.
    engine::Tween rise = engine::Tweens::Value(0.f, 1.f, kRiseTime, [hr, ht, start](float v) {
                             if (hr) hr->SetLocalPosition(glm::mix(start, start + glm::vec3(0.f, kRise, 0.f), v));
                             if (ht) ht->SetColor({kRed.r, kRed.g, kRed.b, 1.f - v});
                         }).SetEase(engine::Ease::InCubic);
    rise.SetLink(copy);
    SingleAnimation::Get(copy).ShowAni(rise, false);
}

void GameEndEffect::HideFirstNumber() {
    ENGINE_SLOT(GameEndEffect, HideFirstNumber);
    if (!mChip || mChip->mEachChips.empty()) return;
    if (ChipNumber* first = mChip->mEachChips.front().Get()) first->EnableNumber(false);
}

// Sends the children of the first pile, one after the other, to the winner's head image. Without a
// seat for the winner it logs an error and the coins stay; the rest of the timeline goes on.
void GameEndEffect::EachCoinFlyTween() {
    ENGINE_SLOT(GameEndEffect, EachCoinFlyTween);
    game_view* view = mView.Get();
    if (!mChip || mChip->mEachChips.empty() || !view) return;
    const std::string winner = Gin13Rummy::Instance().mWiner.value_or("");
    std::shared_ptr<WarpPlayer> seat = Gin13Rummy::Instance().GetPlayerById(winner);
    if (!seat || !seat->mGamePlayer) {
        CustomDebug::LogError("游戏中没有对应的角色:" + winner);
        return;
    }
    const auto& heads = view->Parts().gameHead;
    std::shared_ptr<GameViewHeadInfo> head = heads ? heads->GetHeadInfoByPos(seat->mGamePlayer->pos()) : nullptr;
    engine::Image* image = head ? head->mHead() : nullptr;
    auto* imageRt = image ? engine::RectTransform::Of(image->gameObject()) : nullptr;
    ChipNumber* first = mChip->mEachChips.front().Get();
    engine::GameObject* pile = first ? first->mChip() : nullptr;
    if (!imageRt || !pile) return;
    // The end point lies kHeadBack behind the image along its forward axis, not on the image
    // itself.
    const glm::vec3 target = imageRt->position() - kHeadBack * imageRt->forward();
    // The path bends through a point between the origin and the target. If kCurveDiv were 2, a
    // target at x 4 and y 2 would give a middle of 2, 1 and 0.
    const glm::vec3 middle(target.x / kCurveDiv, target.y / kCurveDiv, 0.f);
    const double inter = Effect("coinInterTime");
    const double fly = Effect("coinFlyTime");
    MultiAnimation* holder = MultiAnimation::Get(gameObject());
    const std::vector<engine::GameObject*> coins = pile->children();
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(coins[i]));
        if (!rt) continue;
        SetChipCamDepth(-3.f);
        engine::Tween path = engine::Tweens::Path([rt] { return rt ? rt->position() : glm::vec3(0.f); },
                                                  [rt](glm::vec3 p) {
                                                      if (rt) rt->SetPosition(p);
                                                  },
                                                  {middle, target}, fly, 10)
                                 .SetEase(engine::Ease::InQuart);
        engine::Sequence seq = engine::Tweens::NewSequence();
        // Each coin starts inter seconds after the one before. At 0.1 seconds, coin 0 leaves at
        // once and coin 3 after 0.3.
        seq.Insert(static_cast<double>(i) * inter, path);
        seq.AppendCallback([rt] {
            // An arrived coin is scaled to nothing, not destroyed, so it remains a child of the
            // pile.
            if (rt) rt->localScale = glm::vec3(0.f);
            SetChipCamDepth(-2.f);
        });
        seq.SetLink(gameObject());
        if (holder) holder->ShowAni(engine::Tween(seq.id()), false);
    }
}

void GameEndEffect::RollCoin() {
    ENGINE_SLOT(GameEndEffect, RollCoin);
    game_view* view = mView.Get();
    if (view && view->Coin_txt)
        if (auto* roll = view->Coin_txt->gameObject()->GetComponent<NumberShowAni>()) roll->ShowAni(IsGem());
    // Plays even when there is no coin text or roll component.
    UiSound::Play(kRollSound);
}

void GameEndEffect::ChipDown() {
    ENGINE_SLOT(GameEndEffect, ChipDown);
    if (!mChip) return;
    for (const auto& pile : mChip->mEachChips)
        if (ChipNumber* number = pile.Get()) number->mEnable(false);
}

void GameEndEffect::FinalNumberDown() {
    ENGINE_SLOT(GameEndEffect, FinalNumberDown);
    game_view* view = mView.Get();
    if (!view || !view->Coin_txt) return;
    auto* roll = view->Coin_txt->gameObject()->GetComponent<NumberShowAni>();
    // Without the roll component the target value is unknown, so the text is left as it is.
    if (!roll) return;
    // The final value in the table's money, as the roll would have ended: gold stays whole.
    const Decimal to = roll->GetToNum();
    view->Coin_txt->SetText(IsGem() ? NumberShow::GetShowNumber(to, true, false, false)
                                    : NumberShow::GetShowNumber(to.TruncateToInt(), true, false));
}

// Covers a destruction before the timeline has finished: the piles are turned off and the final
// amount is written directly, since the roll may not have run. Outside a game, or without a view,
// nothing is touched.
void GameEndEffect::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(GameEndEffect, engine::Component, OnDestroy);
    game_view* view = mView.Get();
    if (!view || view->gameObject()->name() == "null" || !Gin13Rummy::mIsInGame) return;
    // The record may have been replaced by a newer view's; only a live one is touched.
    if (GlobalData::GetData<Chip3dInfo>(eGlobalData::eChipNumber).get() != mChip) mChip = nullptr;
    // If the record was replaced, mChip is now null and this does nothing, but the final number is
    // still written.
    ChipDown();
    FinalNumberDown();
}

// Works on the hooks already set: it reads them, changes its own entries and writes the whole set
// back, so the other hooks survive. The end effect is always replaced, the head refresh only
// filled in when empty.
void InstallGin13EndEffect() {
    ENGINE_SLOT_STATIC(poke, InstallGin13EndEffect);
    Gin13StageHooks hooks = Gin13StageHooks::Get();
    hooks.playEndEffect = [](engine::GameObject* host, std::function<void()> done) {
        // With nothing to play on, the callback runs at once so that the caller waiting for it can
        // continue.
        if (!host) {
            if (done) done();
            return;
        }
        host->AddComponent<GameEndEffect>()->Play(std::move(done));
    };
    if (!hooks.freshHeadState)
        hooks.freshHeadState = [] {
            game_view* view = game_view::mIns();
            // A head that does not implement IHeadStateFresh gives null from the cast and is left
            // alone.
            if (auto* fresh = view ? dynamic_cast<IHeadStateFresh*>(view->mGameHead) : nullptr) fresh->FreshHeadState();
        };
    Gin13StageHooks::Set(std::move(hooks));
}

}  // namespace poke
