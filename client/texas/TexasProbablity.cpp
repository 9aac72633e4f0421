/*
 * Sorts sets of cards into hold'em hand types and turns counts of them into odds. Both entry paths
 * reduce the cards to a 64-bit set with one bit per card index, which Classify reads. ToCalc tries
 * every completion to seven cards and stores the shares, and GetProbability reads them afterwards,
 * so the calculation has to come first. The shares belong to the last call alone.
 */
#include "client/texas/TexasProbablity.h"

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/texas/TexasHandBits.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

namespace tb = texas_bits;

// The type of a card set; the odds' loops call it 2162 times a street.
int32_t Classify(uint64_t cards, bool hasRoyal) {
    // A royal flush needs all bits of one mask; further cards in the set do not matter. Without
    // hasRoyal the same cards fall through to the straight flush test.
    if (hasRoyal) {
        for (const uint64_t m : TexasConstData::mRoyalFlushStriaghtContainer) {
            if ((cards & m) == m) return eTexasType::ROYAL_FLUSH;
        }
    }
    // The tests run from the strongest type down, and each return relies on the stronger ones
    // having failed.
    const tb::SuitSets suits = tb::Split(cards);
    for (const uint32_t s : suits.s) {
        if (tb::TopStraightStart(s) >= 0) return eTexasType::STRAIGHT_FLUSH;
    }
    const tb::RankCounts counts = tb::Count(suits);
    if (counts.four != 0) return eTexasType::FOUR_KIND;
    const int threes = std::popcount(counts.three);
    const int twos = std::popcount(counts.two);
    // Seven cards can hold two threes: K K K Q Q Q 2 is a full house although it has no separate
    // pair.
    if (threes >= 2 || (threes >= 1 && twos >= 1)) return eTexasType::FULL_HOUSE;
    for (const uint32_t s : suits.s) {
        if (std::popcount(s) > 4) return eTexasType::FLUSH;
    }
    // Suits no longer matter here, so the four rank sets are merged before the search for a
    // straight.
    if (tb::TopStraightStart(suits.s[0] | suits.s[1] | suits.s[2] | suits.s[3]) >= 0) return eTexasType::STRAIGHT;
    if (threes >= 1) return eTexasType::THREE_KIND;
    if (twos >= 2) return eTexasType::TWO_PAIRS;
    return twos == 1 ? eTexasType::ONE_PAIRS : eTexasType::HIGH_CARD;
}

}  // namespace

eTexasEnum TexasProbablity::GetCardsResultEnum(std::span<const int32_t> cards, bool hasRoyal) {
    ENGINE_SLOT_STATIC(TexasProbablity, GetCardsResultEnum, cards, hasRoyal);
    uint64_t set = 0;
    for (const int32_t i : cards) {
        if (i < 0 || i >= TexasConstData::kCards) {
            CustomDebug::LogError(fmt::format("failed to classify a hold'em hand: the card is error : {}", i));
            continue;
        }
        // The 64-bit one is needed because indices run up to 51. A repeated card sets the same bit
        // again and counts once.
        set |= uint64_t{1} << i;
    }
    return static_cast<eTexasEnum>(Classify(set, hasRoyal));
}

eTexasEnum TexasProbablity::GetAffirmCardsEnum(std::span<const GinPokeData> cards) {
    ENGINE_SLOT(TexasProbablity, GetAffirmCardsEnum, cards);
    std::array<int32_t, 7> indices{};
    std::size_t n = 0;
    for (const GinPokeData& c : cards) {
        if (n == indices.size()) break;
        // An invalid value becomes -1, which GetCardsResultEnum logs and leaves out. Cards after
        // the seventh are ignored.
        indices[n++] = TexasConstData::IsValidCard(c.mValue) ? TexasConstData::CardIndex(c.mValue) : -1;
    }
    return GetCardsResultEnum(std::span<const int32_t>(indices.data(), n), true);
}

void TexasProbablity::ToCalc(std::span<const GinPokeData> cards) {
    ENGINE_SLOT(TexasProbablity, ToCalc, cards);
    _texasProbabilitys.fill(0);
    _texasProbabilitysResult.fill(0.0f);
    // Set before the input is checked, so that after a rejected call GetProbability returns 0
    // without logging an error.
    mHasResult_ = true;
    std::array<int32_t, 6> values{};
    const bool sized = cards.size() == 5 || cards.size() == 6;
    for (std::size_t i = 0; sized && i < cards.size(); ++i) values[i] = cards[i].mValue;
    if (!sized || !TexasConstData::ValidCards(values.data(), cards.size(), "calculate the hold'em odds")) {
        if (!sized) CustomDebug::LogError(fmt::format("failed to calculate the hold'em odds: {} cards", cards.size()));
        _all = 0;
        return;
    }
    uint64_t known = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) known |= uint64_t{1} << TexasConstData::CardIndex(values[i]);

    // Five known cards leave 47 unknown, giving 47 * 46 = 2162 ordered pairs; six leave 46 single
    // cards.
    _all = cards.size() == 5 ? 2162 : 46;
    _outloop = cards.size() == 6 ? 1 : 52;
    _innerloop = 52;
    if (cards.size() == 5) {
        // Every unknown pair in both orders: each completion twice.
        for (int32_t i = 0; i < _outloop; ++i) {
            const uint64_t bi = uint64_t{1} << i;
            if ((known & bi) != 0) continue;
            for (int32_t j = 0; j < _innerloop; ++j) {
                const uint64_t bj = uint64_t{1} << j;
                if (((known | bi) & bj) != 0) continue;
                ++_texasProbabilitys[static_cast<std::size_t>(Classify(known | bi | bj, false))];
            }
        }
    } else {
        for (int32_t j = 0; j < _innerloop; ++j) {
            const uint64_t bj = uint64_t{1} << j;
            if ((known & bj) != 0) continue;
            ++_texasProbabilitys[static_cast<std::size_t>(Classify(known | bj, false))];
        }
    }
    // The double counting of pairs cancels out, since _all counts both orders too. With six cards,
    // 9 hits of 46 give about 19.57 percent.
    for (std::size_t t = 1; t < _texasProbabilitys.size(); ++t) {
        _texasProbabilitysResult[t] =
            static_cast<float>(_texasProbabilitys[t]) / static_cast<float>(_all) * 100.0f;
    }
}

float TexasProbablity::GetProbability(eTexasEnum type) {
    ENGINE_SLOT(TexasProbablity, GetProbability, type);
    const auto t = static_cast<int32_t>(type);
    if (!mHasResult_ || t < 1 || t > 10) {
        CustomDebug::LogError(fmt::format("failed to read the hold'em odds of type {}: the enum is error", t));
        return 0.0f;
    }
    return _texasProbabilitysResult[static_cast<std::size_t>(t)];
}

}  // namespace poke
