#include "client/store/views/DokyDataUtil.h"

#include <charconv>
#include <memory>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/net/NetMgr.h"
#include "engine/assets/Sha256.h"
#include "engine/http/HttpClient.h"

namespace poke {

namespace {

void AppendKeyValues(const nlohmann::json& jd, std::string& out) {
    // The map of nlohmann::json keeps its keys sorted by their bytes.
    for (const auto& [key, value] : jd.items()) {
        if (key == "sign" || value.is_null()) continue;
        if (value.is_object()) {
            out += '&';
            out += key;
            out += '=';
            out += DokyDataUtil::GetKeyValueInfo(value);
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text.empty()) continue;
            out += '&';
            out += key;
            out += '=';
            out += text;
        }
    }
}

std::optional<long long> Integer(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

struct Pending {
    bool done = false;
    engine::HttpResult result;
};

// A routine stopped before its answer takes its request with it.
struct CancelOnExit {
    engine::HttpClient::RequestId id = 0;
    ~CancelOnExit() {
        if (id != 0 && !NetMgr::isRelaseIns()) NetMgr::Instance().Http().Cancel(id);
    }
};

void Complete(const DokyDataUtil::DownAc& downAc, int code, const std::string& text,
              const std::optional<DokyDataRt>& reply, std::size_t replyBytes) {
    // The body and the addresses stay out of the log: the code and the size say enough.
    if (code != DokyDataUtil::kAccepted)
        CustomDebug::LogError("payment order failed: code " + std::to_string(code) + ", reply of " +
                              std::to_string(replyBytes) + " bytes");
    GuardedCall(CaughtAs::Error, "run the payment order's completion", [&] { downAc(code, text, reply); });
}

}  // namespace

std::string DokyDataUtil::GetKeyValueInfo(const std::string& json) {
    ENGINE_SLOT_STATIC_OVERLOAD(DokyDataUtil, GetKeyValueInfo, "(string)", json);
    const nlohmann::json jd = nlohmann::json::parse(json, nullptr, false);
    if (jd.is_discarded() || !jd.is_object()) {
        CustomDebug::LogError("canonical text: not a JSON object");
        return {};
    }
    return GetKeyValueInfo(jd);
}

std::string DokyDataUtil::GetKeyValueInfo(const nlohmann::json& jd) {
    ENGINE_SLOT_STATIC_OVERLOAD(DokyDataUtil, GetKeyValueInfo, "(json)", jd);
    if (!jd.is_object()) return {};
    std::string out;
    AppendKeyValues(jd, out);
    if (!out.empty()) out.erase(0, 1);
    return out;
}

std::string DokyDataUtil::EncryStr(const std::string& value, const std::string& key) {
    ENGINE_SLOT_STATIC(DokyDataUtil, EncryStr, value, key);
    return engine::Sha256Hex(value + "&key=" + key);
}

engine::HttpRequest DokyDataUtil::GetWebRequest(const std::string& json, const std::string& url) {
    ENGINE_SLOT_STATIC(DokyDataUtil, GetWebRequest, json, url);
    engine::HttpRequest request = engine::HttpRequest::Post(url, json, kTransferSeconds);
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set("Accept", "text/html");
    request.maxBodyBytes = kMaxReplyBytes;
    request.stallSeconds = kStallSeconds;
    request.httpsRedirectsOnly = true;
    return request;
}

bool DokyDataUtil::IsHttps(const std::string& url) {
    ENGINE_NO_SLOT("a scheme allow-list takes no patch");
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

std::string DokyDataUtil::Endpoint(const std::string& host) {
    ENGINE_SLOT_STATIC(DokyDataUtil, Endpoint, host);
    // A host given with its scheme keeps it, so an http one is seen and refused rather than quietly upgraded.
    if (host.find("://") != std::string::npos) return host + kOrderPath;
    return "https://" + host + kOrderPath;
}

engine::Routine DokyDataUtil::Send(engine::HttpRequest request, DownAc downAc) {
    ENGINE_SLOT_ROUTINE_STATIC(DokyDataUtil, Send, request, downAc);
    if (!IsHttps(request.url)) {
        CustomDebug::LogError("payment order refused: not an https address");
        if (downAc) Complete(downAc, kRequestFailed, "refused: not an https address", std::nullopt, 0);
        co_return;
    }
    // Whoever built the request, the answer stays small, watched and on https.
    if (request.maxBodyBytes > kMaxReplyBytes) request.maxBodyBytes = kMaxReplyBytes;
    if (request.stallSeconds <= 0.0) request.stallSeconds = kStallSeconds;
    request.httpsRedirectsOnly = true;

    auto pending = std::make_shared<Pending>();
    CancelOnExit guard;
    guard.id = NetMgr::Instance().Http().Send(std::move(request), [pending](engine::HttpResult result) {
        pending->result = std::move(result);
        pending->done = true;
    });
    auto wait = engine::WaitUntil([pending] { return pending->done; });
    co_await wait;
    guard.id = 0;

    if (!downAc) {
        CustomDebug::LogError("DownLoadCallBack is null!");
        co_return;
    }
    const engine::HttpResult& result = pending->result;
    const std::string& body = result.body;
    if (!result.Succeeded()) {
        const std::string text = result.HasError() ? result.error : "HTTP error " + std::to_string(result.status);
        Complete(downAc, kRequestFailed, text, std::nullopt, body.size());
        co_return;
    }
    if (body.empty()) {
        Complete(downAc, kNoBody, "downloadHandler is null or text is null!", std::nullopt, 0);
        co_return;
    }
    std::string why;
    std::optional<DokyDataRt> reply = DokyDataRt::Parse(body, why);
    if (reply && !reply->data) why = "no data";
    std::optional<long long> resultCode;
    if (reply && reply->data) {
        resultCode = reply->data->resultCode ? Integer(*reply->data->resultCode) : std::nullopt;
        if (!resultCode) why = "resultCode is not an integer";
    }
    if (!resultCode) {
        Complete(downAc, kUnreadable, "pase fail:" + body + why, std::nullopt, body.size());
        co_return;
    }
    if (*resultCode != 0) {
        Complete(downAc, kRefused, "result is not 0!" + body, std::nullopt, body.size());
        co_return;
    }
    Complete(downAc, kAccepted, body, reply, body.size());
}

}  // namespace poke
