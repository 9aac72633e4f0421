/*
 * Runs a small WebSocket server on one io_context thread and lets a test thread steer and observe
 * it. An accepted socket becomes a Conn, which reads message after message; OnMessage records each
 * one, decodes its frames and has Answer build replies, which Package turns into queue items that
 * Write sends one at a time. Connections and their queues belong to the peer thread alone, so the
 * sending commands reach them by posting through ToAll. Settings, recordings and counters are
 * shared between the threads under one mutex, and one condition variable wakes the bounded waits.
 * Start must succeed before a client can connect, and Stop joins the thread.
 */
#include "tests/support/WsPeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace poke::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// High byte first, so 0x1234 goes out as 0x12, 0x34; the second cast keeps just the low eight
// bits.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The shift runs 24, 16, 8, 0 and ends the loop at -8, which is why it must be a signed type.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Does no bounds check: the caller must know that `at + 1` is inside the span. DecodeAll makes
// sure of a whole header first.
uint16_t GetU16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

// Each byte is widened to 32 unsigned bits before its shift; as a plain int, a first byte of 0x80
// or more would be shifted into the sign bit.
uint32_t GetU32(std::span<const uint8_t> b, std::size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

// One outgoing WebSocket message, or the end of the connection.
struct Outgoing {
    // Close performs the WebSocket closing handshake, Drop cuts the TCP connection; both throw
    // away whatever is queued behind them.
    enum class Kind { Message, Close, Drop } kind = Kind::Message;
    std::vector<uint8_t> data;
    bool text = false;
};

// Turns frames into queue items without touching shared state, so it can run on either thread.
// With no frames, OnePerMessage and Split yield nothing, Merged yields one empty message and
// HalfThenClose yields just the Drop.
std::vector<Outgoing> Package(const std::vector<WsPeerFrame>& frames, WsPeerSending sending, std::size_t splitSize) {
    std::vector<Outgoing> out;
    switch (sending) {
        case WsPeerSending::OnePerMessage:
            for (const auto& f : frames) out.push_back({Outgoing::Kind::Message, f.Encode(), false});
            break;
        case WsPeerSending::Merged: {
            Outgoing all;
            for (const auto& f : frames) {
                const auto bytes = f.Encode();
                all.data.insert(all.data.end(), bytes.begin(), bytes.end());
            }
            out.push_back(std::move(all));
            break;
        }
        case WsPeerSending::Split: {
            // A piece of zero bytes would never move `at` forward and the loop below would not
            // end, so zero counts as one.
            const std::size_t piece = splitSize == 0 ? 1 : splitSize;
            for (const auto& f : frames) {
                const auto bytes = f.Encode();
                // Pieces restart with each frame, so no message mixes bytes of two frames. A
                // 15-byte frame with a piece of 6 goes out as 6, 6 and 3 bytes.
                for (std::size_t at = 0; at < bytes.size(); at += piece) {
                    const auto end = std::min(bytes.size(), at + piece);
                    out.push_back({Outgoing::Kind::Message,
                                   std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                        bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                                   false});
                }
            }
            break;
        }
        case WsPeerSending::HalfThenClose: {
            if (!frames.empty()) {
                auto bytes = frames.front().Encode();
                // Rounds down: a 15-byte frame leaves 7 bytes, and a frame without a body leaves
                // 6, which is not even a whole header. Frames after the first are ignored.
                bytes.resize(bytes.size() / 2);
                out.push_back({Outgoing::Kind::Message, std::move(bytes), false});
            }
            // Queued behind the half frame, so Write gets to it after the write of those bytes has
            // completed.
            out.push_back({Outgoing::Kind::Drop, {}, false});
            break;
        }
    }
    return out;
}

}  // namespace

// The announced length counts the header too: a 4-byte body gives 16.
std::vector<uint8_t> WsPeerFrame::Encode() const {
    auto out = Header(id, static_cast<uint32_t>(kHeaderSize + body.size()), errorCode, session);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The order of the puts is the wire layout, with fields at offsets 0, 2, 6 and 8; DecodeAll reads
// the same offsets, so the two must change together.
std::vector<uint8_t> WsPeerFrame::Header(uint16_t id, uint32_t totalLength, uint16_t errorCode, uint32_t session) {
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize);
    PutU16(out, id);
    PutU32(out, totalLength);
    PutU16(out, errorCode);
    PutU32(out, session);
    return out;
}

// Walks from header to header by the announced lengths. Frames of 16 and 12 bytes move `at` from 0
// to 16 to 28, the end; a single stray byte after them makes the whole result nullopt.
std::optional<std::vector<WsPeerFrame>> WsPeerFrame::DecodeAll(std::span<const uint8_t> bytes) {
    std::vector<WsPeerFrame> frames;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The subtraction cannot wrap, because the loop condition keeps `at` below the size.
        if (bytes.size() - at < kHeaderSize) return std::nullopt;
        const auto rest = bytes.subspan(at);
        const uint32_t total = GetU32(rest, 2);
        // The lower bound keeps the body range valid and guarantees progress, since a total of 0
        // would loop forever; the upper bound keeps the body inside the input.
        if (total < kHeaderSize || total > rest.size()) return std::nullopt;
        WsPeerFrame f;
        f.id = GetU16(rest, 0);
        f.errorCode = GetU16(rest, 6);
        f.session = GetU32(rest, 8);
        f.body.assign(rest.begin() + kHeaderSize, rest.begin() + total);
        frames.push_back(std::move(f));
        at += total;
    }
    // Empty input skips the loop and is refused here, so a returned vector holds at least one
    // frame.
    if (frames.empty()) return std::nullopt;
    return frames;
}

struct WsPeer::Impl {
    // One accepted connection; lives as long as a handler or the list holds it.
    struct Conn : std::enable_shared_from_this<Conn> {
        Conn(Impl& owner, tcp::socket socket, std::size_t number)
            : impl(owner), ws(std::move(socket)), index(number) {}

        // A plain reference: the handlers that use it run on the thread that Stop joins before
        // Impl is destroyed.
        Impl& impl;
        websocket::stream<beast::tcp_stream> ws;
        std::size_t index;
        // Reads append to it, so it has to be emptied between messages.
        beast::flat_buffer buffer;
        // The front item stays here while it is being written, because the write refers to its
        // bytes; appending to a deque does not move existing elements.
        std::deque<Outgoing> queue;
        // A WebSocket stream takes one write at a time; this flag keeps Queue from starting a
        // second.
        bool writing = false;
        // True while this connection is counted in openCount, which lets End take it off exactly
        // once.
        bool open = false;
        bool gone = false;

        void Begin() {
            websocket::stream_base::timeout limits{};
            limits.handshake_timeout = std::chrono::seconds(5);
            // No idle limit and no pings: a quiet connection stays up for as long as a test needs
            // it.
            limits.idle_timeout = websocket::stream_base::none();
            limits.keep_alive_pings = false;
            ws.set_option(limits);
            // The captured `self` keeps the connection alive while an operation is pending; the
            // list of connections holds weak pointers only.
            ws.async_accept([self = shared_from_this()](beast::error_code ec) {
                if (ec) return self->End();
                self->open = true;
                self->impl.ChangeOpen(+1);
                self->Read();
            });
        }

        void Read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) {
                    // 1006 stands for a connection that went without a close frame.
                    const bool framed = ec == websocket::error::closed;
                    // `open` is already false when this side ended the connection, so a local drop
                    // adds no code. The code is recorded before End lowers the open count, so
                    // whoever sees the count fall because of a failed read finds the code there.
                    if (self->open) self->impl.OnClosed(framed ? static_cast<uint16_t>(self->ws.reason().code) : 1006);
                    return self->End();
                }
                const auto bytes = self->buffer.cdata();
                const auto* begin = static_cast<const uint8_t*>(bytes.data());
                WsPeerMessage message{self->index, std::vector<uint8_t>(begin, begin + bytes.size()), self->ws.got_text()};
                // Without this the next read would append its message to this one. The bytes were
                // copied above, so they can go.
                self->buffer.consume(self->buffer.size());
                self->impl.OnMessage(self, std::move(message));
                self->Read();
            });
        }

        // Peer thread only, as nothing here is locked. With a write in flight the items are just
        // appended, and that write's completion picks them up; after End they are discarded.
        void Queue(std::vector<Outgoing> items) {
            if (gone) return;
            for (auto& item : items) queue.push_back(std::move(item));
            if (!writing) Write();
        }

        // Sends the front item and is called again by its completion, until the queue is empty.
        // After a Close item `writing` stays true, so nothing queued later starts a write during
        // the closing handshake.
        void Write() {
            if (gone || queue.empty()) {
                writing = false;
                return;
            }
            writing = true;
            Outgoing& next = queue.front();
            switch (next.kind) {
                case Outgoing::Kind::Drop:
                    queue.clear();
                    writing = false;
                    Drop();
                    return;
                case Outgoing::Kind::Close:
                    queue.clear();
                    ws.async_close(websocket::close_code::normal,
                                   [self = shared_from_this()](beast::error_code) { self->Drop(); });
                    return;
                case Outgoing::Kind::Message:
                    // Set again for every message, because the stream keeps the last mode and text
                    // and binary items can alternate.
                    ws.text(next.text);
                    ws.async_write(asio::buffer(next.data), [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return self->End();
                        // End may have cleared the queue between the write finishing and this
                        // handler running.
                        if (!self->queue.empty()) self->queue.pop_front();
                        self->Write();
                    });
                    return;
            }
        }

        // Works on the TCP socket beneath the WebSocket stream, so no close frame is sent.
        void Drop() {
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
            beast::get_lowest_layer(ws).socket().close(ignored);
            End();
        }

        // Can be reached several times, from a failed read, a failed write, Drop or Stop; `gone`
        // makes the first call count. Closing the socket cancels pending operations, whose
        // handlers then release the connection.
        void End() {
            if (gone) return;
            gone = true;
            queue.clear();
            if (open) {
                open = false;
                impl.ChangeOpen(-1);
            }
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().close(ignored);
        }
    };

    // With a handler set, just the script's delay is used; replies come from the handler and their
    // sending from SetReplySending.
    struct Rule {
        WsPeerScript script;
        Handler handler;
    };

    // Declared before the acceptor, which is constructed from it.
    asio::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::thread thread;
    uint16_t port = 0;
    bool running = false;

    // Peer thread only.
    std::vector<std::weak_ptr<Conn>> conns;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<uint16_t, Rule> rules;
    // Kept apart from the rules, so lifting the silence brings an id's rule back into force.
    std::map<uint16_t, bool> silenced;
    bool echo = false;
    bool record = true;
    WsPeerSending replySending = WsPeerSending::OnePerMessage;
    std::size_t replySplit = 1;
    bool refuse = false;
    std::vector<WsPeerMessage> messages;
    std::vector<WsPeerFrame> frames;
    std::size_t connections = 0;
    std::size_t openCount = 0;
    std::vector<uint16_t> closeCodes;

    // Keeps one accept pending and renews it after each connection, refused or not. An error ends
    // the chain, which lets the loop run out of work.
    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;  // the listener was closed
            std::size_t number = 0;
            bool refused = false;
            {
                std::lock_guard lock(mutex);
                // Refused connections use up a number too: if the first is refused, the next one
                // is number 2.
                number = ++connections;
                refused = refuse;
            }
            changed.notify_all();
            if (refused) {
                beast::error_code ignored;
                socket.shutdown(tcp::socket::shutdown_both, ignored);
                socket.close(ignored);
            } else {
                // Replies go out at once, as a real server's would; no Nagle delay.
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                auto conn = std::make_shared<Conn>(*this, std::move(socket), number);
                // Drops the entries of finished connections, so the list does not grow with every
                // reconnect.
                std::erase_if(conns, [](const std::weak_ptr<Conn>& w) { return w.expired(); });
                conns.push_back(conn);
                conn->Begin();
            }
            Accept();
        });
    }

    void OnClosed(uint16_t code) {
        {
            std::lock_guard lock(mutex);
            closeCodes.push_back(code);
        }
        changed.notify_all();
    }

    void ChangeOpen(int delta) {
        {
            std::lock_guard lock(mutex);
            // Goes through a signed type because the delta can be negative: 2 and -1 give 1.
            openCount = static_cast<std::size_t>(static_cast<long>(openCount) + delta);
        }
        changed.notify_all();
    }

    // Decodes before taking the lock and answers after releasing it. Handlers therefore run
    // unlocked and may call the peer's own functions, which take the same non-recursive mutex.
    void OnMessage(const std::shared_ptr<Conn>& conn, WsPeerMessage message) {
        std::optional<std::vector<WsPeerFrame>> decoded;
        // Each message is decoded by itself: a frame that a client splits over two messages is
        // recorded as two messages, but never as a frame, and gets no answer.
        if (!message.text) decoded = WsPeerFrame::DecodeAll(message.data);
        bool echoing = false;
        std::vector<std::pair<WsPeerFrame, Rule>> toAnswer;
        {
            std::lock_guard lock(mutex);
            echoing = echo;
            if (record) messages.push_back(message);
            if (decoded) {
                for (const auto& f : *decoded) {
                    if (record) frames.push_back(f);
                    if (silenced[f.id]) continue;
                    const auto it = rules.find(f.id);
                    // Copies the rule, so replacing it from the test thread does not disturb an
                    // answer under way.
                    if (it != rules.end()) toAnswer.emplace_back(f, it->second);
                }
            }
        }
        changed.notify_all();
        // The bytes can be moved out, as the recording above took a copy.
        if (echoing) conn->Queue({Outgoing{Outgoing::Kind::Message, std::move(message.data), message.text}});
        for (auto& [request, rule] : toAnswer) Answer(conn, request, rule);
    }

    void Answer(const std::shared_ptr<Conn>& conn, const WsPeerFrame& request, const Rule& rule) {
        std::vector<WsPeerReply> replies = rule.script.replies;
        WsPeerSending sending = rule.script.sending;
        std::size_t splitSize = rule.script.splitSize;
        if (rule.handler) {
            {
                std::lock_guard lock(mutex);
                sending = replySending;
                splitSize = replySplit;
            }
            // An exception leaving the handler would escape the peer thread's loop and end the
            // process.
            try {
                replies = rule.handler(request);
            } catch (const std::exception&) {
                return;  // a broken script answers nothing
            }
        }
        std::vector<WsPeerFrame> out;
        // A reply without a session takes the request's, say 7; an explicit 0 counts as given and
        // stays 0.
        for (auto& r : replies) out.push_back({r.id, r.errorCode, r.session.value_or(request.session), std::move(r.body)});
        auto items = Package(out, sending, splitSize);
        if (rule.script.delay.count() <= 0) {
            conn->Queue(std::move(items));
            return;
        }
        // The handler holds the timer, which would otherwise be destroyed on return and cancel its
        // wait. Reading goes on meanwhile, so an undelayed answer to a later request can overtake
        // this one.
        auto timer = std::make_shared<asio::steady_timer>(ioc, rule.script.delay);
        timer->async_wait([conn, timer, items = std::move(items)](beast::error_code ec) mutable {
            if (!ec) conn->Queue(std::move(items));
        });
    }

    // Runs `items` on every open connection, on the peer thread.
    void ToAll(std::vector<Outgoing> items) {
        // Returns before anything is sent. Posting is what lets other threads send, since
        // connections and queues have no lock.
        asio::post(ioc, [this, items = std::move(items)] {
            for (auto& weak : conns) {
                // Each connection gets its own copy of the items; those still in their handshake
                // are skipped.
                if (auto conn = weak.lock(); conn && conn->open) conn->Queue(items);
            }
        });
    }
};

WsPeer::WsPeer() : mImpl(std::make_unique<Impl>()) {}

// Destroying a thread that is still joinable would terminate the program.
WsPeer::~WsPeer() { Stop(); }

// A second call while running changes nothing and returns true. The first failing step skips the
// rest and gives false, with no thread started.
bool WsPeer::Start() {
    Impl& impl = *mImpl;
    if (impl.running) return true;
    beast::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return false;
    // Binding to port 0 lets the system choose, so the real number is known only now.
    impl.port = impl.acceptor.local_endpoint().port();
    impl.running = true;
    // Must come before the thread starts: a loop with no pending work returns at once.
    impl.Accept();
    impl.thread = std::thread([&impl] { impl.ioc.run(); });
    return true;
}

// Call it from a thread other than the peer's, so not from a handler: it waits for that thread to
// end. Without a running peer it does nothing.
void WsPeer::Stop() {
    Impl& impl = *mImpl;
    if (!impl.running) return;
    impl.running = false;
    // Posted, because the connection list belongs to the peer thread.
    asio::post(impl.ioc, [&impl] {
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        for (auto& weak : impl.conns) {
            if (auto conn = weak.lock()) conn->End();
        }
        impl.conns.clear();
    });
    // Closing every socket ends every operation, so the loop runs dry; the
    // delayed replies are what may still be waiting.
    asio::post(impl.ioc, [&impl] { impl.ioc.stop(); });
    // From here on nothing else touches Impl; recordings and counters stay readable.
    impl.thread.join();
}

// 0 until Start has succeeded.
uint16_t WsPeer::Port() const { return mImpl->port; }

// The path is appended as it is, so it needs its own leading slash.
std::string WsPeer::Url(std::string_view path) const {
    return "ws://127.0.0.1:" + std::to_string(mImpl->port) + std::string(path);
}

void WsPeer::On(uint16_t requestId, WsPeerScript script) {
    std::lock_guard lock(mImpl->mutex);
    // The empty handler is what tells Answer to use the script.
    mImpl->rules[requestId] = Impl::Rule{std::move(script), {}};
}

void WsPeer::On(uint16_t requestId, Handler handler, std::chrono::milliseconds delay) {
    std::lock_guard lock(mImpl->mutex);
    WsPeerScript timing;
    timing.delay = delay;
    mImpl->rules[requestId] = Impl::Rule{std::move(timing), std::move(handler)};
}

void WsPeer::Silence(uint16_t requestId, bool silent) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->silenced[requestId] = silent;
}

void WsPeer::SetReplySending(WsPeerSending sending, std::size_t splitSize) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->replySending = sending;
    mImpl->replySplit = splitSize;
}

void WsPeer::SetEcho(bool echo) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->echo = echo;
}

// While off, WaitForMessages and WaitForFrames see no progress, though echoes and answers
// continue.
void WsPeer::SetRecording(bool record) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->record = record;
}

// Read at each accept; connections already made are unaffected.
void WsPeer::RefuseConnections(bool refuse) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->refuse = refuse;
}

// Packaged once on the calling thread, then copied for each connection.
void WsPeer::SendFrames(const std::vector<WsPeerFrame>& frames, WsPeerSending sending, std::size_t splitSize) {
    mImpl->ToAll(Package(frames, sending, splitSize));
}

void WsPeer::SendBurst(uint16_t id, std::size_t count) {
    std::vector<WsPeerFrame> frames;
    frames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        WsPeerFrame f{id, 0, static_cast<uint32_t>(i + 1), {}};
        PutU32(f.body, static_cast<uint32_t>(i));
        frames.push_back(std::move(f));
    }
    SendFrames(frames);
}

// The bytes are not checked, so malformed frames can be sent this way.
void WsPeer::SendRaw(std::vector<uint8_t> bytes) { mImpl->ToAll({Outgoing{Outgoing::Kind::Message, std::move(bytes), false}}); }

void WsPeer::SendText(std::string text) {
    mImpl->ToAll({Outgoing{Outgoing::Kind::Message, std::vector<uint8_t>(text.begin(), text.end()), true}});
}

void WsPeer::CloseMidFrame(const WsPeerFrame& frame) { SendFrames({frame}, WsPeerSending::HalfThenClose); }

void WsPeer::CloseConnections() { mImpl->ToAll({Outgoing{Outgoing::Kind::Close, {}, false}}); }

void WsPeer::DropConnections() { mImpl->ToAll({Outgoing{Outgoing::Kind::Drop, {}, false}}); }

// Returns a copy taken under the lock, which later traffic does not change.
std::vector<WsPeerMessage> WsPeer::Messages() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->messages;
}

std::vector<WsPeerFrame> WsPeer::Frames() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->frames;
}

std::size_t WsPeer::MessageCount() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->messages.size();
}

std::size_t WsPeer::ConnectionCount() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->connections;
}

std::size_t WsPeer::OpenCount() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->openCount;
}

// Counts everything recorded since construction, not since the call: after 2 messages, waiting for
// one more means asking for 3. Returns true at once if the count is already reached, false when
// the limit passes.
bool WsPeer::WaitForMessages(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->messages.size() >= count; });
}

bool WsPeer::WaitForFrames(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->frames.size() >= count; });
}

bool WsPeer::WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->connections >= count; });
}

std::vector<uint16_t> WsPeer::CloseCodes() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->closeCodes;
}

bool WsPeer::WaitForCloses(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->closeCodes.size() >= count; });
}

// Tests for equality because this count also falls, so 0 waits for all to close. A value held only
// briefly can be missed if it changes before the waiter wakes.
bool WsPeer::WaitForOpen(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mImpl->mutex);
    return mImpl->changed.wait_for(lock, limit, [&] { return mImpl->openCount == count; });
}

}  // namespace poke::test
