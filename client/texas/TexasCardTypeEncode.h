#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace poke {

// A 64-bit accumulator the hand code is built in.
class TexasEncodeUtil {
public:
    TexasEncodeUtil& clean();
    // ORs v shifted left by moveBit (mod 64) into the accumulator.
    TexasEncodeUtil& encode(uint64_t v, int32_t moveBit);
    uint64_t Value() const;

private:
    uint64_t mValue_ = 0;
};

// The client hand code of the own cards: the type in bits 56-59, up to five
// 4-bit ranks (ace written as 1) in the low nibbles of the bytes at 48, 40,
// 32, 24 and 16, and the suit of a flush at bits 8-11. It names the hand to
// show; it carries no kickers and is not for comparing hands.
class TexasCardTypeEncode {
public:
    static constexpr int32_t kMaxCards = 7;

    // 2 to 7 distinct card values -> hand code. More than 7 cards, a value
    // that is not a card or one that comes twice is logged and gives 0.
    static uint64_t CalcTypes(std::span<const int32_t> ginDatas);
    // The cards of `ginDatas` that form the type of `encode` (a code made
    // from the same cards), in the order the type names them.
    static void GetTexasTypeCards(std::span<const int32_t> ginDatas, uint64_t encode, std::vector<int32_t>& typeCards);
    // The 4-bit field at moveBit.
    static int32_t GetEncodeVal(uint64_t encode, int32_t moveBit);
    // Card value -> card index 0..51.
    static int32_t Convert51(int32_t v);
};

}  // namespace poke
