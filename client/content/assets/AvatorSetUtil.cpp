/*
 * Shows heads on images, where many images can wait for the same address while SetImage keeps one
 * load running for it. _mImg2str holds the address each image waits for, and _mIsLoading the
 * addresses under way. LoadImg runs a loader chain, and Completed ends the load and gives the
 * sprite to the images still waiting.
 */
#include "client/content/assets/AvatorSetUtil.h"

#include "client/content/assets/HeadFactory.h"
#include "client/content/assets/ImageAutoGCMono.h"
#include "client/content/assets/LimitWWWLoadAvator.h"
#include "client/content/assets/SaveLoadAvator.h"
#include "client/content/assets/TextureRegistLoadAvator.h"
#include "client/content/assets/UseCacheLoadAvator.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"

namespace poke {

AvatorSetUtil::AvatorSetUtil() : _mCachePath(engine::Paths::PersistentDataPath() + "/avators/") {
    ENGINE_SLOT_CTOR(AvatorSetUtil);
    _mNoSave = CreateLoader(false);
    _mSave = CreateLoader(true);
}

std::shared_ptr<ILoadAvator> AvatorSetUtil::CreateLoader(bool save) {
    ENGINE_SLOT(AvatorSetUtil, CreateLoader, save);
    // Built from the inside out, so the link wrapped last is asked first: TextureRegistLoadAvator,
    // UseCacheLoadAvator, SaveLoadAvator when save is set, and LimitWWWLoadAvatorLink at the end.
    std::shared_ptr<ILoadAvator> inner = std::make_shared<LimitWWWLoadAvatorLink>();
    if (save) inner = std::make_shared<SaveLoadAvator>(inner, _mCachePath);
    inner = std::make_shared<UseCacheLoadAvator>(inner, _mCachePath);
    return std::make_shared<TextureRegistLoadAvator>(inner);
}

void AvatorSetUtil::SetImage(IHeadImage* img, int icon, const std::string& url, bool saveImg) {
    ENGINE_SLOT_OVERLOAD(AvatorSetUtil, SetImage, "(IHeadImageptr,int,string,bool)", img, icon, url, saveImg);
    if (!img) return;
    if (url.empty()) {
        // A built-in icon ends any wait, so a late download cannot replace it.
        CancelWait(img);
        SetLocalImage(img, icon);
        return;
    }
    // An image has one entry, keyed by its instance id. A new address replaces the old one, so a
    // late picture for the old address no longer finds this image.
    ImageAutoGCMono::Set(
        img,
        [this, url](const engine::Handle<IHeadImage>& h) { _mImg2str[h.Id()] = {h, url}; },
        [alive = std::weak_ptr<bool>(mAlive_), this](const engine::Handle<IHeadImage>& h) {
            // The image can outlive this object; the weak flag then keeps the erase away from a
            // map that is gone.
            if (!alive.expired()) _mImg2str.erase(h.Id());
        });
    SetLocalImage(img, -1);
    if (_mIsLoading.count(url)) return;
    // Both tables are filled before LoadImg because the chain may answer before it returns.
    // Completed would otherwise miss the image, and an entry made afterwards would block the
    // address.
    _mIsLoading[url] = 0;
    LoadImg(url, saveImg);
}

void AvatorSetUtil::SetLocalImage(IHeadImage* img, int icon) {
    ENGINE_SLOT(AvatorSetUtil, SetLocalImage, img, icon);
    if (!img) return;
    img->SetHeadSprite(HeadFactory::GetSprite(icon));
}

bool AvatorSetUtil::IsInLoading(const std::string& url) const {
    ENGINE_SLOT(AvatorSetUtil, IsInLoading, url);
    return _mIsLoading.count(url) > 0;
}

void AvatorSetUtil::LoadImg(const std::string& url, bool saveImg) {
    ENGINE_SLOT(AvatorSetUtil, LoadImg, url, saveImg);
    auto& chain = saveImg ? _mSave : _mNoSave;
    std::weak_ptr<bool> alive = mAlive_;
    chain->LoadAvator(url, [this, alive](std::shared_ptr<engine::Texture> tex, const std::string& u) {
        if (!alive.expired()) Completed(u, std::move(tex));
    });
}

void AvatorSetUtil::Completed(const std::string& url, std::shared_ptr<engine::Texture> texture) {
    ENGINE_SLOT(AvatorSetUtil, Completed, url, texture);
    // Erased on failure too, so that a later SetImage can try the address again. Images left
    // waiting keep the placeholder and are served if that try succeeds.
    _mIsLoading.erase(url);
    if (!texture) return;
    engine::SpriteInfo info;
    info.width = static_cast<float>(texture->Width());
    info.height = static_cast<float>(texture->Height());
    auto sprite = std::make_shared<engine::SpriteAsset>(texture->Name(), texture, info);
    SetImage(sprite, url);
}

void AvatorSetUtil::SetImage(const std::shared_ptr<engine::SpriteAsset>& picture, const std::string& n) {
    ENGINE_SLOT_OVERLOAD(AvatorSetUtil, SetImage, "(shared_ptr<SpriteAsset>,string)", picture, n);
    // Matches are collected first, because erasing from _mImg2str inside the loop over it would
    // invalidate the iterator.
    _mImgTmps.clear();
    for (const auto& [id, entry] : _mImg2str)
        if (entry.second == n && entry.first) _mImgTmps.push_back(entry.first);
    for (const auto& h : _mImgTmps) {
        _mImg2str.erase(h.Id());
        if (auto* img = h.Get()) img->SetHeadSprite(picture);
    }
    _mImgTmps.clear();
}

std::string AvatorSetUtil::WaitingFor(const IHeadImage* img) const {
    ENGINE_SLOT(AvatorSetUtil, WaitingFor, img);
    if (!img) return {};
    auto it = _mImg2str.find(img->InstanceId());
    return it == _mImg2str.end() ? std::string() : it->second.second;
}

void AvatorSetUtil::CancelWait(const IHeadImage* img) {
    ENGINE_SLOT(AvatorSetUtil, CancelWait, img);
    if (img) _mImg2str.erase(img->InstanceId());
}

}  // namespace poke
