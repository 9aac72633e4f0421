/*
 * Resolves a screen seat to its head objects through one shared pair of installed getters, with a
 * lookup by node name in place of a getter that is unset. The default head lookup starts from
 * HeadPos, so an installed position getter also moves where that search begins.
 */
#include "client/texas/TexasHeadNodes.h"

#include <string>
#include <utility>

#include "client/texas/TexasHandTable.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

TexasHeadNodes& Installed() {
    static TexasHeadNodes nodes;
    return nodes;
}

bool IsSeat(int32_t seat) { return seat >= 0 && seat < 5; }

// Depth-first search by exact name: a child is tested before its own subtree, and that subtree
// before the next sibling. The starting node itself never matches.
engine::GameObject* FindBelow(engine::GameObject* at, const std::string& name) {
    if (!at) return nullptr;
    for (std::size_t i = 0; i < at->childCount(); ++i) {
        engine::GameObject* child = at->GetChild(i);
        if (child->name() == name) return child;
        if (engine::GameObject* deeper = FindBelow(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void TexasHeadNodes::Install(TexasHeadNodes nodes) {
    ENGINE_SLOT_STATIC(TexasHeadNodes, Install, nodes);
    Installed() = std::move(nodes);
}

engine::GameObject* TexasHeadNodes::HeadPos(int32_t seat) {
    ENGINE_SLOT_STATIC(TexasHeadNodes, HeadPos, seat);
    if (!IsSeat(seat)) return nullptr;
    if (Installed().headPos) return Installed().headPos(seat);
    return TexasHandTable::ViewNode("head" + std::to_string(seat) + "_tr");
}

engine::GameObject* TexasHeadNodes::HeadRoot(int32_t seat) {
    ENGINE_SLOT_STATIC(TexasHeadNodes, HeadRoot, seat);
    if (!IsSeat(seat)) return nullptr;
    if (Installed().headRoot) return Installed().headRoot(seat);
    engine::GameObject* timer = FindBelow(HeadPos(seat), "timeImg");
    return timer ? timer->parent() : nullptr;
}

}  // namespace poke
