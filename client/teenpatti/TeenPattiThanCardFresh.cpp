/*
 * Shows the side-show marks on a player's head: thinking with moving dots, then yes or no. Both
 * refreshers first call Take to bind the marks to the given head, then switch them through Show,
 * which skips nodes that are gone. The marks are held by shared pointer, so a pending HideLater
 * can still use them after its refresher is gone. During a rebuild nothing is shown, and the marks
 * are hidden on the next frame.
 */
#include "client/teenpatti/TeenPattiThanCardFresh.h"

#include <array>
#include <string>
#include <utility>

#include "client/core/Localization.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Show(const engine::ObjectRef& ob, bool shown) {
    if (engine::GameObject* node = ob.Get()) node->SetActive(shown);
}

// Hides the remembered head's marks after `wait` (the next frame at 0), only
// while the view that was open when it started still is.
engine::Routine HideLater(std::shared_ptr<TeenPattiThanCardMarks> marks, engine::ObjectRef view, double wait,
                          bool clear) {
    if (wait > 0)
        co_await engine::WaitSeconds(wait);
    else
        co_await engine::NextFrame{};
    // Leaves mTimeCor_ set when the view has closed, which is why the decision refresh also asks
    // whether the routine is still running.
    if (!view.IsAlive()) co_return;
    marks->HideAll();
    // Only the timed hide clears the id. The next-frame hide of a rebuild is not recorded there
    // and must not erase the id of a timed one.
    if (clear) marks->mTimeCor_ = 0;
}

}  // namespace

// Replaces the earlier references as a set. A null head, or a head without one of the nodes,
// leaves empty references.
void TeenPattiThanCardMarks::Take(engine::GameObject* head) {
    ENGINE_SLOT(TeenPattiThanCardMarks, Take, head);
    mTagCurTimeUi_ = engine::ObjectRef(head);
    thanCardYes = engine::ObjectRef(head ? head->Find("thanCardState/thanCardYes") : nullptr);
    thanCardNo = engine::ObjectRef(head ? head->Find("thanCardState/thanCardNo") : nullptr);
    think = engine::ObjectRef(head ? head->Find("thanCardState/think") : nullptr);
}

void TeenPattiThanCardMarks::HideAll() const {
    ENGINE_SLOT(TeenPattiThanCardMarks, HideAll);
    Show(thanCardYes, false);
    Show(thanCardNo, false);
    Show(think, false);
}

// Does nothing, since yes or no depends on the result type that the other overload receives.
void TeenPattiThanCardDecisionsFresh::fresh(ITeenPattiHeadUi* head) {
    ENGINE_SLOT_OVERLOAD(TeenPattiThanCardDecisionsFresh, fresh, "(ITeenPattiHeadUi*)", head);
}

void TeenPattiThanCardDecisionsFresh::fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) {
    ENGINE_SLOT_OVERLOAD(TeenPattiThanCardDecisionsFresh, fresh, "(ITeenPattiHeadUi*,ResuitFreshType)", head, resuitType);
    auto* ui = dynamic_cast<TeenPattiHeadUi*>(head);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // A null head, or one of another class, fails the cast and ends here with the marks untouched.
    if (!ui || !data) return;
    mMarks->Take(ui->mUiOb_.Get());
    const engine::ObjectRef view(TeenPattiViewNodes::Root());
    if (data->mIsReBuild) {
        TeenPattiFreshHooks::RunRoutine(HideLater(mMarks, view, 0.0, false));
        return;
    }
    Show(mMarks->think, false);
    // LastWin gives the yes mark; any other result type gives the no mark.
    const bool yes = resuitType == ResuitFreshType::LastWin;
    Show(mMarks->thanCardYes, yes);
    Show(mMarks->thanCardNo, !yes);
    engine::GameObject* shown = (yes ? mMarks->thanCardYes : mMarks->thanCardNo).Get();
    engine::GameObject* icon = shown ? shown->Find("icon") : nullptr;
    if (auto* rect = icon ? engine::RectTransform::Of(icon) : nullptr) {
        // The previous pop is stopped where it stands, so two tweens do not write to the same
        // icon. The scale is then set to 0 as the starting value that the getter reads.
        mTween.Kill(false);
        rect->localScale = {0.f, 0.f, 0.f};
        engine::Handle<engine::RectTransform> r(rect);
        mTween = engine::Tweens::To([r] { return r ? r->localScale : glm::vec3(1.f); },
                                    [r](glm::vec3 v) {
                                        if (r) r->localScale = v;
                                    },
                                    glm::vec3(1.f), kIconTime)
                     .SetLink(icon);
    }
    // A hide already waiting will clear the marks, so no second one is started.
    if (mMarks->mTimeCor_ && engine::Routines::IsRunning(mMarks->mTimeCor_)) return;
    mMarks->mTimeCor_ = TeenPattiFreshHooks::RunRoutine(HideLater(mMarks, view, kHold, true));
}

void TeenPattiThanCardThinkFresh::fresh(ITeenPattiHeadUi* head) {
    ENGINE_SLOT_OVERLOAD(TeenPattiThanCardThinkFresh, fresh, "(ITeenPattiHeadUi*)", head);
    auto* ui = dynamic_cast<TeenPattiHeadUi*>(head);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!ui || !data) return;
    engine::GameObject* ob = ui->mUiOb_.Get();
    mMarks->Take(ob);
    engine::GameObject* text = ob ? ob->Find("thanCardState/think/think_text") : nullptr;
    think_txt = engine::Handle<engine::Text>(text ? text->GetComponent<engine::Text>() : nullptr);
    if (data->mIsReBuild) {
        TeenPattiFreshHooks::RunRoutine(HideLater(mMarks, engine::ObjectRef(TeenPattiViewNodes::Root()), 0.0, false));
        return;
    }
    // The head may still carry the marks of an earlier decision. The think mark gets no timed hide
    // here; the decision refresh turns it off for the head it is given.
    Show(mMarks->thanCardYes, false);
    Show(mMarks->thanCardNo, false);
    Show(mMarks->think, true);
    if (!think_txt) return;
    const std::string s = Localization::GetStr("TIPS_3_PATTI_2");
    // The text is read once, and the four lines are built ahead with zero to three dots.
    auto lines = std::make_shared<std::array<std::string, 4>>(std::array<std::string, 4>{s, s + ".", s + "..", s + "..."});
    // Shared because the step is copied into both OnStart and OnStepComplete, and the copies must
    // advance one index. It runs 0, 1, 2, 3 and back to 0.
    auto k = std::make_shared<size_t>(0);
    engine::Handle<engine::Text> label = think_txt;
    auto step = [label, lines, k] {
        if (!label) return;
        label->SetText((*lines)[*k]);
        *k = (*k + 1) % lines->size();
    };
    // OnStart writes the bare text at once, so the label does not keep old text for the first
    // kStep; each completed step then writes the next line.
    engine::Tween cycle = engine::Tweens::Empty(kStep).SetLoops(-1).OnStart(step).OnStepComplete(step);
    SingleAnimation::Get(think_txt->gameObject()).ShowAni(cycle, false);
}

// Does nothing, since thinking has no result to show.
void TeenPattiThanCardThinkFresh::fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) {
    ENGINE_SLOT_OVERLOAD(TeenPattiThanCardThinkFresh, fresh, "(ITeenPattiHeadUi*,ResuitFreshType)", head, resuitType);
}

}  // namespace poke
