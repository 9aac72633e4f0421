#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace poke {

// Readers of the server hand score (`texasScore` of a settlement entry): the
// type in bits 56-59, then five card bytes, byte 4 (bits 48-55) the most
// significant, each a rank 2..14 with the ace as 14: first the cards that
// make the type, then the kickers, highest first.
class TexasScoreHelper {
public:
    static constexpr uint64_t texasTypeCode = 0x0F00000000000000ull;
    static constexpr int32_t serverBeginCard = 16;
    static constexpr int32_t serverBit = 8;
    static constexpr int32_t serverCode = 255;

    // By type number: the bits that hold the type and its main ranks.
    static constexpr std::array<uint64_t, 11> typeVal = {
        0,
        0x0FFF000000000000ull,
        0x0FFFFF0000000000ull,
        0x0FFFFFFF00000000ull,
        0x0FFFFFFF00000000ull,
        0x0FFFFFFFFFFF0000ull,
        0x0FFFFFFFFFFF0000ull,
        0x0FFFFFFFFFFF0000ull,
        0x0FFFFFFFFF000000ull,
        0x0FFFFFFFFFFF0000ull,
        0x0FFFFFFFFFFF0000ull,
    };
    // By type number: the first kicker byte (kickers run down to byte 0), -1
    // for none.
    static constexpr std::array<int32_t, 11> TexasSubCardIdxs = {0, 3, 2, 0, 1, -1, -1, -1, 0, -1, -1};

    static constexpr bool IsValidType(int32_t type) { return type >= 1 && type <= 10; }

    // The type number of a server score or a client hand code.
    static int32_t GetCardsType(uint64_t v);
    // The card-value rank (ace 1) in card byte num 0..4; 0 for a byte that is
    // not a rank 2..14 or a num outside 0..4.
    static int32_t GetCard(uint64_t v, int32_t num);
    // winer & typeVal[winType]; 0 for a type outside 1..10.
    static uint64_t GetTypeVal(uint64_t winer, int32_t winType);
    // The winner's deciding kickers among `cards` (the winner's five best card
    // values), highest first, down to the first one no tied player shares.
    static void GetSubCards(std::span<const int32_t> cards, uint64_t winerVal, std::span<const uint64_t> otherVals,
                            std::vector<int32_t>& subCards);
    // Marks with 1 each card of `oriCards` (the winner's five best) that forms
    // the winner's type.
    static void GetHighLight(std::span<const int32_t> oriCards, uint64_t winerVal,
                             std::unordered_map<int32_t, int32_t>& highLightCards);
};

}  // namespace poke
