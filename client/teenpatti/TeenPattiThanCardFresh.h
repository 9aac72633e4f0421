#pragma once

#include <memory>

#include "client/teenpatti/TeenPattiInterfaces.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace poke {

// A head's side-show nodes, shared with a pending hide that may outlive the
// refresher that started it.
struct TeenPattiThanCardMarks {
    engine::ObjectRef mTagCurTimeUi_;
    engine::ObjectRef thanCardYes;
    engine::ObjectRef thanCardNo;
    engine::ObjectRef think;
    engine::RoutineId mTimeCor_ = 0;

    // Finds the nodes of the head's "thanCardState".
    void Take(engine::GameObject* head);
    void HideAll() const;
};

// The asked player's answer: a yes or no mark, hidden 2 s later.
class TeenPattiThanCardDecisionsFresh : public ITeenPattiHeadFresh {
public:
    static constexpr double kIconTime = 1.0;
    static constexpr double kHold = 2.0;

    void fresh(ITeenPattiHeadUi* head) override;
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) override;

    std::shared_ptr<TeenPattiThanCardMarks> mMarks = std::make_shared<TeenPattiThanCardMarks>();
    engine::Tween mTween;
};

// The asked player thinking it over: a line cycling its dots every 0.5 s.
class TeenPattiThanCardThinkFresh : public ITeenPattiHeadFresh {
public:
    static constexpr double kStep = 0.5;

    void fresh(ITeenPattiHeadUi* head) override;
    void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) override;

    std::shared_ptr<TeenPattiThanCardMarks> mMarks = std::make_shared<TeenPattiThanCardMarks>();
    engine::Handle<engine::Text> think_txt;
};

}  // namespace poke
