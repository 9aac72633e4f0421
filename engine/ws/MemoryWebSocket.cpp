/*
 * Joins two in-memory ends by letting each one push items into the other's inbox, which a thread
 * per end drains in order. Messages, closes, close answers and breaks share that one queue, so a
 * close or a break takes effect only after the messages sent before it. Both ends start in None; a
 * connect on the client end opens the two together, and from then on each keeps its own state.
 * Planned faults are asked for at connect, send and read on the client end. The waiting calls
 * sleep on the same condition variable that state changes, pushes and finished deliveries signal.
 */
#include "engine/ws/MemoryWebSocket.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/ws/WebSocketCallbacks.h"

namespace engine {

namespace {

bool IsFinal(WebSocketState state) {
    return state == WebSocketState::Closed || state == WebSocketState::Failed;
}

}  // namespace

// The state of one end, shared by its owner and its receive thread. The mutex guards state,
// lastError, url, inbox, delivering, stop and received. role, faults and other are set before the
// thread starts and not changed afterwards, so they are read without it.
struct MemoryWebSocket::Core {
    enum class Role { Client, Peer };
    // What travels from one end to the other, in order.
    struct Item {
        enum class Kind { Message, Close, CloseAck, Broken } kind = Kind::Message;
        WebSocketMessage message;
        std::string why;
    };

    Role role = Role::Client;
    std::shared_ptr<MemoryWebSocketFaults> faults;
    // Weak, because the two cores point at each other and strong pointers would keep both alive
    // forever.
    std::weak_ptr<Core> other;
    WebSocketCallbacks callbacks;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    WebSocketState state = WebSocketState::None;
    std::string lastError;
    std::string url;
    std::deque<Item> inbox;
    // True while an item taken from the inbox is being handled. The inbox can already be empty
    // then, so WaitIdle checks both.
    bool delivering = false;
    bool stop = false;
    std::vector<WebSocketMessage> received;

    std::thread thread;

    WebSocketState GetState() const {
        std::lock_guard lock(mutex);
        return state;
    }

    // A final state sticks: later changes are ignored along with their reason, so the first
    // failure or close keeps its error text. An empty `why` leaves lastError as it was.
    void SetState(WebSocketState next, std::string why = {}) {
        {
            std::lock_guard lock(mutex);
            if (IsFinal(state)) return;
            state = next;
            if (!why.empty()) lastError = why;
        }
        changed.notify_all();
    }

    void Push(Item item) {
        {
            std::lock_guard lock(mutex);
            // An end being destroyed takes nothing more, since its thread will not read it.
            if (stop) return;
            inbox.push_back(std::move(item));
        }
        changed.notify_all();
    }

    // Takes the other end's mutex, so call it without holding this end's; two ends pushing to each
    // other could otherwise deadlock. The item is dropped when the other core is gone.
    void PushToOther(Item item) {
        if (auto peer = other.lock()) peer->Push(std::move(item));
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || !inbox.empty(); });
            // Checked before the inbox, so items still queued at destruction are not delivered.
            if (stop) return;
            Item item = std::move(inbox.front());
            inbox.pop_front();
            delivering = true;
            // Handling runs unlocked: it locks this mutex again in GetState and SetState, and the
            // receiver may call back into this object.
            lock.unlock();
            Handle(std::move(item));
            lock.lock();
            delivering = false;
            // Also wakes WaitForReceived, because recording a message in Handle does not signal by
            // itself.
            changed.notify_all();
        }
    }

    void Handle(Item&& item) {
        switch (item.kind) {
            case Item::Kind::Message: {
                // Messages that reach an end in any other state, Closing included, are dropped and
                // not recorded.
                if (GetState() != WebSocketState::Open) return;
                // An injected read failure uses up the message: it is neither delivered nor
                // recorded. Only this end fails; nothing is pushed to the other.
                if (role == Role::Client && faults && faults->NextRead()) {
                    callbacks.Log(WebSocketLogLevel::Error, "failed to read: injected read failure");
                    SetState(WebSocketState::Failed, "failed to read: injected read failure");
                    return;
                }
                // Copied first because delivery moves the message away. It is recorded after the
                // receiver returns, so a test that sees the count rise knows the receiver has
                // finished with that message.
                WebSocketMessage copy = item.message;
                callbacks.Deliver(std::move(item.message));
                {
                    std::lock_guard lock(mutex);
                    received.push_back(std::move(copy));
                }
                return;
            }
            case Item::Kind::Close: {
                const auto now = GetState();
                // Closing is accepted too: when both ends close at once, each gets the other's
                // Close, turns Closed, and ignores the answer that follows.
                if (now != WebSocketState::Open && now != WebSocketState::Closing) return;
                SetState(WebSocketState::Closed, "connection closed by the peer");
                PushToOther({Item::Kind::CloseAck, {}, {}});
                return;
            }
            case Item::Kind::CloseAck: SetState(WebSocketState::Closed); return;
            case Item::Kind::Broken: {
                const auto now = GetState();
                // An end that never connected stays in None, and one already closed stays Closed,
                // when the other is destroyed.
                if (now == WebSocketState::None || IsFinal(now)) return;
                SetState(WebSocketState::Failed, item.why);
                return;
            }
        }
    }

    // Lets calls made on either end reach the client's core. Null when called on the peer end
    // after the client is gone.
    std::shared_ptr<Core> ClientCore(const std::shared_ptr<Core>& self) const {
        return role == Role::Client ? self : other.lock();
    }
};

MemoryWebSocket::Pair MemoryWebSocket::CreatePair(std::shared_ptr<MemoryWebSocketFaults> faults) {
    auto client = std::make_shared<Core>();
    auto peer = std::make_shared<Core>();
    client->role = Core::Role::Client;
    peer->role = Core::Role::Peer;
    client->faults = std::move(faults);
    client->other = peer;
    peer->other = client;
    Pair pair;
    pair.client.reset(new MemoryWebSocket(client));
    pair.peer.reset(new MemoryWebSocket(peer));
    return pair;
}

MemoryWebSocket::MemoryWebSocket(std::shared_ptr<Core> core) : mCore(std::move(core)) {
    // The thread holds its own reference, so the core outlives the MemoryWebSocket if that is
    // destroyed from its own receiver.
    mCore->thread = std::thread([keep = mCore] { keep->Run(); });
}

MemoryWebSocket::~MemoryWebSocket() {
    mCore->callbacks.Clear();
    {
        std::lock_guard lock(mCore->mutex);
        mCore->stop = true;
    }
    mCore->changed.notify_all();
    // Queued behind what was already sent, so the other end delivers that first and then fails.
    mCore->PushToOther({Core::Item::Kind::Broken, {}, "failed to read: the other end is gone"});
    // A thread cannot join itself.
    if (mCore->thread.get_id() == std::this_thread::get_id()) {
        // Destroyed from its own receiver; the thread holds the core.
        mCore->thread.detach();
    } else {
        mCore->thread.join();
    }
}

void MemoryWebSocket::SetMessageHandler(MessageHandler handler) { mCore->callbacks.SetMessageHandler(std::move(handler)); }

void MemoryWebSocket::SetLogHandler(LogHandler handler) { mCore->callbacks.SetLogHandler(std::move(handler)); }

// Returns true once the attempt has started, even if a fault then fails it; that outcome shows in
// State(). The timeout is not used here, only in Connect.
bool MemoryWebSocket::ConnectAsync(std::string_view url, std::chrono::milliseconds) {
    Core& core = *mCore;
    {
        std::lock_guard lock(core.mutex);
        if (core.role != Core::Role::Client) {
            core.lastError = "failed to connect: the peer end does not connect";
            return false;
        }
        if (core.state != WebSocketState::None) {
            core.lastError = "failed to connect: a transport connects only once";
            return false;
        }
        core.url = std::string(url);
        core.state = WebSocketState::Connecting;
    }
    core.changed.notify_all();
    // Without a planned fault the value is empty, matches neither case below, and the connect is
    // accepted at once.
    const auto fault = core.faults ? core.faults->NextConnect() : std::nullopt;
    if (fault == MemoryWebSocketFaults::ConnectFault::Fail) {
        core.callbacks.Log(WebSocketLogLevel::Error, "failed to connect: injected connect failure");
        core.SetState(WebSocketState::Failed, "failed to connect: injected connect failure");
        return true;
    }
    // Stays Connecting until AcceptConnect, a close, a break or the timeout of Connect ends it.
    if (fault == MemoryWebSocketFaults::ConnectFault::Hold) return true;
    AcceptConnect();
    return true;
}

bool MemoryWebSocket::Connect(std::string_view url, std::chrono::milliseconds timeout) {
    if (!ConnectAsync(url, timeout)) return false;
    Core& core = *mCore;
    std::unique_lock lock(core.mutex);
    const bool settled =
        core.changed.wait_for(lock, timeout, [&] { return core.state != WebSocketState::Connecting; });
    if (!settled) {
        // SetState locks the same mutex, which is not recursive.
        lock.unlock();
        core.SetState(WebSocketState::Failed, "failed to connect: timed out");
        return false;
    }
    return core.state == WebSocketState::Open;
}

bool MemoryWebSocket::AcceptConnect() {
    auto client = mCore->ClientCore(mCore);
    if (!client) return false;
    auto peer = client->other.lock();
    {
        std::lock_guard lock(client->mutex);
        // Only a connect in progress can be accepted, so a second call returns false and changes
        // nothing.
        if (client->state != WebSocketState::Connecting) return false;
        if (!peer) {
            client->state = WebSocketState::Failed;
            client->lastError = "failed to connect: nobody is listening";
        } else {
            client->state = WebSocketState::Open;
        }
    }
    client->changed.notify_all();
    if (!peer) return false;
    peer->SetState(WebSocketState::Open);
    return true;
}

// `countAsSend` is true only for Send; the test helpers pass false, so they do not consume planned
// send faults.
bool MemoryWebSocket::SendMessage(WebSocketMessage message, bool countAsSend) {
    Core& core = *mCore;
    if (core.GetState() != WebSocketState::Open) return false;
    if (countAsSend && core.role == Core::Role::Client && core.faults) {
        const auto fault = core.faults->NextSend();
        // A dropped message still reports success, as a loss on the way would.
        if (fault == MemoryWebSocketFaults::SendFault::Drop) return true;
        if (fault == MemoryWebSocketFaults::SendFault::Fail) {
            core.callbacks.Log(WebSocketLogLevel::Error, "failed to write: injected send failure");
            core.SetState(WebSocketState::Failed, "failed to write: injected send failure");
            return false;
        }
    }
    core.PushToOther({Core::Item::Kind::Message, std::move(message), {}});
    return true;
}

bool MemoryWebSocket::Send(std::vector<uint8_t> data) { return SendMessage({std::move(data), false}, true); }

bool MemoryWebSocket::SendText(std::string_view text) {
    return SendMessage({std::vector<uint8_t>(text.begin(), text.end()), true}, false);
}

bool MemoryWebSocket::SendSplit(const std::vector<uint8_t>& data, std::size_t pieceSize) {
    // A zero size would never advance the loop.
    if (pieceSize == 0) return false;
    // 10 bytes in pieces of 4 go out as 4, 4 and 2. Empty data sends nothing and returns true. If
    // a piece is refused, those before it have already been sent.
    for (std::size_t at = 0; at < data.size(); at += pieceSize) {
        const std::size_t end = std::min(data.size(), at + pieceSize);
        std::vector<uint8_t> piece(data.begin() + static_cast<std::ptrdiff_t>(at),
                                   data.begin() + static_cast<std::ptrdiff_t>(end));
        if (!SendMessage({std::move(piece), false}, false)) return false;
    }
    return true;
}

// Messages of 3 and 5 bytes arrive as one of 8; an empty list sends one empty message.
bool MemoryWebSocket::SendMerged(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint8_t> joined;
    for (const auto& m : messages) joined.insert(joined.end(), m.begin(), m.end());
    return SendMessage({std::move(joined), false}, false);
}

void MemoryWebSocket::CloseAsync() {
    Core& core = *mCore;
    WebSocketState before;
    {
        std::lock_guard lock(core.mutex);
        before = core.state;
        if (before != WebSocketState::Connecting && before != WebSocketState::Open) return;
        // An open connection waits in Closing for the other end's answer; an unfinished connect
        // has nobody to answer and is Closed at once.
        core.state = before == WebSocketState::Open ? WebSocketState::Closing : WebSocketState::Closed;
    }
    core.changed.notify_all();
    if (before != WebSocketState::Open) return;
    // With the other end gone no answer would come, and the state would stay Closing.
    if (core.other.expired()) {
        core.SetState(WebSocketState::Closed);
        return;
    }
    core.PushToOther({Core::Item::Kind::Close, {}, {}});
}

void MemoryWebSocket::Break(std::string_view why) {
    const std::string text(why);
    // This end fails at once, so messages still in its inbox are dropped; the other end fails
    // after handling what was queued before.
    mCore->SetState(WebSocketState::Failed, text);
    mCore->PushToOther({Core::Item::Kind::Broken, {}, text});
}

WebSocketState MemoryWebSocket::State() const { return mCore->GetState(); }

std::string MemoryWebSocket::LastError() const {
    std::lock_guard lock(mCore->mutex);
    return mCore->lastError;
}

std::string MemoryWebSocket::Url() const {
    auto client = mCore->ClientCore(mCore);
    if (!client) return {};
    std::lock_guard lock(client->mutex);
    return client->url;
}

std::vector<WebSocketMessage> MemoryWebSocket::Received() const {
    std::lock_guard lock(mCore->mutex);
    return mCore->received;
}

std::size_t MemoryWebSocket::ReceivedCount() const {
    std::lock_guard lock(mCore->mutex);
    return mCore->received.size();
}

bool MemoryWebSocket::WaitForReceived(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mCore->mutex);
    // False when the limit passes first.
    return mCore->changed.wait_for(lock, limit, [&] { return mCore->received.size() >= count; });
}

bool MemoryWebSocket::WaitIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mCore->mutex);
    return mCore->changed.wait_for(lock, limit, [&] { return mCore->inbox.empty() && !mCore->delivering; });
}

}  // namespace engine
