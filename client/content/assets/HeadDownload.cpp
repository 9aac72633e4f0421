#include "client/content/assets/HeadDownload.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "client/content/assets/HashStrCreator.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

struct State {
    bool done = false;
    bool tooLarge = false;
    engine::HttpClient::RequestId id = 0;
    engine::HttpResult result;
};

}  // namespace

std::shared_ptr<engine::Texture> HeadDownload::DecodeTexture(const std::string& bytes, const std::string& url) {
    ENGINE_SLOT_STATIC(HeadDownload, DecodeTexture, bytes, url);
    auto image = engine::PngCodec::Decode(bytes);
    if (!image) {
        CustomDebug::LogWarning("failed to decode head image " + url + ": " + image.error().message);
        return nullptr;
    }
    return std::make_shared<engine::Texture>(HashStrCreator::Hash(url), image->width, image->height,
                                             std::move(image->pixels));
}

bool HeadDownload::IsAllowedAddress(const std::string& url) {
    ENGINE_NO_SLOT("the scheme allow-list of head-image downloads");
    return (StartsWithNoCase(url, "http://") && url.size() > 7) || (StartsWithNoCase(url, "https://") && url.size() > 8);
}

engine::Routine HeadDownload::Run(engine::HttpClient& http, std::string url, AvatorDown down) {
    ENGINE_SLOT_ROUTINE_STATIC(HeadDownload, Run, http, url, down);
    co_await engine::NextFrame();
    if (!IsAllowedAddress(url)) {
        CustomDebug::LogWarning("failed to download head image " + url + ": only http and https addresses are loaded");
        down(nullptr, url);
        co_return;
    }
    auto state = std::make_shared<State>();
    std::weak_ptr<State> weak = state;
    auto request = engine::HttpRequest::Get(url);
    engine::HttpClient* client = &http;
    request.onProgress = [weak, client](const engine::HttpProgress& progress) {
        auto s = weak.lock();
        if (!s || s->done) return;
        if (progress.received > kMaxBodyBytes || (progress.total && *progress.total > kMaxBodyBytes)) {
            client->Cancel(s->id);
            s->tooLarge = true;
            s->done = true;
        }
    };
    state->id = http.Send(std::move(request), [weak](engine::HttpResult result) {
        if (auto s = weak.lock()) {
            s->result = std::move(result);
            s->done = true;
        }
    });
    while (!state->done) co_await engine::NextFrame{};
    std::shared_ptr<engine::Texture> texture;
    const auto& result = state->result;
    if (state->tooLarge || result.body.size() > kMaxBodyBytes) {
        CustomDebug::LogWarning("failed to download head image " + url + ": larger than 2 MiB");
    } else if (result.HasError()) {
        CustomDebug::LogWarning("failed to download head image " + url + ": " + result.error);
    } else if (!result.Succeeded()) {
        CustomDebug::LogWarning("failed to download head image " + url + ": HTTP status " + std::to_string(result.status));
    } else {
        texture = DecodeTexture(result.body, url);
    }
    state.reset();
    down(std::move(texture), url);
}

}  // namespace poke
