#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Result.h"
#include "client/net/protocol/MsgId.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace poke {

// Bodies and frames on the wire: the client's encoding rules on the way out,
// a partial parse on the way in (a missing required field is not an error).
class MsgCodec {
public:
    static constexpr uint32_t kHeaderSize = 12;

    static std::vector<uint8_t> EncodeBody(const google::protobuf::Message& msg);

    // A request that carries a bare value encodes exactly like the message
    // it stands for with that value in field 1.
    static Result<std::vector<uint8_t>> EncodeBareValue(const google::protobuf::Descriptor* standsFor,
                                                        int32_t value);
    static Result<std::vector<uint8_t>> EncodeBareValue(const google::protobuf::Descriptor* standsFor,
                                                        std::string_view text);
    // The same for an id whose body is a bare value, by the message the id table names.
    static Result<std::vector<uint8_t>> EncodeBareValue(eMsgId id, int32_t value);
    static Result<std::vector<uint8_t>> EncodeBareValue(eMsgId id, std::string_view text);

    // The 12-byte header (id, total length, error code 0, session) followed by the body.
    static std::vector<uint8_t> WriteFrame(eMsgId id, std::span<const uint8_t> body, uint32_t session);
    // The same bytes as WriteFrame(id, EncodeBody(msg), session), in one buffer.
    static std::vector<uint8_t> EncodeFrame(eMsgId id, const google::protobuf::Message& msg, uint32_t session);

    // Fills `out` (cleared first) from `body`; a body that does not parse is
    // logged with its id and leaves `out` cleared, never half-filled.
    static Result<void> DecodeInto(eMsgId id, std::span<const uint8_t> body, google::protobuf::Message& out);
    // A fresh message of the prototype's type decoded from `body`.
    static Result<std::unique_ptr<google::protobuf::Message>> Decode(eMsgId id,
                                                                    const google::protobuf::Message& prototype,
                                                                    std::span<const uint8_t> body);

    template <typename T>
    static Result<T> Decode(eMsgId id, std::span<const uint8_t> body) {
        T msg;
        Result<void> done = DecodeInto(id, body, msg);
        if (!done) {
            return Result<T>::Error(done.error().message);
        }
        return Result<T>(std::move(msg));
    }
};

}  // namespace poke
