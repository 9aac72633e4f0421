#pragma once

#include <functional>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The table view's nodes the seats, chat and effects work on, found by path
// under the open table view's root. Main thread.
class MalayRyViewNodes {
public:
    using RootFinder = std::function<engine::GameObject*()>;

    static constexpr const char* kViewName = "malayRy_view";
    static constexpr const char* kHeadNode = "contentNode/headNode_tr";
    static constexpr const char* kMidderLayer = "contentNode/tableNode_tr/aniMidderLayer/midderLayer_tr";
    static constexpr const char* kPopEmojiShow = "PopEmojiShow_tr";
    static constexpr const char* kPopShow = "popShow_tr";

    // Where the view's root comes from; none: the view the UI manager keeps
    // under its template name.
    static void SetRootFinder(RootFinder finder);
    // None while no table view is open.
    static engine::GameObject* Root();
    // None (logged) when the view or the node is missing.
    static engine::GameObject* Node(const char* path);
    static engine::RectTransform* Rect(const char* path);

private:
    static inline RootFinder sFinder_;
};

}  // namespace poke
