#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "client/cards/GinPokeData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The steps on the own hand that the gin-family controllers share; each game
// keeps its operations and calls these on its own cards. Main thread.
class GinHandUtil {
public:
    // At most seven swaps, each moving one of the last seven cards earlier.
    static void ShuffleTail(google::protobuf::RepeatedField<int32_t>* cards);
    // Makes `hand` hold exactly the server's values, fan order kept: cards the server does not hold (or a
    // second copy of one it holds once) go, the missing ones join at the end. `scratch` is the caller's map,
    // kept to spare allocations.
    static void MatchServer(std::vector<GinPokeData>& hand, const std::vector<int32_t>& server,
                            std::unordered_map<int32_t, int32_t>& scratch);
    // Moves the card at `from` to `to`; false (logged) when either lies outside the hand.
    static bool MoveCard(std::vector<GinPokeData>& hand, int32_t from, int32_t to);
};

}  // namespace poke
