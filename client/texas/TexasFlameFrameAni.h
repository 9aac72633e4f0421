#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The all-in flame: the children of a node are its frames, shown one at a
// time (scale 1, the others 0), each for time / count, looping until killed.
// A node without children plays nothing. Main thread.
class TexasFlameFrameAni {
public:
    explicit TexasFlameFrameAni(engine::GameObject* tr);
    ~TexasFlameFrameAni();
    TexasFlameFrameAni(const TexasFlameFrameAni&) = delete;
    TexasFlameFrameAni& operator=(const TexasFlameFrameAni&) = delete;

    static std::shared_ptr<TexasFlameFrameAni> GetAni(engine::GameObject* tr);
    // The first frame shows time / count after the call.
    TexasFlameFrameAni& Play(float time);
    // Stops the loop and hides the frame shown.
    void Kill();
    bool IsPlaying() const;

private:
    void Step();

    engine::Handle<engine::GameObject> mTr;
    engine::Sequence mSeq;
    engine::Handle<engine::GameObject> mPre;
    size_t mIndex = 0;
    size_t mCount = 0;
};

}  // namespace poke
