#include "engine/lua/LuaProto.h"

#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaState.h"

namespace engine {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::Reflection;

constexpr const char* kMessageMeta = "engine.proto.message";
constexpr const char* kRepeatedMeta = "engine.proto.repeated";

struct MessageBox {
    std::shared_ptr<Message> message;  // shares the root message's ownership
};

struct RepeatedBox {
    std::shared_ptr<Message> owner;  // the message that holds the field
    const FieldDescriptor* field = nullptr;
};

// Self of a metamethod, tested rather than checked: a Lua error must not
// unwind through the C++ frames of a guarded body.
template <class T>
Result<T*> SelfBox(lua_State* L, const char* meta) {
    auto* box = static_cast<T*>(luaL_testudata(L, 1, meta));
    if (box == nullptr) return TextError{std::string(meta) + " expected, got " + luaL_typename(L, 1)};
    return box;
}

template <class T>
int DestroyBox(lua_State* L) {
    auto* box = static_cast<T*>(lua_touserdata(L, 1));
    if (box != nullptr) box->~T();
    return 0;
}

void PushMessage(lua_State* L, std::shared_ptr<Message> message);
void PushRepeated(lua_State* L, std::shared_ptr<Message> owner, const FieldDescriptor* field);

std::string FieldName(const FieldDescriptor* fd) {
    return fd->containing_type()->full_name() + "." + fd->name();
}

TextError TypeError(lua_State* L, int index, const FieldDescriptor* fd, const char* expected) {
    return TextError{"field " + FieldName(fd) + ": " + expected + " expected, got " + luaL_typename(L, index)};
}

// --- scalars: a Lua value read as the field's type, then stored ---

// One value of a scalar field, as the reflection setters take it.
using Scalar = std::variant<int32_t, uint32_t, int64_t, uint64_t, double, float, bool, std::string,
                            const google::protobuf::EnumValueDescriptor*>;

// Reads the Lua value at `index` as an integer within [lo, hi].
Result<lua_Integer> ReadInteger(lua_State* L, int index, const FieldDescriptor* fd, lua_Integer lo,
                                lua_Integer hi) {
    auto v = detail::PullInteger(L, index);
    if (!v) return TypeError(L, index, fd, "integer");
    if (*v < lo || *v > hi)
        return TextError{"field " + FieldName(fd) + ": value " + std::to_string(*v) + " out of range"};
    return *v;
}

// An integer field's value: 32-bit fields take their own range, 64-bit ones
// every Lua integer.
template <class T>
Result<Scalar> ReadIntegerAs(lua_State* L, int index, const FieldDescriptor* fd) {
    using Lua = std::numeric_limits<lua_Integer>;
    constexpr bool kNarrow = sizeof(T) < sizeof(lua_Integer);
    constexpr lua_Integer kLo = kNarrow ? static_cast<lua_Integer>(std::numeric_limits<T>::min()) : Lua::min();
    constexpr lua_Integer kHi = kNarrow ? static_cast<lua_Integer>(std::numeric_limits<T>::max()) : Lua::max();
    Result<lua_Integer> i = ReadInteger(L, index, fd, kLo, kHi);
    if (!i) return i.error();
    return Scalar(static_cast<T>(*i));
}

Result<Scalar> ReadEnum(lua_State* L, int index, const FieldDescriptor* fd) {
    const google::protobuf::EnumValueDescriptor* value = nullptr;
    if (lua_type(L, index) == LUA_TSTRING) {
        value = fd->enum_type()->FindValueByName(lua_tostring(L, index));
    } else if (auto n = detail::PullInteger(L, index)) {
        if (*n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max()) {
            value = fd->enum_type()->FindValueByNumber(static_cast<int>(*n));
        }
    } else {
        return TypeError(L, index, fd, "enum number");
    }
    if (value == nullptr) {
        lua_pushvalue(L, index);
        std::string why = "field " + FieldName(fd) + ": " + std::string(lua_tostring(L, -1)) +
                          " is not a value of " + fd->enum_type()->full_name();
        lua_pop(L, 1);
        return TextError{std::move(why)};
    }
    return Scalar(value);
}

// Reads the Lua value at `index` as a value of the scalar field `fd`.
Result<Scalar> ReadScalar(lua_State* L, int index, const FieldDescriptor* fd) {
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return ReadIntegerAs<int32_t>(L, index, fd);
        case FieldDescriptor::CPPTYPE_UINT32:
            return ReadIntegerAs<uint32_t>(L, index, fd);
        case FieldDescriptor::CPPTYPE_INT64:
            return ReadIntegerAs<int64_t>(L, index, fd);
        case FieldDescriptor::CPPTYPE_UINT64:
            // Lua integers are signed 64-bit: values above 2^63-1 come and go
            // as their two's-complement negatives.
            return ReadIntegerAs<uint64_t>(L, index, fd);
        case FieldDescriptor::CPPTYPE_DOUBLE:
        case FieldDescriptor::CPPTYPE_FLOAT: {
            if (lua_type(L, index) != LUA_TNUMBER) return TypeError(L, index, fd, "number");
            const double d = lua_tonumber(L, index);
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) return Scalar(d);
            return Scalar(static_cast<float>(d));
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            if (lua_type(L, index) != LUA_TBOOLEAN) return TypeError(L, index, fd, "boolean");
            return Scalar(lua_toboolean(L, index) != 0);
        case FieldDescriptor::CPPTYPE_STRING: {
            if (lua_type(L, index) != LUA_TSTRING) return TypeError(L, index, fd, "string");
            size_t len = 0;
            const char* s = lua_tolstring(L, index, &len);
            return Scalar(std::string(s, len));
        }
        case FieldDescriptor::CPPTYPE_ENUM:
            return ReadEnum(L, index, fd);
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    return TextError{"field " + FieldName(fd) + ": not a scalar"};
}

// Where a scalar goes: the singular field, a new last element of the
// repeated field, or over one of its elements (0-based).
constexpr int kSingular = -1;
constexpr int kAppend = -2;

// The reflection setters of one scalar type.
template <class T>
struct Setters {
    void (Reflection::*set)(Message*, const FieldDescriptor*, T) const;
    void (Reflection::*add)(Message*, const FieldDescriptor*, T) const;
    void (Reflection::*setElement)(Message*, const FieldDescriptor*, int, T) const;
};

constexpr Setters<int32_t> SettersOf(int32_t) {
    return {&Reflection::SetInt32, &Reflection::AddInt32, &Reflection::SetRepeatedInt32};
}
constexpr Setters<uint32_t> SettersOf(uint32_t) {
    return {&Reflection::SetUInt32, &Reflection::AddUInt32, &Reflection::SetRepeatedUInt32};
}
constexpr Setters<int64_t> SettersOf(int64_t) {
    return {&Reflection::SetInt64, &Reflection::AddInt64, &Reflection::SetRepeatedInt64};
}
constexpr Setters<uint64_t> SettersOf(uint64_t) {
    return {&Reflection::SetUInt64, &Reflection::AddUInt64, &Reflection::SetRepeatedUInt64};
}
constexpr Setters<double> SettersOf(double) {
    return {&Reflection::SetDouble, &Reflection::AddDouble, &Reflection::SetRepeatedDouble};
}
constexpr Setters<float> SettersOf(float) {
    return {&Reflection::SetFloat, &Reflection::AddFloat, &Reflection::SetRepeatedFloat};
}
constexpr Setters<bool> SettersOf(bool) {
    return {&Reflection::SetBool, &Reflection::AddBool, &Reflection::SetRepeatedBool};
}
Setters<std::string> SettersOf(const std::string&) {
    return {&Reflection::SetString, &Reflection::AddString, &Reflection::SetRepeatedString};
}
constexpr Setters<const google::protobuf::EnumValueDescriptor*> SettersOf(
    const google::protobuf::EnumValueDescriptor*) {
    return {&Reflection::SetEnum, &Reflection::AddEnum, &Reflection::SetRepeatedEnum};
}

// Stores a value read by ReadScalar at `slot` of field `fd`.
void StoreScalar(Message* msg, const FieldDescriptor* fd, int slot, Scalar value) {
    const Reflection* r = msg->GetReflection();
    std::visit(
        [&](auto& v) {
            const auto setters = SettersOf(v);
            if (slot == kSingular)
                (r->*setters.set)(msg, fd, std::move(v));
            else if (slot == kAppend)
                (r->*setters.add)(msg, fd, std::move(v));
            else
                (r->*setters.setElement)(msg, fd, slot, std::move(v));
        },
        value);
}

// Writes one scalar from the Lua value at `index`; on failure the field is
// as it was.
Result<void> WriteScalar(lua_State* L, int index, Message* msg, const FieldDescriptor* fd, int slot) {
    Result<Scalar> value = ReadScalar(L, index, fd);
    if (!value) return value.error();
    StoreScalar(msg, fd, slot, std::move(*value));
    return {};
}

Result<void> FillFromTable(lua_State* L, int index, Message* msg);

// Pushes one scalar of the singular field (kSingular) or a repeated element.
void PushScalar(lua_State* L, const Message& msg, const FieldDescriptor* fd, int slot) {
    const Reflection* r = msg.GetReflection();
    bool rep = slot >= 0;
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            lua_pushinteger(L, rep ? r->GetRepeatedInt32(msg, fd, slot) : r->GetInt32(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_UINT32:
            lua_pushinteger(L, rep ? r->GetRepeatedUInt32(msg, fd, slot) : r->GetUInt32(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_INT64:
            lua_pushinteger(L, rep ? r->GetRepeatedInt64(msg, fd, slot) : r->GetInt64(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_UINT64:
            lua_pushinteger(L, static_cast<lua_Integer>(rep ? r->GetRepeatedUInt64(msg, fd, slot)
                                                            : r->GetUInt64(msg, fd)));
            return;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            lua_pushnumber(L, rep ? r->GetRepeatedDouble(msg, fd, slot) : r->GetDouble(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_FLOAT:
            lua_pushnumber(L, rep ? r->GetRepeatedFloat(msg, fd, slot) : r->GetFloat(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_BOOL:
            lua_pushboolean(L, rep ? r->GetRepeatedBool(msg, fd, slot) : r->GetBool(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string scratch;
            const std::string& s = rep ? r->GetRepeatedStringReference(msg, fd, slot, &scratch)
                                       : r->GetStringReference(msg, fd, &scratch);
            lua_pushlstring(L, s.data(), s.size());
            return;
        }
        case FieldDescriptor::CPPTYPE_ENUM:
            lua_pushinteger(L, rep ? r->GetRepeatedEnumValue(msg, fd, slot) : r->GetEnumValue(msg, fd));
            return;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    lua_pushnil(L);
}

// Copies a message value (userdata of the same type, or a table of fields)
// into `target`.
Result<void> CopyMessageValue(lua_State* L, int index, const FieldDescriptor* fd, Message* target) {
    if (auto* box = static_cast<MessageBox*>(luaL_testudata(L, index, kMessageMeta))) {
        if (box->message->GetDescriptor() != target->GetDescriptor()) {
            return TextError{"field " + FieldName(fd) + ": " + target->GetDescriptor()->full_name() +
                             " expected, got " + box->message->GetDescriptor()->full_name()};
        }
        if (box->message.get() == target) return {};
        // Through a copy: the source may be nested inside the target.
        std::unique_ptr<Message> copy(box->message->New());
        copy->CopyFrom(*box->message);
        target->CopyFrom(*copy);
        return {};
    }
    if (lua_type(L, index) == LUA_TTABLE) {
        std::unique_ptr<Message> fresh(target->New());
        Result<void> filled = FillFromTable(L, index, fresh.get());
        if (!filled) return filled;
        target->CopyFrom(*fresh);
        return {};
    }
    return TypeError(L, index, fd, "message or table");
}

// A new, empty message of the type of field `fd`.
std::unique_ptr<Message> NewFieldMessage(const FieldDescriptor* fd) {
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(fd->message_type())->New());
}

// Assigns the Lua table at `index` to the repeated field `fd` of `msg`.
Result<void> WriteRepeated(lua_State* L, int index, Message* msg, const FieldDescriptor* fd) {
    if (lua_type(L, index) != LUA_TTABLE) return TypeError(L, index, fd, "table");
    // Build the new list aside so a bad element leaves the field as it was.
    std::unique_ptr<Message> scratch(msg->New());
    const Reflection* sr = scratch->GetReflection();
    lua_Unsigned n = lua_rawlen(L, index);
    for (lua_Unsigned k = 1; k <= n; ++k) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(k));
        Result<void> written = fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                                   ? CopyMessageValue(L, -1, fd, sr->AddMessage(scratch.get(), fd))
                                   : WriteScalar(L, -1, scratch.get(), fd, kAppend);
        lua_pop(L, 1);
        if (!written) return written;
    }
    // Clearing a repeated message field keeps its element objects, so
    // element proxies held by Lua stay valid.
    const Reflection* r = msg->GetReflection();
    r->ClearField(msg, fd);
    for (int k = 0; k < static_cast<int>(n); ++k) {
        if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            r->AddMessage(msg, fd)->CopyFrom(sr->GetRepeatedMessage(*scratch, fd, k));
        } else {
            lua_rawgeti(L, index, k + 1);
            // Read once already: it cannot fail now.
            (void)WriteScalar(L, -1, msg, fd, kAppend);
            lua_pop(L, 1);
        }
    }
    return {};
}

// Assigns the Lua value at `index` to field `fd` of `msg`.
Result<void> WriteField(lua_State* L, int index, Message* msg, const FieldDescriptor* fd) {
    index = lua_absindex(L, index);
    if (fd->is_repeated()) return WriteRepeated(L, index, msg, fd);
    if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (lua_isnil(L, index))
            return TextError{"field " + FieldName(fd) + ": a nested message cannot be cleared from Lua"};
        // Build first, then store, so a failed table leaves the field unset.
        std::unique_ptr<Message> value = NewFieldMessage(fd);
        Result<void> copied = CopyMessageValue(L, index, fd, value.get());
        if (!copied) return copied;
        msg->GetReflection()->MutableMessage(msg, fd)->CopyFrom(*value);
        return {};
    }
    if (lua_isnil(L, index)) {
        msg->GetReflection()->ClearField(msg, fd);
        return {};
    }
    return WriteScalar(L, index, msg, fd, kSingular);
}

Result<void> FillFromTable(lua_State* L, int index, Message* msg) {
    index = lua_absindex(L, index);
    const Descriptor* d = msg->GetDescriptor();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TSTRING) {
            lua_pop(L, 2);
            return TextError{"message " + d->full_name() + ": field names must be strings"};
        }
        const FieldDescriptor* fd = d->FindFieldByName(lua_tostring(L, -2));
        if (fd == nullptr) {
            std::string why = "no field '" + std::string(lua_tostring(L, -2)) + "' in message " + d->full_name();
            lua_pop(L, 2);
            return TextError{std::move(why)};
        }
        Result<void> written = WriteField(L, -1, msg, fd);
        lua_pop(L, 1);
        if (!written) {
            lua_pop(L, 1);
            return written;
        }
    }
    return {};
}

Result<const FieldDescriptor*> FindField(lua_State* L, const Message& msg) {
    if (lua_type(L, 2) != LUA_TSTRING) {
        return TextError{"message " + msg.GetDescriptor()->full_name() + ": field names are strings, got " +
                         luaL_typename(L, 2)};
    }
    const char* name = lua_tostring(L, 2);
    const FieldDescriptor* fd = msg.GetDescriptor()->FindFieldByName(name);
    if (fd == nullptr)
        return TextError{"no field '" + std::string(name) + "' in message " + msg.GetDescriptor()->full_name()};
    return fd;
}

LuaCallbackResult MessageIndex(lua_State* L) {
    Result<MessageBox*> box = SelfBox<MessageBox>(L, kMessageMeta);
    if (!box) return box.error();
    Message* msg = (*box)->message.get();
    Result<const FieldDescriptor*> fd = FindField(L, *msg);
    if (!fd) return fd.error();
    if ((*fd)->is_repeated()) {
        PushRepeated(L, (*box)->message, *fd);
    } else if ((*fd)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Reflection* r = msg->GetReflection();
        if (!r->HasField(*msg, *fd)) {
            lua_pushnil(L);
        } else {
            PushMessage(L, std::shared_ptr<Message>((*box)->message, r->MutableMessage(msg, *fd)));
        }
    } else {
        PushScalar(L, *msg, *fd, kSingular);
    }
    return 1;
}

LuaCallbackResult MessageNewIndex(lua_State* L) {
    Result<MessageBox*> box = SelfBox<MessageBox>(L, kMessageMeta);
    if (!box) return box.error();
    Result<const FieldDescriptor*> fd = FindField(L, *(*box)->message);
    if (!fd) return fd.error();
    Result<void> written = WriteField(L, 3, (*box)->message.get(), *fd);
    if (!written) return written.error();
    return 0;
}

int MessageToString(lua_State* L) {
    auto* box = static_cast<MessageBox*>(luaL_checkudata(L, 1, kMessageMeta));
    lua_pushfstring(L, "message %s", box->message->GetDescriptor()->full_name().c_str());
    return 1;
}

int MessageEq(lua_State* L) {
    auto* a = static_cast<MessageBox*>(luaL_testudata(L, 1, kMessageMeta));
    auto* b = static_cast<MessageBox*>(luaL_testudata(L, 2, kMessageMeta));
    lua_pushboolean(L, a != nullptr && b != nullptr && a->message.get() == b->message.get());
    return 1;
}

int RepeatedSize(const RepeatedBox& box) {
    return box.owner->GetReflection()->FieldSize(*box.owner, box.field);
}

void PushElement(lua_State* L, RepeatedBox& box, int k) {
    if (box.field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        Message* e = box.owner->GetReflection()->MutableRepeatedMessage(box.owner.get(), box.field, k);
        PushMessage(L, std::shared_ptr<Message>(box.owner, e));
    } else {
        PushScalar(L, *box.owner, box.field, k);
    }
}

// rep:Add(value) appends; for messages the value is optional and the new
// element is returned.
LuaCallbackResult RepeatedAdd(lua_State* L) {
    Result<RepeatedBox*> box = SelfBox<RepeatedBox>(L, kRepeatedMeta);
    if (!box) return box.error();
    Message* owner = (*box)->owner.get();
    const FieldDescriptor* field = (*box)->field;
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        std::unique_ptr<Message> value = NewFieldMessage(field);
        if (!lua_isnoneornil(L, 2)) {
            Result<void> copied = CopyMessageValue(L, 2, field, value.get());
            if (!copied) return copied.error();
        }
        Message* e = owner->GetReflection()->AddMessage(owner, field);
        e->CopyFrom(*value);
        PushMessage(L, std::shared_ptr<Message>((*box)->owner, e));
        return 1;
    }
    Result<void> written = WriteScalar(L, 2, owner, field, kAppend);
    if (!written) return written.error();
    return 0;
}

LuaCallbackResult RepeatedIndex(lua_State* L) {
    Result<RepeatedBox*> box = SelfBox<RepeatedBox>(L, kRepeatedMeta);
    if (!box) return box.error();
    if (lua_type(L, 2) == LUA_TSTRING && std::string_view(lua_tostring(L, 2)) == "Add") {
        lua_pushcfunction(L, detail::Guarded<RepeatedAdd>);
        return 1;
    }
    auto k = detail::PullInteger(L, 2);
    if (!k) return TextError{"field " + FieldName((*box)->field) + ": index must be an integer"};
    if (*k < 1 || *k > RepeatedSize(**box)) {
        lua_pushnil(L);
        return 1;
    }
    PushElement(L, **box, static_cast<int>(*k - 1));
    return 1;
}

LuaCallbackResult RepeatedNewIndex(lua_State* L) {
    Result<RepeatedBox*> box = SelfBox<RepeatedBox>(L, kRepeatedMeta);
    if (!box) return box.error();
    const FieldDescriptor* field = (*box)->field;
    auto k = detail::PullInteger(L, 2);
    int n = RepeatedSize(**box);
    if (!k || *k < 1 || *k > n + 1) {
        return TextError{"field " + FieldName(field) + ": index out of range (1 to " + std::to_string(n + 1) +
                         ")"};
    }
    Message* owner = (*box)->owner.get();
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        std::unique_ptr<Message> value = NewFieldMessage(field);
        Result<void> copied = CopyMessageValue(L, 3, field, value.get());
        if (!copied) return copied.error();
        Message* e = *k == n + 1 ? owner->GetReflection()->AddMessage(owner, field)
                                 : owner->GetReflection()->MutableRepeatedMessage(owner, field,
                                                                                  static_cast<int>(*k - 1));
        e->CopyFrom(*value);
        return 0;
    }
    Result<void> written = WriteScalar(L, 3, owner, field, *k == n + 1 ? kAppend : static_cast<int>(*k - 1));
    if (!written) return written.error();
    return 0;
}

int RepeatedLen(lua_State* L) {
    auto* box = static_cast<RepeatedBox*>(luaL_checkudata(L, 1, kRepeatedMeta));
    lua_pushinteger(L, RepeatedSize(*box));
    return 1;
}

void PushMessage(lua_State* L, std::shared_ptr<Message> message) {
    void* mem = lua_newuserdatauv(L, sizeof(MessageBox), 0);
    new (mem) MessageBox{std::move(message)};
    if (luaL_newmetatable(L, kMessageMeta)) {
        lua_pushcfunction(L, DestroyBox<MessageBox>);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, detail::Guarded<MessageIndex>);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, detail::Guarded<MessageNewIndex>);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, MessageToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushcfunction(L, MessageEq);
        lua_setfield(L, -2, "__eq");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
}

void PushRepeated(lua_State* L, std::shared_ptr<Message> owner, const FieldDescriptor* field) {
    void* mem = lua_newuserdatauv(L, sizeof(RepeatedBox), 0);
    new (mem) RepeatedBox{std::move(owner), field};
    if (luaL_newmetatable(L, kRepeatedMeta)) {
        lua_pushcfunction(L, DestroyBox<RepeatedBox>);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, detail::Guarded<RepeatedIndex>);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, detail::Guarded<RepeatedNewIndex>);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, RepeatedLen);
        lua_setfield(L, -2, "__len");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
}

LuaCallbackResult ProtoNew(lua_State* L) {
    if (lua_type(L, 1) != LUA_TSTRING) return TextError{detail::BadArgument(L, 1, 1, "new", "string")};
    std::string name = lua_tostring(L, 1);
    std::unique_ptr<Message> msg = LuaProto::New(name);
    if (!msg) return TextError{"no message type '" + name + "'"};
    if (!lua_isnoneornil(L, 2)) {
        if (lua_type(L, 2) != LUA_TTABLE) return TextError{detail::BadArgument(L, 2, 2, "new", "table")};
        Result<void> filled = FillFromTable(L, 2, msg.get());
        if (!filled) return filled.error();
    }
    PushMessage(L, std::shared_ptr<Message>(std::move(msg)));
    return 1;
}

}  // namespace

std::unique_ptr<Message> LuaProto::New(std::string_view fullName) {
    const Descriptor* d = DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(fullName));
    if (d == nullptr) return nullptr;
    const Message* prototype = MessageFactory::generated_factory()->GetPrototype(d);
    if (prototype == nullptr) return nullptr;
    return std::unique_ptr<Message>(prototype->New());
}

void LuaProto::Push(lua_State* L, std::shared_ptr<Message> message) {
    if (!message) {
        lua_pushnil(L);
        return;
    }
    PushMessage(L, std::move(message));
}

std::shared_ptr<Message> LuaProto::Get(lua_State* L, int index) {
    auto* box = static_cast<MessageBox*>(luaL_testudata(L, index, kMessageMeta));
    return box ? box->message : nullptr;
}

void LuaProto::OpenLibrary(LuaState& state) {
    lua_State* L = state.Raw();
    LuaRef lib = state.Library("proto");
    lib.Push(L);
    lua_pushcfunction(L, detail::Guarded<ProtoNew>);
    lua_setfield(L, -2, "new");
    lua_pop(L, 1);
}

}  // namespace engine
