#pragma once

#include <cstdint>
#include <vector>

#include "client/cards/PokeData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The kind of a round-ending claim.
enum class eWinType : int32_t { eKike = 0, eGen = 1 };

// The extra of eChangeCard: move the hand card at `ori` to index `to`.
struct ChangeCard {
    int32_t ori = 0;
    int32_t to = 0;
};

// The extra of eGen and eKike: both hands as packed entries, card value in
// the low byte and the card's meld tag (0 = deadwood) in the byte above, so
// every suit and every tag the analysis hands out survive the trip.
struct JieSuanData {
    eWinType mType = eWinType::eKike;
    std::vector<int32_t> mPlayerList;
    std::vector<int32_t> mOtherList;

    static constexpr int32_t Pack(int32_t value, int32_t tag) { return (value & 0xFF) | ((tag & 0xFF) << 8); }
    static constexpr int32_t ValueOf(int32_t entry) { return entry & 0xFF; }
    static constexpr int32_t TagOf(int32_t entry) { return (entry >> 8) & 0xFF; }
    static std::vector<int32_t> CreatList(const PokeList& l);
};

// Pooled records of the values, tags cleared.
void MakePokeList(const std::vector<int32_t>& values, PokeList& out);
std::vector<int32_t> ValuesOf(const PokeList& l);

}  // namespace poke
