#pragma once

#include <array>
#include <memory>

#include "client/ui/IUIFre.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"

namespace poke {

// The own seat lifted above the side-show dimming layer.
class TeenPattiThanCard : public IUIFre {
public:
    TeenPattiThanCard();
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    engine::ObjectRef cardGroup_0;
};

// The compared hands highlighted for 4 s, and the result voice.
class TeenPattiThanCardFollow : public IUIFre {
public:
    static constexpr double kHold = 4.0;

    TeenPattiThanCardFollow();
    void Fresh() override;
    // Highlights off, dimming off, the own seat back in its place.
    void ForceFresh() override;
    // Stops a pending hide.
    void Dispose() override;

    // The result voice of the latest comparison, when the own player may hear it.
    static void PlayResultVoice();

    // Shared with a pending hide, which may outlive this refresher.
    struct State {
        std::array<engine::ObjectRef, 5> mThanCardEffects;
        engine::RoutineId mTimeCor_ = 0;
        void HideAll() const;
    };
    std::shared_ptr<State> mState = std::make_shared<State>();
    engine::ObjectRef cardGroup_0;
};

}  // namespace poke
