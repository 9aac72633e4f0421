#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "account.pb.h"
#include "common.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"
#include "tests/support/RealTimeSteps.h"

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawn so
// that the child gets the environment of the test.
extern char** environ;

namespace poke {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using test::LoopbackScript;
using test::LoopbackService;
using test::TestRsaKey;
using test::WsPeerFrame;

}  // namespace

// Wall-clock milliseconds since the epoch. The service compares a token's time with its own idea
// of now, so a steady clock, whose zero point is arbitrary, would not do.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

using test::ReadText;

// The client's side of the key: the public key text its configuration holds.
const TestRsaKey& ClientKey() {
    // Parsed once, on first use, and shared by later calls. If the text cannot be read as a key
    // the initializer throws, and the test fails with the parser's message.
    static const TestRsaKey key = [] {
        auto k = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
        if (!k) throw std::runtime_error(k.error().message);
        return std::move(*k);
    }();
    return key;
}

}  // namespace

// A token is the time as decimal digits, encrypted with the public key. The service can therefore
// check it for age as well as for the right key.
std::string TimeToken(int64_t ms) { return ClientKey().Encrypt(std::to_string(ms)).value(); }

// Returns a new key object on each call, as a service takes its key by value. A key file that does
// not load throws here.
TestRsaKey ServiceKey() { return TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(); }

namespace {

struct HttpAnswer {
    int status = 0;
    http::response<http::string_body> raw;
    // An absent field reads as an empty string, so a test cannot tell it from an empty value.
    std::string Header(const char* name) const { return std::string(raw[name]); }
};

// Sends one request over a connection of its own and waits for the answer. An HTTP error status is
// returned in the answer for the test to compare; a failure of the connection throws.
HttpAnswer Post(uint16_t port, const std::string& path, const std::string& body, const std::string& cmd = "1",
                const std::string& session = "201") {
    asio::io_context ioc;
    beast::tcp_stream stream(ioc);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> req{http::verb::post, path, 11};
    req.set(http::field::host, "127.0.0.1");
    req.set("cmd", cmd);
    req.set("sessionID", session);
    req.body() = body;
    // Sets the Content-Length from the body, so it has to come after the body has been assigned.
    req.prepare_payload();
    http::write(stream, req);
    beast::flat_buffer buffer;
    HttpAnswer answer;
    http::read(stream, buffer, answer.raw);
    answer.status = static_cast<int>(answer.raw.result_int());
    return answer;
}

// The account is always guest-1, which the test of another scripted account relies on to be
// refused.
std::string LoginBody(const std::string& token) {
    account::Login login;
    login.set_account("guest-1");
    login.set_logintype(0);
    login.set_platform(1);
    login.set_token(token);
    return login.SerializeAsString();
}

}  // namespace

// A lobby or game connection as the client opens it. Frames may come whole,
// one a message, or split over several messages; Receive gathers one frame.
LobbyClient::LobbyClient(uint16_t port, const std::string& path) : mWs(mIoc) {
    beast::get_lowest_layer(mWs).expires_after(std::chrono::seconds(10));
    beast::get_lowest_layer(mWs).connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    // The stream's own timer has to be off before the websocket layer gets its timeouts, as Beast
    // does not want both running on one connection.
    beast::get_lowest_layer(mWs).expires_never();
    // Ten seconds for the handshake, ten for an idle connection, and no keep-alive pings.
    websocket::stream_base::timeout limits{std::chrono::seconds(10), std::chrono::seconds(10), false};
    mWs.set_option(limits);
    mWs.handshake("127.0.0.1:" + std::to_string(port), path);
    // Frames are raw bytes. As text messages they would have to be valid UTF-8.
    mWs.binary(true);
}

// Puts one frame into one websocket message, with the error code at zero. The caller picks the
// session, which the replies checked below carry back.
void LobbyClient::Send(uint16_t id, uint32_t session, const google::protobuf::MessageLite& body) {
    const std::string bytes = body.SerializeAsString();
    mWs.write(asio::buffer(WsPeerFrame{id, 0, session, {bytes.begin(), bytes.end()}}.Encode()));
}

// Reads one websocket message, which may hold part of a frame or more than one. The counter
// therefore counts messages, not frames.
std::vector<uint8_t> LobbyClient::ReceiveMessage() {
    beast::flat_buffer buffer;
    mWs.read(buffer);
    const auto* data = static_cast<const uint8_t*>(buffer.data().data());
    ++mMessages;
    return {data, data + buffer.size()};
}

// Collects messages until the first frame in mPending is complete, and returns that frame. Bytes
// beyond it stay in mPending for the next call, so frames come out whole and in order however the
// service cut them up.
WsPeerFrame LobbyClient::Receive() {
    // The frame's length is a big-endian number in bytes 2 to 5 and includes the header: 00 00 01
    // 2C means 300 bytes in all. Zero stands for a header that is not complete yet and keeps the
    // loop reading.
    const auto total = [this]() -> std::size_t {
        if (mPending.size() < WsPeerFrame::kHeaderSize) return 0;
        return (std::size_t{mPending[2]} << 24) | (std::size_t{mPending[3]} << 16) | (std::size_t{mPending[4]} << 8) |
               std::size_t{mPending[5]};
    };
    while (total() == 0 || mPending.size() < total()) {
        const auto bytes = ReceiveMessage();
        mPending.insert(mPending.end(), bytes.begin(), bytes.end());
    }
    // Taken once, before the erase below moves other bytes into the place of the length field.
    const std::size_t size = total();
    // The decoder sees exactly one frame's bytes, so any other number of frames means that the
    // length and the content disagree.
    auto frames = WsPeerFrame::DecodeAll({mPending.data(), size});
    if (!frames || frames->size() != 1) throw std::runtime_error("not one frame");
    mPending.erase(mPending.begin(), mPending.begin() + static_cast<std::ptrdiff_t>(size));
    return frames->front();
}

namespace {

// The two proofs are separate: token is what the login step handed out, and timeKey is a new
// encryption of the current time.
role::Login RoleLogin(const std::string& token, const std::string& timeKey) {
    role::Login login;
    login.set_token(token);
    login.set_logintype(0);
    login.set_timekey(timeKey);
    login.set_version(1);
    return login;
}

struct Loopback : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // May be called again within a test. The assignment destroys the previous service before the
    // new one starts listening, and the ports must be asked for again.
    void StartWith(const std::string& scriptJson) {
        auto script = LoopbackScript::FromJson(scriptJson);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // A refusal still comes with status 200 and shows in the reply's states, so callers have to
    // look there.
    account::LoginRsp Login(const std::string& token) {
        auto answer = Post(service->LoginPort(), "/loginsvr", LoginBody(token));
        EXPECT_EQ(answer.status, 200);
        account::LoginRsp rsp;
        EXPECT_TRUE(rsp.ParseFromString(answer.raw.body()));
        return rsp;
    }
};

TEST_F(Loopback, LoginStepAnswersAFreshTokenWithTheLobbyAddressAndTheSession) {
    StartWith("{}");
    const std::string token = TimeToken(NowMs());
    // A 1024-bit key gives 128 bytes of cipher text, and Base64 turns those into 43 groups of four
    // characters: 172.
    EXPECT_EQ(token.size(), 172u);  // a 1024-bit key, as the client's
    auto answer = Post(service->LoginPort(), "/loginsvr", LoginBody(token), "1", "201");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.Header("AppCode"), "0");
    // The answer repeats the sessionID header of the request under another name.
    EXPECT_EQ(answer.Header("session"), "201");
    account::LoginRsp rsp;
    ASSERT_TRUE(rsp.ParseFromString(answer.raw.body()));
    EXPECT_EQ(rsp.states(), 0);
    EXPECT_EQ(rsp.token(), "loopback-login-token");
    EXPECT_EQ(rsp.account(), "guest-1");
    EXPECT_EQ(rsp.area().ip(), "127.0.0.1");
    EXPECT_EQ(rsp.area().port(), service->LobbyPort());
    EXPECT_TRUE(service->Refusals().empty());
}

TEST_F(Loopback, LoginStepRefusesTokensThatDoNotHoldTheTimeOfNow) {
    StartWith("{}");
    // The same size as the right key, so that this token fails at decryption and not because of
    // its length.
    const auto otherKey = TestRsaKey::Generate(1024).value();
    const struct {
        const char* what;
        std::string token;
        const char* logged;
    } cases[] = {
        {"stale", TimeToken(NowMs() - 60'000), "ms off"},
        {"from the future", TimeToken(NowMs() + 60'000), "ms off"},
        {"not digits", ClientKey().Encrypt("12ab").value(), "not decimal"},
        {"empty plain text", ClientKey().Encrypt("").value(), "not decimal"},
        {"another key", otherKey.Encrypt(std::to_string(NowMs())).value(), "does not decrypt"},
        {"not Base64", "not-a-token", "not Base64"},
        {"no token", "", "not Base64"},
    };
    // One service sees all the cases. The count must rise by exactly one a login, which also shows
    // that the last entry belongs to the current case.
    std::size_t refusals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rsp = Login(c.token);
        EXPECT_NE(rsp.states(), 0);
        EXPECT_TRUE(rsp.token().empty());
        auto logged = service->Refusals();
        ASSERT_EQ(logged.size(), ++refusals);
        EXPECT_NE(logged.back().find(c.logged), std::string::npos) << logged.back();
    }
}

TEST_F(Loopback, LoginStepAnswersAsScripted) {
    const struct {
        const char* script;
        int status;
        const char* appCode;
        int states;
    } cases[] = {
        {R"({"login": {"states": 4, "messages": "MAINTAIN", "reTryTime": 600}})", 200, "0", 4},
        {R"({"login": {"appCode": 7}})", 200, "7", 0},
        {R"({"login": {"status": 503}})", 503, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Each row needs its own script and so a new service, which replaces the one of the row
        // before.
        StartWith(c.script);
        auto answer = Post(service->LoginPort(), "/loginsvr", LoginBody(TimeToken(NowMs())));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.Header("AppCode"), c.appCode);
        account::LoginRsp rsp;
        // Holds for the 503 row as well: an empty body parses as a message with default values,
        // which gives states 0.
        ASSERT_TRUE(rsp.ParseFromString(answer.raw.body()));
        EXPECT_EQ(rsp.states(), c.states);
        if (c.states == 4) {
            EXPECT_EQ(rsp.messages(), "MAINTAIN");
            EXPECT_EQ(rsp.retrytime(), 600);
        }
    }
}

// The guest's account must be the one the script names (the device id a
// process test read from the client's settings store).
TEST_F(Loopback, LoginStepRefusesAnotherAccountThanTheScriptedOne) {
    StartWith(R"({"login": {"account": "device-7"}})");
    // The time token is valid, so the account alone can be the reason for the refusal.
    const account::LoginRsp refused = Login(TimeToken(NowMs()));
    EXPECT_EQ(refused.states(), 1);
    EXPECT_TRUE(refused.token().empty());
    ASSERT_EQ(service->Refusals().size(), 1u);
    EXPECT_NE(service->Refusals()[0].find("\"guest-1\": the account is not \"device-7\""), std::string::npos)
        << service->Refusals()[0];
}

TEST_F(Loopback, LoginStepAnswersOnlyTheLoginRequestAtTheLoginPath) {
    StartWith("{}");
    EXPECT_EQ(Post(service->LoginPort(), "/other", LoginBody(TimeToken(NowMs()))).status, 404);
    // The path is right but the cmd header is not the login's, and that is a bad request rather
    // than an unknown page.
    EXPECT_EQ(Post(service->LoginPort(), "/loginsvr", LoginBody(TimeToken(NowMs())), "12289").status, 400);
    // Three bytes that all announce a further byte, with none following: no protobuf message can
    // be read from them.
    EXPECT_EQ(Post(service->LoginPort(), "/loginsvr", "\xff\xff\xff").status, 400);
}

TEST_F(Loopback, LobbyAnswersTheRoleLoginAndItsHeartbeats) {
    StartWith(R"({"lobby": {"roleId": "777", "gold": 1234}})");
    // The login step has to run first, as the lobby accepts only a token that was handed out.
    const std::string token = Login(TimeToken(NowMs())).token();
    LobbyClient lobby(service->LobbyPort());
    lobby.Send(LoopbackService::kRoleLogin, 202, RoleLogin(token, TimeToken(NowMs())));
    WsPeerFrame reply = lobby.Receive();
    EXPECT_EQ(reply.id, LoopbackService::kRoleLoginReply);
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_EQ(reply.session, 202u);
    role::LoginRsp rsp;
    ASSERT_TRUE(rsp.ParseFromArray(reply.body.data(), static_cast<int>(reply.body.size())));
    EXPECT_EQ(rsp.playeinfo().roleid(), "777");
    EXPECT_EQ(rsp.playeinfo().gold(), 1234);
    EXPECT_EQ(rsp.playeinfo().headinfo().name(), "Guest_777") << "a guest without a name of its own is named";
    // The reply counts in seconds and NowMs in milliseconds. Ten seconds of slack cover the time
    // the test takes.
    EXPECT_NEAR(static_cast<double>(rsp.playeinfo().lastlogintime()), NowMs() / 1000.0, 10.0);

    // The sessions skip from 203 to 207, so a service that counted for itself instead of echoing
    // the number would be caught.
    for (uint32_t session : {203u, 207u}) {
        common::KeepAlive beat;
        beat.set_client_utc_time(static_cast<uint64_t>(NowMs()));
        lobby.Send(LoopbackService::kRoleKeepAlive, session, beat);
        WsPeerFrame pong = lobby.Receive();
        EXPECT_EQ(pong.id, LoopbackService::kRoleKeepAliveReply);
        EXPECT_EQ(pong.session, session);
        common::KeepAliveRsp echoed;
        ASSERT_TRUE(echoed.ParseFromArray(pong.body.data(), static_cast<int>(pong.body.size())));
        EXPECT_EQ(echoed.client_utc_time(), beat.client_utc_time());
    }
}

TEST_F(Loopback, LobbyRefusesARoleLoginWithAWrongTokenOrTimeKey) {
    StartWith(R"({"lobby": {"loginError": 0}})");
    const std::string token = Login(TimeToken(NowMs())).token();
    const struct {
        const char* what;
        std::string token;
        std::string timeKey;
        const char* logged;
    } cases[] = {
        {"stale time key", token, TimeToken(NowMs() - 30'000), "timeKey"},
        {"undecryptable time key", token, std::string(172, 'A'), "timeKey"},
        {"no time key", token, "", "timeKey"},
        {"a token never handed out", "forged", TimeToken(NowMs()), "was not handed out"},
    };
    // All cases share one connection: a refused role login must leave it open for the next try.
    LobbyClient lobby(service->LobbyPort());
    uint32_t session = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lobby.Send(LoopbackService::kRoleLogin, ++session, RoleLogin(c.token, c.timeKey));
        WsPeerFrame reply = lobby.Receive();
        EXPECT_EQ(reply.id, LoopbackService::kRoleLoginReply);
        EXPECT_EQ(reply.errorCode, LoopbackScript::kRefusedRoleLogin);
        // The refusal is carried by the error code in the frame header; there is no message to
        // parse.
        EXPECT_TRUE(reply.body.empty());
        EXPECT_NE(service->Refusals().back().find(c.logged), std::string::npos) << service->Refusals().back();
    }
}

TEST_F(Loopback, LobbyScriptsItsErrorsSilenceAndNewMessages) {
    // A later server's message is one more row of the table.
    service = std::make_unique<LoopbackService>(ServiceKey(), LoopbackScript::FromJson(
                                                                  R"({"lobby": {"loginError": 9, "silentHeartbeats": true}})")
                                                                  .value());
    // The handler is registered before the service starts. It names no session, yet the reply
    // below arrives with the request's session 3.
    service->OnLobby(12291, [](const WsPeerFrame& f) {
        return std::vector<test::WsPeerReply>{{12292, 0, {}, f.body}};
    });
    ASSERT_TRUE(service->Start());
    const std::string token = Login(TimeToken(NowMs())).token();
    LobbyClient lobby(service->LobbyPort());
    common::KeepAlive beat;
    // Sent ahead of the role login on purpose. Had the beat been answered, its reply would be the
    // first frame read.
    lobby.Send(LoopbackService::kRoleKeepAlive, 1, beat);
    lobby.Send(LoopbackService::kRoleLogin, 2, RoleLogin(token, TimeToken(NowMs())));
    // The unanswered beat leaves the role login reply as the first frame back.
    WsPeerFrame reply = lobby.Receive();
    EXPECT_EQ(reply.id, LoopbackService::kRoleLoginReply);
    EXPECT_EQ(reply.errorCode, 9);
    role::Match match;
    match.set_gametype(2);
    match.set_point2glod(0);
    lobby.Send(12291, 3, match);
    WsPeerFrame answered = lobby.Receive();
    EXPECT_EQ(answered.id, 12292);
    EXPECT_EQ(answered.session, 3u);
    // The handler returned the request's body unchanged, so the sizes match.
    EXPECT_EQ(answered.body.size(), match.ByteSizeLong());
}

TEST_F(Loopback, LobbyCreditsAPurchaseOnceAndOnlyAgainstABuyTokenItHandedOutForThatProduct) {
    StartWith("{}");
    LobbyClient lobby(service->LobbyPort());
    uint32_t session = 400;
    // Asks for a buy token for one product and returns it. The reply names the product again,
    // which ties the token to it.
    const auto buyToken = [&](const std::string& product) {
        role::QuestBuy ask;
        ask.set_produceid(product);
        lobby.Send(LoopbackService::kQuestBuy, ++session, ask);
        const WsPeerFrame reply = lobby.Receive();
        EXPECT_EQ(reply.id, LoopbackService::kBuyToken);
        role::ResultBuyToken rsp;
        EXPECT_TRUE(rsp.ParseFromArray(reply.body.data(), static_cast<int>(reply.body.size())));
        EXPECT_EQ(rsp.produceid(), product);
        return rsp.token();
    };
    const std::string gold = buyToken("gold_3");
    const std::string gems = buyToken("diamond_2");
    EXPECT_NE(gold, gems);
    // The order of the rows matters. The first three are refused with purchase token p-1 and must
    // not use it up, the fourth is credited with it, and the fifth repeats the fourth and is
    // refused.
    const struct {
        const char* what;
        std::string account;  // the buy token the billing record names
        const char* product;
        const char* token;    // the purchase token in the record
        const char* reported; // the one the report carries
        int32_t result;
        const char* type;
        int64_t amount;
        std::vector<uint16_t> then;  // what follows the credit
    } cases[] = {
        {"a token never handed out", "forged", "gold_3", "p-1", "p-1", 1, "", 0, {}},
        {"another product than asked for", gold, "gold_9", "p-1", "p-1", 1, "", 0, {}},
        {"the record's token is not the report's", gold, "gold_3", "p-1", "p-other", 1, "", 0, {}},
        {"credited", gold, "gold_3", "p-1", "p-1", 0, "gold", 300000,
         {LoopbackService::kShopBuyGold, LoopbackService::kUpdateMoney}},
        {"the same purchase again", gold, "gold_3", "p-1", "p-1", 1, "", 0, {}},
        {"gems", gems, "diamond_2", "p-2", "p-2", 0, "diamond", 2000, {LoopbackService::kShopBuyGem}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The billing record as the platform writes it.
        role::GameRecharge sent;
        sent.set_token(c.reported);
        sent.set_resultjson(std::string("{\"orderId\":\"GPA.1\",\"productId\":\"") + c.product +
                            "\",\"obfuscatedAccountId\":\"" + c.account + "\",\"purchaseToken\":\"" + c.token +
                            "\",\"purchaseState\":0}");
        lobby.Send(LoopbackService::kRechargeToken, ++session, sent);
        const WsPeerFrame reply = lobby.Receive();
        EXPECT_EQ(reply.id, LoopbackService::kRechargeResult);
        role::ResultRecharge rsp;
        ASSERT_TRUE(rsp.ParseFromArray(reply.body.data(), static_cast<int>(reply.body.size())));
        EXPECT_EQ(rsp.result(), c.result);
        // Expected for refused purchases too, so the order id is taken from the record whether or
        // not anything is credited.
        EXPECT_EQ(rsp.orderid(), "GPA.1") << "the order the client consumes";
        EXPECT_EQ(rsp.product_type(), c.type);
        EXPECT_EQ(rsp.amount(), c.amount);
        // Reads the frames that follow a credit, two for gold and one for gems. Left unread, they
        // would be taken for the reply to the next row.
        for (uint16_t id : c.then) EXPECT_EQ(lobby.Receive().id, id);
    }
}

TEST(LoopbackScriptText, RefusesUnknownMembersAndWrongTypes) {
    // Misspelt members at the top and inside a section, values of the wrong type, a root that is
    // no object, and text that is no JSON. Refusing unknown names keeps a typing error from
    // passing as a default.
    for (const char* bad : {R"({"logn": {}})", R"({"login": {"stats": 1}})", R"({"lobby": {"gold": "many"}})",
                            R"({"login": 3})", "[]", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LoopbackScript::FromJson(bad));
    }
    auto script = LoopbackScript::FromJson(R"({"login": {"delayMs": 20}, "tokenWindowMs": 100})");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->login.delayMs, 20);
    EXPECT_EQ(script->tokenWindowMs, 100);
}

TEST(LoopbackKeys, PublicXmlRoundTripsThroughTheClientForm) {
    const std::string xml = ReadText(LOOPBACK_PUBLIC_XML);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(xml.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    EXPECT_NE(xml.find("</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"), std::string::npos);
    const auto service = ServiceKey();
    // Random padding: two tokens of one text differ and both decrypt to it.
    const std::string a = ClientKey().Encrypt("1700000000000").value();
    const std::string b = ClientKey().Encrypt("1700000000000").value();
    EXPECT_NE(a, b);
    EXPECT_EQ(service.Decrypt(a).value(), "1700000000000");
    EXPECT_EQ(service.Decrypt(b).value(), "1700000000000");
}

// The executable as process tests start it: ports in a file, a login answered,
// gone on SIGTERM with status 0.
TEST(LoopbackProcess, StartsReportsItsPortsAnswersAndStopsOnSigterm) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("loopback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string ports = (dir / "ports").string();
    const std::string script = (dir / "script.json").string();
    std::ofstream(script) << R"({"lobby": {"roleId": "5"}})";
    std::vector<std::string> args = {LOOPBACK_SERVICE, "--key", LOOPBACK_PRIVATE_KEY, "--script", script,
                                     "--ports-file", ports};
    // The pointers lead into the strings of args, which must not change or go away before the
    // spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno, so zero means that the child was started.
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    std::string line;
    // The child writes the file once it has its ports. Up to 500 looks with 10 ms between them
    // give it about five seconds.
    for (int i = 0; i < 500 && line.empty(); ++i) {
        line = ReadText(ports);
        if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsigned login = 0, lobby = 0;
    // Two converted numbers mean that both ports were found; text after them does not matter.
    ASSERT_EQ(std::sscanf(line.c_str(), "login=%u lobby=%u", &login, &lobby), 2) << line;
    auto answer = Post(static_cast<uint16_t>(login), "/loginsvr", LoginBody(TimeToken(NowMs())));
    account::LoginRsp rsp;
    ASSERT_TRUE(rsp.ParseFromString(answer.raw.body()));
    EXPECT_EQ(rsp.states(), 0);
    // The lobby port handed to a client must be the one the ports file names.
    EXPECT_EQ(rsp.area().port(), static_cast<int>(lobby));
    ::kill(pid, SIGTERM);
    int status = 0;
    // Waits for the end of the child and collects its status, so that no zombie is left.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only after a normal exit, hence the order. A child killed
    // outright by SIGTERM would fail the first half, so the service has to handle the signal and
    // return 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace poke
