#pragma once

#include <functional>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The table view's nodes by their paths under the view's root, for the parts
// that only show, hide or move a node of the open table view.
class TeenPattiViewNodes {
public:
    using RootFinder = std::function<engine::GameObject*()>;

    static constexpr const char* kViewName = "teenPatti_view";
    static constexpr const char* kWillBegin = "constNode/willBegin_tr";
    static constexpr const char* kDeskChips = "deskChips_tr";
    static constexpr const char* kDeskNode = "deskChips_tr/deskNode_tr";
    static constexpr const char* kFirstView = "firstView_tr";
    static constexpr const char* kOperatorNode = "operatorNode_tr";

    // Where the root comes from; none: the view the UI manager keeps under its
    // template name.
    static void SetRootFinder(RootFinder finder);
    // None while no table view is open.
    static engine::GameObject* Root();
    // None (logged) when the view or the node is missing.
    static engine::GameObject* Node(const char* path);
    // None, silently, when the view or the node is missing.
    static engine::GameObject* Find(const char* path);
};

}  // namespace poke
