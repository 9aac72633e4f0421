#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// Where the table buttons, emoji and bubbles find a screen seat's head: its
// position node on the table view and the head object itself (the one that
// takes the head's clicks). The heads' owner installs both; unset, the
// position node is the view's "head{seat}_tr" and the head object the parent
// of the first "timeImg" below it.
struct TexasHeadNodes {
    using NodeGet = std::function<engine::GameObject*(int32_t seat)>;
    NodeGet headPos;
    NodeGet headRoot;

    static void Install(TexasHeadNodes nodes);
    // None for a seat outside 0 to 4 or a missing node.
    static engine::GameObject* HeadPos(int32_t seat);
    static engine::GameObject* HeadRoot(int32_t seat);
};

}  // namespace poke
