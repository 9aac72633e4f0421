/*
 * Feeds a Rummy 500 table with server frames decoded from a byte string. Table::Run reads an id
 * and a code, Body turns the bytes that follow into a payload, and DeliverFrame takes all three
 * with a time step. One ByteReader goes by reference through the helpers, so adding or dropping a
 * read shifts what later ones get and changes the meaning of stored inputs. Body and Record call
 * each other for nested replays, with depth as the bound. Table's constructor prepares
 * process-wide state once; Run builds and removes the rest for each input.
 */
#pragma once

// Bytes become server frames for a built Rummy 500 table: each frame picks one
// of the table's handler ids, an error code and a body (raw bytes, or one
// built from the bytes for the messages that carry cards, slots and roles:
// indexes and card values outside the deck, empty and oversized lists,
// unseated roles), and the clock steps between frames. A replay record nests
// frames of its own.
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/fuzz/FrameBytes.h"

namespace poke::fuzz {

inline constexpr const char* kOwnRole = "r-own";

// Picked by a byte modulo the length: with these 28 entries byte 30 gives index 2,
// CMD_S2C_GAME_BEGIN. Adding or moving an entry therefore remaps existing inputs. An id with no
// case in Body still works and gets raw bytes.
inline const eMsgId kIds[] = {
    eMsgId::CMD_S2C_GAME_ENTER,          eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
    eMsgId::CMD_S2C_GAME_BEGIN,          eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN,
    eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK,
    eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_END,
    eMsgId::CMD_S2C_GAME_CHAT,           eMsgId::CMD_S2C_GAME_RIVAL_ENTER,
    eMsgId::CMD_S2C_GAME_PLAY,           eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND,
    eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, eMsgId::CMD_S2C_GAME_RIVAL_LEAVE,
    eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD,
    eMsgId::CMD_S2C_GAME_TIMEOUT,        eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE,
    eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT,   eMsgId::CMD_S2C_GAME_SWITCH_TABLE,
    eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, eMsgId::CMD_S2C_GAME_RIVAL_KICK,
    eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, eMsgId::CMD_S2C_GAME_RUMMY500_BIGSETTLE,
    eMsgId::CMD_S2C_GAME_SEASON_INFO,    eMsgId::CMD_S2C_GAME_RUMMY500SCORE_SCORELIST,
    eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK, eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP,
};

inline std::string Role(ByteReader& in) {
    static const char* const roles[] = {kOwnRole, "r-b", "r-c", "r-x", "", "-1"};
    return roles[in.U8() % 6];
}

// A card value: mostly from the deck, sometimes with represented bits or far outside it.
inline int32_t CardValue(ByteReader& in) {
    // Of the 256 kinds, 200 give a plain value from 0 to 109, 40 add bits from bit 9 up, and 16
    // give a multiple of 4099. A 16-bit factor keeps that product inside int32_t.
    const uint8_t kind = in.U8();
    if (kind < 200) return in.U8() % 110;
    if (kind < 240) return (in.U8() % 110) | ((in.U8() % 64) << 9);
    return in.I16() * 4099;
}

// Appends to out. The first byte sets the length: 35 gives 35 % 16 = 3 cards, 16 gives none, 250
// or more gives 300. The loop also ends with the input, so a long list needs the bytes to back it.
inline void Cards(ByteReader& in, google::protobuf::RepeatedField<int32_t>* out) {
    const uint8_t n = in.U8();
    // Now and then far more than a hand holds.
    const int count = n >= 250 ? 300 : n % 16;
    for (int i = 0; i < count && !in.Empty(); ++i) out->Add(CardValue(in));
}

// Adds up to six players, more than the four heads of a table, and may give two of them the same
// id. The small count is what bounds the loop.
inline void Players(ByteReader& in, google::protobuf::RepeatedPtrField<game::GamePlayer>* out) {
    const int count = in.U8() % 7;
    for (int i = 0; i < count; ++i) {
        game::GamePlayer* p = out->Add();
        p->mutable_info()->set_roleid(Role(in));
        p->mutable_info()->set_iswatcher(in.U8() % 5 == 0);
        p->mutable_info()->set_trusteeship(in.U8() % 3 == 0);
        p->mutable_info()->mutable_headinfo()->set_name(in.Raw(in.U8() % 12));
        // The cast turns the upper half of the byte range negative: 255 becomes seat -1 and 200
        // becomes -56, so seats below zero come up as well as ones too high.
        p->set_pos(static_cast<int8_t>(in.U8()));
    }
}

// Declared ahead because Record and Body call each other.
inline std::string Body(eMsgId id, ByteReader& in, int depth);

// Builds a replay of up to eleven items under the own role's id, with bodies made as for a live
// frame. It ends early when the input runs out, and an empty list is possible.
inline game::GamePlay Record(ByteReader& in, int depth) {
    game::GamePlay play;
    play.set_role_id(kOwnRole);
    const int count = in.U8() % 12;
    for (int i = 0; i < count && !in.Empty(); ++i) {
        const eMsgId id = kIds[in.U8() % std::size(kIds)];
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(in.U8() % 8 == 0 ? in.U8() : 0);
        item->mutable_pack()->set_msg(Body(id, in, depth + 1));
        item->set_inout("out");
        item->set_role_id(in.U8() % 4 == 0 ? Role(in) : "-1");
    }
    return play;
}

// One body in four is raw bytes whatever the id; the others mostly fill the message type that
// belongs to it. The partial serializers skip protobuf's check for missing required fields, so
// half-filled messages still give bytes.
inline std::string Body(eMsgId id, ByteReader& in, int depth) {
    if (in.U8() % 4 == 0) return in.Raw(in.U8());
    switch (id) {
        case eMsgId::CMD_S2C_GAME_ENTER: {
            game::EnterGameRsp m;
            Players(in, m.mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN: {
            game::NotifyBegin m;
            Players(in, m.mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND: {
            game::PrepareNextRound m;
            Players(in, m.mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_SWITCH_TABLE: {
            game::SwitchTableRsp m;
            Players(in, m.mutable_game_data()->mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_BEGIN: {
            game::Begin m;
            Cards(in, m.mutable_cards());
            m.set_jackpot(in.I16());
            m.set_turn(in.I16());
            m.set_bankerid(Role(in));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN: {
            game::TurnPersianRummy m;
            m.set_id(Role(in));
            m.set_turn(in.I16());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK: {
            game::PickCardPersianRummyS2C m;
            m.set_picktype(in.U8() % 3);
            Cards(in, m.mutable_pickcards());
            m.set_role(Role(in));
            m.set_pilenum(in.I16());
            m.set_status(in.U8() % 3 != 0);
            m.set_playercardnum(in.I16());
            Cards(in, m.mutable_discards());
            Cards(in, m.mutable_handscards());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK: {
            game::StickCardPersianRummyS2C m;
            // One time in four a 16-bit value, otherwise a small index from 0 to 19.
            m.set_index(in.U8() % 4 == 0 ? in.I16() : in.U8() % 20);
            Cards(in, m.mutable_pickcards());
            m.set_status(in.U8() % 3 != 0);
            m.set_role(Role(in));
            m.set_playerscore(in.I16());
            m.set_playercardnum(in.I16());
            Cards(in, m.mutable_handcards());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD: {
            game::DisCardPersianRummyS2C m;
            m.set_card(CardValue(in));
            m.set_status(in.U8() % 3 != 0);
            m.set_role(Role(in));
            m.set_playercardnum(in.I16());
            Cards(in, m.mutable_discards());
            Cards(in, m.mutable_handcards());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD: {
            game::TimeOutCard m;
            m.set_role(Role(in));
            Cards(in, m.mutable_forcedisacards());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK: {
            game::AiS2CStickCards m;
            Cards(in, m.mutable_handcards());
            m.set_isneedupcard(in.U8() % 2 == 0);
            m.set_onlymessageid(in.I16());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RIVAL_ENTER: {
            game::RivalEnter m;
            google::protobuf::RepeatedPtrField<game::GamePlayer> one;
            Players(in, &one);
            // Players may produce none, which leaves the player field unset, or several, of which
            // the first is used; the bytes of the others are spent all the same.
            if (!one.empty()) *m.mutable_player() = one[0];
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RIVAL_LEAVE:
        case eMsgId::CMD_S2C_GAME_RIVAL_KICK: {
            game::LeaveTable m;
            m.set_id(Role(in));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_TIMEOUT: {
            game::RoundTimeOutRsp m;
            m.set_count(in.U8() % 6);
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_CHAT: {
            game::RoomChat m;
            m.set_id(Role(in));
            m.set_enummessage(in.I16());
            m.set_messagecontext(in.Raw(in.U8() % 20));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RUMMY500_BIGSETTLE: {
            game::Rummy500BigSettle m;
            for (int i = in.U8() % 5; i > 0; --i) m.add_items();
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PLAY:
            // A record inside a record is replayed too, up to a bound.
            return depth < 2 ? Record(in, depth).SerializePartialAsString() : std::string();
        default: return in.Raw(in.U8() % 32);
    }
}

// The table every input plays on, built once: the player logged in, the net
// system on a swallowing connection.
class Table {
public:
    // Hooks are static and must be in place before Run creates a net system, so that its
    // connection is a SwallowWeb and entering again does nothing. The login makes kOwnRole the own
    // player.
    Table() {
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kOwnRole);
        RoleInfo::Instance().SetLoginRsp(login);
        Rummy500NetSystem::Hooks hooks;
        hooks.connection = [](IWebConfig*) { return std::make_shared<SwallowWeb>(); };
        hooks.enterAgain = [] {};
        Rummy500NetSystem::SetHooks(std::move(hooks));
        MainThreadActionHandle::Instance();
    }

    // A fresh table for each input, so an ending frame does not end the run.
    void Run(std::span<const uint8_t> bytes) {
        // Clears whatever an earlier input left before the new data is registered; the net system
        // is created once that data is in GlobalData.
        Rummy500DataUtil::ClearData();
        auto data = std::make_shared<Rummy500Data>();
        GlobalData::Instance().SetData(data);
        std::unique_ptr<Rummy500NetSystem> net = SystemBase::Create<Rummy500NetSystem>();
        net->OnConnectSuc();
        ByteReader in(bytes);
        while (!in.Empty()) {
            const eMsgId id = kIds[in.U8() % std::size(kIds)];
            const uint8_t code = in.U8() % 8 == 0 ? in.U8() : 0;
            const std::string body = Body(id, in, 0);
            // Steps run from 0.01 to 0.63 seconds, so timers see both short and long gaps.
            DeliverFrame(id, code, body, 0.01 + (in.U8() % 32) * 0.02);
        }
        // Ends the game while the net system and data still exist, and steps the engine once so
        // that work waiting for a frame can run against them. After that the system is destroyed
        // and the data removed from GlobalData.
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        engine::Engine::Instance().Step(0.2);
        net.reset();
        GlobalData::Instance().Remove(data->getGlobalDataKey());
        Rummy500DataUtil::ClearData();
    }
};

}  // namespace poke::fuzz
