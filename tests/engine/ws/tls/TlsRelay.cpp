/*
 * Accepts TLS on a loopback port and passes the decrypted bytes to a plain TCP port and the
 * answers back. Start loads the identity, listens and runs the io_context on one thread; each
 * accepted connection becomes a Session, kept alive by the handlers it has pending. A session does
 * its handshake, connects to the plain port and then runs two loops, one per direction, until one
 * side ends. The server names and the shutdown count are shared with the test's threads, so they
 * are touched under the mutex, and waiters are notified after a change.
 */
#include "tests/engine/ws/tls/TlsRelay.h"

#include <openssl/ssl.h>

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace poke::test {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

struct TlsRelay::Impl {
    asio::io_context ioc;
    ssl::context context{ssl::context::tls_server};
    tcp::acceptor acceptor{ioc};
    TestServerIdentity identity;
    uint16_t plainPort = 0;
    uint16_t port = 0;
    std::thread thread;

    // Mutable so that the const getters can lock and wait.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> serverNames;
    std::size_t cleanShutdowns = 0;

    void Accept();
};

namespace {

// One client: TLS on the down side, plain TCP on the up side. Everything
// runs on the relay's one thread.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(TlsRelay::Impl& relay, tcp::socket socket)
        : mRelay(relay), mDown(std::move(socket), relay.context), mUp(relay.ioc), mTimer(relay.ioc) {}

    // Separate from the constructor because shared_from_this needs an owning shared_ptr to exist.
    // A failed handshake closes the connection without recording a name, so it does not count.
    void Start() {
        mDown.async_handshake(ssl::stream_base::server, [self = shared_from_this()](error_code ec) {
            if (ec) return self->CloseAll();
            self->OnHandshake();
        });
    }

private:
    void OnHandshake() {
        // Null when the client sent no name. An entry is added even then, because the length of
        // this list is the handshake count.
        const char* name = SSL_get_servername(mDown.native_handle(), TLSEXT_NAMETYPE_host_name);
        {
            std::lock_guard lock(mRelay.mutex);
            mRelay.serverNames.emplace_back(name ? name : "");
        }
        mRelay.changed.notify_all();
        error_code ec;
        // A blocking connect on the relay's thread, made only now so that the plain server does
        // not see clients whose handshake failed.
        mUp.connect({asio::ip::make_address("127.0.0.1"), mRelay.plainPort}, ec);
        if (ec) return CloseAll();
        ReadDown();
        ReadUp();
    }

    // Reads once, writes that piece to the plain server, and reads again only after the write,
    // since the buffer is reused. The flag tells ReadUp whether a read is outstanding.
    void ReadDown() {
        mDownReading = true;
        mDown.async_read_some(asio::buffer(mFromDown),
                              [self = shared_from_this()](error_code ec, std::size_t n) {
                                  self->mDownReading = false;
                                  // A TLS stream reports eof only after a close_notify; a
                                  // connection cut without one gives another error and goes to
                                  // CloseAll.
                                  if (ec == asio::error::eof) {
                                      // The client's close_notify: answered by the shutdown.
                                      error_code ignored;
                                      // Closes only the sending half, so the plain server sees the
                                      // end of its input.
                                      self->mUp.shutdown(tcp::socket::shutdown_send, ignored);
                                      return self->EndTls();
                                  }
                                  // The read was cancelled by ReadUp because the plain server had
                                  // finished, so the shutdown held back there starts here.
                                  if (ec == asio::error::operation_aborted && self->mUpEnded)
                                      return self->EndTls();
                                  if (ec) return self->CloseAll();
                                  asio::async_write(self->mUp, asio::buffer(self->mFromDown, n),
                                                    [self](error_code wec, std::size_t) {
                                                        if (wec) return self->CloseAll();
                                                        self->ReadDown();
                                                    });
                              });
    }

    void ReadUp() {
        mUp.async_read_some(asio::buffer(mFromUp), [self = shared_from_this()](error_code ec, std::size_t n) {
            if (ec) {
                // The plain server is done: end the TLS session. A read still
                // waiting on the client is stopped first so that the shutdown
                // is the only operation reading.
                self->mUpEnded = true;
                if (self->mDownReading) {
                    error_code ignored;
                    // Makes the pending read complete with operation_aborted; its handler then
                    // calls EndTls.
                    self->mDown.next_layer().cancel(ignored);
                    return;
                }
                return self->EndTls();
            }
            asio::async_write(self->mDown, asio::buffer(self->mFromUp, n),
                              [self](error_code wec, std::size_t) {
                                  if (wec) return self->CloseAll();
                                  self->ReadUp();
                              });
        });
    }

    void EndTls() {
        // Both loops can get here: after the client's close_notify the plain server usually closes
        // too, and ReadUp then asks for a second shutdown.
        if (mShuttingDown) return;
        mShuttingDown = true;
        // Bounds the wait for a client that does not answer the close_notify. Cancelling the timer
        // completes the wait with an error, which is ignored.
        mTimer.expires_after(std::chrono::seconds(2));
        mTimer.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) self->CloseAll();
        });
        // Completes without error once both sides have sent close_notify.
        mDown.async_shutdown([self = shared_from_this()](error_code ec) {
            if (!ec) {
                {
                    std::lock_guard lock(self->mRelay.mutex);
                    ++self->mRelay.cleanShutdowns;
                }
                self->mRelay.changed.notify_all();
            }
            self->CloseAll();
        });
    }

    // May run more than once. Closing the sockets makes pending operations complete with errors,
    // and once their handlers are gone the session is freed.
    void CloseAll() {
        error_code ignored;
        mTimer.cancel();
        mDown.next_layer().close(ignored);
        mUp.close(ignored);
    }

    TlsRelay::Impl& mRelay;
    ssl::stream<tcp::socket> mDown;
    tcp::socket mUp;
    asio::steady_timer mTimer;
    std::array<char, 16384> mFromDown{};
    std::array<char, 16384> mFromUp{};
    bool mDownReading = false;
    bool mUpEnded = false;
    bool mShuttingDown = false;
};

}  // namespace

// Takes one connection at a time and arms itself again. An accept error ends the chain, and no
// further clients are taken.
void TlsRelay::Impl::Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec) return;
        std::make_shared<Session>(*this, std::move(socket))->Start();
        Accept();
    });
}

TlsRelay::TlsRelay(TestServerIdentity identity, uint16_t plainPort) : mImpl(std::make_shared<Impl>()) {
    mImpl->identity = std::move(identity);
    mImpl->plainPort = plainPort;
}

TlsRelay::~TlsRelay() {
    Stop();
}

bool TlsRelay::Start() {
    Impl& impl = *mImpl;
    error_code ec;
    impl.context.use_certificate_chain(asio::buffer(impl.identity.certPem), ec);
    // Loaded after the certificate, so that OpenSSL can refuse a key that does not belong to it.
    if (!ec) impl.context.use_private_key(asio::buffer(impl.identity.keyPem), ssl::context::pem, ec);
    if (ec) return false;
    const tcp::endpoint endpoint{asio::ip::make_address("127.0.0.1"), 0};
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return false;
    // The system chose the port at the bind, so it can be read only now.
    impl.port = impl.acceptor.local_endpoint().port();
    // Queued before the thread starts; an io_context without work would return from run at once.
    impl.Accept();
    // The thread holds its own reference to Impl, which the raw pointers in the handlers rely on.
    impl.thread = std::thread([keep = mImpl] { keep->ioc.run(); });
    return true;
}

// Can be called again, as the destructor does: after the first join the thread is no longer
// joinable. Handlers still queued are not run.
void TlsRelay::Stop() {
    mImpl->ioc.stop();
    if (mImpl->thread.joinable()) mImpl->thread.join();
}

uint16_t TlsRelay::Port() const {
    return mImpl->port;
}

std::string TlsRelay::Url(std::string_view host, std::string_view path) const {
    return "wss://" + std::string(host) + ":" + std::to_string(Port()) + std::string(path);
}

std::vector<std::string> TlsRelay::ServerNames() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->serverNames;
}

std::size_t TlsRelay::Handshakes() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->serverNames.size();
}

std::size_t TlsRelay::CleanShutdowns() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->cleanShutdowns;
}

bool TlsRelay::WaitForCleanShutdowns(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    // Returns at once if the count is already reached, and false if the limit passes first.
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->cleanShutdowns >= count; });
}

}  // namespace poke::test
