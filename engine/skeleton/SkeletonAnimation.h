#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

// One named frame sequence: its pictures in order, shown `frameRate` a
// second, over and over when `loop` is set.
struct FrameClip {
    static constexpr float kMaxFrameRate = 240.f;
    static constexpr int kMaxFrames = 1000;

    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12.f;
    bool loop = false;
};

// A frame-sequence effect: named clips, one of them current, drawn by
// swapping the sprite of the Image on the same object, so every renderer
// draws it as a plain image. It runs on the frame loop by scaled time; while
// its object is hidden it holds where it is. A template may name a default
// clip and let the effect start it on its own. Main thread.
class SkeletonAnimation : public Component {
public:
    std::map<std::string, FrameClip> animations;
    // Called once each time a play that does not loop has shown its last
    // frame for its full span (not on Stop, Reset or a new play).
    std::function<void()> onDone;
    // The clip PlayDefault plays, and the one an effect that plays on awake
    // starts with.
    std::string defaultAnimation;
    // Plays the default clip (by its loop flag) at the effect's first update,
    // unless the code steered it before (named, played, stopped or reset a
    // clip): an effect nothing calls shows itself. Once per effect; hidden
    // and shown again it holds where it was.
    bool playOnAwake = false;

    // Names the current clip and stops on its first frame; the empty name
    // clears it. Naming the clip already current leaves a play running.
    void SetAnimation(const std::string& name);
    const std::string& animation() const { return mName; }
    // Plays the current clip from its first frame: `once` plays it through a
    // single time whatever its loop flag. With no such clip it logs and
    // plays nothing.
    void Play(bool once = false);
    // Names the default clip and plays it as Play does; with no default clip
    // it logs and plays nothing.
    void PlayDefault(bool once = false);
    // Holds on the frame shown.
    void Stop();
    // First frame, not playing, no clip named, and the Image's own sprite
    // from before the first frame was shown back in place.
    void Reset();
    bool IsPlaying() const { return mPlaying; }
    // The frame shown of the current clip (0 before any).
    int frame() const { return mFrame; }

    void Start() override;
    void Update() override;

private:
    const FrameClip* Current() const;
    void Show(const FrameClip& clip, int frame);

    std::string mName;
    bool mPlaying = false;
    bool mOnce = false;
    double mElapsed = 0.0;  // seconds into the current play
    int mFrame = 0;
    bool mSwapped = false;  // the Image's sprite is one of ours
    std::shared_ptr<Sprite> mOwnSprite;  // what the Image showed before
    bool mToldNoImage = false;
    bool mSteered = false;  // the code named, played, stopped or reset a clip
};

}  // namespace engine
