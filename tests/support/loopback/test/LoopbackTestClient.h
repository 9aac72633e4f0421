#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "tests/support/WsPeer.h"
#include "tests/support/loopback/TestRsa.h"

namespace poke {

int64_t NowMs();
// A device-verify token of `ms` under the client's half of the test key.
std::string TimeToken(int64_t ms);
test::TestRsaKey ServiceKey();

// A lobby or game connection as the client opens it.
class LobbyClient {
public:
    explicit LobbyClient(uint16_t port, const std::string& path = "/logic");
    void Send(uint16_t id, uint32_t session, const google::protobuf::MessageLite& body);
    // The next whole frame, gathered over as many messages as it came in.
    test::WsPeerFrame Receive();
    // One WebSocket message as it came.
    std::vector<uint8_t> ReceiveMessage();
    std::size_t Messages() const { return mMessages; }

private:
    boost::asio::io_context mIoc;
    boost::beast::websocket::stream<boost::beast::tcp_stream> mWs;
    std::vector<uint8_t> mPending;
    std::size_t mMessages = 0;
};

}  // namespace poke
