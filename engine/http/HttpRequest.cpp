/*
 * Builds requests from an address, a time limit and, for a POST, a raw body; everything else keeps
 * the struct's defaults, including the reply size limit.
 */
#include "engine/http/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest HttpRequest::Get(std::string url, double timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, double timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

}  // namespace engine
