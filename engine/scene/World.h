#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// The scene: owns every GameObject, drives the component callbacks from the
// frame loop, destroys at the end of the frame and loads named scenes.
// Main thread only.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    static World& Instance();

    // A new active object, at the root or as the last child of `parent`.
    // Awake/OnEnable of components added later run as they are added.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);

    // Deferred: the object (with its subtree) or component is freed at the end
    // of the frame, after OnDisable/OnDestroy; handles read alive until then.
    // Outside a frame it happens at once.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Keeps the object's whole tree (its root) across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    // A scene by name: an empty scene when `builder` is empty.
    void RegisterScene(const std::string& name, SceneBuilder builder = {});
    // Replaces every object not kept by DontDestroyOnLoad with the named
    // scene's objects. Inside a frame it completes at the end of the frame;
    // outside it completes at once. False (and logged) for an unknown name.
    bool LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return mSceneName; }

    // "/A/B/C" from a root; "A/B/C" from a root first, else wherever the
    // chain starts; a bare name anywhere in the tree. Active objects only;
    // nullptr when none.
    GameObject* FindObject(const std::string& pathOrName) const;
    // First object with this name anywhere, inactive ones included.
    GameObject* FindByName(const std::string& name, bool includeInactive = false) const;
    // Root objects in creation order (pointers valid for the current frame).
    std::vector<GameObject*> roots() const;

    // Tells every component of every active object (the frame loop and
    // Application call these).
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Destroys everything at once (callbacks run) and forgets the scenes.
    void Clear();
    size_t ObjectCount() const;

    // Held while engine callbacks run (components, routines): a Destroy or
    // LoadScene asked outside a frame waits until the outermost scope ends,
    // so nothing is freed under a running callback.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // Recounts, for every object, the components of its subtree that the
    // Update and LateUpdate passes want and compares with the counts the
    // passes steer by: empty when all agree, else the first object that
    // differs. Debug builds check it before every Update pass.
    std::string PassCountMismatch() const;

    // Frame passes (registered as system hooks).
    void UpdatePass();
    void LateUpdatePass();
    void CleanupPass();

private:
    friend class GameObject;
    friend class Component;
    World();

    void Attach(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void MarkDestroy(GameObject* object);
    void RemarkAfterMove(GameObject* object);
    void FreeObject(GameObject* object);
    void FreeComponent(Component* component);
    void DoLoadScene(const std::string& name);
    bool CanFlushNow() const;
    void FlushPending();
    void RunDestroyCallbacks(GameObject* object);
    void CollectActive(GameObject* object, std::vector<std::pair<Component*, uint64_t>>& out);
    // The components of active objects that `wanted` says the pass must call,
    // in tree order; `count` is the subtree count kept for that pass.
    template <class Wanted>
    void CollectFor(GameObject* object, std::vector<std::pair<Component*, uint64_t>>& out, int GameObject::*count,
                    const Wanted& wanted);
    // Brings the component's place in its object's pass counts up to date
    // with its flags (after it is added, started, or found to keep a base callback).
    void SyncPassCounts(Component* component);
    static void AddPassCounts(GameObject* from, int update, int lateUpdate);
    // What each pass tests: still to start, or a class that overrides the callback.
    static bool UpdateWanted(const Component& c) { return !c.mStarted || !c.mKeepsBaseUpdate; }
    static bool LateUpdateWanted(const Component& c) { return !c.mKeepsBaseLateUpdate; }
    template <class F>
    void Invoke(Component* component, const char* what, F&& call);

    // Callbacks on state changes.
    void OnComponentAdded(Component* component);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void CallAwakeEnable(Component* component);
    void CallDisable(Component* component);

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<uint64_t> mPendingObjects;
    std::vector<uint64_t> mPendingComponents;
    std::vector<std::pair<std::string, SceneBuilder>> mScenes;
    std::string mSceneName;
    std::string mPendingScene;
    bool mHasPendingScene = false;
    std::vector<std::pair<Component*, uint64_t>> mPassScratch;
    int mCallbackDepth = 0;
    bool mFlushing = false;
};

}  // namespace engine
