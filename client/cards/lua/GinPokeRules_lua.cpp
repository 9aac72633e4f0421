/*
 * Gives Lua scripts a rule set class together with its two run tables, which scripts reach as
 * views onto the C++ arrays, not as copies. Reading a run table property pushes a userdata that
 * holds the array's address and a weak token. Each indexed read, write or length query locks that
 * token first, so the address is used only while the rule set lives. Assigning the property copies
 * 15 integers into the same array.
 */
#include "client/cards/lua/GinPokeRules_lua.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <vector>

#include "client/cards/GinPokeRules.h"
#include "client/cards/lua/CardsLuaSupport.h"

namespace poke {
namespace {

using RunTable = std::array<int32_t, 15>;
constexpr const char* kViewMeta = "poke.GinPokeRules.RunTable";

// A run table seen from Lua; it never owns the rule set and fails once the
// rule set is gone.
struct RunTableView {
    // Weak, so a view left in a script variable does not prolong the rule set's life; table may be
    // dereferenced only while a lock on this token is held.
    std::weak_ptr<const void> token;
    RunTable* table = nullptr;
};

RunTableView* TestView(lua_State* L, int i) {
    return static_cast<RunTableView*>(luaL_testudata(L, i, kViewMeta));
}

// The live table of the view at 1; `keep` holds it for the call.
Result<RunTable*> LiveTable(lua_State* L, std::shared_ptr<const void>& keep) {
    RunTableView* view = TestView(L, 1);
    if (view == nullptr) return TextError{"run table expected"};
    // The lock lands in the caller's variable, so the rule set outlives this function and stays
    // alive until the caller has finished with the returned pointer.
    keep = view->token.lock();
    if (!keep) return TextError{"object is destroyed (poke.GinPokeRules)"};
    return view->table;
}

std::optional<size_t> Slot(lua_State* L, int i) {
    auto v = engine::detail::PullInteger(L, i);
    // The range is checked on the Lua integer before the cast to size_t, where -1 would turn into
    // a huge index. Slots 0 and 14 pass, 15 does not.
    if (!v || *v < 0 || *v >= static_cast<lua_Integer>(RunTable().size())) return std::nullopt;
    return static_cast<size_t>(*v);
}

engine::LuaCallbackResult ViewIndex(lua_State* L) {
    std::shared_ptr<const void> keep;
    Result<RunTable*> table = LiveTable(L, keep);
    if (!table) return table.error();
    // The type is tested first because lua_tostring would convert a number key to a string in
    // place on the stack.
    if (lua_type(L, 2) == LUA_TSTRING && std::string_view(lua_tostring(L, 2)) == "Length") {
        lua_pushinteger(L, static_cast<lua_Integer>((*table)->size()));
        return 1;
    }
    auto slot = Slot(L, 2);
    if (!slot) return TextError{"run table index out of range (0 to 14)"};
    lua_pushinteger(L, (**table)[*slot]);
    return 1;
}

engine::LuaCallbackResult ViewNewIndex(lua_State* L) {
    std::shared_ptr<const void> keep;
    Result<RunTable*> table = LiveTable(L, keep);
    if (!table) return table.error();
    auto slot = Slot(L, 2);
    if (!slot) return TextError{"run table index out of range (0 to 14)"};
    auto value = engine::detail::Int32(engine::detail::PullInteger(L, 3));
    if (!value) return TextError{engine::detail::BadArgument(L, 3, 3, "run table", "integer")};
    (**table)[*slot] = *value;
    return 0;
}

engine::LuaCallbackResult ViewLen(lua_State* L) {
    std::shared_ptr<const void> keep;
    Result<RunTable*> table = LiveTable(L, keep);
    if (!table) return table.error();
    lua_pushinteger(L, static_cast<lua_Integer>((*table)->size()));
    return 1;
}

int ViewGc(lua_State* L) {
    // Lua frees the userdata's memory itself; only the weak token inside needs its destructor run.
    if (auto* view = TestView(L, 1)) view->~RunTableView();
    return 0;
}

void PushView(lua_State* L, std::weak_ptr<const void> token, RunTable* table) {
    void* mem = lua_newuserdatauv(L, sizeof(RunTableView), 0);
    // The metatable is filled the first time a state needs it. Later calls find it registered and
    // just push it, so both paths leave it on top for lua_setmetatable.
    if (luaL_newmetatable(L, kViewMeta)) {
        lua_pushcfunction(L, ViewGc);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, engine::detail::Guarded<ViewIndex>);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, engine::detail::Guarded<ViewNewIndex>);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, engine::detail::Guarded<ViewLen>);
        lua_setfield(L, -2, "__len");
        // With this field set to false, getmetatable returns false to scripts and setmetatable
        // refuses to replace the metatable.
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    // No Lua call may come between setting the metatable and this construction, or a collection
    // could run __gc on raw memory.
    new (mem) RunTableView{std::move(token), table};
}

// A whole table from a view (read before anything is written, so a table
// may be set from itself) or from a sequence of exactly 15 integers.
std::optional<RunTable> PullTable(lua_State* L, int i) {
    // A view whose rule set is gone ends here with no value; it is not tried as a sequence.
    if (RunTableView* view = TestView(L, i)) {
        auto keep = view->token.lock();
        if (!keep) return std::nullopt;
        return *view->table;
    }
    auto values = engine::LuaStack<std::vector<int32_t>>::Pull(L, i);
    RunTable out{};
    if (!values || values->size() != out.size()) return std::nullopt;
    std::copy(values->begin(), values->end(), out.begin());
    return out;
}

void DeclareRunTable(engine::LuaClassInfo* info, const std::string& name, RunTable GinPokeRules::*field) {
    using cards_lua::Member;
    info->getters[name] = std::make_unique<engine::LuaCallback>(
        Member<GinPokeRules>(info, name,
                             [field, name](lua_State* L, GinPokeRules& self,
                                           const std::shared_ptr<const void>& keep) -> engine::LuaCallbackResult {
                                 // Without a token a view could not tell later whether its rule
                                 // set still exists, so none is handed out.
                                 if (!keep) return TextError{name + ": the rule set is not held by a liveness token"};
                                 PushView(L, keep, &(self.*field));
                                 return 1;
                             }));
    info->setters[name] = std::make_unique<engine::LuaCallback>(Member<GinPokeRules>(
        info, name,
        [field, name](lua_State* L, GinPokeRules& self,
                      const std::shared_ptr<const void>&) -> engine::LuaCallbackResult {
            auto table = PullTable(L, 3);
            if (!table) return TextError{engine::detail::BadArgument(L, 3, 3, name, "run table of 15 integers")};
            // The array is overwritten in place, so views that were pushed earlier for this field
            // show the new values.
            self.*field = *table;
            return 0;
        }));
}

}  // namespace

void DeclareGinPokeRulesLua() {
    static const bool done = [] {
        constexpr const char* kName = "poke.GinPokeRules";
        cards_lua::DeclareRuleSet<GinPokeRules>(kName);
        // DeclareRuleSet returns nothing, so the class info is asked for again under the same name
        // to add the run tables.
        engine::LuaClassInfo* info = engine::LuaClassRegistry::Instance().Declare<GinPokeRules>(kName);
        if (info != nullptr) {
            DeclareRunTable(info, "mRuns1", &GinPokeRules::mRuns1);
            DeclareRunTable(info, "mRuns2", &GinPokeRules::mRuns2);
        }
        return true;
    }();
    (void)done;
}

void OpenGinPokeRulesLua(engine::LuaState& state) {
    DeclareGinPokeRulesLua();
    cards_lua::SetFactory(state, "GinPokeRules", cards_lua::OwnedFactory<GinPokeRules>());
}

}  // namespace poke
