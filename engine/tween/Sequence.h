#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, itself a tween (loops,
// ease, callbacks). Built before its first frame; once it has started, or
// for a tween that already runs or sits in another sequence, the adding
// calls are refused (logged). A nested tween's own delay shifts it on the
// timeline; its endless loops count as one.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;

    // At the current end.
    Sequence& Append(const TweenBase& tween);
    // At the start of the entry added last.
    Sequence& Join(const TweenBase& tween);
    // At `at` seconds from the start (the sequence grows to hold it).
    Sequence& Insert(double at, const TweenBase& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Runs when the playhead passes `at` (at 0: when the sequence starts).
    Sequence& InsertCallback(double at, std::function<void()> callback);
};

}  // namespace engine
