/*
 * Moves scene objects between C++ and Lua as userdata that carry an instance id, and reads numbers
 * out of vector-like tables. Pushing picks the bridged class for the object's dynamic type;
 * reading checks that the userdata is the bridge's own, then finds the object again by id, so a
 * stale pointer is never followed.
 */
#include "engine/luabind/SceneValues_lua.h"

#include <string>
#include <typeindex>

#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/EngineClasses.h"

namespace engine {

void PushSceneObject(lua_State* L, Object* object) {
    if (object == nullptr || !Object::IsAlive(object->InstanceId())) {
        lua_pushnil(L);
        return;
    }
    // Cheap after the first call, and it ensures the class lookups below have something to find.
    RegisterEngineClasses();
    const LuaClassInfo* cls = nullptr;
    void* ptr = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        cls = detail::ClassOf<GameObject>();
        ptr = go;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // A class bridged for the exact type sees the most derived object.
        cls = LuaClassRegistry::Instance().Find(std::type_index(typeid(*c)));
        if (cls != nullptr) {
            // Yields the address of the complete object, which can differ from the Component
            // pointer under multiple inheritance.
            ptr = dynamic_cast<void*>(c);
        } else if (const auto* nearest = ComponentClasses::Instance().Nearest(*c)) {
            cls = nearest->cls;
            ptr = nearest->cast(c);
        }
    }
    detail::PushObject(L, cls, ptr, {}, object->InstanceId(), &Object::IsAlive);
}

SceneRead ReadSceneObject(lua_State* L, int index, Object*& out) {
    out = nullptr;
    if (lua_isnoneornil(L, index)) return SceneRead::Nil;
    if (lua_type(L, index) != LUA_TUSERDATA) return SceneRead::NotScene;
    // luaL_getmetafield pushes any field it finds, a name of another type too.
    const int nameType = luaL_getmetafield(L, index, "__name");
    if (nameType != LUA_TSTRING) {
        if (nameType != LUA_TNIL) lua_pop(L, 1);
        return SceneRead::NotScene;
    }
    std::string name = lua_tostring(L, -1);
    // Popped before `index` is used again, since a relative index such as -1 would otherwise mean
    // the name.
    lua_pop(L, 1);
    const LuaClassInfo* cls = LuaClassRegistry::Instance().Find(name);
    // The metatable must be the bridge's own, not a look-alike.
    detail::LuaBoxedObject* box = detail::TestObject(L, index, cls);
    if (box == nullptr || box->alive != &Object::IsAlive) return SceneRead::NotScene;
    if (!box->IsAlive()) return SceneRead::Destroyed;
    out = Object::FindById(box->id);
    return out != nullptr ? SceneRead::Live : SceneRead::Destroyed;
}

namespace detail {

// Tries the named field, then the position: {3, 4} gives y = 4. Numeric strings are refused.
std::optional<float> FieldNumber(lua_State* L, int table, const char* name, int position) {
    table = lua_absindex(L, table);
    lua_getfield(L, table, name);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_rawgeti(L, table, position);
    }
    std::optional<float> out;
    if (lua_type(L, -1) == LUA_TNUMBER) out = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return out;
}

}  // namespace detail

}  // namespace engine
