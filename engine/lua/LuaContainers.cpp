/*
 * Gives Lua scripts typed lists, arrays and dictionaries, each a userdata that owns a C++
 * container of std::any values. The constructors look up element types by name, and the pull and
 * push of the type found then convert the elements. Members are reached through __index, which
 * hands out guarded C functions that expect the container at stack index 1. Their failures come
 * back as TextError results that Guarded raises as Lua errors. Containers point to their element
 * types without owning them, so a type has to outlive its containers.
 */
#include "engine/lua/LuaContainers.h"

#include <new>

#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaState.h"

namespace engine {

namespace {

// Registry key of the metatable in each state and also the tag that luaL_testudata compares, so
// the two names must differ.
constexpr const char* kListMeta = "engine.container.list";
constexpr const char* kDictMeta = "engine.container.dictionary";

struct ListBox {
    std::unique_ptr<LuaList> list;
};
struct DictBox {
    std::unique_ptr<LuaDictionary> dict;
};

// Runs as __gc. It calls only the destructor, since Lua frees the userdata block itself, and needs
// a box already built in that block.
template <class T>
int DestroyBox(lua_State* L) {
    auto* box = static_cast<T*>(lua_touserdata(L, 1));
    if (box != nullptr) box->~T();
    return 0;
}

Result<std::any> PullValue(lua_State* L, int index, const LuaElementType* type) {
    // Converting into a local means that a value of the wrong type never touches the container
    // being changed.
    std::any out;
    if (type->pull(L, index, out)) return out;
    return TextError{type->name + " expected, got " + luaL_typename(L, index)};
}

// A 0-based index within [0, limit).
Result<size_t> PullIndex(lua_State* L, int index, size_t limit) {
    auto i = detail::PullInteger(L, index);
    // With limit 3, indexes 0 to 2 pass while 3 and -1 are refused; with limit 0, as for an empty
    // list, none passes.
    if (!i || *i < 0 || static_cast<lua_Unsigned>(*i) >= limit)
        return TextError{"index out of range (0 to " + std::to_string(limit) + " excluded)"};
    return static_cast<size_t>(*i);
}

// Returns an error instead of calling luaL_checkudata, whose longjmp would skip the destructors of
// C++ objects in the calling body. The pointer is borrowed from the userdata.
Result<LuaList*> SelfList(lua_State* L) {
    auto* box = static_cast<ListBox*>(luaL_testudata(L, 1, kListMeta));
    if (box == nullptr) return TextError{std::string("list expected, got ") + luaL_typename(L, 1)};
    return box->list.get();
}

Result<LuaDictionary*> SelfDict(lua_State* L) {
    auto* box = static_cast<DictBox*>(luaL_testudata(L, 1, kDictMeta));
    if (box == nullptr) return TextError{std::string("dictionary expected, got ") + luaL_typename(L, 1)};
    return box->dict.get();
}

// The list, when its length may change.
Result<LuaList*> SelfResizableList(lua_State* L) {
    Result<LuaList*> list = SelfList(L);
    if (list && (*list)->fixedLength) return TextError{"an array has a fixed length"};
    return list;
}

LuaCallbackResult ListAdd(lua_State* L) {
    Result<LuaList*> list = SelfResizableList(L);
    if (!list) return list.error();
    Result<std::any> v = PullValue(L, 2, (*list)->type);
    if (!v) return v.error();
    (*list)->items.push_back(std::move(*v));
    return 0;
}

LuaCallbackResult ListGet(lua_State* L) {
    Result<LuaList*> list = SelfList(L);
    if (!list) return list.error();
    Result<size_t> i = PullIndex(L, 2, (*list)->items.size());
    if (!i) return i.error();
    (*list)->type->push(L, (*list)->items[*i]);
    return 1;
}

// Also the __newindex handler, where Lua passes list, key and value in the same slots as l:Set(i,
// v). It cannot append: on a list of 3 items, l[3] = v is an error. Arrays are accepted because
// their length stays the same.
LuaCallbackResult ListSet(lua_State* L) {
    Result<LuaList*> list = SelfList(L);
    if (!list) return list.error();
    Result<size_t> i = PullIndex(L, 2, (*list)->items.size());
    if (!i) return i.error();
    Result<std::any> v = PullValue(L, 3, (*list)->type);
    if (!v) return v.error();
    (*list)->items[*i] = std::move(*v);
    return 0;
}

// Later items move down by one: after RemoveAt(1) on a, b, c, index 1 holds c and index 2 is out
// of range.
LuaCallbackResult ListRemoveAt(lua_State* L) {
    Result<LuaList*> list = SelfResizableList(L);
    if (!list) return list.error();
    Result<size_t> i = PullIndex(L, 2, (*list)->items.size());
    if (!i) return i.error();
    (*list)->items.erase((*list)->items.begin() + static_cast<std::ptrdiff_t>(*i));
    return 0;
}

LuaCallbackResult ListClear(lua_State* L) {
    Result<LuaList*> list = SelfResizableList(L);
    if (!list) return list.error();
    (*list)->items.clear();
    return 0;
}

// A string key is taken as a member name and anything else as a position, so l["0"] is an unknown
// member, not the first item.
LuaCallbackResult ListIndex(lua_State* L) {
    Result<LuaList*> list = SelfList(L);
    if (!list) return list.error();
    if (lua_type(L, 2) == LUA_TSTRING) {
        std::string_view key = lua_tostring(L, 2);
        if (key == "Count") {
            lua_pushinteger(L, static_cast<lua_Integer>((*list)->items.size()));
            return 1;
        }
        lua_CFunction f = key == "Add"        ? detail::Guarded<ListAdd>
                          : key == "Get"      ? detail::Guarded<ListGet>
                          : key == "Set"      ? detail::Guarded<ListSet>
                          : key == "RemoveAt" ? detail::Guarded<ListRemoveAt>
                          : key == "Clear"    ? detail::Guarded<ListClear>
                                              : nullptr;
        if (f == nullptr) return TextError{"no member '" + std::string(key) + "' in list"};
        lua_pushcfunction(L, f);
        return 1;
    }
    return ListGet(L);
}

// Installed without Guarded: luaL_checkudata may leave by longjmp here because the function holds
// no C++ object with a destructor.
int ListLen(lua_State* L) {
    auto* box = static_cast<ListBox*>(luaL_checkudata(L, 1, kListMeta));
    lua_pushinteger(L, static_cast<lua_Integer>(box->list->items.size()));
    return 1;
}

// Widens int keys to int64_t, so "int" and "long" dictionaries store keys in the same form. The
// last any_cast relies on NewDictionary admitting only int, long and string keys; it would throw
// for another type.
Result<LuaDictionary::Key> PullKey(lua_State* L, int index, const LuaDictionary& dict) {
    Result<std::any> k = PullValue(L, index, dict.keyType);
    if (!k) return k.error();
    if (auto* i = std::any_cast<int32_t>(&*k)) return LuaDictionary::Key(static_cast<int64_t>(*i));
    if (auto* l = std::any_cast<int64_t>(&*k)) return LuaDictionary::Key(*l);
    return LuaDictionary::Key(std::any_cast<std::string>(*k));
}

void PushKey(lua_State* L, const LuaDictionary::Key& key) {
    if (auto* i = std::get_if<int64_t>(&key))
        lua_pushinteger(L, *i);
    else {
        const auto& s = std::get<std::string>(key);
        lua_pushlstring(L, s.data(), s.size());
    }
}

// The dictionary and the key of argument 2.
struct DictAndKey {
    LuaDictionary* dict;
    LuaDictionary::Key key;
};
Result<DictAndKey> PullDictAndKey(lua_State* L) {
    Result<LuaDictionary*> dict = SelfDict(L);
    if (!dict) return dict.error();
    Result<LuaDictionary::Key> key = PullKey(L, 2, **dict);
    if (!key) return key.error();
    return DictAndKey{*dict, std::move(*key)};
}

// Key and value are both converted before the map changes, so a failed call leaves it as it was.
// Adding key 7 twice is an error, while d[7] = v overwrites.
LuaCallbackResult DictSetImpl(lua_State* L, bool mustBeNew) {
    Result<DictAndKey> at = PullDictAndKey(L);
    if (!at) return at.error();
    Result<std::any> v = PullValue(L, 3, at->dict->valueType);
    if (!v) return v.error();
    if (mustBeNew && at->dict->items.count(at->key) != 0) return TextError{"the key is already present"};
    // Nil does not erase: for a class element it is converted to an empty box and stored, so the
    // key stays present until Remove.
    at->dict->items[std::move(at->key)] = std::move(*v);
    return 0;
}

LuaCallbackResult DictAdd(lua_State* L) {
    return DictSetImpl(L, true);
}
LuaCallbackResult DictSet(lua_State* L) {
    return DictSetImpl(L, false);
}

// Missing keys read as nil.
LuaCallbackResult DictGet(lua_State* L) {
    Result<DictAndKey> at = PullDictAndKey(L);
    if (!at) return at.error();
    // Uses find because operator[] would insert an empty std::any for a missing key.
    auto it = at->dict->items.find(at->key);
    if (it == at->dict->items.end())
        lua_pushnil(L);
    else
        at->dict->valueType->push(L, it->second);
    return 1;
}

LuaCallbackResult DictContainsKey(lua_State* L) {
    Result<DictAndKey> at = PullDictAndKey(L);
    if (!at) return at.error();
    lua_pushboolean(L, at->dict->items.count(at->key) != 0);
    return 1;
}

LuaCallbackResult DictRemove(lua_State* L) {
    Result<DictAndKey> at = PullDictAndKey(L);
    if (!at) return at.error();
    lua_pushboolean(L, at->dict->items.erase(at->key) != 0);
    return 1;
}

// Fills a new 1-based Lua table, so a script may change the dictionary while walking the result.
// Integers come out ascending, strings in byte order.
LuaCallbackResult DictKeys(lua_State* L) {
    Result<LuaDictionary*> dict = SelfDict(L);
    if (!dict) return dict.error();
    lua_createtable(L, static_cast<int>((*dict)->items.size()), 0);
    lua_Integer n = 0;
    for (const auto& [key, value] : (*dict)->items) {
        PushKey(L, key);
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

// Unlike in a list, a string that is no member name falls through to DictGet, so d.hp reads the
// entry "hp" of a string-keyed dictionary.
LuaCallbackResult DictIndex(lua_State* L) {
    Result<LuaDictionary*> dict = SelfDict(L);
    if (!dict) return dict.error();
    // Member names win over string keys; use Get for a key such as "Count".
    if (lua_type(L, 2) == LUA_TSTRING) {
        std::string_view key = lua_tostring(L, 2);
        if (key == "Count") {
            lua_pushinteger(L, static_cast<lua_Integer>((*dict)->items.size()));
            return 1;
        }
        lua_CFunction f = key == "Add"           ? detail::Guarded<DictAdd>
                          : key == "Get"         ? detail::Guarded<DictGet>
                          : key == "Set"         ? detail::Guarded<DictSet>
                          : key == "ContainsKey" ? detail::Guarded<DictContainsKey>
                          : key == "Remove"      ? detail::Guarded<DictRemove>
                          : key == "Keys"        ? detail::Guarded<DictKeys>
                                                 : nullptr;
        if (f != nullptr) {
            lua_pushcfunction(L, f);
            return 1;
        }
    }
    return DictGet(L);
}

// Expects the userdata on top of the stack and leaves it there. The metatable is filled only when
// the name is new in this state; later containers reuse it.
void SetMeta(lua_State* L, const char* name, lua_CFunction gc, lua_CFunction index, lua_CFunction newindex,
             lua_CFunction len) {
    if (luaL_newmetatable(L, name)) {
        lua_pushcfunction(L, gc);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, index);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, newindex);
        lua_setfield(L, -2, "__newindex");
        if (len != nullptr) {
            lua_pushcfunction(L, len);
            lua_setfield(L, -2, "__len");
        }
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
}

Result<const LuaElementType*> ArgType(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING)
        return TextError{detail::BadArgument(L, index, index, "container", "type name")};
    const LuaElementType* t = LuaContainers::Instance().FindType(lua_tostring(L, index));
    if (t == nullptr) return TextError{"no element type '" + std::string(lua_tostring(L, index)) + "'"};
    return t;
}

void PushList(lua_State* L, std::unique_ptr<LuaList> list) {
    void* mem = lua_newuserdatauv(L, sizeof(ListBox), 0);
    // The box is built before SetMeta attaches __gc, so the collector never runs DestroyBox on raw
    // memory.
    new (mem) ListBox{std::move(list)};
    SetMeta(L, kListMeta, DestroyBox<ListBox>, detail::Guarded<ListIndex>, detail::Guarded<ListSet>, ListLen);
}

LuaCallbackResult NewList(lua_State* L) {
    Result<const LuaElementType*> t = ArgType(L, 1);
    if (!t) return t.error();
    auto list = std::make_unique<LuaList>();
    list->type = *t;
    PushList(L, std::move(list));
    return 1;
}

LuaCallbackResult NewArray(lua_State* L) {
    Result<const LuaElementType*> t = ArgType(L, 1);
    if (!t) return t.error();
    auto n = detail::PullInteger(L, 2);
    if (!n || *n < 0 || *n > (1 << 24))
        return TextError{"bad argument #2 to 'array' (a length from 0 to 16777216 expected)"};
    auto list = std::make_unique<LuaList>();
    list->type = *t;
    list->fixedLength = true;
    // Each slot gets a copy of the default, so array("int", 4) starts as four zeros. An empty
    // std::any would not do, since the any_cast in push throws on it.
    list->items.assign(static_cast<size_t>(*n), (*t)->defaultValue);
    PushList(L, std::move(list));
    return 1;
}

LuaCallbackResult NewDictionary(lua_State* L) {
    Result<const LuaElementType*> k = ArgType(L, 1);
    if (!k) return k.error();
    if ((*k)->name != "int" && (*k)->name != "long" && (*k)->name != "string")
        return TextError{"dictionary keys must be int, long or string, not " + (*k)->name};
    Result<const LuaElementType*> v = ArgType(L, 2);
    if (!v) return v.error();
    // If this allocation fails, Lua jumps out past C++ destructors; at this point no LuaDictionary
    // exists yet that could be lost.
    void* mem = lua_newuserdatauv(L, sizeof(DictBox), 0);
    auto dict = std::make_unique<LuaDictionary>();
    dict->keyType = *k;
    dict->valueType = *v;
    new (mem) DictBox{std::move(dict)};
    SetMeta(L, kDictMeta, DestroyBox<DictBox>, detail::Guarded<DictIndex>, detail::Guarded<DictSet>, nullptr);
    return 1;
}

}  // namespace

LuaContainers& LuaContainers::Instance() {
    static LuaContainers instance;
    return instance;
}

// The type given here is the one held in each std::any, so Values<int32_t>() on a "long" list with
// items gives nullopt; ask for int64_t.
LuaContainers::LuaContainers() {
    RegisterType<int32_t>("int");
    RegisterType<int64_t>("long");
    RegisterType<float>("float");
    RegisterType<double>("double");
    RegisterType<bool>("bool");
    RegisterType<std::string>("string");
}

// Adding a name that exists replaces its entry and destroys the old one, so types must be
// registered before containers use them.
void LuaContainers::Add(LuaElementType type) {
    std::string name = type.name;
    mTypes[name] = std::make_unique<LuaElementType>(std::move(type));
}

// Class types are built on first request and cached, so later calls return the same pointer. An
// unknown name gives null and is not cached, so a class declared later is still found.
const LuaElementType* LuaContainers::FindType(std::string_view name) {
    auto it = mTypes.find(name);
    if (it != mTypes.end()) return it->second.get();
    // A bridged class: elements are the objects' boxes, which never own.
    const LuaClassInfo* cls = LuaClassRegistry::Instance().Find(name);
    if (cls == nullptr) return nullptr;
    LuaElementType t;
    t.name = cls->name;
    t.pull = [cls](lua_State* L, int i, std::any& out) {
        if (lua_isnil(L, i)) {
            out = detail::LuaBoxedObject{};
            return true;
        }
        const detail::LuaBoxedObject* box = detail::TestObject(L, i, cls);
        if (box == nullptr) return false;
        out = *box;
        return true;
    };
    t.push = [](lua_State* L, const std::any& v) {
        const auto& box = std::any_cast<const detail::LuaBoxedObject&>(v);
        detail::PushObject(L, box.cls, box.ptr, box.token, box.id, box.alive);
    };
    t.defaultValue = detail::LuaBoxedObject{};
    Add(std::move(t));
    // Relies on cls->name being equal to name, because Add stored the entry under cls->name.
    return mTypes.find(name)->second.get();
}

void LuaContainers::OpenLibrary(LuaState& state) {
    lua_State* L = state.Raw();
    LuaRef lib = state.Library("containers");
    lib.Push(L);
    lua_pushcfunction(L, detail::Guarded<NewList>);
    lua_setfield(L, -2, "list");
    lua_pushcfunction(L, detail::Guarded<NewArray>);
    lua_setfield(L, -2, "array");
    lua_pushcfunction(L, detail::Guarded<NewDictionary>);
    lua_setfield(L, -2, "dictionary");
    lua_pop(L, 1);
}

// The caller does not own the result: it is valid only while Lua keeps the userdata alive, for
// example on the stack.
LuaList* LuaContainers::GetList(lua_State* L, int index) {
    auto* box = static_cast<ListBox*>(luaL_testudata(L, index, kListMeta));
    return box ? box->list.get() : nullptr;
}

LuaDictionary* LuaContainers::GetDictionary(lua_State* L, int index) {
    auto* box = static_cast<DictBox*>(luaL_testudata(L, index, kDictMeta));
    return box ? box->dict.get() : nullptr;
}

}  // namespace engine
