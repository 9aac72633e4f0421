#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "client/core/Result.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace poke {

// Every protocol message and field by name at run time, for the script bridge
// and for tools. Numbers travel as 64-bit values and are range-checked against
// the field; enum fields take and give the member's number.
class ProtoReflect {
public:
    using Value = std::variant<bool, int64_t, uint64_t, double, std::string>;

    // "role.LoginRsp" and the like; null when no such message type is linked in.
    static const google::protobuf::Descriptor* FindType(std::string_view fullName);
    static Result<std::unique_ptr<google::protobuf::Message>> NewMessage(std::string_view fullName);
    static Result<std::unique_ptr<google::protobuf::Message>> NewMessage(const google::protobuf::Descriptor* type);

    // Singular fields. A nested message field is reached with MutableMessage.
    static Result<Value> GetField(const google::protobuf::Message& msg, std::string_view field);
    static Result<void> SetField(google::protobuf::Message& msg, std::string_view field, const Value& value);
    static Result<bool> HasField(const google::protobuf::Message& msg, std::string_view field);
    // The nested message, created when absent; it belongs to `msg`.
    static Result<google::protobuf::Message*> MutableMessage(google::protobuf::Message& msg, std::string_view field);

    // Repeated fields.
    static Result<int> FieldSize(const google::protobuf::Message& msg, std::string_view field);
    static Result<Value> GetElement(const google::protobuf::Message& msg, std::string_view field, int index);
    static Result<void> AddElement(google::protobuf::Message& msg, std::string_view field, const Value& value);
    // A new last element of a repeated message field; it belongs to `msg`.
    static Result<google::protobuf::Message*> AddMessage(google::protobuf::Message& msg, std::string_view field);
};

}  // namespace poke
