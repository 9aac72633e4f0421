#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace engine {

// Faults a test plans for the client ends of in-memory WebSocket pairs. One
// plan is shared by every pair made with it, so "the n-th connect" counts
// across the fresh transport each attempt takes. Counts start at 1.
class MemoryWebSocketFaults {
public:
    enum class ConnectFault {
        Fail,  // the attempt fails at once
        Hold,  // the attempt stays Connecting until the peer end accepts it
    };
    enum class SendFault {
        Fail,  // the send is refused and the connection breaks
        Drop,  // the send reports success but never arrives
    };

    void FailConnect(int n, ConnectFault fault = ConnectFault::Fail);
    void FailSend(int n, SendFault fault = SendFault::Fail);
    // The n-th message to arrive at a client end breaks the connection
    // instead of being delivered.
    void FailRead(int n);

    int Connects() const;
    int Sends() const;
    int Reads() const;

    // Counted by the client ends, one call per event.
    std::optional<ConnectFault> NextConnect();
    std::optional<SendFault> NextSend();
    bool NextRead();

private:
    mutable std::mutex mMutex;
    std::map<int, ConnectFault> mConnectFaults;
    std::map<int, SendFault> mSendFaults;
    std::set<int> mReadFaults;
    int mConnects = 0;
    int mSends = 0;
    int mReads = 0;
};

}  // namespace engine
