#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResult.h"

namespace engine {

// Asynchronous HTTP client. Transfers run on one worker thread of the client,
// so the calling thread never blocks; progress and completions are handed
// back only inside Poll(), which the frame loop calls once a frame, in the
// order they happened. "file://" addresses and bare paths are read from disk
// on the same worker and complete through Poll() as well.
//
// https peers are verified against the system's trust store and, beside it,
// the CA file the setting `net.tlsCaFile` names (read at each Send).
//
// Send, Cancel and Poll belong to one thread (the main thread). A callback
// may send or cancel requests, but must not destroy the client.
class HttpClient {
public:
    using RequestId = uint64_t;
    using DoneCallback = std::function<void(HttpResult)>;

    HttpClient();
    // Stops the worker; transfers still running end without calling back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; `onDone` runs exactly once, from Poll(), unless the
    // request is cancelled first. Ids are never 0 and never reused.
    RequestId Send(HttpRequest request, DoneCallback onDone);
    // After this the request never calls back and its body file, if any, is
    // gone. False when it was not pending.
    bool Cancel(RequestId id);
    bool IsPending(RequestId id) const;
    std::size_t PendingCount() const;

    // Runs the callbacks of everything that happened since the last call.
    void Poll();

    // Blocks until there is something for Poll() or `limit` has passed; for
    // tests and tools that have no frame loop. True when events are waiting.
    bool WaitForEvents(std::chrono::milliseconds limit);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
