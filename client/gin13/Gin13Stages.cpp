// The 13-card table's round as stages: entering, waiting, dealing, playing,
// the declared card's throw, declaring, the end effect and the board. Each
// stage starts the next from its own timeline or animation; handlers of the
// controller start the rest.
#include "client/gin13/Gin13Stages.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/gin13/jiesuan_view.h"
#include "client/table/DealingCardAni.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableCamera.h"
#include "client/table/TableCues.h"
#include "client/table/ThrowCardAni.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The set lives in a function-local static, built on first use, so hooks can be installed or read
// at any point of start-up. Until Set runs, the std::function members are empty, and each use in
// this file tests its hook before calling it.
Gin13StageHooks& InstalledStageHooks() {
    static Gin13StageHooks hooks;
    return hooks;
}

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// With no isInTutorial hook installed the answer is false, so the stages take their ordinary path.
bool InTutorial() {
    const auto& is = Gin13Rummy::GetHooks().isInTutorial;
    return is && is();
}

Gin13Rummy& Game() { return Gin13Rummy::Instance(); }

// Does nothing when the game or its stage machine is gone. Delayed tween callbacks and message
// handlers come through here, so they need no check of their own before asking for a stage.
void Play(eGameStage id) {
    if (Gin13Rummy::HasInstance() && Game().mStage) Game().mStage->PlayStage(static_cast<int32_t>(id));
}

// The open table view, or none (logged by the check) when a stage runs without it.
game_view* CheckedView() {
    // The begin methods that use this return at once on null, before they register for messages or
    // create objects; their end methods must therefore cope with a begin that set nothing up.
    if (!GameStageUtil::CheckGameView()) return nullptr;
    return game_view::mIns();
}

engine::GameObject* NewStageObject(int32_t id) {
    return engine::World::Instance().CreateObject(std::to_string(id));
}

// Destroys the whole object that carries the component, not the component alone. The handle is
// cleared even if its target had already gone, so a second call finds nothing to destroy.
template <class T>
void DestroyOwner(engine::Handle<T>& h) {
    if (h) engine::World::Instance().Destroy(h->gameObject());
    h = nullptr;
}

}  // namespace

// Replaces the whole set. To change one hook, copy Get(), edit the copy and set it back, or the
// other members are lost.
void Gin13StageHooks::Set(Gin13StageHooks hooks) {
    ENGINE_SLOT_STATIC(Gin13StageHooks, Set, hooks);
    InstalledStageHooks() = std::move(hooks);
}

// The reference is to the live set, so a later Set changes what a holder of it sees.
const Gin13StageHooks& Gin13StageHooks::Get() {
    ENGINE_SLOT_STATIC(Gin13StageHooks, Get);
    return InstalledStageHooks();
}

// ---- entering ----

int32_t Gin13EnterGameStage::stageName() {
    ENGINE_SLOT(Gin13EnterGameStage, stageName);
    return static_cast<int32_t>(eGameStage::eEnterGame);
}

// A table view that fails to open is logged and the stage goes on: the camera still moves and the
// waiting stage is still asked for, so later stages check for the view themselves.
void Gin13EnterGameStage::begin() {
    ENGINE_SLOT(Gin13EnterGameStage, begin);
    auto opened = UIManager::Instance().OpenView(game_view::kViewName);
    if (!opened) CustomDebug::LogError("the table view did not open: " + opened.error().message);
    // Sent after OpenView, since the message carries the view instance that opening provides.
    if (InTutorial()) Post(eMsg::eGetGameViewIns, game_view::mIns());
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    mTween = engine::Tweens::NewSequence();
    TableCamera::TweenToGame(mTween, 1.0);
    scene.EnableChair(std::vector<int32_t>{0, 1, 2, 3, 4, 5});
    // The 1.0 matches the value given to TweenToGame above; change the two together so that the
    // waiting stage still starts in step with the camera move.
    mTween.InsertCallback(1.0, [] { Play(eGameStage::eWaitRival); });
}

// Can run before the camera move has finished. Killing the sequence also drops its pending call to
// the waiting stage, and SnapToGame then puts the camera in its table position, so that leaving
// early and leaving on time end alike.
void Gin13EnterGameStage::end() {
    ENGINE_SLOT(Gin13EnterGameStage, end);
    mTween.Kill(false);
    TableCamera::SnapToGame();
    Post(eMsg::eEnterGameStageEnd);
    Post(eMsg::eFreshPlayer);
}

// ---- dealing ----

Gin13DealingCardStage::~Gin13DealingCardStage() {
    // Covers a stage destroyed without end(), which would leave the message manager holding a
    // dangling pointer. The instance check matters at shutdown, when the manager may already be
    // gone.
    if (mRegistered_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
}

int32_t Gin13DealingCardStage::stageName() {
    ENGINE_SLOT(Gin13DealingCardStage, stageName);
    return static_cast<int32_t>(eGameStage::eDealingCard);
}

// Dealing can finish in two ways, both leading to Done: the animation runs to its end, or a
// fresh-turn message arrives first.
void Gin13DealingCardStage::begin() {
    ENGINE_SLOT(Gin13DealingCardStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    MsgMgr::Instance().Regist(eMsg::eFreshTurn, this);
    mRegistered_ = true;
    engine::GameObject* ob = NewStageObject(stageName());
    DealingCardAni* ani = ob->AddComponent<DealingCardAni>();
    mAni = ani;
    Gin13Rummy& game = Game();
    DealingInfo info;
    info.BankerPosId = game.GetBankerPosId();
    // Without begin data, the first card and joker keep the defaults of DealingInfo and the deal
    // is still played.
    if (game.mBeginInfo) {
        info.FirstCardId = game.mBeginInfo->firstcardid();
        info.Joker = game.mBeginInfo->joker();
    }
    info.mCards = game.mCards();
    ani->Init(std::move(info), view->Parts(), view->Parts().dealtJoker);
    // The callback holds a bare this, so the animation must not outlive the stage; end() takes it
    // down and destroys its object.
    ani->Play([this] { Done(); });
}

// Moves on to playing only while a game is running, so a deal that finishes after the round has
// stopped starts nothing. The tutorial refresh does not depend on that check.
void Gin13DealingCardStage::Done() {
    ENGINE_SLOT(Gin13DealingCardStage, Done);
    if (Gin13Rummy::mIsInGame) Play(eGameStage::ePlayCard);
    if (InTutorial()) Post(eMsg::eRefreshTutorial);
}

bool Gin13DealingCardStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13DealingCardStage, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshTurn) Done();
    return false;
}

void Gin13DealingCardStage::end() {
    ENGINE_SLOT(Gin13DealingCardStage, end);
    if (mAni) {
        // The animation is told to stop while its object still exists; after DestroyOwner the
        // handle is null and could not be used for this.
        mAni->DownDealingAni();
        DestroyOwner(mAni);
    }
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
    mRegistered_ = false;
}

// ---- playing ----

int32_t Gin13PlayCardStage::stageName() {
    ENGINE_SLOT(Gin13PlayCardStage, stageName);
    return static_cast<int32_t>(eGameStage::ePlayCard);
}

void Gin13PlayCardStage::begin() {
    ENGINE_SLOT(Gin13PlayCardStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    Gin13Rummy& game = Game();
    // The range's width is split into 14 equal steps: a width of 1400 gives 100 for each. A
    // missing range gives 0 rather than a crash.
    const float width = view->cardRange_tr ? view->cardRange_tr->rect().width : 0.f;
    view->InitCardOperatorAndGroupOperator(&game, width / 14.f);
    std::vector<GinPokeData> cards = game.mCards();
    // Sorts a copy and hands it back through SetCards. The sort is stable, so cards of equal value
    // keep their order: values 7, 3, 7 become 3, 7, 7 with the two sevens still in the order they
    // were held.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const GinPokeData& a, const GinPokeData& b) { return a.mValueNoStack < b.mValueNoStack; });
    game.SetCards(cards);
    view->SetCardJokerShow();
    view->EnableHistoryCardBtn();
    view->ShowGameCenter(true);
    if (const auto& enable = Gin13StageHooks::Get().enableOnlyRunningBtns) enable(true);
    // Posted last, so that listeners find the hand sorted and the operators, joker and centre
    // already set up.
    Post(eMsg::ePlayCardStage);
}

void Gin13PlayCardStage::end() { ENGINE_SLOT(Gin13PlayCardStage, end); }

// ---- the declared card's throw ----

int32_t Gin13ThrowCardStage::stageName() {
    ENGINE_SLOT(Gin13ThrowCardStage, stageName);
    return static_cast<int32_t>(eGameStage::eThrowCard);
}

// Clears away the turn's timers, overtime sound, blinking card and point info before the throw
// starts, so they do not run on beneath it.
void Gin13ThrowCardStage::begin() {
    ENGINE_SLOT(Gin13ThrowCardStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    Gin13Rummy& game = Game();
    ThrowCardAni* ani = NewStageObject(stageName())->AddComponent<ThrowCardAni>();
    mAni = ani;
    if (auto* heads = view->GetFunctionModel<GinHeadBase>()) heads->DisableAllHeadTimerAndOverTimeAudio();
    if (view->GetFunctionModel<GinThrowCardBlink>()) GinThrowCardBlink::DisableBlinkCard();
    view->EnableGinKikeInfo(false, game_view::kNoPointChange, "");
    const std::string thrower = game.mDeclareShowData ? game.mDeclareShowData->id() : std::string();
    // Without declare data the throw is still set up, with -1 as the card.
    const int32_t card = game.mDeclareShowData ? game.mDeclareShowData->declarecard() : -1;
    // True when the local player is the declared winner; with no winner known it is false.
    const bool ownWin = game.mWiner && *game.mWiner == RoleInfo::Instance().mSelfId();
    const bool inHand = GlobalData::Instance()
                            .GetSingleData<DeclareInfo>(static_cast<int32_t>(eGlobalData::eDeclareInfo))
                            ->mThrowCardInHand;
    // The finish callback is empty on purpose of flow: this stage does not start the next one, so
    // something outside it has to ask for the declare stage.
    ani->Init(thrower, card, ownWin, true, [] {}, inHand);
    ani->DoAni(view->Parts());
}

void Gin13ThrowCardStage::end() {
    ENGINE_SLOT(Gin13ThrowCardStage, end);
    // The handle is empty when begin() found no view, or when end() has already run.
    if (!mAni) return;
    mAni->DownAni();
    DestroyOwner(mAni);
}

// ---- declaring ----

Gin13DeclareStage::~Gin13DeclareStage() {
    if (MsgMgr::HasInstance()) Unregister();
}

int32_t Gin13DeclareStage::stageName() {
    ENGINE_SLOT(Gin13DeclareStage, stageName);
    return static_cast<int32_t>(eGameStage::eDeclare);
}

// Starts the declare clock on the heads of players still declaring, then listens for declare
// messages. The badge refresh at the end covers the state as it stands on entry, before any
// message has come.
void Gin13DeclareStage::begin() {
    ENGINE_SLOT(Gin13DeclareStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    Gin13Rummy& game = Game();
    std::shared_ptr<IGameViewHead> heads = view->Parts().gameHead;
    auto& seats = game.mWarpPlayers();
    for (int i = 0; i < seats.Count(); ++i) {
        const auto& seat = seats[i];
        // Seats that are not declaring, and seats with no player, get no clock. The player test
        // must come before the id is read from it below.
        if (seat->mActionState() != ePlayerActionState::eDeclaring || !seat->mGamePlayer) continue;
        const std::string& id = seat->mGamePlayer->info().roleid();
        std::shared_ptr<GameViewHeadInfo> head = heads ? heads->GetHeadInfoById(id) : nullptr;
        if (!head) {
            // One missing head is logged and skipped so that the remaining seats still get their
            // clocks.
            CustomDebug::LogError("当前牌局没有此头像:" + id);
            continue;
        }
        if (!seat->mGamePlayer->info().iswatcher()) head->ShowTime(mDeclareTime);
    }
    // A local winner has nothing to wait for but the others, so the label shows at once. Another
    // player sees it when the reply to their own declaration arrives in HandleMsg.
    if (game.mWiner && *game.mWiner == RoleInfo::Instance().mSelfId()) ShowWaitLabel();
    for (eMsg ms : {eMsg::eGameDeclarCallBack, eMsg::eRivalDeclared}) {
        MsgMgr::Instance().Regist(ms, this);
        // Each registered message is recorded, and Unregister walks this list; a message added to
        // the loop is thus released without further changes.
        mMs.push_back(ms);
    }
    FreshHeadState();
}

// A rival's declaration changes badges alone, while the declare callback also brings up the
// waiting label.
bool Gin13DeclareStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13DeclareStage, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eRivalDeclared) {
        FreshHeadState();
    } else if (ms == eMsg::eGameDeclarCallBack) {
        ShowWaitLabel();
        FreshHeadState();
    }
    return false;
}

engine::Text* Gin13DeclareStage::WaitLabel() const {
    ENGINE_SLOT(Gin13DeclareStage, WaitLabel);
    return mTxt.Get();
}

void Gin13DeclareStage::FreshHeadState() {
    ENGINE_SLOT(Gin13DeclareStage, FreshHeadState);
    if (const auto& fresh = Gin13StageHooks::Get().freshHeadState) fresh();
}

// One label for the stage: every showing reuses it, so repeated declare
// replies never pile labels up beside the clock.
void Gin13DeclareStage::ShowWaitLabel() {
    ENGINE_SLOT(Gin13DeclareStage, ShowWaitLabel);
    game_view* view = game_view::mIns();
    if (!view || !view->Clock_tr) return;
    engine::RectTransform* clock = view->Clock_tr;
    if (!mTxt) {
        engine::GameObject* parent = clock->gameObject()->parent();
        engine::GameObject* ob = engine::Template::Instantiate(kWaitTemplate, parent);
        if (!ob) {
            CustomDebug::LogError(std::string("no waiting label template: ") + kWaitTemplate);
            return;
        }
        // The text may sit on the template's root or on a child; the root is tried first.
        engine::Text* txt = ob->GetComponent<engine::Text>();
        if (!txt) txt = ob->GetComponentInChildren<engine::Text>(true);
        if (!txt) {
            CustomDebug::LogError("the waiting label holds no text");
            // The new object is destroyed because mTxt was not set: the next call would
            // instantiate another and leave this one behind.
            engine::World::Instance().Destroy(ob);
            return;
        }
        mTxt = txt;
        txt->gameObject()->SetSiblingIndex(clock->gameObject()->GetSiblingIndex() + 1);
    }
    engine::Text* txt = mTxt.Get();
    engine::GameObject* ob = txt->gameObject();
    // Undoes HideWaitLabel, which scales this same holder to zero; without it a reused label would
    // stay invisible.
    if (engine::RectTransform* holder = engine::RectTransform::Of(ob->parent())) {
        holder->anchoredPosition = glm::vec2(0.f, kLabelY);
        holder->localScale = glm::vec3(1.f);
    }
    const std::string base = Localization::GetStr("TIPS_PJ_009");
    // The callbacks hold a handle rather than the raw pointer, so one that fires after the label
    // is destroyed does nothing.
    engine::Handle<engine::Text> h(txt);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Each step waits first and writes after. With a dot time of t, the bare text is written at t,
    // one dot at 2t, two at 3t and three at 4t, then the loop restarts; until the first t passes
    // the label keeps the text it had.
    for (const char* dots : {"", ".", "..", "..."}) {
        const std::string text = base + dots;
        seq.AppendInterval(game_view::kWaitDotTime);
        seq.AppendCallback([h, text] {
            if (h) h->SetText(text);
        });
    }
    // The loop is endless, so it needs an outside stop: the link ties it to the label's object,
    // and HideWaitLabel clears it through SingleAnimation.
    seq.SetLoops(-1, engine::LoopType::Restart).SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

// Hides by scale and keeps the object, so mTxt stays valid for the next showing. Before the first
// showing there is nothing to hide.
void Gin13DeclareStage::HideWaitLabel() {
    ENGINE_SLOT(Gin13DeclareStage, HideWaitLabel);
    if (!mTxt) return;
    engine::GameObject* ob = mTxt->gameObject();
    if (engine::RectTransform* holder = engine::RectTransform::Of(ob->parent())) holder->localScale = glm::vec3(0.f);
    SingleAnimation::Get(ob).ClearAni(false);
}

void Gin13DeclareStage::Unregister() {
    ENGINE_SLOT(Gin13DeclareStage, Unregister);
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    // Emptying the list makes a second call harmless, which matters because both end() and the
    // destructor call this.
    mMs.clear();
}

// Messages are released and the label hidden before the view check, so that a closed table does
// not leave the stage registered.
void Gin13DeclareStage::end() {
    ENGINE_SLOT(Gin13DeclareStage, end);
    Unregister();
    HideWaitLabel();
    game_view* view = game_view::mIns();
    if (!GameStageUtil::GameViewExists() || !view) return;
    if (view->selfDeclare_tr) {
        SingleAnimation::Get(view->selfDeclare_tr->gameObject()).ClearAni(false);
        view->selfDeclare_tr->gameObject()->SetActive(false);
    }
    if (view->MaskImge_tr) view->MaskImge_tr->gameObject()->SetActive(false);
}

// ---- the end of the round ----

Gin13EndEffectStage::~Gin13EndEffectStage() {
    if (MsgMgr::HasInstance()) Unregister();
}

int32_t Gin13EndEffectStage::stageName() {
    ENGINE_SLOT(Gin13EndEffectStage, stageName);
    return static_cast<int32_t>(eGameStage::eEndEffect);
}

// Clears the table, then runs the closing effect on an object of its own; whichever way the effect
// is timed, Done() carries on from there.
void Gin13EndEffectStage::begin() {
    ENGINE_SLOT(Gin13EndEffectStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    if (auto* hints = view->GetFunctionModel<Gin13GuidModel>()) hints->EndHints();
    // Paired with HideHandCard(true) in end(); a new way out of this stage must still pass through
    // end() to reverse it.
    view->HideHandCard(false);
    if (const auto& heads = view->Parts().gameHead) heads->DisableAllHeadTimerAndOverTimeAudio();
    view->DisableAllTableThing();
    view->ShowGameCenter(false);
    view->DisableTopUIs();
    Post(eMsg::eFreshPlayer);
    engine::GameObject* ob = NewStageObject(stageName());
    mEffect = ob;
    if (const auto& play = Gin13StageHooks::Get().playEndEffect) {
        play(ob, [this] { Done(); });
        return;
    }
    engine::Sequence wait = engine::Tweens::NewSequence();
    wait.InsertCallback(Gin13StageHooks::kEffectTime, [this] { Done(); });
    wait.SetLink(ob);
}

// In the tutorial the board waits for a message back, and the rank update is not considered.
// Otherwise the board starts at once and the rank update may follow it.
void Gin13EndEffectStage::Done() {
    ENGINE_SLOT(Gin13EndEffectStage, Done);
    if (InTutorial()) {
        // Registers before posting, so that an answer sent from within the post is not missed.
        MsgMgr::Instance().Regist(eMsg::eTutorialTriggerToLocal, this);
        mRegistered_ = true;
        Post(eMsg::eTutorialTriggerFromLocal);
        return;
    }
    Play(eGameStage::eJieSuan);
    const auto& pending = Gin13StageHooks::Get().rankUpdatePending;
    if (pending && pending()) {
        // Opens the rank view 3 seconds after the board is asked for. The sequence is not linked
        // to the stage's object and its callback captures nothing, so leaving this stage does not
        // cancel it.
        engine::Sequence later = engine::Tweens::NewSequence();
        later.InsertCallback(kRankUpdateDelay, [] {
            auto opened = UIManager::Instance().OpenView("rankUpdate_view");
            if (!opened) CustomDebug::LogError("the rank update did not open: " + opened.error().message);
        });
    }
}

bool Gin13EndEffectStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13EndEffectStage, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eTutorialTriggerToLocal) Play(eGameStage::eJieSuan);
    return false;
}

void Gin13EndEffectStage::Unregister() {
    ENGINE_SLOT(Gin13EndEffectStage, Unregister);
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eTutorialTriggerToLocal, this);
    mRegistered_ = false;
}

// Destroying the effect object also ends the fallback wait linked to it. The hand is restored only
// if the table view is still there.
void Gin13EndEffectStage::end() {
    ENGINE_SLOT(Gin13EndEffectStage, end);
    Unregister();
    if (GameStageUtil::GameViewExists() && game_view::mIns()) game_view::mIns()->HideHandCard(true);
    if (mEffect) engine::World::Instance().Destroy(mEffect.Get());
    mEffect = nullptr;
}

Gin13PoolEndEffectStage::~Gin13PoolEndEffectStage() {
    if (MsgMgr::HasInstance()) Unregister();
}

// Shares its id with Gin13EndEffectStage, so Play(eEndEffect) reaches whichever of the two the
// machine was filled with.
int32_t Gin13PoolEndEffectStage::stageName() {
    ENGINE_SLOT(Gin13PoolEndEffectStage, stageName);
    return static_cast<int32_t>(eGameStage::eEndEffect);
}

// The pool round has no effect object and does not use the playEndEffect hook: it clears the table
// and waits 2 seconds before the board or the tutorial's trigger.
void Gin13PoolEndEffectStage::begin() {
    ENGINE_SLOT(Gin13PoolEndEffectStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    if (auto* hints = view->GetFunctionModel<Gin13GuidModel>()) hints->EndHints();
    view->HideHandCard(false);
    if (const auto& heads = view->Parts().gameHead) heads->DisableAllHeadTimerAndOverTimeAudio();
    view->DisableAllTableThing();
    view->DisableTopUIs();
    Post(eMsg::eFreshPlayer);
    mEffect = engine::Tweens::NewSequence();
    mHasEffect_ = true;
    // The callback uses this and the sequence is linked to no object, so end() has to kill it.
    mEffect.InsertCallback(kWait, [this] {
        if (!InTutorial()) {
            Play(eGameStage::eJieSuan);
            return;
        }
        MsgMgr::Instance().Regist(eMsg::eTutorialTriggerToLocal, this);
        mRegistered_ = true;
        Post(eMsg::eTutorialTriggerFromLocal);
    });
}

bool Gin13PoolEndEffectStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13PoolEndEffectStage, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eTutorialTriggerToLocal) Play(eGameStage::eJieSuan);
    return false;
}

void Gin13PoolEndEffectStage::Unregister() {
    ENGINE_SLOT(Gin13PoolEndEffectStage, Unregister);
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eTutorialTriggerToLocal, this);
    mRegistered_ = false;
}

void Gin13PoolEndEffectStage::end() {
    ENGINE_SLOT(Gin13PoolEndEffectStage, end);
    Unregister();
    if (Gin13Rummy::HasInstance()) {
        auto& seats = Game().mWarpPlayers();
        // Lost points belong to the round just finished; clearing them for every seat keeps them
        // out of the next one.
        for (int i = 0; i < seats.Count(); ++i) seats[i]->mLostPoint = 0;
    }
    // The flag tells a started sequence from the empty member left when begin() returned early.
    if (mHasEffect_) mEffect.Kill(false);
    mHasEffect_ = false;
}

// ---- the boards ----

int32_t Gin13JieSuanStage::stageName() {
    ENGINE_SLOT(Gin13JieSuanStage, stageName);
    return static_cast<int32_t>(eGameStage::eJieSuan);
}

// Hands the board its own copy of the game-over data, so the board does not depend on the game
// keeping it. With no such data the board opens on an empty result.
void Gin13JieSuanStage::begin() {
    ENGINE_SLOT(Gin13JieSuanStage, begin);
    Post(eMsg::eJiesuanViewOpen);
    SettleBoardBase::JieSuanData data{.mShowTitle = true, .mNeedAni = true, .mCloseDestory = false, .mOverData = {}};
    if (Game().mGameOverData) data.mOverData = *Game().mGameOverData;
    jiesuan_view::OpenView(std::move(data));
    // Closing the table here is why the end methods of other stages test for the view before
    // touching it.
    UIManager::Instance().CloseView(game_view::kViewName);
}

void Gin13JieSuanStage::end() { ENGINE_SLOT(Gin13JieSuanStage, end); }

int32_t Gin13PRIXJieSuanStage::stageName() {
    ENGINE_SLOT(Gin13PRIXJieSuanStage, stageName);
    return static_cast<int32_t>(eGameStage::eJieSuan);
}

// Same steps as Gin13JieSuanStage::begin, but opens the tournament board; a change to the data
// passed there probably belongs here too.
void Gin13PRIXJieSuanStage::begin() {
    ENGINE_SLOT(Gin13PRIXJieSuanStage, begin);
    Post(eMsg::eJiesuanViewOpen);
    SettleBoardBase::JieSuanData data{.mShowTitle = true, .mNeedAni = true, .mCloseDestory = false, .mOverData = {}};
    if (Game().mGameOverData) data.mOverData = *Game().mGameOverData;
    jiesuan_prix_view::OpenView(std::move(data));
    UIManager::Instance().CloseView(game_view::kViewName);
}

void Gin13PRIXJieSuanStage::end() { ENGINE_SLOT(Gin13PRIXJieSuanStage, end); }

// ---- the start countdown ----

int32_t Gin13CountDownStage::stageName() {
    ENGINE_SLOT(Gin13CountDownStage, stageName);
    return static_cast<int32_t>(eGameStage::eEnterGame);
}

void Gin13CountDownStage::begin() {
    ENGINE_SLOT(Gin13CountDownStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    engine::Text* txt = view->NotifyBegin_txt;
    if (!txt) return;
    txt->rectTransform()->localScale = glm::vec3(1.f);
    Post(eMsg::eFreshPlayer);
    const int32_t count = Game().mNotifyBeginData ? Game().mNotifyBeginData->countdown() : 0;
    // A count of zero or less sets up no loop. The check is needed because SetLoops takes -1 as
    // endless.
    if (count <= 0) return;
    // Shared so that all copies of the callback count down the same number across the loops.
    auto left = std::make_shared<int32_t>(count);
    engine::Handle<engine::Text> h(txt);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Writes first, then lowers the count. A count of 3 shows 3 at once, 2 after one second and 1
    // after two; the sequence finishes at three seconds with 1 still on the label until end()
    // hides it.
    seq.AppendCallback([h, left] {
        if (h) h->SetText(std::to_string(*left));
        --*left;
    });
    seq.AppendInterval(1.0);
    seq.SetLoops(count, engine::LoopType::Restart).SetLink(txt->gameObject());
    SingleAnimation::Get(txt->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void Gin13CountDownStage::end() {
    ENGINE_SLOT(Gin13CountDownStage, end);
    if (!GameStageUtil::GameViewExists() || !game_view::mIns()) return;
    if (engine::Text* txt = game_view::mIns()->NotifyBegin_txt) txt->rectTransform()->localScale = glm::vec3(0.f);
}

// ---- the machines ----

Gin13GameStageMgr::Gin13GameStageMgr() {
    ENGINE_SLOT_CTOR(Gin13GameStageMgr);
    // The qualified name states what holds in a constructor anyway: a derived InitStage is not
    // reached from here. That is why the pool and tournament constructors call their own.
    Gin13GameStageMgr::InitStage();
}

void Gin13GameStageMgr::FillStages(std::unique_ptr<IGameStage> endEffect, std::unique_ptr<IGameStage> settle) {
    ENGINE_SLOT(Gin13GameStageMgr, FillStages, endEffect, settle);
    // Needed because a derived machine fills the list twice: the base constructor puts in the
    // points stages, then its own InitStage replaces them.
    mStages.clear();
    mStages.push_back(std::make_unique<Gin13EnterGameStage>());
    mStages.push_back(std::make_unique<Gin13WaitRivalStage>());
    mStages.push_back(std::make_unique<Gin13DealingCardStage>());
    mStages.push_back(std::make_unique<Gin13PlayCardStage>());
    mStages.push_back(std::make_unique<Gin13ThrowCardStage>());
    mStages.push_back(std::make_unique<Gin13DeclareStage>());
    mStages.push_back(std::move(endEffect));
    mStages.push_back(std::move(settle));
}

void Gin13GameStageMgr::InitStage() {
    ENGINE_SLOT(Gin13GameStageMgr, InitStage);
    FillStages(std::make_unique<Gin13EndEffectStage>(), std::make_unique<Gin13JieSuanStage>());
}

IGameStage* Gin13GameStageMgr::GetStage(int32_t stage) {
    ENGINE_SLOT(Gin13GameStageMgr, GetStage, stage);
    // Looks up by stageName(), not by position, and the first match wins, so two stages with the
    // same id must not share a list.
    for (const auto& s : mStages)
        if (s && s->stageName() == stage) return s.get();
    static constexpr const char* kNames[] = {"eEnterGame", "eWaitRival", "eDealingCard", "ePlayCard",
                                             "eThrowCard", "eDeclare",   "eEndEffect",   "eJieSuan"};
    // The names serve the log alone and rely on the enum's order. Index 5 is logged as eDeclare,
    // while 12 is outside the table and is logged as the number.
    const std::string name = stage >= 0 && stage < 8 ? kNames[stage] : std::to_string(stage);
    CustomDebug::LogError("没有对应的stage:" + name);
    return nullptr;
}

// Recovery starts from the entering stage whatever the round's state, so the view is opened and
// the camera placed again.
int32_t Gin13GameStageMgr::GetRecoverStage() {
    ENGINE_SLOT_OVERRIDE(Gin13GameStageMgr, StageMgrBase, GetRecoverStage);
    return static_cast<int32_t>(eGameStage::eEnterGame);
}

Gin13PoolGameStageMgr::Gin13PoolGameStageMgr() {
    ENGINE_SLOT_CTOR(Gin13PoolGameStageMgr);
    Gin13PoolGameStageMgr::InitStage();
}

void Gin13PoolGameStageMgr::InitStage() {
    ENGINE_SLOT_OVERRIDE(Gin13PoolGameStageMgr, Gin13GameStageMgr, InitStage);
    FillStages(std::make_unique<Gin13PoolEndEffectStage>(), std::make_unique<Gin13JieSuanStage>());
}

Gin13PRIXGameStageMgr::Gin13PRIXGameStageMgr() {
    ENGINE_SLOT_CTOR(Gin13PRIXGameStageMgr);
    Gin13PRIXGameStageMgr::InitStage();
}

void Gin13PRIXGameStageMgr::InitStage() {
    ENGINE_SLOT_OVERRIDE(Gin13PRIXGameStageMgr, Gin13GameStageMgr, InitStage);
    FillStages(std::make_unique<Gin13PRIXEndEffectStage>(), std::make_unique<Gin13PRIXJieSuanStage>());
}

void InstallGin13Stages() {
    ENGINE_SLOT_STATIC(poke, InstallGin13Stages);
    auto install = [](eGin13Table table, std::function<std::shared_ptr<IGameStageMgr>()> stage) {
        // Starts from the makers already set for this table and swaps in the stage maker alone.
        Gin13TableMakers makers = Gin13EntryBase::GetMakers(table);
        makers.stage = std::move(stage);
        Gin13EntryBase::SetMakers(table, std::move(makers));
    };
    install(eGin13Table::Points, [] { return std::make_shared<Gin13GameStageMgr>(); });
    install(eGin13Table::Pool, [] { return std::make_shared<Gin13PoolGameStageMgr>(); });
    install(eGin13Table::Prix, [] { return std::make_shared<Gin13PRIXGameStageMgr>(); });
}

}  // namespace poke
