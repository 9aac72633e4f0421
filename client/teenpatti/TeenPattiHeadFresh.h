#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiInterfaces.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace common {
class PlayerInfo;
}

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace poke {

class TeenPattiHeadUi;

// A head's picture, money, dealer, watcher and packed marks.
class TeenPattiHeadFresh : public ITeenPattiHeadFresh {
public:
    static constexpr const char* kNoUser = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";

    void fresh(ITeenPattiHeadUi* head) override;
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) override;

    // With a player the picture comes through the head-image service; without
    // one `nouser`, or the empty-seat picture.
    static void SetHead(engine::Image* head, const common::PlayerInfo* info, std::shared_ptr<engine::Sprite> nouser);

    // Roles whose money this round has shown once (the first show does not roll).
    std::vector<std::string> _inits;

private:
    static inline std::shared_ptr<engine::Sprite> mNoUserSp_;
};

// The turn ring of the head whose turn it is, with the low-time warning.
class TeenPattiHeadTimeFresh : public ITeenPattiHeadFresh {
public:
    static constexpr double kTick = 0.1;
    static constexpr float kWarnShare = 0.2f;

    void fresh(ITeenPattiHeadUi* head) override;
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) override;

    void ShowTime(int32_t time, engine::Image* ring);
    // Stops the timer and empties the ring.
    void DisableTime(engine::Image* ring);
    void DestroyTween();

    int32_t mCurTimeUi_ = -1;
    engine::Handle<engine::Image> mCurRing_;
    engine::Tween _tween;
};

// The win mark and the side-show defeat mark with its timed hide.
class TeenPattiHeadResuitFresh : public ITeenPattiHeadFresh {
public:
    static constexpr double kDefeatHold = 2.0;

    TeenPattiHeadResuitFresh();
    ~TeenPattiHeadResuitFresh() override;
    void fresh(ITeenPattiHeadUi* head) override;
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) override;

    // Shared with a pending hide, which may outlive this refresher.
    struct State {
        engine::ObjectRef mWinCurTimeUi_;
        engine::ObjectRef mLastCurTimeUi_;
        engine::RoutineId mTimeCor_ = 0;
    };
    std::shared_ptr<State> mState = std::make_shared<State>();

private:
    static engine::Routine HideDefeat(std::shared_ptr<State> state, engine::ObjectRef view, double wait);
};

}  // namespace poke
