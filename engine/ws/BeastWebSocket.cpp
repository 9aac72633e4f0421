#include "engine/ws/BeastWebSocket.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#include "engine/platform/Config.h"
#include "engine/ws/WebSocketAddress.h"
#include "engine/ws/WebSocketCallbacks.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

bool IsFinal(WebSocketState state) {
    return state == WebSocketState::Closed || state == WebSocketState::Failed;
}

// The oldest error OpenSSL queued on this thread, and clears the queue.
std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "no reason given";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// TLS 1.2 or later, and the server's chain must verify against the system's
// trust store or the CA file `net.tlsCaFile` names; a connection is never
// left unchecked.
Result<void> SetUpTlsContext(ssl::context& context) {
    SSL_CTX* native = context.native_handle();
    if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1) {
        return TextError{"cannot require TLS 1.2: " + OpenSslError()};
    }
    // Without a usable system store only the CA file can vouch for a
    // server; verification below still applies.
    SSL_CTX_set_default_verify_paths(native);
    ERR_clear_error();
    const std::string caFile = Config::GetString("net.tlsCaFile", "");
    if (!caFile.empty() && SSL_CTX_load_verify_locations(native, caFile.c_str(), nullptr) != 1) {
        return TextError{"cannot load the CA file \"" + caFile + "\": " + OpenSslError()};
    }
    SSL_CTX_set_verify(native, SSL_VERIFY_PEER, nullptr);
    return {};
}

// The name (SNI and certificate check) or the IP address the server's
// certificate must be for.
Result<void> SetUpTlsPeer(SSL* ssl, const std::string& host) {
    boost::system::error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    bool ok = false;
    if (notAnAddress) {
        SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        ok = SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
    } else {
        // Server names are never IP literals; the certificate must list it.
        ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    }
    if (!ok) return TextError{"cannot check the certificate for \"" + host + "\": " + OpenSslError()};
    return {};
}

}  // namespace

// Everything below runs on the I/O thread except the parts marked as called
// from the owner. Asynchronous handlers hold a plain pointer: the I/O thread
// holds a shared reference for as long as it runs, and the handlers left in
// the io_context when it stops are destroyed without being called.
struct BeastWebSocket::Impl {
    // Declared first so that it outlives the objects that use its services.
    asio::io_context ioc;
    tcp::resolver resolver{ioc};
    // For wss; made before the stream that refers to it.
    std::optional<ssl::context> tlsContext;
    // Chosen by the address before the I/O thread starts, fixed after.
    std::variant<PlainStream, TlsStream> ws{std::in_place_type<PlainStream>, ioc};
    asio::steady_timer connectTimer{ioc};
    beast::flat_buffer readBuffer;
    WebSocketAddress address;
    std::chrono::milliseconds timeout{0};
    bool handshakeDone = false;  // I/O thread only

    WebSocketCallbacks callbacks;
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;
    std::condition_variable stateChanged;
    std::atomic<WebSocketState> state{WebSocketState::None};
    std::string lastError;
    // Stable element addresses: the front one is being written while
    // others are appended.
    std::deque<std::vector<uint8_t>> sendQueue;
    bool writing = false;

    std::thread thread;

    // Moves to a final state once; later calls change nothing.
    // Logged before the state changes, so whoever waits for the state sees
    // the line written.
    void Finish(WebSocketState final, std::string why, WebSocketLogLevel level) {
        if (IsFinal(state.load())) return;
        if (!why.empty() && !stopping.load()) callbacks.Log(level, why);
        {
            std::lock_guard lock(mutex);
            if (IsFinal(state.load())) return;
            state = final;
            lastError = why;
            // The queue is left to the writer: its front may be in flight.
        }
        stateChanged.notify_all();
    }

    void Fail(std::string_view what, const beast::error_code& ec) {
        Finish(WebSocketState::Failed, "failed to " + std::string(what) + ": " + ec.message(),
               WebSocketLogLevel::Error);
    }

    bool StillConnecting() const { return state.load() == WebSocketState::Connecting; }

    beast::tcp_stream& Tcp() {
        return std::visit([](auto& s) -> beast::tcp_stream& { return beast::get_lowest_layer(s); }, ws);
    }

    // Called from the owner before the I/O thread starts.
    Result<void> UseTls() {
        try {
            tlsContext.emplace(ssl::context::tls_client);
            if (auto ready = SetUpTlsContext(*tlsContext); !ready) return ready;
            TlsStream& stream = ws.emplace<TlsStream>(ioc, *tlsContext);
            return SetUpTlsPeer(stream.next_layer().native_handle(), address.host);
        } catch (const std::exception& e) {
            return TextError{std::string("cannot set up TLS: ") + e.what()};
        }
    }

    void StartConnect() {
        connectTimer.expires_after(timeout);
        connectTimer.async_wait([this](beast::error_code ec) {
            if (ec || !StillConnecting()) return;
            Finish(WebSocketState::Failed, "failed to connect: timed out", WebSocketLogLevel::Error);
            AbortConnect();
        });
        resolver.async_resolve(address.host, std::to_string(address.port),
                               [this](beast::error_code ec, tcp::resolver::results_type results) {
                                   if (!StillConnecting()) return;
                                   if (ec) return Fail("resolve the host", ec);
                                   OnResolved(results);
                               });
    }

    void OnResolved(const tcp::resolver::results_type& results) {
        Tcp().async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) {
            if (!StillConnecting()) return;
            if (ec) return Fail("connect", ec);
            OnTcpConnected();
        });
    }

    void OnTcpConnected() {
        Tcp().socket().set_option(tcp::no_delay(true), ignoredError);
        if (auto* tls = std::get_if<TlsStream>(&ws)) {
            tls->next_layer().async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
                if (!StillConnecting()) return;
                if (ec) return FailTls(ec);
                StartHandshake();
            });
        } else {
            StartHandshake();
        }
    }

    // Names the certificate's fault when verification was what failed.
    void FailTls(const beast::error_code& ec) {
        SSL* ssl = std::get<TlsStream>(ws).next_layer().native_handle();
        const long verify = SSL_get_verify_result(ssl);
        ERR_clear_error();
        if (verify != X509_V_OK) {
            Finish(WebSocketState::Failed,
                   "failed to verify the server's certificate for " + address.host + ": " +
                       X509_verify_cert_error_string(verify),
                   WebSocketLogLevel::Error);
            return;
        }
        Fail("complete the TLS handshake", ec);
    }

    void StartHandshake() {
        std::visit(
            [this](auto& s) {
                websocket::stream_base::timeout limits{};
                limits.handshake_timeout = timeout;
                // Loss of the connection is found by the application's heartbeat.
                limits.idle_timeout = websocket::stream_base::none();
                limits.keep_alive_pings = false;
                s.set_option(limits);
                s.async_handshake(address.HostHeader(), address.target, [this](beast::error_code ec) {
                    if (!StillConnecting()) return;
                    if (ec) return Fail("complete the handshake", ec);
                    OnOpen();
                });
            },
            ws);
    }

    void OnOpen() {
        handshakeDone = true;
        connectTimer.cancel();
        std::visit([](auto& s) { s.binary(true); }, ws);
        {
            std::lock_guard lock(mutex);
            if (state.load() != WebSocketState::Connecting) return;
            state = WebSocketState::Open;
        }
        stateChanged.notify_all();
        Read();
    }

    // Called when the attempt is given up while it is still running.
    void AbortConnect() {
        resolver.cancel();
        connectTimer.cancel();
        Tcp().socket().close(ignoredError);
    }

    void Read() {
        std::visit(
            [this](auto& s) {
                s.async_read(readBuffer, [this, &s](beast::error_code ec, std::size_t) {
                    if (ec) return OnReadError(ec);
                    WebSocketMessage message;
                    message.text = s.got_text();
                    const auto bytes = readBuffer.cdata();
                    const auto* begin = static_cast<const uint8_t*>(bytes.data());
                    message.data.assign(begin, begin + bytes.size());
                    readBuffer.consume(readBuffer.size());
                    if (!stopping.load()) callbacks.Deliver(std::move(message));
                    Read();
                });
            },
            ws);
    }

    void OnReadError(const beast::error_code& ec) {
        if (state.load() == WebSocketState::Closing) {
            // Our own close; its handler finishes it.
            return;
        }
        if (ec == websocket::error::closed) {
            const auto reason = std::visit([](auto& s) { return s.reason(); }, ws);
            Finish(WebSocketState::Closed,
                   "connection closed by the peer (code " + std::to_string(reason.code) + ")",
                   WebSocketLogLevel::Warning);
        } else {
            Fail("read", ec);
        }
        Tcp().socket().close(ignoredError);
    }

    // Called from the owner: queues a message and wakes the writer.
    bool Enqueue(std::vector<uint8_t>&& data) {
        {
            std::lock_guard lock(mutex);
            if (state.load() != WebSocketState::Open) return false;
            sendQueue.push_back(std::move(data));
            if (writing) return true;
            writing = true;
        }
        asio::post(ioc, [this] { Write(); });
        return true;
    }

    void Write() {
        const std::vector<uint8_t>* front = nullptr;
        {
            std::lock_guard lock(mutex);
            if (sendQueue.empty() || state.load() != WebSocketState::Open) {
                sendQueue.clear();
                writing = false;
                return;
            }
            front = &sendQueue.front();
        }
        std::visit(
            [this, front](auto& s) {
                s.async_write(asio::buffer(*front),
                              [this](beast::error_code ec, std::size_t) { OnWritten(ec); });
            },
            ws);
    }

    void OnWritten(const beast::error_code& ec) {
        if (ec) {
            if (state.load() == WebSocketState::Open) Fail("write", ec);
            std::lock_guard lock(mutex);
            sendQueue.clear();
            writing = false;
            return;
        }
        {
            std::lock_guard lock(mutex);
            if (!sendQueue.empty()) sendQueue.pop_front();
            if (sendQueue.empty()) {
                writing = false;
                return;
            }
        }
        Write();
    }

    void Close() {
        if (!handshakeDone) {
            AbortConnect();
            Finish(WebSocketState::Closed, {}, WebSocketLogLevel::Warning);
            return;
        }
        // Over TLS the close also ends the TLS session before the socket goes.
        std::visit(
            [this](auto& s) {
                s.async_close(websocket::close_code::normal, [this](beast::error_code) {
                    Finish(WebSocketState::Closed, {}, WebSocketLogLevel::Warning);
                    Tcp().socket().close(ignoredError);
                });
            },
            ws);
    }

    beast::error_code ignoredError;
};

BeastWebSocket::BeastWebSocket() : mImpl(std::make_shared<Impl>()) {}

BeastWebSocket::~BeastWebSocket() {
    mImpl->callbacks.Clear();
    if (mImpl->thread.joinable() && mImpl->thread.get_id() != std::this_thread::get_id()) {
        // The server is told the close was meant (1000): the close frame goes
        // out and its answer is awaited briefly before the socket goes.
        CloseAsync();
        std::unique_lock lock(mImpl->mutex);
        mImpl->stateChanged.wait_for(lock, kCloseAnswerWait, [&] { return IsFinal(mImpl->state.load()); });
    }
    mImpl->stopping = true;
    mImpl->ioc.stop();
    if (mImpl->thread.joinable()) {
        if (mImpl->thread.get_id() == std::this_thread::get_id()) {
            // Destroyed from its own receiver: the thread holds the state
            // and ends once the running handler returns.
            mImpl->thread.detach();
        } else {
            mImpl->thread.join();
        }
    }
}

void BeastWebSocket::SetMessageHandler(MessageHandler handler) {
    mImpl->callbacks.SetMessageHandler(std::move(handler));
}

void BeastWebSocket::SetLogHandler(LogHandler handler) {
    mImpl->callbacks.SetLogHandler(std::move(handler));
}

bool BeastWebSocket::ConnectAsync(std::string_view url, std::chrono::milliseconds timeout) {
    Impl& impl = *mImpl;
    Result<WebSocketAddress> address = WebSocketAddress::Parse(url);
    {
        std::lock_guard lock(impl.mutex);
        if (impl.state.load() != WebSocketState::None) {
            impl.lastError = "failed to connect: a transport connects only once";
            return false;
        }
        if (address) impl.state = WebSocketState::Connecting;
    }
    if (!address) {
        impl.Finish(WebSocketState::Failed, "failed to connect: " + address.error().message,
                    WebSocketLogLevel::Error);
        return false;
    }
    impl.address = std::move(*address);
    if (impl.address.tls) {
        if (auto ready = impl.UseTls(); !ready) {
            impl.Finish(WebSocketState::Failed, "failed to connect: " + ready.error().message,
                        WebSocketLogLevel::Error);
            return false;
        }
    }
    impl.timeout = timeout.count() > 0 ? timeout : std::chrono::milliseconds(1);
    asio::post(impl.ioc, [&impl] { impl.StartConnect(); });
    impl.thread = std::thread([keep = mImpl] { keep->ioc.run(); });
    return true;
}

bool BeastWebSocket::Connect(std::string_view url, std::chrono::milliseconds timeout) {
    if (!ConnectAsync(url, timeout)) return false;
    Impl& impl = *mImpl;
    std::unique_lock lock(impl.mutex);
    // The connect timer ends the attempt; the margin only guards against a
    // host lookup that ignores cancellation.
    impl.stateChanged.wait_for(lock, timeout + std::chrono::seconds(2),
                               [&] { return impl.state.load() != WebSocketState::Connecting; });
    return impl.state.load() == WebSocketState::Open;
}

bool BeastWebSocket::Send(std::vector<uint8_t> data) {
    return mImpl->Enqueue(std::move(data));
}

void BeastWebSocket::CloseAsync() {
    Impl& impl = *mImpl;
    {
        std::lock_guard lock(impl.mutex);
        const auto state = impl.state.load();
        if (state != WebSocketState::Connecting && state != WebSocketState::Open) return;
        impl.state = WebSocketState::Closing;
    }
    impl.stateChanged.notify_all();
    asio::post(impl.ioc, [&impl] { impl.Close(); });
}

WebSocketState BeastWebSocket::State() const {
    return mImpl->state.load();
}

std::string BeastWebSocket::LastError() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->lastError;
}

}  // namespace engine
