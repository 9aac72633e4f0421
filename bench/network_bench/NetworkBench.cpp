// The whole client path of a received message against bare Beast, both
// echoed by one loopback peer with 64 messages in flight. The mark:
// BM_LoopbackEcho reaches at least half the items a second of BM_RawBeastEcho.
// Both are timed on the wall clock: the client path spins its main thread
// through frames while the bare loop sleeps in a blocking read, so CPU time
// would not compare their throughput.
#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/MsgCodec.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "tests/support/WsPeer.h"

namespace {

using poke::eMsgId;
// Both benches send this many messages before timing starts, then send one for each one they take,
// so the number in flight stays level. Both also take this many after the loop, to empty the
// window.
constexpr int kWindow = 64;

struct Item {
    eMsgId id;
    std::shared_ptr<google::protobuf::Message> msg;
};

// Deal, settlement and chat of a four-seat table, as the protocol bench weighs them.
const std::vector<Item>& Mix() {
    // Built once and shared by both benches, so they carry the same bodies. Senders walk it round
    // robin: the first 64 sends are 22 deals, 21 settlements and 21 chats.
    static const std::vector<Item> mix = [] {
        auto deal = std::make_shared<game::Begin>();
        deal->set_gameid(9876543210123);
        // Gives 13 distinct values: i = 0 is 1, i = 5 is 16 + 6 = 22, i = 12 is 13.
        for (int i = 0; i < 13; ++i) deal->add_cards((i % 4) * 16 + i % 13 + 1);
        deal->set_joker(0x23);
        deal->set_bankerid("100023456");
        auto over = std::make_shared<game::Over>();
        over->set_gameid(9876543210123);
        for (int s = 0; s < 4; ++s) {
            game::PlayerSettle* p = over->add_settles();
            p->set_id("10002345" + std::to_string(s));
            // One winner against three losers, so the settlement sums to zero: 48000 - 3 * 16000.
            p->set_gold(s == 0 ? 48000 : -16000);
            p->mutable_headinfo()->set_name("Player " + std::to_string(s));
            for (int g = 0; g < 3; ++g) {
                game::CardGroup* cg = p->add_groups();
                for (int c = 0; c < 4; ++c) cg->add_cards(g * 16 + c + 1);
            }
        }
        auto chat = std::make_shared<game::RoomChat>();
        chat->set_id("100023456");
        chat->set_messagecontext("Well played, one more round?");
        return std::vector<Item>{{eMsgId::CMD_S2C_GAME_BEGIN, deal},
                                 {eMsgId::CMD_S2C_GAME_OVER, over},
                                 {eMsgId::CMD_S2C_GAME_CHAT, chat}};
    }();
    return mix;
}

poke::test::WsPeer& Peer() {
    // Started on first use and never deleted, so no destructor runs for it at exit and both
    // benches connect to the same peer.
    static poke::test::WsPeer* peer = [] {
        auto* p = new poke::test::WsPeer();
        p->Start();
        p->SetRecording(false);
        p->SetEcho(true);
        return p;
    }();
    return *peer;
}

// Supplies the connection's settings and turns its success callback into a flag that the bench
// polls while it steps the engine.
class BenchOwner : public poke::IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::CMD_S2C_GAME_KEEPALIVE; }
    std::string GetHost() override { return Peer().Url("/game"); }
    void OnConnectSuc() override { open = true; }
    std::string GetWebUniqueName() override { return "benchWeb"; }
    void TryTimeOutCallBack() override {}
    bool open = false;
};

void BM_LoopbackEcho(benchmark::State& state) {
    poke::ResetCoreForTests();
    auto& engine = engine::Engine::Instance();
    poke::NetMgr& mgr = poke::NetMgr::Instance();
    int64_t received = 0;
    for (const Item& it : Mix()) {
        // The handler holds a reference to the local counter, so the core is reset before this
        // function returns.
        mgr.RegistHandle(it.id, poke::NetHandler(&received, "Echo", [&](poke::S2CMsgData d) {
                             ++received;
                             d.Release();
                         }),
                         true);
    }
    // Declared before the connection, which is given its address, so it outlives the connection on
    // every way out.
    BenchOwner owner;
    auto web = std::make_unique<poke::WebSocketConnect>(&owner);
    web->Connect();
    while (!owner.open) engine.Step(0.0);
    size_t next = 0;
    auto sendOne = [&] {
        const Item& it = Mix()[next++ % Mix().size()];
        web->SendMsg(it.id, it.msg.get());
    };
    for (int i = 0; i < kWindow; ++i) sendOne();
    int64_t handled = 0;
    // One step may deliver several messages. If received jumps from 0 to 5, the next five
    // iterations find one waiting and do not step; handled catches up one at a time.
    for (auto _ : state) {
        while (received == handled) engine.Step(0.0);
        ++handled;
        sendOne();
    }
    // Let the window drain so the next run starts clean.
    while (received < handled + kWindow) engine.Step(0.0);
    state.SetItemsProcessed(state.iterations());
    web.reset();
    poke::ResetCoreForTests();
}
BENCHMARK(BM_LoopbackEcho)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

void BM_RawBeastEcho(benchmark::State& state) {
    namespace beast = boost::beast;
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    beast::websocket::stream<asio::ip::tcp::socket> ws(io);
    asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(Peer().Port())));
    ws.handshake("127.0.0.1:" + std::to_string(Peer().Port()), "/game");
    // Beast sends text by default, and text must be valid UTF-8, which encoded frames need not be.
    ws.binary(true);
    std::vector<std::vector<uint8_t>> frames;
    uint32_t session = 1;
    // Encoded before timing, so the loop measures only the socket and websocket work; the same
    // bytes, session numbers included, are sent again on each round.
    for (const Item& it : Mix()) frames.push_back(poke::MsgCodec::EncodeFrame(it.id, *it.msg, session++));
    size_t next = 0;
    auto sendOne = [&] {
        const auto& f = frames[next++ % frames.size()];
        ws.write(asio::buffer(f));
    };
    for (int i = 0; i < kWindow; ++i) sendOne();
    beast::flat_buffer buffer;
    for (auto _ : state) {
        ws.read(buffer);
        // A read appends to the buffer, so it is emptied each time; otherwise it would grow with
        // every message.
        buffer.consume(buffer.size());
        sendOne();
    }
    // Takes the 64 echoes still owed before the closing handshake.
    for (int i = 0; i < kWindow; ++i) {
        ws.read(buffer);
        buffer.consume(buffer.size());
    }
    state.SetItemsProcessed(state.iterations());
    beast::error_code ec;
    // The overload with an error code keeps a failed close from throwing out of a finished
    // measurement.
    ws.close(beast::websocket::close_code::normal, ec);
}
BENCHMARK(BM_RawBeastEcho)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
