#pragma once

#include <memory>
#include <string>

#include "client/content/assets/AsyncLoader.h"
#include "engine/http/HttpClient.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A download of the item's address, made into an object of the requested kind.
class WWWAssetAsyncLoader : public AsyncLoader {
public:
    WWWAssetAsyncLoader(std::shared_ptr<AssetItem> item, ResLoadAsyncCallBack callBack,
                        engine::HttpClient& http)
        : AsyncLoader(std::move(item), std::move(callBack)), mHttp(http) {
        ENGINE_SLOT_CTOR(WWWAssetAsyncLoader, mItem, mCallBack, http);
    }
    ~WWWAssetAsyncLoader() override;
    void Start() override;
    void Update() override;
    void End() override;

    // The object a finished download yields for `type`; nothing for an HTTP
    // error, a failed transfer, bytes that do not decode or a kind that is
    // not made from downloads.
    static std::shared_ptr<engine::Asset> MakeAsset(engine::AssetType type, const std::string& url,
                                                    const engine::HttpResult& result);

private:
    struct Download {
        bool done = false;
        engine::HttpResult result;
    };
    engine::HttpClient& mHttp;
    engine::HttpClient::RequestId mRequestId = 0;
    std::shared_ptr<Download> mDownload;
};

}  // namespace poke
