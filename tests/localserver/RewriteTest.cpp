/*
 * Checks the two rewrites that let a recorded game be replayed by somebody else. Change2GuidData
 * prepares a recording by turning the logged-in player's seats into the placeholder id "guid" and
 * labelling those items; ChangeMsgData later uses an item's label to put the current player into
 * the recorded or placeholder seat. The tests are tables of message pairs: the input is encoded to
 * hexadecimal, rewritten, decoded again and compared as text with the expected message. Both
 * rewrites depend on who is logged in, so LogInAs has to come before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/protocol/MsgIdTable.h"
#include "game.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/localserver/LocalServerTestSupport.h"

namespace poke {
namespace {

using Message = google::protobuf::Message;
using MessagePtr = std::shared_ptr<Message>;

// Returns the base pointer so that one table can hold messages of different types. M has to be
// named by the caller, because it cannot be deduced from a lambda; the generic lambdas take their
// parameter type from it.
template <class M>
MessagePtr Make(std::function<void(M&)> fill) {
    auto m = std::make_shared<M>();
    fill(*m);
    return m;
}

// The item's body read back as the expected message's type.
std::string BodyText(const MsgData& item, const Message& like) {
    // Text that is not hexadecimal yields a marker that matches no printed message, so the
    // comparison fails with a readable reason instead of dereferencing an empty result.
    auto bytes = LocalServerUtil::hexString2Byte(item.data);
    if (!bytes) return "(no hexadecimal body)";
    // New() creates an empty message of the same concrete type as like, which is known here only
    // through the base class.
    std::unique_ptr<Message> m(like.New());
    // Partial parsing accepts missing required fields, which the short table messages often leave
    // out.
    m->ParsePartialFromArray(bytes->data(), static_cast<int>(bytes->size()));
    return m->ShortDebugString();
}

// The expected message as it reads after the client's own encoding, which
// writes required fields even when they were never set.
std::string Encoded(const Message& m) {
    // The expected message takes the same trip through encoding and decoding as the actual one.
    // Comparing it directly would report differences that come from the encoding and not from the
    // rewrite.
    MsgData item;
    item.data = test::Hex(m);
    return BodyText(item, m);
}

// Fills only the two fields the seat rewrites are judged by; the position stays unset.
void Seat(game::GamePlayer* p, const std::string& id, int gold) {
    p->mutable_info()->set_roleid(id);
    p->mutable_info()->set_gold(gold);
}

// The player's record as the replay seats it.
common::PlayerInfo Me() {
    // A copy, so setting the gold below does not touch the login record. A player must be logged
    // in, since mLoginRsp is dereferenced.
    common::PlayerInfo me = RoleInfo::Instance().mLoginRsp->playeinfo();
    me.set_gold(LocalServerChangeDataOnline::kInitGold);
    return me;
}

// One playback rewrite: the script's recorded player, the item before and the item expected after.
struct OnlineCase {
    const char* name;
    // When empty, only the placeholder "guid" counts as the player's seat.
    std::optional<std::string> recorded;  // the script's mSelfId
    // Selects the rewrite. It is separate from msg because the two can differ: the RUMMY500 labels
    // go with PERSIANRUMMY message ids.
    std::string label;
    eMsgId msg;
    MessagePtr in;
    MessagePtr out;
};

// A seat is replaced if it holds the recorded id or the placeholder "guid"; other ids stay. With
// recorded player rec, both rec and guid become me, while rival is left alone.
TEST(ReplaySeatRewrite, PutsThePlayerInTheRecordedSeatOfEachLabelledMessage) {
    test::LogInAs("me", "Me", 250);
    // The rows with a rival, a missing name, no label or a label without a rewrite expect the body
    // to stay as it was; they guard against rewriting too much.
    const std::vector<OnlineCase> cases = {
        {"enter", "rec", "CMD_S2C_GAME_ENTER", eMsgId::CMD_S2C_GAME_ENTER,
         Make<game::EnterGameRsp>([](auto& m) { Seat(m.add_players(), "rec", 5), Seat(m.add_players(), "rival", 5); }),
         Make<game::EnterGameRsp>([](auto& m) {
             *m.add_players()->mutable_info() = Me();
             // The rival keeps the recorded 5 gold, while the player's seat is replaced by a whole
             // record and not just a new id.
             Seat(m.add_players(), "rival", 5);
         })},
        {"notify begin, placeholder seat", "rec", "CMD_S2C_GAME_NOTIFY_BEGIN", eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
         Make<game::NotifyBegin>([](auto& m) { Seat(m.add_players(), "guid", 1); }),
         Make<game::NotifyBegin>([](auto& m) { *m.add_players()->mutable_info() = Me(); })},
        {"turn", "rec", "CMD_S2C_GAME_TURN", eMsgId::CMD_S2C_GAME_TURN,
         Make<game::Turn>([](auto& m) { m.set_id("rec"); }), Make<game::Turn>([](auto& m) { m.set_id("me"); })},
        {"turn of a rival", "rec", "CMD_S2C_GAME_TURN", eMsgId::CMD_S2C_GAME_TURN,
         Make<game::Turn>([](auto& m) { m.set_id("rival"); }), Make<game::Turn>([](auto& m) { m.set_id("rival"); })},
        {"script names nobody", std::nullopt, "CMD_S2C_GAME_TURN", eMsgId::CMD_S2C_GAME_TURN,
         Make<game::Turn>([](auto& m) { m.set_id("rec"); }), Make<game::Turn>([](auto& m) { m.set_id("rec"); })},
        {"script names nobody, placeholder", std::nullopt, "CMD_S2C_GAME_TURN", eMsgId::CMD_S2C_GAME_TURN,
         Make<game::Turn>([](auto& m) { m.set_id("guid"); }), Make<game::Turn>([](auto& m) { m.set_id("me"); })},
        {"over", "rec", "CMD_S2C_GAME_OVER", eMsgId::CMD_S2C_GAME_OVER,
         Make<game::Over>([](auto& m) {
             // The winner's id and the settlement are rewritten separately, so both name the
             // recorded player. The amounts 3, 4 and 9 differ from the expected ones, which shows
             // that they are overwritten.
             m.set_winerid("rec");
             auto* a = m.add_settles();
             a->set_id("rec"), a->set_gold(3), a->set_totalmoney(4);
             auto* b = m.add_settles();
             b->set_id("rival"), b->set_gold(9);
         }),
         Make<game::Over>([](auto& m) {
             m.set_winerid("me");
             auto* a = m.add_settles();
             // The player's line gets fixed amounts whatever was recorded: gold goes from 3 to
             // 1080 and totalmoney from 4 to 7080.
             a->set_id("me"), a->set_gold(1080), a->set_totalmoney(7080);
             auto* b = m.add_settles();
             // The other player keeps the id but not the amounts: gold goes from 9 to -1200, and
             // totalmoney and misc are filled in although the recording had neither.
             b->set_id("rival"), b->set_gold(-1200), b->set_totalmoney(872418), b->set_misc(12);
         })},
        {"declare", "rec", "CMD_S2C_GAME_DECLARE", eMsgId::CMD_S2C_GAME_DECLARE,
         Make<game::DeclareRsp>([](auto& m) {
             // The winner and the matching entry change together; changing one alone would leave a
             // winner that is missing from the declared hands.
             m.set_winner("rec");
             m.add_declares()->set_id("rec");
             m.add_declares()->set_id("rival");
         }),
         Make<game::DeclareRsp>([](auto& m) {
             m.set_winner("me");
             m.add_declares()->set_id("me");
             m.add_declares()->set_id("rival");
         })},
        {"begin", "rec", "CMD_S2C_GAME_BEGIN", eMsgId::CMD_S2C_GAME_BEGIN,
         Make<game::Begin>([](auto& m) { m.set_bankerid("guid"); }),
         Make<game::Begin>([](auto& m) { m.set_bankerid("me"); })},
        {"show time", "rec", "CMD_S2C_GAME_RIVAL_SHOWTIME", eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME,
         Make<game::RivalDeclareShowTime>([](auto& m) { m.set_id("rec"); }),
         Make<game::RivalDeclareShowTime>([](auto& m) { m.set_id("me"); })},
        {"rummy 500 turn", "rec", "CMD_S2C_GAME_RUMMY500_TURN", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN,
         Make<game::TurnPersianRummy>([](auto& m) { m.set_id("rec"); }),
         Make<game::TurnPersianRummy>([](auto& m) { m.set_id("me"); })},
        {"rummy 500 pick", "rec", "CMD_S2C_GAME_RUMMY500_PICK", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK,
         Make<game::PickCardPersianRummyS2C>([](auto& m) { m.set_role("rec"); }),
         Make<game::PickCardPersianRummyS2C>([](auto& m) { m.set_role("me"); })},
        {"rummy 500 stick", "rec", "CMD_S2C_GAME_RUMMY500_STICK", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK,
         Make<game::StickCardPersianRummyS2C>([](auto& m) { m.set_role("rec"); }),
         Make<game::StickCardPersianRummyS2C>([](auto& m) { m.set_role("me"); })},
        {"rummy 500 discard", "rec", "CMD_S2C_GAME_RUMMY500_DISCARD", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD,
         Make<game::DisCardPersianRummyS2C>([](auto& m) { m.set_role("rec"); }),
         Make<game::DisCardPersianRummyS2C>([](auto& m) { m.set_role("me"); })},
        {"rummy 500 end, first seat only", "rec", "CMD_S2C_GAME_RUMMY500_END", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_END,
         Make<game::PersianRummyEnd>([](auto& m) {
             // The rival comes first, so the search has to go past a seat that does not match, and
             // rec appears twice to show that it stops after the first match.
             m.add_items()->set_role("rival");
             m.add_items()->set_role("rec");
             m.add_items()->set_role("rec");
         }),
         Make<game::PersianRummyEnd>([](auto& m) {
             m.add_items()->set_role("rival");
             auto* e = m.add_items();
             // This message carries its own name, icon and picture, so they are replaced along
             // with the id; otherwise the player would see the recorded player's face under their
             // own seat.
             e->set_role("me"), e->set_name("Me"), e->set_icon(7), e->set_avator("me.png");
             m.add_items()->set_role("rec");
         })},
        {"no label", "rec", "", eMsgId::CMD_S2C_GAME_TURN, Make<game::Turn>([](auto& m) { m.set_id("rec"); }),
         Make<game::Turn>([](auto& m) { m.set_id("rec"); })},
        {"unknown label", "rec", "CMD_S2C_GAME_PICK", eMsgId::CMD_S2C_GAME_TURN,
         Make<game::Turn>([](auto& m) { m.set_id("rec"); }), Make<game::Turn>([](auto& m) { m.set_id("rec"); })},
    };
    auto& online = LocalServerChangeDataOnline::Instance();
    for (const OnlineCase& c : cases) {
        // The recorded player is state of the shared instance. It is set for every row, including
        // the empty ones, so that no row inherits the name used before it.
        online.guidSelfId = c.recorded;
        MsgData item;
        item.msg = c.msg;
        item.onlineChangeData = c.label;
        item.data = test::Hex(*c.in);
        // Rewrites the item in place, which is why each row builds its own.
        online.ChangeMsgData(item);
        EXPECT_EQ(BodyText(item, *c.out), Encoded(*c.out)) << c.name;
        // A label that names another message, as in the last row, must not change the id under
        // which the item is delivered.
        EXPECT_EQ(item.msg, c.msg) << c.name;
    }
    EXPECT_EQ(RoleInfo::Instance().mLoginRsp->playeinfo().gold(), 250) << "the player's own record is never written";
}

TEST(ReplaySeatRewrite, BodyThatDoesNotDecodeIsDeliveredAsRecordedWithAnError) {
    test::LogInAs("me", "Me", 250);
    MsgData item;
    item.msg = eMsgId::CMD_S2C_GAME_TURN;
    item.onlineChangeData = "CMD_S2C_GAME_TURN";
    // Valid hexadecimal but no valid message: both bytes have the continuation bit set, so the
    // first field tag never ends. The failure therefore comes from decoding the message, not from
    // reading the digits.
    item.data = "ffff";
    test::LogCapture log;
    LocalServerChangeDataOnline::Instance().ChangeMsgData(item);
    EXPECT_EQ(item.data, "ffff");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "replay item delivered as recorded"));
}

// Here the logged-in player is the one who made the recording, so me is the id to be replaced. The
// script's mSelfId is left unset and is not needed for this.
TEST(ReplayScriptPreparation, RecordingPlayersSeatsBecomeThePlaceholderAndOtherMessagesStay) {
    test::LogInAs("me", "Me", 250);
    struct Case {
        eMsgId msg;
        MessagePtr in;
        MessagePtr out;
    };
    const std::vector<Case> cases = {
        {eMsgId::CMD_S2C_GAME_ENTER,
         Make<game::EnterGameRsp>([](auto& m) { Seat(m.add_players(), "me", 5), Seat(m.add_players(), "rival", 5); }),
         Make<game::EnterGameRsp>([](auto& m) { Seat(m.add_players(), "guid", 5), Seat(m.add_players(), "rival", 5); })},
        {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, Make<game::NotifyBegin>([](auto& m) { Seat(m.add_players(), "me", 1); }),
         Make<game::NotifyBegin>([](auto& m) { Seat(m.add_players(), "guid", 1); })},
        {eMsgId::CMD_S2C_GAME_TURN, Make<game::Turn>([](auto& m) { m.set_id("me"); }),
         Make<game::Turn>([](auto& m) { m.set_id("guid"); })},
        {eMsgId::CMD_S2C_GAME_OVER,
         Make<game::Over>([](auto& m) {
             // The settlements carry no amounts, so those in the expected message come from the
             // preparation itself.
             m.set_winerid("me");
             m.add_settles()->set_id("me");
             m.add_settles()->set_id("rival");
         }),
         Make<game::Over>([](auto& m) {
             m.set_winerid("guid");
             auto* a = m.add_settles();
             // Preparing writes 1080 gold like the playback, but a totalmoney of 101080 where the
             // playback's own rewrite gives 7080. The two must not be assumed to share one
             // constant.
             a->set_id("guid"), a->set_gold(1080), a->set_totalmoney(101080);
             auto* b = m.add_settles();
             b->set_id("rival"), b->set_gold(-1200), b->set_totalmoney(872418), b->set_misc(12);
         })},
        {eMsgId::CMD_S2C_GAME_DECLARE,
         Make<game::DeclareRsp>([](auto& m) {
             m.set_winner("me");
             // The player's entry comes second here, so the rewrite has to look at more than the
             // first one.
             m.add_declares()->set_id("rival");
             m.add_declares()->set_id("me");
         }),
         Make<game::DeclareRsp>([](auto& m) {
             m.set_winner("guid");
             m.add_declares()->set_id("rival");
             m.add_declares()->set_id("guid");
         })},
        {eMsgId::CMD_S2C_GAME_BEGIN, Make<game::Begin>([](auto& m) { m.set_bankerid("me"); }),
         Make<game::Begin>([](auto& m) { m.set_bankerid("guid"); })},
        {eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, Make<game::RivalDeclareShowTime>([](auto& m) { m.set_id("me"); }),
         Make<game::RivalDeclareShowTime>([](auto& m) { m.set_id("guid"); })},
        // No preparing rewrite for these: kept byte for byte.
        {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, Make<game::TurnPersianRummy>([](auto& m) { m.set_id("me"); }),
         Make<game::TurnPersianRummy>([](auto& m) { m.set_id("me"); })},
        {eMsgId::CMD_S2C_GAME_PICK, Make<game::PickCardRsp>([](auto& m) { m.set_card(9); }),
         Make<game::PickCardRsp>([](auto& m) { m.set_card(9); })},
    };
    LocalServerData script;
    for (const Case& c : cases) {
        MsgData item;
        item.msg = c.msg;
        item.data = test::Hex(*c.in);
        script.mDatas.push_back(item);
    }
    LocalServerUtil::Change2GuidData(script);
    // Items are compared with cases by index, so preparing must keep both their number and their
    // order.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(BodyText(script.mDatas[i], *cases[i].out), Encoded(*cases[i].out))
            << MsgIdTable::Name(static_cast<int>(cases[i].msg));
    }
}

// A prepared item whose seat became the placeholder carries the label that
// seats the replaying player there again; a label set by hand stays.
TEST(ReplayScriptPreparation, PreparedSeatsCarryTheLabelThatSeatsThePlayerAgain) {
    test::LogInAs("rec", "Rec", 250);
    struct Case {
        eMsgId msg;
        MessagePtr body;
        std::string label;
        std::string expected;
    };
    // Shared by two rows; each encodes it into its own item, so preparing one cannot affect the
    // other.
    const auto turn = Make<game::Turn>([](auto& m) { m.set_id("rec"); });
    // An empty label is filled in when a seat was prepared. The row labelled CMD_S2C_GAME_BEGIN
    // keeps that label although its message is a turn, and the last two rows stay unlabelled.
    const std::vector<Case> cases = {
        {eMsgId::CMD_S2C_GAME_TURN, turn, "", "CMD_S2C_GAME_TURN"},
        {eMsgId::CMD_S2C_GAME_ENTER, Make<game::EnterGameRsp>([](auto& m) { Seat(m.add_players(), "rec", 5); }), "",
         "CMD_S2C_GAME_ENTER"},
        {eMsgId::CMD_S2C_GAME_OVER, Make<game::Over>([](auto& m) { m.set_winerid("rec"); }), "", "CMD_S2C_GAME_OVER"},
        {eMsgId::CMD_S2C_GAME_TURN, turn, "CMD_S2C_GAME_BEGIN", "CMD_S2C_GAME_BEGIN"},
        // No seat is prepared in these.
        {eMsgId::CMD_S2C_GAME_PICK, Make<game::PickCardRsp>([](auto& m) { m.set_card(9); }), "", ""},
        {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, Make<game::TurnPersianRummy>([](auto& m) { m.set_id("rec"); }), "",
         ""},
    };
    LocalServerData script;
    for (const Case& c : cases) {
        MsgData item;
        item.msg = c.msg;
        item.data = test::Hex(*c.body);
        item.onlineChangeData = c.label;
        script.mDatas.push_back(item);
    }
    LocalServerUtil::Change2GuidData(script);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(script.mDatas[i].onlineChangeData, cases[i].expected) << "item " << i;

    // Played back for another player, the prepared turn is theirs.
    test::LogInAs("p-2", "Bea", 250);
    // A copy, so the prepared script keeps its placeholder. The recorded player is not set here,
    // because the placeholder is recognised whether or not a script names one.
    MsgData played = script.mDatas[0];
    LocalServerChangeDataOnline::Instance().ChangeMsgData(played);
    const auto bytes = LocalServerUtil::hexString2Byte(played.data);
    ASSERT_TRUE(bytes);
    game::Turn seated;
    ASSERT_TRUE(seated.ParsePartialFromArray(bytes->data(), static_cast<int>(bytes->size())));
    // The whole path in one value: rec was recorded, guid was stored, and p-2 is what the new
    // player receives.
    EXPECT_EQ(seated.id(), "p-2");
}

}  // namespace
}  // namespace poke
