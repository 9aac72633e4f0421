/*
 * Ties an image's cleanup to its game object through one component, which later calls of Set
 * reuse.
 */
#include "client/content/assets/ImageAutoGCMono.h"

#include "client/content/assets/ImageHolder.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

void ImageAutoGCMono::Set(IHeadImage* img, const ImageAction& initAc, ImageAction destroyAc) {
    ENGINE_SLOT_STATIC(ImageAutoGCMono, Set, img, initAc, destroyAc);
    if (!img || !img->gameObject()) return;
    auto* mono = img->gameObject()->GetComponent<ImageAutoGCMono>();
    if (!mono) mono = img->gameObject()->AddComponent<ImageAutoGCMono>();
    mono->_mImage = engine::Handle<IHeadImage>(img);
    ImageHolder::Instance().RegistImage(img);
    // initAc runs at once on each call, while destroyAc replaces the earlier one and waits for
    // OnDestroy.
    if (initAc) initAc(mono->_mImage);
    mono->_mDestroyAc = std::move(destroyAc);
}

void ImageAutoGCMono::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(ImageAutoGCMono, engine::Component, OnDestroy);
    // The image may already be gone, so the steps after this one work with the handle and its id.
    if (auto* img = _mImage.Get()) img->SetHeadSprite(nullptr);
    if (_mDestroyAc) _mDestroyAc(_mImage);
    if (ImageHolder::HasInstance()) ImageHolder::Instance().UnregistImage(_mImage.Id());
}

}  // namespace poke
