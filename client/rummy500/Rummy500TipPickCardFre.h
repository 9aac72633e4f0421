#pragma once

#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}  // namespace engine

namespace poke {

// The pick area's pulse while the player is to draw.
class Rummy500TipPickCardFre : public IUIFre {
public:
    static constexpr float kLow = 0.3f;
    static constexpr double kHalfPeriod = 0.7;

    ~Rummy500TipPickCardFre() override;
    void Fresh() override;
    void ForceFresh() override;
    // Switches the pulse off.
    void Dispose() override;

private:
    void Switch(bool on);

    engine::Handle<engine::Image> _highIMG;
    engine::Tween _tipTween;
};

}  // namespace poke
