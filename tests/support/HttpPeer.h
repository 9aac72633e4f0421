#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace poke::test {

// One request as the peer received it.
struct HttpPeerRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // as sent, query included
    std::string path;    // the target without its query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // raw bytes

    // First header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

// What the peer does with a request.
struct HttpPeerReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Real time to wait before answering; keep it small.
    std::chrono::milliseconds delay{0};
    // Close the connection instead of answering (after the delay).
    bool closeWithoutAnswer = false;
    // Send the body chunked, so that no length is announced.
    bool chunked = false;
    // Announce the whole body's length but send only its first `sendOnly`
    // bytes, then close the connection, or with `holdOpen` keep it open and
    // silent until the peer stops (a server that stalls mid-body).
    std::optional<std::size_t> sendOnly;
    bool holdOpen = false;

    static HttpPeerReply Status(int status, std::string body = {});
};

// A loopback HTTP/1.1 server for tests: listens on 127.0.0.1 on a port the
// system picks, runs on its own thread, records every request and answers
// from a script. Scripts may change while it runs; handlers run on the peer's
// thread.
class HttpPeer {
public:
    using Handler = std::function<HttpPeerReply(const HttpPeerRequest&)>;

    HttpPeer();
    ~HttpPeer();  // stops
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    bool Start();
    // Closes the listener and every connection, then joins the thread.
    void Stop();
    uint16_t Port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = {}) const;

    // Answers requests whose path equals `path`; an empty method matches any.
    // A later script for the same method and path replaces the earlier one.
    void On(std::string method, std::string path, HttpPeerReply reply);
    void OnRequest(std::string method, std::string path, Handler handler);
    // Serves GET requests under `prefix` from the files below `folder`.
    void ServeFolder(std::string prefix, std::filesystem::path folder);
    // Unscripted paths are answered 404 unless a fallback is set.
    void SetFallback(Handler handler);

    std::vector<HttpPeerRequest> Requests() const;
    std::size_t RequestCount() const;
    // Bounded wait until at least `count` requests have arrived.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace poke::test
