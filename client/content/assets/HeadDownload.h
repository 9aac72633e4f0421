#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"
#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"

namespace poke {

// The download of one head picture from another player's address: http and
// https only, a bounded body, a time-out when no data comes, and a body that
// is not a PNG gives no picture.
class HeadDownload {
public:
    static constexpr uint64_t kMaxBodyBytes = uint64_t{2} << 20;
    // A download that receives nothing for this long (clock seconds) ends as
    // failed; "content.stallTimeoutMs" sets it, as for every other download.
    static constexpr double kStallSeconds = 20.0;
    static double StallSeconds();

    // The host (and port) of an address, for logs: no credentials, path or query.
    static std::string HostOf(const std::string& url);
    static bool IsAllowedAddress(const std::string& url);
    // Texture from PNG bytes; nothing (logged) for bytes that are not one.
    static std::shared_ptr<engine::Texture> DecodeTexture(const std::string& bytes, const std::string& url);
    // Waits a frame, downloads, then calls `down` with the texture or nothing.
    static engine::Routine Run(engine::HttpClient& http, std::string url, AvatorDown down);
};

}  // namespace poke
