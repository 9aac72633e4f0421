#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// Owns every tween and sequence: the pool, the list the frame pass drives,
// and the timeline rules. Handles (Tween, Sequence) and Tweens call into it
// by id; an id whose node was recycled finds nothing. Main thread only.
//
// Timeline rules:
// - a tween never advances in the frame it was made in; from the next frame
//   on, each frame adds its delta (scaled, or unscaled) times the tween's
//   own time scale;
// - the delay runs first (once, not per loop); OnStart runs when it ends;
// - a frame that overshoots the end sets the exact end value and completes;
// - a frame that crosses loop ends runs OnStepComplete once, whatever the
//   number of loops crossed (a loop shorter than a frame ticks once a frame);
// - on completion OnStepComplete, then OnComplete, then (auto-kill) OnKill;
// - a callback that throws is logged with the callback error marker and
//   its tween (the outermost sequence when nested) is killed; the frame goes on.
class TweenManager {
public:
    using Id = uint64_t;

    static TweenManager& Instance();

    Id CreateValue(int components, ValueGetter getter, ValueSetter setter, const TweenValues& end, double duration);
    Id CreateSequence();
    Id CreateEmpty(double duration);

    // The live node of an id, or nullptr (killed, recycled, never made).
    TweenNode* Find(Id id);

    bool Kill(Id id, bool complete);
    bool Complete(Id id, bool withCallbacks);
    bool Goto(Id id, double position, bool andPlay);
    bool SetPlaying(Id id, bool playing);

    // Sequence building; refused (false, logged) once the sequence started,
    // for a started, nested or killed child, or a child that holds the sequence.
    bool Insert(Id sequence, Id child, double at);
    bool Append(Id sequence, Id child);
    bool Join(Id sequence, Id child);
    bool InsertCallback(Id sequence, double at, std::function<void()> callback);
    bool AppendCallback(Id sequence, std::function<void()> callback);
    bool AppendInterval(Id sequence, double interval);

    // By target; top-level tweens and sequences only. Return how many.
    // Target 0 (none, or a handle whose object is gone) matches nothing.
    int KillAll(uint64_t target, bool complete);
    int CompleteAll(uint64_t target, bool withCallbacks);
    int SetPlayingAll(uint64_t target, bool playing);
    int KillEverything(bool complete);
    bool IsTweening(uint64_t target);

    // Top-level tweens and sequences alive now.
    size_t ActiveCount() const;
    // Nodes made so far (in use or waiting in the pool).
    size_t PoolSize() const { return mNodes.size(); }
    size_t FreeCount() const { return mFree.size(); }

    // The frame pass (a system hook of the Tweens phase).
    void RunPass();
    // Drops everything without callbacks (engine reset).
    void Clear();

    static Id MakeId(uint32_t slot, uint32_t generation) {
        return (static_cast<uint64_t>(generation) << 32) | (static_cast<uint64_t>(slot) + 1);
    }

private:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Keeps nodes from being recycled under a running operation.
    class Scope {
    public:
        explicit Scope(TweenManager& m) : mManager(m) { ++mManager.mScopes; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& mManager;
    };

    uint32_t Allocate(TweenNode::Kind kind);
    TweenNode* FindTop(Id id);
    TweenNode& RootOf(TweenNode& n);
    void Retire(TweenNode& n);
    void FlushRecycled();

    void KillNode(TweenNode& n, bool runOnKill);
    void CompleteNode(TweenNode& n, bool withCallbacks);
    void AfterBusy(TweenNode& n);
    void Update(TweenNode& n, double dt);
    void Start(TweenNode& n, bool fire);
    bool Advance(TweenNode& n, double target, bool fire);
    bool RenderLoop(TweenNode& n, double position, int loop, bool fire);
    bool RenderSequence(TweenNode& n, double position, bool fire);
    void RewindSequence(TweenNode& n);
    bool Fire(TweenNode& n, std::function<void()>& callback, std::string_view which);
    void Failed(TweenNode& n, std::string_view which, std::string_view what);
    bool AddItem(Id sequence, TweenNode::Item item, Id child);

    std::vector<std::unique_ptr<TweenNode>> mNodes;
    std::vector<uint32_t> mFree;
    std::vector<uint32_t> mRecycle;
    std::vector<std::pair<uint32_t, uint32_t>> mActive;  // (slot, generation) of top-level nodes
    int mScopes = 0;
    bool mInPass = false;
    uint64_t mSeeds = 0;
};

}  // namespace engine
