// The gin table's buttons: sort and group, gin/knock, the heads' profiles,
// the trusteeship marks and the buttons that work only in a round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/ui/HelpPageEntry.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin10/Gin10TableScene.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/table/TableSession.h"

namespace poke {
namespace {

// Packs a suit and a rank into the single number that the hand, the card groups and the declare
// message use for a card.
constexpr int32_t C(int32_t suit, int32_t rank) { return GinPokeUtil::SuitRank2Value(suit, rank); }
constexpr int32_t kClubs = GinPokeData::Club, kDiamonds = GinPokeData::Diamond, kSpades = GinPokeData::Spade,
                  kHearts = GinPokeData::Heart;

std::vector<GinPokeData> Cards(const std::vector<int32_t>& values) {
    std::vector<GinPokeData> out;
    for (int32_t v : values) out.emplace_back(v, -1);
    return out;
}

class Gin10BtnsTest : public test::Gin10TableScene {
protected:
    // The hooks are static and may hold lambdas that refer to a test's locals, so they are emptied
    // before the next test can reach them.
    void TearDown() override {
        Gin10BtnsListener::SetTutorialHooks({});
        Gin10TableScene::TearDown();
    }
    Gin10BtnsListener* Buttons() const { return Model<Gin10BtnsListener>(); }
    // The hand as card numbers in its current order, which is what the sort tests compare.
    static std::vector<int32_t> Hand() { return test::CardValues(Game().mCards()); }
    // The result can be null, so the tests assert on it before they read a state.
    ButtonWarp* Wrapper(engine::RectTransform* rt) const { return Buttons()->FindBtn(rt->gameObject()); }
};

TEST_F(Gin10BtnsTest, SortAndGroupPutTheMeldsFirstAndOrderTheUnmatchedCardsBySuitOrByRank) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    // The two buttons are disabled when the view is created, and a press would do nothing without
    // this.
    Buttons()->EnableOnlyRunningBtns(true);
    // Two melds with the unmatched 7 of clubs, 2 of hearts and king of clubs among them.
    const std::vector<int32_t> dealt = {C(kClubs, 7),  C(kSpades, 3),   C(kSpades, 4),  C(kSpades, 5), C(kSpades, 6),
                                        C(kHearts, 2), C(kDiamonds, 9), C(kHearts, 9),  C(kClubs, 9),  C(kClubs, 13)};
    // A run of four spades and three nines: seven of the ten cards, which leaves three for the
    // tail.
    const std::vector<int32_t> melds = {C(kSpades, 3), C(kSpades, 4), C(kSpades, 5), C(kSpades, 6),
                                        C(kDiamonds, 9), C(kHearts, 9), C(kClubs, 9)};
    struct Case {
        const char* name;
        // A pointer to member, so that a row can name a button before it is looked up in the
        // current view.
        engine::RectTransform* game_view::*button;
        std::vector<int32_t> tail;
    };
    // Sort puts the leftovers in suit order, both clubs before the heart; group puts them in rank
    // order, 2, 7, 13.
    const Case cases[] = {
        {"sort", &game_view::Sort_tr, {C(kClubs, 7), C(kClubs, 13), C(kHearts, 2)}},
        {"group", &game_view::Group_tr, {C(kHearts, 2), C(kClubs, 7), C(kClubs, 13)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dealt afresh for each case, because the press before has rearranged the hand.
        Game().SetCards(Cards(dealt));
        Press(view->*c.button);
        const std::vector<int32_t> hand = Hand();
        // Fatal, because the tail and head below are cut three cards from the end.
        ASSERT_EQ(hand.size(), 10u);
        EXPECT_EQ(std::vector<int32_t>(hand.end() - 3, hand.end()), c.tail);
        std::vector<int32_t> head(hand.begin(), hand.end() - 3);
        // Only membership matters for the front seven: both sides are sorted, so the order of the
        // melds and within them is left open.
        std::sort(head.begin(), head.end());
        std::vector<int32_t> expected = melds;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(head, expected) << "the melds come first";
    }
}

// The shared table hides group in sort's place; gin shows both, group over
// sort, the deadwood figure beside group, none over another.
TEST_F(Gin10BtnsTest, SortGroupAndTheDeadwoodFigureAllStandApart) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    ASSERT_NE(view->Point_txt, nullptr);
    for (engine::RectTransform* rt : {view->Sort_tr, view->Group_tr})
        EXPECT_TRUE(rt->gameObject()->activeInHierarchy());
    // Treats each position as the centre of its rectangle, so the elements must share an anchor
    // frame. They overlap when the centres are nearer than half the summed sizes on both axes; two
    // elements 100 wide whose centres are 100 apart only touch, which does not count.
    auto overlap = [](const engine::RectTransform* a, const engine::RectTransform* b) {
        const glm::vec2 d = glm::abs(a->anchoredPosition - b->anchoredPosition);
        const glm::vec2 reach = (a->sizeDelta + b->sizeDelta) * 0.5f;
        return d.x < reach.x && d.y < reach.y;
    };
    engine::RectTransform* figure = view->Point_txt->rectTransform();
    EXPECT_FALSE(overlap(view->Sort_tr, view->Group_tr));
    EXPECT_FALSE(overlap(view->Group_tr, figure));
    EXPECT_FALSE(overlap(view->Sort_tr, figure));
    EXPECT_GT(view->Group_tr->anchoredPosition.y, view->Sort_tr->anchoredPosition.y) << "group over sort";
}

TEST_F(Gin10BtnsTest, SortBeforeAnyAnalysisLogsAndLeavesTheHand) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    // Enabled first, so that the presses reach the handlers and the missing analysis is what stops
    // them.
    Buttons()->EnableOnlyRunningBtns(true);
    test::LogCapture log;
    Press(view->Sort_tr);
    Press(view->Group_tr);
    // The message says that the card groups have not been calculated yet; two means one from each
    // button.
    EXPECT_EQ(log.Count("当前还没有计算牌组"), 2);
    EXPECT_TRUE(Hand().empty());
}

TEST_F(Gin10BtnsTest, SortAndGroupWorkOnlyInARoundAndSwitchingTableNever) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    for (engine::RectTransform* rt : {view->Sort_tr, view->Group_tr}) {
        // Fatal on null, since the next line reads the state through the pointer.
        ASSERT_NE(Wrapper(rt), nullptr);
        EXPECT_EQ(Wrapper(rt)->mState(), ButtonWarp::eDisable) << "from the view's creation";
    }
    Buttons()->EnableOnlyRunningBtns(true);
    for (engine::RectTransform* rt : {view->Sort_tr, view->Group_tr})
        EXPECT_EQ(Wrapper(rt)->mState(), ButtonWarp::eNormal);
    Post(eMsg::eGameDeclarCallBack);
    for (engine::RectTransform* rt : {view->Sort_tr, view->Group_tr})
        EXPECT_EQ(Wrapper(rt)->mState(), ButtonWarp::eDisable) << "a declare ends the round's play";

    // A public table shows the switch-table button, disabled for the whole game.
    EXPECT_TRUE(view->BtnSwitchTable_tr->gameObject()->activeSelf());
    ASSERT_NE(Wrapper(view->BtnSwitchTable_tr), nullptr);
    EXPECT_EQ(Wrapper(view->BtnSwitchTable_tr)->mState(), ButtonWarp::eDisable);
    // Enabling the round's buttons again must not bring this one along.
    Buttons()->EnableOnlyRunningBtns(true);
    EXPECT_EQ(Wrapper(view->BtnSwitchTable_tr)->mState(), ButtonWarp::eDisable);
    Press(view->BtnSwitchTable_tr);
    // The press on the disabled button sends nothing to the server.
    EXPECT_EQ(Sent(*wire, eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 0);
    EXPECT_TRUE(view->GinHelpBtn_tr->gameObject()->activeSelf());
}

TEST_F(Gin10BtnsTest, TheHelpButtonAsksForTheGinRulesWithTheOtherPagesHidden) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    Press(view->GinHelpBtn_tr);
    EXPECT_EQ(Opened("help_view"), 1);
    // The request to the help view travels in static fields: which page is left unmasked and which
    // rules it shows.
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, 0);
    EXPECT_EQ(HelpPageEntry::rulesIndex, 3);
    // Puts the static fields back, so that later tests do not inherit this request.
    HelpPageEntry::Reset();
}

// Runs the same press with and without a tutorial. The deadwood figure picks the sound, "228" at 0
// and "229" at 4, and a null sound marks the case in which nothing may happen.
TEST_F(Gin10BtnsTest, TheGinKnockButtonPlaysItsSoundAndDeclaresUnlessTheTutorialForbids) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    struct Case {
        const char* name;
        bool tutorial, allowed;
        int32_t deadwood;
        const char* sound;
    };
    const Case cases[] = {
        {"knock", false, false, 4, "229"},
        {"gin", false, false, 0, "228"},
        {"tutorial step allowing the button", true, true, 0, "228"},
        {"tutorial step allowing no button", true, false, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Playing lists what is still sounding, so a leftover would be taken for this case's
        // sound.
        Run(1.5);  // the last case's sound has ended
        int triggers = 0, clears = 0;
        // The hooks are, in order: whether a tutorial runs, whether it allows the button, and two
        // that are only counted here. They capture this iteration's locals by reference and are
        // replaced in the next one.
        Gin10BtnsListener::SetTutorialHooks({[&] { return c.tutorial; }, [&] { return c.allowed; }, [&] { ++clears; },
                                             [&] { ++triggers; }});
        Game().mKikeNum = c.deadwood;
        // The thrown card is also put into the second group below, so the declare has to take it
        // out: king of clubs and 2 of hearts leave one card.
        Game().mGinOrKikeDiscardCard = GinPokeData(C(kClubs, 13), -1);
        game::CardGroup run;
        for (int r = 3; r <= 6; ++r) run.add_cards(C(kSpades, r));
        game::CardGroup dead;
        dead.add_cards(C(kClubs, 13));
        dead.add_cards(C(kHearts, 2));
        Game().mCardGroups = {run, dead};
        // The wire keeps messages from earlier cases, so the check is on the increase and not on
        // the total.
        const int before = Sent(*wire, eMsgId::CMD_C2S_GAME_DECLARE);
        Press(view->GinLock_tr);
        std::vector<std::string> playing = Playing();
        // The press also plays the general click sound; it is removed to leave only the sound of
        // the gin or knock.
        std::erase(playing, std::to_string(GinBtnsListenerBase::kClickSound));
        if (!c.sound) {
            EXPECT_TRUE(playing.empty());
            EXPECT_EQ(Sent(*wire, eMsgId::CMD_C2S_GAME_DECLARE), before);
            EXPECT_EQ(triggers, 0);
            continue;
        }
        EXPECT_EQ(playing, std::vector<std::string>{c.sound});
        ASSERT_EQ(Sent(*wire, eMsgId::CMD_C2S_GAME_DECLARE), before + 1);
        const auto declare = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
        EXPECT_EQ(declare.declare(), C(kClubs, 13));
        ASSERT_EQ(declare.groups_size(), 2);
        EXPECT_EQ(declare.groups(1).cards_size(), 1) << "the thrown card leaves its group";
        // Both hooks run once per declare, in the cases without a tutorial as well.
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(clears, 1);
    }
}

TEST_F(Gin10BtnsTest, HeadClicksShareOneHalfSecondGateAndTheOwnMoneyComesFromTheLobby) {
    SeatBoth(0);
    // The value is 2 + 64 = 66, and the profile must show 2: the bit at position 6 is not part of
    // the area shown.
    Game().GetPlayerById("riv")->mGamePlayer->mutable_info()->set_area(2 | (1 << 6));
    ASSERT_NE(OpenTable(), nullptr);
    // Index 3 is the rival's head and 0 the player's own.
    auto root = [&](int ui) { return view->mHeadInfo[static_cast<size_t>(ui)]->mBar()->parentRect(); };
    // Nine frames are 0.3 s here, so 16 frames are about 0.53 s, just over the half second.
    Frame(16);  // past the gate the handler starts with
    Press(root(3));
    ASSERT_EQ(Opened("roleinfo_view_v2"), 1);
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "riv");
    EXPECT_EQ(RoleProfile::selectPlayerData.gold, 900);
    EXPECT_EQ(RoleProfile::selectPlayerData.area, 2);
    EXPECT_EQ(RoleProfile::selectPlayerData.gender, 1);
    Frame(9);  // 0.3 s later, on the other head: the same gate
    Press(root(0));
    EXPECT_EQ(Opened("roleinfo_view_v2"), 1);
    Frame(9);  // 0.6 s after the first
    // The refused press must not restart the gate: this one comes 0.3 s after it but 0.6 s after
    // the accepted one, and opens the profile.
    Press(root(0));
    ASSERT_EQ(Opened("roleinfo_view_v2"), 2);
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "me");
    EXPECT_EQ(RoleProfile::selectPlayerData.gold, 5000) << "the lobby session's record";
}

// The rival's state shows as a robot mark on the head, the player's own as a mask over the table.
// The first half sends the change as a message; the second changes the game's list and then asks
// the view to refresh.
TEST_F(Gin10BtnsTest, TrusteeshipMarksFollowTheLatestStateOfEachPlayer) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    auto robot = [&] { return view->mHeadInfo[3]->mRobot()->gameObject()->activeSelf(); };
    auto mask = [&] { return view->trusteeship_tr->gameObject()->activeSelf(); };
    // Builds the server's message that turns trusteeship on or off for one player.
    auto change = [](const std::string& id, bool state) {
        game::S2CChangeTrusteeShip msg;
        msg.set_roleid(id);
        msg.set_state(state);
        return msg;
    };
    Post(eMsg::eRefTrusteeshipState, change("me", true));
    EXPECT_TRUE(mask());
    Post(eMsg::eRefTrusteeshipState, change("me", false));
    EXPECT_FALSE(mask());
    Post(eMsg::eRefTrusteeshipState, change("riv", true));
    EXPECT_TRUE(robot());
    Post(eMsg::eRefTrusteeshipState, change("riv", false));
    EXPECT_FALSE(robot());

    // An off message for a rival never listed: the list keeps it, the rival is free.
    Game().RefPlayerIsTrusteeship(change("riv", false));
    // The entry stays in the list with its state off, so being listed is not enough to show a
    // mark; the view has to look at the state.
    ASSERT_EQ(Game().trusteeShipList.size(), 1u);
    Post(eMsg::eFreshPlayer);
    EXPECT_FALSE(robot());
    EXPECT_FALSE(mask());
    // These calls change only the game's data; the marks are expected after the refresh message
    // that follows.
    Game().RefPlayerIsTrusteeship(change("riv", true));
    Game().RefPlayerIsTrusteeship(change("me", true));
    Post(eMsg::eFreshPlayer);
    EXPECT_TRUE(robot());
    EXPECT_TRUE(mask());
}

}  // namespace
}  // namespace poke
