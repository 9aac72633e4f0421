/*
 * Turns protobuf messages into wire bodies and frames, and bodies back into messages. Outgoing
 * bodies are written by ProtoEncoder, while a bare number or string is first put into field 1 of
 * the message it stands for. A frame is a 12-byte header plus the body, built either by WriteFrame
 * from finished body bytes or by EncodeFrame in a single buffer; both must lay out the header
 * alike. Incoming bodies end in DecodeInto, whichever Decode was called.
 */
#include "client/net/protocol/MsgCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <string>

#include "client/core/CustomDebug.h"
#include "client/net/protocol/MsgIdTable.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "client/net/protocol/ProtoReflect.h"
#include "client/net/protocol/WriteByteUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

using google::protobuf::Descriptor;
using google::protobuf::Message;

namespace {

// Field 1 is looked up by number, then set by its name because SetField takes a name. A null
// descriptor comes back as an error, which is how an id with no known body type fails in the id
// overloads below.
Result<std::vector<uint8_t>> EncodeWithFieldOne(const Descriptor* standsFor, const ProtoReflect::Value& value) {
    if (standsFor == nullptr || standsFor->FindFieldByNumber(1) == nullptr) {
        return Result<std::vector<uint8_t>>::Error("failed to encode bare value: no message with a field 1");
    }
    auto msg = ProtoReflect::NewMessage(standsFor);
    if (!msg) {
        return Result<std::vector<uint8_t>>::Error("failed to encode bare value: " + msg.error().message);
    }
    Result<void> set = ProtoReflect::SetField(*msg.value(), standsFor->FindFieldByNumber(1)->name(), value);
    if (!set) {
        return Result<std::vector<uint8_t>>::Error("failed to encode bare value: " + set.error().message);
    }
    return ProtoEncoder::Encode(*msg.value());
}

// Numbers go out high byte first. An 8-byte body gives a total of 20, so bytes 2 to 5 become 0, 0,
// 0, 20; the total counts the header too. The caller must supply at least 12 writable bytes.
void PutHeader(uint8_t* p, uint16_t id, uint32_t total, uint32_t session) {
    p[0] = static_cast<uint8_t>(id >> 8);
    p[1] = static_cast<uint8_t>(id);
    p[2] = static_cast<uint8_t>(total >> 24);
    p[3] = static_cast<uint8_t>(total >> 16);
    p[4] = static_cast<uint8_t>(total >> 8);
    p[5] = static_cast<uint8_t>(total);
    p[6] = 0;
    p[7] = 0;
    p[8] = static_cast<uint8_t>(session >> 24);
    p[9] = static_cast<uint8_t>(session >> 16);
    p[10] = static_cast<uint8_t>(session >> 8);
    p[11] = static_cast<uint8_t>(session);
}

std::string IdText(eMsgId id) {
    return std::to_string(static_cast<unsigned>(id));
}

}  // namespace

std::vector<uint8_t> MsgCodec::EncodeBody(const Message& msg) {
    ENGINE_SLOT_STATIC(MsgCodec, EncodeBody, msg);
    return ProtoEncoder::Encode(msg);
}

Result<std::vector<uint8_t>> MsgCodec::EncodeBareValue(const Descriptor* standsFor, int32_t value) {
    ENGINE_SLOT_STATIC_OVERLOAD(MsgCodec, EncodeBareValue, "(Descriptorptr,int32_t)", standsFor, value);
    return EncodeWithFieldOne(standsFor, ProtoReflect::Value(static_cast<int64_t>(value)));
}

Result<std::vector<uint8_t>> MsgCodec::EncodeBareValue(const Descriptor* standsFor, std::string_view text) {
    ENGINE_SLOT_STATIC_OVERLOAD(MsgCodec, EncodeBareValue, "(Descriptorptr,string_view)", standsFor, text);
    return EncodeWithFieldOne(standsFor, ProtoReflect::Value(std::string(text)));
}

Result<std::vector<uint8_t>> MsgCodec::EncodeBareValue(eMsgId id, int32_t value) {
    ENGINE_SLOT_STATIC_OVERLOAD(MsgCodec, EncodeBareValue, "(eMsgId,int32_t)", id, value);
    return EncodeBareValue(MsgIdTable::BodyDescriptor(id), value);
}

Result<std::vector<uint8_t>> MsgCodec::EncodeBareValue(eMsgId id, std::string_view text) {
    ENGINE_SLOT_STATIC_OVERLOAD(MsgCodec, EncodeBareValue, "(eMsgId,string_view)", id, text);
    return EncodeBareValue(MsgIdTable::BodyDescriptor(id), text);
}

std::vector<uint8_t> MsgCodec::WriteFrame(eMsgId id, std::span<const uint8_t> body, uint32_t session) {
    ENGINE_SLOT_STATIC(MsgCodec, WriteFrame, id, body, session);
    std::vector<uint8_t> stream;
    stream.reserve(kHeaderSize);
    WriteByteUtil writer(std::move(stream));
    writer.WriteUInt16(static_cast<uint16_t>(id));
    writer.WriteUInt32(static_cast<uint32_t>(body.size()) + kHeaderSize);
    writer.WriteUInt16(0);
    writer.WriteUInt32(session);
    std::vector<uint8_t> frame;
    frame.reserve(kHeaderSize + body.size());
    frame = writer.GetBytes();
    writer.Release();
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::vector<uint8_t> MsgCodec::EncodeFrame(eMsgId id, const Message& msg, uint32_t session) {
    ENGINE_SLOT_STATIC(MsgCodec, EncodeFrame, id, msg, session);
    std::vector<uint8_t> frame;
    // The encoder is given the header size so that the body starts at byte 12. The header is
    // filled in afterwards because the total length is known only once the body is written.
    ProtoEncoder::EncodeTo(msg, frame, kHeaderSize);
    PutHeader(frame.data(), static_cast<uint16_t>(id), static_cast<uint32_t>(frame.size()), session);
    return frame;
}

Result<void> MsgCodec::DecodeInto(eMsgId id, std::span<const uint8_t> body, Message& out) {
    ENGINE_SLOT_STATIC(MsgCodec, DecodeInto, id, body, out);
    // The parse clears `out` itself before filling it.
    if (body.size() > static_cast<size_t>(INT32_MAX) ||
        !out.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
        // A failed parse can leave some fields set, and an oversized body skips the parse and its
        // clearing, so both cases are wiped here.
        out.Clear();
        std::string why = "failed to decode " + IdText(id) + ": " + std::to_string(body.size()) +
                          " bytes are no " + out.GetTypeName();
        // Logged before the return, which moves the text away.
        CustomDebug::LogError(why);
        return Result<void>::Error(std::move(why));
    }
    return {};
}

Result<std::unique_ptr<Message>> MsgCodec::Decode(eMsgId id, const Message& prototype,
                                                  std::span<const uint8_t> body) {
    ENGINE_SLOT_STATIC(MsgCodec, Decode, id, prototype, body);
    // The prototype supplies only the type; its field values are not copied.
    std::unique_ptr<Message> msg(prototype.New());
    Result<void> done = DecodeInto(id, body, *msg);
    if (!done) {
        return Result<std::unique_ptr<Message>>::Error(done.error().message);
    }
    return Result<std::unique_ptr<Message>>(std::move(msg));
}

}  // namespace poke
