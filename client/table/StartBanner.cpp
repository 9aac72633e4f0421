/*
 * Resets and plays a banner whose parts may be absent. The functions keep no state of their own:
 * the caller holds the sequence that Sweep returns and passes it to Stop, and Reset puts the parts
 * in the state from which Sweep starts.
 */
#include "client/table/StartBanner.h"

#include <utility>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Shown(engine::Component* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

}  // namespace

void StartBanner::Stop(std::optional<engine::Sequence>& running) {
    ENGINE_SLOT_STATIC(StartBanner, Stop, running);
    if (!running) return;
    running->Kill();
    // The emptied optional makes a second Stop return at the check above.
    running.reset();
}

void StartBanner::Reset(engine::RectTransform* banner, engine::Image* top, engine::Image* down, engine::Text* label) {
    ENGINE_SLOT_STATIC(StartBanner, Reset, banner, top, down, label);
    Shown(banner, true);
    for (engine::Image* strip : {top, down}) {
        if (!strip) continue;
        Shown(strip, true);
        strip->SetFillAmount(0.f);
    }
    Shown(label, false);
}

engine::Sequence StartBanner::Sweep(engine::Image* top, engine::Image* down, engine::Text* label,
                                    engine::GameObject* link, std::optional<std::string> text,
                                    std::function<void()> shown) {
    ENGINE_SLOT_STATIC(StartBanner, Sweep, top, down, label, link, text, shown);
    // The callbacks run after this call has returned, when a widget may be gone, so they hold
    // handles and test them each time.
    engine::Handle<engine::Image> topStrip(top);
    engine::Handle<engine::Image> downStrip(down);
    engine::Handle<engine::Text> labelText(label);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.5);
    seq.Append(engine::Tweens::Value(0.f, 1.f, 0.3, [topStrip, downStrip](float fill) {
        if (topStrip) topStrip->SetFillAmount(fill);
        if (downStrip) downStrip->SetFillAmount(fill);
    }));
    // Appended behind the pause and the fill, so it runs at 0.5 + 0.3 = 0.8 s. `shown` runs even
    // when the label is missing or gone.
    seq.AppendCallback([labelText, text = std::move(text), shown = std::move(shown)] {
        if (labelText) {
            if (text) labelText->SetText(*text);
            if (labelText->gameObject()) labelText->gameObject()->SetActive(true);
        }
        if (shown) shown();
    });
    if (link) seq.SetLink(link);
    return seq;
}

}  // namespace poke
