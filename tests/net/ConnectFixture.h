#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/net/HeartCore.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/WebSocketFactory.h"
#include "engine/time/Clock.h"
#include "engine/ws/MemoryWebSocket.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/WsPeer.h"
#include "tests/support/RealTimeSteps.h"

namespace poke::test {

// An owner that records what the connection tells it.
class FakeOwner : public IWebConfig, public IWebStateCallBack {
public:
    bool OnReConnect() override {
        ++reconnectAsks;
        if (onReConnect) return onReConnect();
        return false;
    }
    eMsgId GetS2CHeart() override { return heartReply; }
    std::string GetHost() override { return host; }
    void OnConnectSuc() override {
        ++connectSucs;
        if (onConnectSuc) onConnectSuc();
    }
    std::string GetWebUniqueName() override { return "LobbyNet_____"; }
    void TryTimeOutCallBack() override { ++timeOuts; }
    void CallState(int state) override { states.push_back(state); }

    std::string host = "ws://127.0.0.1:1/logic";
    eMsgId heartReply = eMsgId::CMD_S2C_ROLE_KEEPALIVE;
    std::function<bool()> onReConnect;
    std::function<void()> onConnectSuc;
    int reconnectAsks = 0, connectSucs = 0, timeOuts = 0;
    std::vector<int> states;
};

inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

// Connections made over in-memory transports; the peer ends stay with the test.
class MemoryNet {
public:
    MemoryNet() {
        faults = std::make_shared<engine::MemoryWebSocketFaults>();
        WebSocketFactory::Set([this]() -> std::shared_ptr<engine::IWebSocketTransport> {
            auto pair = engine::MemoryWebSocket::CreatePair(faults);
            std::lock_guard lock(mutex);
            clients.push_back(pair.client.get());
            peers.push_back(std::move(pair.peer));
            return std::shared_ptr<engine::IWebSocketTransport>(std::move(pair.client));
        });
    }
    ~MemoryNet() { WebSocketFactory::ResetForTests(); }

    engine::MemoryWebSocket& Peer(size_t i = 0) {
        std::lock_guard lock(mutex);
        return *peers.at(i);
    }
    size_t Count() {
        std::lock_guard lock(mutex);
        return peers.size();
    }

    std::shared_ptr<engine::MemoryWebSocketFaults> faults;
    std::mutex mutex;
    std::vector<engine::MemoryWebSocket*> clients;  // owned by the connection; only compared
    std::vector<std::unique_ptr<engine::MemoryWebSocket>> peers;
};

inline std::vector<uint8_t> FrameBytes(eMsgId id, uint32_t session, uint16_t error = 0,
                                       std::vector<uint8_t> body = {}) {
    WsPeerFrame f;
    f.id = static_cast<uint16_t>(id);
    f.session = session;
    f.errorCode = error;
    f.body = std::move(body);
    return f.Encode();
}

// Every test here starts with the services the connection needs.
class ConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        mask = std::make_shared<FakeWaitMask>();
        tips = std::make_shared<FakeTips>();
        NetUi::SetWaitMask(mask);
        NetUi::SetTips(tips);
        NetUi::SetTextResolver([](const std::string& key) { return "text:" + key; });
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        web = std::make_unique<WebSocketConnect>(&owner);
    }
    void TearDown() override { web.reset(); }

    // Registers a handler that records the sessions of an id.
    void Record(eMsgId id) {
        NetMgr::Instance().RegistHandle(id, NetHandler(this, "Record", [this](S2CMsgData d) {
                                            std::lock_guard lock(seenMutex);
                                            seen.push_back(d);
                                        }),
                                        false);
    }
    size_t SeenCount() {
        std::lock_guard lock(seenMutex);
        return seen.size();
    }

    // Connects and steps frames until the owner is told the connection is open.
    bool Connected() {
        web->Connect();
        return StepUntil([&] { return owner.connectSucs == 1; });
    }
    // Starts a heartbeat of kind T on the open connection; the core its thread runs.
    template <class T>
    HeartCore& StartHeart() {
        web->AddHeart<T>();
        return *web->Heart()->Core();
    }
    // Waits for the heartbeat thread's first check after the start.
    static void Started(HeartCore& core) {
        ASSERT_TRUE(WaitFor([&] { return core.Checks() >= 1 && engine::Clock::Instance().Waiters() >= 1; }));
    }
    // Moves the clock by one heartbeat check and waits until the thread has done it.
    static void Check(HeartCore& core) {
        int before = core.Checks();
        ASSERT_TRUE(WaitFor([&] { return engine::Clock::Instance().Waiters() >= 1; }));
        Frames(1, HeartCore::kCheckSeconds);
        ASSERT_TRUE(WaitFor([&] { return core.Checks() > before; }));
    }

    std::shared_ptr<FakeWaitMask> mask;
    std::shared_ptr<FakeTips> tips;
    std::mutex seenMutex;
    std::vector<S2CMsgData> seen;
    FakeOwner owner;
    // Made for `owner` before each test; it connects when the test says so.
    std::unique_ptr<WebSocketConnect> web;
};

// The same over in-memory transports: `net` holds the peer ends and the faults.
class MemoryConnectTest : public ConnectTest {
protected:
    void TearDown() override {
        web.reset();
        ConnectTest::TearDown();
    }
    MemoryNet net;
};

}  // namespace poke::test
