#pragma once

#include <string>

#include "engine/http/HttpHeaders.h"

namespace engine {

// Why a request produced no reply. An HTTP error status is not a failure
// here: it arrives as a reply with that status and callers decide.
enum class HttpFailure {
    None,
    TimedOut,
    CouldNotConnect,
    FileNotFound,
    BadRequest,  // the request itself could not be sent as given
    TooLarge,    // the reply was longer than the request's limit
    Other,
};

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    std::string error;  // readable text of the failure; empty without one
    // Status of the final reply; 0 when there was none or the data came from
    // a file.
    long status = 0;
    HttpHeaders headers;
    std::string body;  // raw bytes

    bool HasError() const { return failure != HttpFailure::None; }
    // Data arrived and, for a network reply, its status is 2xx.
    bool Succeeded() const { return !HasError() && (status == 0 || (status >= 200 && status < 300)); }
};

}  // namespace engine
