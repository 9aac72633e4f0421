#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/ws/tls/TestCertificates.h"

namespace poke::test {

// A loopback TLS server in front of a plain TCP server on 127.0.0.1 (a
// WsPeer, the loopback lobby): each connection's TLS handshake is answered
// with the given identity, then the decrypted bytes go to the plain port and
// its answers back. The plain server sees a connection only once a handshake
// has succeeded. Runs on its own thread; listens on 127.0.0.1 on a port the
// system picks.
class TlsRelay {
public:
    TlsRelay(TestServerIdentity identity, uint16_t plainPort);
    ~TlsRelay();  // stops
    TlsRelay(const TlsRelay&) = delete;
    TlsRelay& operator=(const TlsRelay&) = delete;

    // False when the identity cannot be used or nothing can listen.
    bool Start();
    void Stop();
    uint16_t Port() const;
    // "wss://<host>:<port>" followed by `path`.
    std::string Url(std::string_view host, std::string_view path = "/") const;

    // The server name each finished handshake asked for; empty when the
    // client sent none.
    std::vector<std::string> ServerNames() const;
    std::size_t Handshakes() const;
    // Clients that ended their TLS session with a close_notify.
    std::size_t CleanShutdowns() const;
    bool WaitForCleanShutdowns(std::size_t count, std::chrono::milliseconds limit) const;

    struct Impl;  // named by the connections in the implementation

private:
    std::shared_ptr<Impl> mImpl;
};

}  // namespace poke::test
