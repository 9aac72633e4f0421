#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace poke {

enum class eMsgDir : std::uint8_t {
    None,  // `None` only: never sent
    ClientToServer,
    ServerToClient,
};

// Where a frame with the id travels.
enum class eMsgLink : std::uint8_t {
    None,          // `None` only
    LoginServer,   // an HTTP request to the login server; the reply comes back under the same id
    ServerPrompt,  // a server prompt, handled while a hold'em table is open
    Lobby,         // the lobby connection
    Game,          // the game connection of the current table (or a local server behind it)
};

// How the client treats the body of a frame with the id.
enum class eMsgBody : std::uint8_t {
    Read,        // the handler reads the body as one of the listed messages
    NotRead,     // the handler uses only the id and the error code
    Unused,      // the client's own modules neither send nor handle the id (scripts may)
    BareInt,     // a bare integer sent as field 1 of the listed message (a varint)
    BareText,    // a bare text sent as field 1 of the listed message (length-delimited UTF-8)
    NotMessage,  // `None`: not a message at all
};

struct MsgIdInfo {
    eMsgId mId;
    std::string_view mName;
    eMsgDir mDir;
    eMsgLink mLink;
    eMsgBody mBody;
    // Full protobuf names ("game.Over"). The second is set only where an id carries one of two
    // messages (which one depends on the table or the moment); empty when the id has no body type.
    std::array<std::string_view, 2> mBodyTypes;
    // Login server only: the body of the HTTP reply that comes back under the same id.
    std::string_view mReplyType;

    std::size_t BodyTypeCount() const {
        ENGINE_SLOT(MsgIdInfo, BodyTypeCount);
        return mBodyTypes[0].empty() ? 0 : (mBodyTypes[1].empty() ? 1 : 2);
    }
};

struct MsgPair {
    eMsgId mRequest;
    eMsgId mReply;
};

// The fixed table of wire ids: direction, connection and body of each id, the requests that
// expect a reply and the replies whose handlers deal with their own error codes.
// Every look-up of an id that is not in the table answers "none" (nullopt, nullptr, `None`).
class MsgIdTable {
public:
    static constexpr std::size_t kCount = 329;

    static std::span<const MsgIdInfo> All();
    static std::optional<MsgIdInfo> Find(int id);
    static std::optional<MsgIdInfo> Find(eMsgId id) {
        ENGINE_SLOT_STATIC_OVERLOAD(MsgIdTable, Find, "(eMsgId)", id);
        return Find(static_cast<int>(id));
    }
    static std::optional<MsgIdInfo> FindByName(std::string_view name);
    // The id's name, or empty for an id that is not in the table.
    static std::string_view Name(int id);

    // Body message types resolved in the generated descriptor pool; nullptr when the id has no
    // body type at that index.
    static const google::protobuf::Descriptor* BodyDescriptor(eMsgId id, std::size_t index = 0);
    static const google::protobuf::Descriptor* ReplyDescriptor(eMsgId id);
    // A new, empty message of the id's body type at that index; nullptr when there is none.
    static std::unique_ptr<google::protobuf::Message> NewBody(eMsgId id, std::size_t index = 0);
    static const google::protobuf::Descriptor* FindMessageType(std::string_view fullName);

    // The twelve requests that expect a reply, in table order.
    static std::span<const MsgPair> Pairs();
    static bool ContainPair(eMsgId request);
    // The reply expected for a request, or `None` for an id without a pair.
    static eMsgId PairReplyOf(eMsgId request);

    // The eight replies whose handlers receive the frame whatever its error code, in list order.
    static std::span<const eMsgId> OwnErrorReplies();
    static bool HandlesOwnError(eMsgId reply);
};

}  // namespace poke
