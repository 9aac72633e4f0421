/*
 * Makes a gift box's scale pulse and switches that pulse with the claim state. Make builds the
 * tween once, paused, and the caller keeps it and passes it to Refresh whenever the state may have
 * changed.
 */
#include "client/table/GiftBoxPulse.h"

#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

engine::Tween GiftBoxPulse::Make(engine::RectTransform* box) {
    ENGINE_SLOT_STATIC(GiftBoxPulse, Make, box);
    if (!box) return {};
    // The callbacks hold a handle instead of the raw pointer, so a box destroyed during the pulse
    // is skipped.
    engine::Handle<engine::RectTransform> held(box);
    engine::Tween punch = engine::Tweens::Punch([held] { return held ? held->localScale : glm::vec3(1.f); },
                                                [held](glm::vec3 s) {
                                                    if (held) held->localScale = s;
                                                },
                                                glm::vec3(0.3f), 3.5, 3, 0.5)
                              .SetEase(engine::Ease::InQuad)
                              .SetLoops(-1, engine::LoopType::Restart)
                              .SetLink(box->gameObject());
    punch.Pause();
    return punch;
}

void GiftBoxPulse::Refresh(engine::Tween& punch, engine::RectTransform* box, bool canClaim) {
    ENGINE_SLOT_STATIC(GiftBoxPulse, Refresh, punch, box, canClaim);
    if (canClaim) {
        punch.Play();
        return;
    }
    punch.Pause();
    // Pausing can leave the box at a scale from mid-pulse, so it is put back to normal size.
    if (box) box->localScale = glm::vec3(1.f);
}

}  // namespace poke
