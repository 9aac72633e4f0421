#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post };

// Bytes received so far of one reply; the total only when the peer announced it.
struct HttpProgress {
    uint64_t received = 0;
    std::optional<uint64_t> total;

    // 0 to 1; 0 while the total is unknown.
    double Fraction() const {
        if (!total || *total == 0) return 0.0;
        return static_cast<double>(received) / static_cast<double>(*total);
    }
};

// One part of a multipart form. A part without a file name is a plain text
// field; with one it is a file field carrying `contentType`.
struct HttpFormPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;  // raw bytes
};

struct HttpRequest {
    static constexpr uint64_t kDefaultMaxBodyBytes = uint64_t{16} << 20;

    HttpMethod method = HttpMethod::Get;
    // "http://" or "https://" addresses go to the network; "file://" addresses
    // and bare paths are read from disk.
    std::string url;
    HttpHeaders headers;
    std::string body;  // raw bytes, POST only
    // When not empty, a POST sends these as a multipart form instead of `body`.
    std::vector<HttpFormPart> formParts;
    // Whole-transfer limit in seconds of real time; 0 means none.
    double timeoutSeconds = 0.0;
    // A transfer that receives no byte for this long fails as timed out, so a
    // peer that stalls is noticed before the whole-transfer limit; 0 means no watch.
    double stallSeconds = 0.0;
    // Largest reply body taken; a longer one fails as TooLarge. Every request
    // has one, so no peer can grow the client without bound.
    uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Redirects are followed to https addresses only; one elsewhere ends the
    // request as BadRequest instead of leaving TLS.
    bool httpsRedirectsOnly = false;
    // When set, the reply body is written to this file (created or replaced)
    // instead of HttpResult::body. A transfer that fails or is cancelled
    // removes the file; a complete one leaves it flushed to disk.
    std::string bodyFile;
    // Runs on the thread that calls HttpClient::Poll.
    std::function<void(const HttpProgress&)> onProgress;

    static HttpRequest Get(std::string url, double timeoutSeconds = 0.0);
    static HttpRequest Post(std::string url, std::string body, double timeoutSeconds = 0.0);
};

}  // namespace engine
