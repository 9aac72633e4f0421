/*
 * Unpacks a 64-bit hand score and finds the cards behind it. GetSubCards and GetHighLight both
 * read the type first, then walk the card bytes from high to low and match each rank against the
 * given cards. TexasSubCardIdxs divides the bytes: those above the index form the type, those from
 * it down are kickers.
 */
#include "client/texas/TexasScoreHelper.h"

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/texas/TexasConstData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t TexasScoreHelper::GetCardsType(uint64_t v) {
    ENGINE_SLOT_STATIC(TexasScoreHelper, GetCardsType, v);
    // The result can also be 0 or 11 to 15, so callers check IsValidType before they index the
    // tables.
    return static_cast<int32_t>((v >> 56) & 15u);
}

int32_t TexasScoreHelper::GetCard(uint64_t v, int32_t num) {
    ENGINE_SLOT_STATIC(TexasScoreHelper, GetCard, v, num);
    if (num < 0 || num > 4) return 0;
    // Byte 4 is reached by a shift of 16 + 8 * 4 = 48. The ace comes back as 1 to compare equal
    // with RankOf.
    const auto b = static_cast<int32_t>((v >> (serverBeginCard + serverBit * num)) & static_cast<uint64_t>(serverCode));
    if (b < 2 || b > 14) return 0;
    return b == 14 ? 1 : b;
}

uint64_t TexasScoreHelper::GetTypeVal(uint64_t winer, int32_t winType) {
    ENGINE_SLOT_STATIC(TexasScoreHelper, GetTypeVal, winer, winType);
    if (!IsValidType(winType)) return 0;
    return winer & typeVal[static_cast<std::size_t>(winType)];
}

void TexasScoreHelper::GetSubCards(std::span<const int32_t> cards, uint64_t winerVal,
                                   std::span<const uint64_t> otherVals, std::vector<int32_t>& subCards) {
    ENGINE_SLOT_STATIC(TexasScoreHelper, GetSubCards, cards, winerVal, otherVals, subCards);
    subCards.clear();
    const int32_t type = GetCardsType(winerVal);
    if (!IsValidType(type)) {
        CustomDebug::LogError(fmt::format("failed to find the kickers: hand type {}", type));
        return;
    }
    const uint64_t main = GetTypeVal(winerVal, type);
    // The mask keeps the type bits too, so a hand of another type never counts as tied.
    const auto tied = [&](uint64_t other) { return GetTypeVal(other, type) == main; };
    bool anyTied = false;
    for (const uint64_t o : otherVals) anyTied = anyTied || tied(o);
    // With nobody tied the kickers decided nothing, and the list stays empty.
    if (!anyTied) return;
    for (int32_t k = TexasSubCardIdxs[static_cast<std::size_t>(type)]; k >= 0; --k) {
        const int32_t r = GetCard(winerVal, k);
        bool found = false;
        for (const int32_t v : cards) {
            if (r != 0 && TexasConstData::RankOf(v) == r) {
                subCards.push_back(v);
                found = true;
                break;
            }
        }
        if (!found) CustomDebug::LogError("failed to find a kicker's card: 寻找不到对应的牌");
        bool shared = false;
        for (const uint64_t o : otherVals) shared = shared || (tied(o) && GetCard(o, k) == r);
        // Stops after adding the first kicker no tied hand shares. For a pair with kickers A 9 4
        // against the same pair with A 8 5, the ace is shared and the nine is not, so the list is
        // ace, nine.
        if (!shared) return;
    }
}

void TexasScoreHelper::GetHighLight(std::span<const int32_t> oriCards, uint64_t winerVal,
                                    std::unordered_map<int32_t, int32_t>& highLightCards) {
    ENGINE_SLOT_STATIC(TexasScoreHelper, GetHighLight, oriCards, winerVal, highLightCards);
    const int32_t type = GetCardsType(winerVal);
    if (!IsValidType(type)) {
        CustomDebug::LogError(fmt::format("failed to light the winning cards: hand type {}", type));
        return;
    }
    // No kickers means all the cards form the type. The map is not cleared first, so earlier marks
    // remain.
    if (TexasSubCardIdxs[static_cast<std::size_t>(type)] < 0) {
        for (const int32_t v : oriCards) highLightCards[v] = 1;
        return;
    }
    // Each card found leaves the work list, so the two cards of a pair are
    // found apart.
    static std::vector<int32_t> tmp;
    tmp.assign(oriCards.begin(), oriCards.end());
    // For a pair the first kicker is byte 2, so bytes 4 and 3 are searched and two cards lit.
    for (int32_t k = 4; k > TexasSubCardIdxs[static_cast<std::size_t>(type)]; --k) {
        const int32_t r = GetCard(winerVal, k);
        bool found = false;
        for (std::size_t i = 0; i < tmp.size(); ++i) {
            if (r != 0 && TexasConstData::RankOf(tmp[i]) == r) {
                highLightCards[tmp[i]] = 1;
                tmp[i] = tmp.back();
                tmp.pop_back();
                found = true;
                break;
            }
        }
        if (!found) CustomDebug::LogError("failed to find a card to light: 寻找高亮牌出错");
    }
}

}  // namespace poke
