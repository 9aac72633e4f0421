#pragma once

#include <functional>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace poke {

class Chip3dInfo;
class game_view;

// The end of a points or tournament round on the table, before the board:
// the chip piles gather in the middle, the first shows the win while the
// commission rises off it in red, its coins fly to the winner's head and the
// own coin counter rolls. Lives on the end-effect stage's object; every tween
// is held by that object, so ending the stage ends the effect. Main thread.
class GameEndEffect : public engine::Component {
public:
    static constexpr double kStartWait = 0.5;
    static constexpr double kAfterMove = 1.0;
    static constexpr double kNumberPhase = 2.0;
    static constexpr double kLabelHide = 0.8;
    static constexpr double kRiseTime = 1.0;
    static constexpr double kDoneAt = 6.3;
    static constexpr float kRise = 80.f;
    static constexpr float kHeadBack = 0.26f;
    static constexpr float kCurveDiv = 1.7f;
    static constexpr int kLandSound = 53;
    static constexpr int kRollSound = 19;
    static constexpr const char* kChipCam = "SceneConfig/UGUI/chipCam";

    // Builds and runs the timeline; `done` (may be empty) runs once, kDoneAt
    // seconds later.
    void Play(std::function<void()> done);
    // Settles the table at the effect's end state while the round still runs.
    void OnDestroy() override;

    // The red commission label of the number phase; none before it.
    engine::Text* CommissionLabel() const {
        ENGINE_SLOT(GameEndEffect, CommissionLabel);
        return mCommission_.Get();
    }

private:
    void MoveChipToCenter();
    void ShowNumber();
    void HideFirstNumber();
    void EachCoinFlyTween();
    void RollCoin();
    void ChipDown();
    void FinalNumberDown();
    float Effect(const char* key) const;
    bool IsGem() const;

    engine::Handle<game_view> mView;
    Chip3dInfo* mChip = nullptr;
    engine::Handle<engine::Text> mCommission_;
};

// Installs the end-of-round effect and the head badges' refresh into the
// 13-card stages.
void InstallGin13EndEffect();

}  // namespace poke
