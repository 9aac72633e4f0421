#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "engine/platform/Log.h"

namespace poke::testing {

// Hands written as text: "10S" is the ten of spades (suits C D S H), each
// trailing ' is one more deck copy ("7S'" is the second deck's seven), "PJ" is
// the printed joker of rank 1 and "PJ2" the one of rank 2.
inline int CardValue(const std::string& token) {
    if (token == "PJ") return 1;
    if (token == "PJ2") return 2;
    std::string t = token;
    int stack = 0;
    while (!t.empty() && t.back() == '\'') {
        ++stack;
        t.pop_back();
    }
    const char s = t.back();
    t.pop_back();
    const int suit = s == 'C' ? 1 : s == 'D' ? 2 : s == 'S' ? 3 : 4;
    int rank = 0;
    if (t == "A") rank = 1;
    else if (t == "J") rank = 11;
    else if (t == "Q") rank = 12;
    else if (t == "K") rank = 13;
    else rank = std::stoi(t);
    return GinPokeUtil::StackSuitRank2Value(stack, suit, rank);
}

inline std::vector<int> Values(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> out;
    for (std::string tok; in >> tok;) out.push_back(CardValue(tok));
    return out;
}

// Records take the default joker rank of the moment.
inline std::vector<GinPokeData> Cards(const std::string& text, int joker = -1) {
    std::vector<GinPokeData> out;
    for (int v : Values(text)) out.emplace_back(v, joker);
    return out;
}

inline std::string Text(const std::vector<GinPokeData>& cards) {
    static const char* ranks[] = {"0", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "14", "15"};
    static const char suits[] = {'?', 'C', 'D', 'S', 'H', '?', '?', '?'};
    std::string s;
    for (const auto& c : cards) {
        if (!s.empty()) s += ' ';
        if (c.mSuit == 0) {
            s += c.mRank == 2 ? "PJ2" : "PJ";
        } else {
            s += ranks[c.mRank];
            s += suits[c.mSuit];
        }
        s.append(static_cast<size_t>(c.mStack), '\'');
    }
    return s;
}

// Sets the default joker rank for one test and puts the old one back.
class ScopedJoker {
public:
    explicit ScopedJoker(int joker) : mOld(GinPokeData::GetDefalutJokerV()) { GinPokeData::SetDefalutJokerV(joker); }
    ~ScopedJoker() { GinPokeData::SetDefalutJokerV(mOld); }
    ScopedJoker(const ScopedJoker&) = delete;
    ScopedJoker& operator=(const ScopedJoker&) = delete;

private:
    int mOld;
};

// Collects the error lines written while it lives, with the echo off.
class ErrorLines {
public:
    ErrorLines() {
        engine::Log::SetEcho(false);
        mId = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error) lines.push_back(e.message);
        });
    }
    ~ErrorLines() {
        engine::Log::RemoveCapture(mId);
        engine::Log::SetEcho(true);
    }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;

private:
    int mId = 0;
};

}  // namespace poke::testing
