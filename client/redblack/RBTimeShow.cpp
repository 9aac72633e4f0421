/*
 * Runs the betting countdown on the view's timer. The time left comes from the wall clock and the
 * end of betting, and one sequence then drives the ring, the text and the two sounds. Starting and
 * ending both go through the single animation slot of the timer's object, so the closing shrink
 * takes the place of a countdown still running.
 */
#include "client/redblack/RBTimeShow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The tween holds a handle, not the pointer, because it can outlive the rect; once that is gone,
// reads give zero and writes do nothing.
engine::Tween ScaleTo(engine::RectTransform* rect, float scale) {
    engine::Handle<engine::RectTransform> held(rect);
    auto get = [held] {
        const engine::RectTransform* r = held.Get();
        return r ? r->localScale : glm::vec3(0.f);
    };
    auto set = [held](glm::vec3 v) {
        if (engine::RectTransform* r = held.Get()) r->localScale = v;
    };
    return engine::Tweens::To(get, set, glm::vec3(scale), RBTimeShow::kScaleTime).SetLink(rect->gameObject());
}

}  // namespace

RBTimeShow::RBTimeShow(float time, int64_t endUtcTime) : _mTime(time), _mEndUtcTime(endUtcTime) {
    ENGINE_SLOT_CTOR_AFTER(RBTimeShow, time, endUtcTime);
}

float RBTimeShow::Remain(double nowMs) const {
    ENGINE_SLOT(RBTimeShow, Remain, nowMs);
    // The subtraction is done in double: milliseconds since 1970 are around 1.7e12, where
    // neighbouring floats lie over two minutes apart.
    const float left = static_cast<float>((static_cast<double>(_mEndUtcTime) - nowMs) / 1000.0);
    // With a full time of 15 s, an end 20 s away gives 15 and one 2 s past gives 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp(left, 0.f, std::max(0.f, _mTime));
}

float RBTimeShow::BeginAni(const std::any& arg) {
    ENGINE_SLOT(RBTimeShow, BeginAni, arg);
    const float remain = Remain(static_cast<double>(engine::Time::UtcNowMs()));
    CustomDebug::LogWarning("Server Bet Time：" + std::to_string(remain));
    red_black_view* view = red_black_view::Current();
    // The full betting time is returned even when there is no timer to animate, so the caller gets
    // the same duration either way.
    if (!view || !view->Time_tr) return _mTime;
    const std::string format = Localization::GetStr("SHOW_BET_REDANDBLUE_2");
    engine::Handle<engine::Image> ring(view->Time_img);
    engine::Handle<engine::Text> text(view->Time_txt);
    const float full = _mTime;

    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Insert(0, ScaleTo(view->Time_tr, 1.f).SetEase(engine::Ease::OutBack));
    // The text changes once a second, to a text formatted here for each second
    // still to come (up to kCachedSeconds): the countdown's frames format nothing.
    const int32_t start = static_cast<int32_t>(remain);
    auto texts = std::make_shared<std::vector<std::string>>();
    // One more than the seconds, as 0 has a text too: 14.6 s left gives start 14 and the fifteen
    // texts 0 to 14, each at the index of its second.
    texts->reserve(static_cast<size_t>(std::min(start, kCachedSeconds)) + 1);
    for (int32_t s = 0; s <= std::min(start, kCachedSeconds); ++s) texts->push_back(CompositeFormatArgs(format, s));
    // The texts and the last second shown sit behind shared pointers, so copies of this callback
    // share them. The -1 start makes the first call write its text, since no time left truncates
    // to -1.
    auto show = [ring, text, full, format, texts, shown = std::make_shared<int32_t>(-1)](float v) {
        // A show without a betting time has an empty ring, not 0/0.
        if (engine::Image* r = ring.Get()) r->SetFillAmount(full > 0.f ? v / full : 0.f);
        const int32_t seconds = static_cast<int32_t>(v);
        if (seconds == *shown) return;
        *shown = seconds;
        engine::Text* t = text.Get();
        if (!t) return;
        if (seconds >= 0 && static_cast<size_t>(seconds) < texts->size())
            t->SetText((*texts)[static_cast<size_t>(seconds)]);
        else
            t->SetText(CompositeFormatArgs(format, seconds));
    };
    // Called once directly so that ring and text are right before the sequence's first update.
    show(remain);
    // The value falls from `remain` to 0 in `remain` seconds, and the linear ease makes that
    // exactly one per second.
    seq.Insert(0, engine::Tweens::Value(remain, 0.f, remain, show).SetEase(engine::Ease::Linear));
    seq.InsertCallback(0, [] { RedFightHelper::PlayOneShotAudio(kStartSound); });
    // Timed from this start with the full betting time, whatever is left.
    seq.InsertCallback(std::max(0.f, _mTime - kWarnBefore), [] { RedFightHelper::PlayOneShotAudio(kWarnSound); });
    seq.SetLink(view->Time_tr->gameObject());
    SingleAnimation::Get(view->Time_tr->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    return _mTime;
}

float RBTimeShow::GetAniTime() {
    ENGINE_SLOT(RBTimeShow, GetAniTime);
    return _mTime;
}

void RBTimeShow::EndAni() {
    ENGINE_SLOT(RBTimeShow, EndAni);
    red_black_view* view = red_black_view::Current();
    if (!view || !view->Time_tr) return;
    SingleAnimation::Get(view->Time_tr->gameObject()).ShowAni(ScaleTo(view->Time_tr, 0.f), false);
}

}  // namespace poke
