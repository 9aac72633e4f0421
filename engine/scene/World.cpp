/*
 * Owns the root objects and drives the life of the scene: attaching, activation callbacks, frame
 * passes, deferred destruction and scene changes. Destroy and LoadScene only queue work;
 * FlushPending carries it out at once when no frame, callback or flush is running, and otherwise
 * later, at the latest in the cleanup pass. Component callbacks go through Invoke, which catches
 * their exceptions. Each object also keeps counts of the components below it that want Update or
 * LateUpdate, and whatever moves, adds or frees components must keep those counts right.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {

World& World::Instance() {
    static World world;
    return world;
}

// Runs on the first call of Instance, so the world takes part in frames, resets and application
// events only from then on.
World::World() {
    auto& engine = Engine::Instance();
    engine.AddSystemHook(FramePhase::Update, [this] { UpdatePass(); });
    engine.AddSystemHook(FramePhase::LateUpdate, [this] { LateUpdatePass(); });
    // Last in the frame: end-of-frame routines run first.
    engine.AddSystemHook(FramePhase::Cleanup, [this] { CleanupPass(); }, 1000);
    engine.AddResetHandler([this] { Clear(); });
    Application::AddPauseListener([this](bool paused) { BroadcastApplicationPause(paused); });
    Application::AddQuitListener([this] { BroadcastApplicationQuit(); });
}

World::CallbackScope::CallbackScope() { ++World::Instance().mCallbackDepth; }

World::CallbackScope::~CallbackScope() {
    auto& world = World::Instance();
    // Scopes nest, and only the outermost one flushes: leaving an inner scope takes the depth from
    // 2 to 1 and frees nothing. During a frame CanFlushNow is false, and the work waits for
    // CleanupPass.
    if (--world.mCallbackDepth == 0 && world.CanFlushNow()) world.FlushPending();
}

template <class F>
void World::Invoke(Component* component, const char* what, F&& call) {
    // Stands outside the try so that the component still exists when a handler below builds its
    // path. When this is the outermost scope and no frame is running, its end may free the
    // component, so a caller that goes on using it needs a scope of its own.
    CallbackScope scope;
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + " of " + component->gameObject()->Path() + " failed: " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + " of " + component->gameObject()->Path() + " failed");
    }
}

// ---- objects ----

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    // The constructor is private and open to World as a friend; std::make_unique could not reach
    // it.
    std::unique_ptr<GameObject> object(new GameObject(name));
    GameObject* raw = object.get();
    Attach(std::move(object), parent);
    return raw;
}

void World::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->mParent = parent;
    // The subtree brings its own totals, which are added to every new ancestor. For a root there
    // is no ancestor and nothing to add.
    AddPassCounts(parent, object->mUpdateWanted, object->mLateUpdateWanted);
    auto& list = parent ? parent->mChildren : mRoots;
    list.push_back(std::move(object));
}

std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    auto& list = object->mParent ? object->mParent->mChildren : mRoots;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    // Must come before mParent is cleared, because the counts are taken off by walking up from the
    // old parent.
    AddPassCounts(owned->mParent, -owned->mUpdateWanted, -owned->mLateUpdateWanted);
    owned->mParent = nullptr;
    return owned;
}

void World::Destroy(GameObject* object) {
    // Tests the request and not mDestroying: an object already doomed through its parent can still
    // be asked for itself, and then goes even if it is moved away.
    if (!object || object->mDestroyRequested) return;
    // Asked for itself: it goes even when it is moved out of a doomed subtree.
    object->mDestroyRequested = true;
    MarkDestroy(object);
    // The queue holds ids, not pointers, since the object may be freed along with a parent before
    // its turn. A dead id then simply finds nothing.
    mPendingObjects.push_back(object->InstanceId());
    // Outside a frame and any callback the object is freed before this returns, so the caller's
    // pointer may be dangling afterwards.
    if (CanFlushNow()) FlushPending();
}

void World::Destroy(Component* component) {
    if (!component || component->mDestroying) return;
    // Marks the component at once, which also stops a second request from queueing it again.
    // OnDisable and OnDestroy wait for the flush.
    component->mDestroying = true;
    mPendingComponents.push_back(component->InstanceId());
    if (CanFlushNow()) FlushPending();
}

void World::MarkDestroy(GameObject* object) {
    object->mDestroying = true;
    for (auto& child : object->mChildren) MarkDestroy(child.get());
}

void World::RemarkAfterMove(GameObject* object) {
    // A pending destroy reaches an object only through its own request or
    // through the subtree it now stands in.
    const bool doomed = object->mDestroyRequested || (object->mParent && object->mParent->mDestroying);
    // Was not doomed and still is not: the subtree's marks stand as they are.
    if (object->mDestroying == doomed && !doomed) return;
    // Set before the children are visited, because each child reads its parent's mark. When a
    // child of a doomed object moves to the root its mark is cleared, and so are those below it,
    // except under objects that were destroyed by their own request.
    object->mDestroying = doomed;
    for (auto& child : object->mChildren) RemarkAfterMove(child.get());
}

// The three tests keep frees away from running callbacks, from a flush already under way and from
// the middle of a frame, where the passes hold lists of raw pointers.
bool World::CanFlushNow() const { return mCallbackDepth == 0 && !mFlushing && !Engine::Instance().InFrame(); }

void World::CallDisable(Component* c) {
    if (!c->mEnabledCalled) return;
    CallbackScope scope;
    // Cleared before the call, so that a callback which turns things off again does not get a
    // second OnDisable. The flag pairs the two calls: no OnDisable without an earlier OnEnable.
    c->mEnabledCalled = false;
    Invoke(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::CallAwakeEnable(Component* c) {
    if (c->mDestroying) return;
    CallbackScope scope;  // Awake may destroy its own object; free it after OnEnable is decided
    if (!c->mAwoken) {
        // Set first, so that an Awake which toggles its object does not run Awake twice.
        c->mAwoken = true;
        Invoke(c, "Awake", [c] { c->Awake(); });
    }
    // Read afresh after Awake, which may have disabled the component, destroyed it or turned its
    // object off. A disabled component on an active object still gets Awake, but no OnEnable.
    if (c->mEnabled && !c->mEnabledCalled && !c->mDestroying && c->mGameObject->activeInHierarchy()) {
        c->mEnabledCalled = true;
        Invoke(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void World::OnComponentAdded(Component* component) {
    // Counted even on an inactive object, since the counts cover inactive parts too. Awake, by
    // contrast, waits until ActivateTree reaches the object.
    SyncPassCounts(component);
    if (component->mGameObject->activeInHierarchy()) CallAwakeEnable(component);
}

void World::ActivateTree(GameObject* object) {
    for (size_t i = 0; i < object->mComponents.size(); ++i) {
        if (!object->activeInHierarchy()) return;  // a callback turned it off again
        CallAwakeEnable(object->mComponents[i].get());
    }
    for (size_t i = 0; i < object->mChildren.size(); ++i) {
        GameObject* child = object->mChildren[i].get();
        // The second test catches a callback of an earlier child that turned this branch off. A
        // child whose own flag is off stays asleep with all below it.
        if (child->mActiveSelf && child->activeInHierarchy()) ActivateTree(child);
    }
}

void World::DeactivateTree(GameObject* object) {
    ++object->mDeactivations;
    for (size_t i = 0; i < object->mComponents.size(); ++i) CallDisable(object->mComponents[i].get());
    for (size_t i = 0; i < object->mChildren.size(); ++i) {
        GameObject* child = object->mChildren[i].get();
        // A child whose own flag is off was inactive already, so it gets no callback and its
        // deactivation count does not rise.
        if (child->mActiveSelf) DeactivateTree(child);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root of the tree as it stands now and covers everything under it. An
    // object moved later under another root follows that root's mark instead.
    if (object) object->root()->mPersistent = true;
}

bool World::IsPersistent(const GameObject* object) const {
    if (!object) return false;
    while (object->mParent) object = object->mParent;
    return object->mPersistent;
}

// ---- destruction ----

void World::RunDestroyCallbacks(GameObject* object) {
    for (size_t i = 0; i < object->mComponents.size(); ++i) {
        Component* c = object->mComponents[i].get();
        // Blocks CallAwakeEnable, so a callback cannot enable a component again while it is being
        // torn down. The whole object is disabled before the first OnDestroy runs, and its
        // children follow after that.
        c->mDestroying = true;
        CallDisable(c);
    }
    for (size_t i = 0; i < object->mComponents.size(); ++i) {
        Component* c = object->mComponents[i].get();
        if (c->mAwoken) {
            c->mAwoken = false;  // OnDestroy once
            Invoke(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    for (size_t i = 0; i < object->mChildren.size(); ++i) RunDestroyCallbacks(object->mChildren[i].get());
}

void World::FreeObject(GameObject* object) {
    // Marks again, because children created under the object since Destroy was called do not carry
    // the mark yet.
    MarkDestroy(object);
    RunDestroyCallbacks(object);
    if (!Object::IsAlive(object->InstanceId())) return;
    auto owned = Detach(object);
    // `owned` frees the subtree here.
}

void World::FreeComponent(Component* component) {
    GameObject* owner = component->mGameObject;
    CallDisable(component);
    if (component->mAwoken) {
        component->mAwoken = false;
        Invoke(component, "OnDestroy", [component] { component->OnDestroy(); });
    }
    const uint64_t id = component->InstanceId();
    if (!Object::IsAlive(id) || !owner) return;
    auto& list = owner->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
    if (it == list.end()) return;
    // Takes off what the component was last counted as, not what it would want now, so the totals
    // drop by exactly what was added.
    AddPassCounts(owner, -static_cast<int>(component->mCountedForUpdate),
                  -static_cast<int>(component->mCountedForLateUpdate));
    // Taken out before it is freed, so its destructor sees the list and the
    // kept placement without it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    // `owned` keeps the component in memory to the end of the function, so the comparison still
    // holds. The list no longer contains it, and the search finds the next one.
    if (owner->mPlacement == component) owner->FindPlacement();
}

void World::FlushPending() {
    if (mFlushing) return;
    // Makes CanFlushNow false, so scopes that end inside the callbacks below cannot start a nested
    // flush.
    mFlushing = true;
    // Callbacks may destroy more, or ask for a scene: go on until all is done,
    // with a bound so two objects that keep making each other cannot hang the frame.
    for (int round = 0; round < 64; ++round) {
        if (mPendingComponents.empty() && mPendingObjects.empty() && !mHasPendingScene) break;
        // The lists are taken over before they are walked. Requests made by callbacks land in the
        // emptied members and are handled in a later round or, past the bound, in a later flush.
        auto components = std::move(mPendingComponents);
        mPendingComponents.clear();
        for (uint64_t id : components)
            if (auto* c = dynamic_cast<Component*>(Object::FindById(id))) FreeComponent(c);
        auto objects = std::move(mPendingObjects);
        mPendingObjects.clear();
        for (uint64_t id : objects)
            if (auto* o = dynamic_cast<GameObject*>(Object::FindById(id))) FreeObject(o);
        // A scene is built once no destroy is waiting, so requests left by the callbacks of this
        // round are served first.
        if (mHasPendingScene && mPendingComponents.empty() && mPendingObjects.empty()) {
            mHasPendingScene = false;
            DoLoadScene(mPendingScene);
        }
    }
    mFlushing = false;
}

void World::CleanupPass() {
    // No flush is running when this hook starts, so a flag left set by an exception that escaped
    // one must not block the frame's cleanup.
    mFlushing = false;
    FlushPending();
}

// ---- scenes ----

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : mScenes)
        if (n == name) {
            // Registering a name again replaces its builder and keeps one entry per name.
            b = std::move(builder);
            return;
        }
    mScenes.emplace_back(name, std::move(builder));
}

bool World::LoadScene(const std::string& name) {
    const bool known = std::any_of(mScenes.begin(), mScenes.end(), [&](auto& s) { return s.first == name; });
    if (!known) {
        Log::Fail("load the scene " + name, "no scene of that name is registered");
        return false;
    }
    // One scene can wait at a time: of two loads before a flush the later wins. The true result
    // means the scene was accepted, not that it has been built.
    mPendingScene = name;
    mHasPendingScene = true;
    if (CanFlushNow()) FlushPending();
    return true;
}

void World::DoLoadScene(const std::string& name) {
    for (size_t i = 0; i < mRoots.size(); ++i)
        if (!mRoots[i]->mPersistent) {
            // Sets only the mark, not a request for the object itself, so a child that a callback
            // moves to a surviving object is kept.
            MarkDestroy(mRoots[i].get());
            mPendingObjects.push_back(mRoots[i]->InstanceId());
        }
    // Ids are gathered first and freed afterwards, because freeing a root erases it from mRoots.
    // The old roots are gone before the builder runs.
    auto objects = std::move(mPendingObjects);
    mPendingObjects.clear();
    for (uint64_t id : objects)
        if (auto* o = dynamic_cast<GameObject*>(Object::FindById(id))) FreeObject(o);
    mSceneName = name;
    for (auto& [n, builder] : mScenes)
        if (n == name) {
            if (builder) {
                auto build = builder;  // the builder may register scenes
                try {
                    build(*this);
                } catch (const std::exception& e) {
                    Log::Exception("building the scene " + name + " failed: " + e.what());
                }
            }
            // Needed as well as quick: the builder may have added scenes and so moved the vector
            // this loop is walking.
            break;
        }
}

// ---- finding ----

namespace {

GameObject* FindNamed(GameObject* object, const std::string& name, bool includeInactive) {
    // Testing the object's own flag is enough, since the walk comes down from a root and has
    // already turned back at inactive ancestors. The search is depth first and returns the first
    // match in sibling order.
    if (!includeInactive && !object->activeSelf()) return nullptr;
    if (object->name() == name) return object;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (auto* found = FindNamed(object->GetChild(i), name, includeInactive)) return found;
    return nullptr;
}

GameObject* FindChainBelow(GameObject* object, const std::string& first, const std::string& rest) {
    if (!object->activeSelf()) return nullptr;
    for (size_t i = 0; i < object->childCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->activeSelf()) continue;
        if (child->name() == first) {
            // Find also matches inactive objects, hence the activity test on its result. If that
            // fails, the search goes on below this child.
            GameObject* found = child->Find(rest);
            if (found && found->activeInHierarchy()) return found;
        }
        if (auto* found = FindChainBelow(child, first, rest)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* World::FindObject(const std::string& pathOrName) const {
    std::string path = pathOrName;
    const bool absolute = !path.empty() && path.front() == '/';
    if (absolute) path.erase(0, 1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    // Three forms are told apart: "A" is looked for by name at any depth, "/A" only among the
    // roots, and "A/B" from the roots first and then from any active object named A further down.
    if (slash == std::string::npos && !absolute) return FindByName(path, false);
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (auto& root : mRoots) {
        if (root->name() != first || !root->activeSelf()) continue;
        if (rest.empty()) return root.get();
        GameObject* found = root->Find(rest);
        if (found && found->activeInHierarchy()) return found;
    }
    if (absolute) return nullptr;
    // A relative path may start below a root, the way scenes nest their
    // UI under a configuration object.
    for (auto& root : mRoots)
        if (auto* found = FindChainBelow(root.get(), first, rest)) return found;
    return nullptr;
}

GameObject* World::FindByName(const std::string& name, bool includeInactive) const {
    for (auto& root : mRoots)
        if (auto* found = FindNamed(root.get(), name, includeInactive)) return found;
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    out.reserve(mRoots.size());
    for (auto& r : mRoots) out.push_back(r.get());
    return out;
}

size_t World::ObjectCount() const {
    size_t n = 0;
    auto count = [&n](auto&& self, const GameObject* o) -> void {
        ++n;
        for (size_t i = 0; i < o->childCount(); ++i) self(self, o->GetChild(i));
    };
    for (auto& r : mRoots) count(count, r.get());
    return n;
}

// ---- frame passes ----

void World::CollectActive(GameObject* object, std::vector<std::pair<Component*, uint64_t>>& out) {
    // The id is stored beside the pointer because a callback may free a later entry. Readers must
    // ask IsAlive with the id before they touch the pointer.
    if (!object->mActiveSelf) return;
    for (auto& c : object->mComponents) out.emplace_back(c.get(), c->InstanceId());
    for (auto& child : object->mChildren) CollectActive(child.get(), out);
}

void World::AddPassCounts(GameObject* from, int update, int lateUpdate) {
    if (update == 0 && lateUpdate == 0) return;
    // Keeps the rule that an object's count is that of its own components plus its children's. An
    // updating component added three levels deep raises three objects by one.
    for (GameObject* o = from; o; o = o->mParent) {
        o->mUpdateWanted += update;
        o->mLateUpdateWanted += lateUpdate;
    }
}

void World::SyncPassCounts(Component* c) {
    if (!c->mGameObject) return;  // not attached: it stands in no count
    const bool update = UpdateWanted(*c);
    const bool lateUpdate = LateUpdateWanted(*c);
    // The difference is -1, 0 or 1, so calling this when nothing changed does no harm. It must be
    // called whenever the answer of UpdateWanted or LateUpdateWanted may have changed, as when a
    // component starts.
    const int du = static_cast<int>(update) - static_cast<int>(c->mCountedForUpdate);
    const int dl = static_cast<int>(lateUpdate) - static_cast<int>(c->mCountedForLateUpdate);
    c->mCountedForUpdate = update;
    c->mCountedForLateUpdate = lateUpdate;
    AddPassCounts(c->mGameObject, du, dl);
}

template <class Wanted>
void World::CollectFor(GameObject* object, std::vector<std::pair<Component*, uint64_t>>& out, int GameObject::*count,
                       const Wanted& wanted) {
    // Every wanted component below stands in the count, so once they are all
    // taken (or left behind an inactive child) the later children hold none.
    int left = object->*count;
    for (auto& c : object->mComponents)
        if (wanted(*c)) {
            out.emplace_back(c.get(), c->InstanceId());
            --left;
        }
    for (auto& child : object->mChildren) {
        if (left <= 0) break;
        GameObject* o = child.get();
        const int below = o->*count;
        if (below == 0) continue;
        // With a count of 3, one component of its own and a first child holding 2, nothing is left
        // and the remaining children are not visited. An inactive child is subtracted too, though
        // it is not entered.
        left -= below;
        if (o->mActiveSelf) CollectFor(o, out, count, wanted);
    }
}

void World::UpdatePass() {
#ifndef NDEBUG
    // Debug builds recount the whole tree each frame and stop at the first wrong total; a count
    // that is too low would silently skip components.
    if (const std::string wrong = PassCountMismatch(); !wrong.empty()) {
        std::fprintf(stderr, "World: the update counts went wrong: %s\n", wrong.c_str());
        std::abort();
    }
#endif
    mPassScratch.clear();
    // A table holds thousands of widgets and few of them update: only those
    // still to start or whose class updates are visited.
    const auto wanted = [](const Component& c) { return UpdateWanted(c); };
    for (auto& root : mRoots)
        if (root->mActiveSelf && root->mUpdateWanted != 0)
            CollectFor(root.get(), mPassScratch, &GameObject::mUpdateWanted, wanted);
    const auto live = [](const std::pair<Component*, uint64_t>& e) {
        return Object::IsAlive(e.second) && e.first->isActiveAndEnabled();
    };
    // Every Start runs before the first Update of the frame. Components added by these callbacks
    // are not in the list and wait for the next frame.
    for (auto& entry : mPassScratch) {
        if (!live(entry) || entry.first->mStarted) continue;
        Component* c = entry.first;
        c->mStarted = true;
        SyncPassCounts(c);  // before Start, which may free it outside a frame
        Invoke(c, "Start", [c] { c->Start(); });
    }
    for (auto& entry : mPassScratch) {
        // An entry may have been inactive in the loop above and turned on by a later Start. It has
        // not started, so it gets no Update this frame.
        if (!live(entry) || !entry.first->mStarted) continue;
        Component* c = entry.first;
        Invoke(c, "Update", [c] { c->Update(); });
    }
}

void World::LateUpdatePass() {
    mPassScratch.clear();
    const auto wanted = [](const Component& c) { return LateUpdateWanted(c); };
    for (auto& root : mRoots)
        if (root->mActiveSelf && root->mLateUpdateWanted != 0)
            CollectFor(root.get(), mPassScratch, &GameObject::mLateUpdateWanted, wanted);
    for (auto& [c, id] : mPassScratch) {
        // A component created during this frame's Update has not started yet, so its LateUpdate
        // waits until a later frame has run its Start.
        if (!Object::IsAlive(id) || !c->isActiveAndEnabled() || !c->mStarted) continue;
        Component* component = c;
        Invoke(component, "LateUpdate", [component] { component->LateUpdate(); });
    }
}

std::string World::PassCountMismatch() const {
    struct Recount {
        int update = 0;
        int lateUpdate = 0;
    };
    std::string wrong;
    auto recount = [&wrong](auto&& self, const GameObject* o) -> Recount {
        Recount n;
        for (auto& c : o->mComponents) {
            const bool update = UpdateWanted(*c), lateUpdate = LateUpdateWanted(*c);
            if (wrong.empty() && (update != c->mCountedForUpdate || lateUpdate != c->mCountedForLateUpdate))
                wrong = "a component of " + o->Path() + " is counted as " +
                        (c->mCountedForUpdate ? "updating" : "not updating") + "/" +
                        (c->mCountedForLateUpdate ? "late updating" : "not late updating");
            n.update += update;
            n.lateUpdate += lateUpdate;
        }
        for (auto& child : o->mChildren) {
            const Recount below = self(self, child.get());
            n.update += below.update;
            n.lateUpdate += below.lateUpdate;
        }
        // Compared after the children, so of several wrong totals on one branch the deepest is
        // reported, which is nearest to the cause. The first text found is kept and an empty one
        // means the counts are right.
        if (wrong.empty() && (n.update != o->mUpdateWanted || n.lateUpdate != o->mLateUpdateWanted))
            wrong = o->Path() + " keeps " + std::to_string(o->mUpdateWanted) + "/" +
                    std::to_string(o->mLateUpdateWanted) + ", its subtree holds " + std::to_string(n.update) + "/" +
                    std::to_string(n.lateUpdate);
        return n;
    };
    for (auto& root : mRoots) {
        recount(recount, root.get());
        if (!wrong.empty()) break;
    }
    return wrong;
}

void World::BroadcastApplicationPause(bool paused) {
    CallbackScope scope;
    std::vector<std::pair<Component*, uint64_t>> list;
    // Works on a snapshot, so callbacks may change the tree freely. Disabled components on active
    // objects are told too, as long as they have had Awake.
    for (auto& root : mRoots) CollectActive(root.get(), list);
    for (auto& [c, id] : list) {
        if (!Object::IsAlive(id) || !c->mAwoken || c->mDestroying) continue;
        Component* component = c;
        Invoke(component, "OnApplicationPause", [component, paused] { component->OnApplicationPause(paused); });
    }
}

void World::BroadcastApplicationQuit() {
    // Holds back frees while the listeners run; as in the pause broadcast, each entry is checked
    // again just before its call.
    CallbackScope scope;
    std::vector<std::pair<Component*, uint64_t>> list;
    for (auto& root : mRoots) CollectActive(root.get(), list);
    for (auto& [c, id] : list) {
        if (!Object::IsAlive(id) || !c->mAwoken || c->mDestroying) continue;
        Component* component = c;
        Invoke(component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
}

void World::Clear() {
    mHasPendingScene = false;
    mPendingComponents.clear();
    // Callbacks may create new roots while the old ones go, so this repeats, up to a bound.
    // Persistent objects are cleared like the rest.
    for (int round = 0; round < 16 && !mRoots.empty(); ++round) {
        ++mCallbackDepth;  // free only below, not from inside the callbacks
        std::vector<uint64_t> ids;
        for (auto& r : mRoots) ids.push_back(r->InstanceId());
        for (uint64_t id : ids)
            if (auto* o = dynamic_cast<GameObject*>(Object::FindById(id))) {
                MarkDestroy(o);
                RunDestroyCallbacks(o);
            }
        // Lowered by hand, since a CallbackScope reaching zero here could start a flush. The
        // objects are freed by the loop below instead, when the `owned` of each turn goes out of
        // scope.
        --mCallbackDepth;
        for (uint64_t id : ids)
            if (auto* o = dynamic_cast<GameObject*>(Object::FindById(id))) auto owned = Detach(o);
    }
    // Roots still there after the last round are freed without any callbacks being run for them.
    mRoots.clear();
    mPendingObjects.clear();
    mPendingComponents.clear();
    mHasPendingScene = false;
    // Registered scenes are forgotten as well, so they must be registered again before the next
    // LoadScene.
    mScenes.clear();
    mSceneName.clear();
    mCallbackDepth = 0;
    mFlushing = false;
}

}  // namespace engine
