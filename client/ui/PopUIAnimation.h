#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "client/core/Result.h"
#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace poke {

// The standard open and close animation of a pop-up panel: its content node
// "ViewNode_tr" grows in; on close the panel fades while the content bumps
// and shrinks. Main thread only.
class PopUIAnimation : public Singleton<PopUIAnimation> {
    friend class Singleton<PopUIAnimation>;

public:
    using Action = std::function<void()>;

    engine::CanvasGroup* InitAnimation(engine::GameObject* _node);
    // Fails when the panel has no "ViewNode_tr".
    Result<void> OpenAnimation(engine::GameObject* _node, Action _callback);
    // Nothing (and no callback) for a panel not opened with OpenAnimation.
    Result<void> CloseAnimation(engine::GameObject* _node, Action callBack);

    bool IsRecorded(const engine::GameObject* _node) const;
    // Closes with the animation when the panel was opened with it, else (or when the animation
    // cannot run, logged) runs `done` at once.
    void CloseAnimatedOrNow(engine::GameObject* _node, Action done);

private:
    PopUIAnimation() = default;
    // Panel object id -> its canvas group.
    std::map<uint64_t, engine::Handle<engine::CanvasGroup>> groupDic;
};

}  // namespace poke
