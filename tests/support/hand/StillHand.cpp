/*
 * Answers the fan's questions from the struct's public fields, so a test sets up its hand by
 * writing `values` and `cards` directly, as SetCards stores nothing.
 */
#include "tests/support/hand/StillHand.h"

namespace poke::test {

bool StillHand::isCanDiscardCard(int32_t) {
    return mayDiscard;
}
void StillHand::DiscardCard(int32_t) {}
void StillHand::ChangeCard(int32_t, int32_t) {}
void StillHand::SetCards(const std::vector<GinPokeData>&) {}
std::vector<int32_t>& StillHand::OriCards() {
    return values;
}
const std::vector<GinPokeData>& StillHand::mCards() {
    return cards;
}
bool StillHand::mIsNeedGroup() {
    return false;
}
int32_t StillHand::mCanDiscardCardsNums() {
    return discardable;
}

}  // namespace poke::test
