/*
 * Checks the payment order from its signed text to the single completion of its request. The first
 * tests call DokyDataUtil directly: GetKeyValueInfo turns an order's JSON into sorted text,
 * EncryStr signs that text with a key, and GetWebRequest wraps the body for sending. The
 * GatewayPeer tests then send over a loopback TLS connection, through the Send routine,
 * moneyshow_view and a Lua script, and compare completion codes, logged lines and the number of
 * requests that arrived. Settings live in the static Config, so whatever a test sets there has to
 * be cleared before the next one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/store/views/DokyData.h"
#include "client/store/views/DokyData_lua.h"
#include "client/store/views/DokyDataUtil.h"
#include "client/store/views/moneyshow_view.h"
#include "engine/lua/LuaState.h"
#include "engine/platform/Config.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;
using engine::Config;

// Nine members in key order. merTransNo is null and sign is the signature itself, so neither
// appears. The "=" after paymentTypes belongs to the nested extInfo object, whose text is inserted
// unescaped.
constexpr const char* kExpectedText =
    "amount=100&appId=1000000001&country=IN&currency=INR&extInfo=paymentTypes=credit,debit,ewallet,upi"
    "&notifyUrl=https://pay.example.invalid/notifyurl&prodName=cardroom.chips"
    "&returnUrl=https://pay.example.invalid/returnurl&version=1.1";
// Belongs to exactly kExpectedText under kKey. Changing either of them, a value in SetMerchant or
// a default of DokyData calls for a new value here.
constexpr const char* kExpectedSign = "33e6570146456cde8cb6eef5acd95ba280ade08fff0038a3d3ce24b8e10bee52";
constexpr const char* kKey = "test-signing-key";

// These values are repeated inside kExpectedText and have to stay equal to it. Tests call this
// before they build an order.
void SetMerchant() {
    Config::Set("shop.gateway.appId", "1000000001");
    Config::Set("shop.gateway.notifyUrl", "https://pay.example.invalid/notifyurl");
    Config::Set("shop.gateway.prodName", "cardroom.chips");
    Config::Set("shop.gateway.returnUrl", "https://pay.example.invalid/returnurl");
}
void ClearMerchant() {
    // Covers more than SetMerchant writes: the host and key set by the direct order test and the
    // CA file set by the fixture go too, so that no later test inherits them.
    for (const char* key : {"shop.gateway.appId", "shop.gateway.notifyUrl", "shop.gateway.prodName",
                            "shop.gateway.returnUrl", "shop.gateway.host", "shop.gateway.signKey", "net.tlsCaFile"})
        Config::Clear(key);
}

struct CanonicalCase {
    const char* json;
    const char* text;
};

TEST(GatewayOrder, TheCanonicalTextSortsWrittenMembersAndNestsObjectsUnescaped) {
    // Only non-empty strings and objects are written. Numbers, booleans, null and arrays are
    // skipped, as are empty strings and sign, so the third case keeps just k=v. Input that is no
    // object, or no JSON, gives an empty text and no exception.
    const CanonicalCase cases[] = {
        {R"({"b":"2","a":"1","sign":"zz","c":""})", "a=1&b=2"},
        {R"({"extInfo":{"paymentTypes":"x,y"},"amount":"5"})", "amount=5&extInfo=paymentTypes=x,y"},
        {R"({"n":12,"t":true,"z":null,"arr":["q"],"k":"v"})", "k=v"},
        {R"({"sign":"only","e":""})", ""},
        {R"(["not","an","object"])", ""},
        {"not json", ""},
    };
    LogCapture log;
    for (const CanonicalCase& c : cases) EXPECT_EQ(DokyDataUtil::GetKeyValueInfo(std::string(c.json)), c.text) << c.json;
}

TEST(GatewayOrder, TheDefaultOrderSignsItsNineMembersAndItsBodyKeepsThePropertyOrder) {
    SetMerchant();
    DokyData order;
    // Taken before sign is set; the last check on this order shows that the text stays the same
    // afterwards.
    const std::string text = DokyDataUtil::GetKeyValueInfo(order.ToJsonText());
    EXPECT_EQ(text, kExpectedText);
    order.sign = DokyDataUtil::EncryStr(text, kKey);
    EXPECT_EQ(*order.sign, kExpectedSign);

    // An ordered parse is needed here: the plain json type sorts its keys, and as the expected
    // names happen to be alphabetical it would hide a wrong order in the body.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(order.ToJsonText());
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"amount", "appId", "country", "currency", "extInfo", "merTransNo",
                                              "notifyUrl", "prodName", "returnUrl", "sign", "version"}));
    // Unset members stay in the body as null although the signed text leaves them out.
    EXPECT_TRUE(body["merTransNo"].is_null());
    EXPECT_EQ(body["sign"], kExpectedSign);
    // The signature leaves itself out, so signing again gives the same text.
    EXPECT_EQ(DokyDataUtil::GetKeyValueInfo(order.ToJsonText()), kExpectedText);
    ClearMerchant();

    // Without the settings nothing of the merchant's is made up.
    const nlohmann::json bare = nlohmann::json::parse(DokyData().ToJsonText());
    EXPECT_TRUE(bare["appId"].is_null());
    EXPECT_TRUE(bare["notifyUrl"].is_null());
}

// The reply size limit, the stall time and the rule for redirects travel inside the request, so
// whoever sends it is bound by them without further setup.
TEST(GatewayOrder, TheRequestPostsJsonCappedWatchedAndOnHttpsOnly) {
    const engine::HttpRequest r = DokyDataUtil::GetWebRequest("{}", "https://gw.example.invalid/x");
    EXPECT_EQ(r.method, engine::HttpMethod::Post);
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(r.headers.Get("Accept"), "text/html");
    EXPECT_EQ(r.maxBodyBytes, DokyDataUtil::kMaxReplyBytes);
    EXPECT_GT(r.stallSeconds, 0.0);
    EXPECT_TRUE(r.httpsRedirectsOnly);
    struct Address {
        const char* url;
        bool https;
    };
    for (const Address& a : {Address{"https://gw.example.invalid/p", true}, Address{"HTTPS://gw.example.invalid", true},
                             Address{"http://gw.example.invalid/p", false}, Address{"https://", false},
                             Address{"https:///p", false}, Address{"javascript:alert(1)", false}, Address{"", false}})
        EXPECT_EQ(DokyDataUtil::IsHttps(a.url), a.https) << a.url;
}

// A gateway over TLS: the loopback HTTP peer behind a relay whose certificate a test CA signs, trusted through
// the setting; routines run on an object of the scene, the engine stepped a frame at a time.
class GatewayPeer : public ::testing::Test {
protected:
    // The order matters: the relay needs the port of a started peer, and Host() needs the port of
    // the started relay.
    void SetUp() override {
        ASSERT_TRUE(peer.Start());
        // The certificate names localhost, which is the host that Host() puts into the addresses;
        // another name there would not match it.
        relay = std::make_unique<TlsRelay>(ca.Issue("DNS:localhost,IP:127.0.0.1"), peer.Port());
        ASSERT_TRUE(relay->Start());
        Config::Set("net.tlsCaFile", caFile.Path());
        owner = engine::World::Instance().CreateObject("order owner");
    }
    void TearDown() override { ClearMerchant(); }

    // The relay's port, so requests built on it arrive through TLS. peer.Url() gives the plain
    // http address of the same peer instead.
    std::string Host() const { return "localhost:" + std::to_string(relay->Port()); }
    std::string Https(const std::string& path) const { return "https://" + Host() + path; }

    // A code of -1 with 0 calls means that nothing has completed; 0 could not serve as the start
    // value because it stands for an accepted order.
    struct Completion {
        int code = -1;
        std::string text;
        std::optional<DokyDataRt> reply;
        int calls = 0;
    };
    // Starts the order and steps frames until it completes (or a few seconds pass).
    std::shared_ptr<Completion> Run(engine::HttpRequest request) {
        // Shared with the callback, so a completion that comes after Run has returned still writes
        // to live memory.
        auto done = std::make_shared<Completion>();
        engine::Routines::Start(*owner, DokyDataUtil::Send(std::move(request), [done](int code, const std::string& text,
                                                                                       const std::optional<DokyDataRt>& reply) {
            done->code = code;
            done->text = text;
            done->reply = reply;
            ++done->calls;
        }));
        StepUntil([&] { return done->calls > 0; });
        // A few frames more: a second completion would show here.
        for (int i = 0; i < 5; ++i) engine::Engine::Instance().Step(1.0 / 30);
        return done;
    }
    // Each step advances engine time by a thirtieth of a second, while the 5 ms sleep gives the
    // loopback exchange real time to proceed. After ten real seconds it returns without failing
    // the test, so callers check the awaited result themselves.
    static void StepUntil(const std::function<bool()>& ready) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ready() && std::chrono::steady_clock::now() < deadline) {
            engine::Engine::Instance().Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Declaration order counts: caFile is written from ca's certificate and so must follow it, and
    // relay comes after peer so that it is destroyed first.
    TestCa ca{"cardroom gateway test CA"};
    TempTextFile caFile{ca.CertPem()};
    HttpPeer peer;
    std::unique_ptr<TlsRelay> relay;
    engine::GameObject* owner = nullptr;
};

// The codes follow the stages of an answer: 1 when the request or its HTTP status fails, 2 for an
// empty body, 3 when the body cannot be read as a reply with data, 4 when the gateway's resultCode
// is not 0, and 0 for success.
TEST_F(GatewayPeer, EachAnswerEndsInExactlyOneCompletionOfItsCode) {
    struct Case {
        const char* name;
        HttpPeerReply reply;
        int code;
        // Only the beginning of the completion's text is compared; an empty string accepts
        // whatever text comes.
        const char* textStart;
    };
    HttpPeerReply redirect = HttpPeerReply::Status(302);
    // Points at the peer's plain http address, which the request's https-only redirect rule turns
    // down, giving code 1.
    redirect.headers = {{"Location", peer.Url("/clientapi/unifiedorder")}};
    // resultCode is accepted as "0" and as a bare 0. A value that is no integer, such as "ok",
    // counts as unreadable and gives 3, while "3" is read well and gives 4.
    const Case cases[] = {
        {"accepted", HttpPeerReply::Status(200, R"({"code":"0","data":{"resultCode":"0","url":"https://pay.example.invalid/p/1"}})"), 0, "{"},
        {"accepted, the code bare", HttpPeerReply::Status(200, R"({"data":{"resultCode":0,"url":"https://pay.example.invalid/p/2"}})"), 0, "{"},
        {"HTTP 500", HttpPeerReply::Status(500, "oops"), 1, ""},
        {"a redirect to http", redirect, 1, ""},
        {"an empty body", HttpPeerReply::Status(200, ""), 2, "downloadHandler is null or text is null!"},
        {"not JSON", HttpPeerReply::Status(200, "<html>busy</html>"), 3, "pase fail:<html>busy</html>"},
        {"no data", HttpPeerReply::Status(200, R"({"code":"E1","msg":"no"})"), 3, "pase fail:"},
        {"resultCode not an integer", HttpPeerReply::Status(200, R"({"data":{"resultCode":"ok"}})"), 3, "pase fail:"},
        {"refused", HttpPeerReply::Status(200, R"({"data":{"resultCode":"3"}})"), 4, "result is not 0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round uses the same path, so each registration has to take the place of the one
        // before.
        peer.On("POST", "/clientapi/unifiedorder", c.reply);
        LogCapture log;
        auto done = Run(DokyDataUtil::GetWebRequest("{}", Https("/clientapi/unifiedorder")));
        EXPECT_EQ(done->calls, 1);
        EXPECT_EQ(done->code, c.code) << done->text;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(done->text.rfind(c.textStart, 0), 0u) << done->text;
        // A refused order was parsed too, yet its completion carries no reply; callers get one
        // with code 0 alone.
        EXPECT_EQ(done->reply.has_value(), c.code == 0);
        if (c.code == 0) {
            EXPECT_TRUE(done->reply->data && done->reply->data->url);
        }
        // A failure line names the code and the size, never the body.
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("busy"), std::string::npos) << line;
    }
}

TEST_F(GatewayPeer, AnHttpRequestIsRefusedWithoutLeavingTheClient) {
    // The peer would answer with success, so code 1 together with a request count of 0 shows that
    // the address was turned down before any connection was used.
    peer.On("POST", "/clientapi/unifiedorder", HttpPeerReply::Status(200, R"({"data":{"resultCode":"0"}})"));
    LogCapture log;
    auto done = Run(DokyDataUtil::GetWebRequest("{}", peer.Url("/clientapi/unifiedorder")));
    EXPECT_EQ(done->calls, 1);
    EXPECT_EQ(done->code, DokyDataUtil::kRequestFailed);
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(GatewayPeer, AStoppedOrderCompletesNever) {
    HttpPeerReply slow = HttpPeerReply::Status(200, R"({"data":{"resultCode":"0"}})");
    // Long enough that the answer is still outstanding when the routine is stopped one frame
    // later.
    slow.delay = std::chrono::milliseconds(300);
    peer.On("POST", "/clientapi/unifiedorder", slow);
    int calls = 0;
    const engine::RoutineId id = engine::Routines::Start(
        *owner, DokyDataUtil::Send(DokyDataUtil::GetWebRequest("{}", Https("/clientapi/unifiedorder")),
                                   [&](int, const std::string&, const std::optional<DokyDataRt>&) { ++calls; }));
    engine::Engine::Instance().Step(1.0 / 30);
    engine::Routines::Stop(id);
    // Waits twice the reply's delay, so an answer that could still complete the order would have
    // had time to do so.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < until) {
        engine::Engine::Instance().Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(GatewayPeer, TheDirectOrderSendsTheSignedDefaultOrderOrRefusesBeforeSigning) {
    SetMerchant();
    // A refusal with resultCode 3 is chosen on purpose: it ends the one valid order below in code
    // 4 and so in a logged failure, which the test can wait for.
    peer.On("POST", "/clientapi/unifiedorder",
            HttpPeerReply::Status(200, R"({"data":{"resultCode":"3"}})"));
    auto* view = owner->AddComponent<moneyshow_view>();
    const auto sent = [&] { return peer.RequestCount(); };

    {
        // No key: not set up, nothing sent, nothing secret said.
        LogCapture log;
        // The host is set and only the key is missing, so the "not set up" line is down to the key
        // alone.
        Config::Set("shop.gateway.host", Host());
        view->SendAddMoney(DokyData());
        for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(1.0 / 30);
        EXPECT_EQ(sent(), 0u);
        EXPECT_EQ(log.Count("not set up"), 1);
    }
    // Set from here on, so the refusals below cannot be explained by a missing key.
    Config::Set("shop.gateway.signKey", kKey);
    struct Refusal {
        const char* name;
        std::function<void(DokyData&)> change;
        // Null means the relay's own address; a value replaces it.
        const char* host;
    };
    // The signed text is not escaped, so separators inside a value would read as members: an
    // amount of "100&amount=1" would give amount=100&amount=1, two amounts in place of one. Such
    // orders are refused rather than signed.
    const Refusal refusals[] = {
        {"an & in a value", [](DokyData& d) { d.amount = "100&amount=1"; }, nullptr},
        {"an = in a value", [](DokyData& d) { d.extInfo.paymentTypes = "upi=1"; }, nullptr},
        {"an http notify address", [](DokyData& d) { d.notifyUrl = "http://pay.example.invalid/n"; }, nullptr},
        {"an http endpoint", [](DokyData&) {}, "http://localhost:1"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        LogCapture log;
        Config::Set("shop.gateway.host", r.host ? std::string(r.host) : Host());
        DokyData order;
        r.change(order);
        view->SendAddMoney(order);
        // Read straight after the call, with no frame stepped: the refusal is decided and logged
        // inside SendAddMoney itself.
        EXPECT_EQ(log.Count("refused"), 1);
        EXPECT_EQ(sent(), 0u);
    }

    // Has to exist before the call, because SendAddMoney takes no callback here and its log line
    // is the sign that the order has ended.
    LogCapture log;
    Config::Set("shop.gateway.host", Host());
    view->SendAddMoney(DokyData());
    StepUntil([&] { return log.Count("direct order failed") > 0; });
    // Counts from the start of the test, so exactly 1 also confirms that the order without a key
    // and the four refused ones never arrived. It is fatal because front() below needs an entry.
    ASSERT_EQ(sent(), 1u);
    const HttpPeerRequest request = peer.Requests().front();
    EXPECT_EQ(request.path, "/clientapi/unifiedorder");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
    // The same signature as in the default order test, reached this time through the view and its
    // settings.
    EXPECT_EQ(body["sign"], kExpectedSign);
    EXPECT_TRUE(body["merTransNo"].is_null());
    EXPECT_EQ(body.begin().key(), "amount");
    // The failure code shows up in two log lines for the one order; dropping or adding a line that
    // names it breaks this count.
    EXPECT_EQ(log.Count("code 4"), 2);
    // Neither the key nor the signature may appear in a log line, even when an order fails.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kExpectedSign), std::string::npos) << line;
    }
}

TEST_F(GatewayPeer, AScriptBuildsAndSendsAnOrderAndHearsOneCompletion) {
    peer.On("POST", "/clientapi/unifiedorder",
            HttpPeerReply::Status(200, R"({"data":{"resultCode":"0","url":"https://pay.example.invalid/p/9"}})"));
    engine::LuaState lua;
    OpenStoreWalletLua(lua);
    lua.SetGlobal("accepted", Https("/clientapi/unifiedorder"));
    lua.SetGlobal("plain", peer.Url("/clientapi/unifiedorder"));
    // Both sends append to one Lua table, so its length counts completions and its order is the
    // order in which they came.
    const auto ran = lua.DoString(R"(
        done = {}
        local r = DokyDataUtil.GetWebRequest('{"amount":"100"}', accepted)
        shape = r.method .. " " .. r.body .. " " .. tostring(r.maxBodyBytes)
        started = DokyDataUtil.Send(r, function(code, text, reply)
            done[#done + 1] = tostring(code) .. " " .. (reply and reply.data.url or "none")
        end)
        DokyDataUtil.Send(DokyDataUtil.GetWebRequest("{}", plain), function(code, text, reply)
            done[#done + 1] = tostring(code) .. " " .. (reply and "reply" or "none")
        end)
    )");
    ASSERT_TRUE(ran) << ran.error().message;
    EXPECT_EQ(lua.Global("shape").As<std::string>().value_or(""),
              "POST {\"amount\":\"100\"} " + std::to_string(DokyDataUtil::kMaxReplyBytes));
    EXPECT_TRUE(lua.Global("started").As<bool>().value_or(false));
    const auto count = [&] { return lua.Global("done").Length(); };
    StepUntil([&] { return count() >= 2; });
    // Spare frames in which a third, unwanted completion would still be caught by the count below.
    for (int i = 0; i < 5; ++i) engine::Engine::Instance().Step(1.0 / 30);
    ASSERT_EQ(count(), 2);
    std::vector<std::string> seen;
    lua.Global("done").ForEach([&](const engine::LuaRef&, const engine::LuaRef& v) {
        seen.push_back(v.As<std::string>().value_or(""));
    });
    // The http order never leaves the client; the https one is accepted with its page.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 none", "0 https://pay.example.invalid/p/9"}));
    EXPECT_EQ(peer.RequestCount(), 1u);
}

}  // namespace
}  // namespace poke
