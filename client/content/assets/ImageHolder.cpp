#include "client/content/assets/ImageHolder.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void ImageHolder::RegistImage(IHeadImage* img) {
    ENGINE_PATCH("ImageHolder.RegistImage",
                 ([](poke::ImageHolder& s_, poke::IHeadImage* a0_) -> decltype(auto) {
                     return s_.poke::ImageHolder::RegistImage(a0_);
                 }),
                 *this, img);
    if (!img) return;
    _mImages[img->InstanceId()] = engine::Handle<IHeadImage>(img);
}

void ImageHolder::UnregistImage(uint64_t imageId) {
    ENGINE_PATCH("ImageHolder.UnregistImage", ([](poke::ImageHolder& s_, uint64_t a0_) -> decltype(auto) {
                     return s_.poke::ImageHolder::UnregistImage(a0_);
                 }),
                 *this, imageId);
    _mImages.erase(imageId);
}

void ImageHolder::RemoveNullImgs() {
    ENGINE_PATCH("ImageHolder.RemoveNullImgs", ([](poke::ImageHolder& s_) -> decltype(auto) {
                     return s_.poke::ImageHolder::RemoveNullImgs();
                 }),
                 *this);
    _mListImgs.clear();
    for (const auto& [id, img] : _mImages)
        if (!img) _mListImgs.push_back(id);
    for (auto id : _mListImgs) _mImages.erase(id);
    _mListImgs.clear();
}

std::vector<IHeadImage*> ImageHolder::GetNowImages() {
    ENGINE_PATCH("ImageHolder.GetNowImages", ([](poke::ImageHolder& s_) -> decltype(auto) {
                     return s_.poke::ImageHolder::GetNowImages();
                 }),
                 *this);
    RemoveNullImgs();
    std::vector<IHeadImage*> out;
    out.reserve(_mImages.size());
    for (const auto& [id, img] : _mImages) out.push_back(img.Get());
    return out;
}

}  // namespace poke
