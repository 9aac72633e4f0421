#pragma once

#include <array>
#include <memory>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "client/ui/IUIFre.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"

namespace poke {

class ThanCardBrandData;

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

// The side show's announcement: the tip flies from the asking head to the
// asked one (the asked head then thinks).
class TeenPattiThanCardBrandFre : public IUIFre {
public:
    void Fresh() override;
    // Drops the pending announcement and cuts a tip still in flight.
    void ForceFresh() override;
    void Dispose() override;

    std::shared_ptr<ThanCardBrandData> mData;
    std::unique_ptr<ITeenPattiEffect> mEffects;
};

}  // namespace poke
