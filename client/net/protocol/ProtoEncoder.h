#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace poke {

// The one writer of protocol bodies. Stock libprotobuf writes what its has-bits
// say; the servers expect a stricter form, applied here to every message type
// alike from its descriptor:
// - fields in ascending number order;
// - a required scalar always, zero and false included;
// - an optional scalar or text only when it differs from its declared default;
// - text, bytes and message fields only when they hold a value;
// - repeated fields one occurrence per element, never packed;
// - unknown fields last, in the order they arrived.
// Safe to call from several threads at once.
class ProtoEncoder {
public:
    // Appends `headroom` zero bytes (room for a header written later) and then
    // the encoding of `msg` to `out`, growing it once in the usual case.
    static void EncodeTo(const google::protobuf::Message& msg, std::vector<uint8_t>& out, size_t headroom = 0);
    static std::vector<uint8_t> Encode(const google::protobuf::Message& msg);

    // The same bytes, always written field by field through reflection.
    // EncodeTo uses libprotobuf's generated writer instead whenever it can
    // prove that writer's bytes equal these; this is the reference it is held to.
    static void EncodeFieldByField(const google::protobuf::Message& msg, std::vector<uint8_t>& out);
};

}  // namespace poke
