#include <any>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/glue/toolbox/LuaHelper.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIBase.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/assets/Asset.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/luabind/ScriptCallbacks.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollRect.h"

namespace poke {

namespace {

using engine::SceneArg;
using Object = SceneArg<engine::GameObject>;
using Transform = SceneArg<engine::RectTransform>;

using engine::CallScript;

std::vector<SceneArg<engine::Component>> AsList(const std::vector<engine::Component*>& found) {
    std::vector<SceneArg<engine::Component>> out;
    out.reserve(found.size());
    for (auto* c : found) out.push_back({c});
    return out;
}

// A class argument: a class (its full name, as GetClassType gives it) or a class name.
using ClassArg = std::optional<std::string>;

// The lobby session reads as destroyed once it is released (at logout),
// also when the next session happens to take the same memory.
bool LobbyAlive(uint64_t generation) {
    return generation != 0 && GameLobby::InstanceGeneration() == generation;
}

void DeclareToolboxClasses() {
    // What scripts do with the session: send bodies they encoded.
    if (!engine::LuaClassRegistry::Instance().Find(std::type_index(typeid(GameLobby)))) {
        engine::LuaClass<GameLobby>("poke.GameLobby")
            .Method("SendNetMsg",
                    [](GameLobby& l, uint16_t id, std::string bytes) { l.SendNetMsg(id, std::move(bytes)); });
    }
    engine::LuaClass<ButtonWarp>("poke.ButtonWarp")
        .Method("SetBtnState",
                [](ButtonWarp& b, int state) -> engine::LuaResult<void> {
                    if (state != ButtonWarp::eNormal && state != ButtonWarp::eDisable)
                        return engine::LuaError{"no button state " + std::to_string(state), {}};
                    b.SetBtnState(static_cast<ButtonWarp::eBtnState>(state));
                    return {};
                })
        .Property(
            "mAudioKey", [](ButtonWarp& b) { return b.mAudioKey(); },
            [](ButtonWarp& b, int k) { b.mAudioKey(k); })
        .Property(
            "mDisableStr", [](ButtonWarp& b) { return b.mDisableStr(); },
            [](ButtonWarp& b, std::string s) { b.mDisableStr(std::move(s)); })
        .Property("mState", [](ButtonWarp& b) { return static_cast<int>(b.mState()); })
        .Property("mOb", [](ButtonWarp& b) { return Object{b.mOb()}; });
}

// The asset value at `index`: a texture, a sprite asset, another value, or nil.
struct AssetValue {
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::SpriteAsset> sprite;
    bool present = false;
};

AssetValue ReadAsset(lua_State* L, int index) {
    AssetValue v;
    v.present = !lua_isnoneornil(L, index);
    if (auto t = engine::LuaStack<std::shared_ptr<engine::Texture>>::Pull(L, index)) v.texture = *t;
    if (auto s = engine::LuaStack<std::shared_ptr<engine::SpriteAsset>>::Pull(L, index)) v.sprite = *s;
    return v;
}

// IsNull: nil, a destroyed scene object, or a bridged object that is gone.
bool IsNullAt(lua_State* L, int index) {
    engine::Object* o = nullptr;
    switch (engine::ReadSceneObject(L, index, o)) {
        case engine::SceneRead::Nil:
        case engine::SceneRead::Destroyed:
            return true;
        case engine::SceneRead::Live:
            return false;
        case engine::SceneRead::NotScene:
            break;
    }
    if (lua_type(L, index) != LUA_TUSERDATA) return false;
    const int nameType = luaL_getmetafield(L, index, "__name");
    if (nameType != LUA_TSTRING) {
        if (nameType != LUA_TNIL) lua_pop(L, 1);
        return false;
    }
    const auto* cls = engine::LuaClassRegistry::Instance().Find(lua_tostring(L, -1));
    lua_pop(L, 1);
    auto* box = engine::detail::TestObject(L, index, cls);
    return box != nullptr && !box->IsAlive();
}

// Button, toggle, slider, scrollbar, dropdown and list events.
void RegisterWidgetEvents(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(
        t, "OnBtnClick",
        [](Object o, engine::LuaRef cb, std::optional<bool> IsEvent) -> engine::LuaResult<void> {
            auto fn = engine::ScriptCallback(std::move(cb), "OnBtnClick");
            if (!fn) return fn.error();
            std::function<void()> call;
            if (auto held = fn.value()) call = [held] { CallScript(held); };
            LuaHelper::OnBtnClick(o.get(), std::move(call), IsEvent.value_or(false));
            return {};
        });
    // A new wrapper belongs to the script that asked for it.
    t.Set("GetButtonWarp", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        auto o = engine::LuaStack<Object>::Pull(S, 1);
        if (!o) return engine::TextError{engine::detail::BadArgument(S, 1, 1, "GetButtonWarp", "engine object")};
        auto wrapper = LuaHelper::GetButtonWarp(o->get());
        engine::LuaPush(S, wrapper);
        engine::LuaKeepAlive(S, -1, wrapper);
        return 1;
    }));
    state.SetFunction(t, "SetBtnState", [](Object o, int st) -> engine::LuaResult<void> {
        if (st != ButtonWarp::eNormal && st != ButtonWarp::eDisable)
            return engine::LuaError{"no button state " + std::to_string(st), {}};
        LuaHelper::SetBtnState(o.get(), st);
        return {};
    });
    state.SetFunction(t, "SetButtonEnable", [](SceneArg<engine::Button> btn, bool on) {
        LuaHelper::SetButtonEnable(btn.get(), on);
    });
    state.SetFunction(t, "OnToggleClick", [](Object o, engine::LuaRef cb) -> engine::LuaResult<void> {
        auto fn = engine::ScriptCallback(std::move(cb), "OnToggleClick");
        if (!fn) return fn.error();
        LuaHelper::OnToggleClick(o.get(), engine::ScriptFunction<bool>(fn.value()));
        return {};
    });
    state.SetFunction(t, "OnSliderClick", [](Object o, engine::LuaRef cb) -> engine::LuaResult<void> {
        auto fn = engine::ScriptCallback(std::move(cb), "OnSliderClick");
        if (!fn) return fn.error();
        LuaHelper::OnSliderClick(o.get(), engine::ScriptFunction<float>(fn.value()));
        return {};
    });
    state.SetFunction(t, "OnScrollbarClick", [](Object o, engine::LuaRef cb) -> engine::LuaResult<void> {
        auto fn = engine::ScriptCallback(std::move(cb), "OnScrollbarClick");
        if (!fn) return fn.error();
        LuaHelper::OnScrollbarClick(o.get(), engine::ScriptFunction<float>(fn.value()));
        return {};
    });
    state.SetFunction(t, "OnDropDownValueChanged",
                      [](Object o, engine::LuaRef cb) -> engine::LuaResult<void> {
                          auto fn = engine::ScriptCallback(std::move(cb), "OnDropDownValueChanged");
                          if (!fn) return fn.error();
                          LuaHelper::OnDropDownValueChanged(o.get(), engine::ScriptFunction<int>(fn.value()));
                          return {};
                      });
    state.SetFunction(t, "AddScrollListLoadListener",
                      [](SceneArg<engine::RecyclingList> list, engine::LuaRef cb) -> engine::LuaResult<void> {
                          auto fn = engine::ScriptCallback(std::move(cb), "AddScrollListLoadListener");
                          if (!fn) return fn.error();
                          std::function<void(engine::GameObject*, int)> call;
                          if (auto held = fn.value())
                              call = [held](engine::GameObject* item, int index) {
                                  CallScript(held, Object{item}, index);
                              };
                          LuaHelper::AddScrollListLoadListener(list.get(), std::move(call));
                          return {};
                      });
}

// `LuaHelper.buttons`: the wrappers scripts register per object, read by
// GetButtonWarp. Indexed by object (buttons[o] = w, buttons[o] = nil), with
// the dictionary's members Add, Remove, ContainsKey, Clear and Count.
std::optional<uint64_t> ButtonKey(lua_State* S, int index) {
    auto o = engine::LuaStack<Object>::Pull(S, index);
    if (!o || !o->get()) return std::nullopt;
    return o->get()->InstanceId();
}

engine::LuaCallbackResult PushButton(lua_State* S, std::optional<uint64_t> key) {
    auto it = key ? LuaHelper::buttons.find(*key) : LuaHelper::buttons.end();
    if (it == LuaHelper::buttons.end() || !it->second) {
        lua_pushnil(S);
        return 1;
    }
    engine::LuaPush(S, it->second);
    engine::LuaKeepAlive(S, -1, it->second);
    return 1;
}

engine::LuaCallbackResult StoreButton(lua_State* S, int keyIndex, int valueIndex, const char* what) {
    auto key = ButtonKey(S, keyIndex);
    if (!key) return engine::TextError{std::string(what) + ": a live engine object expected as key"};
    if (lua_isnoneornil(S, valueIndex)) {
        LuaHelper::buttons.erase(*key);
        return 0;
    }
    auto wrapper = engine::LuaStack<std::shared_ptr<ButtonWarp>>::Pull(S, valueIndex);
    if (!wrapper || !*wrapper) return engine::TextError{std::string(what) + ": a poke.ButtonWarp expected"};
    LuaHelper::buttons[*key] = *wrapper;
    return 0;
}

void RegisterButtons(engine::LuaState& state, engine::LuaRef& t) {
    lua_State* L = state.Raw();
    engine::LuaRef members = state.NewTable();
    members.Set("Add", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        return StoreButton(S, 2, 3, "buttons:Add");
    }));
    members.Set("Remove", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        auto key = ButtonKey(S, 2);
        lua_pushboolean(S, key && LuaHelper::buttons.erase(*key) > 0 ? 1 : 0);
        return 1;
    }));
    members.Set("ContainsKey", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        auto key = ButtonKey(S, 2);
        lua_pushboolean(S, key && LuaHelper::buttons.count(*key) > 0 ? 1 : 0);
        return 1;
    }));
    members.Set("Clear", state.MakeCallbackFunction([](lua_State*) -> engine::LuaCallbackResult {
        LuaHelper::buttons.clear();
        return 0;
    }));

    engine::LuaRef buttons = state.NewTable();
    engine::LuaRef meta = state.NewTable();
    // The members sit on the metatable, where the index function finds them.
    meta.Set("members", members);
    meta.Set("__index", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        if (lua_type(S, 2) != LUA_TSTRING) return PushButton(S, ButtonKey(S, 2));
        if (std::string_view(lua_tostring(S, 2)) == "Count") {
            lua_pushinteger(S, static_cast<lua_Integer>(LuaHelper::buttons.size()));
            return 1;
        }
        if (!lua_getmetatable(S, 1)) {
            lua_pushnil(S);
            return 1;
        }
        lua_getfield(S, -1, "members");
        lua_pushvalue(S, 2);
        lua_rawget(S, -2);
        lua_replace(S, -3);
        lua_pop(S, 1);
        return 1;
    }));
    meta.Set("__newindex", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        return StoreButton(S, 2, 3, "buttons");
    }));
    meta.Set("__len", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        lua_pushinteger(S, static_cast<lua_Integer>(LuaHelper::buttons.size()));
        return 1;
    }));
    buttons.Push(L);
    meta.Push(L);
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    t.Set("buttons", buttons);
}

// Views, tips and effects.
void RegisterViews(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(t, "CloseView",
                      [](std::string str, std::optional<bool> isAmin, SceneArg<UIBase> ui, Object obj) {
                          LuaHelper::CloseView(str, isAmin.value_or(false), ui.get(), obj.get());
                      });
    state.SetFunction(t, "OpenAnimation", [](Object node, engine::LuaRef cb) -> engine::LuaResult<void> {
        auto fn = engine::ScriptCallback(std::move(cb), "OpenAnimation");
        if (!fn) return fn.error();
        std::function<void()> call;
        if (auto held = fn.value()) call = [held] { CallScript(held); };
        LuaHelper::OpenAnimation(node.get(), std::move(call));
        return {};
    });
    // Shown as given: the text is not a localisation key.
    state.SetFunction(t, "OpenTips", [](std::string str) { TipsMessage::Open(str, 5.0f); });
    state.SetFunction(t, "RichText",
                      [](std::optional<std::string> message, std::optional<std::string> color) {
                          return LuaHelper::RichText(message, color.value_or(""));
                      });
    state.SetFunction(t, "PlayParticleAni", [](Object trans, bool play, std::optional<float> playspd) {
        LuaHelper::PlayParticleAni(trans.get(), play, playspd.value_or(1.f));
    });
    state.SetFunction(t, "PlayMovie",
                      [](std::string path, std::optional<engine::LuaRef>, std::optional<int>,
                         std::optional<int>) { return LuaHelper::PlayMovie(path); });
    state.SetFunction(t, "PlayBackGroundAudio", [](float time, int other) {
        AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(time, other);
    });
}

// The servers, the lobby session and the message bus.
void RegisterNetAndBus(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(
        t, "RegistNet", [](uint16_t id, engine::LuaRef callBack, std::optional<bool> singleRegist) {
            if (!callBack.IsFunction()) {
                CustomDebug::LogWarning("failed to register net handler " + std::to_string(id) +
                                        ": no callback");
                return;
            }
            auto cb = std::make_shared<engine::LuaRef>(std::move(callBack));
            // Keyed by its own callback: every script registration is a handler of
            // its own, never refused as one already in the list.
            NetHandler handler(cb.get(), "lua", [cb](S2CMsgData data) {
                CallScript(cb, LuaHelper::BodyToText(std::string_view(
                                   reinterpret_cast<const char*>(data.ob.data()), data.ob.size())));
            });
            NetMgr::Instance().RegistHandle(static_cast<eMsgId>(id), std::move(handler),
                                            singleRegist.value_or(false));
        });
    // Drops every handler of the id, whoever registered it.
    state.SetFunction(t, "UnRegistNet", [](uint16_t id, std::optional<engine::LuaRef>) {
        NetMgr::Instance().UnRegistLuaHandle(static_cast<eMsgId>(id));
    });
    state.SetFunction(t, "SendNetMsg",
                      [](uint16_t id, std::string bytes) { LuaHelper::SendNetMsg(id, std::move(bytes)); });
    // A script's extra value travels as a shared Lua reference; nil as no value.
    state.SetFunction(t, "SendMsg", [](int32_t sender, int32_t ms, std::optional<engine::LuaRef> extra) {
        std::any value;
        if (extra && extra->IsValid()) value = std::make_shared<engine::LuaRef>(std::move(*extra));
        MsgMgr::Instance().SendMsg(sender, static_cast<eMsg>(ms), value);
    });
    state.SetFunction(t, "GetGameLobby", []() {
        GameLobby& lobby = GameLobby::Instance();
        return engine::LuaBound<GameLobby>{&lobby, {}, GameLobby::InstanceGeneration(), &LobbyAlive};
    });
}

// Head images, icons, files and sprites.
void RegisterFilesAndImages(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(t, "SetAvatorImage",
                      [](Object head, int icon, std::optional<std::string> url, std::optional<bool> saveImg) {
                          LuaHelper::SetAvatorImage(head.get(), icon, url.value_or(""),
                                                    saveImg.value_or(false));
                      });
    state.SetFunction(t, "GetLocalIcon", [](std::string url, Object transImg, std::string path) {
        return LuaHelper::GetLocalIcon(url, transImg.get(), path);
    });
    state.SetFunction(t, "DownIcon",
                      [](std::string url, Object transImg, std::optional<bool> isSave, std::string path,
                         engine::LuaRef fail) -> engine::LuaResult<void> {
                          auto fn = engine::ScriptCallback(std::move(fail), "DownIcon");
                          if (!fn) return fn.error();
                          std::function<void()> call;
                          if (auto held = fn.value()) call = [held] { CallScript(held); };
                          LuaHelper::DownIcon(url, transImg.get(), isSave.value_or(false), path,
                                              std::move(call));
                          return {};
                      });
    state.SetFunction(t, "CreateFolder", [](std::string folder) { return LuaHelper::CreateFolder(folder); });
    state.SetFunction(t, "ReadAllText", [](std::string path) { return LuaHelper::ReadAllText(path); });
    state.SetFunction(t, "LoadAsset", [](std::string path) { return LuaHelper::LoadAsset(path); });
    t.Set("SetSprite", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        auto trans = engine::LuaStack<Object>::Pull(S, 1);
        if (!trans) return engine::TextError{engine::detail::BadArgument(S, 1, 1, "SetSprite", "engine object")};
        AssetValue asset = ReadAsset(S, 2);
        // An asset that is gone is a missing one, not "any other asset".
        if (!trans->get() || !asset.present || IsNullAt(S, 2)) return 0;
        if (asset.texture)
            LuaHelper::SetSprite(trans->get(), asset.texture);
        else if (asset.sprite)
            LuaHelper::SetSprite(trans->get(), asset.sprite);
        else
            LuaHelper::ClearSprite(trans->get());
        return 0;
    }));
    state.SetFunction(t, "ResetShader", [](Object obj) { LuaHelper::ResetShader(obj.get()); });
}

// Scene objects and their components.
void RegisterSceneObjects(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(t, "CreateSceneObject",
                      [](std::string name) { return Object{LuaHelper::CreateSceneObject(name)}; });
    state.SetFunction(t, "Instantiate",
                      [](Object parent, Object tmpl, std::optional<glm::vec3> pos,
                         std::optional<glm::vec3> scale, std::optional<glm::vec3> eluer) {
                          return Object{LuaHelper::Instantiate(
                              parent.get(), tmpl.get(), pos.value_or(glm::vec3(0.f)),
                              scale.value_or(glm::vec3(1.f)), eluer.value_or(glm::vec3(0.f)))};
                      });
    state.SetFunction(t, "SetLayer",
                      [](Object transform, int layer) { LuaHelper::SetLayer(transform.get(), layer); });
    state.SetFunction(t, "GetLayerMask", [](std::optional<std::vector<std::string>> names) {
        return LuaHelper::GetLayerMask(names);
    });
    state.SetFunction(t, "GetClassType",
                      [](ClassArg classname) { return LuaHelper::GetClassType(classname); });
    state.SetFunction(t, "GetComponent", [](Object obj, ClassArg cls) {
        return SceneArg<engine::Component>{cls ? LuaHelper::GetComponent(obj.get(), *cls) : nullptr};
    });
    state.SetFunction(t, "GetComponentInChildren", [](Object obj, ClassArg cls) {
        return SceneArg<engine::Component>{cls ? LuaHelper::GetComponentInChildren(obj.get(), *cls)
                                               : nullptr};
    });
    // nil, as for a missing class or object, rather than an empty list.
    state.SetFunction(
        t, "GetComponents",
        [](Object obj, ClassArg cls) -> std::optional<std::vector<SceneArg<engine::Component>>> {
            if (!obj || !cls || !LuaHelper::GetClassType(cls)) return std::nullopt;
            return AsList(LuaHelper::GetComponents(obj.get(), *cls));
        });
    state.SetFunction(
        t, "GetComponentsInChildren",
        [](Object obj, ClassArg cls) -> std::optional<std::vector<SceneArg<engine::Component>>> {
            if (!obj || !cls || !LuaHelper::GetClassType(cls)) return std::nullopt;
            return AsList(LuaHelper::GetComponentsInChildren(obj.get(), *cls));
        });
    state.SetFunction(t, "AddComponent", [](Object obj, ClassArg cls) {
        return SceneArg<engine::Component>{cls ? LuaHelper::AddComponent(obj.get(), *cls) : nullptr};
    });
    // (object, class name) or (component).
    t.Set("RemoveComponent", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        if (lua_type(S, 2) == LUA_TSTRING) {
            auto obj = engine::LuaStack<Object>::Pull(S, 1);
            if (!obj) return engine::TextError{engine::detail::BadArgument(S, 1, 1, "RemoveComponent", "engine object")};
            LuaHelper::RemoveComponent(obj->get(), lua_tostring(S, 2));
            return 0;
        }
        auto comp = engine::LuaStack<SceneArg<engine::Component>>::Pull(S, 1);
        if (!comp) return engine::TextError{engine::detail::BadArgument(S, 1, 1, "RemoveComponent", "component")};
        LuaHelper::RemoveComponent(comp->get());
        return 0;
    }));
    state.SetFunction(t, "SetBehaviourEnabled", [](SceneArg<engine::Component> behaviour, bool enabled) {
        LuaHelper::SetBehaviourEnabled(behaviour.get(), enabled);
    });
    state.SetFunction(t, "GetAllChild", [](Object obj) {
        std::vector<SceneArg<engine::Object>> out;
        for (auto* child : LuaHelper::GetAllChild(obj.get())) {
            engine::Object* shown = engine::RectTransform::Of(child);
            out.push_back({shown ? shown : child});
        }
        return out;
    });
    t.Set("IsNull", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        lua_pushboolean(S, IsNullAt(S, 1) ? 1 : 0);
        return 1;
    }));
}

// Coordinates, scrolling, touch and physics.
void RegisterCoordinates(engine::LuaState& state, engine::LuaRef& t) {
    state.SetFunction(t, "GetObjUIPosition",
                      [](Transform obj, Transform transform, SceneArg<engine::Camera> cam) {
                          LuaHelper::GetObjUIPosition(obj.get(), transform.get(), cam.get());
                      });
    state.SetFunction(t, "GetWidgetWorldPoint", [](Transform target) -> std::optional<glm::vec3> {
        if (!target) return std::nullopt;
        return LuaHelper::GetWidgetWorldPoint(*target.get());
    });
    state.SetFunction(t, "GetWorldPointInWidget",
                      [](Transform target, glm::vec3 world) -> std::optional<glm::vec3> {
                          if (!target) return std::nullopt;
                          return LuaHelper::GetWorldPointInWidget(*target.get(), world);
                      });
    state.SetFunction(
        t, "MoveScrollRectToCenter",
        [](SceneArg<engine::ScrollRect> scroll, Transform target, Transform content, Transform viewport) {
            return LuaHelper::MoveScrollRectToCenter(scroll.get(), target.get(), content.get(),
                                                     viewport.get());
        });
    state.SetFunction(t, "ScreenToWorld", [](Transform rt, glm::vec2 point, SceneArg<engine::Camera> cam) {
        return LuaHelper::ScreenToWorld(rt.get(), point, cam.get());
    });
    // The empty hit: no collider, at the origin.
    t.Set("Raycast", state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        auto ray = engine::LuaStack<std::optional<engine::Ray>>::Pull(S, 1);
        if (!ray) return engine::TextError{engine::detail::BadArgument(S, 1, 1, "Raycast", "ray")};
        auto layers = engine::LuaStack<std::optional<std::vector<std::string>>>::Pull(S, 2);
        if (!layers) return engine::TextError{engine::detail::BadArgument(S, 2, 2, "Raycast", "table")};
        // An empty hit has no collider and zero values.
        const engine::RaycastHit hit =
            LuaHelper::Raycast(ray->value_or(engine::Ray{}), *layers).value_or(engine::RaycastHit{});
        lua_createtable(S, 0, 5);
        engine::LuaPush(S, hit.point);
        lua_setfield(S, -2, "point");
        engine::LuaPush(S, hit.normal);
        lua_setfield(S, -2, "normal");
        lua_pushnumber(S, hit.distance);
        lua_setfield(S, -2, "distance");
        engine::PushSceneObject(S, hit.collider);
        lua_setfield(S, -2, "collider");
        engine::PushSceneObject(S, hit.collider != nullptr ? hit.collider->gameObject() : nullptr);
        lua_setfield(S, -2, "gameObject");
        return 1;
    }));
    state.SetFunction(t, "OpenMutiTouch", [](bool bopen) { engine::Input::SetMultiTouchEnabled(bopen); });
    state.SetFunction(
        t, "ScrollToCenter",
        [](float cx, float cy, float dx, float dy, float contentW, float contentH, float viewW, float viewH) {
            auto v = LuaHelper::ScrollToCenter({cx, cy}, {dx, dy}, {contentW, contentH}, {viewW, viewH});
            return std::vector<float>{v.x, v.y};
        });
}

// Conversions and the run time.
void RegisterConversions(engine::LuaState& state, engine::LuaRef& t) {
    lua_State* L = state.Raw();
    state.SetFunction(t, "GetShowNumber", [](int64_t num, bool showBM, bool showK) {
        CustomDebug::Log(std::string(showBM ? "True" : "False") + (showK ? "True" : "False"));
        return NumberShow::GetShowNumber(num, showBM, showK);
    });
    state.SetFunction(t, "GetUTF8String", [](std::string bytes) { return LuaHelper::GetUTF8String(bytes); });
    state.SetFunction(t, "GetBytes", [](std::string text) { return LuaHelper::GetBytes(text); });
    state.SetFunction(t, "StringToHash", [](std::string name) { return LuaHelper::StringToHash(name); });
    state.SetFunction(t, "GCCollect", [L]() { lua_gc(L, LUA_GCCOLLECT); });

    // touchPosition reads as a property of the table.
    t.Push(L);
    lua_createtable(L, 0, 1);
    engine::LuaRef index = state.MakeCallbackFunction([](lua_State* S) -> engine::LuaCallbackResult {
        if (lua_type(S, 2) == LUA_TSTRING && std::string_view(lua_tostring(S, 2)) == "touchPosition") {
            engine::LuaPush(S, LuaHelper::touchPosition());
            return 1;
        }
        lua_pushnil(S);
        return 1;
    });
    index.Push(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

}  // namespace

void RegisterToolbox(engine::LuaState& state) {
    if (!state.IsOpen()) return;
    engine::RegisterEngineClasses();
    static const bool declared = (DeclareToolboxClasses(), true);
    (void)declared;

    engine::LuaRef t = state.Library("LuaHelper");
    t.Set("DesignWidth", LuaHelper::DesignWidth);
    t.Set("DesignHeight", LuaHelper::DesignHeight);
    t.Set("Netstrength", LuaHelper::Netstrength);
    t.Set("Wifistrength", LuaHelper::Wifistrength);

    RegisterWidgetEvents(state, t);
    RegisterButtons(state, t);
    RegisterViews(state, t);
    RegisterNetAndBus(state, t);
    RegisterFilesAndImages(state, t);
    RegisterSceneObjects(state, t);
    RegisterCoordinates(state, t);
    RegisterConversions(state, t);

    state.Library("poke").Set("LuaHelper", t);
    RegisterToolboxEffects(state);
}

}  // namespace poke
