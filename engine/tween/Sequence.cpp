/*
 * Passes each timeline call on to the tween manager, which holds the timeline, and returns the
 * same handle for chaining. The manager's bool result is dropped, so a chain carries on past a
 * refused addition.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const TweenBase& tween) {
    TweenManager::Instance().Append(mId, tween.id());
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    TweenManager::Instance().Join(mId, tween.id());
    return *this;
}

Sequence& Sequence::Insert(double at, const TweenBase& tween) {
    TweenManager::Instance().Insert(mId, tween.id(), at);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    TweenManager::Instance().AppendInterval(mId, seconds);
    return *this;
}

// An empty callback is turned down by the manager and leaves the timeline unchanged.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenManager::Instance().AppendCallback(mId, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    TweenManager::Instance().InsertCallback(mId, at, std::move(callback));
    return *this;
}

}  // namespace engine
