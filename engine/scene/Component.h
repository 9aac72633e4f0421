#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;

// A behaviour attached to a GameObject. Callbacks, as the frame drives them:
// Awake once when the component first exists on an active object; OnEnable
// each time it becomes enabled on an active object; Start once before its
// first Update; Update and LateUpdate every frame while enabled and active;
// OnDisable when it stops being enabled-and-active (and before OnDestroy);
// OnDestroy at the end of the frame in which it (or its object) was
// destroyed, only if Awake ran. After Destroy it gets no more Update or
// LateUpdate. Exceptions thrown from a callback are logged at level Exception.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return mGameObject; }

    bool enabled() const { return mEnabled; }
    // Turning a component on or off runs OnEnable / OnDisable when its object is active.
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool IsDestroying() const { return mDestroying; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate do nothing but note that the class keeps
    // them, so the frame passes leave the component out from then on; an
    // override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // True only for the class that lays its object out (the UI's
    // RectTransform): the object keeps the first such component at hand, so
    // the layout's walks up the tree read a pointer instead of searching.
    virtual bool PlacesItsObject() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool mDestroying = false;
    bool mKeepsBaseUpdate = false;
    bool mKeepsBaseLateUpdate = false;
    // Whether the component stands in its objects' counts of what the Update
    // and LateUpdate passes want (World keeps both equal to what the passes test).
    bool mCountedForUpdate = false;
    bool mCountedForLateUpdate = false;
};

}  // namespace engine
