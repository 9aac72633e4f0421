#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/content/assets/ILoadAvator.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

// The one entry point that shows a player's head on an image: a built-in
// picture by icon index, or a picture loaded from an address through the
// registry, the disk cache "/avators/" and the download limiter.
class AvatorSetUtil : public Singleton<AvatorSetUtil> {
    friend class Singleton<AvatorSetUtil>;

public:
    void SetImage(IHeadImage* img, int icon, const std::string& url, bool saveImg);
    void SetLocalImage(IHeadImage* img, int icon);
    bool IsInLoading(const std::string& url) const;
    void LoadImg(const std::string& url, bool saveImg);
    // Hands a finished picture to every live image waiting for address n.
    void SetImage(const std::shared_ptr<engine::SpriteAsset>& picture, const std::string& n);
    std::shared_ptr<ILoadAvator> CreateLoader(bool save);

    // The address an image waits for, empty when none.
    std::string WaitingFor(const IHeadImage* img) const;
    // The image no longer waits for a download.
    void CancelWait(const IHeadImage* img);
    const std::string& CachePath() const {
        ENGINE_SLOT(AvatorSetUtil, CachePath);
        return _mCachePath;
    }

private:
    AvatorSetUtil();
    void Completed(const std::string& url, std::shared_ptr<engine::Texture> texture);

    std::map<uint64_t, std::pair<engine::Handle<IHeadImage>, std::string>> _mImg2str;
    std::map<std::string, int> _mIsLoading;
    std::vector<engine::Handle<IHeadImage>> _mImgTmps;
    std::shared_ptr<ILoadAvator> _mNoSave;
    std::shared_ptr<ILoadAvator> _mSave;
    std::string _mCachePath;
    // Completions that arrive after a release find it gone.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke
