// The world chat and its filter in the booted client.
//
// BM_WorldChatLine: one world line (12423) through the network manager into the open world chat holding
// 50 rows: decoded, masked, stored, its row recycled and set up and the list laid out again; nothing
// drawn. Target: under 500 us. The bench fails when a line does not reach the list.
//
// BM_BadWordFilter: an 80-unit line through the filter as built, with the shipped words and 2,000
// generated ones. Target: under 50 us. Beside it, in the same run and on the same lines, a brute-force
// reference (every word tried at every place, shortest first): the bench fails when the two disagree and
// reports the reference's time and the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/social/FilterHelper.h"
#include "client/social/views/globalChat_view.h"
#include "client/ui/UIManager.h"
#include "engine/time/Engine.h"
#include "engine/ui/Utf8.h"
#include "role.pb.h"

namespace {

using namespace poke;

constexpr double kFrame = 1.0 / 30;
constexpr int kRows = 50;

// Every frame advances by the same kFrame of 1/30 s, whatever the real time is, so a given count
// of frames always means the same step in game time.
void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrame);
}

// The result depends on n alone, so every run sends the same lines. Seven senders and four message
// types take turns, and the number at the end keeps texts apart: n = 50 gives sender bench-1 and
// type 2.
role::S2CChat Line(int n) {
    role::S2CChat chat;
    chat.set_role_id("bench-" + std::to_string(n % 7));
    chat.set_name("Player number " + std::to_string(n % 7));
    chat.set_messagecontext("good game everyone, that last idiot move was mine <b>sorry</b> " + std::to_string(n));
    chat.set_messagetype(n % 4);
    return chat;
}

// One instance serves the whole process. The constructor does the costly boot on the first Get(),
// and since the library may call a benchmark function several times while it settles on an
// iteration count, later calls reuse the open chat. A failed setup is kept in mError for the
// benchmark to report.
class WorldChat {
public:
    static WorldChat& Get() {
        static WorldChat chat;
        return chat;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    globalChat_view* view() const { return mView.Get(); }

private:
    // An early return leaves mOk false with the reason in mError, so callers test ok() before they
    // use anything else.
    WorldChat() : mClient("social-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid("social-bench-me");
        login.mutable_playeinfo()->mutable_headinfo()->set_name("social-bench-me");
        RoleInfo::Instance().SetLoginRsp(login);
        GameLobby::Instance().SetLobbyWeb(std::make_shared<bench::SwallowWeb>());
        globalChat_view::sSceneMode = globalChat_view::chatType::Lobby;
        role::S2CChatList history;
        for (int i = 0; i < kRows; ++i) *history.add_chats() = Line(i);
        NetMgr::Instance().HandleMsg(bench::Frame(eMsgId::CMD_S2C_ROLE_CHAT_LIST, history));
        auto opened = UIManager::Instance().OpenView(globalChat_view::kName, false, {std::any(true)});
        if (!opened) {
            mError = "the world chat did not open: " + opened.error().message;
            return;
        }
        // If the opened view is of another type the cast gives null, and the check below then
        // reports failure instead of reading through it.
        mView = engine::Handle<globalChat_view>(dynamic_cast<globalChat_view*>(opened.value()));
        Step(10);
        globalChat_view* v = mView.Get();
        mOk = v && v->lobbyItemList.size() == static_cast<size_t>(kRows);
        if (!mOk) mError = "the chat did not show its 50 kept lines";
        bench::BootedClient::DropClientAtExit();
    }

    // Declared first, so the client is built before the view handle and destroyed after it.
    bench::BootedClient mClient;
    engine::Handle<globalChat_view> mView;
    bool mOk = false;
    std::string mError;
};

void BM_WorldChatLine(benchmark::State& state) {
    WorldChat& chat = WorldChat::Get();
    if (!chat.ok()) {
        state.SkipWithError(chat.error().c_str());
        return;
    }
    std::vector<S2CMsgData> frames;
    for (int i = 0; i < 16; ++i) frames.push_back(bench::Frame(eMsgId::CMD_S2C_ROLE_CHAT, Line(kRows + i)));
    GameLobby& lobby = GameLobby::Instance();
    uint64_t allocs = 0;
    size_t n = 0;
    for (auto _ : state) {
        // The counter is read right around HandleMsg, so allocations made by the frames stepped
        // below are not charged to the line.
        const uint64_t before = bench::AllocCount();
        NetMgr::Instance().HandleMsg(frames[n++ % frames.size()]);
        allocs += bench::AllocCount() - before;
        state.PauseTiming();
        // An empty queue is the sign that the list took the line. It is read before Step, as
        // frames run first could drain the queue and hide a line that was not handled at once.
        const bool shown = lobby.lobbyChatDatas.empty();
        Step(2);  // the jump to the bottom, as the next frames run it
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("a line did not reach the list");
            break;
        }
    }
    if (globalChat_view* v = chat.view()) state.counters["rows"] = static_cast<double>(v->lobbyItemList.size());
    state.counters["allocs_per_line"] = bench::PerIteration(allocs, state);
}
BENCHMARK(BM_WorldChatLine)->Unit(benchmark::kMicrosecond);

// ---- the filter ----

std::u32string Lower(std::u32string text) {
    // Only ASCII A to Z change, one code point for one, so an index in the lowered text is also
    // valid in the text it came from.
    for (char32_t& c : text)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    return text;
}

// Every word tried at every place, shortest first: the filter's result by definition.
class BruteForce {
public:
    explicit BruteForce(std::vector<std::u32string> words) : mWords(std::move(words)) {
        std::sort(mWords.begin(), mWords.end(), [](const std::u32string& a, const std::u32string& b) {
            // Length decides first, so the shortest word wins at a place: with "bad" and "badge"
            // in the list, "badge" becomes "***ge".
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
    }
    std::string Filter(const std::string& text) const {
        std::vector<char32_t> cps = engine::Utf8::Decode(text);
        // Matching runs on the lowered copy while the stars go into cps, so letters that are not
        // masked keep their case.
        const std::u32string lower = Lower(std::u32string(cps.begin(), cps.end()));
        for (size_t p = 0; p < lower.size(); ++p) {
            for (const std::u32string& w : mWords) {
                // An empty word would match everywhere, and the p += w.size() - 1 below would then
                // move p back by one, so the loop would never end.
                if (w.empty() || p + w.size() > lower.size() || lower.compare(p, w.size(), w) != 0) continue;
                std::fill(cps.begin() + static_cast<std::ptrdiff_t>(p),
                          cps.begin() + static_cast<std::ptrdiff_t>(p + w.size()), U'*');
                // Together with the loop's ++p this lands just past the match, so matches never
                // overlap: a five-letter word found at 2 sets p to 6, and the search goes on at 7.
                p += w.size() - 1;
                break;
            }
        }
        return engine::Utf8::Encode(cps);
    }

private:
    std::vector<std::u32string> mWords;
};

// The words are parsed from the same dictionary text that the filter loads, so both sides work
// from one source.
struct FilterSetup {
    std::string dictionary;
    std::vector<std::u32string> words;
    std::vector<std::string> lines;
};

const FilterSetup& Setup() {
    static const FilterSetup setup = [] {
        FilterSetup s;
        std::ifstream shipped(std::string(POKE_SOURCE_DIR) + "/assets/client_res/config/swear_words_en.txt",
                              std::ios::binary);
        std::stringstream text;
        text << shipped.rdbuf();
        s.dictionary = text.str();
        // The fixed seed repeats the same words and lines on every run with the same standard
        // library.
        std::mt19937 random(36);
        std::uniform_int_distribution<int> letter(0, 25), length(4, 9);
        std::string generated;
        for (int i = 0; i < 2000; ++i) {
            std::string word;
            for (int k = length(random); k > 0; --k) word.push_back(static_cast<char>('a' + letter(random)));
            generated += word + "\r\n";
        }
        // Without a line break between them, the last shipped word and the first generated one
        // would fuse into a single entry.
        s.dictionary += (s.dictionary.empty() || s.dictionary.back() == '\n' ? "" : "\r\n") + generated;
        std::istringstream lines(s.dictionary);
        for (std::string line; std::getline(lines, line);) {
            // getline splits at '\n' and leaves the '\r', which would otherwise become part of the
            // word and keep it from matching.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            std::vector<char32_t> cps = engine::Utf8::Decode(line);
            std::u32string word = Lower(std::u32string(cps.begin(), cps.end()));
            if (std::find(s.words.begin(), s.words.end(), word) == s.words.end()) s.words.push_back(word);
        }
        // Lines of 80 units: chat words, a few bad ones in any case, and generated words among them.
        const char* pieces[] = {"good ", "game ", "IDIOT ", "well played ", "crap ", "thanks ", "Arse ",
                                "<b>nice</b> ", "see you ", "bastard "};
        for (int i = 0; i < 16; ++i) {
            std::string line;
            while (engine::Utf8::Utf16Length(line) < 80) {
                // The piece follows from i and the length so far. For i = 0 the line starts with
                // "good " (5 bytes), then takes piece 5, "thanks "; at 12 bytes, a multiple of 3,
                // a dictionary word is added.
                line += pieces[(i * 7 + static_cast<int>(line.size())) % 10];
                if (line.size() % 3 == 0) {
                    std::string w;
                    for (char32_t c : s.words[static_cast<size_t>(random()) % s.words.size()])
                        engine::Utf8::Append(w, c);
                    line += w + " ";
                }
            }
            // The loop may overshoot 80 units, so the end is cut and the last word can be partial.
            s.lines.push_back(engine::Utf8::TruncateUtf16(line, 80));
        }
        return s;
    }();
    return setup;
}

void BM_BadWordFilter(benchmark::State& state) {
    const FilterSetup& s = Setup();
    FilterHelper& filter = FilterHelper::Instance();
    filter.LoadDictionaryForTests(s.dictionary);
    const BruteForce reference(s.words);
    std::vector<std::string> expected;
    // All lines are compared before any timing starts, so neither the check nor the reference's
    // work counts towards the filter's time.
    for (const std::string& line : s.lines) {
        expected.push_back(reference.Filter(line));
        if (filter.Filter(line) != expected.back()) {
            state.SkipWithError(("the filter and the reference differ on: " + line).c_str());
            return;
        }
    }
    size_t n = 0;
    const auto filterStart = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(filter.Filter(s.lines[n++ % s.lines.size()]));
    // The max keeps the division valid if no iteration ran.
    const double filterUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - filterStart).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));

    // The reference on the same lines, timed in the same run.
    const int rounds = 100;
    // 100 rounds over 16 lines average 1,600 calls.
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const std::string& line : s.lines) benchmark::DoNotOptimize(reference.Filter(line));
    const double referenceUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                               static_cast<double>(rounds * s.lines.size());
    state.counters["reference_us"] = referenceUs;
    // Above 1 the filter is the faster one: 500 us against 25 us gives 20.
    state.counters["reference_over_filter"] = filterUs > 0.0 ? referenceUs / filterUs : 0.0;
    state.counters["words"] = static_cast<double>(s.words.size());
    // Shows how many lines had something to mask; with a count near 0 the agreement check would
    // prove little.
    state.counters["masked_lines"] = static_cast<double>(std::count_if(
        expected.begin(), expected.end(), [](const std::string& e) { return e.find('*') != std::string::npos; }));
}
BENCHMARK(BM_BadWordFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
