/*
 * Edits one node of the scene tree: its place among siblings, its own active flag and its
 * components. Each node owns its children and components, while top-level nodes sit in World's
 * mRoots, so tree moves and lifecycle callbacks go through the World singleton. SetParent and
 * SetActive share one pattern: note whether the object was active in the hierarchy, make the
 * change, then let World activate or deactivate the subtree if the answer differs. A CallbackScope
 * around such work postpones frees until the callbacks are done.
 */
#include "engine/scene/GameObject.h"

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Matches "a/b/c" below `from`, trying every same-named child in order.
GameObject* MatchPath(const GameObject* from, const std::string& path, size_t pos, bool activeOnly) {
    // `pos` is where the current segment starts. For "a/b" the first call finds the slash at 1 and
    // takes "a", and the recursion starts at 2, finds no slash and takes "b" as the last segment.
    const size_t slash = path.find('/', pos);
    const std::string segment = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    for (size_t i = 0; i < from->childCount(); ++i) {
        GameObject* child = from->GetChild(i);
        if (child->name() != segment || (activeOnly && !child->activeSelf())) continue;
        if (slash == std::string::npos) return child;
        // A failed branch does not end the search: with two children named "a" of which the second
        // alone holds "b", "a/b" is still found.
        if (auto* found = MatchPath(child, path, slash + 1, activeOnly)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() {
    // The components go before the children: nothing below may reach a freed one through here.
    mPlacement = nullptr;
}

bool GameObject::SetParent(GameObject* parent) {
    if (parent == mParent) return true;
    // Walks up from the new parent. Meeting this object on the way means the move would close a
    // loop and cut the subtree off from the roots; a null parent skips the walk.
    for (GameObject* p = parent; p; p = p->mParent)
        if (p == this) {
            Log::Fail("set the parent of " + mName, "an object cannot go under itself");
            return false;
        }
    auto& world = World::Instance();
    World::CallbackScope scope;  // nothing is freed until every callback here is done
    const bool wasActive = activeInHierarchy();
    // Detach takes the subtree's pass counts off the old ancestors and Attach adds them to the new
    // ones, so ownership and counts move together.
    world.Attach(world.Detach(this), parent);
    world.RemarkAfterMove(this);
    const bool nowActive = activeInHierarchy();
    // At most one of these runs. A move between two active parents calls neither, so components
    // see no OnDisable or OnEnable for it.
    if (wasActive && !nowActive) world.DeactivateTree(this);
    if (!wasActive && nowActive) world.ActivateTree(this);
    return true;
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(mChildren.size());
    for (auto& c : mChildren) out.push_back(c.get());
    return out;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = mParent ? mParent->mChildren : World::Instance().mRoots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = mParent ? mParent->mChildren : World::Instance().mRoots;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    // `last` is also the end position once the object has been taken out, so the clamped index
    // needs no shift. In [A, B, C], moving A to 2 leaves [B, C] and inserts at 2, giving [B, C,
    // A].
    const int to = index < 0 ? 0 : (index > last ? last : index);
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

GameObject* GameObject::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    return MatchPath(this, path, 0, false);
}

std::string GameObject::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void GameObject::SetActive(bool active) {
    if (active == mActiveSelf) return;
    auto& world = World::Instance();
    World::CallbackScope scope;
    const bool wasActive = activeInHierarchy();
    // The flag must change before the tree calls, since they read activity through it. Under an
    // inactive parent both answers are false, so just the flag changes and the callbacks wait for
    // the parent.
    mActiveSelf = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) world.DeactivateTree(this);
    if (!wasActive && nowActive) world.ActivateTree(this);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (!o->mActiveSelf) return false;
    return true;
}

Component* GameObject::AddComponent(const std::string& className) {
    auto component = ComponentRegistry::Create(className);
    if (!component) {
        Log::Fail("add the component " + className + " to " + mName, "no such class is registered");
        return nullptr;
    }
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

Component* GameObject::GetComponent(const std::string& className) const {
    for (auto& c : mComponents)
        if (ComponentRegistry::IsOfType(*c, className)) return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(mComponents.size());
    for (auto& c : mComponents) out.push_back(c.get());
    return out;
}

void GameObject::EnableAllComponents() {
    World::CallbackScope scope;
    // By index with the size read again each time, so the list may grow during the loop.
    for (size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->SetEnabled(true);
}

void GameObject::Destroy() { World::Instance().Destroy(this); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    World::CallbackScope scope;
    Component* raw = component.get();
    raw->mGameObject = this;
    mComponents.push_back(std::move(component));
    // The first placing component is kept and later ones do not replace it. Both the list and this
    // pointer are set before OnComponentAdded, so Awake can already find them.
    if (!mPlacement && raw->PlacesItsObject()) mPlacement = raw;
    World::Instance().OnComponentAdded(raw);
}

void GameObject::FindPlacement() {
    mPlacement = nullptr;
    for (auto& c : mComponents)
        if (c->PlacesItsObject()) {
            mPlacement = c.get();
            return;
        }
}

}  // namespace engine
