/*
 * Drives a test HTTP peer with the engine's own client and checks what each end sees. The peer is
 * started first, since request addresses come from its Url, then answers by registered handler,
 * fixed reply or fallback. The second test stops it in the middle of an answer and starts it again
 * with the same client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/ClientDriver.h"
#include "tests/support/HttpPeer.h"

namespace poke {
namespace {

using namespace test;

using engine::HttpClient;
using engine::HttpRequest;

TEST(HttpPeer, HandlersAnswerFromTheRequestAndABrokenOneAnswers500) {
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.OnRequest("POST", "/loginsvr", [](const HttpPeerRequest& r) {
        HttpPeerReply reply = HttpPeerReply::Status(200, "echo:" + r.body);
        // The client sends "sessionID" and the handler asks for "sessionid", so getting 202 back
        // shows the difference in case does not matter; otherwise the value would be "none".
        reply.headers = {{"AppCode", "0"}, {"session", r.Header("sessionid").value_or("none")}};
        return reply;
    });
    peer.OnRequest("", "/broken", [](const HttpPeerRequest&) -> HttpPeerReply {
        throw std::runtime_error("handler broke");
    });
    peer.SetFallback([](const HttpPeerRequest& r) { return HttpPeerReply::Status(418, r.path); });

    HttpClient client;
    auto login = HttpRequest::Post(peer.Url("/loginsvr"), "abc");
    login.headers.Add("sessionID", "202");
    const auto echoed = Fetch(client, login);
    EXPECT_EQ(echoed.body, "echo:abc");
    EXPECT_EQ(echoed.headers.Get("session"), "202");

    const auto broken = Fetch(client, HttpRequest::Get(peer.Url("/broken")));
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "handler broke");

    const auto other = Fetch(client, HttpRequest::Get(peer.Url("/elsewhere?q=1")));
    EXPECT_EQ(other.status, 418);
    EXPECT_EQ(other.body, "/elsewhere");
    // The request whose handler threw and the one the fallback took count too.
    EXPECT_EQ(peer.RequestCount(), 3u);
}

TEST(HttpPeer, StopsWithOpenConnectionsAndStartsAgain) {
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    HttpPeerReply stalled = HttpPeerReply::Status(200, "never");
    stalled.delay = std::chrono::seconds(30);
    peer.On("GET", "/stalled", stalled);

    HttpClient client;
    std::optional<engine::HttpResult> result;
    client.Send(HttpRequest::Get(peer.Url("/stalled"), 10.0),
                [&](engine::HttpResult r) { result = std::move(r); });
    // Stop must find a request already waiting for its answer, or the test would not cover an open
    // connection.
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    peer.Stop();  // must not wait for the delayed answer
    ASSERT_TRUE(PollUntil(
        client, [&] { return result.has_value(); }, std::chrono::seconds(5)));
    // The reply is delayed 30 seconds and the poll gives up after 5, so this result can only come
    // from the stop.
    EXPECT_TRUE(result->HasError());

    ASSERT_TRUE(peer.Start());
    peer.On("GET", "/again", HttpPeerReply::Status(200, "again"));
    EXPECT_EQ(Fetch(client, HttpRequest::Get(peer.Url("/again"))).body, "again");
}

}  // namespace
}  // namespace poke
