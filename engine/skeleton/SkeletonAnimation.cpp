#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Image.h"

namespace engine {

namespace {

// Sums of frame times that miss a frame's edge by rounding still reach it:
// ten frames of 0.1 s at 10 a second end on the tenth.
constexpr double kSlack = 1e-9;

std::string NodeName(const GameObject* object) {
    return object ? object->name() : std::string("?");
}

}  // namespace

const FrameClip* SkeletonAnimation::Current() const {
    if (mName.empty()) return nullptr;
    auto it = animations.find(mName);
    return it == animations.end() ? nullptr : &it->second;
}

void SkeletonAnimation::SetAnimation(const std::string& name) {
    mSteered = true;
    if (name == mName) return;
    mName = name;
    mPlaying = false;
    mElapsed = 0.0;
    mFrame = 0;
}

void SkeletonAnimation::Play(bool once) {
    mSteered = true;
    const FrameClip* clip = Current();
    if (!clip || clip->frames.empty()) {
        Log::Fail("play the frame animation on " + NodeName(gameObject()),
                  mName.empty() ? std::string("no animation named") : "no animation \"" + mName + "\" with frames");
        mPlaying = false;
        return;
    }
    mPlaying = true;
    mOnce = once || !clip->loop;
    mElapsed = 0.0;
    Show(*clip, 0);
}

void SkeletonAnimation::PlayDefault(bool once) {
    if (defaultAnimation.empty()) {
        mSteered = true;
        mPlaying = false;
        Log::Fail("play the default frame animation on " + NodeName(gameObject()), "no default animation named");
        return;
    }
    SetAnimation(defaultAnimation);
    Play(once);
}

void SkeletonAnimation::Start() {
    // Start runs before the first update, after a template has set the
    // fields: what the code did before then wins.
    if (playOnAwake && !mSteered) PlayDefault();
}

void SkeletonAnimation::Stop() {
    mSteered = true;
    mPlaying = false;
}

void SkeletonAnimation::Reset() {
    mSteered = true;
    mPlaying = false;
    mElapsed = 0.0;
    mFrame = 0;
    mName.clear();
    if (!mSwapped) return;
    mSwapped = false;
    if (auto* image = gameObject() ? gameObject()->GetComponent<Image>() : nullptr)
        image->SetSprite(std::move(mOwnSprite));
    mOwnSprite = nullptr;
}

void SkeletonAnimation::Show(const FrameClip& clip, int frame) {
    mFrame = frame;
    auto* image = gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
    if (!image) {
        if (!mToldNoImage)
            Log::Fail("show the frame animation on " + NodeName(gameObject()), "the node has no Image");
        mToldNoImage = true;
        return;
    }
    if (!mSwapped) {
        mOwnSprite = image->sprite();
        mSwapped = true;
    }
    const auto& sprite = clip.frames[static_cast<size_t>(frame)];
    if (image->sprite() != sprite) image->SetSprite(sprite);
}

void SkeletonAnimation::Update() {
    if (!mPlaying) return;
    const FrameClip* clip = Current();
    // The clip went from under a play (its table changed): nothing to show.
    if (!clip || clip->frames.empty()) {
        mPlaying = false;
        return;
    }
    const double dt = Time::deltaTime();
    if (std::isfinite(dt) && dt > 0.0) mElapsed += dt;
    const double rate = std::isfinite(clip->frameRate) && clip->frameRate > 0.f
                            ? static_cast<double>(std::min(clip->frameRate, FrameClip::kMaxFrameRate))
                            : 1.0;
    const auto count = static_cast<double>(clip->frames.size());
    const double steps = std::floor(mElapsed * rate + kSlack);
    if (!mOnce) {
        // Kept within one cycle so a long play never loses precision.
        const double cycle = count / rate;
        if (steps >= count) mElapsed = std::max(0.0, mElapsed - std::floor(steps / count) * cycle);
        Show(*clip, static_cast<int>(std::fmod(steps, count)));
        return;
    }
    if (steps < count) {
        Show(*clip, static_cast<int>(steps));
        return;
    }
    Show(*clip, static_cast<int>(count) - 1);
    mPlaying = false;
    // A copy: the call-back may set a new one, or play again.
    if (auto done = onDone) done();
}

}  // namespace engine
