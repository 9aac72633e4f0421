// The gin table's events that do not move the round: trusteeship, chat and
// emoji, seats that leave or are kicked, gold, season and the no-money box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/content/lua/LuaRoleInfoSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/SeasonManager.h"
#include "client/social/ChatRedPoint.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/gin10/Gin10Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kOwnId;
using test::kRivalId;

// Sets the state explicitly even when it is false, so "off" goes out as a present field.
game::S2CChangeTrusteeShip Trustee(const std::string& id, bool on) {
    game::S2CChangeTrusteeShip msg;
    msg.set_roleid(id);
    msg.set_state(on);
    return msg;
}

game::RoomChat Chat(const std::string& id, int32_t phrase, const std::string& text) {
    game::RoomChat chat;
    chat.set_id(id);
    chat.set_enummessage(phrase);
    // The text field stays unset for an empty string, which makes the message a plain phrase.
    // Chat(kRivalId, 3, "") carries only phrase 3, and such lines are not relayed to the lobby's
    // table chat.
    if (!text.empty()) chat.set_messagecontext(text);
    return chat;
}

// Fixture that adds a log of the events these messages raise. Tests push a message, run Frame() so
// that it is handled, and then read the counts and the last payload.
struct Events : test::Gin10Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin10Table::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::eShowGameChatPop, eMsg::eRadioTableMsg, eMsg::eGameEmoji, eMsg::ePlayerLevelGame,
            eMsg::eBuyGoldSuc, eMsg::eRefTrusteeshipState});
    }
    void TearDown() override {
        bus.reset();
        Gin10Table::TearDown();
    }
    // Flattens the controller's trusteeship list into strings such as "g-riv:on", so one
    // comparison checks order, ids and states together.
    static std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const auto& e : Game().trusteeShipList) out.push_back(e.roleid() + (e.state() ? ":on" : ":off"));
        return out;
    }
};

// The list keeps what the messages say; whether a player is under
// trusteeship is the latest state received for that player.
TEST_F(Events, TrusteeshipIsTheLatestStateReceivedWhateverTheListKeeps) {
    struct Step {
        const char* what;
        game::S2CChangeTrusteeShip msg;
        std::vector<std::string> listed;
        bool rival;
    };
    // The steps run in order at one table, and each starts from the list the previous one left. In
    // the last step the list still says off while the player counts as under trusteeship, so the
    // list alone cannot answer that question.
    const Step steps[] = {
        {"on for an unlisted player is added", Trustee(kRivalId, true), {"g-riv:on"}, true},
        {"on again changes nothing", Trustee(kRivalId, true), {"g-riv:on"}, true},
        {"off removes the player", Trustee(kRivalId, false), {}, false},
        {"off for an unlisted player is added, and the player is free", Trustee(kRivalId, false), {"g-riv:off"},
         false},
        {"on for a listed player keeps the old entry, and the player is under trusteeship", Trustee(kRivalId, true),
         {"g-riv:off"}, true},
    };
    Seat();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Cleared for each step, so the count of 1 below belongs to this message. The event is
        // raised even by the repeated "on" that changes nothing.
        bus->Clear();
        wire->Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, s.msg);
        Frame();
        EXPECT_EQ(Listed(), s.listed);
        EXPECT_EQ(Game().GetPlayerIsTrusteeship(kRivalId), s.rival);
        EXPECT_FALSE(Game().GetPlayerIsTrusteeship(kOwnId));
        ASSERT_EQ(bus->Count(eMsg::eRefTrusteeshipState), 1);
        EXPECT_EQ(std::any_cast<game::S2CChangeTrusteeShip>(*bus->LastExtra(eMsg::eRefTrusteeshipState)).state(),
                  s.msg.state());
    }
}

TEST_F(Events, EndingTheOwnTrusteeshipIsAskedOnlyWhenTheLoginSaysItIsOn) {
    Seat();
    Game().ChangeTrusteeship();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 0u);
    // The flag is read from the login reply, not from the trusteeship list. While it was unset,
    // the first call sent nothing.
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_trusteeship(true);
    Game().ChangeTrusteeship();
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    const auto sent = wire->Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP);
    // Presence is checked apart from the value, because an unset field would also read as false.
    EXPECT_TRUE(sent.has_state());
    EXPECT_FALSE(sent.state());
}

TEST_F(Events, ChatKeepsThirtyOneLinesAndRelaysTheTextOfSeatedPlayersUnchanged) {
    Seat();
    // The red point is a singleton that may already hold unread lines, so the test compares
    // against this starting value.
    const int unread = ChatRedPoint::Instance().Unread();
    for (int i = 0; i < 32; ++i) wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat(kRivalId, i, ""));
    Frame();
    ASSERT_EQ(Game().GetChatData().size(), 31u);
    EXPECT_EQ(Game().GetChatData().front().enummessage(), 1) << "the 32nd line made room";
    EXPECT_EQ(Game().GetChatData().back().enummessage(), 31);
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 32);
    EXPECT_EQ(bus->Count(eMsg::eRadioTableMsg), 0) << "phrases are not relayed";

    // Markup, a placeholder and a percent sign are included because any formatting or escaping on
    // the way would alter them.
    const std::string text = "<color=red>gg</color> {0} 100%";
    bus->Clear();
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat(kRivalId, 0, text));
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat("g-stranger", 0, "hi"));
    Frame();
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 2);
    ASSERT_EQ(bus->Count(eMsg::eRadioTableMsg), 1) << "a chat from no seat is not relayed";
    const auto relayed = std::any_cast<globalChatDataItem>(*bus->LastExtra(eMsg::eRadioTableMsg));
    EXPECT_EQ(relayed.content, text);
    EXPECT_EQ(relayed.name, "n-g-riv");
    EXPECT_EQ(relayed.id, kRivalId);
    // Of the 34 chats sent since the start value was read, only the relayed one raised the count.
    // Neither the phrases nor the stranger's text did.
    EXPECT_EQ(ChatRedPoint::Instance().Unread(), unread + 1);

    game::DynamicChat emoji;
    emoji.set_id(kRivalId);
    emoji.set_item(3);
    wire->Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
    Frame();
    ASSERT_EQ(bus->Count(eMsg::eGameEmoji), 1);
    EXPECT_EQ(std::any_cast<game::DynamicChat>(*bus->LastExtra(eMsg::eGameEmoji)).item(), 3);
}

TEST_F(Events, ALeavingOrKickedRivalIsMarkedAndTheKickIsToastedOnlyLive) {
    struct Case {
        const char* what;
        eMsgId id;
        bool replay;
        int toasts;
    };
    for (const Case& c : {Case{"leave", eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, false, 0},
                          Case{"kick", eMsgId::CMD_S2C_GAME_RIVAL_KICK, false, 1},
                          Case{"kick in a replay", eMsgId::CMD_S2C_GAME_RIVAL_KICK, true, 0}}) {
        SCOPED_TRACE(c.what);
        // Seats are taken again for each row, because the previous one left the rival marked as
        // gone.
        Seat();
        TipsMessage::Instance().ClearTips();
        bus->Clear();
        game::LeaveTable leave;
        leave.set_id(kRivalId);
        leave.set_lost_point(35);
        // Marks the message as part of a replay. Seat state, player count and event must come out
        // the same as live; only the toast is held back.
        Game().mIsRebuild_ = c.replay;
        wire->Push(c.id, leave);
        Frame();
        Game().mIsRebuild_ = false;
        const auto seat = Game().GetPlayerById(kRivalId);
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->mActionState(), ePlayerActionState::eLeaveTable);
        EXPECT_EQ(seat->mWinState, ePlayerWinState::eFail);
        // The points lost that the message carries are stored on the seat, so 35 arrives
        // unchanged.
        EXPECT_EQ(seat->mMisc, 35);
        EXPECT_EQ(Game().GetPlayerCount(), 1);
        EXPECT_EQ(bus->Count(eMsg::ePlayerLevelGame), 1);
        const std::vector<std::string> toasts = Toasts();
        // Counts the exact text, so unrelated toasts do not matter. A plain leave shows none, and
        // only the live kick shows one.
        EXPECT_EQ(static_cast<int>(std::count(toasts.begin(), toasts.end(), "n-g-riv left")), c.toasts);
        EXPECT_TRUE(Gin10Rummy::mIsInGame);
    }
}

TEST_F(Events, OnlyTheOwnGoldChangeReachesTheLobby) {
    Seat();
    game::GoldCoinChange change;
    // The rival's change goes first with a very different amount. Had it been taken for the own
    // gold, the lobby would show 1 instead of 5000.
    change.set_role(kRivalId);
    change.set_gold(1);
    wire->Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    Frame();
    EXPECT_EQ(GameLobby::Instance().Player()->gold(), 5000);
    EXPECT_EQ(bus->Count(eMsg::eBuyGoldSuc), 0);
    change.set_role(kOwnId);
    change.set_gold(6400);
    wire->Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    Frame();
    EXPECT_EQ(GameLobby::Instance().Player()->gold(), 6400);
    ASSERT_EQ(bus->Count(eMsg::eBuyGoldSuc), 1);
    EXPECT_EQ(std::any_cast<int>(*bus->LastExtra(eMsg::eBuyGoldSuc)), 0);
}

TEST_F(Events, ASeasonChangeIsKeptOnlyWhenTheRankMoved) {
    Seat();
    game::SeasonInfoUpdateData season;
    // Last and current standing start out identical, so the first message describes no movement
    // and must leave the optional empty.
    season.mutable_lastitem()->set_index(2);
    season.mutable_lastitem()->set_inttergralscore(40);
    *season.mutable_nowitem() = season.lastitem();
    season.set_totalrewardsgold(0);
    wire->Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    Frame();
    EXPECT_FALSE(SeasonManager::Instance().mRankUpdateInfo.has_value());
    // Only the score moves, from 40 to 55, while the index stays at 2. That alone counts as a rank
    // change and makes the manager keep the message.
    season.mutable_nowitem()->set_inttergralscore(55);
    wire->Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    Frame();
    ASSERT_TRUE(SeasonManager::Instance().mRankUpdateInfo.has_value());
    EXPECT_EQ(SeasonManager::Instance().mRankUpdateInfo->nowitem().inttergralscore(), 55);
}

TEST_F(Events, NoMoneyAsksForTheAidOrOffersTheStoreByTheGems) {
    // The price of an exchange comes from the content tables, so they are loaded before the first
    // row reads it.
    test::UseBuiltinContent();
    LuaRoleInfoSource::Install();
    ASSERT_NE(XLuaMgr::Instance().exchange_gold(), nullptr);
    // Whole gems against the balance in thousandths.
    const int expend = XLuaMgr::Instance().exchange_gold()->GetInt(1, "expend_gem") * 1000;
    struct Case {
        const char* what;
        int gold, gems;
        const char* button;  // "" no box: the aid was asked for
        int page;
    };
    // The last two rows sit on either side of the limit: a balance equal to the price is enough,
    // and one thousandth less is not. If the table said 5 gems, 5000 would offer the exchange and
    // 4999 would not.
    const Case cases[] = {
        {"bankrupt: the aid is asked for", 10, 0, "", 0},
        {"gems enough for the exchange", 5000, expend, "BUY_L_16", 2},
        {"gems short of the exchange", 5000, expend - 1, "SHARED_16", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gold and gems are set before the message arrives, since the choice between aid, exchange
        // and store depends on them.
        GameLobby::Instance().Player()->set_gold(c.gold);
        GameLobby::Instance().Player()->set_gem(c.gems);
        Seat();
        test::OpenedViews().clear();
        wire->PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY);
        Frame();
        EXPECT_FALSE(Gin10Rummy::mIsInGame);
        EXPECT_EQ(Opened(GinEntryUtil::kMainLobbyView), 1);
        // In the bankrupt row the aid replaces the box, so there is no button to press and the
        // store checks are skipped.
        if (!*c.button) {
            EXPECT_TRUE(Boxes().empty());
            continue;
        }
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, "TIPS_LACK_GOLD_1");
        EXPECT_EQ(Boxes()[0].text, "TIPS_LACK_GOLD_2");
        EXPECT_EQ(Boxes()[0].button, c.button);
        // Runs the button's action as a press would. The store then opens at page 2 when the gems
        // are enough and at page 0 when they are not.
        Boxes()[0].action();
        ASSERT_EQ(Opened("store_view"), 1);
        for (const test::OpenedView& v : test::OpenedViews()) {
            if (v.name != "store_view") continue;
            ASSERT_EQ(v.args.size(), 1u);
            EXPECT_EQ(std::any_cast<int>(v.args[0]), c.page);
        }
    }
}

TEST_F(Events, TheNoCardsNoticeAndASwitchRefusalLeaveTheTableAsItIs) {
    Deal(test::Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
    // Dealing plays stages of its own. They are dropped here, so the empty list below speaks only
    // for the two messages.
    stages->played.clear();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_NO_CARD);
    // The error code makes this a refusal. Without one, the same message is a trigger of the
    // new-game step, which would show up in the stage log; here it only leads to a tip ending in
    // 44.
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 44);
    Frame();
    EXPECT_EQ(Game().mCards().size(), 10u);
    EXPECT_TRUE(stages->played.empty());
    EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_44"}));
    EXPECT_TRUE(Gin10Rummy::mIsInGame);
}

}  // namespace
}  // namespace poke
