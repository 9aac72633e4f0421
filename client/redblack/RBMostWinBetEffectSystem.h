#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

// The star that marks where the first top winner (head slot 3) bets: one for
// the first blue or red bet of the round and one for the first luck bet,
// each flying once from the view's star to that area's star point.
class RBMostWinBetEffectSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int32_t MOSTWINPLAYER = 3;
    static constexpr int32_t kStarSound = 8;
    static constexpr float kGrow = 0.3f;
    static constexpr float kFlight = 1.f;
    static constexpr float kRise = 30.f;
    static constexpr float kLandedWidth = 48.f;
    static constexpr float kLandedHeight = 40.f;

    ~RBMostWinBetEffectSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    // Ends the stars still flying.
    void EndGame() override;

    void ShowBetEffect();
    // The area of the first counter from `from` to `to` (inclusive) of the
    // watched slot's last totals that is above 0; -1 for none.
    static int32_t GetAreaPos(int32_t from, int32_t to);
    size_t RunningStars() const;

protected:
    RBMostWinBetEffectSystem();

private:
    void FlyStar(int32_t area);
    void StopListening();
    std::array<std::function<int32_t()>, 2> mChecks;
    std::vector<engine::Sequence> mTweens;
    bool mSubscribed_ = false;
    bool mListening_ = false;
};

}  // namespace poke
