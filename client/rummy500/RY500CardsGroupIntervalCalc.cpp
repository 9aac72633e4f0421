/*
 * Spaces the cards of one table meld along the frame's x axis; InitData must run before Calc,
 * which reads the sizes stored there.
 */
#include "client/rummy500/RY500CardsGroupIntervalCalc.h"

namespace poke {

void RY500CardsGroupIntervalCalc::InitData(float frameWidth, float cardWidth) {
    ENGINE_SLOT(RY500CardsGroupIntervalCalc, InitData, frameWidth, cardWidth);
    mFrameWidth = frameWidth;
    mCardWidth = cardWidth;
    _fixInterval = (frameWidth - 2.f * kRangeOffset - cardWidth) / static_cast<float>(kFixIntervalRange - 1);
}

glm::vec3 RY500CardsGroupIntervalCalc::Calc(int32_t index, int32_t count) const {
    ENGINE_SLOT(RY500CardsGroupIntervalCalc, Calc, index, count);
    const float first = kRangeOffset + mCardWidth / 2.f;
    if (count <= kFixIntervalRange) return {first + static_cast<float>(index) * _fixInterval, 0.f, 0.f};
    if (index <= 0) return {first, 0.f, 0.f};
    // Card 1 stands 20 units after card 0 and the rest share what is left: frame 210, card 80 and
    // seven cards give step 20, last centre 165.
    const float step =
        (mFrameWidth - kRangeOffset - kOutOffset - kRangeOffset - mCardWidth) / static_cast<float>(count - 2);
    return {first + kOutOffset + static_cast<float>(index - 1) * step, 0.f, 0.f};
}

}  // namespace poke
