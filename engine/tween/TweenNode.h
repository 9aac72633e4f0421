#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// One pooled tween or sequence, as the manager keeps it. Callers never see
// it: they hold Tween / Sequence handles, which go stale when it is recycled.
struct TweenNode {
    enum class Kind : uint8_t { Value, Sequence, Empty };
    enum class Mode : uint8_t { Lerp, Punch, Shake };
    static constexpr uint32_t kNoParent = 0xffffffffu;

    // One entry of a sequence's timeline: a nested tween or a callback.
    struct Item {
        double start = 0;
        double length = 0;     // whole length of the nested tween (0 for a callback)
        uint32_t slot = kNoParent;  // nested tween, or kNoParent for a callback
        uint32_t generation = 0;
        std::function<void()> callback;
    };

    // --- pool bookkeeping ---
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool inUse = false;

    // --- lifecycle ---
    Kind kind = Kind::Empty;
    bool alive = false;      // false once killed
    bool playing = true;
    bool started = false;    // start values taken, OnStart ran
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    bool nested = false;     // inside a sequence: driven by it, not by the pass
    bool relative = false;
    bool snapping = false;
    bool hasFrom = false;
    int busy = 0;            // inside its own update or callbacks
    int pendingComplete = 0; // asked from its own callback: 1 without, 2 with callbacks
    int64_t createdFrame = 0;
    uint32_t parent = kNoParent;

    // --- timing ---
    double duration = 0;     // one loop
    double delay = 0;
    double delayElapsed = 0;
    double elapsed = 0;      // since the end of the delay, loops included
    double timeScale = 1;
    int loops = 1;           // -1 endless
    LoopType loopType = LoopType::Restart;
    int currentLoop = 0;
    Ease ease = Ease::Unset;
    EaseParams easeParams{NAN, NAN};
    std::function<float(float)> customEase;

    // --- target and owner ---
    uint64_t target = 0;
    bool hasLink = false;
    Handle<GameObject> link;

    // --- callbacks ---
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- value tweens ---
    int components = 1;
    ValueGetter getter;
    ValueSetter setter;
    TweenValues endValue{};
    TweenValues fromValue{};
    TweenValues startValue{};
    TweenValues change{};
    Mode mode = Mode::Lerp;
    int vibrato = 10;
    double elasticity = 1;   // punch: share of the swing backwards; shake: randomness in degrees
    bool fadeOut = true;
    uint64_t seed = 0;

    // --- sequences ---
    std::vector<Item> items;
    double lastPosition = -1;  // -1: nothing rendered in this loop yet
    double lastStart = 0;      // where the last appended or inserted entry starts (Join)
};

}  // namespace engine
