/*
 * Turns up to seven card values into a 64-bit code that names the best hand, and turns such a code
 * back into the cards that form it. CalcTypes folds the cards into a 52-bit set, then tests the
 * types from strongest to weakest and returns at the first match, so the later tests rely on the
 * stronger ones having failed. TexasEncodeUtil packs the fields at the bit positions below and
 * GetTexasTypeCards reads them back through GetEncodeVal, so both sides must keep the same layout.
 */
#include "client/texas/TexasCardTypeEncode.h"

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasHandBits.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

namespace tb = texas_bits;

// A pair of kings packs type 2 at bit 56 and rank 13 at bit 48, giving 0x020D000000000000.
constexpr int32_t kTypeBit = 56;
constexpr int32_t kSuitBit = 8;
constexpr int32_t kRankBit[5] = {48, 40, 32, 24, 16};

// Rank value as the code writes it: rank index + 1, the ace 1.
constexpr uint64_t RankValue(int32_t rankIndex) { return static_cast<uint64_t>(rankIndex + 1); }

// The highest rank index of `ranks` other than `skip`.
int32_t HighestBut(uint32_t ranks, int32_t skip) {
    // A skip of -1 leaves no rank out; the test also keeps the shift count from being negative.
    if (skip >= 0) ranks &= ~(1u << skip);
    return tb::Highest(ranks);
}

}  // namespace

TexasEncodeUtil& TexasEncodeUtil::clean() {
    ENGINE_SLOT(TexasEncodeUtil, clean);
    mValue_ = 0;
    return *this;
}

TexasEncodeUtil& TexasEncodeUtil::encode(uint64_t v, int32_t moveBit) {
    ENGINE_SLOT(TexasEncodeUtil, encode, v, moveBit);
    // OR clears nothing, so writing one position twice mixes both values; a new code has to start
    // with clean().
    mValue_ |= v << (static_cast<uint32_t>(moveBit) & 63u);
    return *this;
}

uint64_t TexasEncodeUtil::Value() const {
    ENGINE_SLOT(TexasEncodeUtil, Value);
    return mValue_;
}

int32_t TexasCardTypeEncode::Convert51(int32_t v) {
    ENGINE_SLOT_STATIC(TexasCardTypeEncode, Convert51, v);
    return TexasConstData::CardIndex(v);
}

int32_t TexasCardTypeEncode::GetEncodeVal(uint64_t encode, int32_t moveBit) {
    ENGINE_SLOT_STATIC(TexasCardTypeEncode, GetEncodeVal, encode, moveBit);
    // Four bits hold the largest fields: type 10, rank 13 and suit 4.
    return static_cast<int32_t>((encode >> (static_cast<uint32_t>(moveBit) & 63u)) & 15u);
}

uint64_t TexasCardTypeEncode::CalcTypes(std::span<const int32_t> ginDatas) {
    ENGINE_SLOT_STATIC(TexasCardTypeEncode, CalcTypes, ginDatas);
    // 0 can stand for failure because the real types start at 1.
    if (ginDatas.size() > static_cast<std::size_t>(kMaxCards)) {
        CustomDebug::LogError(fmt::format("failed to evaluate a hold'em hand: {} cards", ginDatas.size()));
        return 0;
    }
    uint64_t cards = 0;
    for (const int32_t v : ginDatas) {
        // Has to come before CardIndex: the value 5 has suit 0 and would give index -9, an
        // undefined shift.
        if (!TexasConstData::IsValidCard(v)) {
            CustomDebug::LogError(fmt::format("failed to evaluate a hold'em hand: {} is not a card", v));
            return 0;
        }
        const uint64_t bit = uint64_t{1} << TexasConstData::CardIndex(v);
        if ((cards & bit) != 0) {
            CustomDebug::LogError(fmt::format("failed to evaluate a hold'em hand: card {} comes twice", v));
            return 0;
        }
        cards |= bit;
    }

    TexasEncodeUtil code;
    // Starts a result: clears the code, writes the type and returns the accumulator, so fields can
    // be chained or, for a flush, added in a loop.
    const auto type = [&code](int32_t t) -> TexasEncodeUtil& { return code.clean().encode(static_cast<uint64_t>(t), kTypeBit); };

    // Royal flush, hearts first.
    for (int32_t s = 3; s >= 0; --s) {
        const uint64_t m = TexasConstData::mRoyalFlushStriaghtContainer[static_cast<std::size_t>(s)];
        if ((cards & m) == m) {
            return type(eTexasType::ROYAL_FLUSH).encode(1, kRankBit[0]).encode(static_cast<uint64_t>(s + 1), kSuitBit).Value();
        }
    }
    const tb::SuitSets suits = tb::Split(cards);
    // The highest straight flush; two in different suits need ten cards.
    int32_t bestStart = -1, bestSuit = -1;
    for (int32_t s = 0; s < 4; ++s) {
        const int32_t start = tb::TopStraightStart(suits.s[s]);
        if (start > bestStart) {
            bestStart = start;
            bestSuit = s;
        }
    }
    if (bestStart >= 0) {
        // Start 0, ace to five, gives rank 5 and start 8 gives 13; start 9 has already returned as
        // a royal flush.
        return type(eTexasType::STRAIGHT_FLUSH)
            .encode(RankValue((bestStart + 4) % 13), kRankBit[0])
            .encode(static_cast<uint64_t>(bestSuit + 1), kSuitBit)
            .Value();
    }

    const tb::RankCounts counts = tb::Count(suits);
    if (counts.four != 0) {
        return type(eTexasType::FOUR_KIND).encode(RankValue(tb::Highest(counts.four)), kRankBit[0]).Value();
    }
    const int32_t three = tb::Highest(counts.three);
    if (three >= 0) {
        // With KKK QQQ 2 the lower triple serves as the pair; counts.two is asked only when there
        // is no second triple.
        const int32_t second = HighestBut(counts.three, three);
        const int32_t pair = second >= 0 ? second : tb::Highest(counts.two);
        if (pair >= 0) {
            return type(eTexasType::FULL_HOUSE)
                .encode(RankValue(three), kRankBit[0])
                .encode(RankValue(pair), kRankBit[1])
                .Value();
        }
    }
    for (int32_t s = 0; s < 4; ++s) {
        uint32_t held = suits.s[s];
        // With at most seven cards just one suit can hold five, so the first one found is the only
        // one.
        if (std::popcount(held) < 5) continue;
        type(eTexasType::FLUSH).encode(static_cast<uint64_t>(s + 1), kSuitBit);
        // The suit's five highest, ace first.
        for (int32_t slot = 0; slot < 5; ++slot) {
            const int32_t r = tb::Highest(held);
            held &= ~(1u << r);
            code.encode(RankValue(r), kRankBit[slot]);
        }
        return code.Value();
    }
    // Joining the suits merges cards of equal rank. Start 9, ten to ace, gives (9 + 4) % 13 = 0,
    // which is written as 1, the ace.
    const int32_t straight = tb::TopStraightStart(suits.s[0] | suits.s[1] | suits.s[2] | suits.s[3]);
    if (straight >= 0) {
        return type(eTexasType::STRAIGHT).encode(RankValue((straight + 4) % 13), kRankBit[0]).Value();
    }
    if (three >= 0) {
        return type(eTexasType::THREE_KIND).encode(RankValue(three), kRankBit[0]).Value();
    }
    const int32_t pair = tb::Highest(counts.two);
    if (pair >= 0) {
        // Seven cards can hold three pairs; the two highest are named and the third is left out.
        const int32_t lower = HighestBut(counts.two, pair);
        if (lower >= 0) {
            return type(eTexasType::TWO_PAIRS)
                .encode(RankValue(pair), kRankBit[0])
                .encode(RankValue(lower), kRankBit[1])
                .Value();
        }
        return type(eTexasType::ONE_PAIRS).encode(RankValue(pair), kRankBit[0]).Value();
    }
    return type(eTexasType::HIGH_CARD).Value();
}

void TexasCardTypeEncode::GetTexasTypeCards(std::span<const int32_t> ginDatas, uint64_t encode,
                                            std::vector<int32_t>& typeCards) {
    ENGINE_SLOT_STATIC(TexasCardTypeEncode, GetTexasTypeCards, ginDatas, encode, typeCards);
    typeCards.clear();
    const int32_t first = GetEncodeVal(encode, kRankBit[0]);
    const int32_t suit = GetEncodeVal(encode, kSuitBit);
    const auto rankOf = [](int32_t v) { return TexasConstData::RankOf(v); };
    // Appends at most `want` cards of the rank in input order; passing kMaxCards takes all of
    // them.
    const auto takeRank = [&](int32_t rank, int32_t want) {
        for (const int32_t v : ginDatas) {
            if (want == 0) return;
            if (rankOf(v) == rank) {
                typeCards.push_back(v);
                --want;
            }
        }
    };
    // Stops at the first match, so a rank held twice still gives a straight one card; inSuit 0
    // accepts any suit.
    const auto takeCard = [&](int32_t rank, int32_t inSuit) {
        for (const int32_t v : ginDatas) {
            if (rankOf(v) == rank && (inSuit == 0 || TexasConstData::SuitOf(v) == inSuit)) {
                typeCards.push_back(v);
                return;
            }
        }
    };
    // The top rank and the four below it (a top of 1 is the ace over the king).
    const auto straightRanks = [&](int32_t inSuit) {
        // A `first` of 1 yields 1, 13, 12, 11, 10 and a `first` of 5 yields 5, 4, 3, 2, 1.
        // Counting from 12 down to 8 steps back modulo 13 without a negative remainder.
        for (int32_t n = 12; n >= 8; --n) takeCard((first + n) % 13 + 1, inSuit);
    };
    switch (GetEncodeVal(encode, kTypeBit)) {
        case eTexasType::ONE_PAIRS:
        case eTexasType::THREE_KIND:
        case eTexasType::FOUR_KIND:
            takeRank(first, kMaxCards);
            break;
        case eTexasType::TWO_PAIRS: {
            const int32_t second = GetEncodeVal(encode, kRankBit[1]);
            for (const int32_t v : ginDatas) {
                if (rankOf(v) == first || rankOf(v) == second) typeCards.push_back(v);
            }
            break;
        }
        case eTexasType::FULL_HOUSE:
            takeRank(first, kMaxCards);
            // The limit of 2 matters when the pair comes from a second triple, which has a card
            // too many.
            takeRank(GetEncodeVal(encode, kRankBit[1]), 2);
            break;
        case eTexasType::STRAIGHT:
            straightRanks(0);
            break;
        case eTexasType::FLUSH:
            for (const int32_t bit : kRankBit) takeCard(GetEncodeVal(encode, bit), suit);
            break;
        case eTexasType::STRAIGHT_FLUSH:
        case eTexasType::ROYAL_FLUSH:
            straightRanks(suit);
            break;
        // A high card and the code 0 both leave the list empty.
        default:
            break;
    }
}

}  // namespace poke
