/*
 * Drives the help panel and its badge as two halves of one toggle: callers open one and close the
 * other in the same step. Each eCalcedGin13Groups message enters FreshHelp, which copies the
 * current groups into mGroup, compares three results with the mHasShow flags, and then either
 * repaints through FreshDisplay or starts popShow. While that timed sequence runs, mShowPopOut
 * holds back repaints from FreshHelp. Button handlers, message registrations and the sequence all
 * point at the model, so Init has to be paired with Close.
 */
#include "client/gin13/Gin13ObjectiveModel.h"

#include <utility>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/net/protocol/MsgId.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

Gin13ObjectiveModel::Hooks& TheHooks() {
    static Gin13ObjectiveModel::Hooks hooks;
    return hooks;
}

bool InTutorial() {
    const auto& inTutorial = Gin13Rummy::GetHooks().isInTutorial;
    return inTutorial && inTutorial();
}

// The panel's slide or the badge's scale as the object's only animation;
// a hide ends with the object switched off.
void Animate(engine::RectTransform* rt, engine::Tween move, bool hideAtEnd) {
    // A handle is captured instead of a raw pointer because the object can be destroyed while the
    // animation still runs; Get then yields null and the step is skipped.
    engine::Handle<engine::GameObject> ob(rt->gameObject());
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(move);
    if (hideAtEnd)
        seq.AppendCallback([ob] {
            if (engine::GameObject* o = ob.Get()) o->SetActive(false);
        });
    seq.SetLink(rt->gameObject());
    // Going through SingleAnimation matters when a show interrupts a hide: a leftover hide
    // sequence would reach its end callback and switch the reopened object off.
    SingleAnimation::Get(rt->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

// Paints one objective row. The look is borrowed from sample images, sprite and colour together;
// with a widget or sample missing, that part keeps what it had.
void SetRow(engine::Text* text, engine::Image* dot, engine::Image* toggle, bool met, const char* metKey,
            const char* notKey, const engine::Image* dotMet, const engine::Image* dotNot, const engine::Image* togMet,
            const engine::Image* togNot) {
    if (text) text->SetText(Localization::GetStr(met ? metKey : notKey));
    const engine::Image* dotFrom = met ? dotMet : dotNot;
    const engine::Image* togFrom = met ? togMet : togNot;
    if (dot && dotFrom) {
        dot->SetSprite(dotFrom->sprite());
        dot->SetColor(dotFrom->color());
    }
    if (toggle && togFrom) {
        toggle->SetSprite(togFrom->sprite());
        toggle->SetColor(togFrom->color());
    }
}

}  // namespace

void Gin13ObjectiveModel::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Gin13ObjectiveModel, SetHooks, hooks);
    TheHooks() = std::move(hooks);
}

void Gin13ObjectiveModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13ObjectiveModel, Init, view);
    mGameView = view;
    // Looked up before EnableObjective, which reads mAssist to choose the opening form; a null
    // result opens with the badge.
    mAssist = view ? view->GetFunctionModel<Gin13AssistantModel>() : nullptr;
    EnableObjective();
    if (view && view->HelpLeftBtn_tr)
        ButtonWarp::Get(view->HelpLeftBtn_tr->gameObject(), kClickSound)
            ->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { HelpLeftBtnClick(); });
    if (view && view->HelpRightBtn_tr)
        ButtonWarp::Get(view->HelpRightBtn_tr->gameObject(), kClickSound)
            ->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { HelpRightBtnClick(); });
    MsgMgr::Instance().Regist(eMsg::eCalcedGin13Groups, this);
    MsgMgr::Instance().Regist(eMsg::eHideObjective, this);
}

void Gin13ObjectiveModel::Close() {
    ENGINE_SLOT(Gin13ObjectiveModel, Close);
    // The pop-out's callbacks capture this and the sequence is not linked to a scene object, so it
    // has to be stopped before the model goes away.
    KillPopOut();
    if (mGameView) {
        // The buttons outlive the model only as long as the view; they must not call a closed one.
        if (mGameView->HelpLeftBtn_tr)
            ButtonWarp::Get(mGameView->HelpLeftBtn_tr->gameObject(), kClickSound)->SetClickFunc(nullptr);
        if (mGameView->HelpRightBtn_tr)
            ButtonWarp::Get(mGameView->HelpRightBtn_tr->gameObject(), kClickSound)->SetClickFunc(nullptr);
        for (engine::RectTransform* rt : {mGameView->Helper_tr, mGameView->Helper1_tr})
            if (rt) SingleAnimation::Get(rt->gameObject()).ClearAni(false);
    }
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eCalcedGin13Groups, this);
        MsgMgr::Instance().UnRegist(eMsg::eHideObjective, this);
    }
}

bool Gin13ObjectiveModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13ObjectiveModel, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eCalcedGin13Groups) {
        FreshHelp();
    } else if (ms == eMsg::eHideObjective) {
        ShowHelpLeft(false, true);
        ShowHelpRight(true, true);
    }
    return false;
}

void Gin13ObjectiveModel::EnableObjective() {
    ENGINE_SLOT(Gin13ObjectiveModel, EnableObjective);
    // In a tutorial the tutorial decides the panel's form.
    if (InTutorial()) return;
    const bool on = mAssist && Gin13AssistantModel::HasAssist();
    ShowHelpRight(!on, false);
    ShowHelpLeft(on, false);
}

void Gin13ObjectiveModel::ShowHelpLeft(bool show, bool useAni) {
    ENGINE_SLOT(Gin13ObjectiveModel, ShowHelpLeft, show, useAni);
    // Recorded even when the view has no panel, because FreshHelp decides by this flag and not by
    // the object's active state.
    mLeftShow = show;
    engine::RectTransform* panel = mGameView ? mGameView->Helper_tr : nullptr;
    if (!panel) return;
    // Shown at once; hidden at once only without the slide, else when it ends.
    if (show || !useAni) panel->gameObject()->SetActive(show);
    const float x = show ? mPosShow : mPosHide;
    if (!useAni) {
        // A running slide would keep writing x and undo the position set here.
        SingleAnimation::Get(panel->gameObject()).ClearAni(false);
        panel->anchoredPosition.x = x;
        return;
    }
    engine::Handle<engine::RectTransform> h(panel);
    // The slide starts from the current x, so reversing it midway causes no jump. With the default
    // positions a full one covers 596 units, from -300 to 296.
    Animate(panel,
            engine::Tweens::To([h] { return h ? h->anchoredPosition.x : 0.f; },
                               [h](float v) {
                                   if (engine::RectTransform* rt = h.Get()) rt->anchoredPosition.x = v;
                               },
                               x, kSlideTime),
            !show);
}

void Gin13ObjectiveModel::ShowHelpRight(bool show, bool useAni) {
    ENGINE_SLOT(Gin13ObjectiveModel, ShowHelpRight, show, useAni);
    mRightShow = show;
    engine::RectTransform* badge = mGameView ? mGameView->Helper1_tr : nullptr;
    if (!badge) return;
    if (show || !useAni) badge->gameObject()->SetActive(show);
    const float scale = show ? 1.f : 0.f;
    if (!useAni) {
        SingleAnimation::Get(badge->gameObject()).ClearAni(false);
        badge->localScale = glm::vec3(scale);
        return;
    }
    engine::Handle<engine::RectTransform> h(badge);
    Animate(badge,
            engine::Tweens::To([h] { return h ? h->localScale.x : 0.f; },
                               [h](float v) {
                                   if (engine::RectTransform* rt = h.Get()) rt->localScale = glm::vec3(v);
                               },
                               scale, kScaleTime)
                .SetEase(engine::Ease::OutBounce),
            !show);
}

void Gin13ObjectiveModel::FreshDisplay() {
    ENGINE_SLOT(Gin13ObjectiveModel, FreshDisplay);
    if (!mGameView || !mGroup) return;
    const game_view& v = *mGameView;
    const int32_t deadwood =
        Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mGroups ? Gin13Rummy::Instance().mGroups->mInvalidNum : 0;
    SetRow(v.HelpPure_txt, v.HelpPure_img, v.HelpPureTog_img, mGroup->HasPure(), "GV_15", "GV_3", v.HelpGreen_img,
           v.HelpGray_img, v.TogGreen_img, v.TogGray_img);
    SetRow(v.HelpSeq_txt, v.HelpSeq_img, v.HelpSeqTog_img, mGroup->Has2Runs(), "GV_16", "GV_4", v.HelpGreen_img,
           v.HelpGray_img, v.TogGreen_img, v.TogGray_img);
    // The limit is inclusive: if it were 10, deadwood of 10 would meet the objective and 11 would
    // not.
    SetRow(v.HelpScore_txt, v.HelpScore_img, v.HelpScoreTog_img, mGroup->mSucValue() >= deadwood, "GV_17", "GV_5",
           v.HelpGreen_img, v.HelpGray_img, v.TogGreen_img, v.TogGray_img);
}

void Gin13ObjectiveModel::FreshHelp() {
    ENGINE_SLOT(Gin13ObjectiveModel, FreshHelp);
    if (!Gin13Rummy::HasInstance() || !Gin13Rummy::Instance().mGroups) return;
    const GinPokeGroups& now = *Gin13Rummy::Instance().mGroups;
    // A copy, taken before the early returns below, so the delayed callbacks of a running pop-out
    // paint the newest hand.
    mGroup = now;
    if (mShowPopOut) return;
    // An expanded panel only shows the news; the met flags wait for the next collapsed evaluation.
    if (mLeftShow) {
        FreshDisplay();
        return;
    }
    const bool pure = now.HasPure();
    const bool twoRuns = now.Has2Runs();
    const bool score = now.mSucValue() >= now.mInvalidNum;
    // Only a step from unmet to met pops the panel; the repaint is then left to popShow, so the
    // change happens in view.
    if ((!mHasShowPure && pure) || (!mHasShow2Run && twoRuns) || (!mHasShowScore && score))
        popShow();
    else
        FreshDisplay();
    // The flags follow the hand both ways. A pure sequence found, broken and found again over
    // three collapsed evaluations, with no pop-out running, gives true, false, true and pops the
    // panel twice. One found while the panel is expanded leaves mHasShowPure false, so the first
    // evaluation after collapsing still announces it.
    mHasShowPure = pure;
    mHasShow2Run = twoRuns;
    mHasShowScore = score;
}

void Gin13ObjectiveModel::KillPopOut() {
    ENGINE_SLOT(Gin13ObjectiveModel, KillPopOut);
    if (mTween) mTween->Kill(false);
    mTween.reset();
    // A killed sequence does not reach its closing callback, so the flag is cleared here; left
    // set, it would keep FreshHelp returning early.
    mShowPopOut = false;
}

void Gin13ObjectiveModel::popShow() {
    ENGINE_SLOT(Gin13ObjectiveModel, popShow);
    KillPopOut();
    engine::Sequence seq = engine::Tweens::NewSequence();
    mShowPopOut = true;
    ShowHelpLeft(true, true);
    ShowHelpRight(false, true);
    // The player sees the objective turn green on the open panel, then it folds away.
    seq.AppendInterval(kPopFreshAt);
    seq.AppendCallback([this] { FreshDisplay(); });
    // Folding starts 0.6 + 1.5 = 2.1 seconds after the pop-out began.
    seq.AppendInterval(kPopHold);
    seq.AppendCallback([this] {
        ShowHelpLeft(false, true);
        ShowHelpRight(true, true);
    });
    // The guard stays up until the slide is over, 2.4 seconds after the start; the last
    // FreshDisplay then catches up with evaluations that arrived meanwhile.
    seq.AppendInterval(kSlideTime);
    seq.AppendCallback([this] {
        mShowPopOut = false;
        mTween.reset();
        FreshDisplay();
    });
    mTween = seq;
}

// Call this once per click: the hook uses up the awaited target, so asking again for the same
// click could be refused.
bool Gin13ObjectiveModel::TutorialAllows() {
    ENGINE_SLOT(Gin13ObjectiveModel, TutorialAllows);
    if (!InTutorial()) return true;
    return TheHooks().takeTutorialClick && TheHooks().takeTutorialClick();
}

void Gin13ObjectiveModel::HelpLeftBtnClick() {
    ENGINE_SLOT(Gin13ObjectiveModel, HelpLeftBtnClick);
    if (!TutorialAllows()) return;
    ShowHelpLeft(false, true);
    ShowHelpRight(true, true);
}

void Gin13ObjectiveModel::HelpRightBtnClick() {
    ENGINE_SLOT(Gin13ObjectiveModel, HelpRightBtnClick);
    // The gate comes before the report, so clicks the tutorial refuses are not sent to the server.
    if (!TutorialAllows()) return;
    role::HallOnclick report;
    report.set_onclicktype(kObjectiveClick);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    ShowHelpLeft(true, true);
    ShowHelpRight(false, true);
}

}  // namespace poke
