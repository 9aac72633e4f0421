/*
 * Plays a short banner made of two filling halves and a label. The constructor sets the starting
 * look, Begin runs one sequence that fills, shows the label, waits and hides, and End stops that
 * sequence and hides the parts at once.
 */
#include "client/teenpatti/TeenPattiEffect_ForceResult.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr double kFillTime = 0.2;
constexpr double kShownUntil = 1.7;

template <class T>
void Show(const engine::Handle<T>& part, bool on) {
    // A part that is gone, or has no object, is skipped, so the banner works with whichever parts
    // are left.
    if (T* p = part.Get(); p && p->gameObject()) p->gameObject()->SetActive(on);
}

}  // namespace

TeenPattiEffect_ForceResult::TeenPattiEffect_ForceResult(engine::Image* topBg, engine::Image* downBg, engine::Text* label)
    : mTopBg(topBg), mDownBg(downBg), mLabel(label) {
    ENGINE_SLOT_CTOR(TeenPattiEffect_ForceResult, topBg, downBg, label);
    for (const auto& bg : {mTopBg, mDownBg}) {
        Show(bg, true);
        // The halves are switched on but empty, so nothing of them is filled in until Begin runs.
        if (engine::Image* image = bg.Get()) image->SetFillAmount(0.f);
    }
    Show(mLabel, false);
}

TeenPattiEffect_ForceResult::~TeenPattiEffect_ForceResult() { mTween.Kill(); }

void TeenPattiEffect_ForceResult::HideAll() {
    ENGINE_SLOT(TeenPattiEffect_ForceResult, HideAll);
    Show(mTopBg, false);
    Show(mDownBg, false);
    Show(mLabel, false);
}

void TeenPattiEffect_ForceResult::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiEffect_ForceResult, Begin, callback);
    // The refresher plays its own banner and goes on without this one.
    callback = nullptr;
    engine::Handle<engine::Image> top = mTopBg, down = mDownBg;
    engine::Handle<engine::Text> label = mLabel;
    mTween = engine::Tweens::NewSequence();
    // The step holds its own handles and tests them on each update, so one half can vanish while
    // the other goes on filling.
    mTween.Append(engine::Tweens::Value(0.f, 1.f, kFillTime, [top, down](float fill) {
        if (top) top->SetFillAmount(fill);
        if (down) down->SetFillAmount(fill);
    }));
    mTween.AppendCallback([label] { Show(label, true); });
    // kShownUntil counts from the start, so the fill time is taken off: 1.7 - 0.2 leaves a wait of
    // 1.5 s.
    mTween.AppendInterval(kShownUntil - kFillTime);
    mTween.AppendCallback([this] {
        HideAll();
        mIsFinish = true;
    });
    // The sequence is tied to the top half's object, or to the label's if there is none. With
    // neither it runs unlinked, and End or the destructor can still stop it.
    engine::GameObject* owner = top && top->gameObject() ? top->gameObject() : nullptr;
    if (!owner && label && label->gameObject()) owner = label->gameObject();
    if (owner) mTween.SetLink(owner);
}

void TeenPattiEffect_ForceResult::End() {
    ENGINE_SLOT(TeenPattiEffect_ForceResult, End);
    mTween.Kill();
    HideAll();
}

bool TeenPattiEffect_ForceResult::IsFinish() {
    ENGINE_SLOT(TeenPattiEffect_ForceResult, IsFinish);
    return mIsFinish;
}

}  // namespace poke
