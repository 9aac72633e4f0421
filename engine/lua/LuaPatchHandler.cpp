#include "engine/lua/LuaPatchHandler.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaStack.h"
#include "engine/lua/LuaStackGuard.h"

namespace engine {

namespace {

// The patch calls running on this thread. An object a call borrows from
// its caller reads as destroyed once that call has returned. A call also
// holds the shared objects handed to it by value (a bridged object in Lua
// holds only a weak token), so that it can give them back.
struct RunningCall {
    uint64_t serial = 0;
    std::vector<std::shared_ptr<void>> held;
};
thread_local std::vector<RunningCall> tCalls;
thread_local uint64_t tNextCall = 0;

bool CallRunning(uint64_t serial) {
    return serial != 0 && std::any_of(tCalls.begin(), tCalls.end(),
                                      [serial](const RunningCall& c) { return c.serial == serial; });
}

uint64_t CurrentCall() {
    return tCalls.empty() ? 0 : tCalls.back().serial;
}

std::shared_ptr<void> HeldByACall(const void* ptr) {
    for (const RunningCall& c : tCalls)
        for (const auto& h : c.held)
            if (h.get() == ptr) return h;
    return nullptr;
}

struct CallScope {
    CallScope() { tCalls.push_back(RunningCall{++tNextCall, {}}); }
    ~CallScope() { tCalls.pop_back(); }
};

constexpr const char* kRefMeta = "engine.PatchRef";

// An object of a class Lua does not know: scripts can hold it and hand it
// back, nothing more.
struct OpaqueRef {
    PatchRef ref;
    uint64_t call = 0;

    bool Alive() const {
        if (ref.ptr == nullptr) return false;
        if (ref.owned) return true;
        if (ref.shared) return !ref.token.expired();
        return CallRunning(call);  // borrowed from the caller
    }
};

void PushOpaque(lua_State* L, const PatchRef& ref) {
    void* mem = lua_newuserdatauv(L, sizeof(OpaqueRef), 0);
    new (mem) OpaqueRef{ref, CurrentCall()};
    if (luaL_newmetatable(L, kRefMeta)) {
        lua_pushcfunction(L, [](lua_State* S) -> int {
            static_cast<OpaqueRef*>(lua_touserdata(S, 1))->~OpaqueRef();
            return 0;
        });
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, [](lua_State* S) -> int {
            auto* box = static_cast<OpaqueRef*>(lua_touserdata(S, 1));
            lua_pushfstring(S, "object: %s%s", box->ref.type != nullptr ? box->ref.type->name() : "?",
                            box->Alive() ? "" : " (destroyed)");
            return 1;
        });
        lua_setfield(L, -2, "__tostring");
        lua_pushstring(L, "object");
        lua_setfield(L, -2, "__name");
    }
    lua_setmetatable(L, -2);
}

void PushRef(lua_State* L, const PatchRef& ref) {
    if (ref.ptr == nullptr || ref.type == nullptr) {
        lua_pushnil(L);
        return;
    }
    // A bridged class shows its members, unless the ref must keep a copy
    // alive (bridged objects are never owned by Lua). A shared object the ref
    // owns is held by the running call instead.
    const LuaClassInfo* cls = LuaClassRegistry::Instance().FindByRefType(*ref.type);
    if (ref.owned && (!ref.shared || tCalls.empty())) cls = nullptr;
    if (cls == nullptr) {
        PushOpaque(L, ref);
        return;
    }
    if (!ref.shared) {
        detail::PushObject(L, cls, ref.ptr, {}, CurrentCall(), &CallRunning);
    } else {
        if (ref.owned) tCalls.back().held.push_back(ref.owned);
        detail::PushObject(L, cls, ref.ptr, ref.token, 0, nullptr);
    }
}

std::optional<PatchValue> PullRef(lua_State* L, int index, const PatchType& type) {
    if (type.refType == nullptr) return std::nullopt;
    if (auto* box = static_cast<OpaqueRef*>(luaL_testudata(L, index, kRefMeta))) {
        if (!box->Alive() || box->ref.type == nullptr || *box->ref.type != *type.refType) return std::nullopt;
        return PatchValue{box->ref};
    }
    const LuaClassInfo* cls = LuaClassRegistry::Instance().FindByRefType(*type.refType);
    if (cls == nullptr) return std::nullopt;
    auto* bound = detail::TestObject(L, index, cls);
    if (bound == nullptr || !bound->IsAlive()) return std::nullopt;
    const bool shared = bound->alive == nullptr;
    return PatchValue{
        PatchRef{bound->ptr, type.refType, shared ? HeldByACall(bound->ptr) : nullptr, bound->token, shared}};
}

}  // namespace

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
    CallScope call;
    mFunction.Push(L);
    for (const PatchValue& a : args) Push(L, a);
    const int nresults = want.kind == PatchKind::None ? 0 : 1;
    if (auto error = core->GuardedCall(static_cast<int>(args.size()), nresults, mWhere)) return false;
    if (nresults == 0) return true;
    auto value = Pull(L, -1, want);
    if (!value) {
        LuaError error = detail::WrongResult(L, -1, TypeName(want).c_str());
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
            } else if constexpr (std::is_same_v<T, PatchRef>) {
                PushRef(L, v);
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
            if (auto v = LuaStack<std::shared_ptr<google::protobuf::Message>>::Pull(L, index)) {
                if (type.message != nullptr && (*v)->GetDescriptor() != type.message()) return std::nullopt;
                return PatchValue{std::move(*v)};
            }
            return std::nullopt;
        case PatchKind::Object:
            return PullRef(L, index, type);
    }
    return std::nullopt;
}

std::string LuaPatchHandler::TypeName(const PatchType& type) {
    if (type.kind == PatchKind::Message && type.message != nullptr) return type.message()->full_name();
    return KindName(type.kind);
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
        case PatchKind::Object:
            return "object";
    }
    return "value";
}

}  // namespace engine
