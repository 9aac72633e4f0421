#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/store/views/DokyData.h"
#include "engine/http/HttpRequest.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"

namespace poke {

// The payment gateway's order: its canonical text and signature, the request and the routine that waits for
// the answer.
class DokyDataUtil {
public:
    // Completion codes of an order.
    enum Code : int { kAccepted = 0, kRequestFailed = 1, kNoBody = 2, kUnreadable = 3, kRefused = 4 };
    using DownAc = std::function<void(int code, const std::string& text, const std::optional<DokyDataRt>& reply)>;

    // Largest answer taken, and how long it may stay silent.
    static constexpr uint64_t kMaxReplyBytes = 64 * 1024;
    static constexpr double kStallSeconds = 20.0;
    static constexpr double kTransferSeconds = 60.0;
    static constexpr const char* kOrderPath = "/clientapi/unifiedorder";

    // The sorted key=value list of a JSON object's written members, "&" between them: "sign", nulls, empty
    // texts and values that are neither text nor object are left out; a nested object follows its key as its
    // own list. Nothing is escaped. Not an object: the empty text.
    static std::string GetKeyValueInfo(const std::string& json);
    static std::string GetKeyValueInfo(const nlohmann::json& jd);
    // Lower-case hex SHA-256 of `value` + "&key=" + `key`.
    static std::string EncryStr(const std::string& value, const std::string& key);
    // A JSON POST of `json` to `url`, its answer capped and watched for stalls.
    static engine::HttpRequest GetWebRequest(const std::string& json, const std::string& url);
    // Sends the request and reports at most one completion; start it on the view that owns it
    // (engine::Routines::Start), which ends it, and the request, when it goes.
    static engine::Routine Send(engine::HttpRequest request, DownAc downAc);

    // An https address with a host; what an order, its addresses and a payment page must be.
    static bool IsHttps(const std::string& url);
    // The order endpoint on `host` (a host name, with a port at most).
    static std::string Endpoint(const std::string& host);
};

}  // namespace poke
