/*
 * Pulses the pick area's image while the UI data asks for it. A refresh finds the image if needed
 * and passes the flag to Switch, which always stops the old tween first; Dispose uses the same
 * path to switch off.
 */
#include "client/rummy500/Rummy500TipPickCardFre.h"

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

Rummy500TipPickCardFre::~Rummy500TipPickCardFre() {
    if (_tipTween.id() != 0) _tipTween.Kill();
}

void Rummy500TipPickCardFre::Fresh() {
    ENGINE_SLOT(Rummy500TipPickCardFre, Fresh);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    if (!_highIMG) {
        if (rummy500_view* view = Rummy500FreshUtil::View("pulse the pick area"))
            _highIMG = engine::Handle<engine::Image>(view->pickCardAreaTip_img);
    }
    Switch(data->mUiData.mPickCardTip);
}

void Rummy500TipPickCardFre::Switch(bool on) {
    ENGINE_SLOT(Rummy500TipPickCardFre, Switch, on);
    // Two tweens would otherwise fight over the alpha.
    _tipTween.Kill();
    _tipTween = {};
    engine::Image* image = _highIMG.Get();
    if (image == nullptr) return;
    // Fully transparent is the resting state, left as it is when the pulse is off.
    image->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    if (!on) return;
    engine::Handle<engine::Image> h(image);
    // Alpha climbs from 0.3 to 1 in 0.7 seconds and falls back in the next 0.7, so a pulse takes
    // 1.4 seconds and repeats without end.
    _tipTween = engine::Tweens::Value(kLow, 1.f, kHalfPeriod,
                                      [h](float a) {
                                          if (h) h->SetColor(engine::Color{1.f, 1.f, 1.f, a});
                                      })
                    .SetEase(engine::Ease::InCubic)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetLink(image->gameObject());
}

void Rummy500TipPickCardFre::ForceFresh() {
    ENGINE_SLOT(Rummy500TipPickCardFre, ForceFresh);
}

void Rummy500TipPickCardFre::Dispose() {
    ENGINE_SLOT(Rummy500TipPickCardFre, Dispose);
    Switch(false);
}

}  // namespace poke
