// The special images and effects for Lua-written views: each is a class
// "poke.<name>" that LuaHelper.GetComponent and AddComponent know by that
// name, and the static operations sit in the library table of the same name
// (poke.goldFlyEffect.OpenGoldFlyEffect(), poke.BlurImageEffect.Get(raw),
// poke.LinkImageText.funLoadSprite = function(name) ... end).
#include <cmath>
#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/glue/toolbox/LuaHelper.h"
#include "client/glue/toolbox/ToolboxSprites.h"
#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/Rotate.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/assets/Asset.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/ComponentMembers_lua.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/luabind/ScriptCallbacks.h"
#include "engine/ui/widgets/RawImage.h"

namespace poke {

namespace {

using engine::SceneArg;
using engine::detail::ComponentMembers;

// The "poke." prefix is added here, so callers pass the bare name: "goldFlyEffect" is declared as
// "poke.goldFlyEffect". That full string is the key scripts must use for the component.
template <class T>
engine::LuaClass<T> Declare(const char* name) {
    return engine::ComponentClasses::Instance().Declare<T>(std::string("poke.") + name);
}

// Adds the colour and raycast members on top of the common component members, for any T that has
// color(), SetColor() and a raycastTarget field. It hands the class back so that the caller can go
// on chaining, as DeclareImages does for CircleImage and LinkImageText.
template <class T>
engine::LuaClass<T>& LookMembers(engine::LuaClass<T>& cls) {
    return ComponentMembers(cls)
        .Property(
            "color", [](T& g) { return g.color(); }, [](T& g, engine::Color c) { g.SetColor(c); })
        .Property(
            "raycastTarget", [](T& g) { return g.raycastTarget; }, [](T& g, bool on) { g.raycastTarget = on; });
}

// The setters here only store their value; none of them calls CreateFrame or Play, which scripts
// reach as methods of their own. frameCount and currentFrame have no setter and so are read-only.
void DeclareFrameAnimation() {
    auto cls = Declare<FrameAnimation>(FrameAnimation::kTypeName);
    ComponentMembers(cls)
        .Property(
            "path", [](FrameAnimation& a) { return a.path; }, [](FrameAnimation& a, std::string v) { a.path = std::move(v); })
        .Property(
            "mFormatStr", [](FrameAnimation& a) { return a.mFormatStr; },
            [](FrameAnimation& a, std::string v) { a.mFormatStr = std::move(v); })
        .Property(
            "mClampIndex", [](FrameAnimation& a) { return glm::vec2(a.mClampIndex); },
            [](FrameAnimation& a, glm::vec2 v) -> engine::LuaResult<void> {
                // Scripts hand the range over as a vector of floats while the field holds
                // integers, so both ends are tested for being whole before they are converted.
                const double first = std::floor(v.x), last = std::floor(v.y);
                // The range runs from x to y and neither end may be negative. (2, 5) is accepted,
                // (3, 3) is accepted as a single index, (5, 2) fails on order and (1.5, 3) fails
                // because floor gives 1. A NaN fails too, since it compares unequal even to
                // itself. A refused value leaves the old range in place.
                if (first != v.x || last != v.y || first < 0 || last < first ||
                    last - first > FrameAnimation::kMaxFrames)
                    return engine::LuaError{"mClampIndex: whole frame numbers from x to y expected", {}};
                // The assignment comes after the whole check, so the two ends change together or
                // not at all.
                a.mClampIndex = {static_cast<int>(first), static_cast<int>(last)};
                return {};
            })
        .Property(
            "mTotalTime", [](FrameAnimation& a) { return a.mTotalTime; }, [](FrameAnimation& a, float v) { a.mTotalTime = v; })
        .Property(
            "mPlayOnCreate", [](FrameAnimation& a) { return a.mPlayOnCreate; },
            [](FrameAnimation& a, bool v) { a.mPlayOnCreate = v; })
        .Property("frameCount", [](FrameAnimation& a) { return static_cast<int64_t>(a.mFrames_.size()); })
        .Property("currentFrame", [](FrameAnimation& a) { return a.CurrentFrame(); })
        .Method("Play", [](FrameAnimation& a) { a.Play(); })
        .Method("CreateFrame", [](FrameAnimation& a) { a.CreateFrame(); });
}

// Scripts can read the animation time and the number of coins but not set them; a flight gets its
// values through InitData.
void DeclareCoinFlight() {
    auto cls = Declare<goldFlyEffect>("goldFlyEffect");
    ComponentMembers(cls)
        .Property("mAnimationTime", [](goldFlyEffect& g) { return g.mAnimationTime; })
        .Property("coinCount", [](goldFlyEffect& g) { return static_cast<int64_t>(g.goldsTrans.size()); })
        .Method("InitData",
                [](goldFlyEffect& g, glm::vec3 from, glm::vec3 to, SceneArg<engine::GameObject> parent, float time,
                   engine::LuaRef done) -> engine::LuaResult<void> {
                    // Both the callback and the parent are checked before InitData runs, so a call
                    // with a bad argument returns an error and leaves the effect untouched.
                    auto cb = engine::ScriptCallback(std::move(done), "InitData");
                    if (!cb) return cb.error();
                    if (!parent) return engine::LuaError{"InitData: a parent object expected", {}};
                    // cb.value() is a shared handle to the script's function; ScriptFunction<>
                    // wraps it as a callback that takes no arguments.
                    g.InitData(from, to, parent.get(), time, engine::ScriptFunction<>(cb.value()));
                    return {};
                })
        .Method("Release", [](goldFlyEffect& g) { g.Release(); });
}

// CircleImage and LinkImageText get the colour and raycast members through LookMembers, while
// BlurImageEffect and Rotate get only the common component members.
void DeclareImages() {
    auto blur = Declare<BlurImageEffect>(BlurImageEffect::kTypeName);
    ComponentMembers(blur)
        .Property("busy", [](BlurImageEffect& b) { return b.busy(); })
        .Method("ShowEffect",
                [](BlurImageEffect& b, SceneArg<engine::GameObject> needHide) { b.ShowEffect(needHide.get()); });

    auto circle = Declare<CircleImage>(CircleImage::kTypeName);
    // An image without a sprite reads as an empty spriteName, so scripts need no nil check before
    // comparing it.
    LookMembers(circle)
        .Property("spriteName", [](CircleImage& i) { return i.sprite() ? i.sprite()->name : std::string(); })
        .Method("SetNativeSize", [](CircleImage& i) { i.SetNativeSize(); });

    auto rotate = Declare<Rotate>(Rotate::kTypeName);
    ComponentMembers(rotate).Property("angleY", [](Rotate& r) { return r.angleY(); });

    auto links = Declare<LinkImageText>(LinkImageText::kTypeName);
    LookMembers(links)
        .Property(
            "text", [](LinkImageText& t) { return t.text(); },
            [](LinkImageText& t, std::string s) { t.SetText(std::move(s)); })
        .Property("outputText", [](LinkImageText& t) { return t.outputText(); })
        .Property("pictureCount", [](LinkImageText& t) { return static_cast<int64_t>(t.quads().size()); })
        .Method("SetOnHrefClick", [](LinkImageText& t, engine::LuaRef fn) -> engine::LuaResult<void> {
            // A value that ScriptCallback refuses returns its error here, before SetOnHrefClick is
            // reached, so the handler set earlier stays in force.
            auto cb = engine::ScriptCallback(std::move(fn), "SetOnHrefClick");
            if (!cb) return cb.error();
            t.SetOnHrefClick(engine::ScriptFunction<std::string>(cb.value()));
            return {};
        });
}

void DeclareClasses() {
    DeclareFrameAnimation();
    DeclareCoinFlight();
    DeclareImages();
}

// The picture a script's funLoadSprite gives for `name`: a sprite asset or a
// texture; anything else, or a failing script, leaves the picture empty.
std::shared_ptr<engine::Sprite> ScriptSprite(const std::shared_ptr<engine::LuaRef>& fn, const std::string& name) {
    // The function is called anew for each picture asked for; nothing is cached here.
    auto got = fn->Call<engine::LuaRef>(name);
    if (!got) return nullptr;  // the state's error hook has it
    // An invalid result gives an empty picture without a warning, unlike a value of the wrong
    // type, which is logged below.
    if (!got->IsValid()) return nullptr;
    // Two tests are needed: the value must convert to a sprite asset, and the pointer it holds
    // must not be null. Once both hold, FromAsset's answer is final, so an unloaded asset gives
    // null here without trying the texture branch or logging.
    if (auto sprite = got->As<std::shared_ptr<engine::SpriteAsset>>(); sprite && *sprite)
        return ToolboxSprites::FromAsset(*sprite);
    // A bare texture carries no pivot of its own, so it is shown whole with the pivot at its
    // centre.
    if (auto texture = got->As<std::shared_ptr<engine::Texture>>(); texture && *texture)
        return ToolboxSprites::WholeTexture(*texture, {0.5f, 0.5f});
    CustomDebug::LogWarning("failed to load the picture " + name + ": funLoadSprite gave no sprite or texture");
    return nullptr;
}

// Reading and assigning funLoadSprite on the library table goes through
// these; other fields are plain.
constexpr const char* kFunLoadSpriteField = R"(
local lib, set = ...
local held
return setmetatable(lib, {
    __index = function(_, k) if k == 'funLoadSprite' then return held end end,
    __newindex = function(t, k, v)
        if k ~= 'funLoadSprite' then rawset(t, k, v) return end
        set(v)
        held = v
    end,
}))";

}  // namespace

// Works on two levels: the component classes are declared once for the process, while the library
// tables are built again for each state passed in. A closed state is left alone and does not use
// up the one-time declaration.
void RegisterToolboxEffects(engine::LuaState& state) {
    if (!state.IsOpen()) return;
    engine::RegisterEngineClasses();
    // The static's initializer runs DeclareClasses on the first call that gets this far and is
    // skipped afterwards; the comma expression merely supplies a value to store.
    static const bool declared = (DeclareClasses(), true);
    (void)declared;

    engine::LuaRef poke = state.Library("poke");

    engine::LuaRef flight = state.NewTable();
    // The result is wrapped in SceneArg, the same type that scene objects use when they come in as
    // arguments.
    state.SetFunction(flight, "OpenGoldFlyEffect",
                      [] { return SceneArg<goldFlyEffect>{goldFlyEffect::OpenGoldFlyEffect()}; });
    poke.Set("goldFlyEffect", flight);

    engine::LuaRef blur = state.NewTable();
    state.SetFunction(blur, "Get", [](SceneArg<engine::RawImage> raw) {
        return SceneArg<BlurImageEffect>{BlurImageEffect::Get(raw.get())};
    });
    poke.Set("BlurImageEffect", blur);

    engine::LuaRef links = state.NewTable();
    // This is the `set` that the Lua chunk calls on each assignment to funLoadSprite. It turns the
    // script's value into the C++ hook, or returns an error and keeps the present hook.
    engine::LuaRef set = state.MakeFunction("funLoadSprite", [](engine::LuaRef fn) -> engine::LuaResult<void> {
        auto cb = engine::ScriptCallback(std::move(fn), "funLoadSprite");
        if (!cb) return cb.error();
        // An accepted but empty callback means the script cleared the field, so the hook is
        // removed rather than wrapped around nothing.
        if (!cb.value()) {
            LinkImageText::funLoadSprite = nullptr;
            return {};
        }
        // The lambda shares ownership of the function handle, which keeps it alive for as long as
        // the hook is set. The hook is a static member, so the latest assignment serves every
        // LinkImageText.
        LinkImageText::funLoadSprite = [held = cb.value()](const std::string& name) { return ScriptSprite(held, name); };
        return {};
    });
    // The chunk receives `links` and `set` as its `...`. It never stores funLoadSprite in the
    // table itself, because __newindex fires only for absent keys and a stored value would let
    // later assignments bypass `set`. `held` changes after `set` returns, so if that call raises,
    // reads still give the previous function.
    if (auto field = state.Load(kFunLoadSpriteField, "=funLoadSprite"); field) {
        auto made = field->Call<engine::LuaRef>(links, set);
        if (!made) CustomDebug::LogError("failed to bind funLoadSprite: " + made.error().message);
    } else {
        CustomDebug::LogError("failed to bind funLoadSprite: " + field.error().message);
    }
    // The table is published even when the binding above failed; the failure is only logged, and
    // the rest of the library stays usable.
    poke.Set("LinkImageText", links);
}

}  // namespace poke
