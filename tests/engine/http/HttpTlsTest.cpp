/*
 * Fetches pages through a TLS relay that stands in front of a plain HTTP peer, to check which
 * certificates the client accepts and which redirects it follows. Requests go to the relay's port
 * under https, and the relay passes them to the peer, whose request count tells whether anything
 * got through. The CA file setting is shared state: tests set it and TearDown clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/http/HttpClient.h"
#include "engine/platform/Config.h"
#include "tests/engine/http/ClientDriver.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/HttpPeer.h"

namespace poke {
namespace {

using namespace test;

using engine::Config;
using engine::HttpClient;
using engine::HttpFailure;
using engine::HttpRequest;

// An https server: the loopback HTTP peer behind a TLS front whose certificate a CA made for the test signs;
// the CA is trusted only through the setting.
class HttpTls : public ::testing::Test {
protected:
    void SetUp() override {
        // The peer starts first because the relay is built with its port. The certificate must
        // name localhost, the host that Https puts into each address.
        ASSERT_TRUE(peer.Start());
        relay = std::make_unique<TlsRelay>(ca.Issue("DNS:localhost,IP:127.0.0.1"), peer.Port());
        ASSERT_TRUE(relay->Start());
        peer.On("GET", "/page", HttpPeerReply::Status(200, "over tls"));
    }
    // The trust test begins by expecting a refusal, so a CA path left by another test would break
    // it.
    void TearDown() override { Config::Clear("net.tlsCaFile"); }

    std::string Https(const std::string& path) const {
        return "https://localhost:" + std::to_string(relay->Port()) + path;
    }
    static HttpPeerReply Redirect(std::string to) {
        HttpPeerReply reply = HttpPeerReply::Status(302);
        reply.headers = {{"Location", std::move(to)}};
        return reply;
    }

    // Declaration order matters: caFile is filled from ca, and relay, declared after peer, is
    // destroyed before it.
    TestCa ca{"cardroom http test CA"};
    TempTextFile caFile{ca.CertPem()};
    HttpPeer peer;
    std::unique_ptr<TlsRelay> relay;
};

TEST_F(HttpTls, TrustsTheCaFileBesideTheSystemStoreAndNothingElse) {
    HttpClient client;
    // The system store alone does not know the test CA: the peer is refused, not read unchecked.
    const auto untrusted = Fetch(client, HttpRequest::Get(Https("/page"), 10));
    EXPECT_TRUE(untrusted.HasError());
    // Zero requests at the peer shows the refusal came before any HTTP reached it.
    EXPECT_EQ(peer.RequestCount(), 0u);

    Config::Set("net.tlsCaFile", caFile.Path());
    // The same client succeeds now, so the setting takes effect without building a new one.
    const auto trusted = Fetch(client, HttpRequest::Get(Https("/page"), 10));
    EXPECT_FALSE(trusted.HasError()) << trusted.error;
    EXPECT_EQ(trusted.status, 200);
    EXPECT_EQ(trusted.body, "over tls");

    // A fresh client: the first one keeps its verified connection open.
    Config::Set("net.tlsCaFile", caFile.Path() + ".missing");
    HttpClient fresh;
    const auto noFile = Fetch(fresh, HttpRequest::Get(Https("/page"), 10));
    EXPECT_TRUE(noFile.HasError());
}

TEST_F(HttpTls, ARequestMayFollowRedirectsToHttpsOnly) {
    Config::Set("net.tlsCaFile", caFile.Path());
    // Both redirects lead to the same /page on the same peer, one directly over http and one
    // through the relay, so only the scheme differs. The body reads "over tls" either way, because
    // it is a fixed reply.
    peer.On("GET", "/to-plain", Redirect(peer.Url("/page")));
    peer.On("GET", "/to-tls", Redirect(Https("/page")));
    struct Case {
        const char* path;
        bool httpsOnly;
        bool reaches;
    };
    const Case cases[] = {
        {"/to-plain", false, true},
        {"/to-plain", true, false},
        {"/to-tls", true, true},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.httpsOnly ? " https only" : " any"));
        HttpRequest request = HttpRequest::Get(Https(c.path), 10);
        request.httpsRedirectsOnly = c.httpsOnly;
        const auto result = Fetch(client, request);
        if (c.reaches) {
            EXPECT_FALSE(result.HasError()) << result.error;
            EXPECT_EQ(result.body, "over tls");
        } else {
            // The redirect is refused as BadRequest, and the empty body shows that nothing from
            // /page was delivered.
            EXPECT_EQ(result.failure, HttpFailure::BadRequest) << result.error;
            EXPECT_TRUE(result.body.empty());
        }
    }
}

}  // namespace
}  // namespace poke
