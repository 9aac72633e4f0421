/*
 * Works directly on the caller's card lists: shuffles the tail of a deal, reconciles a hand with
 * the server's, and moves one card within the fan.
 */
#include "client/table/GinHandUtil.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "engine/platform/Random.h"

namespace poke {

void GinHandUtil::ShuffleTail(google::protobuf::RepeatedField<int32_t>* cards) {
    ENGINE_SLOT_STATIC(GinHandUtil, ShuffleTail, cards);
    if (!cards) return;
    const int n = cards->size();
    // Ten cards give i from 9 down to 3; three cards give only 2 and 1, since slot 0 has nothing
    // before it.
    for (int k = 1; k <= 7 && n - k >= 1; ++k) {
        const int i = n - k;
        cards->SwapElements(i, engine::Random::Range(0, i));
    }
}

void GinHandUtil::MatchServer(std::vector<GinPokeData>& hand, const std::vector<int32_t>& server,
                              std::unordered_map<int32_t, int32_t>& scratch) {
    ENGINE_SLOT_STATIC(GinHandUtil, MatchServer, hand, server, scratch);
    scratch.clear();
    for (int32_t value : server) scratch[value] = 0;
    // In scratch, 0 means still wanted and 1 already matched. Hand {5, 9, 5} against server {5, 7}
    // keeps the first 5, drops the rest and gains 7. After an erase i stays, because the next card
    // slid into its place.
    for (size_t i = 0; i < hand.size();) {
        auto it = scratch.find(hand[i].mValue);
        if (it == scratch.end() || it->second == 1) {
            // Unknown to the server, or a second copy of a value it holds once.
            hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        it->second = 1;
        ++i;
    }
    for (int32_t value : server) {
        auto it = scratch.find(value);
        if (it->second == 0) {
            hand.emplace_back(value, -1);
            it->second = 1;
        }
    }
}

bool GinHandUtil::MoveCard(std::vector<GinPokeData>& hand, int32_t from, int32_t to) {
    ENGINE_SLOT_STATIC(GinHandUtil, MoveCard, hand, from, to);
    const auto size = static_cast<int32_t>(hand.size());
    if (from < 0 || to < 0 || from >= size || to >= size) {
        CustomDebug::LogError("ChangeCard ori:" + std::to_string(from) + " to :" + std::to_string(to));
        return false;
    }
    GinPokeData moved = hand[static_cast<size_t>(from)];
    hand.erase(hand.begin() + from);
    // `to` is the final index: moving 0 to 2 in A B C D gives B C A D. The last index equals end()
    // after the erase, which insert accepts.
    hand.insert(hand.begin() + to, moved);
    return true;
}

}  // namespace poke
