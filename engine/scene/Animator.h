#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Plays the state its controller names on its object while it is enabled
// and its object active; switching it off holds the state where it is and
// switching it on goes on from there. The engine has no authored clips, so
// what it plays is its clock: the state's time, which scripts and tests read.
// Main thread.
class Animator : public Component {
public:
    std::string controller;  // the authored controller's name, as the template gives it
    float speed = 1.f;

    // Starts `state` from its beginning.
    void Play(const std::string& state);
    const std::string& state() const { return mState; }
    // Seconds the state has played (times speed).
    double stateTime() const { return mStateTime; }

    void Update() override;

private:
    std::string mState;
    double mStateTime = 0.0;
};

}  // namespace engine
