/*
 * Redraws a seat's head from the shared table data: one refresher does the picture, money and
 * marks, a second the turn countdown ring, a third the win and defeat marks. Each does its work in
 * one of the two fresh forms and leaves the other empty apart from its patch slot. The
 * seat-to-role map has to be filled first, since an empty map gives an empty head and no ring. The
 * ring and the defeat mark go on changing after the call returns, one through a looping tween and
 * one through a routine, so they hold handles and test them when they run.
 */
#include "client/teenpatti/TeenPattiHeadFresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/table/TableSprites.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Show(engine::GameObject* ob, bool shown) {
    if (ob) ob->SetActive(shown);
}

void Show(engine::Component* part, bool shown) {
    if (part && part->gameObject()) part->gameObject()->SetActive(shown);
}

// Gives an empty string both for a seat missing from the map and for one listed without a role, so
// callers need only one test.
std::string RoleOf(const TeenPattiData& data, int32_t seat) {
    auto it = data.mUiId2HeadId.find(seat);
    return it == data.mUiId2HeadId.end() ? std::string() : it->second;
}

// The win mark's two effects draw above the view.
void RaiseWinEffects(engine::GameObject* win) {
    // The effects are nested: the second is the first child of the first. A mark without children
    // gives two nulls, which the loop skips.
    engine::GameObject* first = win && win->childCount() > 0 ? win->GetChild(0) : nullptr;
    engine::GameObject* second = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    const int32_t order = TeenPattiViewNodes::SortingOrder() + 1;
    for (engine::GameObject* effect : {first, second}) {
        if (!effect) continue;
        auto* canvas = effect->GetComponent<engine::Canvas>();
        // A canvas from an earlier refresh is reused, so repeated calls do not add more of them.
        if (!canvas) canvas = effect->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

// Ring colours, as 0 to 255 channels divided by 255 with alpha 0.7: green above the warning range,
// red within it.
constexpr engine::Color kGreen{55.f / 255.f, 205.f / 255.f, 20.f / 255.f, 0.7f};
constexpr engine::Color kRed{174.f / 255.f, 15.f / 255.f, 15.f / 255.f, 0.7f};

}  // namespace

void TeenPattiHeadFresh::SetHead(engine::Image* head, const common::PlayerInfo* info,
                                 std::shared_ptr<engine::Sprite> nouser) {
    ENGINE_SLOT_STATIC(TeenPattiHeadFresh, SetHead, head, info, nouser);
    if (!head) return;
    if (info) {
        IHeadImage* picture = TeenPattiHeadPicture::For(head->gameObject());
        if (picture) AvatorSetUtil::Instance().SetImage(picture, info->headinfo().icon(), info->headinfo().avator(), false);
        return;
    }
    // The seat may still be waiting for its last player's picture. That wait is cancelled before
    // the empty-seat picture is set, or a late arrival could cover it. The component is only
    // looked up here, not added as in the branch above.
    if (auto* picture = head->gameObject()->GetComponent<IHeadImage>()) AvatorSetUtil::Instance().CancelWait(picture);
    if (!nouser) {
        // Loaded on first need and kept in a static that all heads share; a load that gives null
        // is tried again on the next call.
        if (!mNoUserSp_) mNoUserSp_ = TableSprites::Load(kNoUser);
        nouser = mNoUserSp_;
    }
    head->SetSprite(std::move(nouser));
}

// An empty map gives the empty-seat picture and no coins. A seat without a role also loses its
// watcher, win and dark marks. A seated role is drawn from its player record; if there is no
// record yet, the picture and money stay as they were.
void TeenPattiHeadFresh::fresh(ITeenPattiHeadUi* head) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadFresh, fresh, "(ITeenPattiHeadUi*)", head);
    auto* ui = dynamic_cast<TeenPattiHeadUi*>(head);
    auto data = TeenPattiDataUtil::Shared();
    if (!ui || !data) return;
    if (data->mUiId2HeadId.empty()) {
        SetHead(ui->mHeadImg.Get(), nullptr, nullptr);
        Show(ui->mCoinRoot.Get(), false);
        return;
    }
    const std::string id = RoleOf(*data, ui->mUiId_);
    if (data->mGameBeginData.has_banker_id()) {
        if (engine::Image* bar = ui->mBarImg.Get()) {
            // The dealer mark is hidden by a scale of 0, not by deactivating it. The test for an
            // empty id keeps a vacant seat from matching an empty banker id.
            const float s = !id.empty() && id == data->mGameBeginData.banker_id() ? 1.f : 0.f;
            if (auto* rect = engine::RectTransform::Of(bar->gameObject())) rect->localScale = {s, s, s};
        }
    }
    Show(ui->mCoinRoot.Get(), !id.empty());
    if (id.empty()) {
        SetHead(ui->mHeadImg.Get(), nullptr, nullptr);
        Show(ui->mWatcher.Get(), false);
        Show(ui->mWin.Get(), false);
        Show(ui->mDark.Get(), false);
        return;
    }
    auto record = data->mPlayers.GetPlayerById(id);
    if (!record) return;
    const common::PlayerInfo& info = record->mPlayer.info();
    data->InitMoneyImg(ui->mCoinRoot.Get());
    NumberShowAni* roll = ui->mCoinNum ? NumberShowAni::Get(ui->mCoinNum->gameObject()) : nullptr;
    const bool gem = data->mIsGemTable;
    if (roll) {
        // A role seen for the first time gets its number placed before the target is set, so with
        // 500 gold it goes from 500 to 500 and does not roll. When a later refresh brings 450,
        // this step is skipped and the number rolls to it.
        if (std::find(_inits.begin(), _inits.end(), id) == _inits.end()) {
            if (gem)
                roll->InitFromNum(GameLobby::ChangeNumTwo(info.gem()));
            else
                roll->InitFromNum(info.gold());
            _inits.push_back(id);
        }
    }
    RaiseWinEffects(ui->mWin.Get());
    if (roll) {
        if (gem)
            roll->SetToNum(GameLobby::ChangeNumTwo(info.gem()));
        else
            roll->SetToNum(info.gold());
        roll->ShowAni(gem);
    }
    SetHead(ui->mHeadImg.Get(), &info, nullptr);
    Show(ui->mWatcher.Get(), info.iswatcher());
    // The defeat mark turns on a node of the same name, so this refresh also sets that one back to
    // the packed flag.
    Show(ui->mDark.Get(), record->mIsPack);
}

void TeenPattiHeadFresh::fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadFresh, fresh, "(ITeenPattiHeadUi*,ResuitFreshType)", head, resuitType);
}

void TeenPattiHeadTimeFresh::fresh(ITeenPattiHeadUi* head) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadTimeFresh, fresh, "(ITeenPattiHeadUi*)", head);
    // The old ring is stopped before the head is looked at, so at most one ring counts down and a
    // null head is enough to end it. A seat of -1 means that none is running.
    if (mCurTimeUi_ >= 0) {
        DisableTime(mCurRing_.Get());
        mCurTimeUi_ = -1;
        mCurRing_.Reset();
    }
    auto* ui = dynamic_cast<TeenPattiHeadUi*>(head);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!ui || !data || data->mUiId2HeadId.empty()) return;
    ShowTime(data->mTurn.mTurnTime, ui->mTimeImg.Get());
    mCurTimeUi_ = ui->mUiId_;
    mCurRing_ = ui->mTimeImg;
}

void TeenPattiHeadTimeFresh::fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadTimeFresh, fresh, "(ITeenPattiHeadUi*,ResuitFreshType)", head, resuitType);
}

// Runs the ring from an endless tween that ticks every tenth of a second. With a time of 15 the
// warning range is 3. Tick 110 leaves 4.0 seconds and the ring is still green; tick 111 leaves
// 3.9, which truncates to 3, so it turns red.
void TeenPattiHeadTimeFresh::ShowTime(int32_t time, engine::Image* ring) {
    ENGINE_SLOT(TeenPattiHeadTimeFresh, ShowTime, time, ring);
    DestroyTween();
    if (!ring) return;
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    const bool ownTurn = data && data->mTurn.mIsMyTurn;
    const double total = time;
    const double warnRange = total * kWarnShare;
    // Counted in whole ticks: tenths added up would drift across a boundary.
    // One shared state for both callbacks, each of which then holds only its
    // pointer: a turn makes the ring's tween with one allocation for them.
    struct Clock {
        engine::Handle<engine::Image> ring;
        int64_t ticks = 0;
        bool warned = false;
        double total = 0, warnRange = 0;
        bool ownTurn = false;
    };
    auto clock = std::make_shared<Clock>();
    clock->ring = engine::Handle<engine::Image>(ring);
    clock->total = total;
    clock->warnRange = warnRange;
    clock->ownTurn = ownTurn;
    auto tick = [clock] {
        Clock& c = *clock;
        engine::Image* image = c.ring.Get();
        // The tween can still call after the ring's object has gone.
        if (!image) return;
        ++c.ticks;
        const double remaining = (c.total * 10.0 - static_cast<double>(c.ticks)) / 10.0;
        const double whole = std::max(0.0, std::trunc(remaining));
        // The warning goes out once per countdown and only on the player's own turn, while the red
        // colour below applies to any seat. Whole seconds are compared, so the warning comes
        // almost a second before the exact share is reached.
        if (whole <= c.warnRange && c.ownTurn && !c.warned) {
            c.warned = true;
            MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
        }
        // A turn time of 0 would divide by zero, so the ring is simply emptied.
        image->SetFillAmount(c.total > 0 ? static_cast<float>(remaining / c.total) : 0.f);
        image->SetColor(whole > c.warnRange ? kGreen : kRed);
    };
    // Linked to the ring: it ends with the head whoever holds it.
    _tween = engine::Tweens::Empty(kTick).SetLoops(-1).SetLink(ring->gameObject()).OnStart(tick).OnStepComplete(tick);
    SingleAnimation::Get(ring->gameObject()).ShowAni(_tween, false);
}

void TeenPattiHeadTimeFresh::DisableTime(engine::Image* ring) {
    ENGINE_SLOT(TeenPattiHeadTimeFresh, DisableTime, ring);
    DestroyTween();
    if (ring) ring->SetFillAmount(0.f);
}

// ShowTime and DisableTime call this without asking whether a tween runs, so it has to work on an
// empty one too. Resetting the member afterwards leaves no handle to the killed tween.
void TeenPattiHeadTimeFresh::DestroyTween() {
    ENGINE_SLOT(TeenPattiHeadTimeFresh, DestroyTween);
    _tween.Kill(false);
    _tween = {};
}

TeenPattiHeadResuitFresh::TeenPattiHeadResuitFresh() {
    ENGINE_SLOT_CTOR(TeenPattiHeadResuitFresh);
}

TeenPattiHeadResuitFresh::~TeenPattiHeadResuitFresh() = default;

void TeenPattiHeadResuitFresh::fresh(ITeenPattiHeadUi* head) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadResuitFresh, fresh, "(ITeenPattiHeadUi*)", head);
}

// Works through the head's object and its node names, so it needs only the interface and not
// TeenPattiHeadUi. Result types without a case change nothing.
void TeenPattiHeadResuitFresh::fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) {
    ENGINE_SLOT_OVERLOAD(TeenPattiHeadResuitFresh, fresh, "(ITeenPattiHeadUi*,ResuitFreshType)", head, resuitType);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
    if (!data || !ob) return;
    switch (resuitType) {
        case ResuitFreshType::LastWin:
            mState->mWinCurTimeUi_ = engine::ObjectRef(ob);
            Show(ob->Find("state"), true);
            break;
        case ResuitFreshType::ThanCardDefeated: {
            // Stored before the routine starts, because the hide reads the head from the shared
            // state once its wait is over and does not get it as an argument.
            mState->mLastCurTimeUi_ = engine::ObjectRef(ob);
            const engine::ObjectRef view(TeenPattiViewNodes::Root());
            if (!data->mIsReBuild) {
                Show(ob->Find("TeenPatti_defeat"), true);
                Show(ob->Find("dark"), true);
                // A hide that is already waiting is left to finish. A non-zero id alone does not
                // prove that one is running, since the routine returns without clearing it when
                // the view has gone.
                if (mState->mTimeCor_ && engine::Routines::IsRunning(mState->mTimeCor_)) break;
                mState->mTimeCor_ = TeenPattiFreshHooks::RunRoutine(HideDefeat(mState, view, kDefeatHold));
            } else {
                // While the table is being rebuilt the marks are not shown; a wait of 0 makes the
                // hide run on the next frame and clear them.
                mState->mTimeCor_ = TeenPattiFreshHooks::RunRoutine(HideDefeat(mState, view, 0.0));
            }
            break;
        }
        default: break;
    }
}

// Static and with its arguments by value, because the routine may resume after the refresher is
// destroyed and could not use its members then. Its own copy of the pointer keeps the state alive
// through the wait.
engine::Routine TeenPattiHeadResuitFresh::HideDefeat(std::shared_ptr<State> state, engine::ObjectRef view,
                                                     double wait) {
    ENGINE_SLOT_ROUTINE_STATIC(TeenPattiHeadResuitFresh, HideDefeat, state, view, wait);
    if (wait > 0)
        co_await engine::WaitSeconds(wait);
    else
        co_await engine::NextFrame{};
    // The round that started it is gone with its view: nothing to hide.
    if (!view.IsAlive()) co_return;
    if (engine::GameObject* head = state->mLastCurTimeUi_.Get()) {
        Show(head->Find("TeenPatti_defeat"), false);
        Show(head->Find("state"), false);
    }
    state->mTimeCor_ = 0;
}

}  // namespace poke
