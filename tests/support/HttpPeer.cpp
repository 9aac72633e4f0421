/*
 * Answers HTTP requests on one background thread that runs an asio loop. Start binds the listener
 * and queues the first accept; each accepted connection becomes a Session that reads a request,
 * records it, looks up the reply, writes it and reads again while the connection is kept alive.
 * Sockets and sessions belong to the loop's thread once it runs, while scripts and recorded
 * requests are shared with the test's thread under one mutex. Stop posts the closing work to the
 * loop, which ends when no operation is left, and then joins the thread.
 */
#include "tests/support/HttpPeer.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace poke::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// The size test comes first because std::equal with three iterators would read past the end of a
// shorter b. The casts are needed because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct Route {
    std::string method;
    std::string path;
    HttpPeer::Handler handler;
};

struct Folder {
    std::string prefix;
    std::filesystem::path root;
};

// Rebuilds the path one segment at a time. With the prefix "/files", a request for
// "/files/a/b.txt" arrives as "/a/b.txt"; the empty segment before the first slash is skipped and
// "a/b.txt" remains. Segments are used as sent, without percent-decoding.
HttpPeerReply ServeFile(const std::filesystem::path& root, std::string_view rest) {
    std::filesystem::path relative;
    // The bound is <= so that an empty rest still makes one pass and ends as 404 through the empty
    // relative path. At the last segment find returns npos, min turns that into the size, and
    // begin moves past it to end the loop.
    for (std::size_t begin = 0; begin <= rest.size();) {
        const std::size_t end = std::min(rest.find('/', begin), rest.size());
        const std::string_view segment = rest.substr(begin, end - begin);
        // Nothing outside the served folder, even in a test.
        if (segment == "..") return HttpPeerReply::Status(403);
        if (!segment.empty() && segment != ".") relative /= std::string(segment);
        begin = end + 1;
    }
    const auto file = root / relative;
    // With an error code, is_regular_file returns false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    if (relative.empty() || !std::filesystem::is_regular_file(file, ec)) return HttpPeerReply::Status(404);
    std::ifstream in(file, std::ios::binary);
    HttpPeerReply reply;
    reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    reply.headers.emplace_back("Content-Type", "application/octet-stream");
    return reply;
}

}  // namespace

std::optional<std::string> HttpPeerRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

HttpPeerReply HttpPeerReply::Status(int status, std::string body) {
    HttpPeerReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

struct HttpPeer::Impl {
    struct Session;

    asio::io_context io;
    // Must stay below io, which it is constructed from; members are destroyed in reverse order, so
    // the acceptor also goes first.
    tcp::acceptor acceptor{io};
    std::thread thread;
    uint16_t port = 0;
    bool running = false;

    // Peer thread only.
    std::vector<std::weak_ptr<Session>> sessions;
    std::vector<std::shared_ptr<Session>> held;  // stalled on purpose, kept until Stop

    // Shared with the test's thread.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<HttpPeerRequest> requests;
    std::vector<Route> routes;
    std::vector<Folder> folders;
    Handler fallback;

    // A session is kept alive by the shared_ptr that its pending callback holds. When a callback
    // returns without starting another operation, the session is destroyed, unless it was put in
    // held.
    struct Session : std::enable_shared_from_this<Session> {
        Impl& owner;
        beast::tcp_stream stream;
        beast::flat_buffer buffer;
        std::optional<http::request_parser<http::string_body>> parser;
        http::response<http::string_body> response;
        asio::steady_timer timer;

        Session(Impl& o, tcp::socket socket) : owner(o), stream(std::move(socket)), timer(o.io) {}

        void Read() {
            // A parser handles a single message, so each request on a kept-alive connection gets a
            // new one. The buffer is kept, because it may already hold the start of the next
            // request.
            parser.emplace();
            // A body above 64 MiB makes the read fail, and OnRead then closes the connection
            // without recording the request.
            parser->body_limit(64u * 1024u * 1024u);
            http::async_read(
                stream, buffer, *parser,
                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
        }

        void OnRead(beast::error_code ec) {
            // This is also the normal end of a kept-alive connection, when the client closes it
            // instead of sending another request.
            if (ec) return Close();
            auto request = parser->release();
            HttpPeerRequest record;
            record.method = std::string(request.method_string());
            record.target = std::string(request.target());
            // Without a '?', find returns npos and substr keeps the whole target; "/a?x=1" becomes
            // "/a".
            record.path = record.target.substr(0, record.target.find('?'));
            for (const auto& field : request) {
                record.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
            }
            record.body = std::move(request.body());
            const bool keepAlive = request.keep_alive();
            const unsigned version = request.version();
            // Recorded before the reply is chosen, so WaitForRequests sees a request even if its
            // answer is delayed or never sent.
            owner.Record(record);
            HttpPeerReply reply = owner.Answer(record);
            if (reply.delay.count() > 0) {
                // A timer and not a sleep, because a sleep would hold up the other connections on
                // this thread.
                timer.expires_after(reply.delay);
                timer.async_wait([self = shared_from_this(), reply = std::move(reply), keepAlive,
                                  version](beast::error_code waitEc) mutable {
                    // Close cancels the timer, so a delayed reply is dropped when Stop comes
                    // first.
                    if (waitEc) return;
                    self->Answer(std::move(reply), keepAlive, version);
                });
            } else {
                Answer(std::move(reply), keepAlive, version);
            }
        }

        // The special cases are tested in order: closing without an answer wins over sendOnly, and
        // both win over chunked, which then has no effect.
        void Answer(HttpPeerReply reply, bool keepAlive, unsigned version) {
            if (reply.closeWithoutAnswer) return Close();
            if (reply.sendOnly) return AnswerPart(std::move(reply));
            // The response is a member because async_write only refers to it until the callback
            // runs. It is reset so that headers from the previous reply on this connection do not
            // carry over.
            response = {};
            response.version(version);
            response.result(static_cast<unsigned>(reply.status));
            response.keep_alive(keepAlive);
            // insert keeps repeated names, so a script can send the same header twice; set would
            // replace the first.
            for (const auto& [name, value] : reply.headers) response.insert(name, value);
            response.body() = std::move(reply.body);
            if (reply.chunked) {
                response.chunked(true);
            } else {
                // Derives the length header from the body, so the body must be in place by now.
                response.prepare_payload();
            }
            http::async_write(stream, response,
                              [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                                  if (ec || !keepAlive) return self->Close();
                                  self->Read();
                              });
        }

        // Writes the head and part of the body by hand: beast would not send
        // fewer bytes than it announced.
        void AnswerPart(HttpPeerReply reply) {
            // Shared with the callback so that the bytes outlive this function. For the body
            // "abcdef" with sendOnly 2, the head announces 6 bytes and only "ab" follows.
            auto bytes = std::make_shared<std::string>("HTTP/1.1 " + std::to_string(reply.status) + " OK\r\n");
            *bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            for (const auto& [name, value] : reply.headers) *bytes += name + ": " + value + "\r\n";
            *bytes += "\r\n";
            *bytes += reply.body.substr(0, std::min(*reply.sendOnly, reply.body.size()));
            const bool hold = reply.holdOpen;
            asio::async_write(stream, asio::buffer(*bytes),
                              [self = shared_from_this(), bytes, hold](beast::error_code ec, std::size_t) {
                                  if (ec || !hold) return self->Close();
                                  // No operation is pending from here on, so without this
                                  // reference the session would be destroyed and its socket
                                  // closed.
                                  self->owner.held.push_back(self);
                              });
        }

        // May run more than once for a session, for example on a failed read after CloseAll, so
        // errors from a closed socket are ignored.
        void Close() {
            beast::error_code ignored;
            timer.cancel();
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            stream.socket().close(ignored);
        }
    };

    void Record(const HttpPeerRequest& request) {
        {
            std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        // Called after the lock is released, so the woken thread does not have to wait for the
        // mutex at once.
        arrived.notify_all();
    }

    // Looks for a scripted route, then for GET a folder, then the fallback. The handler is copied
    // under the lock and called outside it, so it may itself call On or Requests without
    // deadlocking on the mutex.
    HttpPeerReply Answer(const HttpPeerRequest& request) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // The first match wins, so for one path an earlier script with an empty method hides a
            // later one for "GET".
            for (const auto& route : routes) {
                if (route.path == request.path && (route.method.empty() || route.method == request.method)) {
                    handler = route.handler;
                    break;
                }
            }
            if (!handler && request.method == "GET") {
                for (const auto& folder : folders) {
                    if (request.path.starts_with(folder.prefix)) {
                        const std::string rest = request.path.substr(folder.prefix.size());
                        // The first folder whose prefix fits decides the reply: a file missing
                        // there gives 404, and neither later folders nor the fallback are tried.
                        return ServeFile(folder.root, rest);
                    }
                }
            }
            if (!handler) handler = fallback;
        }
        if (!handler) return HttpPeerReply::Status(404);
        try {
            return handler(request);
        } catch (const std::exception& e) {
            // A broken test handler must not take the peer's thread down.
            return HttpPeerReply::Status(500, e.what());
        }
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;  // closed by Stop
            auto session = std::make_shared<Session>(*this, std::move(socket));
            // Entries of finished sessions are dropped at each new connection, which keeps the
            // list from growing over a long run.
            std::erase_if(sessions, [](const std::weak_ptr<Session>& s) { return s.expired(); });
            sessions.push_back(session);
            session->Read();
            // One async_accept takes one connection, so it has to be queued again. The return on
            // error above leaves it out, which lets the loop run dry.
            Accept();
        });
    }

    // Runs on the peer's thread. Closing the sockets makes pending operations finish with an
    // error; their callbacks let go of the sessions, and with no work left io.run returns.
    void CloseAll() {
        beast::error_code ignored;
        acceptor.close(ignored);
        for (auto& weak : sessions) {
            if (auto s = weak.lock()) s->Close();
        }
        sessions.clear();
        held.clear();
    }
};

HttpPeer::HttpPeer() : mImpl(std::make_unique<Impl>()) {}

HttpPeer::~HttpPeer() {
    Stop();
}

bool HttpPeer::Start() {
    Impl& impl = *mImpl;
    if (impl.running) return true;
    beast::error_code ec;
    // Port 0 lets the system choose a free port, which can be read only after the bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        // Closing the half-opened acceptor lets a later Start open it again.
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        return false;
    }
    impl.port = impl.acceptor.local_endpoint().port();
    // After an earlier Stop the context is in its stopped state, and run would return at once
    // without this.
    impl.io.restart();
    // Queued before the thread starts, because run returns immediately when there is no work.
    impl.Accept();
    impl.running = true;
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return true;
}

void HttpPeer::Stop() {
    Impl& impl = *mImpl;
    if (!impl.running) return;
    // Posted rather than called, since the sessions are used without a lock on the peer's thread.
    // A handler must not call Stop, as it would be joining its own thread. Scripts and recorded
    // requests remain for a later Start.
    asio::post(impl.io, [&impl] { impl.CloseAll(); });
    impl.thread.join();
    impl.running = false;
}

// Zero before the first Start. Only Start writes it, before the thread exists, so it is read
// without the mutex.
uint16_t HttpPeer::Port() const {
    return mImpl->port;
}

std::string HttpPeer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(mImpl->port) + std::string(path);
}

void HttpPeer::On(std::string method, std::string path, HttpPeerReply reply) {
    // The handler returns a copy of the stored reply, so one script answers any number of
    // requests.
    OnRequest(std::move(method), std::move(path),
              [reply = std::move(reply)](const HttpPeerRequest&) { return reply; });
}

void HttpPeer::OnRequest(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(mImpl->mutex);
    auto& routes = mImpl->routes;
    // Methods are compared as text, so an empty method and "GET" are separate entries for one
    // path. This must precede the push_back, which moves the strings away.
    std::erase_if(routes, [&](const Route& r) { return r.method == method && r.path == path; });
    routes.push_back(Route{std::move(method), std::move(path), std::move(handler)});
}

void HttpPeer::ServeFolder(std::string prefix, std::filesystem::path folder) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->folders.push_back(Folder{std::move(prefix), std::move(folder)});
}

void HttpPeer::SetFallback(Handler handler) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->fallback = std::move(handler);
}

std::vector<HttpPeerRequest> HttpPeer::Requests() const {
    std::lock_guard lock(mImpl->mutex);
    // Returns a copy, so the caller can walk it while the peer goes on recording.
    return mImpl->requests;
}

std::size_t HttpPeer::RequestCount() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->requests.size();
}

bool HttpPeer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    // The count covers all requests since construction: after two earlier ones, waiting for one
    // more needs 3. When the limit passes, the result is whether the count has been reached by
    // then.
    return mImpl->arrived.wait_for(lock, limit, [&] { return mImpl->requests.size() >= count; });
}

}  // namespace poke::test
