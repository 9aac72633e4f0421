/*
 * Draws the players' heads and the collection of their bets into the pot. A refresh message leads
 * to one head drawer per seat, which looks up the seat's record and widgets, caches them and runs
 * the parts picked by a bit mask; the parts read those cached values through getters. Lasting
 * effects leave their undo step in the table data's action tables, keyed by event and position,
 * and a redraw runs the old undo before it starts a new effect. When a street ends the bets are
 * summed and flown to the pot first, and the turn data is cleared after that.
 */
#include "client/texas/TexasPlayerSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/table/HeadPicture.h"
#include "client/table/UIHeadGold.h"
#include "client/table/UIHeadImg.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHelper.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/DeviceBridge.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/template/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

namespace N = eTexasActionName;
namespace P = eTexasActionPos;

// One set shared by all heads. The cards, betState and robot hooks are read when a TexasHeadFresh
// is built, so they must be set before that; playFlame and vibration are read at each use and may
// be set later.
TexasHeadHooks& Hooks() {
    static TexasHeadHooks hooks;
    return hooks;
}

// Saturates instead of wrapping: a sum of 3,000,000,000 comes back as 2,147,483,647.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

engine::GameObject* Ob(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetScale(engine::GameObject* ob, float s) {
    if (auto* rt = engine::RectTransform::Of(ob)) rt->localScale = glm::vec3(s);
}

// Null for null data and also for a table view of another type, so callers test the result before
// drawing.
poker_view* View(TexasData* data) { return data ? dynamic_cast<poker_view*>(data->View()) : nullptr; }


}  // namespace

void TexasHeadHooks::Set(TexasHeadHooks hooks) {
    ENGINE_SLOT_STATIC(TexasHeadHooks, Set, hooks);
    Hooks() = std::move(hooks);
}
const TexasHeadHooks& TexasHeadHooks::Get() {
    ENGINE_SLOT_STATIC(TexasHeadHooks, Get);
    return Hooks();
}

// ---- TexasHeadFresh ----

int32_t TexasHeadFresh::Remove(int32_t v, int32_t r) {
    ENGINE_SLOT_STATIC(TexasHeadFresh, Remove, v, r);
    // Clears the bits of r and leaves the others: 7 without 2 is 5, and removing a bit that is not
    // set changes nothing.
    return v & ~r;
}

// The index of a part is its bit in the refresh mask, so slot 5 is drawn by 1 << 5 = 32. A slot
// whose hook is not set stays null and is skipped by Fresh. The getters capture this and are read
// at draw time, so the head has to stay at one address while its parts live.
TexasHeadFresh::TexasHeadFresh(bool selfHead) {
    mHead_[0] = std::make_unique<UIHeadImgV1>([this] { return HeadImg(); }, [this] { return ID(); },
                                              [this] { return Avator(); }, [this] { return Icon(); });
    mHead_[1] = std::make_unique<UIHeadGoldV1>([this] { return ID(); }, [this] { return CoinTxt(); },
                                               [this] { return CoinControl(); }, [this] { return CoinNum(); });
    const TexasHeadHooks& hooks = TexasHeadHooks::Get();
    if (hooks.cards) mHead_[2] = hooks.cards(*this, selfHead);
    if (hooks.betState) mHead_[5] = hooks.betState(*this, selfHead);
    mHead_[6] = std::make_unique<TexasHeadStateFresh>([this] { return mPos_; });
    std::function<void()> otherDo;
    // Just the own head gets a start sound; for the others the callback stays empty and
    // TurnImgShow skips it.
    if (selfHead) otherDo = [] { TexasHelper::PlayOneShotAudio(TurnImgShow::kStartSound); };
    mHead_[7] = std::make_unique<TurnImgShow>(
        [this] { return TurnImg(); },
        [this] {
            // The empty id is ruled out first, since a free seat would otherwise count as being on
            // turn whenever mTurnId is empty too.
            const TexasData* data = TexasDataUtil::mData();
            return data && !mId_.empty() && mId_ == data->mTurnId;
        },
        [] {
            const TexasData* data = TexasDataUtil::mData();
            return data ? static_cast<float>(data->mTurnTime) : 0.f;
        },
        selfHead, std::move(otherDo));
    if (hooks.robot) mHead_[8] = hooks.robot(*this, selfHead);
    ENGINE_SLOT_CTOR_AFTER(TexasHeadFresh, selfHead);
}

TexasHeadFresh::~TexasHeadFresh() = default;

// Points the head at a seat and redraws the chosen parts. Every cached field is overwritten before
// the first part runs, because the parts reach the seat through the getters below and would
// otherwise draw the previous occupant. For a free seat the parts still run, with no record behind
// them, so that they can clear what they showed.
void TexasHeadFresh::Fresh(int32_t seat, int32_t mask) {
    ENGINE_SLOT(TexasHeadFresh, Fresh, seat, mask);
    TexasData* data = TexasDataUtil::mData();
    poker_view* view = View(data);
    mPos_ = seat;
    mId_ = data ? data->mPlayer.GetIdByPos(seat) : std::string();
    mHeadUiData_ = view ? view->GetHeadUi(seat) : nullptr;
    mData_ = nullptr;
    mTurnState_ = {};
    if (data && !mId_.empty()) {
        mData_ = data->mPlayer.GetPlayerDataById(mId_);
        // A copy of the handle, not a live link: a label given to the record later is seen here
        // after the next Fresh.
        if (mData_) mTurnState_ = mData_->mTurnUi;
    }
    for (size_t slot = 0; slot < kParts; ++slot) {
        // Mask 3 runs slots 0 and 1. Parts run in slot order.
        if (!(mask & (1 << slot)) || !mHead_[slot]) continue;
        mHead_[slot]->Fresh(nullptr);
    }
}

IHeadImage* TexasHeadFresh::HeadImg() const {
    ENGINE_SLOT(TexasHeadFresh, HeadImg);
    engine::Image* img = mHeadUiData_ ? mHeadUiData_->mHead.Get() : nullptr;
    return img ? HeadPicture::For(img->gameObject()) : nullptr;
}
engine::Text* TexasHeadFresh::CoinTxt() const {
    ENGINE_SLOT(TexasHeadFresh, CoinTxt);
    return mHeadUiData_ ? mHeadUiData_->mCoinTxt.Get() : nullptr;
}
engine::RectTransform* TexasHeadFresh::CoinControl() const {
    ENGINE_SLOT(TexasHeadFresh, CoinControl);
    return mHeadUiData_ ? mHeadUiData_->mCoinControl.Get() : nullptr;
}
int32_t TexasHeadFresh::CoinNum() const {
    ENGINE_SLOT(TexasHeadFresh, CoinNum);
    return mData_ ? mData_->mCoins : 0;
}
std::string TexasHeadFresh::ID() const {
    ENGINE_SLOT(TexasHeadFresh, ID);
    return mId_;
}
std::string TexasHeadFresh::Avator() const {
    ENGINE_SLOT(TexasHeadFresh, Avator);
    return mData_ ? mData_->mAvator : std::string();
}
int32_t TexasHeadFresh::Icon() const {
    ENGINE_SLOT(TexasHeadFresh, Icon);
    return mData_ ? mData_->mIcon : -1;
}
engine::Image* TexasHeadFresh::TurnImg() const {
    ENGINE_SLOT(TexasHeadFresh, TurnImg);
    return mHeadUiData_ ? mHeadUiData_->mTimeImg.Get() : nullptr;
}
engine::Text* TexasHeadFresh::TurnStateTxt() const {
    ENGINE_SLOT(TexasHeadFresh, TurnStateTxt);
    // The label can be destroyed between two refreshes, so the handle is resolved on each call and
    // a dead one gives null.
    engine::GameObject* label = mTurnState_.Get();
    return label ? poker_view::TurnState(label).mTurnState.Get() : nullptr;
}
engine::Text* TexasHeadFresh::TurnNumTxt() const {
    ENGINE_SLOT(TexasHeadFresh, TurnNumTxt);
    engine::GameObject* label = mTurnState_.Get();
    return label ? poker_view::TurnState(label).mTurnNumber.Get() : nullptr;
}
int32_t TexasHeadFresh::TurnState() const {
    ENGINE_SLOT(TexasHeadFresh, TurnState);
    // Without a record the result is -1, which stays apart from 0, the value for a player who has
    // not acted on this street.
    return mData_ ? mData_->mTurnState : -1;
}
int32_t TexasHeadFresh::TurnNum() const {
    ENGINE_SLOT(TexasHeadFresh, TurnNum);
    return mData_ ? mData_->mTurnBet : 0;
}

// ---- TexasHeadStateFresh ----

TexasHeadStateFresh::TexasHeadStateFresh(std::function<int32_t()> uiPos) : mUiPos_(std::move(uiPos)) {
    ENGINE_SLOT_CTOR_AFTER(TexasHeadStateFresh, mUiPos_);
}

// Undoes the seat's previous mark or flame and then shows the one for the present game state. A
// player in eGamePlay matches no case, which leaves the head plain.
void TexasHeadStateFresh::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(TexasHeadStateFresh, Fresh, info);
    (void)info;
    TexasData* data = TexasDataUtil::mData();
    if (!data || !mUiPos_) return;
    const int32_t seat = mUiPos_();
    // Runs before the seat is looked up, so a seat that has just become free loses its mark as
    // well.
    SingleActionCallUtil::DoAction(data->mSingelAction, N::eGameOver, P::GetHeadActionPos(seat));
    const std::string id = data->mPlayer.GetIdByPos(seat);
    if (id.empty()) return;
    TexasPlayerRecord player = data->mPlayer.GetPlayerDataById(id);
    if (!player) return;
    switch (player->mPlayerGameState) {
        case TexasPlayerData::eGameFold: GameFold(player); break;
        case TexasPlayerData::eGameObserver: GameObserver(player); break;
        case TexasPlayerData::eGameAllIn: GameAllIn(player); break;
        default: break;
    }
}

// Shades the head, pops the mark in from double size and files one undo step for both. The widgets
// are held by handles because the undo may run after the view has been torn down.
void TexasHeadStateFresh::ShowFoldAndObserver(int32_t seat, engine::RectTransform* markNode) {
    ENGINE_SLOT(TexasHeadStateFresh, ShowFoldAndObserver, seat, markNode);
    TexasData* data = TexasDataUtil::mData();
    poker_view* view = View(data);
    if (!data || !view) return;
    engine::Handle<engine::GameObject> anchor(Ob(view->GetHead(seat)));
    engine::Handle<engine::RectTransform> mark(markNode);
    auto& render = UIRenderUtil::Instance();
    if (anchor) render.ChangeAll(anchor.Get(), UIRenderUtil::eMulColor, true);
    engine::Tween grow;
    if (mark) {
        mark->localScale = glm::vec3(2.f);
        grow = engine::Tweens::Value(2.f, 1.f, kMarkTime,
                                     [mark](float s) {
                                         if (mark) mark->localScale = glm::vec3(s);
                                     })
                   .SetEase(engine::Ease::OutBack)
                   .SetLink(mark->gameObject());
        // Comes after the head was shaded, so the mark ends up without the effect even where it
        // sits under the head.
        render.ChangeAll(mark->gameObject(), UIRenderUtil::eMulColor, false);
    }
    const uint64_t growId = grow.id();
    data->mSingelAction.AddAction(N::eGameOver, P::GetHeadActionPos(seat), [anchor, mark, growId] {
        // HasInstance is tested so that an undo running at teardown does not call Instance() on a
        // render helper that is gone.
        if (anchor && UIRenderUtil::HasInstance())
            UIRenderUtil::Instance().ChangeAll(anchor.Get(), UIRenderUtil::eMulColor, false);
        // The tween is stopped before the scale is set to 0; a later step of it would make the
        // mark visible again.
        engine::Tweens::Kill(growId);
        if (mark) mark->localScale = glm::vec3(0.f);
    });
}

// Marks the seat as folded and lets its dealt cards drop. The drop gets its own undo at the deal
// position, apart from the head's, so the undo that starts a head refresh does not cut the card
// animation short.
void TexasHeadStateFresh::GameFold(const TexasPlayerRecord& player) {
    ENGINE_SLOT(TexasHeadStateFresh, GameFold, player);
    (void)player;
    TexasData* data = TexasDataUtil::mData();
    poker_view* view = View(data);
    const int32_t seat = mUiPos_();
    const poker_view::HeadUIData* head = view ? view->GetHeadUi(seat) : nullptr;
    if (!data || !head) return;
    ShowFoldAndObserver(seat, head->mFold.Get());
    engine::Sequence drop = TexasHelper::DoDropDealCard(seat);
    data->mSingelAction.AddAction(N::eGameOver, P::GetDealActionPos(seat), [drop] { drop.Kill(); });
}

// Shares the mark and shading with a fold but leaves the cards alone.
void TexasHeadStateFresh::GameObserver(const TexasPlayerRecord& player) {
    ENGINE_SLOT(TexasHeadStateFresh, GameObserver, player);
    (void)player;
    poker_view* view = View(TexasDataUtil::mData());
    const int32_t seat = mUiPos_();
    const poker_view::HeadUIData* head = view ? view->GetHeadUi(seat) : nullptr;
    if (head) ShowFoldAndObserver(seat, head->mObserver.Get());
}

// Puts a copy of the flame node above the head and files its removal for the end of the game and
// for settlement. If the view lacks the flame, its parent or the head, nothing is shown.
void TexasHeadStateFresh::GameAllIn(const TexasPlayerRecord& player) {
    ENGINE_SLOT(TexasHeadStateFresh, GameAllIn, player);
    (void)player;
    TexasData* data = TexasDataUtil::mData();
    poker_view* view = View(data);
    const int32_t seat = mUiPos_();
    engine::RectTransform* anchor = view ? view->GetHead(seat) : nullptr;
    if (!data || !anchor || !view->flame_tr || !view->headAniInfo_tr) return;
    engine::GameObject* flame = engine::ObjectCopy::Copy(*view->flame_tr->gameObject(), view->headAniInfo_tr->gameObject());
    if (!flame) return;
    // The head's local position is used unchanged under headAniInfo_tr, so that node and the
    // head's parent have to share one coordinate space.
    if (auto* rt = engine::RectTransform::Of(flame))
        rt->SetLocalPosition(anchor->localPosition() + glm::vec3(0.f, kFlameRise, 0.f));
    flame->SetActive(true);
    std::function<void()> stop;
    // The hook returns the way to stop the flame. Without the hook stop stays empty, the copy is
    // still shown, and the undo tests for that.
    if (const auto& play = TexasHeadHooks::Get().playFlame) stop = play(flame, kFlameTime);
    engine::Handle<engine::GameObject> copy(flame);
    auto once = std::make_shared<TranseData>();
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, N::eGameOver, P::GetHeadActionPos(seat), once,
                                              [copy, stop] {
                                                  if (stop) stop();
                                                  if (copy) {
                                                      copy->SetActive(false);
                                                      copy->Destroy();
                                                  }
                                              });
    // Settlement gets the very action just filed for eGameOver, so this must follow the call
    // above. Whichever event comes first removes the same copy.
    data->mSingelAction.AddAction(N::eGameSettle, P::GetHeadFlameEffectPos(seat),
                                  data->mSingelAction.GetAction(N::eGameOver, P::GetHeadActionPos(seat)));
}

// ---- TurnImgShow ----

TurnImgShow::TurnImgShow(std::function<engine::Image*()> img, std::function<bool()> needShow,
                         std::function<float()> timeGet, bool soundAndViber, std::function<void()> otherDo)
    : mImg_(std::move(img)),
      mNeedShow_(std::move(needShow)),
      mTimeGet_(std::move(timeGet)),
      mSoundAndViber_(soundAndViber),
      mOtherDo_(std::move(otherDo)) {
    ENGINE_SLOT_CTOR_AFTER(TurnImgShow, mImg_, mNeedShow_, mTimeGet_, soundAndViber, mOtherDo_);
}

// One alert source serves every TurnImgShow. The handle is tested on each call, so the source is
// made again if the engine has destroyed the old one.
engine::AudioSource* TurnImgShow::AudioSource() {
    ENGINE_SLOT_STATIC(TurnImgShow, AudioSource);
    static engine::Handle<engine::AudioSource> source;
    if (!source)
        source = engine::Handle<engine::AudioSource>(AudioMgr::Instance().CreateAudioSource(kAlertSource, true));
    return source.Get();
}

// Starts the countdown ring of the seat on turn, with the own seat's sound and vibration, and
// files the step that ends it.
void TurnImgShow::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(TurnImgShow, Fresh, info);
    (void)info;
    // Must come before the DoAction below. The timer position is shared by all seats, so a seat
    // that is not on turn would otherwise stop another seat's countdown when it is redrawn.
    if (!mNeedShow_ || !mNeedShow_()) return;
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    // Ends a countdown that is still running, so that two of them never drive the ring or the
    // alert at once.
    SingleActionCallUtil::DoAction(data->mSingelAction, N::eOther, P::eTurnTime);
    engine::Handle<engine::Image> img(mImg_ ? mImg_() : nullptr);
    // A negative turn time counts as 0, which places the whole countdown at the start.
    const float time = mTimeGet_ ? std::max(0.f, mTimeGet_()) : 0.f;
    const bool own = mSoundAndViber_;
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (img) {
        img->SetFillAmount(1.f);
        img->SetColor(colorGreen);
        seq.Insert(0, engine::Tweens::Value(1.f, 0.f, time,
                                            [img](float v) {
                                                if (img) img->SetFillAmount(v);
                                            })
                          .SetEase(engine::Ease::Linear));
        // kWarnAt is a share of the turn time, not seconds: at a share of 0.5 a 20 second turn
        // would turn red after 10 seconds.
        seq.InsertCallback(kWarnAt * time, [img, own] {
            if (img) img->SetColor(colorRed);
            if (own) {
                const TexasData* d = TexasDataUtil::mData();
                // The alert stays silent while a running hand is being rebuilt; the colour change
                // happens regardless.
                if (!(d && d->mRebuildGame)) AudioMgr::Instance().PlayOneShot(AudioSource(), kAlertSound);
            }
        });
        seq.SetLink(img->gameObject());
    }
    // Outside the image test, so vibration and the start callback still happen when the head has
    // no ring to fill.
    if (own) {
        const auto& vibration = TexasHeadHooks::Get().vibration;
        // Needs both the hook and a true answer from it; with no hook set the device does not
        // vibrate.
        if (vibration && vibration()) engine::DeviceBridge::Vibrate();
    }
    if (mOtherDo_) mOtherDo_();
    auto once = std::make_shared<TranseData>();
    // One end step under three events: the next countdown, the end of the game and the end of the
    // street. It kills the sequence before touching the ring, so no later tick refills it, and
    // leaves the ring empty and green for the next turn.
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, {N::eOther, N::eGameOver, N::eBigTurnEnd},
                                              P::eTurnTime, once, [seq, img] {
                                                  seq.Kill();
                                                  if (engine::AudioSource* s = AudioSource()) s->Stop();
                                                  if (img) {
                                                      img->SetFillAmount(0.f);
                                                      img->SetColor(colorGreen);
                                                  }
                                              });
}

// ---- TexasPlayerSystem ----

TexasPlayerSystem::TexasPlayerSystem() : mSelf_(std::make_shared<TexasPlayerSystem*>(this)) {
    // Index 0 is the own screen seat, so that head alone is built with the own player's sound and
    // vibration.
    for (size_t i = 0; i < mFreshs.size(); ++i) mFreshs[i] = std::make_unique<TexasHeadFresh>(i == 0);
    TexasData* data = TexasDataUtil::mData();
    if (data) {
        // The actions are stored in the table data and may be run after this system is gone.
        // mSelf_ owns just a pointer to the system, so locking the weak copy tells whether it
        // still exists without keeping it alive.
        std::weak_ptr<TexasPlayerSystem*> self = mSelf_;
        // The order inside matters: the sum and the label flight read the bets and labels that
        // ResetPlayerTurnData clears.
        data->mStaticSingleAction.AddAction(N::eBigTurnEnd, P::eCollectBet, [self] {
            auto s = self.lock();
            if (!s) return;
            (*s)->ShowCollectBets((*s)->CalcTurnTotalBet());
            (*s)->ResetPlayerTurnData();
        });
        // Leavers are kept until the next street begins, because their bets still belong to the
        // pot when the current one ends.
        data->mStaticSingleAction.AddAction(N::eBigTurnBegin, P::eCollectBet, [] {
            if (TexasData* d = TexasDataUtil::mData()) d->mPlayer.GetLeavePlayers().clear();
        });
    }
    ENGINE_SLOT_CTOR_AFTER(TexasPlayerSystem);
}

// The manager may already be gone at shutdown, hence the test. The virtual call in a destructor
// resolves to this class's own UnRegistMsg.
TexasPlayerSystem::~TexasPlayerSystem() {
    if (MsgMgr::HasInstance()) UnRegistMsg();
}

void TexasPlayerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasPlayerSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    MsgMgr::Instance().Regist(eMsg::eFreshPlayer, this);
}

void TexasPlayerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasPlayerSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
}

bool TexasPlayerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasPlayerSystem, HandleMsgSub, sender, ms, extra);
    (void)sender;
    (void)extra;
    if (ms == eMsg::eFreshPlayer) {
        FreshPlayers();
    } else if (ms == eMsg::eGameViewCreate) {
        // The follow-up needs every head in place: eHeadCreateDown is announced first, and then
        // the players already known are drawn into the new heads.
        if (CreatePlayerHead()) {
            MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown);
            FreshLastGameHead();
        }
    }
    return false;
}

// Hangs one copy of the head template on each anchor of the view. If the view reports that not all
// were made, the failure is logged, the view is refused and the caller stops there.
bool TexasPlayerSystem::CreatePlayerHead() {
    ENGINE_SLOT(TexasPlayerSystem, CreatePlayerHead);
    poker_view* view = View(TexasDataUtil::mData());
    if (!view) return false;
    const bool whole = view->CreateHead([](int32_t, engine::GameObject* anchor) {
        return engine::Template::Instantiate(kHeadTemplate, anchor);
    });
    if (!whole) {
        CustomDebug::LogError(fmt::format("failed to make the heads: no head template {}", kHeadTemplate));
        view->Refuse();
    }
    return whole;
}

void TexasPlayerSystem::FreshLastGameHead() {
    ENGINE_SLOT(TexasPlayerSystem, FreshLastGameHead);
    TexasData* data = TexasDataUtil::mData();
    if (!data || TexasData::mPlayerDatas.empty()) return;
    // All records are seated before anything is drawn, since the own record shifts every screen
    // seat: with own server seat 2, server seat 4 moves from screen seat 4 to 2.
    for (const auto& p : TexasData::mPlayerDatas) data->mPlayer.SetPlayer(TexasHelper::FreshPlayer(p));
    // The refresh request travels in these statics, so they have to be written before FreshPlayers
    // reads them.
    TexasHeadFresh::freshUiPos = -1;
    TexasHeadFresh::freshType = TexasHeadFresh::mFreshAll;
    FreshPlayers();
}

// Serves the request left in freshUiPos and freshType: -1 redraws each seat, 2 redraws seat 2
// alone. The request is not cleared here, so whoever asks for a refresh sets both values first.
// The own remaining coins are updated whatever the mask says.
void TexasPlayerSystem::FreshPlayers() {
    ENGINE_SLOT(TexasPlayerSystem, FreshPlayers);
    SetSelfRemainCoin();
    const int32_t pos = TexasHeadFresh::freshUiPos;
    const int32_t mask = TexasHeadFresh::freshType;
    for (int32_t seat = 0; seat < poker_view::kSeats; ++seat) {
        if (pos == -1 || pos == seat) mFreshs[static_cast<size_t>(seat)]->Fresh(seat, mask);
    }
}

// Shows the own headinfo gold less the gold in info, so 5000 and 2000 show 3000, and rolls the
// number when it has changed.
void TexasPlayerSystem::SetSelfRemainCoin() {
    ENGINE_SLOT(TexasPlayerSystem, SetSelfRemainCoin);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    TexasPlayerRecord self = data->GetSelfPlayer();
    if (!self) {
        CustomDebug::LogError("没有自己");
        return;
    }
    poker_view* view = View(data);
    engine::Text* label = view ? view->remainCoin_txt : nullptr;
    if (!label) return;
    if (auto* parent = label->gameObject()->parent()) SetScale(parent, 1.f);
    const auto& info = self->mServerData.info();
    // The first operand is widened, so the subtraction itself cannot overflow, and the result is
    // clamped back.
    const int32_t value = Clamp32(static_cast<int64_t>(info.headinfo().gold()) - info.gold());
    label->SetText(NumberShow::GetShowNumber(value, true, false));
    // Refreshes are frequent; without this return each one would restart the roll on an unchanged
    // number.
    if (data->mRemainCoins == value) return;
    NumberShowAni* roll = NumberShowAni::Get(label->gameObject());
    // A stored 0 counts as no earlier value, so the first amount appears at once, while a change
    // from 3000 to 2500 rolls.
    if (data->mRemainCoins != 0 && roll) {
        roll->InitFromNum(data->mRemainCoins);
        roll->SetToNum(value);
        roll->ShowAni(false);
    } else if (roll) {
        roll->InitFromNum(value);
    }
    data->mRemainCoins = value;
}

// Sums the street's bets of the seated players and of those who left during it: seats with 200 and
// 400 and a leaver with 100 give 700. RemovePlayer moves a record from one list to the other, so
// its bet is counted once. The sum runs in 64 bits and is clamped at the end.
int32_t TexasPlayerSystem::CalcTurnTotalBet() const {
    ENGINE_SLOT(TexasPlayerSystem, CalcTurnTotalBet);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return 0;
    int64_t sum = 0;
    for (int32_t seat = 0; seat < poker_view::kSeats; ++seat) {
        const std::string id = data->mPlayer.GetIdByPos(seat);
        if (id.empty()) continue;
        if (auto p = data->mPlayer.GetPlayerDataById(id)) sum += p->mTurnBet;
    }
    for (const auto& [seat, p] : data->mPlayer.GetLeavePlayers())
        if (p) sum += p->mTurnBet;
    return Clamp32(sum);
}

// Takes the bet labels away from the records, with the seat each belongs to. The caller then has
// to return them to the view, because the records no longer refer to them and a second call finds
// none.
std::vector<std::pair<int32_t, engine::Handle<engine::GameObject>>> TexasPlayerSystem::CollectPlayerStatusUis() {
    ENGINE_SLOT(TexasPlayerSystem, CollectPlayerStatusUis);
    std::vector<std::pair<int32_t, engine::Handle<engine::GameObject>>> labels;
    TexasData* data = TexasDataUtil::mData();
    if (!data) return labels;
    for (int32_t seat = 0; seat < poker_view::kSeats; ++seat) {
        const std::string id = data->mPlayer.GetIdByPos(seat);
        auto p = id.empty() ? nullptr : data->mPlayer.GetPlayerDataById(id);
        if (!p || !p->mTurnUi) continue;
        labels.emplace_back(seat, p->mTurnUi);
        p->mTurnUi = {};
    }
    for (auto& [seat, p] : data->mPlayer.GetLeavePlayers()) {
        if (!p || !p->mTurnUi) continue;
        labels.emplace_back(seat, p->mTurnUi);
        p->mTurnUi = {};
    }
    return labels;
}

void TexasPlayerSystem::ShowCollectBets(int32_t turnTotalBet) {
    ENGINE_SLOT(TexasPlayerSystem, ShowCollectBets, turnTotalBet);
    TexasData* data = TexasDataUtil::mData();
    poker_view* view = View(data);
    if (!data) return;
    const float at = TexasHandTable::EffectFloat("texasCollectBet");
    const float move = TexasHandTable::EffectFloat("texasBetMoveTime");
    const float end = at + move;
    engine::Sequence seq = engine::Tweens::NewSequence();
    engine::Handle<poker_view> viewRef(view);
    engine::Handle<engine::RectTransform> pot(view ? view->betTotal1_tr : nullptr);
    engine::Handle<engine::Text> potTxt(view ? view->betTotalNum1_txt : nullptr);

    // A label on its way back to the view. The back flag keeps it from being cached twice, as both
    // the sequence and the end step return it.
    struct Collected {
        int32_t seat;
        engine::Handle<engine::GameObject> label;
        bool back = false;
    };
    // Shared, because the callbacks and the end step still use the list after this function has
    // returned.
    auto collected = std::make_shared<std::vector<Collected>>();
    for (auto& [seat, label] : CollectPlayerStatusUis()) collected->push_back({seat, label, false});
    const auto giveBack = [viewRef, collected](size_t i) {
        Collected& c = (*collected)[i];
        if (c.back) return;
        c.back = true;
        if (viewRef && c.label) viewRef->CacheTurnState(c.seat, c.label.Get());
    };

    bool anyAmount = false;
    for (size_t i = 0; i < collected->size(); ++i) {
        const Collected& c = (*collected)[i];
        engine::GameObject* label = c.label.Get();
        engine::Text* amount = label ? label->GetComponent<engine::Text>() : nullptr;
        // A label without an amount has nothing to carry to the pot, so it goes back when the
        // flight starts and does not move.
        if (!amount || amount->text().empty()) {
            seq.InsertCallback(at, [giveBack, i] { giveBack(i); });
            continue;
        }
        anyAmount = true;
        engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(label));
        // Labels of seats 1 and 2 grow leftwards, so they stop a width further right.
        float dx = kCollectDx;
        if ((c.seat == 1 || c.seat == 2) && rt) dx += rt->sizeDelta.x;
        const glm::vec3 target = (pot ? pot->localPosition() : glm::vec3(0.f)) + glm::vec3(dx, 0.f, 0.f);
        if (rt) {
            // The start point is read now, while the sequence is being built, not when the flight
            // begins.
            const glm::vec3 from = rt->localPosition();
            seq.Insert(at, engine::Tweens::Value(0.f, 1.f, move, [rt, from, target](float t) {
                if (rt) rt->SetLocalPosition(from + (target - from) * t);
            }));
        }
        engine::Handle<engine::CanvasGroup> group(label->GetComponent<engine::CanvasGroup>());
        if (group) {
            seq.Insert(at, engine::Tweens::Value(1.f, 0.f, move,
                                                 [group](float v) {
                                                     // Rounding turns the fade into a cut: the label
                                                     // stays fully visible until the value drops below
                                                     // 0.5, halfway through the move, and is then hidden.
                                                     if (group) group->alpha = std::round(v);
                                                 })
                               .SetEase(engine::Ease::Linear));
        }
        seq.InsertCallback(end, [giveBack, i] { giveBack(i); });
    }

    // The total is raised at once, ahead of the animation, so other readers do not wait for it.
    // The callbacks use the copy below and show this street's total even if the field changes
    // meanwhile.
    data->mTotalBet = Clamp32(static_cast<int64_t>(data->mTotalBet) + turnTotalBet);
    const int32_t totalBet = data->mTotalBet;
    const auto showPot = [pot, potTxt, totalBet, turnTotalBet] {
        if (pot) pot->localScale = glm::vec3(1.f);
        if (potTxt) potTxt->SetText(NumberShow::GetShowNumber(totalBet, true, false));
        PlayTotalAni(totalBet, turnTotalBet);
    };
    // With no labels there is no timed pot update; the sequence then just marks itself finished,
    // and the pot is left to the end step.
    if (!collected->empty()) {
        if (anyAmount) seq.InsertCallback(at, [] { TexasHelper::PlayOneShotAudio(kCollectSound); });
        seq.InsertCallback(end + 0.1f, showPot);
    }
    auto done = std::make_shared<TranseData>();
    seq.InsertCallback(end + 0.2f, [done] { done->isDown = true; });
    // The kill comes first so that no queued callback follows. The loop may cover labels that are
    // already home, since giveBack ignores those.
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, {N::eBigTurnBegin, N::eGameOver}, P::eCollectBet,
                                              done, [seq, showPot, collected, giveBack] {
                                                  seq.Kill();
                                                  showPot();
                                                  for (size_t i = 0; i < collected->size(); ++i) giveBack(i);
                                              });
}

// Picks the pot animation by the total, but starts it just when the street added something; with
// addNum 0 the animation is set and not played.
void TexasPlayerSystem::PlayTotalAni(int32_t num, int32_t addNum) {
    ENGINE_SLOT_STATIC(TexasPlayerSystem, PlayTotalAni, num, addNum);
    poker_view* view = View(TexasDataUtil::mData());
    engine::GameObject* pot = view ? Ob(view->betTotal1_tr) : nullptr;
    auto* ani = pot ? pot->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    if (!ani) return;
    const std::string name = GetAniName(num);
    ani->SetAnimation(name);
    if (!ani->animations.empty() && addNum != 0) ani->Play(true);
}

// Measures the pot in units of oneBet with integer division: a pot of 5199 at a oneBet of 200
// counts as 25. A threshold must be exceeded, not just reached, and the Show2 one is tested first
// because a pot above it would normally pass the Show1 test too. Without data or with a oneBet of
// 0 the ratio is 0.
std::string TexasPlayerSystem::GetAniName(int32_t num) {
    ENGINE_SLOT_STATIC(TexasPlayerSystem, GetAniName, num);
    const TexasData* data = TexasDataUtil::mData();
    const int64_t oneBet = data ? data->oneBet : 0;
    const int64_t r = oneBet == 0 ? 0 : static_cast<int64_t>(num) / oneBet;
    const double rr = static_cast<double>(Clamp32(r));
    if (rr > static_cast<double>(TexasHandTable::EffectFloat("texasTotalBetShow2Num"))) return "Animation3";
    if (rr > static_cast<double>(TexasHandTable::EffectFloat("texasTotalBetShow1Num"))) return "Animation2";
    return "Animation1";
}

// Clears the street's bets and labels. It must run after the bets are summed and the labels taken,
// which ShowCollectBets does through handles of its own, so dropping the records' handles does not
// disturb the flight.
void TexasPlayerSystem::ResetPlayerTurnData() {
    ENGINE_SLOT(TexasPlayerSystem, ResetPlayerTurnData);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    for (const auto& [id, p] : data->mPlayer.Players()) {
        if (!p) continue;
        p->mTurnBet = 0;
        p->mTurnUi = {};
        p->mTurnState = 0;
    }
    // Leavers stay listed until the next street begins; zeroing them keeps a further sum in
    // between from counting their bets again.
    for (auto& [seat, p] : data->mPlayer.GetLeavePlayers()) {
        if (!p) continue;
        p->mTurnBet = 0;
        p->mTurnUi = {};
    }
}

// Seats a new record built from info. The turn bet, turn state, cards and label are not taken over
// and start at their defaults, and code that still holds the id's previous record keeps the old
// object, not this one.
void TexasPlayerSystem::SetPlayerData(const TexasPlayerData& info) {
    ENGINE_SLOT(TexasPlayerSystem, SetPlayerData, info);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    auto record = std::make_shared<TexasPlayerData>();
    record->mAvator = info.mAvator;
    record->mIcon = info.mIcon;
    record->mId = info.mId;
    record->mPos = info.mPos;
    record->mCoins = info.mCoins;
    record->mServerData = info.mServerData;
    record->mPlayerGameState = info.mPlayerGameState;
    data->mPlayer.SetPlayer(record);
}

}  // namespace poke
