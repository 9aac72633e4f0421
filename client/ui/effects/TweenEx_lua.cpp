/*
 * Declares the TweenEx component to Lua: its slots, settings and builders become script methods of
 * "poke.TweenEx". Each method is a small lambda that converts the script arguments, calls the C++
 * method of the same name and, where that method returns the component, hands it back wrapped in
 * Self. Methods that take a script callback turn the Lua reference into a std::function first and
 * return an error to the script if that fails. DeclareTweenExLua is the entry point: it registers
 * the engine classes, then runs Declare a single time.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/effects/TweenEx.h"
#include "client/ui/effects/TweenEx_lua.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/luabind/ScriptCallbacks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"

namespace poke {

namespace {

using engine::SceneArg;
using Self = SceneArg<TweenEx>;

// Settings that take a script callback: nil clears it.
template <class... A>
auto CallbackSetter(TweenEx& (TweenEx::*set)(std::function<void(A...)>), const char* what) {
    // The lambda keeps the member pointer and the name by value, so it stays usable after
    // CallbackSetter has returned. The three setters bound through it take no arguments, so A is
    // empty there and the script function is called with none.
    return [set, what](TweenEx& t, engine::LuaRef cb) -> engine::LuaResult<Self> {
        // The conversion runs before the setter. When it fails, the script gets the error and the
        // open sequence keeps the callback it had.
        auto fn = engine::ScriptCallback(std::move(cb), what);
        if (!fn) return fn.error();
        return Self{&(t.*set)(engine::ScriptFunction<A...>(fn.value()))};
    };
}

// Builds the whole method table in one chain. The C++ methods return TweenEx&, and Self{&...}
// turns that reference into a value Lua can hold, which is what makes
// t:Play(1):DOMoveX(...):SetEase(...) work in a script. Stop and StopAll return nothing, so they
// can only end such a chain. Scripts look methods up by the strings given here, so a renamed
// string breaks its callers without a compile error.
void Declare() {
    auto cls = engine::ComponentClasses::Instance().Declare<TweenEx>("poke.TweenEx");
    // A property with a getter only: scripts read slotCount as a field, and it is computed from
    // the slot list on each read.
    cls.Property("slotCount", [](TweenEx& t) { return t.SlotCount(); })
        // Slots.
        .Method("Play", [](TweenEx& t, int index) { return Self{&t.Play(index)}; })
        .Method("Stop", [](TweenEx& t, int index) { t.Stop(index); })
        .Method("StopAll", [](TweenEx& t) { t.StopAll(); })
        // Settings of the open sequence.
        .Method("SetLoops", [](TweenEx& t, int count, int type) { return Self{&t.SetLoops(count, type)}; })
        .Method("SetUpdate", [](TweenEx& t, bool b) { return Self{&t.SetUpdate(b)}; })
        .Method("SetEase", [](TweenEx& t, int ease) { return Self{&t.SetEase(ease)}; })
        .Method("SetRelative", [](TweenEx& t) { return Self{&t.SetRelative()}; })
        .Method("SetAutoKill", [](TweenEx& t, bool b) { return Self{&t.SetAutoKill(b)}; })
        .Method("SetDelay", [](TweenEx& t, float time) { return Self{&t.SetDelay(time)}; })
        .Method("OnStepComplete", CallbackSetter(&TweenEx::OnStepComplete, "OnStepComplete"))
        .Method("OnComplete", CallbackSetter(&TweenEx::OnComplete, "OnComplete"))
        .Method("OnUpdate", CallbackSetter(&TweenEx::OnUpdate, "OnUpdate"))
        .Method("DOComplete", [](TweenEx& t) { return Self{&t.DOComplete()}; })
        // Moves, paths and rotations.
        .Method("DOMoveX", [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOMoveX(v, time, b)}; })
        .Method("DOMoveY", [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOMoveY(v, time, b)}; })
        .Method("DOMoveZ", [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOMoveZ(v, time, b)}; })
        .Method("DOMove",
                [](TweenEx& t, glm::vec3 pos, float time, bool b) { return Self{&t.DOMove(pos, time, b)}; })
        .Method("DoPath",
                [](TweenEx& t, std::vector<glm::vec3> path, float time) { return Self{&t.DoPath(path, time)}; })
        .Method("DoLocalRotate",
                [](TweenEx& t, glm::vec3 value, float time) { return Self{&t.DoLocalRotate(value, time)}; })
        .Method("DoRotate", [](TweenEx& t, glm::vec3 value, float time) { return Self{&t.DoRotate(value, time)}; })
        .Method("ShakeTrans",
                [](TweenEx& t, SceneArg<engine::RectTransform> trans, float duration, glm::vec3 strength) {
                    // SceneArg unwraps to a plain pointer for the C++ call. The object shaken is
                    // the one passed in, not necessarily the one the component sits on.
                    return Self{&t.ShakeTrans(trans.get(), duration, strength)};
                })
        .Method("DOLocalMoveX",
                [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOLocalMoveX(v, time, b)}; })
        .Method("DOLocalMoveY",
                [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOLocalMoveY(v, time, b)}; })
        .Method("DOLocalMoveZ",
                [](TweenEx& t, float v, float time, bool b) { return Self{&t.DOLocalMoveZ(v, time, b)}; })
        .Method("DOLocalMove",
                [](TweenEx& t, glm::vec3 pos, float time, bool b) { return Self{&t.DOLocalMove(pos, time, b)}; })
        .Method("DOAnchorPos",
                [](TweenEx& t, glm::vec2 pos, float time, bool b) { return Self{&t.DOAnchorPos(pos, time, b)}; })
        .Method("DoJump",
                [](TweenEx& t, glm::vec3 pos, float time, bool b, float power, int jumps) {
                    // The script order is position, time, flag, power, jump count, the same as in
                    // C++. Power is a float and the count an int, so swapping them would still
                    // compile here through implicit conversion.
                    return Self{&t.DoJump(pos, time, b, power, jumps)};
                })
        .Method("DOLocalJump",
                [](TweenEx& t, glm::vec3 pos, float time, bool b, float power, int jumps) {
                    return Self{&t.DOLocalJump(pos, time, b, power, jumps)};
                })
        // Scales and sizes.
        .Method("DoScale", [](TweenEx& t, float v, float time) { return Self{&t.DoScale(v, time)}; })
        .Method("DOScaleX", [](TweenEx& t, float v, float time) { return Self{&t.DOScaleX(v, time)}; })
        .Method("DOScaleY", [](TweenEx& t, float v, float time) { return Self{&t.DOScaleY(v, time)}; })
        .Method("DOScaleZ", [](TweenEx& t, float v, float time) { return Self{&t.DOScaleZ(v, time)}; })
        .Method("DOSizeDelta", [](TweenEx& t, glm::vec2 v, float time) { return Self{&t.DOSizeDelta(v, time)}; })
        // Fades, text and shakes.
        .Method("DoImgFade", [](TweenEx& t, float a, float time) { return Self{&t.DoImgFade(a, time)}; })
        .Method("DoTextFade", [](TweenEx& t, float a, float time) { return Self{&t.DoTextFade(a, time)}; })
        .Method("DoParentFade", [](TweenEx& t, float a, float time) { return Self{&t.DoParentFade(a, time)}; })
        .Method("DoSprFade", [](TweenEx& t, float a, float time) { return Self{&t.DoSprFade(a, time)}; })
        .Method("DoMeshMaterialFade",
                [](TweenEx& t, SceneArg<engine::Graphic> mesh, float a, float time, std::string key) {
                    // The mesh may be left out according to the contract in TweenEx, which then
                    // picks the first graphic under the object, so the pointer is passed on
                    // without a check here.
                    return Self{&t.DoMeshMaterialFade(mesh.get(), a, time, key)};
                })
        .Method("DOLookAt",
                [](TweenEx& t, glm::vec3 pos, float time, int flags, glm::vec3 up) {
                    // The last argument is the up direction, which the C++ declaration calls
                    // targetpos. The flags add up: 12 is 4 + 8 and drops y and z from the
                    // direction looked in, leaving x.
                    return Self{&t.DOLookAt(pos, time, flags, up)};
                })
        .Method("DoText", [](TweenEx& t, std::string text, float dur) { return Self{&t.DoText(text, dur)}; })
        .Method("ShakePosition",
                [](TweenEx& t, float dur, float strength, int vibrato, float randomness, bool fadeout) {
                    return Self{&t.ShakePosition(dur, strength, vibrato, randomness, fadeout)};
                })
        .Method("ShadeRotation",
                [](TweenEx& t, float dur, float strength, int vibrato, float randomness, bool fadeout) {
                    // The script name has the same spelling as the C++ method, ShadeRotation, and
                    // scripts must use it in that form.
                    return Self{&t.ShadeRotation(dur, strength, vibrato, randomness, fadeout)};
                })
        // Rolls of numbers, sliders and scroll views.
        .Method("DOScrollRectMove",
                [](TweenEx& t, SceneArg<engine::ScrollRect> scroll, glm::vec2 pos) {
                    // This move joins no sequence, so settings chained after it still apply to the
                    // open sequence and not to the scroll.
                    return Self{&t.DOScrollRectMove(scroll.get(), pos)};
                })
        .Method("DOToRiseNum",
                [](TweenEx& t, int from, int to, float time, engine::LuaRef cb) -> engine::LuaResult<Self> {
                    // Checked before the tween is made, so a callback that cannot be converted
                    // starts nothing and the script gets the error instead of the component.
                    auto fn = engine::ScriptCallback(std::move(cb), "DOToRiseNum");
                    if (!fn) return fn.error();
                    // ScriptFunction<int> matches the std::function<void(int)> of DOToRiseNum, so
                    // the script receives whole numbers. DOSliderMove below uses float for the
                    // same reason.
                    return Self{&t.DOToRiseNum(from, to, time, engine::ScriptFunction<int>(fn.value()))};
                })
        .Method("DOSliderMove",
                [](TweenEx& t, float from, float to, float time, engine::LuaRef cb) -> engine::LuaResult<Self> {
                    // Takes the same early exit as DOToRiseNum; the name passed along tells which
                    // method the callback was meant for.
                    auto fn = engine::ScriptCallback(std::move(cb), "DOSliderMove");
                    if (!fn) return fn.error();
                    return Self{&t.DOSliderMove(from, to, time, engine::ScriptFunction<float>(fn.value()))};
                });
}

}  // namespace

void DeclareTweenExLua() {
    // The engine classes go first because the methods declared here take RectTransform, Graphic
    // and ScrollRect arguments. This call is made each time, outside the guard below.
    engine::RegisterEngineClasses();
    // The initializer of a function-local static runs once, so a second call skips Declare and the
    // class is not declared twice.
    static const bool declared = (Declare(), true);
    (void)declared;
}

}  // namespace poke
