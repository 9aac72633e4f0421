/*
 * Runs one HTTP download as a loader step: Start sends the request, its callback only stores the
 * result and sets a flag, and a later Update sees the flag and calls End, which builds the asset
 * and reports it. The loader and the callback share the Download record, so neither needs the
 * other to be alive.
 */
#include "client/content/assets/WWWAssetAsyncLoader.h"

#include "client/core/CustomDebug.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

WWWAssetAsyncLoader::~WWWAssetAsyncLoader() {
    // Id 0 means no request is held; End resets it. The client is kept by reference and must
    // outlive this loader.
    if (mRequestId) mHttp.Cancel(mRequestId);
}

void WWWAssetAsyncLoader::Start() {
    ENGINE_SLOT_OVERRIDE(WWWAssetAsyncLoader, poke::AsyncLoader, Start);
    AsyncLoader::Start();
    mDownload = std::make_shared<Download>();
    // The callback holds the record weakly, so a result that arrives after the loader dropped it
    // is discarded.
    std::weak_ptr<Download> weak = mDownload;
    mRequestId = mHttp.Send(engine::HttpRequest::Get(mItem->GetAssetPath()), [weak](engine::HttpResult result) {
        if (auto d = weak.lock()) {
            d->result = std::move(result);
            d->done = true;
        }
    });
}

void WWWAssetAsyncLoader::Update() {
    ENGINE_SLOT_OVERRIDE(WWWAssetAsyncLoader, poke::AsyncLoader, Update);
    AsyncLoader::Update();
    if (mDownload && mDownload->done) End();
}

void WWWAssetAsyncLoader::End() {
    ENGINE_SLOT_OVERRIDE(WWWAssetAsyncLoader, poke::AsyncLoader, End);
    AsyncLoader::End();
    if (mItem->GetResType() == ResSource::Net && mDownload) {
        auto type = mItem->GetAssetType();
        bool made = type == engine::AssetType::Texture || type == engine::AssetType::Text ||
                    type == engine::AssetType::Bytes || type == engine::AssetType::SoundClip;
        // A failed download still calls back, with null.
        if (made) Call(MakeAsset(type, mItem->GetAssetPath(), mDownload->result));
    }
    // The request is released either way.
    mRequestId = 0;
    mDownload.reset();
}

std::shared_ptr<engine::Asset> WWWAssetAsyncLoader::MakeAsset(engine::AssetType type, const std::string& url,
                                                              const engine::HttpResult& result) {
    ENGINE_SLOT_STATIC(WWWAssetAsyncLoader, MakeAsset, type, url, result);
    if (!result.Succeeded()) {
        // An error page is never handed on as the content.
        CustomDebug::LogWarning("failed to download " + url + ": " +
                                (result.HasError() ? result.error : "status " + std::to_string(result.status)));
        return nullptr;
    }
    // The address names the file: its last path element without the query.
    std::string key = url.substr(0, url.find_first_of("?#"));
    // Without a query or fragment find_first_of gives npos and the whole address is kept;
    // "a/b.png?v=2" becomes "a/b.png".
    return engine::AssetDecoder::Decode(type, key, result.body);
}

}  // namespace poke
