#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/ui/IUIFre.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tween.h"

namespace poke {

// Key 1: the selected chip shown by its marker, a gold label and the turning
// ring; the chip shown before it is put back (marker hidden, label white).
// The ring's turn is made once per round and killed when the round ends.
class RB_FreshSelectChip : public IUIFre {
public:
    static constexpr float kTurnSeconds = 3.f;
    static constexpr float kLabelR = 1.f, kLabelG = 0.886f, kLabelB = 0.356f;

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    void FreshSelect();
    bool HasRotation() const;

private:
    std::function<void()> mPreDown_;
    std::optional<engine::Tween> mRotateChoose_;
};

}  // namespace poke
