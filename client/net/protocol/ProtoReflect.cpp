#include "client/net/protocol/ProtoReflect.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace poke {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::Reflection;

namespace {

template <typename T>
Result<T> Fail(std::string why) {
    return Result<T>::Error(std::move(why));
}

Result<const FieldDescriptor*> FindField(const Message& msg, std::string_view name, bool repeated) {
    const FieldDescriptor* fd = msg.GetDescriptor()->FindFieldByName(std::string(name));
    if (fd == nullptr) {
        return Fail<const FieldDescriptor*>("no field " + std::string(name) + " in " + msg.GetTypeName());
    }
    if (fd->is_repeated() != repeated) {
        return Fail<const FieldDescriptor*>("field " + fd->full_name() +
                                            (repeated ? " is not repeated" : " is repeated"));
    }
    return fd;
}

// The value as a signed or unsigned integer within [lo, hi], if it is one.
template <typename T>
bool IntegerIn(const ProtoReflect::Value& v, T& out) {
    if (const auto* i = std::get_if<int64_t>(&v)) {
        if constexpr (std::is_signed_v<T>) {
            if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max()) return false;
        } else {
            if (*i < 0 || static_cast<uint64_t>(*i) > std::numeric_limits<T>::max()) return false;
        }
        out = static_cast<T>(*i);
        return true;
    }
    if (const auto* u = std::get_if<uint64_t>(&v)) {
        if (*u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(*u);
        return true;
    }
    return false;
}

bool RealOf(const ProtoReflect::Value& v, double& out) {
    if (const auto* d = std::get_if<double>(&v)) {
        out = *d;
    } else if (const auto* i = std::get_if<int64_t>(&v)) {
        out = static_cast<double>(*i);
    } else if (const auto* u = std::get_if<uint64_t>(&v)) {
        out = static_cast<double>(*u);
    } else {
        return false;
    }
    return true;
}

Result<void> Mismatch(const FieldDescriptor* fd) {
    return Result<void>::Error(std::string("value does not fit field ") + fd->full_name() + " (" +
                               fd->cpp_type_name() + ")");
}

// One write path for singular and repeated fields.
Result<void> Store(Message& msg, const FieldDescriptor* fd, const ProtoReflect::Value& v) {
    const Reflection* r = msg.GetReflection();
    const bool rep = fd->is_repeated();
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            int32_t x;
            if (!IntegerIn(v, x)) return Mismatch(fd);
            rep ? r->AddInt32(&msg, fd, x) : r->SetInt32(&msg, fd, x);
            return {};
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            int64_t x;
            if (!IntegerIn(v, x)) return Mismatch(fd);
            rep ? r->AddInt64(&msg, fd, x) : r->SetInt64(&msg, fd, x);
            return {};
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            uint32_t x;
            if (!IntegerIn(v, x)) return Mismatch(fd);
            rep ? r->AddUInt32(&msg, fd, x) : r->SetUInt32(&msg, fd, x);
            return {};
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            uint64_t x;
            if (!IntegerIn(v, x)) return Mismatch(fd);
            rep ? r->AddUInt64(&msg, fd, x) : r->SetUInt64(&msg, fd, x);
            return {};
        }
        case FieldDescriptor::CPPTYPE_FLOAT:
        case FieldDescriptor::CPPTYPE_DOUBLE: {
            double x;
            if (!RealOf(v, x)) return Mismatch(fd);
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT) {
                rep ? r->AddFloat(&msg, fd, static_cast<float>(x)) : r->SetFloat(&msg, fd, static_cast<float>(x));
            } else {
                rep ? r->AddDouble(&msg, fd, x) : r->SetDouble(&msg, fd, x);
            }
            return {};
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            const auto* b = std::get_if<bool>(&v);
            if (b == nullptr) return Mismatch(fd);
            rep ? r->AddBool(&msg, fd, *b) : r->SetBool(&msg, fd, *b);
            return {};
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            int32_t x;
            if (!IntegerIn(v, x)) return Mismatch(fd);
            if (fd->enum_type()->FindValueByNumber(x) == nullptr) {
                return Result<void>::Error("no member " + std::to_string(x) + " in " + fd->enum_type()->full_name());
            }
            rep ? r->AddEnumValue(&msg, fd, x) : r->SetEnumValue(&msg, fd, x);
            return {};
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            const auto* s = std::get_if<std::string>(&v);
            if (s == nullptr) return Mismatch(fd);
            rep ? r->AddString(&msg, fd, *s) : r->SetString(&msg, fd, *s);
            return {};
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return Result<void>::Error("field " + fd->full_name() + " holds a message");
    }
    return Mismatch(fd);
}

// One read path; index < 0 reads the singular field.
Result<ProtoReflect::Value> Load(const Message& msg, const FieldDescriptor* fd, int index) {
    using V = ProtoReflect::Value;
    const Reflection* r = msg.GetReflection();
    const bool rep = index >= 0;
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return V(int64_t{rep ? r->GetRepeatedInt32(msg, fd, index) : r->GetInt32(msg, fd)});
        case FieldDescriptor::CPPTYPE_INT64:
            return V(int64_t{rep ? r->GetRepeatedInt64(msg, fd, index) : r->GetInt64(msg, fd)});
        case FieldDescriptor::CPPTYPE_UINT32:
            return V(uint64_t{rep ? r->GetRepeatedUInt32(msg, fd, index) : r->GetUInt32(msg, fd)});
        case FieldDescriptor::CPPTYPE_UINT64:
            return V(uint64_t{rep ? r->GetRepeatedUInt64(msg, fd, index) : r->GetUInt64(msg, fd)});
        case FieldDescriptor::CPPTYPE_FLOAT:
            return V(double{rep ? r->GetRepeatedFloat(msg, fd, index) : r->GetFloat(msg, fd)});
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return V(rep ? r->GetRepeatedDouble(msg, fd, index) : r->GetDouble(msg, fd));
        case FieldDescriptor::CPPTYPE_BOOL:
            return V(rep ? r->GetRepeatedBool(msg, fd, index) : r->GetBool(msg, fd));
        case FieldDescriptor::CPPTYPE_ENUM:
            return V(int64_t{rep ? r->GetRepeatedEnumValue(msg, fd, index) : r->GetEnumValue(msg, fd)});
        case FieldDescriptor::CPPTYPE_STRING:
            return V(rep ? r->GetRepeatedString(msg, fd, index) : r->GetString(msg, fd));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    return Fail<V>("field " + fd->full_name() + " holds a message");
}

}  // namespace

const Descriptor* ProtoReflect::FindType(std::string_view fullName) {
    ENGINE_SLOT_STATIC(ProtoReflect, FindType, fullName);
    return DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(fullName));
}

Result<std::unique_ptr<Message>> ProtoReflect::NewMessage(std::string_view fullName) {
    ENGINE_SLOT_STATIC_OVERLOAD(ProtoReflect, NewMessage, "(string_view)", fullName);
    const Descriptor* type = FindType(fullName);
    if (type == nullptr) {
        return Fail<std::unique_ptr<Message>>("no message type " + std::string(fullName));
    }
    return NewMessage(type);
}

Result<std::unique_ptr<Message>> ProtoReflect::NewMessage(const Descriptor* type) {
    ENGINE_SLOT_STATIC_OVERLOAD(ProtoReflect, NewMessage, "(Descriptorptr)", type);
    const Message* prototype = type ? MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
    if (prototype == nullptr) {
        return Fail<std::unique_ptr<Message>>("no generated message type");
    }
    return std::unique_ptr<Message>(prototype->New());
}

Result<ProtoReflect::Value> ProtoReflect::GetField(const Message& msg, std::string_view field) {
    ENGINE_SLOT_STATIC(ProtoReflect, GetField, msg, field);
    auto fd = FindField(msg, field, false);
    if (!fd) return Fail<Value>(fd.error().message);
    return Load(msg, fd.value(), -1);
}

Result<void> ProtoReflect::SetField(Message& msg, std::string_view field, const Value& value) {
    ENGINE_SLOT_STATIC(ProtoReflect, SetField, msg, field, value);
    auto fd = FindField(msg, field, false);
    if (!fd) return Result<void>::Error(fd.error().message);
    return Store(msg, fd.value(), value);
}

Result<bool> ProtoReflect::HasField(const Message& msg, std::string_view field) {
    ENGINE_SLOT_STATIC(ProtoReflect, HasField, msg, field);
    auto fd = FindField(msg, field, false);
    if (!fd) return Fail<bool>(fd.error().message);
    return msg.GetReflection()->HasField(msg, fd.value());
}

Result<Message*> ProtoReflect::MutableMessage(Message& msg, std::string_view field) {
    ENGINE_SLOT_STATIC(ProtoReflect, MutableMessage, msg, field);
    auto fd = FindField(msg, field, false);
    if (!fd) return Fail<Message*>(fd.error().message);
    if (fd.value()->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        return Fail<Message*>("field " + fd.value()->full_name() + " holds no message");
    }
    return msg.GetReflection()->MutableMessage(&msg, fd.value());
}

Result<int> ProtoReflect::FieldSize(const Message& msg, std::string_view field) {
    ENGINE_SLOT_STATIC(ProtoReflect, FieldSize, msg, field);
    auto fd = FindField(msg, field, true);
    if (!fd) return Fail<int>(fd.error().message);
    return msg.GetReflection()->FieldSize(msg, fd.value());
}

Result<ProtoReflect::Value> ProtoReflect::GetElement(const Message& msg, std::string_view field, int index) {
    ENGINE_SLOT_STATIC(ProtoReflect, GetElement, msg, field, index);
    auto fd = FindField(msg, field, true);
    if (!fd) return Fail<Value>(fd.error().message);
    if (index < 0 || index >= msg.GetReflection()->FieldSize(msg, fd.value())) {
        return Fail<Value>("index " + std::to_string(index) + " outside " + fd.value()->full_name());
    }
    return Load(msg, fd.value(), index);
}

Result<void> ProtoReflect::AddElement(Message& msg, std::string_view field, const Value& value) {
    ENGINE_SLOT_STATIC(ProtoReflect, AddElement, msg, field, value);
    auto fd = FindField(msg, field, true);
    if (!fd) return Result<void>::Error(fd.error().message);
    return Store(msg, fd.value(), value);
}

Result<Message*> ProtoReflect::AddMessage(Message& msg, std::string_view field) {
    ENGINE_SLOT_STATIC(ProtoReflect, AddMessage, msg, field);
    auto fd = FindField(msg, field, true);
    if (!fd) return Fail<Message*>(fd.error().message);
    if (fd.value()->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        return Fail<Message*>("field " + fd.value()->full_name() + " holds no message");
    }
    return msg.GetReflection()->AddMessage(&msg, fd.value());
}

}  // namespace poke
