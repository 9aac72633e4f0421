#include "engine/lua/LuaProto.h"

#include <limits>
#include <new>
#include <string>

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
T* SelfBox(lua_State* L, const char* meta, std::string& error) {
    auto* box = static_cast<T*>(luaL_testudata(L, 1, meta));
    if (box == nullptr) error = std::string(meta) + " expected, got " + luaL_typename(L, 1);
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

bool TypeError(lua_State* L, int index, const FieldDescriptor* fd, const char* expected, std::string& error) {
    error = "field " + FieldName(fd) + ": " + expected + " expected, got " + luaL_typename(L, index);
    return false;
}

// Reads the Lua value at `index` as an integer within [lo, hi].
bool ReadInteger(lua_State* L, int index, const FieldDescriptor* fd, lua_Integer lo, lua_Integer hi,
                 lua_Integer& out, std::string& error) {
    auto v = detail::PullInteger(L, index);
    if (!v) return TypeError(L, index, fd, "integer", error);
    if (*v < lo || *v > hi) {
        error = "field " + FieldName(fd) + ": value " + std::to_string(*v) + " out of range";
        return false;
    }
    out = *v;
    return true;
}

bool FillFromTable(lua_State* L, int index, Message* msg, std::string& error);
bool CopyMessageValue(lua_State* L, int index, const FieldDescriptor* fd, Message* target,
                      std::string& error);

// Writes one scalar: to the singular field (slot -1), appends (slot -2), or
// replaces repeated element `slot`.
bool WriteScalar(lua_State* L, int index, Message* msg, const FieldDescriptor* fd, int slot,
                 std::string& error) {
    const Reflection* r = msg->GetReflection();
    lua_Integer i = 0;
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            if (!ReadInteger(L, index, fd, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), i, error))
                return false;
            if (slot == -1)
                r->SetInt32(msg, fd, static_cast<int32_t>(i));
            else if (slot == -2)
                r->AddInt32(msg, fd, static_cast<int32_t>(i));
            else
                r->SetRepeatedInt32(msg, fd, slot, static_cast<int32_t>(i));
            return true;
        case FieldDescriptor::CPPTYPE_UINT32:
            if (!ReadInteger(L, index, fd, 0, std::numeric_limits<uint32_t>::max(), i, error)) return false;
            if (slot == -1)
                r->SetUInt32(msg, fd, static_cast<uint32_t>(i));
            else if (slot == -2)
                r->AddUInt32(msg, fd, static_cast<uint32_t>(i));
            else
                r->SetRepeatedUInt32(msg, fd, slot, static_cast<uint32_t>(i));
            return true;
        case FieldDescriptor::CPPTYPE_INT64:
            if (!ReadInteger(L, index, fd, std::numeric_limits<lua_Integer>::min(),
                             std::numeric_limits<lua_Integer>::max(), i, error))
                return false;
            if (slot == -1)
                r->SetInt64(msg, fd, i);
            else if (slot == -2)
                r->AddInt64(msg, fd, i);
            else
                r->SetRepeatedInt64(msg, fd, slot, i);
            return true;
        case FieldDescriptor::CPPTYPE_UINT64:
            // Lua integers are signed 64-bit: values above 2^63-1 come and go
            // as their two's-complement negatives.
            if (!ReadInteger(L, index, fd, std::numeric_limits<lua_Integer>::min(),
                             std::numeric_limits<lua_Integer>::max(), i, error))
                return false;
            if (slot == -1)
                r->SetUInt64(msg, fd, static_cast<uint64_t>(i));
            else if (slot == -2)
                r->AddUInt64(msg, fd, static_cast<uint64_t>(i));
            else
                r->SetRepeatedUInt64(msg, fd, slot, static_cast<uint64_t>(i));
            return true;
        case FieldDescriptor::CPPTYPE_DOUBLE:
        case FieldDescriptor::CPPTYPE_FLOAT: {
            if (lua_type(L, index) != LUA_TNUMBER) return TypeError(L, index, fd, "number", error);
            double d = lua_tonumber(L, index);
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) {
                if (slot == -1)
                    r->SetDouble(msg, fd, d);
                else if (slot == -2)
                    r->AddDouble(msg, fd, d);
                else
                    r->SetRepeatedDouble(msg, fd, slot, d);
            } else {
                auto f = static_cast<float>(d);
                if (slot == -1)
                    r->SetFloat(msg, fd, f);
                else if (slot == -2)
                    r->AddFloat(msg, fd, f);
                else
                    r->SetRepeatedFloat(msg, fd, slot, f);
            }
            return true;
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            if (lua_type(L, index) != LUA_TBOOLEAN) return TypeError(L, index, fd, "boolean", error);
            bool b = lua_toboolean(L, index) != 0;
            if (slot == -1)
                r->SetBool(msg, fd, b);
            else if (slot == -2)
                r->AddBool(msg, fd, b);
            else
                r->SetRepeatedBool(msg, fd, slot, b);
            return true;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            if (lua_type(L, index) != LUA_TSTRING) return TypeError(L, index, fd, "string", error);
            size_t len = 0;
            const char* s = lua_tolstring(L, index, &len);
            std::string v(s, len);
            if (slot == -1)
                r->SetString(msg, fd, std::move(v));
            else if (slot == -2)
                r->AddString(msg, fd, std::move(v));
            else
                r->SetRepeatedString(msg, fd, slot, std::move(v));
            return true;
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            const google::protobuf::EnumValueDescriptor* value = nullptr;
            if (lua_type(L, index) == LUA_TSTRING) {
                value = fd->enum_type()->FindValueByName(lua_tostring(L, index));
            } else if (auto n = detail::PullInteger(L, index)) {
                if (*n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max()) {
                    value = fd->enum_type()->FindValueByNumber(static_cast<int>(*n));
                }
            } else {
                return TypeError(L, index, fd, "enum number", error);
            }
            if (value == nullptr) {
                lua_pushvalue(L, index);
                error = "field " + FieldName(fd) + ": " + std::string(lua_tostring(L, -1)) +
                        " is not a value of " + fd->enum_type()->full_name();
                lua_pop(L, 1);
                return false;
            }
            if (slot == -1)
                r->SetEnum(msg, fd, value);
            else if (slot == -2)
                r->AddEnum(msg, fd, value);
            else
                r->SetRepeatedEnum(msg, fd, slot, value);
            return true;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    error = "field " + FieldName(fd) + ": not a scalar";
    return false;
}

// Pushes one scalar of the singular field (slot -1) or repeated element.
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
bool CopyMessageValue(lua_State* L, int index, const FieldDescriptor* fd, Message* target,
                      std::string& error) {
    if (auto* box = static_cast<MessageBox*>(luaL_testudata(L, index, kMessageMeta))) {
        if (box->message->GetDescriptor() != target->GetDescriptor()) {
            error = "field " + FieldName(fd) + ": " + target->GetDescriptor()->full_name() +
                    " expected, got " + box->message->GetDescriptor()->full_name();
            return false;
        }
        if (box->message.get() == target) return true;
        // Through a copy: the source may be nested inside the target.
        std::unique_ptr<Message> copy(box->message->New());
        copy->CopyFrom(*box->message);
        target->CopyFrom(*copy);
        return true;
    }
    if (lua_type(L, index) == LUA_TTABLE) {
        std::unique_ptr<Message> fresh(target->New());
        if (!FillFromTable(L, index, fresh.get(), error)) return false;
        target->CopyFrom(*fresh);
        return true;
    }
    return TypeError(L, index, fd, "message or table", error);
}

// Assigns the Lua value at `index` to field `fd` of `msg`.
bool WriteField(lua_State* L, int index, Message* msg, const FieldDescriptor* fd, std::string& error) {
    const Reflection* r = msg->GetReflection();
    index = lua_absindex(L, index);
    if (fd->is_repeated()) {
        if (lua_type(L, index) != LUA_TTABLE) return TypeError(L, index, fd, "table", error);
        // Build the new list aside so a bad element leaves the field as it was.
        std::unique_ptr<Message> scratch(msg->New());
        lua_Unsigned n = lua_rawlen(L, index);
        for (lua_Unsigned k = 1; k <= n; ++k) {
            lua_rawgeti(L, index, static_cast<lua_Integer>(k));
            bool ok = fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                          ? CopyMessageValue(L, -1, fd,
                                             scratch->GetReflection()->AddMessage(scratch.get(), fd), error)
                          : WriteScalar(L, -1, scratch.get(), fd, -2, error);
            lua_pop(L, 1);
            if (!ok) return false;
        }
        // Clearing a repeated message field keeps its element objects, so
        // element proxies held by Lua stay valid.
        r->ClearField(msg, fd);
        for (int k = 0; k < static_cast<int>(n); ++k) {
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                r->AddMessage(msg, fd)->CopyFrom(
                    scratch->GetReflection()->GetRepeatedMessage(*scratch, fd, k));
            } else {
                lua_rawgeti(L, index, k + 1);
                WriteScalar(L, -1, msg, fd, -2, error);
                lua_pop(L, 1);
            }
        }
        return true;
    }
    if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (lua_isnil(L, index)) {
            error = "field " + FieldName(fd) + ": a nested message cannot be cleared from Lua";
            return false;
        }
        // Build first, then store, so a failed table leaves the field unset.
        std::unique_ptr<Message> value(
            MessageFactory::generated_factory()->GetPrototype(fd->message_type())->New());
        if (!CopyMessageValue(L, index, fd, value.get(), error)) return false;
        r->MutableMessage(msg, fd)->CopyFrom(*value);
        return true;
    }
    if (lua_isnil(L, index)) {
        r->ClearField(msg, fd);
        return true;
    }
    return WriteScalar(L, index, msg, fd, -1, error);
}

bool FillFromTable(lua_State* L, int index, Message* msg, std::string& error) {
    index = lua_absindex(L, index);
    const Descriptor* d = msg->GetDescriptor();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TSTRING) {
            lua_pop(L, 2);
            error = "message " + d->full_name() + ": field names must be strings";
            return false;
        }
        const FieldDescriptor* fd = d->FindFieldByName(lua_tostring(L, -2));
        if (fd == nullptr) {
            error = "no field '" + std::string(lua_tostring(L, -2)) + "' in message " + d->full_name();
            lua_pop(L, 2);
            return false;
        }
        bool ok = WriteField(L, -1, msg, fd, error);
        lua_pop(L, 1);
        if (!ok) {
            lua_pop(L, 1);
            return false;
        }
    }
    return true;
}

const FieldDescriptor* FindField(lua_State* L, const Message& msg, std::string& error) {
    if (lua_type(L, 2) != LUA_TSTRING) {
        error = "message " + msg.GetDescriptor()->full_name() + ": field names are strings, got " +
                luaL_typename(L, 2);
        return nullptr;
    }
    const char* name = lua_tostring(L, 2);
    const FieldDescriptor* fd = msg.GetDescriptor()->FindFieldByName(name);
    if (fd == nullptr)
        error = "no field '" + std::string(name) + "' in message " + msg.GetDescriptor()->full_name();
    return fd;
}

int MessageIndex(lua_State* L, std::string& error) {
    auto* box = SelfBox<MessageBox>(L, kMessageMeta, error);
    if (box == nullptr) return -1;
    Message* msg = box->message.get();
    const FieldDescriptor* fd = FindField(L, *msg, error);
    if (fd == nullptr) return -1;
    if (fd->is_repeated()) {
        PushRepeated(L, box->message, fd);
    } else if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Reflection* r = msg->GetReflection();
        if (!r->HasField(*msg, fd)) {
            lua_pushnil(L);
        } else {
            PushMessage(L, std::shared_ptr<Message>(box->message, r->MutableMessage(msg, fd)));
        }
    } else {
        PushScalar(L, *msg, fd, -1);
    }
    return 1;
}

int MessageNewIndex(lua_State* L, std::string& error) {
    auto* box = SelfBox<MessageBox>(L, kMessageMeta, error);
    if (box == nullptr) return -1;
    const FieldDescriptor* fd = FindField(L, *box->message, error);
    if (fd == nullptr) return -1;
    return WriteField(L, 3, box->message.get(), fd, error) ? 0 : -1;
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
int RepeatedAdd(lua_State* L, std::string& error) {
    auto* box = SelfBox<RepeatedBox>(L, kRepeatedMeta, error);
    if (box == nullptr) return -1;
    Message* owner = box->owner.get();
    if (box->field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        std::unique_ptr<Message> value(
            MessageFactory::generated_factory()->GetPrototype(box->field->message_type())->New());
        if (!lua_isnoneornil(L, 2) && !CopyMessageValue(L, 2, box->field, value.get(), error)) return -1;
        Message* e = owner->GetReflection()->AddMessage(owner, box->field);
        e->CopyFrom(*value);
        PushMessage(L, std::shared_ptr<Message>(box->owner, e));
        return 1;
    }
    return WriteScalar(L, 2, owner, box->field, -2, error) ? 0 : -1;
}

int RepeatedIndex(lua_State* L, std::string& error) {
    auto* box = SelfBox<RepeatedBox>(L, kRepeatedMeta, error);
    if (box == nullptr) return -1;
    if (lua_type(L, 2) == LUA_TSTRING && std::string_view(lua_tostring(L, 2)) == "Add") {
        lua_pushcfunction(L, detail::Guarded<RepeatedAdd>);
        return 1;
    }
    auto k = detail::PullInteger(L, 2);
    if (!k) {
        error = "field " + FieldName(box->field) + ": index must be an integer";
        return -1;
    }
    if (*k < 1 || *k > RepeatedSize(*box)) {
        lua_pushnil(L);
        return 1;
    }
    PushElement(L, *box, static_cast<int>(*k - 1));
    return 1;
}

int RepeatedNewIndex(lua_State* L, std::string& error) {
    auto* box = SelfBox<RepeatedBox>(L, kRepeatedMeta, error);
    if (box == nullptr) return -1;
    auto k = detail::PullInteger(L, 2);
    int n = RepeatedSize(*box);
    if (!k || *k < 1 || *k > n + 1) {
        error =
            "field " + FieldName(box->field) + ": index out of range (1 to " + std::to_string(n + 1) + ")";
        return -1;
    }
    Message* owner = box->owner.get();
    if (box->field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        std::unique_ptr<Message> value(
            MessageFactory::generated_factory()->GetPrototype(box->field->message_type())->New());
        if (!CopyMessageValue(L, 3, box->field, value.get(), error)) return -1;
        Message* e = *k == n + 1 ? owner->GetReflection()->AddMessage(owner, box->field)
                                 : owner->GetReflection()->MutableRepeatedMessage(owner, box->field,
                                                                                  static_cast<int>(*k - 1));
        e->CopyFrom(*value);
        return 0;
    }
    return WriteScalar(L, 3, owner, box->field, *k == n + 1 ? -2 : static_cast<int>(*k - 1), error) ? 0 : -1;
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

int ProtoNew(lua_State* L, std::string& error) {
    if (lua_type(L, 1) != LUA_TSTRING) {
        error = detail::BadArgument(L, 1, 1, "new", "string");
        return -1;
    }
    std::string name = lua_tostring(L, 1);
    std::unique_ptr<Message> msg = LuaProto::New(name);
    if (!msg) {
        error = "no message type '" + name + "'";
        return -1;
    }
    if (!lua_isnoneornil(L, 2)) {
        if (lua_type(L, 2) != LUA_TTABLE) {
            error = detail::BadArgument(L, 2, 2, "new", "table");
            return -1;
        }
        if (!FillFromTable(L, 2, msg.get(), error)) return -1;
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
