/*
 * Exposes the prefab pool to Lua: the class's methods are declared once, and a library function
 * returns the pool bound as a Lua object. Scripts then take, return and park scene objects through
 * it, with the object arguments unwrapped to raw pointers on the way in.
 */
#include <string>

#include "client/content/assets/AssetsLua.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/Object.h"

namespace poke {
namespace {

using Object = engine::SceneArg<engine::GameObject>;

void DeclarePool() {
    engine::RegisterEngineClasses();
    engine::LuaClass<PrefabPreLoad>("poke.PrefabPreLoad")
        .Method("GetPrefab", [](PrefabPreLoad& p, std::string path) { return Object{p.GetPrefab(path)}; })
        .Method("SavePrefab", [](PrefabPreLoad& p, Object ob, std::string path) { p.SavePrefab(ob.get(), path); })
        .Method("AddGameobject2Cache", [](PrefabPreLoad& p, Object ob) { p.AddGameobject2Cache(ob.get()); });
}

}  // namespace

void OpenPrefabPreLoadLua(engine::LuaState& state) {
    // The static initialiser runs the declaration once per process, while the library below is set
    // up for each state passed in.
    static const bool declared = (DeclarePool(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("PrefabPreLoad");
    // The first use makes the pool, which starts preloading.
    state.SetFunction(lib, "Instance", [] {
        PrefabPreLoad& p = PrefabPreLoad::Instance();
        // The instance id and the alive check travel with the raw pointer, since the pool is a
        // scene component that can be destroyed while a script still holds it.
        return engine::LuaBound<PrefabPreLoad>{&p, {}, p.InstanceId(), &engine::Object::IsAlive};
    });
}

}  // namespace poke
