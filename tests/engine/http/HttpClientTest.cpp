/*
 * Runs HttpClient against a scripted HttpPeer and checks both ends: the result handed to the
 * callback and the requests the peer recorded. A test usually scripts replies with peer.On, sends
 * through Fetch or client.Send, and polls, because callbacks run only inside Poll. A reply with an
 * error status is still an answer, while a transport failure or a refused request yields an
 * HttpFailure and an error text. The later tests cover completion order, throwing handlers,
 * cancelling, and destroying a client that has transfers open.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/ClientDriver.h"
#include "tests/support/HttpPeer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using poke::test::Fetch;
using poke::test::HttpPeer;
using poke::test::HttpPeerReply;
using poke::test::HttpPeerRequest;
using poke::test::PollUntil;

// Bytes that break text handling: a NUL, a CR LF and a byte above 0x7F.
const std::string kBinary = std::string("ab\0c\r\n\xff-end", 11);

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.Start()); }

    // Declared before the client, so it is destroyed after it and outlives the client's
    // connections.
    HttpPeer peer;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndReadsReplyHeadersWithoutCase) {
    HttpPeerReply reply;
    reply.headers = {{"AppCode", "7"}, {"session", "305"}};
    reply.body = "hello";
    // Scripted without the query: the request for "?x=1" still matches this path, and the recorded
    // target keeps the query.
    peer.On("GET", "/html/update_links.json", reply);

    auto request = HttpRequest::Get(peer.Url("/html/update_links.json?x=1"), 30.0);
    request.headers.Add("X-Probe", "yes");
    const HttpResult result = Fetch(client, std::move(request));

    ASSERT_FALSE(result.HasError()) << result.error;
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "hello");
    // The peer sent "AppCode" and "session"; both lookups use another case on purpose.
    EXPECT_EQ(result.headers.Get("appcode"), "7");
    EXPECT_EQ(result.headers.Get("Session"), "305");

    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/html/update_links.json?x=1");
    EXPECT_EQ(seen[0].Header("x-probe"), "yes");
}

TEST_F(HttpClientTest, PostCarriesBinaryBodyAndHeadersBothWays) {
    HttpPeerReply reply;
    reply.headers = {{"AppCode", "0"}, {"session", "201"}};
    // The same bytes travel in both directions, so a cut at the NUL or a changed line end would
    // show on either side.
    reply.body = kBinary;
    peer.On("POST", "/loginsvr", reply);

    auto request = HttpRequest::Post(peer.Url("/loginsvr"), kBinary, 5.0);
    request.headers.Add("cmd", "1");
    request.headers.Add("sessionID", "201");
    const HttpResult result = Fetch(client, std::move(request));

    ASSERT_FALSE(result.HasError()) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, kBinary);
    EXPECT_EQ(result.headers.Get("AppCode"), "0");
    EXPECT_EQ(result.headers.Get("session"), "201");

    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, kBinary);
    EXPECT_EQ(seen[0].Header("cmd"), "1");
    EXPECT_EQ(seen[0].Header("sessionID"), "201");
}

TEST_F(HttpClientTest, EmptyPostBodyIsSentAsEmpty) {
    peer.On("POST", "/empty", HttpPeerReply::Status(200, "ok"));
    const HttpResult result = Fetch(client, HttpRequest::Post(peer.Url("/empty"), ""));
    ASSERT_FALSE(result.HasError()) << result.error;
    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // The header must be present with the value 0, not left out, so that the server knows the body
    // has ended.
    EXPECT_EQ(seen[0].Header("Content-Length"), "0");
    EXPECT_TRUE(seen[0].body.empty());
}

TEST_F(HttpClientTest, ErrorStatusIsAReplyNotASuccess) {
    struct Case {
        int status;
        const char* body;
    };
    for (const Case c : {Case{404, "missing"}, Case{500, "broken"}, Case{503, ""}}) {
        SCOPED_TRACE(c.status);
        // The empty method lets this script answer the GET below. Scripting the same path again
        // replaces the reply of the previous round.
        peer.On("", "/status", HttpPeerReply::Status(c.status, c.body));
        const HttpResult result = Fetch(client, HttpRequest::Get(peer.Url("/status")));
        // HasError tells whether a reply came at all; Succeeded also looks at its status. A 404 is
        // therefore neither an error nor a success.
        EXPECT_FALSE(result.HasError()) << result.error;
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.body);
    }
}

TEST_F(HttpClientTest, UnscriptedPathIsAnswered404) {
    const HttpResult result = Fetch(client, HttpRequest::Get(peer.Url("/nothing/here")));
    EXPECT_FALSE(result.HasError());
    EXPECT_EQ(result.status, 404);
}

TEST_F(HttpClientTest, RedirectKeepsOnlyTheFinalReplysHeaders) {
    HttpPeerReply moved = HttpPeerReply::Status(302);
    // AppCode is sent with the 302 only, so finding it in the result would mean that headers of
    // two replies were mixed.
    moved.headers = {{"Location", "/final"}, {"AppCode", "99"}};
    peer.On("GET", "/first", moved);
    HttpPeerReply final = HttpPeerReply::Status(200, "there");
    final.headers = {{"session", "5"}};
    peer.On("GET", "/final", final);

    const HttpResult result = Fetch(client, HttpRequest::Get(peer.Url("/first")));
    ASSERT_FALSE(result.HasError()) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "there");
    EXPECT_EQ(result.headers.Get("session"), "5");
    EXPECT_FALSE(result.headers.Has("AppCode"));
}

// Splits a recorded multipart body into parts: each part's header block and data.
struct RecordedPart {
    // The header lines without the blank line that ends them.
    std::string headers;
    // The bytes between that blank line and the line break before the next delimiter, which
    // belongs to neither part.
    std::string data;
};

// Walks the body from delimiter to delimiter and returns nothing as soon as the framing is broken,
// so a test can tell a malformed body from one with unexpected parts.
std::optional<std::vector<RecordedPart>> SplitMultipart(const std::string& body,
                                                        const std::string& boundary) {
    const std::string delimiter = "--" + boundary;
    if (!body.starts_with(delimiter + "\r\n")) return std::nullopt;
    // The line break after the closing delimiter is optional, so both endings are accepted.
    if (!body.ends_with("\r\n" + delimiter + "--\r\n") && !body.ends_with("\r\n" + delimiter + "--"))
        return std::nullopt;
    std::vector<RecordedPart> parts;
    // Skips the first delimiter and its line break. With boundary "B" the delimiter "--B" has 3
    // characters, so the first header starts at 5.
    std::size_t at = delimiter.size() + 2;
    for (;;) {
        const std::size_t headEnd = body.find("\r\n\r\n", at);
        if (headEnd == std::string::npos) return std::nullopt;
        // Searching from just past the blank line lets a part be empty: the match is then at
        // headEnd + 4 and the data length comes out as 0.
        const std::size_t next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos) return std::nullopt;
        parts.push_back({body.substr(at, headEnd - at), body.substr(headEnd + 4, next - headEnd - 4)});
        // Steps over the line break and the delimiter just found, to the two characters that tell
        // what follows.
        at = next + 2 + delimiter.size();
        // Two dashes close the body, while a line break opens another part.
        if (body.compare(at, 2, "--") == 0) return parts;
        if (body.compare(at, 2, "\r\n") != 0) return std::nullopt;
        at += 2;
    }
}

TEST_F(HttpClientTest, MultipartFormCarriesTextAndFileFieldsOfOneName) {
    peer.On("POST", "/api/upload/real", HttpPeerReply::Status(200));
    // The text holds a line break followed by two dashes, as a delimiter does, so only a match on
    // the full boundary splits the body correctly.
    const std::string content = "line one\r\n--not-a-boundary\r\n" + kBinary;

    auto request = HttpRequest::Post(peer.Url("/api/upload/real"), "");
    // With no file name and no content type this goes out as a plain text field, without a
    // "filename=" attribute. It shares its name with the file part below, and both must arrive in
    // this order.
    request.formParts.push_back({"file", "", "", "file"});
    request.formParts.push_back({"file", "20260102030405__000.txt", "application/octet-stream", content});
    const HttpResult result = Fetch(client, std::move(request));
    ASSERT_FALSE(result.HasError()) << result.error;

    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // A missing header becomes an empty string, which then fails the marker check instead of
    // reading an empty optional.
    const std::string type = seen[0].Header("Content-Type").value_or("");
    const std::string marker = "multipart/form-data; boundary=";
    ASSERT_TRUE(type.starts_with(marker)) << type;
    const std::string boundary = type.substr(marker.size());
    ASSERT_FALSE(boundary.empty());
    // If the boundary occurred in the content, the receiver could end the part too early.
    EXPECT_EQ(content.find(boundary), std::string::npos);

    const auto parts = SplitMultipart(seen[0].body, boundary);
    ASSERT_TRUE(parts.has_value()) << seen[0].body;
    ASSERT_EQ(parts->size(), 2u);

    EXPECT_NE((*parts)[0].headers.find("Content-Disposition: form-data; name=\"file\""), std::string::npos);
    EXPECT_EQ((*parts)[0].headers.find("filename="), std::string::npos);
    EXPECT_EQ((*parts)[0].data, "file");

    EXPECT_NE((*parts)[1].headers.find("name=\"file\"; filename=\"20260102030405__000.txt\""),
              std::string::npos)
        << (*parts)[1].headers;
    EXPECT_NE((*parts)[1].headers.find("Content-Type: application/octet-stream"), std::string::npos);
    EXPECT_EQ((*parts)[1].data, content);
}

TEST_F(HttpClientTest, ProgressReachesTheBodySizeBeforeCompletion) {
    const std::string big(300 * 1024, 'x');
    struct Case {
        const char* name;
        bool chunked;
    };
    for (const Case c : {Case{"with length", false}, Case{"chunked", true}}) {
        SCOPED_TRACE(c.name);
        HttpPeerReply reply = HttpPeerReply::Status(200, big);
        reply.chunked = c.chunked;
        peer.On("GET", "/bundle", reply);

        std::vector<HttpProgress> seen;
        bool done = false;
        bool progressAfterDone = false;
        auto request = HttpRequest::Get(peer.Url("/bundle"));
        request.onProgress = [&](const HttpProgress& p) {
            // Once set, the flag stays set, so a single progress call after completion is enough
            // to fail the test.
            progressAfterDone = progressAfterDone || done;
            seen.push_back(p);
        };
        client.Send(std::move(request), [&](HttpResult r) {
            EXPECT_EQ(r.body.size(), big.size());
            done = true;
        });
        ASSERT_TRUE(PollUntil(client, [&] { return done; }));

        ASSERT_FALSE(seen.empty());
        EXPECT_FALSE(progressAfterDone);
        // Equal neighbours are allowed; only a count that goes backwards fails.
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1].received, seen[i].received);
        EXPECT_EQ(seen.back().received, big.size());
        if (c.chunked) {
            // A chunked reply announces no length, so the total stays unknown and the fraction is
            // 0 even though all 307200 bytes have arrived.
            EXPECT_FALSE(seen.back().total.has_value());
            EXPECT_EQ(seen.back().Fraction(), 0.0);
        } else {
            EXPECT_EQ(seen.back().total, big.size());
            EXPECT_DOUBLE_EQ(seen.back().Fraction(), 1.0);
        }
    }
}

TEST_F(HttpClientTest, TransportFailuresAreErrorsWithoutReply) {
    HttpPeerReply slow = HttpPeerReply::Status(200, "late");
    // Ten times the 0.2 s limit of the request below, so the time-out comes well before the
    // answer.
    slow.delay = 2000ms;
    peer.On("GET", "/slow", slow);
    HttpPeerReply hangUp;
    hangUp.closeWithoutAnswer = true;
    peer.On("POST", "/hangup", hangUp);

    // A port held by a socket that never listens refuses every connection,
    // and nobody else can take it meanwhile.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still 0 from the zeroed struct, so the system picks a free one; getsockname then
    // reads back which one it was.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string refusedUrl =
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/loginsvr";

    struct Case {
        const char* name;
        HttpRequest request;
        HttpFailure failure;
    };
    // The peer's close comes after a connection was made, so it counts as Other and not as
    // CouldNotConnect.
    const Case cases[] = {
        {"time-out", HttpRequest::Get(peer.Url("/slow"), 0.2), HttpFailure::TimedOut},
        {"closed without answer", HttpRequest::Post(peer.Url("/hangup"), "x", 5.0), HttpFailure::Other},
        {"nothing listening", HttpRequest::Post(refusedUrl, "x", 5.0), HttpFailure::CouldNotConnect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult result = Fetch(client, c.request);
        EXPECT_TRUE(result.HasError());
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.failure, c.failure) << result.error;
        EXPECT_FALSE(result.error.empty());
        // No reply arrived, so there is no status to report and 0 stands for none.
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.body.empty());
    }
    ::close(holder);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollInCompletionOrder) {
    HttpPeerReply slow = HttpPeerReply::Status(200, "slow");
    slow.delay = 150ms;
    peer.On("GET", "/slow", slow);
    peer.On("GET", "/fast", HttpPeerReply::Status(200, "fast"));

    std::vector<std::string> order;
    client.Send(HttpRequest::Get(peer.Url("/slow")), [&](HttpResult r) { order.push_back(r.body); });
    // Waits until the slow request has reached the peer, so it is certain to have been sent first.
    // Finishing second then shows that callbacks follow completion and not sending.
    ASSERT_TRUE(peer.WaitForRequests(1, 5s));
    client.Send(HttpRequest::Get(peer.Url("/fast")), [&](HttpResult r) { order.push_back(r.body); });

    // Waiting reports that something is ready but must not run the callback itself; that is left
    // to Poll.
    ASSERT_TRUE(client.WaitForEvents(5s));
    EXPECT_TRUE(order.empty()) << "a callback ran outside Poll";
    ASSERT_TRUE(PollUntil(client, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ThrowingCallbackDoesNotStopTheOthers) {
    peer.On("GET", "/a", HttpPeerReply::Status(200, "a"));
    bool secondRan = false;
    // The exception must stay inside Poll: if it escaped, PollUntil would throw and the test would
    // end here. The request that threw must also leave the pending count.
    client.Send(HttpRequest::Get(peer.Url("/a")),
                [](HttpResult) { throw std::runtime_error("handler broke"); });
    client.Send(HttpRequest::Get(peer.Url("/a")), [&](HttpResult) { secondRan = true; });
    EXPECT_TRUE(PollUntil(client, [&] { return secondRan; }));
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    HttpPeerReply slow = HttpPeerReply::Status(200, "late");
    slow.delay = 100ms;
    peer.On("GET", "/slow", slow);
    HttpPeerReply slower = slow;
    // Answers at 300 ms against 100 ms for the cancelled one, so fetching it keeps the client
    // polling past the moment when the dropped reply would have come.
    slower.delay = 300ms;
    peer.On("GET", "/slower", slower);

    bool cancelledRan = false;
    const auto id =
        client.Send(HttpRequest::Get(peer.Url("/slow")), [&](HttpResult) { cancelledRan = true; });
    EXPECT_TRUE(client.IsPending(id));
    EXPECT_TRUE(client.Cancel(id));
    EXPECT_FALSE(client.IsPending(id));
    // Cancelling twice is harmless, and the second call reports that there was nothing left to
    // cancel.
    EXPECT_FALSE(client.Cancel(id));

    // A later request that answers after the cancelled one would have.
    const HttpResult later = Fetch(client, HttpRequest::Get(peer.Url("/slower")));
    EXPECT_EQ(later.body, "late");
    client.Poll();
    EXPECT_FALSE(cancelledRan);
}

TEST_F(HttpClientTest, ProgressCallbackMayCancelItsOwnRequest) {
    // Two megabytes in chunks give plenty of further data, so progress would be reported again if
    // the cancel had no effect.
    HttpPeerReply big = HttpPeerReply::Status(200, std::string(2 * 1024 * 1024, 'y'));
    big.chunked = true;
    peer.On("GET", "/big", big);

    int progressCalls = 0;
    bool doneRan = false;
    // Captured by reference, because Send returns the id only after the callback has been handed
    // over. The callback reads it inside Poll, when it is already set.
    HttpClient::RequestId id = 0;
    auto request = HttpRequest::Get(peer.Url("/big"));
    request.onProgress = [&](const HttpProgress&) {
        ++progressCalls;
        client.Cancel(id);
    };
    id = client.Send(std::move(request), [&](HttpResult) { doneRan = true; });
    ASSERT_TRUE(PollUntil(client, [&] { return progressCalls > 0; }));

    peer.On("GET", "/after", HttpPeerReply::Status(200, "after"));
    // A full request afterwards shows that cancelling from within a callback left the client
    // working, and gives late calls of the cancelled request a chance to show up in the counts.
    EXPECT_EQ(Fetch(client, HttpRequest::Get(peer.Url("/after"))).body, "after");
    EXPECT_EQ(progressCalls, 1);
    EXPECT_FALSE(doneRan);
}

TEST_F(HttpClientTest, DestroyingTheClientWithTransfersInFlightCallsNothing) {
    HttpPeerReply slow = HttpPeerReply::Status(200, "late");
    slow.delay = 200ms;
    peer.On("GET", "/slow", slow);
    peer.On("POST", "/loginsvr", slow);

    // Atomic, so that a stray call from another thread would be counted without a data race.
    std::atomic<int> calls{0};
    {
        // Destroyed at the end of this block, without a single Poll, while its eight requests are
        // unanswered or not yet sent.
        HttpClient doomed;
        for (int i = 0; i < 4; ++i) {
            doomed.Send(HttpRequest::Get(peer.Url("/slow"), 5.0), [&](HttpResult) { ++calls; });
            auto post = HttpRequest::Post(peer.Url("/loginsvr"), kBinary, 5.0);
            post.onProgress = [&](const HttpProgress&) { ++calls; };
            doomed.Send(std::move(post), [&](HttpResult) { ++calls; });
        }
        // One request seen by the peer is enough to know that traffic has begun; the client may
        // still be holding the others back.
        ASSERT_TRUE(peer.WaitForRequests(1, 5s));
    }
    EXPECT_EQ(calls.load(), 0);
    // The peer is still usable and stops cleanly with dropped connections.
    peer.On("GET", "/after", HttpPeerReply::Status(200, "after"));
    EXPECT_EQ(Fetch(client, HttpRequest::Get(peer.Url("/after"))).body, "after");
}

TEST_F(HttpClientTest, RefusedRequestsCompleteThroughPollWithoutTraffic) {
    auto injected = HttpRequest::Get(peer.Url("/x"));
    // Written out as it is, this value would end its line and add a second header to the request.
    injected.headers.Add("cmd", "1\r\nX-Injected: yes");
    auto nul = HttpRequest::Get(peer.Url("/x"));
    // The length is given because the literal contains a NUL: 3 digits, the NUL and 15 more
    // characters make 19. Without it the string would stop after "201".
    nul.headers.Add("sessionID", std::string("201\0X-Injected: yes", 19));
    auto badName = HttpRequest::Get(peer.Url("/x"));
    // The first colon ends a header name, so this would be read as a header "a" with another
    // value.
    badName.headers.Add("a:b", "1");

    struct Case {
        const char* name;
        HttpRequest request;
    };
    const Case cases[] = {
        {"line break in a header value", injected},
        {"NUL in a header value", nul},
        {"colon in a header name", badName},
        {"other scheme", HttpRequest::Get("ftp://127.0.0.1/file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResult> result;
        client.Send(c.request, [&](HttpResult r) { result = std::move(r); });
        // Even a request refused without any network work reports through Poll, so the callback
        // never runs inside Send.
        EXPECT_FALSE(result.has_value()) << "completed before Poll";
        ASSERT_TRUE(PollUntil(client, [&] { return result.has_value(); }));
        EXPECT_EQ(result->failure, HttpFailure::BadRequest);
        EXPECT_FALSE(result->error.empty());
    }
    // Nothing reached the peer, so the three bad headers were stopped before sending and not
    // merely answered with an error.
    EXPECT_EQ(peer.RequestCount(), 0u);
}

}  // namespace
}  // namespace engine
