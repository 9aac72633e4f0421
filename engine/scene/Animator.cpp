/*
 * Counts the time a state has played, delta time multiplied by speed, from zero at Play.
 */
#include "engine/scene/Animator.h"

#include "engine/time/Time.h"

namespace engine {

void Animator::Play(const std::string& state) {
    mState = state;
    mStateTime = 0.0;
}

void Animator::Update() { mStateTime += Time::deltaTime() * speed; }

}  // namespace engine
