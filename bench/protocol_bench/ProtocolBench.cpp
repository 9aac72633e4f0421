// The protocol path against libprotobuf alone on the same messages. The mark:
// (BM_FrameEncode + BM_FrameDecode) / (BM_RawSerialize + BM_RawParse) <= 1.5.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/TcpConnectPack.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"

namespace {

using google::protobuf::Message;
using poke::eMsgId;

// Pairs a message with the id it is framed under. The unique_ptr makes Item move-only, which is
// why Mix() fills its vector with push_back: an initializer list would have to copy the elements.
struct Item {
    eMsgId id;
    std::unique_ptr<Message> msg;
};

// Builds the largest and most deeply nested message of the mix. Each mutable_ call creates its
// submessage on first use and returns the same one afterwards, so p, h and a point into m, and m
// owns everything they fill.
std::unique_ptr<Message> LoginReply() {
    auto m = std::make_unique<role::LoginRsp>();
    common::PlayerInfo* p = m->mutable_playeinfo();
    p->set_roleid("100023456");
    p->set_vip(2);
    p->set_exp(123456789);
    p->set_lastlogintime(1766700000);
    p->set_gold(2500000);
    p->set_gem(1250);
    p->set_winmax(880000);
    p->set_win(321);
    p->set_lost(298);
    p->set_chat(1);
    p->set_room_time(3600);
    p->set_flag(4);
    p->set_lastgameid(16);
    p->set_area(133);
    p->set_extractablegem(500);
    p->set_nonextractablegem(750);
    common::PlayerHeadInfo* h = p->mutable_headinfo();
    h->set_name("Ravi Kumar");
    h->set_icon(12);
    h->set_avator("https://cdn.example.com/avatars/100023456.png");
    h->set_gold(2500000);
    h->set_level(37);
    common::Annex* a = p->mutable_annexs();
    a->set_shoping(true);
    a->set_ispush(true);
    a->set_sevenday(5);
    a->set_stimes(1766600000);
    a->set_watchadd(3);
    a->set_watchtim(1766690000);
    a->set_onlinereward(2);
    a->set_todayboard(1);
    a->set_onlinerdtime(1766695000);
    a->set_reward(4);
    a->mutable_speed()->set_speed(3);
    a->mutable_speed()->add_task(1);
    a->mutable_speed()->add_task(2);
    a->mutable_speed()->add_task(5);
    a->set_backropttime(1766000000);
    a->set_backroptnum(1);
    a->set_buyspecialindex("3;7");
    a->mutable_seanson()->set_timedescript("2026-12-01~2026-12-31");
    a->mutable_seanson()->set_seasonlev(8);
    a->mutable_seanson()->set_score(1460);
    a->mutable_seanson()->set_seasonid(27);
    a->mutable_seasonreward()->set_boxreward(24);
    a->set_area(133);
    a->set_blacklist("100000001;;100000002");
    // Three repeated submessages with differing values: the last, i = 2, gets 3, 6, 12 and 2.
    for (int i = 0; i < 3; ++i) {
        common::LuckySpinData* s = a->add_luckyspin();
        s->set_outerdiskid(i + 1);
        s->set_outerdiskhitpos(i * 3);
        s->set_innerdiskid(i + 10);
        s->set_innerdiskhitpos(i);
    }
    a->mutable_dailydata()->set_updatetime(1766700000);
    a->mutable_dailydata()->set_hassignin(true);
    a->mutable_dailydata()->set_finishround(6);
    a->set_phone("9876543210");
    a->set_mail("ravi@example.com");
    return m;
}

std::unique_ptr<Message> Deal() {
    auto m = std::make_unique<game::Begin>();
    m->set_gameid(9876543210123);
    // Thirteen distinct card values. Odd positions add 128 and i % 4 adds a multiple of 16: i = 0
    // gives 1, i = 5 gives 128 + 16 + 5 + 1 = 150, and i = 12 gives 13.
    for (int i = 0; i < 13; ++i) m->add_cards(((i % 2) * 128) + ((i % 4) * 16) + (i % 13) + 1);
    m->set_joker(0x23);
    m->set_turn(1);
    m->set_bankerid("100023456");
    m->set_firstcardid(0x31);
    m->set_round(1);
    return m;
}

// Four settlements with repeated groups inside a repeated field. The figures agree with each
// other: the winner's 48000 is the sum of three losses of 16000, and the winner id set at the end
// is the id built for s = 0.
std::unique_ptr<Message> Settlement() {
    auto m = std::make_unique<game::Over>();
    m->set_gameid(9876543210123);
    for (int s = 0; s < 4; ++s) {
        game::PlayerSettle* p = m->add_settles();
        p->set_id("10002345" + std::to_string(s));
        p->set_gold(s == 0 ? 48000 : -16000);
        p->set_totalmoney(2500000 - s * 10000);
        p->mutable_headinfo()->set_name("Player " + std::to_string(s));
        p->mutable_headinfo()->set_icon(s);
        p->mutable_headinfo()->set_avator("");
        for (int g = 0; g < 3; ++g) {
            game::CardGroup* cg = p->add_groups();
            // Group g holds four consecutive values starting at g * 16 + 1, so g = 2 gives 33 to
            // 36.
            for (int c = 0; c < 4; ++c) cg->add_cards(g * 16 + c + 1);
        }
        p->set_winstate(s == 0 ? 1 : 3);
        p->set_misc(s * 20);
    }
    m->set_totalwin(48000);
    m->set_commistion(2400);
    m->set_winerid("100023450");
    return m;
}

std::unique_ptr<Message> Chat() {
    auto m = std::make_unique<game::RoomChat>();
    m->set_id("100023456");
    m->set_messagecontext("Well played, one more round?");
    return m;
}

// The messages are built once, on the first call, and then shared by all the benches, so both
// sides of the ratio work on the same data. The order matters: Frames() and the two decoding
// benches match entries to this vector by index. Nothing may change a message afterwards, or the
// cached frames would no longer correspond to it.
const std::vector<Item>& Mix() {
    static const std::vector<Item> mix = [] {
        std::vector<Item> v;
        v.push_back({eMsgId::CMD_S2C_ROLE_LOGIN, LoginReply()});
        v.push_back({eMsgId::CMD_S2C_GAME_BEGIN, Deal()});
        v.push_back({eMsgId::CMD_S2C_GAME_OVER, Settlement()});
        v.push_back({eMsgId::CMD_S2C_GAME_CHAT, Chat()});
        return v;
    }();
    return mix;
}

// Encodes each message of Mix() once, under sessions 1 to 4. Entry i is the complete frame of
// Mix()[i], and BM_FrameDecode relies on that.
const std::vector<std::vector<uint8_t>>& Frames() {
    static const std::vector<std::vector<uint8_t>> frames = [] {
        std::vector<std::vector<uint8_t>> v;
        uint32_t session = 1;
        for (const Item& it : Mix()) v.push_back(poke::MsgCodec::EncodeFrame(it.id, *it.msg, session++));
        return v;
    }();
    return frames;
}

// One iteration encodes the whole mix, so the reported time is for four messages and not for one.
// The other three benches of the ratio do the same, which lets their times be added and divided
// directly.
void BM_FrameEncode(benchmark::State& state) {
    // Fetched before the timed loop so that building the messages is not measured.
    const auto& mix = Mix();
    uint32_t session = 0;
    for (auto _ : state) {
        for (const Item& it : mix) {
            std::vector<uint8_t> frame = poke::MsgCodec::EncodeFrame(it.id, *it.msg, ++session);
            // Makes the compiler treat the bytes as used; otherwise it could drop work whose
            // result nobody reads.
            benchmark::DoNotOptimize(frame.data());
        }
    }
}
BENCHMARK(BM_FrameEncode);

void BM_RawSerialize(benchmark::State& state) {
    const auto& mix = Mix();
    for (auto _ : state) {
        for (const Item& it : mix) {
            // A new string for each message, so that this side pays for its output buffer every
            // time, as the frame path does with its new vector.
            std::string body;
            it.msg->SerializeToString(&body);
            benchmark::DoNotOptimize(body.data());
        }
    }
}
BENCHMARK(BM_RawSerialize);

void BM_FrameDecode(benchmark::State& state) {
    const auto& mix = Mix();
    const auto& frames = Frames();
    // One pack serves all iterations. It keeps state between calls, so each frame has to be
    // consumed in full before the next one is handed over.
    poke::TcpConnectPack pack;
    for (auto _ : state) {
        for (size_t i = 0; i < frames.size(); ++i) {
            auto cut = pack.GetData(std::span<const uint8_t>(frames[i]));
            for (const poke::S2CMsgData& f : cut.frames) {
                // Buffer i holds the single frame made from mix[i], so the message of the same
                // index has the right type for decoding its body.
                auto msg = poke::MsgCodec::Decode(f.ms, *mix[i].msg, f.ob.Span());
                benchmark::DoNotOptimize(msg.ok());
            }
        }
    }
}
BENCHMARK(BM_FrameDecode);

void BM_RawParse(benchmark::State& state) {
    const auto& mix = Mix();
    std::vector<std::string> bodies;
    // Serialized ahead of the loop, so only the parsing is timed.
    for (const Item& it : mix) bodies.push_back(it.msg->SerializeAsString());
    for (auto _ : state) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            // New() makes an empty message of the same concrete type. Each parse therefore starts
            // from nothing and its time includes the allocation of the message.
            std::unique_ptr<Message> msg(mix[i].msg->New());
            benchmark::DoNotOptimize(msg->ParseFromArray(bodies[i].data(), static_cast<int>(bodies[i].size())));
        }
    }
}
BENCHMARK(BM_RawParse);

// One frame of N bytes delivered a byte at a time: held bytes must grow in
// amortised time, so the fitted complexity is linear.
void BM_ReassembleByteByByte(benchmark::State& state) {
    // N is the length of the body, and the same number goes to SetComplexityN below.
    const std::vector<uint8_t> body(static_cast<size_t>(state.range(0)), 0x5A);
    const std::vector<uint8_t> frame = poke::MsgCodec::WriteFrame(eMsgId::CMD_S2C_GAME_PLAY, body, 1);
    for (auto _ : state) {
        // A new pack for each iteration, so that each run starts with no held bytes.
        poke::TcpConnectPack pack;
        size_t cut = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            cut += pack.GetData(std::span<const uint8_t>(&frame[i], 1)).frames.size();
        }
        benchmark::DoNotOptimize(cut);
    }
    state.SetComplexityN(state.range(0));
}
// Runs N = 1024, 4096, 16384, 65536 and 262144. Complexity() without an argument fits several
// growth curves and reports the best one, so a linear result has to be read from the report;
// nothing here enforces it.
BENCHMARK(BM_ReassembleByteByByte)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
