/*
 * Downloads one head picture as a routine and turns its PNG body into a texture. Run checks the
 * address, sends the request and then looks once a frame at a shared State that the HTTP callbacks
 * fill in. The wait ends with a result, a body over the limit or a stall. Each of these endings,
 * like a refused address, reaches the caller through down, with a texture or nullptr.
 */
#include "client/content/assets/HeadDownload.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include "client/content/assets/HashStrCreator.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Shared by Run and its HTTP callbacks. done ends the wait whatever the cause; result is used for
// a picture only when neither tooLarge nor stalled is set.
struct State {
    bool done = false;
    bool tooLarge = false;
    bool stalled = false;
    uint64_t received = 0;
    double lastProgressAt = 0.0;
    engine::HttpClient::RequestId id = 0;
    engine::HttpResult result;
};

const char* FailureText(engine::HttpFailure failure) {
    switch (failure) {
        case engine::HttpFailure::TimedOut: return "timed out";
        case engine::HttpFailure::CouldNotConnect: return "could not connect";
        case engine::HttpFailure::FileNotFound: return "not found";
        case engine::HttpFailure::BadRequest: return "bad request";
        case engine::HttpFailure::TooLarge: return "larger than 2 MiB";
        default: return "transfer failed";
    }
}

// "20", "2.5": seconds as a person reads them.
std::string SecondsText(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

std::shared_ptr<engine::Texture> HeadDownload::DecodeTexture(const std::string& bytes, const std::string& url) {
    ENGINE_SLOT_STATIC(HeadDownload, DecodeTexture, bytes, url);
    auto image = engine::PngCodec::Decode(bytes);
    if (!image) {
        CustomDebug::LogWarning("failed to decode head image from " + HostOf(url) + ": " + image.error().message);
        return nullptr;
    }
    // The hash of the address becomes the texture's name, which AvatorSetUtil::Completed also
    // gives to the sprite.
    return std::make_shared<engine::Texture>(HashStrCreator::Hash(url), image->width, image->height,
                                             std::move(image->pixels));
}

std::string HeadDownload::HostOf(const std::string& url) {
    ENGINE_SLOT_STATIC(HeadDownload, HostOf, url);
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return "(no host)";
    const size_t start = scheme + 3;
    // Without a path, query or fragment find_first_of gives npos, which min turns into the length
    // of the url. After the scheme, u:p@host:81/a is cut to u:p@host:81 here and to host:81 below.
    const size_t end = std::min(url.find_first_of("/?#", start), url.size());
    std::string authority = url.substr(start, end - start);
    // Credentials before the host are not the host's.
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    return authority.empty() ? "(no host)" : authority;
}

double HeadDownload::StallSeconds() {
    ENGINE_SLOT_STATIC(HeadDownload, StallSeconds);
    // The setting is in milliseconds and the result in seconds: 2500 gives 2.5, while 0 or less
    // gives the default 20.
    const int ms = engine::Config::GetInt("content.stallTimeoutMs", static_cast<int>(kStallSeconds * 1000));
    // No watch at all would let a silent host hold the address for the run.
    return ms > 0 ? ms / 1000.0 : kStallSeconds;
}

bool HeadDownload::IsAllowedAddress(const std::string& url) {
    ENGINE_NO_SLOT("the scheme allow-list of head-image downloads");
    // The prefixes are 7 and 8 characters long, so an address that is only a scheme is refused.
    return (StartsWithNoCase(url, "http://") && url.size() > 7) || (StartsWithNoCase(url, "https://") && url.size() > 8);
}

engine::Routine HeadDownload::Run(engine::HttpClient& http, std::string url, AvatorDown down) {
    ENGINE_SLOT_ROUTINE_STATIC(HeadDownload, Run, http, url, down);
    co_await engine::NextFrame();
    if (!IsAllowedAddress(url)) {
        CustomDebug::LogWarning("failed to download head image: only http and https addresses are loaded");
        down(nullptr, url);
        co_return;
    }
    auto state = std::make_shared<State>();
    // The callbacks hold State weakly: one that fires after Run has let go of it does nothing.
    std::weak_ptr<State> weak = state;
    auto request = engine::HttpRequest::Get(url);
    engine::HttpClient* client = &http;
    // Counting starts before the request is sent, so a host that never answers also runs into the
    // stall limit.
    state->lastProgressAt = engine::Clock::Instance().Now();
    const double stall = StallSeconds();
    request.onProgress = [weak, client](const engine::HttpProgress& progress) {
        auto s = weak.lock();
        if (!s || s->done) return;
        // Only new bytes restart the stall clock; a progress call that repeats the same count does
        // not. The limit is on silence, not on the length of the whole download.
        if (progress.received > s->received) {
            s->received = progress.received;
            s->lastProgressAt = engine::Clock::Instance().Now();
        }
        // An announced total over the limit ends the download early; when there is no total, the
        // received count does. The limit is 2 << 20 = 2097152 bytes, and a body of exactly that
        // size passes.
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
    while (!state->done) {
        // A host that stops sending would keep the address loading for the
        // run, and every later request of it waiting behind this one.
        if (engine::Clock::Instance().Now() - state->lastProgressAt > stall) {
            http.Cancel(state->id);
            state->stalled = true;
            state->done = true;
            break;
        }
        co_await engine::NextFrame{};
    }
    std::shared_ptr<engine::Texture> texture;
    const auto& result = state->result;
    // The address's path and query may carry a player's token: only the host is logged.
    const std::string from = "failed to download head image from " + HostOf(url) + ": ";
    // The flags are read before result, since they hold the reason when Run or the progress
    // callback cancelled the request. The body's size is checked again for a result whose full
    // size no progress call showed.
    if (state->stalled) {
        CustomDebug::LogWarning(from + "no data for " + SecondsText(stall) + " s");
    } else if (state->tooLarge || result.body.size() > kMaxBodyBytes) {
        CustomDebug::LogWarning(from + "larger than 2 MiB");
    } else if (result.HasError()) {
        CustomDebug::LogWarning(from + FailureText(result.failure));
    } else if (!result.Succeeded()) {
        CustomDebug::LogWarning(from + "HTTP status " + std::to_string(result.status));
    } else {
        texture = DecodeTexture(result.body, url);
    }
    // Frees the downloaded body before the callback runs. The reference result points into State
    // and must not be used after this.
    state.reset();
    down(std::move(texture), url);
}

}  // namespace poke
