#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "account.pb.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/net/protocol/ByteTestUtil.h"

namespace poke {
namespace {

using google::protobuf::Message;
using test::Hex;
using test::ToHex;

struct ByteCase {
    std::string what;
    std::function<std::vector<uint8_t>()> encode;
    std::string hex;
    // When set, the expected bytes are also decoded as this type and encoded
    // again, which must give them back unchanged.
    const Message* type = nullptr;
};

template <typename T>
ByteCase Msg(std::string what, std::function<void(T&)> fill, std::string hex) {
    return {std::move(what),
            [fill] {
                T m;
                fill(m);
                return test::EncodeBothWays(m);
            },
            std::move(hex), &T::default_instance()};
}

ByteCase Raw(std::string what, std::function<std::vector<uint8_t>()> encode, std::string hex) {
    return {std::move(what), std::move(encode), std::move(hex)};
}

std::vector<uint8_t> Must(Result<std::vector<uint8_t>> r) {
    EXPECT_TRUE(r.ok()) << r.error().message;
    return r.ok() ? r.value() : std::vector<uint8_t>{};
}

const char* kMinusOne = "FF FF FF FF FF FF FF FF FF 01";

std::vector<ByteCase> Cases() {
    const std::string m1 = kMinusOne;
    return {
        // Frames.
        Raw("frame header: id 16388, session 201, five-byte body",
            [] { return MsgCodec::WriteFrame(eMsgId::CMD_C2S_GAME_KEEPALIVE, Hex("01 02 03 04 05"), 201); },
            "40 04 00 00 00 11 00 00 00 00 00 C9 01 02 03 04 05"),
        Raw("frame of an empty message is 12 bytes long",
            [] { return MsgCodec::EncodeFrame(eMsgId::CMD_C2S_ROLE_LUCKY_SPIN_DATA, common::EmptyMessage(), 7); },
            "31 33 00 00 00 0C 00 00 00 00 00 07"),
        Raw("frame of a keep-alive, encoded in one buffer",
            [] {
                common::KeepAlive k;
                k.set_client_utc_time(1);
                return MsgCodec::EncodeFrame(eMsgId::CMD_C2S_ROLE_KEEPALIVE, k, 0x01020304);
            },
            "30 05 00 00 00 15 00 00 01 02 03 04 09 01 00 00 00 00 00 00 00"),
        // Bare values.
        Raw("bare value 3 of 12571", [] { return Must(MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_QUERY_RANK_INFO, 3)); },
            "08 03"),
        Raw("bare area 0 of 12574 stands for an optional field: empty body",
            [] { return Must(MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, 0)); }, ""),
        Raw("bare area -1 of 12574",
            [] { return Must(MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, -1)); }, "08 " + m1),
        Raw("bare head id of 12592", [] { return Must(MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO, "7")); },
            "0A 01 37"),
        Msg<role::AreaChangeC2S>("AreaChangeC2S with area 133", [](auto& m) { m.set_area(133); }, "08 85 01"),
        Msg<role::SetPlayerInfo>("SetPlayerInfo with head id 7", [](auto& m) { m.set_avator("7"); }, "0A 01 37"),
        // account
        Msg<account::Login>("ping body", [](auto& m) { m.set_account("1"); }, "0A 01 31"),
        Msg<account::Login>("guest login does not carry loginType 0",
                            [](auto& m) {
                                m.set_account("g");
                                m.set_logintype(0);
                                m.set_token("");
                            },
                            "0A 01 67"),
        Msg<account::LoginRsp>("LoginRsp with states 0 is its area alone",
                               [](auto& m) {
                                   m.set_states(0);
                                   m.set_token("");
                                   auto* a = m.mutable_area();
                                   a->set_id(1);
                                   a->set_ip("a");
                                   a->set_port(2);
                               },
                               "1A 07 08 01 12 01 61 18 02"),
        // common
        Msg<common::EmptyMessage>("EmptyMessage", [](auto&) {}, ""),
        Msg<common::PlayerInfo>("PlayerInfo roleId 7", [](auto& m) { m.set_roleid("7"); }, "0A 01 37"),
        Msg<common::PlayerInfo>("PlayerInfo gold 5",
                                [](auto& m) {
                                    m.set_roleid("7");
                                    m.set_gold(5);
                                },
                                "0A 01 37 28 05"),
        Msg<common::PlayerInfo>("PlayerInfo gold -5",
                                [](auto& m) {
                                    m.set_roleid("7");
                                    m.set_gold(-5);
                                },
                                "0A 01 37 28 FB FF FF FF FF FF FF FF FF 01"),
        Msg<common::CommonPrompt>("CommonPrompt promptNo 0", [](auto& m) { m.set_promptno(0); }, "08 00"),
        Msg<common::Roulette>("Roulette task unpacked",
                              [](auto& m) {
                                  m.add_task(1);
                                  m.add_task(2);
                              },
                              "10 01 10 02"),
        Msg<common::KeepAlive>("KeepAlive time 1", [](auto& m) { m.set_client_utc_time(1); },
                               "09 01 00 00 00 00 00 00 00"),
        {"AreaInfo keeps an unknown field 9",
         [] {
             common::AreaInfo m;
             const auto in = Hex("08 01 12 01 61 18 02 48 07");
             EXPECT_TRUE(m.ParsePartialFromArray(in.data(), static_cast<int>(in.size())));
             return test::EncodeBothWays(m);
         },
         "08 01 12 01 61 18 02 48 07", &common::AreaInfo::default_instance()},
        // game: table play
        Msg<game::PickCard>("PickCard closed pile", [](auto& m) { m.set_picktype(0); }, "08 00"),
        Msg<game::Quit>("Quit false", [](auto& m) { m.set_quit(false); }, ""),
        Msg<game::Quit>("Quit true", [](auto& m) { m.set_quit(true); }, "08 01"),
        Msg<game::DiscardCard>("DiscardCard of 5 with one group",
                               [](auto& m) {
                                   m.set_discard(5);
                                   auto* g = m.add_groups();
                                   g->add_cards(1);
                                   g->add_cards(2);
                               },
                               "08 05 12 04 08 01 08 02"),
        Msg<game::AllDropCard>("AllDropCard entry -1", [](auto& m) { m.mutable_dropcard()->add_cards(-1); },
                               "0A 0B 08 " + m1),
        Msg<game::PlayerSettle>("PlayerSettle texasScore with the top bit set",
                                [](auto& m) {
                                    m.set_gold(0);
                                    m.set_texasscore(uint64_t{1} << 63);
                                },
                                "10 00 50 80 80 80 80 80 80 80 80 80 01"),
        Msg<game::PlayerSettle>("PlayerSettle gold -1", [](auto& m) { m.set_gold(-1); }, "10 " + m1),
        Msg<game::DeclareRsp>("DeclareRsp without lines",
                              [](auto& m) {
                                  m.set_succeed(false);
                                  m.set_winner("w");
                              },
                              "08 00 12 01 77"),
        // game: rounds, chat, tables
        Msg<game::C2SChangeTrusteeShip>("C2SChangeTrusteeShip false", [](auto& m) { m.set_state(false); }, ""),
        Msg<game::TutorailStep>("TutorailStep", [](auto&) {}, ""),
        Msg<game::GamePacket>("GamePacket without msg",
                              [](auto& m) {
                                  m.set_cmd(1);
                                  m.set_code(0);
                              },
                              "08 01 10 00"),
        Msg<game::GamePacket>("GamePacket with an empty msg keeps it",
                              [](auto& m) {
                                  m.set_cmd(1);
                                  m.set_code(0);
                                  m.set_msg("");
                              },
                              "08 01 10 00 1A 00"),
        Msg<game::RoomChat>("RoomChat free text",
                            [](auto& m) {
                                m.set_id("a");
                                m.set_enummessage(0);
                                m.set_messagecontext("hi");
                            },
                            "0A 01 61 1A 02 68 69"),
        Msg<game::RoomChat>("RoomChat preset phrase",
                            [](auto& m) {
                                m.set_id("a");
                                m.set_enummessage(3);
                                m.set_messagecontext("");
                            },
                            "0A 01 61 10 03"),
        Msg<game::SwitchTableMoneystat>("SwitchTableMoneystat 0", [](auto& m) { m.set_moneystat(0); }, "08 00"),
        // game: Rummy 500 and Malay rummy
        Msg<game::PickCardPersianRummyC2S>("PickCardPersianRummyC2S closed pile", [](auto&) {}, "08 00 10 00"),
        Msg<game::C2SStickCard>("C2SStickCard leftOrRight false",
                                [](auto& m) {
                                    m.set_index(1);
                                    m.set_role("r");
                                    m.set_leftorright(false);
                                },
                                "08 01 1A 01 72 20 00"),
        Msg<game::C2SFold>("C2SFold", [](auto&) {}, ""),
        Msg<game::MoveCard>("MoveCard card 0x113 as one byte",
                            [](auto& m) { m.set_card(std::string(1, static_cast<char>(0x113 & 0xFF))); }, "0A 01 13"),
        Msg<game::S2CFold>("S2CFold Out", [](auto& m) { m.set_status(game::S2CFold::Out); }, "08 00"),
        // game: Teen Patti, hold'em, red/black
        Msg<game::Raise>("hold'em check",
                         [](auto& m) {
                             m.set_role("r");
                             m.set_multiple(0);
                         },
                         "0A 01 72 10 00"),
        Msg<game::onceRaise>("onceRaise black, first chip",
                             [](auto& m) {
                                 m.set_type(game::onceRaise::Black);
                                 m.set_index(game::onceRaise::Bet_0);
                             },
                             "08 00 10 00"),
        Msg<game::Statenotify>("Statenotify waiting, no end time",
                               [](auto& m) {
                                   m.set_status(game::Statenotify::GameWaitPlayer);
                                   m.set_betendtime(0);
                               },
                               "08 00"),
        Msg<game::C2STexasAutoBuyGold>("C2STexasAutoBuyGold off", [](auto& m) { m.set_changedstate(false); }, ""),
        // game: winning goals
        Msg<game::WinningGoalsLabel>("WinningGoalsLabel with empty label",
                                     [](auto& m) {
                                         m.set_label("");
                                         m.set_roleid("r");
                                     },
                                     "12 01 72"),
        Msg<game::WinningGoalsBetLogData>("WinningGoalsBetLogData empty page",
                                          [](auto& m) {
                                              m.set_pagenum(1);
                                              m.set_perpagenum(10);
                                              m.set_totalnum(0);
                                          },
                                          "10 01 18 0A 20 00"),
        Msg<game::WinningGoalsItem>("WinningGoalsItem zero scores and bans left out",
                                    [](auto& m) {
                                        m.set_raceid(9);
                                        m.set_ascore(0);
                                        m.set_bforbidbet(0);
                                    },
                                    "08 09 48 00 50 00 58 00 78 00 80 01 00 88 01 00 90 01 00 98 01 00 A0 01 00 A8 01 00"),
        // role
        Msg<role::Match>("tournament Match carries point2Glod 0",
                         [](auto& m) {
                             m.set_gametype(1);
                             m.set_point2glod(0);
                         },
                         "08 01 10 00"),
        Msg<role::GameChipsControl>("GameChipsControl request with all limits 0", [](auto&) {},
                                    "08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00 60 00 68 00"),
        Msg<role::AreaChangeS2C>("AreaChangeS2C area -1", [](auto& m) { m.set_area(-1); }, "08 " + m1),
        Msg<role::RealRecentReq>("RealRecentReq for withdrawals",
                                 [](auto& m) {
                                     m.set_roleid("r");
                                     m.set_reqtype(role::Withdrawal);
                                     m.set_pagenum(0);
                                     m.set_reqtime(role::_7Days);
                                 },
                                 "0A 01 72 10 F5 03 18 00 20 07"),
        Msg<role::ChangePhoneMail>("ChangePhoneMail with only the phone",
                                   [](auto& m) {
                                       m.set_phone("1");
                                       m.set_mail("");
                                   },
                                   "0A 01 31"),
        Msg<role::ResultBlackList>("ResultBlackList failure",
                                   [](auto& m) {
                                       m.set_result(-1);
                                       m.set_targetrole("t");
                                   },
                                   "08 " + m1 + " 12 01 74 18 00"),
        Msg<role::RetTopToday>("RetTopToday times 0", [](auto&) {}, "10 00"),
        Msg<role::ReOnlineReward>("ReOnlineReward num -1", [](auto& m) { m.set_num(-1); }, "08 " + m1),
        Msg<role::AddGroupReward>("AddGroupReward rewardNum -1", [](auto& m) { m.set_rewardnum(-1); }, "08 " + m1),
        Msg<role::SeasonRankDataS2C>("SeasonRankDataS2C list under number 4",
                                     [](auto& m) {
                                         m.set_myrank(2);
                                         auto* item = m.add_allranklist();
                                         item->set_rankindex(1);
                                         item->mutable_headinfo()->set_name("n");
                                         item->set_seasonlev(3);
                                     },
                                     "08 02 22 0B 08 01 12 05 0A 01 6E 10 00 18 03"),
        Msg<role::onlineNumber>("onlineNumber is an empty body", [](auto&) {}, ""),
        Msg<role::ResultRoleSetting>("ResultRoleSetting keeps what it does not know",
                                     [](auto& m) {
                                         const auto in = Hex("08 05 12 01 61");
                                         EXPECT_TRUE(m.ParsePartialFromArray(in.data(), static_cast<int>(in.size())));
                                     },
                                     "08 05 12 01 61"),
    };
}

TEST(ByteExamples, EveryExampleEncodesAndReadsBackAsWrittenDown) {
    for (const ByteCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> expected = Hex(c.hex);
        EXPECT_EQ(ToHex(c.encode()), ToHex(expected));
        if (c.type != nullptr) {
            auto decoded = MsgCodec::Decode(eMsgId::None, *c.type, expected);
            ASSERT_TRUE(decoded.ok()) << decoded.error().message;
            EXPECT_EQ(ToHex(test::EncodeBothWays(*decoded.value())), ToHex(expected));
        }
    }
}

}  // namespace
}  // namespace poke
