#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

// The images that show, or wait for, downloaded heads.
class ImageHolder : public Singleton<ImageHolder> {
    friend class Singleton<ImageHolder>;

public:
    void RegistImage(IHeadImage* img);
    void UnregistImage(uint64_t imageId);
    // Destroyed images are removed first.
    std::vector<IHeadImage*> GetNowImages();
    void RemoveNullImgs();
    size_t Count() const {
        ENGINE_SLOT(ImageHolder, Count);
        return _mImages.size();
    }

private:
    ImageHolder() = default;
    std::map<uint64_t, engine::Handle<IHeadImage>> _mImages;
    std::vector<uint64_t> _mListImgs;
};

}  // namespace poke
