#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "client/core/role/RoleInfo.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke::test {

// The own role id the replay tests log in with.
inline void LogInAs(const std::string& id) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid(id);
    RoleInfo::Instance().SetLoginRsp(rsp);
}

inline std::string Bytes(const google::protobuf::Message& body) {
    std::vector<uint8_t> b = MsgCodec::EncodeBody(body);
    return {b.begin(), b.end()};
}

// One recorded packet, addressed to `to` ("-1": the whole table).
inline game::GamePlayItem Recorded(eMsgId id, const std::string& to, const std::string& body = {}, int32_t code = 0) {
    game::GamePlayItem item;
    item.mutable_pack()->set_cmd(static_cast<int32_t>(id));
    item.mutable_pack()->set_code(code);
    if (!body.empty()) item.mutable_pack()->set_msg(body);
    item.set_inout("out");
    item.set_role_id(to);
    return item;
}

// The game-play message as the server sends it after a reconnect.
inline S2CMsgData GamePlayMessage(const std::vector<game::GamePlayItem>& items) {
    game::GamePlay play;
    play.set_game_id(7);
    play.set_role_id("me");
    for (const auto& item : items) *play.add_list() = item;
    std::vector<uint8_t> bytes = MsgCodec::EncodeBody(play);
    auto held = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    S2CMsgData data;
    data.ms = eMsgId::CMD_S2C_GAME_PLAY;
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(held, held->data()), held->size());
    return data;
}

}  // namespace poke::test
