#pragma once

#include <functional>

#include "client/content/assets/IHeadImage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

// Rides on the object of an image that shows a downloaded head: when the
// object goes, the image's sprite is cleared, its waiting entry removed and
// the image unregistered.
class ImageAutoGCMono : public engine::Component {
public:
    using ImageAction = std::function<void(const engine::Handle<IHeadImage>&)>;

    static void Set(IHeadImage* img, const ImageAction& initAc, ImageAction destroyAc);

    void OnDestroy() override;

private:
    engine::Handle<IHeadImage> _mImage;
    ImageAction _mDestroyAc;
};

}  // namespace poke
