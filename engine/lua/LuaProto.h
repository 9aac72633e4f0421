#pragma once

#include <google/protobuf/message.h>

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/lua/LuaStack.h"

namespace engine {

class LuaState;

// Protocol messages seen from Lua through reflection. A message is a
// userdata whose fields are read and written by name:
//   msg.index = 3; msg.name = "x"; print(msg.shown.value)
//   msg.hand:Add({value = 5}); print(#msg.hand, msg.hand[1].value)
// Scalars map to Lua numbers, booleans and strings (binary-safe); enums are
// numbers (a value name is accepted when writing); an unset nested message
// reads as nil and is set from a message of its type or from a table of
// fields. Repeated fields index from 1, `#` gives the length, assigning
// index n+1 or calling Add appends. Nested values keep the whole message
// alive; the bridge never deletes a nested message while Lua may see it.
class LuaProto {
public:
    // Sets the global table `proto`: proto.new(fullTypeName) makes an empty
    // message of a type compiled into the program.
    static void OpenLibrary(LuaState& state);

    // A new message of that full name ("package.Message"), or null.
    static std::unique_ptr<google::protobuf::Message> New(std::string_view fullName);

    // Shares the message with Lua; C++ may keep using it, but must not clear
    // or delete nested messages that Lua may hold.
    static void Push(lua_State* L, std::shared_ptr<google::protobuf::Message> message);
    // The message at `index`, or null when it is not one.
    static std::shared_ptr<google::protobuf::Message> Get(lua_State* L, int index);
};

template <>
struct LuaStack<std::shared_ptr<google::protobuf::Message>> {
    static constexpr const char* kName = "message";
    static void Push(lua_State* L, const std::shared_ptr<google::protobuf::Message>& v) {
        LuaProto::Push(L, v);
    }
    static std::optional<std::shared_ptr<google::protobuf::Message>> Pull(lua_State* L, int i) {
        auto m = LuaProto::Get(L, i);
        if (!m) return std::nullopt;
        return m;
    }
};

}  // namespace engine
