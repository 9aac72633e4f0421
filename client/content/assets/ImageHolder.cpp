/*
 * Keeps a registry of images keyed by instance id, so registering the same image again replaces
 * its entry. The handles can go null while still in the map, so GetNowImages sweeps out the null
 * ones before it collects raw pointers.
 */
#include "client/content/assets/ImageHolder.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void ImageHolder::RegistImage(IHeadImage* img) {
    ENGINE_SLOT(ImageHolder, RegistImage, img);
    if (!img) return;
    _mImages[img->InstanceId()] = engine::Handle<IHeadImage>(img);
}

void ImageHolder::UnregistImage(uint64_t imageId) {
    ENGINE_SLOT(ImageHolder, UnregistImage, imageId);
    _mImages.erase(imageId);
}

void ImageHolder::RemoveNullImgs() {
    ENGINE_SLOT(ImageHolder, RemoveNullImgs);
    _mListImgs.clear();
    // Dead ids are gathered first and erased afterwards, because erasing inside this range-for
    // would invalidate its iterator.
    for (const auto& [id, img] : _mImages)
        if (!img) _mListImgs.push_back(id);
    for (auto id : _mListImgs) _mImages.erase(id);
    _mListImgs.clear();
}

std::vector<IHeadImage*> ImageHolder::GetNowImages() {
    ENGINE_SLOT(ImageHolder, GetNowImages);
    RemoveNullImgs();
    std::vector<IHeadImage*> out;
    out.reserve(_mImages.size());
    for (const auto& [id, img] : _mImages) out.push_back(img.Get());
    return out;
}

}  // namespace poke
