/*
 * Resolves path strings to live nodes of the table view. Each lookup starts at Root(), which asks
 * an installed finder first and otherwise takes the view held by the round's data. No node is
 * cached, so a replaced or closed view is noticed on the next call. Missing parts come back as
 * null, and only Node() logs them.
 */
#include "client/teenpatti/TeenPattiViewNodes.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The function-local static is built on first call, so it is ready even for a caller running
// during static initialisation. It starts empty, which selects the default lookup in Root().
TeenPattiViewNodes::RootFinder& Finder() {
    static TeenPattiViewNodes::RootFinder finder;
    return finder;
}

}  // namespace

void TeenPattiViewNodes::SetRootFinder(RootFinder finder) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, SetRootFinder, finder);
    // Passing an empty function restores the default lookup.
    Finder() = std::move(finder);
}

engine::GameObject* TeenPattiViewNodes::Root() {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Root);
    // The finder's answer is final: a null from it does not fall back to the round's data, and the
    // destroying check below is not applied to it.
    if (Finder()) return Finder()();
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    teenPatti_view* own = data ? data->mView.Get() : nullptr;
    if (!own) return nullptr;
    // The view the data holds is the root even while it is being made (its
    // creation message makes the heads), before the UI manager lists it.
    engine::GameObject* root = own->gameObject();
    // A root already being destroyed counts as no view, so callers do not touch nodes on their way
    // out.
    return root && !root->IsDestroying() ? root : nullptr;
}

engine::GameObject* TeenPattiViewNodes::Find(const std::string& path) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Find, path);
    engine::GameObject* root = Root();
    return root ? root->Find(path) : nullptr;
}

engine::GameObject* TeenPattiViewNodes::Node(const std::string& path) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Node, path);
    // Looks up the root itself instead of calling Find(), so that the log can tell a missing view
    // from a missing node.
    engine::GameObject* root = Root();
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node)
        CustomDebug::LogError("failed to find the Teen Patti table's " + path + ": " +
                              (root ? "no such node" : "no table view"));
    return node;
}

engine::Text* TeenPattiViewNodes::Text(const std::string& path) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Text, path);
    engine::GameObject* ob = Find(path);
    return ob ? ob->GetComponent<engine::Text>() : nullptr;
}

void TeenPattiViewNodes::SetActive(const std::string& path, bool active) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, SetActive, path, active);
    if (engine::GameObject* ob = Find(path)) ob->SetActive(active);
}

std::string TeenPattiViewNodes::SeatGroup(int32_t seat, const std::string& child) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, SeatGroup, seat, child);
    // Seat 3 with child "btnSee" gives "cardsGroupParent_tr/cardGroup_3/btnSee"; an empty child
    // gives the group's path without a trailing slash. The seat number is not range-checked.
    std::string path = std::string(kCardsGroupParent) + "/cardGroup_" + std::to_string(seat);
    if (!child.empty()) path += "/" + child;
    return path;
}

int32_t TeenPattiViewNodes::SortingOrder() {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, SortingOrder);
    engine::GameObject* root = Root();
    const engine::Canvas* canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace poke
