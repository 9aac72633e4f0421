#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

// A named object in the scene tree. Created and destroyed through World; it
// owns its components and its children. Main thread only.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    // --- tree ---
    GameObject* parent() const { return mParent; }
    // Moves the object under `parent` (nullptr: to the root), as the last
    // child. Refused (false) when it would put an object under itself. An
    // object taken out of a subtree whose destroy is pending survives it
    // (unless it was destroyed itself); one put into such a subtree goes with it.
    bool SetParent(GameObject* parent);
    size_t childCount() const { return mChildren.size(); }
    GameObject* GetChild(size_t index) const;
    // Children in order (pointers valid for the current frame).
    std::vector<GameObject*> children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The object at the top of this one's tree.
    GameObject* root();
    // A child by relative path "a/b/c", inactive ones included; nullptr if none.
    GameObject* Find(const std::string& path) const;
    // "Root/Child/This".
    std::string Path() const;

    // --- activity ---
    // Turning an object off runs OnDisable on its subtree's enabled
    // components and stops the routines started on them; turning it on runs
    // Awake/OnEnable as needed.
    void SetActive(bool active);
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    bool IsDestroying() const { return mDestroying; }
    // Goes up each time the object stops being active in the hierarchy
    // (routines use it to die with a deactivation).
    uint64_t DeactivationCount() const { return mDeactivations; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // A component by the full class name it was registered under
    // ("poke.AudioMgr"); nullptr when no such name is registered.
    Component* AddComponent(const std::string& className);

    // Components read as present until the end of the frame they were destroyed in.
    template <class T>
    T* GetComponent() const {
        for (auto& c : mComponents) {
            Component* raw = c.get();
            // The exact class is the common case and far cheaper to tell than a cast through the hierarchy.
            // By address: comparing type_info compares names on a mismatch, and the cast below
            // still finds the class should it have two type_info objects.
            if constexpr (std::is_base_of_v<Component, T>)
                if (&typeid(*raw) == &typeid(T)) return static_cast<T*>(raw);
            if (auto* t = dynamic_cast<T*>(raw)) return t;
        }
        return nullptr;
    }
    Component* GetComponent(const std::string& className) const;
    // The first component that lays the object out (its RectTransform), as
    // GetComponent would find it, kept as components come and go.
    Component* placement() const { return mPlacement; }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : mChildren)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Every component, in the order added.
    std::vector<Component*> components() const;

    // Enables every behaviour on this object.
    void EnableAllComponents();

    // Marks the object (and its subtree) for destroy at the end of the frame.
    void Destroy();

    Handle<GameObject> handle() { return Handle<GameObject>(this); }

private:
    friend class World;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // Looks for the placing component again once the kept one has gone.
    void FindPlacement();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : mChildren) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string mName;
    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Component* mPlacement = nullptr;
    bool mActiveSelf = true;
    bool mDestroying = false;        // pending destroy, its own or its subtree's
    bool mDestroyRequested = false;  // Destroy was asked for this object itself
    bool mPersistent = false;
    uint64_t mDeactivations = 0;
    // Components in this subtree (itself included, inactive parts too) that
    // the Update and LateUpdate passes want; the passes skip a subtree whose
    // count is 0 instead of walking the thousands of widgets that never update.
    int mUpdateWanted = 0;
    int mLateUpdateWanted = 0;
};

}  // namespace engine
