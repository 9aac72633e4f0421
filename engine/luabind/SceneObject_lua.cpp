// Scene objects, components, rect transforms and cameras for scripts.
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/lua/LuaClass.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/ComponentMembers_lua.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/lua/LuaResult.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Euler.h"
#include "engine/scene/Layers.h"
#include "engine/ui/BoxCollider.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"

namespace engine::detail {

namespace {

// Builds the full script name from the shared prefix: "Camera" becomes "engine.Camera". The same
// names are used to find a class again when a userdata is read back.
std::string Name(const char* shortName) {
    return std::string(kEngineLuaPrefix) + shortName;
}

// A mapping the camera cannot make is a Lua error with its reason.
template <class T>
LuaResult<T> Raised(Result<T> r) {
    // Only the message text crosses over to the script. On success the value is moved out of `r`,
    // which must not be read afterwards.
    if (!r) return LuaError{r.error().message, {}};
    return std::move(r).value();
}

// Declared directly as a LuaClass, not through ComponentClasses, because a GameObject is not a
// component; PushSceneObject looks it up on its own path. It carries `gameObject` and `transform`
// like the components do, so a script can use either kind of value the same way. Reading `layer`
// gives this object's layer, while writing it goes through the recursive setter and so reaches the
// children too. `Destroy` hands the object to the world, and script values for it read as
// destroyed once it is freed.
void DeclareGameObject() {
    LuaClass<GameObject>(Name("GameObject"))
        .Property(
            "name", [](GameObject& o) { return o.name(); },
            [](GameObject& o, std::string n) { o.SetName(n); })
        .Property("activeSelf", [](GameObject& o) { return o.activeSelf(); })
        .Property("activeInHierarchy", [](GameObject& o) { return o.activeInHierarchy(); })
        .Property("gameObject", [](GameObject& o) { return SceneArg<GameObject>{&o}; })
        .Property("transform", [](GameObject& o) { return SceneArg<RectTransform>{RectTransform::Of(&o)}; })
        .Property("parent", [](GameObject& o) { return SceneArg<GameObject>{o.parent()}; })
        .Property("childCount", [](GameObject& o) { return static_cast<int64_t>(o.childCount()); })
        .Property(
            "layer", [](GameObject& o) { return Layers::LayerOf(&o); },
            [](GameObject& o, int layer) { Layers::SetLayerRecursively(&o, layer); })
        .Property("instanceId", [](GameObject& o) { return static_cast<int64_t>(o.InstanceId()); })
        .Method("SetActive", [](GameObject& o, bool on) { o.SetActive(on); })
        // 0-based, nil past the end.
        .Method("GetChild",
                [](GameObject& o, int64_t i) {
                    // The sign is tested before the cast because size_t has no negatives: -1 would
                    // turn into the largest index there is.
                    return SceneArg<GameObject>{i < 0 ? nullptr : o.GetChild(static_cast<size_t>(i))};
                })
        .Method("Find", [](GameObject& o, std::string path) { return SceneArg<GameObject>{o.Find(path)}; })
        .Method("SetParent",
                [](GameObject& o, SceneArg<GameObject> parent) { return o.SetParent(parent.get()); })
        .Method("Destroy", [](GameObject& o) { World::Instance().Destroy(&o); });
}

// Vector properties cross the stack as fresh tables. Changing a field of a table that was read, as
// in `t.pivot.x = 0`, alters only that table; a script must assign the whole vector back for the
// transform to change. The vec2 setters read just x and y, so a z in the assigned table is
// ignored. `localEulerAngles` is converted from and to the stored quaternion, so angles read back
// can differ from those written while describing the same rotation.
void DeclareRectTransform() {
    auto cls = ComponentClasses::Instance().Declare<RectTransform>(Name("RectTransform"));
    ComponentMembers(cls)
        .Property(
            "anchoredPosition", [](RectTransform& t) { return t.anchoredPosition; },
            [](RectTransform& t, glm::vec2 v) { t.anchoredPosition = v; })
        .Property(
            "sizeDelta", [](RectTransform& t) { return t.sizeDelta; },
            [](RectTransform& t, glm::vec2 v) { t.sizeDelta = v; })
        .Property(
            "pivot", [](RectTransform& t) { return t.pivot; },
            [](RectTransform& t, glm::vec2 v) { t.pivot = v; })
        .Property(
            "anchorMin", [](RectTransform& t) { return t.anchorMin; },
            [](RectTransform& t, glm::vec2 v) { t.anchorMin = v; })
        .Property(
            "anchorMax", [](RectTransform& t) { return t.anchorMax; },
            [](RectTransform& t, glm::vec2 v) { t.anchorMax = v; })
        .Property(
            "localPosition", [](RectTransform& t) { return t.localPosition(); },
            [](RectTransform& t, glm::vec3 v) { t.SetLocalPosition(v); })
        .Property(
            "position", [](RectTransform& t) { return t.position(); },
            [](RectTransform& t, glm::vec3 v) { t.SetPosition(v); })
        .Property(
            "localScale", [](RectTransform& t) { return t.localScale; },
            [](RectTransform& t, glm::vec3 v) { t.localScale = v; })
        .Property(
            "localEulerAngles",
            [](RectTransform& t) { return EulerFromQuat(t.localRotation); },
            [](RectTransform& t, glm::vec3 v) { t.localRotation = QuatFromEuler(v); })
        .Property("rect", [](RectTransform& t) { return t.rect(); })
        .Property("parent", [](RectTransform& t) { return SceneArg<RectTransform>{t.parentRect()}; })
        .Property("childCount",
                  [](RectTransform& t) { return static_cast<int64_t>(t.gameObject()->childCount()); })
        .Method("GetChild",
                [](RectTransform& t, int64_t i) {
                    // Same index rule as GameObject's GetChild, but the result is the child's
                    // transform. A null from either step is pushed as nil.
                    GameObject* child = i < 0 ? nullptr : t.gameObject()->GetChild(static_cast<size_t>(i));
                    return SceneArg<RectTransform>{RectTransform::Of(child)};
                })
        .Method("SetParent",
                [](RectTransform& t, SceneArg<GameObject> parent) {
                    // Moves the owning object, not the component. The argument may be an object or
                    // any component, such as another transform, since SceneArg resolves a
                    // component to its object. Nil and a destroyed parent both arrive as null.
                    return t.gameObject()->SetParent(parent.get());
                })
        .Method("TransformPoint", [](RectTransform& t, glm::vec3 p) { return t.TransformPoint(p); })
        .Method("InverseTransformPoint",
                [](RectTransform& t, glm::vec3 p) { return t.InverseTransformPoint(p); });
}

// The four mapping methods go through Raised, so a script sees either a plain value or a Lua
// error, never a half-valid point. The points are {x, y, z} tables, where a missing z counts as 0;
// ScreenPointToRay takes only x and y and returns a table with `origin` and `direction`.
// `orthographicSize` and `fieldOfView` are stored as given, with no range check here.
void DeclareCamera() {
    auto cls = ComponentClasses::Instance().Declare<Camera>(Name("Camera"));
    ComponentMembers(cls)
        .Property(
            "position", [](Camera& c) { return c.position(); }, [](Camera& c, glm::vec3 v) { c.SetPosition(v); })
        .Property(
            "orthographic", [](Camera& c) { return c.orthographic; },
            [](Camera& c, bool v) { c.orthographic = v; })
        .Property(
            "orthographicSize", [](Camera& c) { return c.orthographicSize; },
            [](Camera& c, float v) { c.orthographicSize = v; })
        .Property(
            "fieldOfView", [](Camera& c) { return c.fieldOfView; },
            [](Camera& c, float v) { c.fieldOfView = v; })
        .Method("WorldToScreenPoint", [](Camera& c, glm::vec3 p) { return Raised(c.WorldToScreenPoint(p)); })
        .Method("ScreenToWorldPoint", [](Camera& c, glm::vec3 p) { return Raised(c.ScreenToWorldPoint(p)); })
        .Method("WorldToViewportPoint", [](Camera& c, glm::vec3 p) { return Raised(c.WorldToViewportPoint(p)); })
        .Method("ScreenPointToRay", [](Camera& c, glm::vec2 p) { return Raised(c.ScreenPointToRay(p)); });
}

// `speed` is written straight to the field with no range check. `Play` passes the state name on
// and returns nothing to the script.
void DeclareAnimator() {
    auto cls = ComponentClasses::Instance().Declare<Animator>(Name("Animator"));
    ComponentMembers(cls)
        .Property(
            "speed", [](Animator& a) { return a.speed; }, [](Animator& a, float v) { a.speed = v; })
        .Method("Play", [](Animator& a, std::string state) { a.Play(state); });
}

// `center` and `size` are plain vec3 fields, so the whole-vector assignment rule of the rect
// transform applies: `b.size = {1, 2}` stores (1, 2, 0), because the missing z becomes 0.
void DeclareBoxCollider() {
    auto cls = ComponentClasses::Instance().Declare<BoxCollider>(Name("BoxCollider"));
    ComponentMembers(cls)
        .Property(
            "center", [](BoxCollider& b) { return b.center; }, [](BoxCollider& b, glm::vec3 v) { b.center = v; })
        .Property(
            "size", [](BoxCollider& b) { return b.size; }, [](BoxCollider& b, glm::vec3 v) { b.size = v; });
}

}  // namespace

// Runs after the widget classes. A component whose exact type is not bridged is shown as the
// nearest declared class, and that search depends on the order of declaration, so a new component
// class belongs above the Component declaration at the end.
void RegisterSceneObjectClasses() {
    DeclareGameObject();
    DeclareRectTransform();
    DeclareCamera();
    DeclareBoxCollider();
    DeclareAnimator();
    // Last: any other component is at least a Component.
    auto cls = ComponentClasses::Instance().Declare<Component>(Name("Component"), false);
    // Gives the fallback class the shared members, so a component of an unbridged type still
    // offers its object, transform, name and enabled switch.
    ComponentMembers(cls);
}

}  // namespace engine::detail
