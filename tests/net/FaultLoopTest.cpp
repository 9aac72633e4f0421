#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/MsgIdTable.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr uint16_t kBeat = static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_KEEPALIVE);
constexpr eMsgId kBeatReply = eMsgId::CMD_S2C_ROLE_KEEPALIVE;

enum class Planned { Connect, Send, Read };

const char* Name(Planned p) {
    switch (p) {
        case Planned::Connect:
            return "connect";
        case Planned::Send:
            return "send";
        case Planned::Read:
            return "read";
    }
    return "?";
}

// One lobby session per run over in-memory transports, with the n-th connect,
// send or read failing: connect, start the heartbeat, send paired requests for
// a while, then keep only the heartbeat going. The server answers everything.
// The owner refuses to reconnect, so whatever fails must be cleaned up by the
// connection itself.
class FaultLoopTest : public ConnectTest {
protected:
    struct Run {
        double faultAt = -1;  // when the planned event happened, if it did
        double end = 0;       // when the owner closed
    };

    // Checks of the heartbeat in one session, and how long a failure may take
    // to reach the owner: the connect time-out, or up to two beats for a
    // connection that broke.
    static constexpr int kChecks = 30;
    static constexpr double kNoticeSeconds = 2 * HeartCore::kBeatMs / 1000.0 + 3 * HeartCore::kCheckSeconds;

    static bool Reached(const engine::MemoryWebSocketFaults& faults, Planned planned, int n) {
        switch (planned) {
            case Planned::Connect:
                return faults.Connects() >= n;
            case Planned::Send:
                return faults.Sends() >= n;
            case Planned::Read:
                return faults.Reads() >= n;
        }
        return false;
    }

    Run Session(Planned planned, int n) {
        Run run;
        web.reset();
        owner = FakeOwner();
        mask = std::make_shared<FakeWaitMask>();
        NetUi::SetWaitMask(mask);
        MemoryNet net;
        switch (planned) {
            case Planned::Connect:
                net.faults->FailConnect(n);
                break;
            case Planned::Send:
                net.faults->FailSend(n);
                break;
            case Planned::Read:
                net.faults->FailRead(n);
                break;
        }
        web = std::make_unique<WebSocketConnect>(&owner);
        const MsgPair pair = MsgIdTable::Pairs()[0];
        std::vector<size_t> answered;
        std::shared_ptr<HeartCore> core;
        const double start = engine::Clock::Instance().Now();

        web->Connect();
        for (int tick = 0; tick < kChecks && owner.reconnectAsks == 0 && owner.timeOuts == 0; ++tick) {
            if (owner.connectSucs == 1 && !core && web->Web()) {
                web->AddHeart<LobbyHeart>();
                core = web->Heart()->Core();
                Started(*core);
            }
            // Paired requests in the first third, every other check.
            if (core && tick < kChecks / 3 && tick % 2 == 1) web->SendMsg(pair.mRequest, nullptr, 1, [] {});
            Settle(net, answered, pair);
            if (core && HeartRunning(*core)) {
                Check(*core);
            } else {
                Frames(1, HeartCore::kCheckSeconds);
            }
            Settle(net, answered, pair);
            if (run.faultAt < 0 && Reached(*net.faults, planned, n))
                run.faultAt = engine::Clock::Instance().Now() - start;
        }
        // The owner ends the session; whatever is still pending has time to lapse.
        run.end = engine::Clock::Instance().Now() - start;
        if (owner.reconnectAsks == 0) web->Close();
        Frames(5, HeartCore::kCheckSeconds);
        ExpectCleanEnd(run);
        web.reset();
        return run;
    }

    // Exactly one outcome, nothing left shown, nothing left pending.
    void ExpectCleanEnd(const Run& run) {
        EXPECT_LE(owner.connectSucs, 1);
        EXPECT_LE(owner.reconnectAsks, 1);
        EXPECT_EQ(owner.timeOuts, 0);
        EXPECT_TRUE(owner.reconnectAsks == 1 || owner.connectSucs == 1) << "no outcome";
        if (run.faultAt < 0) {
            EXPECT_EQ(owner.reconnectAsks, 0) << "asked without a fault";
        } else if (run.faultAt + kNoticeSeconds <= run.end) {
            EXPECT_EQ(owner.reconnectAsks, 1)
                << "fault at " << run.faultAt << " s not noticed by " << run.end << " s";
        }
        EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 0) << "build mask";
        EXPECT_EQ(mask->ShownWithPrefix(""), 0) << "wait mask";
        EXPECT_TRUE(web->PendingPairs().empty()) << web->PendingPairs().size() << " pending";
    }

    // Lets everything sent arrive, answers it as the server, and hands what
    // came back to the main thread.
    void Settle(MemoryNet& net, std::vector<size_t>& answered, const MsgPair& pair) {
        for (size_t i = 0; i < net.Count(); ++i) {
            engine::MemoryWebSocket& peer = net.Peer(i);
            ASSERT_TRUE(peer.WaitIdle(5s));
            if (answered.size() <= i) answered.resize(i + 1, 0);
            const auto received = peer.Received();
            for (; answered[i] < received.size(); ++answered[i]) {
                auto frames = WsPeerFrame::DecodeAll(received[answered[i]].data);
                if (!frames) continue;
                for (const WsPeerFrame& f : *frames) {
                    if (f.id == kBeat) peer.Send(FrameBytes(kBeatReply, f.session));
                    if (f.id == static_cast<uint16_t>(pair.mRequest))
                        peer.Send(FrameBytes(pair.mReply, f.session));
                }
            }
        }
        // The socket object keeps its transport alive while it exists.
        if (web->Web() && !net.clients.empty()) {
            ASSERT_TRUE(net.clients.back()->WaitIdle(5s));
        }
        Frames(1, 0.0);
    }

    // Whether the heartbeat thread still runs (parked on the clock) rather
    // than having ended.
    static bool HeartRunning(HeartCore& core) {
        EXPECT_TRUE(
            WaitFor([&] { return engine::Clock::Instance().Waiters() >= 1 || core.WaitStopped(0ms); }));
        return !core.WaitStopped(0ms);
    }
};

TEST_F(FaultLoopTest, EachFailedConnectSendAndReadEndsInOneOutcomeAndLeavesNothingBehind) {
    LogCapture quiet;
    for (Planned planned : {Planned::Connect, Planned::Send, Planned::Read}) {
        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE(std::string("failing ") + Name(planned) + " " + std::to_string(n));
            const bool clean = Session(planned, n).faultAt < 0;
            if (HasFailure() || clean) break;
            ASSERT_LT(n, 100) << Name(planned) << ": every run met its fault";
        }
        if (HasFailure()) return;
        EXPECT_GT(n, 1) << "no " << Name(planned) << " was ever failed";
    }
}

}  // namespace
}  // namespace poke
