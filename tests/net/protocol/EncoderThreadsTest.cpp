/*
 * Checks that a message type encodes to the same bytes whichever thread reaches it first. The main
 * thread fills a list of messages, the workers wait for each other and then encode that shared
 * list, each starting at a different entry, and after the join their first-round results are
 * compared with the field-by-field writer's output. The messages must not change once the first
 * worker starts, since the workers read them without a lock.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "client/net/protocol/ProtoEncoder.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

// The heartbeat threads encode while the main thread does: the per-type
// tables are built on first use, possibly by several threads at once.
TEST(EncoderThreads, FirstUseFromSeveralThreadsGivesTheSameBytes) {
    std::vector<std::unique_ptr<Message>> messages;
    for (const Descriptor* d : {common::KeepAlive::descriptor(), role::LoginRsp::descriptor(),
                                game::Over::descriptor(), game::Begin::descriptor(), role::GameChipsControl::descriptor()}) {
        const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
        messages.emplace_back(prototype->New());
    }
    // The casts rely on the order of the list above: entry 2 is game::Over and entry 0 is
    // common::KeepAlive.
    static_cast<game::Over&>(*messages[2]).add_settles()->set_gold(-1);
    static_cast<common::KeepAlive&>(*messages[0]).set_client_utc_time(1766700000000);

    constexpr int kThreads = 4;
    std::atomic<int> ready{0};
    std::vector<std::vector<std::vector<uint8_t>>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        seen[t].resize(messages.size());
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            // Spins until the last worker has started, so the first encodes can overlap.
            while (ready.load() < kThreads) {
            }
            for (int round = 0; round < 50; ++round) {
                for (size_t i = 0; i < messages.size(); ++i) {
                    // Thread 3 visits 3, 4, 0, 1, 2.
                    const size_t m = (i + static_cast<size_t>(t)) % messages.size();  // different first types
                    std::vector<uint8_t> bytes = ProtoEncoder::Encode(*messages[m]);
                    if (round == 0) seen[t][m] = std::move(bytes);
                }
            }
        });
    }
    for (auto& th : threads) th.join();

    for (size_t m = 0; m < messages.size(); ++m) {
        std::vector<uint8_t> reference;
        ProtoEncoder::EncodeFieldByField(*messages[m], reference);
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(seen[t][m], reference) << messages[m]->GetTypeName() << " on thread " << t;
        }
    }
}

}  // namespace
}  // namespace poke
