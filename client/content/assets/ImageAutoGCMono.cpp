#include "client/content/assets/ImageAutoGCMono.h"

#include "client/content/assets/ImageHolder.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

void ImageAutoGCMono::Set(IHeadImage* img, const ImageAction& initAc, ImageAction destroyAc) {
    ENGINE_PATCH("ImageAutoGCMono.Set",
                 ([](poke::IHeadImage* a0_, const poke::ImageAutoGCMono::ImageAction& a1_,
                     poke::ImageAutoGCMono::ImageAction a2_) -> decltype(auto) {
                     return poke::ImageAutoGCMono::Set(a0_, a1_, std::move(a2_));
                 }),
                 img, initAc, destroyAc);
    if (!img || !img->gameObject()) return;
    auto* mono = img->gameObject()->GetComponent<ImageAutoGCMono>();
    if (!mono) mono = img->gameObject()->AddComponent<ImageAutoGCMono>();
    mono->_mImage = engine::Handle<IHeadImage>(img);
    ImageHolder::Instance().RegistImage(img);
    if (initAc) initAc(mono->_mImage);
    mono->_mDestroyAc = std::move(destroyAc);
}

void ImageAutoGCMono::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "ImageAutoGCMono.OnDestroy",
        ([](poke::ImageAutoGCMono& s_) -> decltype(auto) { return s_.poke::ImageAutoGCMono::OnDestroy(); }),
        ([](poke::ImageAutoGCMono& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }),
        *this);
    if (auto* img = _mImage.Get()) img->SetHeadSprite(nullptr);
    if (_mDestroyAc) _mDestroyAc(_mImage);
    if (ImageHolder::HasInstance()) ImageHolder::Instance().UnregistImage(_mImage.Id());
}

}  // namespace poke
