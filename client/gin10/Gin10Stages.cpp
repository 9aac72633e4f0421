// The 10-card gin table's round as six stages: entering, waiting, dealing,
// playing, the declared card's throw and the end effect that hands the table
// to the round settlement board. Nothing ticks: stages work in begin and end,
// on bus messages and in tween callbacks.
#include "client/gin10/Gin10Stages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/DealingCardAni.h"
#include "client/table/GinHeadBase.h"
#include "client/table/GinPokeMono.h"
#include "client/table/NotifyPickCard.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableCamera.h"
#include "client/table/TableCues.h"
#include "client/table/ThrowCardAni.h"
#include "client/table/game_view.h"
#include "client/ui/MultiAnimation.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The one hook set behind Get and Set. As a local static it is built on first use, so it does not
// depend on the order in which globals are initialised.
Gin10StageHooks& InstalledHooks() {
    static Gin10StageHooks hooks;
    return hooks;
}

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// An unset hook means no tutorial.
bool InTutorial() {
    const auto& is = Gin10Rummy::GetHooks().isInTutorial;
    return is && is();
}

// The gin hook decides when it is set, even if it disagrees with the general one; the general
// answer is just the fallback.
bool InGinTutorial() {
    const auto& is = Gin10StageHooks::Get().isGinTutorial;
    return is ? is() : InTutorial();
}

// The way stage callbacks move the table on. They can fire when the controller or its stage
// manager is already gone, and then nothing happens.
void Play(eGinRummyStage id) {
    if (Gin10Rummy::HasInstance() && Gin10Rummy::Instance().mStage)
        Gin10Rummy::Instance().mStage->PlayStage(static_cast<int32_t>(id));
}

// The open table view, or none (logged by the check).
game_view* CheckedView() {
    if (!GameStageUtil::CheckGameView()) return nullptr;
    return game_view::mIns();
}

// Named after the stage number, so the object for id 2 is called "2".
engine::GameObject* NewStageObject(int32_t id) { return engine::World::Instance().CreateObject(std::to_string(id)); }

// Clears the tweens tracked on the object before destroying it. The handle ends up null, so a
// second call does nothing.
void DestroyObject(engine::Handle<engine::GameObject>& ob) {
    if (ob) {
        if (auto* anis = ob->GetComponent<MultiAnimation>()) anis->ClearAni(false);
        engine::World::Instance().Destroy(ob.Get());
    }
    ob = nullptr;
}

// Getter and setter both go through a handle, so a transform destroyed in mid-move reads as 0 and
// is no longer written.
engine::Tween AnchorYTo(engine::RectTransform* rt, float y, double time) {
    engine::Handle<engine::RectTransform> h(rt);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                              [h](float v) {
                                  if (h) h->anchoredPosition.y = v;
                              },
                              y, time);
}

// Starts from the given alpha, whatever the group shows at that moment.
engine::Tween FadeTo(engine::CanvasGroup* group, float from, float to, double time) {
    engine::Handle<engine::CanvasGroup> h(group);
    return engine::Tweens::Value<float>(from, to, time, [h](float a) {
        if (h) h->alpha = a;
    });
}

// Adds the group when it is missing, so the result is null only for a null transform.
engine::CanvasGroup* CanvasGroupOf(engine::RectTransform* rt) {
    if (!rt) return nullptr;
    engine::GameObject* ob = rt->gameObject();
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    return group ? group : ob->AddComponent<engine::CanvasGroup>();
}

void SetShown(engine::RectTransform* rt, bool shown) {
    if (rt) rt->gameObject()->SetActive(shown);
}

}  // namespace

// Replaces the whole set. To change one hook, copy Get, alter the copy and pass it back, or the
// others are lost.
void Gin10StageHooks::Set(Gin10StageHooks hooks) {
    ENGINE_SLOT_STATIC(Gin10StageHooks, Set, hooks);
    InstalledHooks() = std::move(hooks);
}

const Gin10StageHooks& Gin10StageHooks::Get() {
    ENGINE_SLOT_STATIC(Gin10StageHooks, Get);
    return InstalledHooks();
}

// ---- entering ----

Gin10EnterGameStage::~Gin10EnterGameStage() {
    // Covers a stage destroyed without end having run; end clears the flag, so the bus is not
    // asked twice. The instance test avoids using the bus after it has gone.
    if (mRegistered_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGin10GameBegin, this);
}

int32_t Gin10EnterGameStage::stageName() {
    ENGINE_SLOT(Gin10EnterGameStage, stageName);
    return static_cast<int32_t>(eGinRummyStage::eEnterGame);
}

// Subscribes first, then opens the table. The normal path also clears the reconnect mark, after
// the entry has been handled; the tutorial path leaves it and runs the tutorial's own setup once
// the view has been opened.
void Gin10EnterGameStage::begin() {
    ENGINE_SLOT(Gin10EnterGameStage, begin);
    MsgMgr::Instance().Regist(eMsg::eGin10GameBegin, this);
    mRegistered_ = true;
    Gin10Rummy& game = Gin10Rummy::Instance();
    if (!InGinTutorial()) {
        Post(eMsg::eFreshPlayer);
        ResponseEnterGame();
        if (game.mEnterInfo) game.mEnterInfo->set_reconnect(false);
        return;
    }
    ResponseEnterGame();
    if (const auto& init = Gin10StageHooks::Get().initTutorial) init();
    // Tests the general tutorial, not the gin one tested above, so a gin tutorial alone does not
    // post the view.
    if (InTutorial()) Post(eMsg::eGetGameViewIns, game_view::mIns());
}

// Runs from begin and again for each eGin10GameBegin message while the stage is subscribed. The
// general tutorial keeps its other views open; otherwise all are closed before the table view
// opens. A failed open is logged, but the camera still moves and the waiting stage still follows.
void Gin10EnterGameStage::ResponseEnterGame() {
    ENGINE_SLOT(Gin10EnterGameStage, ResponseEnterGame);
    if (!InTutorial()) UIManager::Instance().CloseAll();
    auto opened = UIManager::Instance().OpenView(game_view::kViewName);
    if (!opened) CustomDebug::LogError("failed to open the gin table view: " + opened.error().message);
    // One camera move at a time: a second entry restarts it.
    if (mHasTween_) mTween_.Kill(false);
    mTween_ = engine::Tweens::NewSequence();
    mHasTween_ = true;
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    TableCamera::TweenToGame(mTween_, kCameraTime);
    scene.EnableChair(std::vector<int32_t>{0, 3});
    // Set at the camera move's duration, so waiting begins as the camera arrives.
    mTween_.InsertCallback(kCameraTime, [] { Play(eGinRummyStage::eWaitRival); });
}

// Returns true for the message it handles, unlike the dealing stage, which returns false for all.
bool Gin10EnterGameStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin10EnterGameStage, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eGin10GameBegin) return false;
    ResponseEnterGame();
    return true;
}

// The tween is killed before the camera snaps, so a half-finished move cannot pull it away again.
// Leaving early therefore gives the same camera position as letting the move finish.
void Gin10EnterGameStage::end() {
    ENGINE_SLOT(Gin10EnterGameStage, end);
    if (mHasTween_) mTween_.Kill(false);
    mHasTween_ = false;
    TableCamera::SnapToGame();
    Post(eMsg::eEnterGameStageEnd);
    Post(eMsg::eFreshPlayer);
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eGin10GameBegin, this);
    mRegistered_ = false;
}

// ---- dealing ----

Gin10DealingCardStage::~Gin10DealingCardStage() {
    if (MsgMgr::HasInstance()) Unregister();
}

int32_t Gin10DealingCardStage::stageName() {
    ENGINE_SLOT(Gin10DealingCardStage, stageName);
    return static_cast<int32_t>(eGinRummyStage::eDealingCard);
}

// Builds the deal from the begin message and the hand, then lets DealingCardAni play it. Without a
// begin message the stage object exists but nothing is dealt and nothing is subscribed.
void Gin10DealingCardStage::begin() {
    ENGINE_SLOT(Gin10DealingCardStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    if (view->Coin_txt) {
        if (NumberShowAni* coin = NumberShowAni::Get(view->Coin_txt->gameObject())) coin->ShowAni(false);
    }
    engine::GameObject* ob = NewStageObject(stageName());
    mOb_ = ob;
    DealingCardAni* ani = ob->AddComponent<DealingCardAni>();
    mAni_ = ani;
    Gin10Rummy& game = Gin10Rummy::Instance();
    if (!game.mGameBeginInfo) {
        CustomDebug::LogError("mGameBeign info is null,cannot dealing card");
        return;
    }
    DealingInfo info;
    const std::string& banker = game.mGameBeginInfo->bankerid();
    std::shared_ptr<WarpPlayer> dealer = game.GetPlayerById(banker);
    if (!dealer || !dealer->mGamePlayer) {
        CustomDebug::LogError("failed to find the gin dealer: no seat holds " + banker);
        // With no seat for the banker's id the deal starts from the own seat, and from position 0
        // if that has no player either, so the animation can still run.
        dealer = game.mSelfPlayer();
    }
    info.BankerPosId = dealer && dealer->mGamePlayer ? dealer->mGamePlayer->pos() : 0;
    info.FirstCardId = game.mGameBeginInfo->firstcardid();
    info.Joker = -1;
    info.mCards = game.mCards();
    // Subscribed before the deal starts: an empty hand ends the deal, and the stage, at once.
    MsgMgr::Instance().Regist(eMsg::eFreshTurn, this);
    mRegistered_ = true;
    Post(eMsg::eGin10GameBegin);
    // If a handler of the message just posted ends this stage, end destroys the object and clears
    // mAni_. The local ani would then point at a destroyed component, so the member is tested
    // before ani is used.
    if (!mAni_) return;
    ani->Init(std::move(info), view->Parts(), view->Parts().dealtJoker);
    // Captures nothing, so it does not matter whether this stage still exists when the deal
    // finishes. The tutorial is refreshed after the change to the playing stage, not before.
    ani->Play([] {
        Play(eGinRummyStage::ePlayCard);
        if (InTutorial()) Post(eMsg::eRefreshTutorial);
    });
}

// A turn that arrives while cards are still flying cuts the deal short and goes straight to
// playing. False is returned even then.
bool Gin10DealingCardStage::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin10DealingCardStage, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshTurn) Play(eGinRummyStage::ePlayCard);
    return false;
}

// Shared by end and the destructor; the flag makes the second call harmless.
void Gin10DealingCardStage::Unregister() {
    ENGINE_SLOT(Gin10DealingCardStage, Unregister);
    if (mRegistered_) MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
    mRegistered_ = false;
}

// Unsubscribes first, so a turn message cannot ask for the playing stage again during the cleanup.
// The animation is shut down while its component still exists, then the object goes.
void Gin10DealingCardStage::end() {
    ENGINE_SLOT(Gin10DealingCardStage, end);
    Unregister();
    if (mAni_) mAni_->DownDealingAni();
    mAni_ = nullptr;
    DestroyObject(mOb_);
}

// ---- playing ----

int32_t Gin10PlayCard::stageName() {
    ENGINE_SLOT(Gin10PlayCard, stageName);
    return static_cast<int32_t>(eGinRummyStage::ePlayCard);
}

// The card operators are set up before the sorted hand is handed over, and ePlayCardStage is
// posted last, when the hand, buttons and table centre are in place.
void Gin10PlayCard::begin() {
    ENGINE_SLOT(Gin10PlayCard, begin);
    game_view* view = CheckedView();
    if (!view) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    // Spacing is the card range's width divided by kSpacingDivisor; with no range it is 0.
    const float width = view->cardRange_tr ? view->cardRange_tr->rect().width : 0.f;
    view->InitCardOperatorAndGroupOperator(&game, width / kSpacingDivisor);
    std::vector<GinPokeData> cards = game.mCards();
    // Works on a copy, so the controller's hand changes only through SetCards. The sort is stable:
    // values 5, 3, 5 become 3, 5, 5 with the two fives in their former order.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const GinPokeData& a, const GinPokeData& b) { return a.mValueNoStack < b.mValueNoStack; });
    game.SetCards(cards);
    if (auto* btns = view->GetFunctionModel<Gin10BtnsListener>()) btns->EnableOnlyRunningBtns(true);
    view->ShowGameCenter(true);
    Post(eMsg::ePlayCardStage);
}

// The stage holds no object or subscription of its own, so there is nothing to release.
void Gin10PlayCard::end() { ENGINE_SLOT(Gin10PlayCard, end); }

// ---- the declared card's throw ----

int32_t Gin10ThrowCardStage::stageName() {
    ENGINE_SLOT(Gin10ThrowCardStage, stageName);
    return static_cast<int32_t>(eGinRummyStage::eThrowCard);
}

// Clears the head timers and the blinking card, then plays the declared card's throw; its callback
// leads to the end effect.
void Gin10ThrowCardStage::begin() {
    ENGINE_SLOT(Gin10ThrowCardStage, begin);
    game_view* view = game_view::mIns();
    if (!GameStageUtil::GameViewExists() || !view) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    engine::GameObject* ob = NewStageObject(stageName());
    mOb_ = ob;
    ThrowCardAni* ani = ob->AddComponent<ThrowCardAni>();
    if (const auto& heads = view->Parts().gameHead) heads->DisableAllHeadTimerAndOverTimeAudio();
    if (view->GetFunctionModel<GinThrowCardBlink>()) GinThrowCardBlink::DisableBlinkCard();
    // Without a show time record the throw still runs, with an empty id and card -1.
    const std::string thrower = game.mRivalShowTime ? game.mRivalShowTime->id() : std::string();
    const int32_t card = game.mRivalShowTime ? game.mRivalShowTime->declarecard() : -1;
    bool ownWin = false;
    // The round settlement is the preferred source for the winner. The fallback also requires a
    // non-empty winner id, so a reply that has not arrived does not count as an own win.
    if (game.mCurGinRoundJiesuanData) {
        ownWin = game.mCurGinRoundJiesuanData->isOwnWin;
    } else {
        // The show time came before the round settlement: the declare reply names the winner.
        ownWin = !game.mWiner.empty() && RoleInfo::Instance().isSelfId(game.mWiner);
        CustomDebug::LogError("failed to read the gin winner from the round settlement: none yet, the declare reply's is used");
    }
    ani->Init(thrower, card, ownWin, false, [] { Play(eGinRummyStage::eEndEffect); }, true);
    ani->DoAni(view->Parts());
}

void Gin10ThrowCardStage::end() {
    ENGINE_SLOT(Gin10ThrowCardStage, end);
    DestroyObject(mOb_);
}

// ---- the end effect ----

int32_t Gin10EndEffectStage::stageName() {
    ENGINE_SLOT(Gin10EndEffectStage, stageName);
    return static_cast<int32_t>(eGinRummyStage::eEndEffect);
}

// Null until LoadBoard has succeeded, and again once the board has been destroyed.
engine::GameObject* Gin10EndEffectStage::Board() const {
    ENGINE_SLOT(Gin10EndEffectStage, Board);
    return mJiesuan_.Get();
}

// Moves the hand under the settlement holder, then sets up a timeline: the board is loaded hidden
// at 0, heads and hand are arranged at kLayoutAt, the scene tilts at kTiltAt, and the board fades
// in and starts at kBoardAt. Loading comes first because the last step needs the board and its
// canvas group.
void Gin10EndEffectStage::begin() {
    ENGINE_SLOT(Gin10EndEffectStage, begin);
    game_view* view = CheckedView();
    if (!view) return;
    engine::GameObject* ob = NewStageObject(stageName());
    mOb_ = ob;
    // Serves only the duration logged when the board starts.
    mBeginTime = engine::Time::realtimeSinceStartup();
    // The stage object is kept from round to round. Without this reset, a failed load would leave
    // the previous round's board for StartBoard to find.
    mJiesuan_ = nullptr;
    mJiesuanCanvasGroup_ = nullptr;
    Post(eMsg::eJiesuanViewOpen);
    if (view->CardPos_tr && view->CardsJiesuanHold_tr) {
        engine::RectTransform* hand = view->CardPos_tr;
        // Position and rotation are read before the change of parent and written back after it, so
        // the fan does not jump on screen.
        const glm::vec3 pos = hand->position();
        const glm::quat rot = hand->rotation();
        hand->gameObject()->SetParent(view->CardsJiesuanHold_tr->gameObject());
        hand->SetPosition(pos);
        hand->SetRotation(rot);
        // Drawn under the board, which deals the same hand into its rows: the
        // fan would otherwise cover its deadwood row and countdown.
        if (view->JiesuanViewParent_tr) {
            engine::GameObject* holder = view->CardsJiesuanHold_tr->gameObject();
            engine::GameObject* board = view->JiesuanViewParent_tr->gameObject();
            // Indices compare only between siblings, hence the parent test. A holder at 5 with the
            // board at 3 is moved to 3; a holder at 2 is already below the board and stays.
            if (holder->parent() == board->parent() && holder->GetSiblingIndex() > board->GetSiblingIndex())
                holder->SetSiblingIndex(board->GetSiblingIndex());
        }
    }
    SetShown(view->Head3_tr, false);
    // A turn cue left up would stand over the board until the table layer fades.
    if (auto* warn = view->GetFunctionModel<GinShowPickWarn>()) {
        // The two markers are hidden one by one; a missing one is skipped.
        for (int i = 0; i < 2; ++i)
            if (NotifyPickCard* marker = warn->Marker(i)) marker->ShowEffect(false);
    }
    // Collects this stage's tweens on the stage object, where DestroyObject clears them when the
    // stage ends.
    MultiAnimation* tracked = MultiAnimation::Get(ob);
    if (engine::CanvasGroup* btns = CanvasGroupOf(view->OutBtns_tr)) tracked->ShowAni(FadeTo(btns, 1.f, 0.f, 1.0), false);

    // The later steps run after begin has returned, so they hold handles and test them: the view
    // may have been closed or the stage object destroyed by then.
    engine::Handle<game_view> hv(view);
    engine::Handle<engine::GameObject> tracker(ob);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0.0, [this] { LoadBoard(); });
    seq.InsertCallback(kLayoutAt, [this, hv, tracker] {
        if (!hv || !tracker) return;
        MultiAnimation* anis = MultiAnimation::Get(tracker.Get());
        if (hv->HeadParent_tr)
            anis->ShowAni(AnchorYTo(hv->HeadParent_tr, kHeadsY, 0.5).SetEase(engine::Ease::OutCirc), false);
        // Regroups the hand in the same step that slides the heads, ahead of the board's fade-in.
        RearrangeHand();
        if (engine::CanvasGroup* second = CanvasGroupOf(hv->secondView_tr))
            anis->ShowAni(FadeTo(second, 1.f, 0.f, 0.5), false);
    });
    seq.InsertCallback(kTiltAt, [hv, tracker] {
        if (!hv || !tracker) return;
        SetShown(hv->OutBtns_tr, false);
        SetShown(hv->secondView_tr, false);
        if (auto* canvas = hv->gameObject()->GetComponent<engine::Canvas>()) canvas->planeDistance = 1.f;
        SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
        engine::RectTransform* root = engine::RectTransform::Of(scene.mRoot());
        // Without a scene root the tilt is skipped; the board step is separate and still runs.
        if (!root) return;
        engine::Handle<engine::RectTransform> h(root);
        MultiAnimation* anis = MultiAnimation::Get(tracker.Get());
        // Moves the scene root to a fixed local position over one second, alongside the rotation
        // below.
        anis->ShowAni(engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                                         [h](glm::vec3 p) {
                                             if (h) h->SetLocalPosition(p);
                                         },
                                         glm::vec3(0.28f, 5.62f, 0.62f), 1.0),
                      false);
        // The start rotation is taken now and the end is 90 degrees about x. From an unrotated
        // root, t = 0.5 gives 45 degrees. Normalising keeps rounding errors out of the rotation.
        const glm::quat from = root->rotation();
        const glm::quat to = glm::quat(glm::radians(glm::vec3(90.f, 0.f, 0.f)));
        anis->ShowAni(engine::Tweens::Value<float>(0.f, 1.f, 1.0,
                                                   [h, from, to](float t) {
                                                       if (h) h->SetRotation(glm::normalize(glm::slerp(from, to, t)));
                                                   }),
                      false);
    });
    seq.InsertCallback(kBoardAt, [this, hv, tracker] {
        if (!hv || !tracker) return;
        MultiAnimation* anis = MultiAnimation::Get(tracker.Get());
        if (hv->CardsJiesuanHold_tr) anis->ShowAni(AnchorYTo(hv->CardsJiesuanHold_tr, kHandY, 0.5), false);
        // Skipped when the board failed to load; the hand still moves to its place.
        if (mJiesuanCanvasGroup_) anis->ShowAni(FadeTo(mJiesuanCanvasGroup_.Get(), 0.f, 1.f, 0.3), false);
        CustomDebug::LogWarning("rotate down use time :" +
                                std::to_string(engine::Time::realtimeSinceStartup() - mBeginTime));
        StartBoard();
    });
    // The timeline itself joins the tracked tweens, so ending the stage clears it along with the
    // fades. Its steps use this stage's members, so it must not run on without the stage.
    tracked->ShowAni(engine::Tween(seq.id()), false);
}

// Fills mJiesuan_ and mJiesuanCanvasGroup_. When the template is missing both stay null, and the
// later steps test for that.
void Gin10EndEffectStage::LoadBoard() {
    ENGINE_SLOT(Gin10EndEffectStage, LoadBoard);
    game_view* view = game_view::mIns();
    engine::RectTransform* parent = view ? view->JiesuanViewParent_tr : nullptr;
    engine::GameObject* board = engine::Template::Instantiate(kBoardTemplate, parent ? parent->gameObject() : nullptr);
    if (!board) {
        CustomDebug::LogError(std::string("failed to load the gin round board: no template ") + kBoardTemplate);
        return;
    }
    if (engine::RectTransform* rt = engine::RectTransform::Of(board)) {
        // Anchors at opposite corners with zero sizeDelta make the board exactly as large as its
        // parent: under a 1920 by 1080 parent it is 1920 by 1080. Depth, rotation and scale are
        // reset so that the template's own values do not show.
        rt->anchorMin = glm::vec2(0.f, 0.f);
        rt->anchorMax = glm::vec2(1.f, 1.f);
        rt->anchoredPosition = glm::vec2(0.f);
        rt->sizeDelta = glm::vec2(0.f);
        rt->SetLocalPosition(glm::vec3(rt->localPosition().x, rt->localPosition().y, 0.f));
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = glm::vec3(1.f);
    }
    mJiesuan_ = board;
    auto* group = board->GetComponent<engine::CanvasGroup>();
    if (!group) group = board->AddComponent<engine::CanvasGroup>();
    // Faded in once the camera has tilted down.
    group->alpha = 0.f;
    mJiesuanCanvasGroup_ = group;
}

// Orders the hand as the settlement record groups it. Melds 3 4 5 and 9 9 9 with deadwood K 2
// become 3 4 5 9 9 9 K 2; the deadwood keeps the record's order. Without a record the order stays
// as it was, but the cards are still recoloured and masked.
void Gin10EndEffectStage::RearrangeHand() {
    ENGINE_SLOT(Gin10EndEffectStage, RearrangeHand);
    if (!Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    const std::shared_ptr<ginJiesuanData>& record = game.mCurGinRoundJiesuanData;
    if (record) {
        // Melds first, group by group, then the deadwood at the fan's right end.
        std::vector<GinPokeData> cards;
        for (const auto& group : record->ownMeldGroupsDataList) cards.insert(cards.end(), group.begin(), group.end());
        cards.insert(cards.end(), record->ownDeadwoodGroupDataList.begin(), record->ownDeadwoodGroupDataList.end());
        game.SetCards(cards);
    }
    if (!CardOperatorManager::HasInstance()) return;
    CardOperatorManager& fan = CardOperatorManager::Instance();
    for (GinPokeMono* card : fan.CardObjects())
        if (card) card->SetTranseColor();
    fan.MaskAllCardsAction();
}

// Needs both the loaded board and the round record; if either is missing it returns and the card
// timers are left alone. A missing hook is only logged, and the timers are still closed.
void Gin10EndEffectStage::StartBoard() {
    ENGINE_SLOT(Gin10EndEffectStage, StartBoard);
    if (!Gin10Rummy::HasInstance() || !mJiesuan_) return;
    const std::shared_ptr<ginJiesuanData>& record = Gin10Rummy::Instance().mCurGinRoundJiesuanData;
    if (!record) return;
    if (const auto& start = Gin10StageHooks::Get().startSettlement) {
        start(mJiesuan_.Get(), record);
    } else {
        CustomDebug::LogError("failed to start the gin round board: no board is installed");
    }
    if (CardOperatorManager::HasInstance()) CardOperatorManager::Instance().CloseAllCardsTimer();
}

// mJiesuan_ is not cleared here, so Board still finds the board after the stage has ended.
void Gin10EndEffectStage::end() {
    ENGINE_SLOT(Gin10EndEffectStage, end);
    // The board stays under the table view; the next new game closes both.
    DestroyObject(mOb_);
}

// ---- the manager ----

Gin10GameStageMgr::Gin10GameStageMgr() {
    ENGINE_SLOT_CTOR(Gin10GameStageMgr);
    // Virtual calls inside a constructor do not reach derived classes; the qualified name makes
    // plain that this class's stages are the ones built.
    Gin10GameStageMgr::InitStage();
}

// Clearing first destroys stages from an earlier call, and the destructors of the entering and
// dealing stages take them off the message bus. The waiting stage is the one shared with the
// 13-card table.
void Gin10GameStageMgr::InitStage() {
    ENGINE_SLOT(Gin10GameStageMgr, InitStage);
    mStages.clear();
    mStages.push_back(std::make_unique<Gin10EnterGameStage>());
    mStages.push_back(std::make_unique<Gin13WaitRivalStage>());
    mStages.push_back(std::make_unique<Gin10DealingCardStage>());
    mStages.push_back(std::make_unique<Gin10PlayCard>());
    mStages.push_back(std::make_unique<Gin10ThrowCardStage>());
    mStages.push_back(std::make_unique<Gin10EndEffectStage>());
}

// Searches by stageName, so the order in the list does not matter. The manager owns the result,
// which is valid until the next InitStage.
IGameStage* Gin10GameStageMgr::GetStage(int32_t id) {
    ENGINE_SLOT(Gin10GameStageMgr, GetStage, id);
    for (const auto& s : mStages)
        if (s && s->stageName() == id) return s.get();
    static constexpr const char* kNames[] = {"eEnterGame", "eWaitRival", "eDealingCard",
                                             "ePlayCard",  "eThrowCard", "eEndEffect"};
    // Used for the log alone: id 2 is written as eDealingCard, id 9 as "9". The range test keeps
    // other ids out of the six-name array.
    const std::string name = id >= 0 && id < 6 ? kNames[id] : std::to_string(id);
    CustomDebug::LogError("没有对应的stage:" + name);
    return nullptr;
}

// Copies the current makers and replaces one, so the others are kept. A call of the maker builds a
// new manager with its own stages, so tables do not share stage state.
void InstallGin10Stages() {
    ENGINE_SLOT_STATIC(poke, InstallGin10Stages);
    Gin10TableMakers makers = Gin10Entry::GetMakers();
    makers.stage = [] { return std::make_shared<Gin10GameStageMgr>(); };
    Gin10Entry::SetMakers(std::move(makers));
}

}  // namespace poke
