/*
 * Fills the Rummy 500 round board from the shared settlement data and runs it until it closes.
 * OnShow leads to InitData, which works out the local player's result, fills at most kRows rows
 * and starts the countdown. Each row reports back through OnRowShown, and the report that
 * completes the set may start the jackpot, a routine timed by its own waits. Callbacks that fire
 * later capture an engine::Handle and test it, because the view can be gone by then. Both ways
 * out, OnClickClose and OnRelease, pass through Dispose, which stops the countdown and the rows.
 */
#include "client/rummy500/ry500jiesuan_view.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;

engine::RectTransform* Rect(engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; }

void SetActive(engine::GameObject* ob, bool on) {
    if (ob) ob->SetActive(on);
}

// Adds the CanvasGroup when the node has none, so a caller with a real node can set its alpha
// without preparing it. A null node gives null.
engine::CanvasGroup* GroupOf(engine::GameObject* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

// The panel's fade and scale together, held by the panel's one animation slot.
void FadeAndScale(engine::GameObject* panel, float alpha, double fadeTime, float scale, double scaleTime) {
    // The tween's getters and setters run on later frames, so they capture handles. If the panel
    // goes away midway, the getters return zero and the setters write nothing.
    const RtHandle h(Rect(panel));
    if (!h) return;
    engine::Handle<engine::CanvasGroup> group(GroupOf(panel));
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Both tweens are inserted at time 0 and so run side by side; the longer one sets the length.
    // With a fade of 0.3 and a scale of 0.5 the panel is fully opaque while it is still shrinking
    // into place.
    seq.Insert(0, engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                                     [group](float a) {
                                         if (group) group->alpha = a;
                                     },
                                     alpha, fadeTime));
    seq.Insert(0, engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(0.f); },
                                     [h](glm::vec3 v) {
                                         if (h) h->localScale = v;
                                     },
                                     glm::vec3(scale), scaleTime));
    seq.SetLink(panel);
    SingleAnimation::Get(panel).ShowAni(engine::Tween(seq.id()), false);
}

bool TwoPlayerMode() { return GameLobby::Instance().mCurChooseGameType == Play_Rummy500Tow; }

}  // namespace

// Resolves the nodes by path and hides the rows and the jackpot until there is data for them. Each
// row is pushed into mItemList whether or not it was found, so index i stays tied to SingleItem i,
// and users of the list must allow for null.
void ry500jiesuan_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(ry500jiesuan_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    btnClose_tr = ViewParts::Node(root, "constNode/btnClose_tr");
    btnShare_tr = ViewParts::Node(root, "constNode/btnShare_tr");
    surplusTime_tr = ViewParts::Node(root, "constNode/surplusTime_tr");
    surplusTimeValue_txt = ViewParts::Find<engine::Text>(root, "constNode/surplusTime_tr/surplusTimeValue_txt");
    mItemList.clear();
    for (int i = 0; i < kRows; ++i)
        mItemList.push_back(ViewParts::Node(root, "contentNode/mask/SingleItem" + std::to_string(i) + "_tr"));
    mJackpotNode = ViewParts::Node(root, "JackpotNode");
    mJackpotEffectNode = ViewParts::Node(root, "JackpotNode/jackpot");
    mJackpotValueLabel = ViewParts::Find<engine::Text>(root, "JackpotNode/jackpot/jackpotValue");
    mWinImg = ViewParts::Node(root, "JackpotNode/jackpot/win");
    mLostImg = ViewParts::Node(root, "JackpotNode/jackpot/lost");
    mJackpotGoldsEffect = ViewParts::Node(root, "JackpotNode/effectEndNode/jackpotGoldsEffect");
    goldParent = ViewParts::Node(root, "JackpotNode/goldParent");

    if (btnClose_tr) {
        engine::Handle<ry500jiesuan_view> self(this);
        EventListener::OnClick(btnClose_tr, [self] {
            if (ry500jiesuan_view* view = self.Get()) view->OnClickClose();
        });
    }
    ButtonWarp::BindClick(btnShare_tr, kButtonSound, this, &ry500jiesuan_view::OnClickShare);
    for (engine::GameObject* row : mItemList) SetActive(row, false);
    SetActive(mJackpotNode, false);
    if (Rummy500Data* data = Rummy500DataUtil::mData()) data->mSettleView = this;
}

// Clears mDisposed_ so that a view shown again can be closed again, and registers itself once more
// because Dispose takes the view out of the shared data.
void ry500jiesuan_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(ry500jiesuan_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    mDisposed_ = false;
    if (Rummy500Data* data = Rummy500DataUtil::mData()) data->mSettleView = this;
    InitData();
}

// Dispose comes before the cards are released, so the rows' pending tweens are killed while their
// cards are still theirs. It may have run already through OnClickClose; the second pass then finds
// mHasTween_ false and the shared pointer already cleared.
void ry500jiesuan_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(ry500jiesuan_view, poke::UIBase, OnRelease);
    Dispose();
    TableCardSingleGet::Instance().ReleaseAllCard();
    UIBase::OnRelease();
}

// Assumes a watcher until one item carries the own role id. For the items other-win, own-lost with
// -500, other-drop it ends with _isWather false, mTotalChipValue 500 and _coinFlyIdxList {0}. An
// own win is not put in that list, which holds the other winners to whom a loser's coins fly.
// Without data the player stays a watcher.
void ry500jiesuan_view::CalcResultInfo() {
    ENGINE_SLOT(ry500jiesuan_view, CalcResultInfo);
    _coinFlyIdxList.clear();
    _isWather = true;
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data) return;
    const auto& items = data->mSettleData.items();
    for (int i = 0; i < items.size(); ++i) {
        const auto& item = items.Get(i);
        if (RoleInfo::Instance().isSelfId(item.role())) {
            _isWather = false;
            // The amount is kept without its sign; mResultType alone decides later whether it is
            // shown as won or lost.
            mTotalChipValue = std::abs(item.winlostgold());
            mResultType = static_cast<eRY500Result>(item.resulttype());
        } else if (static_cast<eRY500Result>(item.resulttype()) == eRY500Result::eWin) {
            _coinFlyIdxList.push_back(i);
        }
    }
}

void ry500jiesuan_view::InitData() {
    ENGINE_SLOT(ry500jiesuan_view, InitData);
    CalcResultInfo();
    // A watcher has no result of their own and hears nothing. A draw and a drop play the lost
    // sound, since only eWin is singled out.
    if (!_isWather) UiSound::Play(mResultType == eRY500Result::eWin ? kWinSound : kLostSound);
    const bool twoPlayer = TwoPlayerMode();
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // At the end of a two-player match the button is hidden, which leaves the countdown to close
    // the board and hand over to the match result.
    if (twoPlayer && data && data->mRummy500TowData.mIsBigSettle) SetActive(btnClose_tr, false);

    _flyCardStateDic.clear();
    _monoLst.clear();
    if (data) {
        const auto& items = data->mSettleData.items();
        for (int i = 0; i < items.size(); ++i) {
            if (i >= kRows) {
                CustomDebug::LogError("failed to show settlement row " + std::to_string(i + 1) +
                                      ": the board has four rows");
                continue;
            }
            ry500jiesuanItem* row = ry500jiesuanItem::Get(mItemList[static_cast<size_t>(i)]);
            if (!row) continue;
            // Every row is entered as not shown before the next loop fills the first one. If a row
            // reported at once while others were still absent from the map, OnRowShown would take
            // the board as complete and start the jackpot early.
            _flyCardStateDic[i] = false;
            _monoLst.push_back(row);
        }
        engine::Handle<ry500jiesuan_view> self(this);
        for (size_t i = 0; i < _monoLst.size(); ++i)
            _monoLst[i]->InitData(items.Get(static_cast<int>(i)), static_cast<int32_t>(i),
                                  [self](int32_t shown) {
                                      if (ry500jiesuan_view* view = self.Get()) view->OnRowShown(shown);
                                  },
                                  twoPlayer);
    }
    // Runs even when there is no settlement data, so an empty board still closes by itself.
    StartCountdown();
}

void ry500jiesuan_view::StartCountdown() {
    ENGINE_SLOT(ry500jiesuan_view, StartCountdown);
    // A countdown left from an earlier showing must go first, or two of them would lower mSurTime
    // and the label would drop by two each second.
    if (mHasTween_ && mTween.IsActive()) mTween.Kill();
    mSurTime = singleValue::GetInt(kTimeKey);
    engine::Handle<ry500jiesuan_view> self(this);
    auto tick = [self] {
        if (ry500jiesuan_view* view = self.Get()) {
            --view->mSurTime;
            if (view->surplusTimeValue_txt) view->surplusTimeValue_txt->SetText(std::to_string(view->mSurTime));
        }
    };
    // Ten ticks a second apart whatever the configured start, the first at
    // once: the label starts at that value minus one and the board closes
    // ten seconds after it opened.
    tick();
    // The count lives on the heap so that copies of the callback share it. With a configured start
    // of 10 the direct tick shows 9, the first nine loops raise the count to 10 and show 8 down to
    // 0, and the tenth loop makes it 11 and closes the board.
    auto steps = std::make_shared<int>(1);
    mTween = engine::Tweens::NewSequence();
    mTween.AppendInterval(1.0);
    mTween.AppendCallback([self, tick, steps] {
        if (++*steps <= kCountdownLoops) {
            tick();
            return;
        }
        ry500jiesuan_view* view = self.Get();
        // In the tutorial the countdown runs out without closing the board.
        if (view && !Rummy500BoardViews::IsInTutorial()) view->OnClickClose();
    });
    mTween.SetLoops(kCountdownLoops, engine::LoopType::Restart);
    mTween.SetLink(gameObject());
    mHasTween_ = true;
}

// Waits until no entry of the map is false. A draw or a watcher gets no jackpot, and
// mJackpotStarted_ keeps a later report from starting a second one. A drop goes on as a loss,
// because only eWin passes true.
void ry500jiesuan_view::OnRowShown(int32_t index) {
    ENGINE_SLOT(ry500jiesuan_view, OnRowShown, index);
    _flyCardStateDic[index] = true;
    for (const auto& [row, shown] : _flyCardStateDic)
        if (!shown) return;
    if (mResultType == eRY500Result::eDraw || _isWather || mJackpotStarted_) return;
    InitJackpotData(mResultType == eRY500Result::eWin);
}

// Takes the nearest Canvas, starting at the view's own object and walking up the parents; 0 when
// there is none.
int ry500jiesuan_view::CanvasOrder() {
    ENGINE_SLOT(ry500jiesuan_view, CanvasOrder);
    for (engine::GameObject* ob = gameObject(); ob; ob = ob->parent())
        if (auto* canvas = ob->GetComponent<engine::Canvas>()) return canvas->sortingOrder;
    return 0;
}

void ry500jiesuan_view::InitJackpotData(bool ownWin) {
    ENGINE_SLOT(ry500jiesuan_view, InitJackpotData, ownWin);
    if (TwoPlayerMode()) return;
    // Set before the routine starts, and only past the two-player check, so in that mode the flag
    // stays false.
    mJackpotStarted_ = true;
    SetActive(mJackpotNode, true);
    // The panel starts at three times its size and fully transparent; JackpotAni then shrinks it
    // to 1 while it fades in.
    if (engine::RectTransform* panel = Rect(mJackpotEffectNode)) panel->localScale = {3.f, 3.f, 0.f};
    if (engine::CanvasGroup* group = GroupOf(mJackpotEffectNode)) group->alpha = 0.f;
    // A win counts up from 0 and a loss counts down from the full amount, so the label already
    // holds the first value of its count while the panel appears.
    if (mJackpotValueLabel)
        mJackpotValueLabel->SetText(ownWin ? "0" : NumberShow::GetShowNumber(mTotalChipValue, true, false));
    engine::Routines::Start(*this, JackpotAni(ownWin));
}

void ry500jiesuan_view::PlayGolds(bool play) {
    ENGINE_SLOT(ry500jiesuan_view, PlayGolds, play);
    if (!mJackpotGoldsEffect) return;
    const auto systems = mJackpotGoldsEffect->GetComponentsInChildren<engine::ParticleSystem>(true);
    if (play && systems.empty())
        CustomDebug::LogWarning("failed to play the jackpot's gold: " + mJackpotGoldsEffect->name() + " has no emitter");
    // Every emitter is stopped first, whichever way the call goes, so a repeated play starts again
    // from the beginning.
    for (auto* ps : systems) ps->Stop();
    mJackpotGoldsEffect->SetActive(play);
    if (!play) return;
    engine::Layers::SetLayerRecursively(mJackpotGoldsEffect, engine::Layers::NameToLayer("UI"));
    // Ten above the canvas the view sits on, so the particles sort in front of it: a canvas at 20
    // gives 30.
    const int order = CanvasOrder() + 10;
    for (auto* ps : systems) {
        ps->sortingOrder = order;
        ps->Play();
    }
}

void ry500jiesuan_view::ShowJackpotValue(double factor) {
    ENGINE_SLOT(ry500jiesuan_view, ShowJackpotValue, factor);
    if (!mJackpotValueLabel) return;
    // The product is taken in double and rounded down, so the label never shows more than the
    // amount reached: 1001 at factor 0.5 is 500.5 and shows as 500.
    const auto shown = static_cast<int64_t>(std::floor(static_cast<double>(mTotalChipValue) * factor));
    mJackpotValueLabel->SetText(NumberShow::GetShowNumber(shown, true, false));
}

// Runs for about 4.2 seconds: 0.7 for the panel to appear, 3.0 for the count and its pause, 0.5 to
// fade out. The waits are not tied to the tweens, so a changed tween time needs its wait changed
// too.
engine::Routine ry500jiesuan_view::JackpotAni(bool ownWin) {
    ENGINE_SLOT_ROUTINE(ry500jiesuan_view, JackpotAni, ownWin);
    SetActive(mWinImg, ownWin);
    SetActive(mLostImg, !ownWin);
    FadeAndScale(mJackpotEffectNode, 1.f, 0.3, 1.f, 0.5);
    co_await engine::WaitSeconds(0.7);

    engine::Handle<ry500jiesuan_view> self(this);
    auto count = [self](float v) {
        if (ry500jiesuan_view* view = self.Get()) view->ShowJackpotValue(v);
    };
    if (ownWin) {
        UiSound::Play(kJackpotWinSound);
        PlayGolds(true);
        engine::Tweens::Value(0.f, 1.f, 2.0, count).SetLink(gameObject());
    } else {
        UiSound::Play(kJackpotLostSound);
        for (int32_t row : _coinFlyIdxList) {
            // The list is built from all settlement items, while mTargetPos has kRows entries. A
            // winner at item 4 would index past its end.
            if (row < 0 || row >= kRows) continue;
            if (goldFlyEffect* coins = goldFlyEffect::OpenGoldFlyEffect())
                coins->InitData(glm::vec3(0.f), mTargetPos[row], goldParent, 0.5f, nullptr);
        }
        engine::Tweens::Value(1.f, 0.f, 2.0, count).SetLink(gameObject());
    }
    // The count takes two of these three seconds; the last one leaves the final amount readable.
    co_await engine::WaitSeconds(3.0);

    PlayGolds(false);
    FadeAndScale(mJackpotEffectNode, 0.f, 0.5, 0.f, 0.5);
    // Equal to the fade's length, so the node is switched off once it has vanished and not midway.
    co_await engine::WaitSeconds(0.5);
    SetActive(mJackpotNode, false);
    // The tutorial is told last, when the jackpot is off the screen.
    if (Rummy500BoardViews::IsInTutorial()) MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorial);
}

void ry500jiesuan_view::Dispose() {
    ENGINE_SLOT(ry500jiesuan_view, Dispose);
    if (mHasTween_ && mTween.IsActive()) mTween.Kill();
    mHasTween_ = false;
    // The shared pointer is cleared only while it still names this view, so the late release of an
    // old board does not unregister a newer one.
    if (Rummy500Data* data = Rummy500DataUtil::mData(); data && data->mSettleView == this) data->mSettleView = nullptr;
    for (ry500jiesuanItem* row : _monoLst)
        if (row) row->Dispose();
    mDisposed_ = true;
}

void ry500jiesuan_view::OnClickClose() {
    ENGINE_SLOT(ry500jiesuan_view, OnClickClose);
    // The countdown, the button and the next round may all ask: close once.
    if (mDisposed_) return;
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // Worked out before Dispose and CloseView and kept in a local, because the decision is needed
    // after the view may be gone.
    const bool handOver = data && data->mRummy500TowData.mIsBigSettle && !RummyTowJiesuanResult_view::isOpen;
    Dispose();
    // The close may free this view: nothing of it is read after.
    UIManager::Instance().CloseView(kName, this);
    UiSound::Play(kCloseSound);
    // The match result's own showing sets its flag; it stays so until that
    // view closes or the next deal, so no second result opens.
    if (handOver) {
        auto opened = UIManager::Instance().OpenView(RummyTowJiesuanResult_view::kName);
        if (!opened) CustomDebug::LogError("failed to open the match result: " + opened.error().message);
    }
}

void ry500jiesuan_view::OnClickShare() {
    ENGINE_SLOT(ry500jiesuan_view, OnClickShare);
}

}  // namespace poke
