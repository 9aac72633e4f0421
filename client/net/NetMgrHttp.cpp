#include "engine/patch/PatchSlot.h"
#include "engine/lua/LuaProto.h"
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {}  // namespace

namespace {

// A code the handlers read as a failed reply when the server's own is unreadable.
constexpr uint16_t kUnreadableReplyCode = 25;
// Backstop so a transfer nobody watches any more cannot stay open for ever.
constexpr double kTransferBackstopSeconds = 120.0;

std::string IdName(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

template <typename T>
std::optional<T> ParseDecimal(const std::string& text) {
    T value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool OpenableAddress(const std::string& url) {
    auto starts = [&](std::string_view p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://") || starts("market://");
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// The address of the update links, or none when the text is not what the links file holds.
std::optional<std::string> LinksAddress(const std::string& json) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array() || doc.size() < 2 || !doc[1].is_object()) return std::nullopt;
    auto it = doc[1].find("com.semraki.rummy");
    if (it == doc[1].end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

// --- wwwRequestData ---

NetMgr::wwwRequestData::wwwRequestData(eMsgId id, const google::protobuf::Message* ob) : mId(id) {
    ENGINE_SLOT_CTOR(NetMgr::wwwRequestData, id, ob);
    mSessionId = NetMgr::GetSessionId();
    mHeader_["cmd"] = std::to_string(static_cast<int>(id));
    mHeader_["sessionID"] = std::to_string(mSessionId);
    if (ob) {
        std::vector<uint8_t> body = MsgCodec::EncodeBody(*ob);
        mData_.assign(body.begin(), body.end());
    }
}

NetMgr::wwwRequestData::~wwwRequestData() { Dispose(); }

void NetMgr::wwwRequestData::Dispose() {
    ENGINE_SLOT(NetMgr::wwwRequestData, Dispose);
    if (mRequest_ != 0 && !NetMgr::isRelaseIns()) NetMgr::Instance().Http().Cancel(mRequest_);
    mRequest_ = 0;
    mReply_.reset();
}

void NetMgr::wwwRequestData::Send() {
    ENGINE_SLOT(NetMgr::wwwRequestData, Send);
    mBeginTime = engine::Clock::Instance().Now();
    Dispose();
    BuildWWW(NetMgr::Instance().GetHost());
}

void NetMgr::wwwRequestData::BuildWWW(const std::string& url) {
    ENGINE_SLOT(NetMgr::wwwRequestData, BuildWWW, url);
    Dispose();
    engine::HttpRequest request = engine::HttpRequest::Post(url, mData_, kTransferBackstopSeconds);
    // A reply over this is a failed attempt, retried like any other.
    request.maxBodyBytes = static_cast<uint64_t>(std::max(0, engine::Config::GetInt("net.loginReplyMaxBytes", 1 << 20)));
    for (const auto& [name, value] : mHeader_) request.headers.Set(name, value);
    auto reply = std::make_shared<Reply>();
    mReply_ = reply;
    mRequest_ = NetMgr::Instance().Http().Send(std::move(request), [reply](engine::HttpResult result) {
        reply->result = std::move(result);
        reply->done = true;
    });
}

bool NetMgr::wwwRequestData::isTimeOut(int retryCount) const {
    ENGINE_SLOT(NetMgr::wwwRequestData, isTimeOut, retryCount);
    return engine::Clock::Instance().Now() - mBeginTime > static_cast<double>(TIMEOUT) + retryCount;
}

// --- requests ---

std::string NetMgr::GetHost() {
    ENGINE_SLOT(NetMgr, GetHost);
    eNetConnectType env = eNetConnectType::eInternet;
    if (auto e = Environment()) env = e->NetConnectType();
    std::string host;
    auto it = mHostDic.find(static_cast<int>(env));
    if (it != mHostDic.end() && it->second) host = it->second();
    CustomDebug::LogFormat("use login server ip:{0}", host);
    return host;
}

void NetMgr::SendHttpRequest(eMsgId ms, const google::protobuf::Message* ob, bool showHide) {
    ENGINE_SLOT(NetMgr, SendHttpRequest, ms, ob, showHide);
    if (showHide) NetUi::ShowMask(mHideViewId, mHideViewId, true);
    auto request = std::make_shared<wwwRequestData>(ms, ob);
    request->Send();
    mData_.push_back(std::move(request));
}

void NetMgr::HandleWWWCallback(eMsgId ms, const engine::HttpResult& reply) {
    ENGINE_SLOT(NetMgr, HandleWWWCallback, ms, reply);
    if (reply.body.empty()) {
        CustomDebug::LogError("Msg:" + IdName(ms) + "返回的data是空");
        return;
    }
    S2CMsgData data;
    data.ms = ms;
    std::optional<std::string> appCode = reply.headers.Get("AppCode");
    std::optional<uint16_t> code = appCode ? ParseDecimal<uint16_t>(*appCode) : std::nullopt;
    if (code) {
        data.errorCode = *code;
    } else {
        engine::Log::Fail("read the login server's reply code",
                          appCode ? "\"AppCode\" is not a decimal number: " + *appCode : "no \"AppCode\" header");
        data.errorCode = kUnreadableReplyCode;
    }
    if (std::optional<std::string> session = reply.headers.Get("session")) {
        std::optional<uint32_t> value = ParseDecimal<uint32_t>(*session);
        if (!value) engine::Log::Fail("read the login server's reply session", "not a decimal number: " + *session);
        data.session = value.value_or(0);
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(reply.body.begin(), reply.body.end());
    data.size = static_cast<uint32_t>(bytes->size());
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, bytes->data()), bytes->size());
    AddServerMsg(data);
}

void NetMgr::WWWMsgSendStep() {
    ENGINE_SLOT(NetMgr, WWWMsgSendStep);
    if (mHttp_) mHttp_->Poll();
    StepDownloads();
    if (!mWWWStarted_) {
        mWWWStarted_ = true;
        return;
    }
    if (!mCurrentWWW_) {
        if (mData_.empty()) return;
        mCurrentWWW_ = mData_.front();
        mData_.pop_front();
        mRetry_ = 0;
    }
    wwwRequestData& current = *mCurrentWWW_;
    const engine::HttpResult* result = current.Result();
    // A transport error or a refusal by status is a failed attempt, retried at its time-out.
    if (result && result->Succeeded() && !result->body.empty()) {
        engine::HttpResult reply = *result;
        eMsgId id = current.mId;
        mCurrentWWW_.reset();
        GuardedCall(CaughtAs::Exception, "hand on an HTTP reply", [&] { HandleWWWCallback(id, reply); });
        NetUi::ShowMask(mHideViewId, mHideViewId, false);
        return;  // idle again: the next request is taken in the next frame
    }
    if (!current.isTimeOut(mRetry_)) return;
    if (mRetry_ >= kRetryLimit) {
        CustomDebug::LogFormat("{0}:消息发送失败,尝试{1}次", IdName(current.mId), kRetryLimit);
        NetUi::ShowMask(mHideViewId, mHideViewId, false);
        eMsgId id = current.mId;
        mCurrentWWW_.reset();
        MsgMgr::Instance().SendMsg(0, eMsg::eHttpSendTimeOut, std::any(id));
        return;
    }
    ++mRetry_;
    CustomDebug::LogFormat("{0}:消息尝试{1}次", IdName(current.mId), mRetry_);
    current.Send();
}

// --- update links ---

std::string NetMgr::ResourceLinksUrl() const {
    ENGINE_SLOT(NetMgr, ResourceLinksUrl);
    return "http://" + engine::Config::GetString("net.resHost", "127.0.0.1") + ":" +
           std::to_string(engine::Config::GetInt("net.resPort", 18000)) + "/html/update_links.json";
}

void NetMgr::needUpdate() {
    ENGINE_SLOT(NetMgr, needUpdate);
    std::error_code ec;
    if (std::filesystem::exists(saveaddr, ec)) {
        std::ifstream in(saveaddr, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        if (LinksAddress(json)) {
            OpenUpdataByJson(json);
            return;
        }
        engine::Log::Fail("read the stored update links", "the file does not hold them; fetching again");
        std::filesystem::remove(saveaddr, ec);
    }
    Down(ResourceLinksUrl(), [this](const std::string& json) { OpenUpdataByJson(json); });
}

void NetMgr::Down(const std::string& downloadingUrl, std::function<void(const std::string&)> action) {
    ENGINE_SLOT(NetMgr, Down, downloadingUrl, action);
    auto reply = std::make_shared<wwwRequestData::Reply>();
    Download d;
    d.begin = engine::Clock::Instance().Now();
    d.reply = reply;
    const std::string path = saveaddr;
    d.done = [path, action = std::move(action)](const engine::HttpResult& result) {
        if (result.HasError()) {
            CustomDebug::LogError("Download Update Json File Error:" + result.error);
            return;
        }
        if (!result.Succeeded()) {
            CustomDebug::LogError("Download Update Json File Error:HTTP status " + std::to_string(result.status));
            return;
        }
        if (!LinksAddress(result.body)) {
            engine::Log::Fail("store the update links", "the reply does not hold them");
            return;
        }
        if (!WriteWhole(path, result.body)) engine::Log::Fail("store the update links", "cannot write " + path);
        if (action) GuardedCall(CaughtAs::Exception, "use the update links", [&] { action(result.body); });
    };
    engine::HttpRequest request = engine::HttpRequest::Get(downloadingUrl, kTransferBackstopSeconds);
    request.maxBodyBytes =
        static_cast<uint64_t>(std::max(0, engine::Config::GetInt("net.updateLinksMaxBytes", 64 << 10)));
    d.id = Http().Send(std::move(request), [reply](engine::HttpResult result) {
        reply->result = std::move(result);
        reply->done = true;
    });
    mDownloads_.push_back(std::move(d));
}

void NetMgr::StepDownloads() {
    ENGINE_SLOT(NetMgr, StepDownloads);
    const double now = engine::Clock::Instance().Now();
    for (size_t i = 0; i < mDownloads_.size();) {
        Download& d = mDownloads_[i];
        if (!d.reply->done && now - d.begin > kUpdateLinksTimeout) {
            Http().Cancel(d.id);
            d.reply->result.failure = engine::HttpFailure::TimedOut;
            d.reply->result.error = "timed out";
            d.reply->done = true;
        }
        if (d.reply->done) {
            Download finished = std::move(d);
            mDownloads_.erase(mDownloads_.begin() + static_cast<std::ptrdiff_t>(i));
            finished.done(finished.reply->result);
            continue;
        }
        ++i;
    }
}

void NetMgr::OpenUpdataByJson(const std::string& json) {
    ENGINE_SLOT(NetMgr, OpenUpdataByJson, json);
    std::optional<std::string> addr = LinksAddress(json);
    if (!addr) return;
    CustomDebug::LogWarning("addr = " + *addr);
    if (!OpenableAddress(*addr)) {
        engine::Log::Fail("open the update address", "not an http, https or market address: " + *addr);
        return;
    }
    engine::Application::OpenURL(*addr);
    engine::Application::Quit();
}

}  // namespace poke
