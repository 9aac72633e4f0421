#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>

#include "client/cards/GinPokeGroups.h"
#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace poke {

class Gin13AssistantModel;

// The three objectives of a valid declare (a pure sequence, a second
// sequence, deadwood within the limit) and whether the hand meets them: an
// expanded panel sliding in from the left and a collapsed badge of three
// dots. Refreshed after every evaluation of the hand; while collapsed, a
// newly met objective pops the panel out for a moment. Main thread.
class Gin13ObjectiveModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr float kPosHide = -300.f;
    static constexpr float kPosShow = 296.f;
    static constexpr double kSlideTime = 0.3;
    static constexpr double kScaleTime = 0.2;
    static constexpr double kPopFreshAt = 0.6;
    static constexpr double kPopHold = 1.5;
    static constexpr int kClickSound = 2;
    static constexpr int32_t kObjectiveClick = 13;

    // The tutorial's click gate: true when the running tutorial waited for
    // this click (it then goes on and forgets the target). Unset: a click
    // in a tutorial does not count.
    struct Hooks {
        std::function<bool()> takeTutorialClick;
    };
    static void SetHooks(Hooks hooks);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void EnableObjective();
    void ShowHelpLeft(bool show, bool useAni);
    void ShowHelpRight(bool show, bool useAni);
    void FreshHelp();
    void FreshDisplay();
    void popShow();
    void HelpLeftBtnClick();
    void HelpRightBtnClick();

    game_view* mGameView = nullptr;
    float mPosHide = kPosHide;
    float mPosShow = kPosShow;
    bool mLeftShow = false;
    bool mRightShow = false;
    Gin13AssistantModel* mAssist = nullptr;
    std::optional<engine::Sequence> mTween;
    std::optional<GinPokeGroups> mGroup;
    bool mShowPopOut = false;
    bool mHasShowScore = false;
    bool mHasShow2Run = false;
    bool mHasShowPure = false;

private:
    void KillPopOut();
    bool TutorialAllows();
};

}  // namespace poke
