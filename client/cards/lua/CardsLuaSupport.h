#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "client/cards/GinPokeRuleBase.h"
#include "client/cards/lua/CardsLuaStack.h"
#include "client/core/Result.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"

namespace poke::cards_lua {

// Sets poke.<className>.New to `factory` in the state.
void SetFactory(engine::LuaState& state, const char* className, engine::LuaCallback factory);

// A member body that may push several results (how many, or the error);
// `self` is alive for the call and `keep` holds it (empty for objects bound
// by id).
template <class T>
using MemberBody =
    std::function<engine::LuaCallbackResult(lua_State* L, T& self, const std::shared_ptr<const void>& keep)>;

template <class T>
engine::LuaCallback Member(const engine::LuaClassInfo* cls, const std::string& name, MemberBody<T> body) {
    std::string qualified = cls->name + "." + name;
    return engine::LuaCallback::Body(
        [cls, qualified = std::move(qualified), body = std::move(body)](lua_State* L) -> engine::LuaCallbackResult {
            std::shared_ptr<const void> keep;
            Result<void*> raw = engine::detail::CheckObject(L, 1, cls, keep);
            if (!raw) return TextError{"calling '" + qualified + "': " + raw.error().message};
            return body(L, *static_cast<T*>(*raw), keep);
        });
}

// Reads argument `index` (self is #1, as Lua counts for methods).
template <class V>
Result<V> Arg(lua_State* L, int index, std::string_view function) {
    std::optional<V> out = engine::LuaStack<V>::Pull(L, index);
    if (!out) return TextError{engine::detail::BadArgument(L, index, index, function, engine::LuaStack<V>::kName)};
    return std::move(*out);
}

// A script may hand back spans of its own; they must still name stretches
// of a hand.
inline std::optional<std::string> CheckSpans(const std::vector<NGroupData>& spans) {
    for (const auto& s : spans) {
        if (s.lIdx < 0 || s.rIdx < s.lIdx) {
            return "mGroupInfo: bad span " + std::to_string(s.lIdx) + ".." + std::to_string(s.rIdx);
        }
    }
    return std::nullopt;
}

// The members every rule set shows to scripts: the six virtual operations
// of the base and the spans of the last automatic grouping. Calls go
// through the base, so each rule set answers with its own overrides.
template <class T>
void DeclareRuleSet(const char* fullName) {
    engine::LuaClass<T> cls(fullName);
    if (!cls.IsDeclared()) return;
    engine::LuaClassInfo* info = engine::LuaClassRegistry::Instance().Declare<T>(fullName);

    // isSet, isJoker, isRun, isPure and the sixth output, in the order of the
    // outputs; the five-output form is the same call with the last dropped.
    info->methods["Calc"] = std::make_unique<engine::LuaCallback>(Member<T>(
        info, "Calc", [](lua_State* L, T& self, const std::shared_ptr<const void>&) -> engine::LuaCallbackResult {
            Result<GinPokeList> datas = Arg<GinPokeList>(L, 2, "Calc");
            if (!datas) return datas.error();
            bool isSet = false, isJoker = false, isRun = false, isPure = false;
            int32_t sixth = -1;
            static_cast<GinPokeRuleBase&>(self).Calc(*datas, isSet, isJoker, isRun, isPure, sixth);
            lua_pushboolean(L, isSet);
            lua_pushboolean(L, isJoker);
            lua_pushboolean(L, isRun);
            lua_pushboolean(L, isPure);
            lua_pushinteger(L, sixth);
            return 5;
        }));
    // The ordered group (nil when the rule set has none) and _isInvalid.
    info->methods["GroupCalc"] = std::make_unique<engine::LuaCallback>(Member<T>(
        info, "GroupCalc", [](lua_State* L, T& self, const std::shared_ptr<const void>&) -> engine::LuaCallbackResult {
            Result<GinPokeList> group = Arg<GinPokeList>(L, 2, "GroupCalc");
            if (!group) return group.error();
            bool isInvalid = false;
            auto ordered = static_cast<GinPokeRuleBase&>(self).GroupCalc(*group, isInvalid);
            engine::LuaPush(L, ordered);
            lua_pushboolean(L, isInvalid);
            return 2;
        }));

    using Groups = std::vector<GinPokeList>;
    cls.Method("CombineCards",
               [](T& self, GinPokeList all, Groups pre) {
                   return static_cast<GinPokeRuleBase&>(self).CombineCards(all, pre);
               })
        .Method("NewRuleCombine",
                [](T& self, GinPokeList all, Groups pre) {
                    return static_cast<GinPokeRuleBase&>(self).NewRuleCombine(all, pre);
                })
        // The messages are shared with Lua; the engine reuses only those
        // nobody else holds.
        .Method("GetCardsGroups",
                [](T& self) {
                    const auto& groups = static_cast<GinPokeRuleBase&>(self).GetCardsGroups();
                    return std::vector<std::shared_ptr<google::protobuf::Message>>(groups.begin(),
                                                                                   groups.end());
                })
        .Property(
            "mGroupInfo", [](T& self) { return self.mGroupInfo; },
            [](T& self, std::vector<NGroupData> spans) -> engine::LuaResult<void> {
                if (auto bad = CheckSpans(spans)) return engine::LuaError{*bad, {}};
                self.mGroupInfo = std::move(spans);
                return {};
            });
}

// A factory whose engines are owned by the userdata handed to the script.
template <class T>
engine::LuaCallback OwnedFactory() {
    return engine::LuaCallback::Body([](lua_State* L) -> engine::LuaCallbackResult {
        auto object = std::make_shared<T>();
        engine::LuaPush(L, object);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            return TextError{"failed to create rule set: its class is not bridged"};
        }
        engine::LuaKeepAlive(L, -1, object);
        return 1;
    });
}

}  // namespace poke::cards_lua
