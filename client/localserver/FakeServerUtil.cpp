/*
 * Builds server frames in memory and hands them to the network layer as if a game server had sent
 * them. A caller either gives a message to encode, which goes through BuildServerData, or ready
 * body bytes, which go through BuildServerFrame. Both paths copy the bytes into storage the frame
 * holds itself, and both should end in SendServerData, where the message id is checked before
 * NetMgr sees the frame.
 */
#include "client/localserver/FakeServerUtil.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Copies the body, so the frame stays valid after the caller's buffer is gone. A 3-byte body
// allocates 4 bytes but is reported as 3 long; the spare byte is never counted.
BodyBytes Bytes(std::span<const uint8_t> body) {
    // One spare byte, so an empty body still has a stream to read.
    std::shared_ptr<uint8_t> bytes(new uint8_t[body.size() + 1], std::default_delete<uint8_t[]>());
    std::copy(body.begin(), body.end(), bytes.get());
    return BodyBytes(std::move(bytes), body.size());
}

}  // namespace

S2CMsgData FakeServerUtil::BuildServerData(const google::protobuf::Message* data, eMsgId ms) {
    ENGINE_SLOT_STATIC(FakeServerUtil, BuildServerData, data, ms);
    S2CMsgData d;
    d.ms = ms;
    if (data != nullptr) {
        const std::vector<uint8_t> body = MsgCodec::EncodeBody(*data);
        d.ob = Bytes(body);
        d.size = static_cast<uint32_t>(body.size());
    }
    return d;
}

S2CMsgData FakeServerUtil::BuildServerFrame(eMsgId ms, std::span<const uint8_t> body, uint16_t errorCode) {
    ENGINE_SLOT_STATIC(FakeServerUtil, BuildServerFrame, ms, body, errorCode);
    S2CMsgData d;
    d.ms = ms;
    d.errorCode = errorCode;
    d.ob = Bytes(body);
    return d;
}

bool FakeServerUtil::IsGameServerMessage(eMsgId ms) {
    ENGINE_NO_SLOT("the check that keeps injected frames off the lobby's handlers takes no patch");
    const std::optional<MsgIdInfo> info = MsgIdTable::Find(ms);
    // An id the table doesn't know gives no info and so counts as not allowed; direction and link
    // must both match.
    return info && info->mDir == eMsgDir::ServerToClient && info->mLink == eMsgLink::Game;
}

void FakeServerUtil::SendServerData(const S2CMsgData& d) {
    ENGINE_NO_SLOT("a patch here would hand a script's frames to the lobby's handlers");
    // A local server stands in for a game connection only: a script must not
    // reach the lobby's handlers (a recharge result would credit the wallet).
    if (!IsGameServerMessage(d.ms)) {
        const std::string_view name = MsgIdTable::Name(static_cast<int>(d.ms));
        CustomDebug::LogError("failed to deliver a local server message: " +
                              (name.empty() ? std::to_string(static_cast<int>(d.ms)) : std::string(name)) +
                              " is no game server message; dropped");
        return;
    }
    NetMgr::Instance().HandleMsg(d);
}

void FakeServerUtil::BuildAndSendServerData(const google::protobuf::Message* data, eMsgId ms) {
    ENGINE_SLOT_STATIC(FakeServerUtil, BuildAndSendServerData, data, ms);
    CustomDebug::Log("LocalServer Send: " + std::string(MsgIdTable::Name(static_cast<int>(ms))) +
                     "================");
    // Null data still sends a frame: it has the id and no body.
    SendServerData(BuildServerData(data, ms));
}

}  // namespace poke
