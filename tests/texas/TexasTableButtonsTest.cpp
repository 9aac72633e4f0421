/*
 * Drives the buttons and pop-ups of a hold'em table with clicks and server messages, then checks
 * what is sent back and what is on show. TexasButtons sets up pools of simple chat bubbles and,
 * unless a derived fixture says otherwise, opens the table with the players of Seats(). A case
 * pushes a message or clicks a node by its path, steps the clock with Frame, and then reads the
 * messages recorded on the wire or the nodes in the scene. The derived fixture at the end leaves
 * the view unopened, so that messages can arrive before it exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/GlobalData.h"
#include "client/table/GameChatUtil.h"
#include "client/table/PoolKeys.h"
#include "client/ui/LeftCommPop.h"
#include "tests/texas/TexasBarFixture.h"

namespace poke::test {
namespace {

// Screen seats count from the own server seat around five places: "d" at server seat 0 lands on (0
// - 1 + 5) % 5 = 4. "b" gets a different number in each field set here, so the profile test
// notices fields that are mixed up.
std::vector<game::GamePlayer> Seats() {
    // Own server seat 1: "b" at screen seat 1, "c" at 2, "d" at 4; screen seat 3 is empty.
    game::GamePlayer own = TexasTable::Seat(kSelf, 1, 2000);
    own.mutable_info()->set_gem(4);
    game::GamePlayer b = TexasTable::Seat("b", 2, 900);
    b.mutable_info()->set_gem(33);
    // Two values share this field: 64 + 12 = 76 is expected back in the profile as area 12 and
    // gender 1.
    b.mutable_info()->set_area((1 << 6) | 12);
    b.mutable_info()->set_win(7);
    b.mutable_info()->set_lost(3);
    b.mutable_info()->set_winmax(800);
    b.mutable_info()->set_exp(1234);
    b.mutable_info()->set_chat(2);
    b.mutable_info()->set_room_time(9);
    return {own, b, TexasTable::Seat("c", 3), TexasTable::Seat("d", 0)};
}

struct TexasButtons : TexasBarTable {
    // Inactive parent for bubbles handed back to their pool. Once moved here they no longer hang
    // under PopEmojiShow_tr, so OnShow stops counting them.
    engine::GameObject* parked = nullptr;

    void SetUp() override {
        TexasBarTable::SetUp();
        parked = world.CreateObject("parked");
        parked->SetActive(false);
        const auto pool = [this](const char* name) {
            return [this, name]() -> engine::GameObject* {
                auto* bubble = world.CreateObject(name);
                bubble->AddComponent<engine::RectTransform>();
                auto* text = world.CreateObject("text", bubble);
                text->AddComponent<engine::RectTransform>();
                text->AddComponent<engine::Text>();
                return bubble;
            };
        };
        GameObjectPool<LeftCommPop>::SetPool(pool("left"), [this](engine::GameObject* ob) { ob->SetParent(parked); });
        GameObjectPool<RightCommPop>::SetPool(pool("right"), [this](engine::GameObject* ob) { ob->SetParent(parked); });
        if (OpenAtStart()) Open(Seats());
    }
    virtual bool OpenAtStart() const { return true; }
    // The pools are static and outlive the test, so both are reset here. parked goes last because
    // the pools' return functions use it until the reset.
    void TearDown() override {
        TexasBarTable::TearDown();
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        world.Destroy(parked);
    }

    // What PopEmojiShow_tr shows now: bubbles by their kind, emoji by "emoji".
    std::vector<engine::GameObject*> OnShow(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : At("PopEmojiShow_tr")->children()) {
            // An active child that is not a bubble counts as an emoji whatever its name, so a new
            // kind of pop-up under this node would change the emoji counts.
            const bool bubble = child->name() == "left" || child->name() == "right";
            if (child->activeSelf() && !child->IsDestroying() && (bubble ? child->name() == name : name == "emoji"))
                out.push_back(child);
        }
        return out;
    }
    // The offset is in the head's own space. TransformPoint turns it into a world position, which
    // is what the bubbles are compared by.
    static glm::vec3 HeadPoint(int seat, glm::vec3 offset) {
        return engine::RectTransform::Of(TexasHeadNodes::HeadPos(seat))->TransformPoint(offset);
    }
    void AutoBuy(bool on, int32_t chip) {
        game::S2CTexasAutoBuyGold state;
        state.set_changedstate(on);
        state.set_minbetchip(chip);
        Push(eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, state);
    }
    std::vector<bool> AutoBuySent() const {
        std::vector<bool> out;
        for (const TableWire::Sent& s : wires.back()->sent) {
            if (s.ms != eMsgId::CMD_C2S_GAME_TEXAS_AUTO_BUY_GOLD) continue;
            game::C2STexasAutoBuyGold change;
            change.ParsePartialFromString(s.bytes);
            // An absent bool would read as false as well, so presence is checked apart from the
            // value.
            EXPECT_TRUE(change.has_changedstate());
            out.push_back(change.changedstate());
        }
        return out;
    }
    bool TickShown() const { return Shown("commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr/tick"); }
};

constexpr const char* kSwitch = "commonBtns_tr/Down_tr/BtnSwitchTable_tr";

// The time of the last accepted click is static in TexasData, so the wait outlives the data object
// that the switch replaces.
TEST_F(TexasButtons, SwitchTableClicksInsideTenSecondsWarnAlsoAcrossARebuiltTable) {
    // The last accepted switch was long ago.
    TexasData::mSwitchTableClickTime = static_cast<float>(Now()) - 100.f;
    Click(kSwitch);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 1u);
    EXPECT_TRUE(toasts.empty());

    // The server moves the table: a new hand's data and systems on the same connection, the view bound again.
    game::SwitchTableRsp reply;
    reply.set_gameid(0x7002);
    *reply.mutable_game_data()->add_players() = Seat(kSelf, 0);
    TexasData* before = Data();
    Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, reply);
    ASSERT_NE(Data(), before);
    ViewMade();

    // This steps 9.9 - 0.067 = 9.833 s, still inside the ten seconds. The 0.2 s after it makes at
    // least 10.033 s, past the limit. The refused click in between must not restart the wait, or
    // the third click would be refused too.
    Frame(9.9 - 2.0 / 30);
    Click(kSwitch);
    EXPECT_EQ(toasts, std::vector<std::string>{"TIPS_PJ_020"});
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 1u);
    Frame(0.2);
    Click(kSwitch);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 2u);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(TexasButtons, QuitLeavesAtOnceAndTheRobotButtonEndsTrusteeship) {
    Click("commonBtns_tr/robot_tr/robotBtn_tr");
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    game::C2SChangeTrusteeShip change = Wire().Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP);
    EXPECT_TRUE(change.has_state());
    EXPECT_FALSE(change.state());

    TableWire& link = Wire();
    Click("commonBtns_tr/Down_tr/BtnClose_tr");
    Frame();
    EXPECT_EQ(link.Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_TRUE(Data()->mIsQuit);
}

TEST_F(TexasButtons, AHeadClickInvitesToAnEmptySeatAndOpensASeatedPlayersProfile) {
    struct Case {
        int seat;
        // A running total, not a count for one case: the empty seat raises it to 1 and the two
        // seated heads must leave it there.
        int invites;
        const char* profile;
    };
    const Case cases[] = {{3, 1, ""}, {1, 1, "b"}, {0, 1, kSelf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        profiles.clear();
        Click(TexasHeadNodes::HeadRoot(c.seat));
        EXPECT_EQ(invites, c.invites);
        EXPECT_EQ(profiles.empty() ? std::string() : profiles.back().roleId, c.profile);
    }
    profiles.clear();
    Click(TexasHeadNodes::HeadRoot(1));
    ASSERT_EQ(profiles.size(), 1u);
    // This refers to an entry inside profiles, so it is read in full before the next click adds
    // another.
    const RoleDisplayInfo& b = profiles.back();
    EXPECT_EQ(b.name, "n-b");
    EXPECT_EQ(b.gold, 1900) << "a rival's gold is its head's";
    EXPECT_EQ(b.gem, 33);
    EXPECT_EQ(b.area, 12);
    EXPECT_EQ(b.gender, 1);
    EXPECT_EQ(b.win, 7);
    EXPECT_EQ(b.lost, 3);
    EXPECT_EQ(b.winMax, 800);
    EXPECT_EQ(b.exp, 1234);
    EXPECT_EQ(b.chat, 2);
    EXPECT_EQ(b.root_time, 9);
    EXPECT_EQ(b.icon, 3);
    EXPECT_EQ(b.avator, "av-b");
    Click(TexasHeadNodes::HeadRoot(0));
    // Seats() makes the own seat with 2000 and 4 gems, so 5000 cannot have been read from the
    // seat.
    EXPECT_EQ(profiles.back().gold, 5000) << "the own gold and gems come from the login reply";
    EXPECT_EQ(profiles.back().gem, GameLobby::Instance().mLoginRsp()->playeinfo().gem());
}

TEST_F(TexasButtons, TheAutoBuyInShowsTheBlindsAndBuyInAndFollowsOnlyTheServersAnswer) {
    AutoBuy(false, 100);
    // The label is half the minimum bet over the whole, 100 / 2 = 50, and the buy-in is a hundred
    // times the bet, 100 * 100 = 10,000.
    EXPECT_EQ(TextOf("commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt"), "50/100");
    EXPECT_EQ(TextOf("commonBtns_tr/AutoBuy_tr/buyInNum_txt"), "buy 10,000");
    EXPECT_FALSE(TickShown());

    Frame(1.0);
    Click("commonBtns_tr/AutoBuy_tr");
    EXPECT_EQ(AutoBuySent(), std::vector<bool>{true});
    EXPECT_FALSE(TickShown()) << "the click changes nothing shown";
    // The next two clicks come 0.7 s and 0.7 + 0.2 = 0.9 s after the accepted one. The first must
    // send nothing and the second must send, so the shortest gap lies between them.
    Frame(0.7);
    Click("commonBtns_tr/AutoBuy_tr");
    EXPECT_EQ(AutoBuySent().size(), 1u) << "0.7 s after the last";
    Frame(0.2);
    Click("commonBtns_tr/AutoBuy_tr");
    // Both requests ask for true because no answer came in between: the wanted state is worked out
    // from the server's state, not from the previous click.
    EXPECT_EQ(AutoBuySent(), (std::vector<bool>{true, true}));
    AutoBuy(true, 100);
    EXPECT_TRUE(TickShown());
    Frame(1.0);
    Click("commonBtns_tr/AutoBuy_tr");
    EXPECT_EQ(AutoBuySent().back(), false) << "the opposite of the server's state";

    // Amounts past 32 bits are kept at the largest.
    AutoBuy(true, 2000000000);
    // 2,000,000,000 * 100 does not fit in 32 bits, so 2,147,483,647 is shown, shortened to 2.1B.
    EXPECT_EQ(TextOf("commonBtns_tr/AutoBuy_tr/buyInNum_txt"), "buy 2.1B");
}

TEST_F(TexasButtons, TheOwnCoinsOpenAndCloseThePanelOnlyOnceTheServerHasAnswered) {
    engine::GameObject* panel = At("commonBtns_tr/selfcoin");
    auto* relay = panel->GetComponent<EventListener>();
    EXPECT_TRUE(!relay || !relay->onClick) << "not bound before the first answer";
    panel = At("commonBtns_tr/AutoBuy_tr");
    AutoBuy(false, 100);
    // A second answer must not bind the click again. Two toggles for one click would leave the
    // panel closed, and the check after the first click would fail.
    AutoBuy(false, 200);
    Click("commonBtns_tr/selfcoin");
    EXPECT_TRUE(panel->activeSelf());
    Click("commonBtns_tr/selfcoin");
    EXPECT_FALSE(panel->activeSelf());
    Click("commonBtns_tr/selfcoin");
    catcher->HideAll();
    EXPECT_FALSE(panel->activeSelf()) << "a press outside hides it";
    Click("commonBtns_tr/selfcoin");
    EXPECT_TRUE(panel->activeSelf()) << "one binding: each click toggles once";
}

TEST_F(TexasButtons, TheNextHandsTableShowsTheLastAnswerUntilTheServerSendsItsOwn) {
    AutoBuy(true, 400);
    game::PrepareNextRound next;
    *next.add_players() = Seat(kSelf, 0);
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    // The label is wiped and the tick is scaled to nothing, so only the new binding in ViewMade
    // can bring them back. The 400 carried over gives 400 / 2 = 200 in the text.
    At("commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt")->GetComponent<engine::Text>()->SetText("");
    engine::RectTransform::Of(At("commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr/tick"))->localScale = glm::vec3(0.f);
    ViewMade();
    EXPECT_EQ(TextOf("commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt"), "200/400");
    EXPECT_TRUE(TickShown());
    EXPECT_TRUE(Data()->mAutoBuyIn.changedstate());
}

TEST_F(TexasButtons, ChatBubblesOpenOnEachSeatsSideAtItsOffsetAndOnlyForSeatedSenders) {
    struct Case {
        const char* id;
        int seat;
        const char* side;
        glm::vec3 offset;
    };
    // Screen seats 0 and 4 use the left kind with a positive x offset, seats 1 and 2 the right
    // kind with a negative one. The own bubble sits higher, at 45 instead of 25.
    const Case cases[] = {
        {kSelf, 0, "left", {90.f, 45.f, 0.f}},
        {"b", 1, "right", {-90.f, 25.f, 0.f}},
        {"c", 2, "right", {-90.f, 25.f, 0.f}},
        {"d", 4, "left", {90.f, 25.f, 0.f}},
    };
    // Spread the heads so every seat's point differs.
    for (int seat = 0; seat < 5; ++seat)
        engine::RectTransform::Of(TexasHeadNodes::HeadPos(seat))->SetLocalPosition({100.f * seat, -50.f * seat, 0.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Bubbles of earlier cases are still up: "c" adds a second right one after "b", and "d" a
        // second left one after the own. So the count must grow by one, and the newest is taken
        // from the back.
        const size_t before = OnShow(c.side).size();
        game::RoomChat chat;
        chat.set_id(c.id);
        chat.set_messagecontext("hi");
        Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
        const std::vector<engine::GameObject*> bubbles = OnShow(c.side);
        ASSERT_EQ(bubbles.size(), before + 1);
        const glm::vec3 at = engine::RectTransform::Of(bubbles.back())->position();
        const glm::vec3 want = HeadPoint(c.seat, c.offset);
        EXPECT_NEAR(at.x, want.x, 1e-3);
        EXPECT_NEAR(at.y, want.y, 1e-3);
    }
    const size_t all = OnShow("left").size() + OnShow("right").size();
    game::RoomChat stranger;
    stranger.set_id("nobody");
    stranger.set_messagecontext("hi");
    Push(eMsgId::CMD_S2C_GAME_CHAT, stranger);
    EXPECT_EQ(OnShow("left").size() + OnShow("right").size(), all);
}

TEST_F(TexasButtons, TheTableChatRelaysTheTextUnchangedWithTheSeatsName) {
    std::vector<globalChatDataItem> relayed;
    struct Relay : IMsg {
        std::vector<globalChatDataItem>* out;
        bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // other payloads are passed over.
            if (const auto* item = std::any_cast<globalChatDataItem>(&extra)) out->push_back(*item);
            return false;
        }
    } relay;
    relay.out = &relayed;
    MsgMgr::Instance().Regist(eMsg::eRadioTableMsg, &relay);
    // Tags, a placeholder, a four-byte character and 323 bytes in all: a relay that stripped,
    // formatted or cut the text would fail the comparison below.
    const std::string text = "<b>all in</b> {0} \xF0\x9F\x98\x80 " + std::string(300, 'x');
    game::RoomChat chat;
    chat.set_id("b");
    chat.set_messagecontext(text);
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    // relay lives on the stack, so it is unregistered before the first ASSERT, which can return
    // early and would leave MsgMgr with a dangling pointer.
    MsgMgr::Instance().UnRegist(eMsg::eRadioTableMsg, &relay);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].content, text);
    EXPECT_EQ(relayed[0].name, "n-b");
    EXPECT_EQ(relayed[0].id, "b");
    // The bubble shows it plain and cut.
    const std::vector<engine::GameObject*> bubbles = OnShow("right");
    ASSERT_FALSE(bubbles.empty());
    engine::Text* shown = bubbles.back()->GetComponentInChildren<engine::Text>(true);
    EXPECT_FALSE(shown->supportRichText());
    EXPECT_EQ(shown->text(), PopShowModel::BubbleText(chat));
}

TEST_F(TexasButtons, EmojiForOneSeatPlayInTurnFiveSecondsEachAndOthersAreDropped) {
    const auto emoji = [this](const std::string& id) {
        game::DynamicChat chat;
        chat.set_id(id);
        chat.set_item(1);
        Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, chat);
    };
    // The first emoji shows at once and the other two wait in the queue of screen seat 1.
    for (int i = 0; i < 3; ++i) emoji("b");
    emoji("nobody");
    ASSERT_EQ(OnShow("emoji").size(), 1u);
    const glm::vec3 at = engine::RectTransform::Of(OnShow("emoji")[0])->position();
    EXPECT_NEAR(at.x, HeadPoint(1, glm::vec3(0.f)).x, 1e-3);
    TexasEmojiShowSystem* system = SystemOf<TexasEmojiShowSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->mEmoji->WaitingCount(1), 2u);
    // The steps reach 4.8, 5.1, 10.1 and 15.2 s. At five seconds each, the third emoji starts at
    // 10 s and ends at 15 s, so the last step finds none.
    Frame(4.8);
    EXPECT_EQ(system->mEmoji->WaitingCount(1), 2u);
    Frame(0.3);
    EXPECT_EQ(system->mEmoji->WaitingCount(1), 1u) << "the second at 5 s";
    EXPECT_EQ(OnShow("emoji").size(), 1u);
    Frame(5.0);
    EXPECT_EQ(system->mEmoji->WaitingCount(1), 0u) << "the third at 10 s";
    Frame(5.1);
    EXPECT_TRUE(OnShow("emoji").empty());
}

// Keeps SetUp from opening the table, so the test can seat the players, build the view and
// announce it as separate steps.
struct TexasButtonsBeforeTheView : TexasButtons {
    bool OpenAtStart() const override { return false; }
};

TEST_F(TexasButtonsBeforeTheView, NothingShowsBeforeItsModelExists) {
    Seated(Seats());
    BuildView();
    game::DynamicChat early;
    early.set_id("b");
    Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, early);
    game::RoomChat chat;
    chat.set_id("b");
    chat.set_messagecontext("hi");
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    EXPECT_TRUE(OnShow("emoji").empty()) << "no emoji before the view";
    ViewMade();
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    // "b" is at screen seat 1, whose bubbles are of the right kind. This one check covers both
    // chats, the one before ViewMade and the one after.
    EXPECT_TRUE(OnShow("right").empty()) << "no bubble before the heads";
}

}  // namespace
}  // namespace poke::test
