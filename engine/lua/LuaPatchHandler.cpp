#include "engine/lua/LuaPatchHandler.h"

#include <type_traits>
#include <variant>

#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaStack.h"
#include "engine/lua/LuaStackGuard.h"

namespace engine {

bool LuaPatchHandler::Invoke(std::span<const PatchValue> args, const PatchType& want, PatchValue& result) {
    // The patch may remove itself while it runs.
    std::shared_ptr<LuaPatchHandler> keep = weak_from_this().lock();
    auto core = mFunction.Core();
    if (!core) return false;
    lua_State* L = core->L();
    LuaStackGuard guard(L);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 3)) {
        core->Report(mWhere, LuaError{"Lua stack overflow", {}});
        return false;
    }
    mFunction.Push(L);
    for (const PatchValue& a : args) Push(L, a);
    const int nresults = want.kind == PatchKind::None ? 0 : 1;
    if (auto error = core->GuardedCall(static_cast<int>(args.size()), nresults, mWhere)) return false;
    if (nresults == 0) return true;
    auto value = Pull(L, -1, want);
    if (!value) {
        LuaError error = detail::WrongResult(L, -1, KindName(want.kind));
        lua_pop(L, 1);
        core->Report(mWhere, error);
        return false;
    }
    lua_pop(L, 1);
    result = std::move(*value);
    return true;
}

void LuaPatchHandler::Push(lua_State* L, const PatchValue& value) {
    std::visit(
        [L](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                lua_pushnil(L);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<google::protobuf::Message>>) {
                if (v) {
                    LuaProto::Push(L, v);
                } else {
                    lua_pushnil(L);
                }
            } else {
                LuaStack<T>::Push(L, v);
            }
        },
        value);
}

std::optional<PatchValue> LuaPatchHandler::Pull(lua_State* L, int index, const PatchType& type) {
    if (type.orNil && lua_isnoneornil(L, index)) return PatchValue{};
    switch (type.kind) {
        case PatchKind::None:
            return PatchValue{};
        case PatchKind::Bool:
            if (auto v = LuaStack<bool>::Pull(L, index)) return PatchValue{*v};
            return std::nullopt;
        case PatchKind::Int: {
            auto v = detail::PullInteger(L, index);
            if (!v || *v < type.min || *v > type.max) return std::nullopt;
            return PatchValue{static_cast<int64_t>(*v)};
        }
        case PatchKind::Double:
            if (auto v = LuaStack<double>::Pull(L, index)) return PatchValue{*v};
            return std::nullopt;
        case PatchKind::String:
            if (auto v = LuaStack<std::string>::Pull(L, index)) return PatchValue{std::move(*v)};
            return std::nullopt;
        case PatchKind::Message:
            if (auto v = LuaStack<std::shared_ptr<google::protobuf::Message>>::Pull(L, index))
                return PatchValue{std::move(*v)};
            return std::nullopt;
    }
    return std::nullopt;
}

const char* LuaPatchHandler::KindName(PatchKind kind) {
    switch (kind) {
        case PatchKind::None:
            return "nil";
        case PatchKind::Bool:
            return LuaStack<bool>::kName;
        case PatchKind::Int:
            return "integer";
        case PatchKind::Double:
            return "number";
        case PatchKind::String:
            return LuaStack<std::string>::kName;
        case PatchKind::Message:
            return LuaStack<std::shared_ptr<google::protobuf::Message>>::kName;
    }
    return "value";
}

}  // namespace engine
