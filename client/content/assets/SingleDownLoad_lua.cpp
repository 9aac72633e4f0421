#include <lua.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "client/content/assets/AssetsLua.h"
#include "client/content/assets/SingleDownLoad.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Object.h"

namespace poke {
namespace {

using engine::LuaRef;
using engine::LuaResult;

// What a download action hands the script: the finished request's data.
struct DownloadedRequest {
    const engine::HttpResult* result = nullptr;
};

}  // namespace
}  // namespace poke

namespace engine {
template <>
struct LuaStack<poke::DownloadedRequest> {
    static constexpr const char* kName = "table";
    static void Push(lua_State* L, const poke::DownloadedRequest& v) {
        const HttpResult& r = *v.result;
        lua_createtable(L, 0, 4);
        lua_pushlstring(L, r.body.data(), r.body.size());
        lua_setfield(L, -2, "text");
        lua_pushlstring(L, r.body.data(), r.body.size());
        lua_setfield(L, -2, "bytes");
        lua_pushinteger(L, static_cast<lua_Integer>(r.status));
        lua_setfield(L, -2, "status");
        lua_pushlstring(L, r.error.data(), r.error.size());
        lua_setfield(L, -2, "error");
    }
};
}  // namespace engine

namespace poke {
namespace {

// The download manager holds its callbacks by identity, so one script
// function must stand for one callback for as long as it is registered:
// each function's callback is found again here while it lives.
struct ScriptCallBack {
    LuaRef fn;
};
struct KnownCallBack {
    std::weak_ptr<std::function<void()>> callBack;
    std::weak_ptr<ScriptCallBack> script;
};
std::multimap<const void*, KnownCallBack>& Known() {
    static std::multimap<const void*, KnownCallBack> known;
    return known;
}

// The same Lua value, told by identity on the stack of their state.
bool SameFunction(const LuaRef& a, const LuaRef& b) {
    auto core = a.Core();
    if (!core || core != b.Core()) return false;
    lua_State* L = core->L();
    a.Push(L);
    b.Push(L);
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

const void* Identity(const LuaRef& fn) {
    auto core = fn.Core();
    if (!core) return nullptr;
    fn.Push(core->L());
    const void* p = lua_topointer(core->L(), -1);
    lua_pop(core->L(), 1);
    return p;
}

// The callback that stands for `fn` while the manager holds it; made on
// first use when `make`, else none.
SingleDownLoad::DownCallBack CallBackFor(LuaRef fn, bool make) {
    const void* key = Identity(fn);
    auto& known = Known();
    auto [first, last] = known.equal_range(key);
    for (auto it = first; it != last;) {
        auto held = it->second.callBack.lock();
        auto script = it->second.script.lock();
        if (!held || !script) {
            it = known.erase(it);
            continue;
        }
        if (SameFunction(script->fn, fn)) return held;
        ++it;
    }
    if (!make) return nullptr;
    auto script = std::make_shared<ScriptCallBack>(ScriptCallBack{std::move(fn)});
    auto callBack = std::make_shared<std::function<void()>>(
        [script] { (void)script->fn.CallAt<void>("SingleDownLoad callback"); });
    known.emplace(key, KnownCallBack{callBack, script});
    return callBack;
}

engine::LuaBound<SingleDownLoad> Bound(SingleDownLoad& d) {
    return engine::LuaBound<SingleDownLoad>{&d, {}, d.InstanceId(), &engine::Object::IsAlive};
}

void DeclareDownLoad() {
    engine::LuaClass<SingleDownLoad>("poke.SingleDownLoad")
        .Method("DownLoad",
                [](SingleDownLoad& d, std::string path, LuaRef downAc) -> LuaResult<void> {
                    if (downAc.IsValid() && !downAc.IsFunction())
                        return engine::LuaError{"DownLoad: a function or nil expected", {}};
                    SingleDownLoad::DownAction action;
                    if (downAc.IsFunction()) {
                        auto fn = std::make_shared<LuaRef>(std::move(downAc));
                        action = [fn](const engine::HttpResult& r) {
                            (void)fn->CallAt<void>("SingleDownLoad.DownLoad", DownloadedRequest{&r});
                        };
                    }
                    d.DownLoad(path, std::move(action));
                    return {};
                })
        // A function registered twice is held once, and its removal finds it.
        .Method("RegistDownCallBack",
                [](SingleDownLoad& d, std::string path, LuaRef down) -> LuaResult<void> {
                    if (!down.IsFunction()) return engine::LuaError{"RegistDownCallBack: a function expected", {}};
                    d.RegistDownCallBack(path, CallBackFor(std::move(down), true));
                    return {};
                })
        .Method("UnregistDownCallBack", [](SingleDownLoad& d, std::string path, LuaRef down) {
            if (auto cb = CallBackFor(std::move(down), false)) d.UnregistDownCallBack(path, cb);
        });
}

}  // namespace

void OpenSingleDownLoadLua(engine::LuaState& state) {
    static const bool declared = (DeclareDownLoad(), true);
    (void)declared;
    LuaRef lib = state.Library("SingleDownLoad");
    state.SetFunction(lib, "Instance", [] { return Bound(SingleDownLoad::Instance()); });
}

}  // namespace poke
