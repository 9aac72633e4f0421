/*
 * Shows the own seat's action buttons and turns taps into bet or fold messages. eGameViewCreate
 * binds the buttons, the raise panel and the slider; the table events registered in the
 * constructor then drive what is visible. TurnBegin fixes mCallNum and mAllInNum, which the call
 * and all-in taps and an armed pre-selection send later. The raise panel works on mAddBetNum
 * between mBetAddMin and mBetAddMax, set in OpenAddBet, until the confirm button sends it.
 * Callbacks reach the system through a weak handle and stop once mEnded_ is set.
 */
#include "client/texas/TexasBetBtnSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/ui/NumberShow.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/audio/AudioSource.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"

namespace poke {

namespace {

// Saturates instead of wrapping: a sum above the 32-bit range becomes the largest int32_t, not a
// negative amount.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

engine::GameObject* Node(const char* path) { return TexasHandTable::ViewNode(path); }

// A null object, or one without a RectTransform, is passed over in silence, so callers need not
// test what Node returned.
void SetScale(engine::GameObject* ob, float s) {
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = glm::vec3(s);
}

// Visibility here is scale 1 or 0; the node stays active. Only the raise panel and the bet label
// are switched with SetActive.
void Show(const char* path, bool show) { SetScale(Node(path), show ? 1.f : 0.f); }

void SetText(engine::GameObject* ob, const std::string& text) {
    if (auto* t = ob ? ob->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

std::string Number(int64_t v) { return NumberShow::GetShowNumber(v, true, false); }

// Accepts null, since a raise button whose node was not found at binding stays null.
void SetState(const std::shared_ptr<ButtonWarp>& btn, bool disabled) {
    if (btn) btn->SetBtnState(disabled ? ButtonWarp::eDisable : ButtonWarp::eNormal);
}

// The own seat's figures of the street: what it owes (C) and the smallest raise (R).
struct Owed {
    // Both amounts are what the seat would add now, on top of its mTurnBet, not the total it would
    // reach.
    int64_t call = 0;
    int64_t minRaise = 0;
    int64_t coins = 0;
};

// With a highest bet of 100, an own bet of 40 and a minimum addition of 50, call is 60 and
// minRaise is 110. The sums are made in 64 bits before anything is clamped. While no bet stands,
// call is 0.
Owed OwedOf(const TexasData& data, const TexasPlayerData& own) {
    Owed o;
    o.coins = own.mCoins;
    o.call = data.mTurnMaxBet != 0 ? std::max<int64_t>(0, int64_t{data.mTurnMaxBet} - own.mTurnBet) : 0;
    o.minRaise = int64_t{data.mTurnMaxBet} + data.mTurnMinAddBet - own.mTurnBet;
    return o;
}

}  // namespace

NoNotifySlider::NoNotifySlider(engine::Slider* slider) : mSlider_(slider) {
    ENGINE_SLOT_CTOR_AFTER(NoNotifySlider, slider);
}

// OpenAddBet and SetAddBetNumber move the knob through here. A notifying set would run
// SliderProcessCallBack, which would round the amount that was just chosen.
void NoNotifySlider::SetValNoNotify(float v) {
    ENGINE_SLOT(NoNotifySlider, SetValNoNotify, v);
    if (engine::Slider* s = mSlider_.Get()) s->SetValueWithoutNotify(v);
}

engine::Slider* NoNotifySlider::Get() const {
    ENGINE_SLOT(NoNotifySlider, Get);
    return mSlider_.Get();
}

TexasBetState::TexasBetState(TextGet stateTxt, TextGet numTxt, IntGet state, IntGet num)
    : mStateTxt(std::move(stateTxt)), mNumTxt(std::move(numTxt)), mState(std::move(state)), mNum(std::move(num)) {
    ENGINE_SLOT_CTOR_AFTER(TexasBetState, mStateTxt, mNumTxt, mState, mNum);
}

// Reads everything through the getters and leaves info unused. States 0 and -1 deactivate the
// number's object and leave the state label's text as it was. In other states a bet of 0 keeps the
// object active with an empty text.
void TexasBetState::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(TexasBetState, Fresh, info);
    engine::Text* num = mNumTxt ? mNumTxt() : nullptr;
    if (!num) return;
    const int32_t state = mState ? mState() : -1;
    if (state == 0 || state == -1) {
        num->gameObject()->SetActive(false);
        return;
    }
    num->gameObject()->SetActive(true);
    if (engine::Text* label = mStateTxt ? mStateTxt() : nullptr) label->SetText(TexasPlayerData::GetStateName(state));
    const int32_t bet = mNum ? mNum() : 0;
    num->SetText(bet == 0 ? std::string() : Number(bet));
}

// mSelf_ has to exist before the body runs, because Guarded takes its weak handle from it. Without
// table data nothing is registered, and later calls find Data() null and return early.
TexasBetBtnSystem::TexasBetBtnSystem()
    : mData_(TexasDataUtil::Shared()), mSelf_(std::make_shared<TexasBetBtnSystem*>(this)) {
    std::shared_ptr<TexasData> data = Data();
    if (!data) {
        CustomDebug::LogError("failed to set up the action bar: there is no hold'em table");
    } else {
        using namespace eTexasActionName;
        constexpr int32_t slot = eTexasActionPos::eBtnState;
        data->mStaticSingleAction.AddAction(eTurnBegin, slot, Guarded(&TexasBetBtnSystem::TurnBegin));
        data->mStaticSingleAction.AddAction(eGameSettle, slot, Guarded(&TexasBetBtnSystem::GameSettle));
        data->mStaticSingleAction.AddAction(eBigTurnEnd, slot, Guarded(&TexasBetBtnSystem::BigTurnEnd));
        // mTurnDownTrans is shared with this registration; TurnBegin clears its isDown flag for
        // the next turn.
        SingleActionCallUtil::AddSingleDownAction(data->mStaticSingleAction, eServerTurnBetDown, slot,
                                                  mTurnDownTrans, Guarded(&TexasBetBtnSystem::ServerBetDown));
        if (!AudioMgr::isRelaseIns())
            mSliderAudioSource = engine::Handle<engine::AudioSource>(
                AudioMgr::Instance().CreateAudioSource(kSliderSourceName, false));
        engine::Handle<engine::AudioSource> source = mSliderAudioSource;
        // This captures the audio source's handle rather than using Guarded, so the source is also
        // destroyed when the system has already ended or gone. The IsDestroying test avoids a
        // second destroy of the same object.
        data->mSingelAction.AddAction(eGameOver, eTexasActionPos::eSliderAudio, [source] {
            if (engine::AudioSource* s = source.Get(); s && !s->gameObject()->IsDestroying())
                engine::World::Instance().Destroy(s->gameObject());
        });
    }
    ENGINE_SLOT_CTOR_AFTER(TexasBetBtnSystem);
}

TexasBetBtnSystem::~TexasBetBtnSystem() {
    // Covers a system destroyed without UnRegistMsg. HasInstance is asked first because the
    // message manager may be gone by then.
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
}

void TexasBetBtnSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasBetBtnSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    mSubscribed_ = true;
}

void TexasBetBtnSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasBetBtnSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    mSubscribed_ = false;
    // Set even if RegistMsg never ran. Nothing here resets it, so from now on the guarded
    // callbacks and the slider listener do nothing, although the widgets may still hold them.
    mEnded_ = true;
}

bool TexasBetBtnSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasBetBtnSystem, HandleMsgSub, sender, ms, extra);
    // The nodes are looked up when the view is announced, not in the constructor, which does not
    // touch the view.
    if (ms == eMsg::eGameViewCreate && !mEnded_) {
        RegistBtnEvent();
        RegistAddBetEvent();
    }
    return false;
}

std::shared_ptr<TexasData> TexasBetBtnSystem::Data() const {
    ENGINE_SLOT(TexasBetBtnSystem, Data);
    return mData_.lock();
}

// The callback holds a weak pointer to mSelf_, which this system alone owns, so the pointer
// expires with the system. Both tests are made at call time: a widget or action list can keep the
// callback longer than the system lives.
std::function<void()> TexasBetBtnSystem::Guarded(void (TexasBetBtnSystem::*what)()) {
    ENGINE_SLOT(TexasBetBtnSystem, Guarded, what);
    std::weak_ptr<TexasBetBtnSystem*> self = mSelf_;
    return [self, what] {
        if (auto s = self.lock(); s && !(*s)->mEnded_) ((*s)->*what)();
    };
}

// Each click goes on the first child of the listed node, while Show scales the node itself. A
// missing node or child is logged and skipped, so one broken button does not stop the others from
// being bound.
void TexasBetBtnSystem::RegistBtnEvent() {
    ENGINE_SLOT(TexasBetBtnSystem, RegistBtnEvent);
    using S = TexasBetBtnSystem;
    const std::pair<const char*, void (S::*)()> buttons[] = {
        {kFold, &S::FoldBtnOnClick},
        {kCheck, &S::CheckBtnOnClick},
        {kCall, &S::CallBtnOnClick},
        {kAllIn, &S::AllInOnClick},
        {kAdd, &S::OpenAddBetOnClick},
        {"commonBtns_tr/addCoinRoot_tr/confire_tr", &S::AddBetConfirmOnClick},
        {kPredicFold, &S::PredicFoldOnClick},
        {kPredicCheck, &S::PredicCheckOnClick},
        {kPredicCall, &S::PredicCallOnClick},
        {kPredicAnyCall, &S::PredicAnyCallOnClick},
    };
    for (const auto& [path, click] : buttons) {
        engine::GameObject* holder = Node(path);
        engine::GameObject* face = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
        if (!face) {
            CustomDebug::LogError(std::string("failed to bind an action button: no ") + path);
            continue;
        }
        std::function<void()> run = Guarded(click);
        ButtonWarp::Get(face, kClickSound)->SetClickFunc([run](engine::PointerEventData&, engine::GameObject*) { run(); });
    }
}

// The slider is bound last because its absence ends the method; by then the buttons, the panel and
// the presets are set up. mSlider then stays null, which OpenAddBet and SetAddBetNumber allow for.
void TexasBetBtnSystem::RegistAddBetEvent() {
    ENGINE_SLOT(TexasBetBtnSystem, RegistAddBetEvent);
    using S = TexasBetBtnSystem;
    const auto bind = [this](const char* name, void (S::*click)()) -> std::shared_ptr<ButtonWarp> {
        engine::GameObject* ob = Node((std::string(kPanel) + "/" + name).c_str());
        if (!ob) {
            CustomDebug::LogError(std::string("failed to bind a raise button: no ") + name);
            return nullptr;
        }
        std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(ob, kClickSound);
        std::function<void()> run = Guarded(click);
        btn->SetClickFunc([run](engine::PointerEventData&, engine::GameObject*) { run(); });
        return btn;
    };
    mBetAddBtn = bind("addBtn_tr", &S::AddBetBtnCallBack);
    mBetSubBtn = bind("subBtn_tr", &S::SubBetBtnCallBack);
    mHalfPoolBtn = bind("halfPoolBtn_tr", &S::HalfPoolBtnCallBack);
    mAllPoolBtn = bind("AllPoolBtn_tr", &S::AllPoolBtnCallBack);
    mAllInBtn = bind("AllInBtn_tr", &S::AllInBtnCallBack);

    engine::GameObject* panel = Node(kPanel);
    if (WarpTransePress* catcher = TexasHandTable::PressCatcher(); panel && catcher) {
        engine::Handle<engine::GameObject> held(panel);
        // The catcher switches the panel through this callback, which is why HideBetBtns and
        // OpenAddBet call SetShow on the catcher when there is one. The handle gives null once the
        // panel is destroyed.
        catcher->RegistHideShow(panel, [held](bool show) {
            if (engine::GameObject* p = held.Get()) p->SetActive(show);
        });
    } else {
        CustomDebug::LogError("failed to bind the raise panel: the panel or the press catcher is missing");
    }

    // The presets fade when disabled; plus and minus keep the grey look.
    for (const std::shared_ptr<ButtonWarp>& preset : {mHalfPoolBtn, mAllPoolBtn, mAllInBtn}) {
        if (!preset) continue;
        engine::GameObject* ob = preset->mOb();
        auto* group = ob ? ob->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!group) {
            CustomDebug::LogError(fmt::format("failed to fade a raise preset: {} has no alpha group",
                                              ob ? ob->name() : std::string("?")));
            continue;
        }
        engine::Handle<engine::CanvasGroup> held(group);
        preset->SetStateEffect([held](ButtonWarp::eBtnState state) {
            if (engine::CanvasGroup* g = held.Get()) g->alpha = state == ButtonWarp::eDisable ? 0.5f : 1.f;
        });
    }

    engine::GameObject* bar = Node("commonBtns_tr/addCoinRoot_tr/addPro_tr");
    auto* slider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
    if (!slider) {
        CustomDebug::LogError("failed to bind the raise slider: addPro_tr has no slider");
        return;
    }
    mSlider = std::make_unique<NoNotifySlider>(slider);
    std::weak_ptr<TexasBetBtnSystem*> self = mSelf_;
    // Guarded only wraps methods without arguments, so the listener repeats its two tests here to
    // pass the slider position on.
    slider->onValueChanged.AddListener([self](float t) {
        if (auto s = self.lock(); s && !(*s)->mEnded_) (*s)->SliderProcessCallBack(t);
    });
}

// True only while the own player is in the hand. A true result also means that the table data and
// the own record were found, which TurnBegin relies on.
bool TexasBetBtnSystem::NeedShowBtnState() const {
    ENGINE_SLOT(TexasBetBtnSystem, NeedShowBtnState);
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    return own && own->mPlayerGameState == TexasPlayerData::eGamePlay;
}

// Sets callNum when the call leaves coins over, and allInNum when the call or the smallest raise
// would take them all. Both can be set: with 100 coins, a highest bet of 80, nothing bet by the
// own seat and a minimum addition of 40, the call is 80 and the smallest raise 120, so callNum is
// 80 and allInNum 100. With only 50 coins callNum stays 0 and allInNum is 50.
void TexasBetBtnSystem::GetNumber(int32_t& callNum, int32_t& allInNum) const {
    ENGINE_SLOT(TexasBetBtnSystem, GetNumber, callNum, allInNum);
    callNum = 0;
    allInNum = 0;
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    if (!own) return;
    const Owed o = OwedOf(*data, *own);
    if (data->mTurnMaxBet != 0 && o.call < o.coins) callNum = Clamp32(o.call);
    if (data->mTurnMaxBet != 0 && o.call >= o.coins)
        allInNum = own->mCoins;
    else if (o.minRaise >= o.coins)
        allInNum = own->mCoins;
}

// The test is strict: owing 150 with 150 coins gives false, since that would be an all-in and not
// a call. callNum receives the amount owed in either case, and 0 when there is no own player.
bool TexasBetBtnSystem::CanCall(int32_t& callNum) const {
    ENGINE_SLOT(TexasBetBtnSystem, CanCall, callNum);
    callNum = 0;
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    if (!own) return false;
    const int64_t owed = int64_t{data->mTurnMaxBet} - own->mTurnBet;
    callNum = Clamp32(owed);
    return owed < own->mCoins;
}

// The order matters. GetNumber comes before SendPreDic, which sends the numbers it stores. The
// buttons are shown before SendPreDic, because a sent action hides them again. HidePredic comes
// last, because it clears the armed choice that SendPreDic reads.
void TexasBetBtnSystem::TurnBegin() {
    ENGINE_SLOT(TexasBetBtnSystem, TurnBegin);
    if (!NeedShowBtnState()) return;
    mTurnDownTrans->isDown = false;
    std::shared_ptr<TexasData> data = Data();
    // On another seat's turn only the pre-selections are refreshed; mCallNum and mAllInNum keep
    // their old values until the own turn begins.
    if (data->mTurnId != data->mSelfId) {
        FreshPredic();
        return;
    }
    TexasPlayerRecord own = data->GetSelfPlayer();
    const Owed o = OwedOf(*data, *own);
    Show(kFold, true);
    GetNumber(mCallNum, mAllInNum);
    if (mCallNum > 0) {
        SetText(Node(kCallNum), Number(mCallNum));
        Show(kCall, true);
    }
    // Nothing owed: check, also when only an all-in could raise; nobody is made to go all-in.
    if (o.call == 0) Show(kCheck, true);
    // All-in and raise exclude each other: once the smallest raise reaches the own coins there is
    // no range left for the raise panel to offer.
    if (mAllInNum >= 1)
        Show(kAllIn, true);
    else
        Show(kAdd, true);
    SendPreDic();
    HidePredic();
}

void TexasBetBtnSystem::GameSettle() {
    ENGINE_SLOT(TexasBetBtnSystem, GameSettle);
    HidePredic();
}

// An armed choice stays armed here unless FreshPredic finds that it no longer fits the bets.
void TexasBetBtnSystem::BigTurnEnd() {
    ENGINE_SLOT(TexasBetBtnSystem, BigTurnEnd);
    if (NeedShowBtnState()) FreshPredic();
}

// The bar is hidden before the data is looked up, so it goes away even when the table data is
// gone. On another seat's turn the booked bet may have changed what is owed, so the pre-selections
// are worked out again.
void TexasBetBtnSystem::ServerBetDown() {
    ENGINE_SLOT(TexasBetBtnSystem, ServerBetDown);
    HideBetBtns();
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    if (data->mTurnId == data->mSelfId)
        HidePredic();
    else if (NeedShowBtnState())
        FreshPredic();
}

void TexasBetBtnSystem::FoldBtnOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, FoldBtnOnClick);
    SendTurnFold();
}

// A check is sent as a bet of 0.
void TexasBetBtnSystem::CheckBtnOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, CheckBtnOnClick);
    SendTurnBet(0);
}

// Sends the amount stored when the turn began, the same figure that TurnBegin wrote on the button.
void TexasBetBtnSystem::CallBtnOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, CallBtnOnClick);
    SendTurnBet(mCallNum);
}

void TexasBetBtnSystem::AllInOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, AllInOnClick);
    SendTurnBet(mAllInNum);
}

void TexasBetBtnSystem::OpenAddBetOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, OpenAddBetOnClick);
    OpenAddBet();
}

void TexasBetBtnSystem::AddBetConfirmOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, AddBetConfirmOnClick);
    SendTurnBet(mAddBetNum);
}

// Tapping the armed choice again disarms it, and tapping another replaces it. One field holds the
// choice, so two can't be armed together.
void TexasBetBtnSystem::TogglePredic(ePredic flag) {
    ENGINE_SLOT(TexasBetBtnSystem, TogglePredic, flag);
    mPreDic = mPreDic == flag ? ePredic::eNone : flag;
    ShowPredicSelect();
}

void TexasBetBtnSystem::PredicFoldOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, PredicFoldOnClick);
    TogglePredic(ePredic::eFold);
}

void TexasBetBtnSystem::PredicCheckOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, PredicCheckOnClick);
    TogglePredic(ePredic::eCheck);
}

void TexasBetBtnSystem::PredicCallOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, PredicCallOnClick);
    TogglePredic(ePredic::eCall);
}

void TexasBetBtnSystem::PredicAnyCallOnClick() {
    ENGINE_SLOT(TexasBetBtnSystem, PredicAnyCallOnClick);
    TogglePredic(ePredic::eAnyCall);
}

// count is what is added to the seat's bet now: 0 for a check, the amount owed for a call. Out of
// turn it returns before hiding anything, so a late tap has no effect.
void TexasBetBtnSystem::SendTurnBet(int32_t count) {
    ENGINE_SLOT(TexasBetBtnSystem, SendTurnBet, count);
    std::shared_ptr<TexasData> data = Data();
    if (!data || data->mTurnId != data->mSelfId) return;
    if (auto web = NetMgr::isRelaseIns() ? nullptr : NetMgr::Instance().GetGameWeb()) {
        game::Raise raise;
        raise.set_multiple(count);
        raise.set_role(data->mSelfId);
        web->SendMsg(eMsgId::CMD_C2S_GAME_RAISE, &raise);
    }
    // Hides at once rather than waiting for ServerBetDown, so the buttons are gone before a second
    // tap could send another action.
    HideBetBtns();
}

void TexasBetBtnSystem::SendTurnFold() {
    ENGINE_SLOT(TexasBetBtnSystem, SendTurnFold);
    std::shared_ptr<TexasData> data = Data();
    if (!data || data->mTurnId != data->mSelfId) return;
    if (auto web = NetMgr::isRelaseIns() ? nullptr : NetMgr::Instance().GetGameWeb()) {
        game::DropCurRound drop;
        web->SendMsg(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, &drop);
    }
    HideBetBtns();
}

// Leaves a different armed choice alone, so dropping an impossible call does not cancel an armed
// fold.
void TexasBetBtnSystem::ClearPredicFlag(ePredic flag) {
    ENGINE_SLOT(TexasBetBtnSystem, ClearPredicFlag, flag);
    if (mPreDic == flag) mPreDic = ePredic::eNone;
}

// Hides and disarms in one step; a caller that still needs mPreDic must read it first. The
// selection marks sit below the hidden nodes and are brought up to date by the next FreshPredic.
void TexasBetBtnSystem::HidePredic() {
    ENGINE_SLOT(TexasBetBtnSystem, HidePredic);
    mPreDic = ePredic::eNone;
    Show(kPredicAnyCall, false);
    Show(kPredicCall, false);
    Show(kPredicCheck, false);
    Show(kPredicFold, false);
}

// Fold and any-call are offered whatever the bets are; check and call exclude each other. With a
// highest bet of 200, an own bet of 50 and 500 coins, the call shows 150; with 150 coins it is
// hidden and an armed call is dropped.
void TexasBetBtnSystem::FreshPredic() {
    ENGINE_SLOT(TexasBetBtnSystem, FreshPredic);
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    if (!own) return;
    Show(kPredicAnyCall, true);
    Show(kPredicFold, true);
    if (own->mTurnBet == data->mTurnMaxBet) {
        Show(kPredicCheck, true);
        Show(kPredicCall, false);
    } else {
        Show(kPredicCheck, false);
        // Someone has bet more, so an armed check must go; otherwise SendPreDic would send a bet
        // of 0 while an amount is owed.
        ClearPredicFlag(ePredic::eCheck);
        int32_t owed = 0;
        if (CanCall(owed)) {
            SetText(Node(kPredicCallNum), Number(owed));
            Show(kPredicCall, true);
        } else {
            Show(kPredicCall, false);
            ClearPredicFlag(ePredic::eCall);
        }
    }
    ShowPredicSelect();
}

void TexasBetBtnSystem::ShowPredicSelect() {
    ENGINE_SLOT(TexasBetBtnSystem, ShowPredicSelect);
    Show("predicFold_tr/btnroot/predicFoldChoose_tr", mPreDic == ePredic::eFold);
    Show("predicCheck_tr/btnroot/predicCheckChoose_tr", mPreDic == ePredic::eCheck);
    Show("predicCall_tr/btnroot/predicCallChoose_tr", mPreDic == ePredic::eCall);
    Show("predicAnyCall_tr/btnroot/predicAnyCallChoose_tr", mPreDic == ePredic::eAnyCall);
}

// Relies on TurnBegin having just refreshed mCallNum and mAllInNum. It leaves mPreDic armed;
// HidePredic clears it right after.
void TexasBetBtnSystem::SendPreDic() {
    ENGINE_SLOT(TexasBetBtnSystem, SendPreDic);
    switch (mPreDic) {
        case ePredic::eNone: break;
        case ePredic::eFold: SendTurnFold(); break;
        case ePredic::eCheck: SendTurnBet(0); break;
        case ePredic::eCall: SendTurnBet(mCallNum); break;
        case ePredic::eAnyCall: {
            // mAllInNum alone can't decide this case: it is also set when nothing is owed but the
            // smallest raise exceeds the coins, and then a check must go out. Owing 80 with 50
            // coins leaves mCallNum at 0 and sends mAllInNum, 50.
            std::shared_ptr<TexasData> data = Data();
            TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
            const int64_t owed = own ? OwedOf(*data, *own).call : 0;
            // The amount owed now; all coins when the call takes them; a check when nothing is owed.
            if (mCallNum >= 1)
                SendTurnBet(mCallNum);
            else if (owed > 0)
                SendTurnBet(mAllInNum);
            else
                SendTurnBet(0);
            break;
        }
    }
}

void TexasBetBtnSystem::HideBetBtns() {
    ENGINE_SLOT(TexasBetBtnSystem, HideBetBtns);
    Show(kFold, false);
    Show(kCall, false);
    Show(kAdd, false);
    Show(kCheck, false);
    Show(kAllIn, false);
    engine::GameObject* panel = Node(kPanel);
    if (WarpTransePress* catcher = TexasHandTable::PressCatcher(); panel && catcher)
        catcher->SetShow(panel, false);
    else if (panel)
        panel->SetActive(false);
}

// Sets the range the whole panel works in and starts at its lower end. Past the check below,
// mBetAddMax is greater than mBetAddMin, so minus starts disabled and plus enabled.
void TexasBetBtnSystem::OpenAddBet() {
    ENGINE_SLOT(TexasBetBtnSystem, OpenAddBet);
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    if (!own) return;
    const Owed o = OwedOf(*data, *own);
    mBetAddMin = Clamp32(o.minRaise);
    mBetAddMax = own->mCoins;
    // Equality is refused too: a smallest raise that takes all coins is an all-in, for which
    // TurnBegin shows the other button.
    if (o.minRaise >= o.coins) {
        CustomDebug::LogError(fmt::format("failed to open the raise panel: the minimum raise {} is not below the own coins {}",
                                          o.minRaise, o.coins));
        return;
    }
    mAddBetNum = mBetAddMin;
    engine::GameObject* panel = Node(kPanel);
    if (WarpTransePress* catcher = TexasHandTable::PressCatcher(); panel && catcher)
        catcher->SetShow(panel, true);
    else if (panel)
        panel->SetActive(true);
    // Starting from the minimum keeps the first slider callback silent when it still yields that
    // amount.
    mSliderVal = mBetAddMin;
    SetText(Node("commonBtns_tr/addCoinRoot_tr/AddBetShow_txt"), Number(mBetAddMin));
    if (mSlider) mSlider->SetValNoNotify(0.f);

    const int64_t pot = data->mTotalBet;
    const int64_t half = pot / 2;
    // A preset is enabled only if its amount lies between the smallest raise and the own coins,
    // both included. With a pot of 300, a smallest raise of 200 and 1000 coins, half the pot (150)
    // is disabled and the whole pot is enabled.
    SetState(mHalfPoolBtn, half < o.minRaise || o.coins < half);
    SetState(mAllPoolBtn, pot < o.minRaise || o.coins < pot);
    SetState(mBetSubBtn, true);
    SetState(mBetAddBtn, false);
    const char* ticks[] = {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider0_txt",
                           "commonBtns_tr/addCoinRoot_tr/addPro_tr/slider1_txt",
                           "commonBtns_tr/addCoinRoot_tr/addPro_tr/slider2_txt"};
    const double quarters[] = {0.25, 0.5, 0.75};
    for (int i = 0; i < 3; ++i) {
        // The labels divide the range evenly and are not rounded to oneBet: from 100 to 500 they
        // read 200, 300 and 400.
        const double at = static_cast<double>(o.minRaise) + static_cast<double>(o.coins - o.minRaise) * quarters[i];
        SetText(Node(ticks[i]), Number(Clamp32(static_cast<int64_t>(at))));
    }
}

// Below kSliderAll the position is mapped onto the range, rounded down to a multiple of oneBet and
// lifted back to the minimum if that fell under it. With a range of 150 to 1000 and oneBet 100,
// position 0.5 gives 575 and then 500; position 0 gives 150, then 100, and is lifted to 150.
void TexasBetBtnSystem::SliderProcessCallBack(float t) {
    ENGINE_SLOT(TexasBetBtnSystem, SliderProcessCallBack, t);
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    int64_t amount = mBetAddMax;
    if (t < kSliderAll) {
        const double span = static_cast<double>(int64_t{mBetAddMax} - mBetAddMin);
        auto v = static_cast<int64_t>(static_cast<double>(mBetAddMin) + span * std::max(0.f, t));
        // A table without a single bet has nothing to round to.
        if (data->oneBet > 0) v -= v % data->oneBet;
        amount = std::max<int64_t>(v, mBetAddMin);
    }
    const int32_t chosen = Clamp32(amount);
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // mSliderVal is the amount at the last sound, not the last amount shown. A change inside the
    // gap is therefore still pending, and a later callback can sound it.
    if (chosen != mSliderVal && now - mSliderPlayAudioTime > kSliderSoundGap) {
        mSliderVal = chosen;
        if (engine::AudioSource* source = mSliderAudioSource.Get()) source->Stop();
        mSliderPlayAudioTime = now;
        if (!AudioMgr::isRelaseIns()) AudioMgr::Instance().PlayOneShot(mSliderAudioSource.Get(), kSliderSound);
    }
    // The slider is not set back to the rounded amount, so the knob stays where the player dragged
    // it.
    SetAddBetNumber(chosen, false);
    ShowAddSubBtnState();
}

// Steps by oneBet from the current amount without rounding to a multiple: 150 goes to 250. The
// last step is cut to the maximum, so 950 with a maximum of 1000 gives 1000. The sum is made in 64
// bits so that it can't overflow before the cut.
void TexasBetBtnSystem::AddBetBtnCallBack() {
    ENGINE_SLOT(TexasBetBtnSystem, AddBetBtnCallBack);
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    SetAddBetNumber(Clamp32(std::min<int64_t>(int64_t{mAddBetNum} + data->oneBet, mBetAddMax)), true);
    ShowAddSubBtnState();
}

// The mirror of the plus step, stopping at mBetAddMin: with a minimum of 150 and a step of 100,
// 200 gives 150.
void TexasBetBtnSystem::SubBetBtnCallBack() {
    ENGINE_SLOT(TexasBetBtnSystem, SubBetBtnCallBack);
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    SetAddBetNumber(Clamp32(std::max<int64_t>(int64_t{mAddBetNum} - data->oneBet, mBetAddMin)), true);
    ShowAddSubBtnState();
}

// Integer halving drops the odd coin, 301 giving 150, as in the test OpenAddBet makes for this
// preset.
void TexasBetBtnSystem::HalfPoolBtnCallBack() {
    ENGINE_SLOT(TexasBetBtnSystem, HalfPoolBtnCallBack);
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    SetAddBetNumber(data->mTotalBet / 2, true);
    ShowAddSubBtnState();
}

void TexasBetBtnSystem::AllPoolBtnCallBack() {
    ENGINE_SLOT(TexasBetBtnSystem, AllPoolBtnCallBack);
    std::shared_ptr<TexasData> data = Data();
    if (!data) return;
    SetAddBetNumber(data->mTotalBet, true);
    ShowAddSubBtnState();
}

// Only selects the amount; nothing is sent until the confirm button is tapped.
void TexasBetBtnSystem::AllInBtnCallBack() {
    ENGINE_SLOT(TexasBetBtnSystem, AllInBtnCallBack);
    std::shared_ptr<TexasData> data = Data();
    TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
    if (!own) return;
    SetAddBetNumber(own->mCoins, true);
    ShowAddSubBtnState();
}

// setSlider is false only when the slider itself is the source. Otherwise the knob moves to the
// amount's share of the range: 200 between 100 and 500 puts it at 0.25. An empty range gives 0
// instead of a division by zero.
void TexasBetBtnSystem::SetAddBetNumber(int32_t betNumber, bool setSlider) {
    ENGINE_SLOT(TexasBetBtnSystem, SetAddBetNumber, betNumber, setSlider);
    mAddBetNum = betNumber;
    SetText(Node("commonBtns_tr/addCoinRoot_tr/AddBetShow_txt"), Number(betNumber));
    if (!setSlider || !mSlider) return;
    const int64_t span = int64_t{mBetAddMax} - mBetAddMin;
    const double at = span > 0 ? static_cast<double>(int64_t{betNumber} - mBetAddMin) / static_cast<double>(span) : 0.0;
    mSlider->SetValNoNotify(static_cast<float>(at));
}

// Must follow each change of mAddBetNum made on the open panel, since it compares that amount with
// both ends of the range.
void TexasBetBtnSystem::ShowAddSubBtnState() {
    ENGINE_SLOT(TexasBetBtnSystem, ShowAddSubBtnState);
    SetState(mBetAddBtn, mAddBetNum == mBetAddMax);
    SetState(mBetSubBtn, mAddBetNum == mBetAddMin);
}

}  // namespace poke
