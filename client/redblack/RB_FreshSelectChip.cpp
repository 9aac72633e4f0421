/*
 * Shows which chip is selected by moving a turning ring onto its marker and colouring its label.
 * Both refresh calls end in FreshSelect, which first undoes the previous selection through a
 * stored closure, then reads the current chip from the table and stores a new undo. The ring's
 * tween is made at the first valid selection and is stopped by an action left with the table for
 * the game's end.
 */
#include "client/redblack/RB_FreshSelectChip.h"

#include <glm/gtc/quaternion.hpp>

#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/redblack/red_black_view.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void RB_FreshSelectChip::Fresh() {
    ENGINE_SLOT(RB_FreshSelectChip, Fresh);
    FreshSelect();
}

void RB_FreshSelectChip::ForceFresh() {
    ENGINE_SLOT(RB_FreshSelectChip, ForceFresh);
    FreshSelect();
}

void RB_FreshSelectChip::Dispose() { ENGINE_SLOT(RB_FreshSelectChip, Dispose); }

bool RB_FreshSelectChip::HasRotation() const {
    ENGINE_SLOT(RB_FreshSelectChip, HasRotation);
    return mRotateChoose_.has_value();
}

void RB_FreshSelectChip::FreshSelect() {
    ENGINE_SLOT(RB_FreshSelectChip, FreshSelect);
    // Runs ahead of the early returns, so a selection that became -1 still clears the old marker.
    // Running it twice does no harm: it sets the same scale and colour again.
    if (mPreDown_) mPreDown_();
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    red_black_view* view = red_black_view::Current();
    if (!table || !view || !view->choose_tr) return;
    engine::RectTransform* ring = view->choose_tr;
    const int32_t chip = table->mCurrentSelChip;
    if (chip < 0 || chip >= kRBChipCount) {
        ring->localScale = glm::vec3(0.f);
        // Kept though killed: the round makes no second turn.
        if (mRotateChoose_) mRotateChoose_->Kill(false);
        return;
    }
    engine::RectTransform* marker = view->GetChipSel(chip);
    engine::Text* label = view->GetChipText(chip);
    if (!marker || !label) return;
    marker->localScale = glm::vec3(1.f);
    label->SetColor(engine::Color{kLabelR, kLabelG, kLabelB, 1.f});

    if (!mRotateChoose_) {
        engine::Handle<engine::RectTransform> held(ring);
        engine::Tween turn = engine::Tweens::Value(0, 360, kTurnSeconds, [held](int degrees) {
            if (held)
                held->localRotation =
                    glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0.f, 0.f, 1.f));
        });
        // Linear easing and equal end angles (0 and 360 degrees) make the endless loop turn
        // without a jump; halfway, at 1.5 s, the ring stands at 180.
        turn.SetEase(engine::Ease::Linear).SetLoops(-1).SetLink(ring->gameObject());
        mRotateChoose_ = turn;
        // The action holds its own copy of the tween, so it does not depend on this object still
        // being there.
        table->mSingleAction.AddAction(static_cast<int32_t>(RedFightActionName::eGameOver),
                                       static_cast<int32_t>(RedFightActionPos::eChooseRotate),
                                       [turn] { turn.Kill(false); });
    }

    const glm::vec3 at = ring->localPosition();
    // The ring follows the marker sideways and keeps its own height.
    ring->SetLocalPosition({marker->localPosition().x, at.y, 0.f});
    ring->localScale = glm::vec3(1.f);

    engine::Handle<engine::RectTransform> heldMarker(marker);
    engine::Handle<engine::Text> heldLabel(label);
    mPreDown_ = [heldMarker, heldLabel] {
        if (heldMarker) heldMarker->localScale = glm::vec3(0.f);
        if (heldLabel) heldLabel->SetColor(engine::Color::White());
    };
}

}  // namespace poke
