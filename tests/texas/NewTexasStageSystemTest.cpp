// The hold'em stage presenter on the stepped clock: the waiting display, the deal, the desk slices and
// the settlement, fed through the real protocol system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/texas/DealOtherCards.h"
#include "client/texas/NewTexasStageSystem.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasData.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasStageFixture.h"

namespace poke::test {
namespace {

// Matches by substring, so a test pins just the telling part of a message and stays valid if the
// rest of its wording changes.
bool Logged(const LogCapture& log, const std::string& part) {
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

constexpr const char* kWaitTr = "commonBtns_tr/waitingPlayer_tr";
constexpr const char* kWaitTxt = "commonBtns_tr/waitingPlayer_tr/text/waitingPlayer_txt";

// Builds the server messages of one hand for the tests, which send them in the order of play: seat
// the players, Announce, Deal, then Draw for the desk and Settle for the pots. Game id 77 is used
// in both the announcement and the pots, so change the two together.
class TexasStage : public TexasStageTable {
protected:
    // Seat order matters: the cards of seat n sit at deal indices 2n and 2n + 1, so "a" at seat 1
    // owns 2 and 3, and "d" at seat 4 owns 8 and 9.
    std::vector<game::GamePlayer> Five() {
        return {Seat(kSelf, 0), Seat("a", 1), Seat("b", 2), Seat("c", 3), Seat("d", 4)};
    }
    void Announce(const std::vector<game::GamePlayer>& players) {
        game::NotifyBegin notice;
        notice.set_gameid(77);
        notice.set_countdown(5);
        notice.set_point2gold(20);
        notice.set_round(1);
        for (const auto& p : players) *notice.add_players() = p;
        Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice);
    }
    void Deal(const std::string& banker = "a") {
        game::Begin begin;
        begin.add_cards(0x11);
        begin.add_cards(0x21);
        begin.set_turn(15);
        begin.set_bankerid(banker);
        Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    }
    // This member hides the free function of the same name inside the fixture, which is why the
    // tests build a pot's entries with the fully qualified ::poke::test::Settle.
    void Settle(const std::vector<game::Over>& pots) {
        game::TexasOver over;
        for (const auto& p : pots) *over.add_poolsettles() = p;
        Push(eMsgId::CMD_S2C_GAME_OVER, over);
    }
    static game::Over Pot(std::vector<game::PlayerSettle> settles) {
        game::Over pot;
        pot.set_gameid(77);
        for (auto& s : settles) *pot.add_settles() = s;
        return pot;
    }
    static glm::vec3 LocalPos(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->localPosition(); }
    static float ScaleX(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->localScale.x; }
    // A card counts as placed when it lies within a thousandth of its slot's origin and its scale
    // is exactly 1. The exact compare means the code must write the final scale, as a tween
    // stopping just short of it would fail.
    bool AtSlot(int i) { return glm::length(LocalPos(tview->GetDealCard(i))) < 1e-3f && ScaleX(tview->GetDealCard(i)) == 1.f; }
};

TEST_F(TexasStage, StageZeroOpensTheTableAndTheDotsCycleFromTheFifthOfASecond) {
    Enter();
    ASSERT_FALSE(OpenedViews().empty());
    EXPECT_EQ(OpenedViews().back().name, "poker_view");
    struct Look {
        double at;
        bool shown;
        const char* text;
    };
    // The samples sit 0.05 s to either side of the changes: hidden at 0.15 and shown at 0.25
    // brackets the opening at 0.2, and 1.15 against 1.25 brackets the first dot at 1.2.
    const Look looks[] = {{0.15, false, ""}, {0.25, true, ""},  {1.15, true, ""},
                          {1.25, true, "."}, {1.75, true, ".."}, {2.25, true, ""}};
    double now = 0;
    // Primes the label with a text the display never writes, so the empty reading at 0.25 proves
    // that opening clears it.
    Node(kWaitTxt)->GetComponent<engine::Text>()->SetText("x");
    for (const Look& look : looks) {
        // Advance takes a step, not a point in time, so the previous sample is subtracted: from
        // 0.25 to 1.15 the clock moves 0.9.
        Advance(look.at - now);
        now = look.at;
        EXPECT_EQ(Node(kWaitTr)->activeSelf(), look.shown) << look.at;
        // The text is compared just while the display is up; the empty string in the hidden row is
        // a filler.
        if (look.shown) {
            EXPECT_EQ(TextOf(kWaitTxt), look.text) << look.at;
        }
    }
    EXPECT_NEAR(RtOf(kWaitTr)->localScale.y, 1.f, 1e-3f);
    // Replaces the view by one built over the fixture's root before the announcement arrives. The
    // data gets a raw pointer, so tview must outlive its use there.
    tview = std::make_unique<TexasTemplateView>(root);
    Data()->SetView(tview.get(), root);
    Announce({Seat(kSelf, 0), Seat("a", 1)});
    EXPECT_FALSE(Node(kWaitTr)->activeSelf());
    // Closing flattens the height alone; x and z stay at 1.
    EXPECT_EQ(RtOf(kWaitTr)->localScale, glm::vec3(1.f, 0.f, 0.f));
    // One second is longer than the opening delay and the gaps between dots seen above, so a timer
    // left running would have shown itself by now.
    Advance(1.0);
    EXPECT_FALSE(Node(kWaitTr)->activeSelf()) << "the dots stopped with it";
}

// The nodes come from the hand's own view, not from whatever the view manager keeps as "poker_view" (here
// the plain view stage 0 opened), and from none once that view is gone.
TEST_F(TexasStage, FindsItsNodesOnTheDataViewAndNoneOnceItIsGone) {
    // Clears any root override first, so that the lookups below have to resolve through the hand's
    // data and not through a source set for tests.
    NewTexasStageSystem::SetRootSource({});
    SeatedOnTemplate({Seat(kSelf, 0), Seat("a", 1)});
    // Confirms that stage 0 did open a plain view; without it the next check could not tell the
    // two possible roots apart.
    ASSERT_FALSE(OpenedViews().empty());
    EXPECT_EQ(NewTexasStageSystem::ViewRoot(), root);
    EXPECT_EQ(NewTexasStageSystem::ViewNode(kWaitTr), root->Find(kWaitTr));
    // The view is checked twice, right after the call and again after a frame, because it must
    // stop being offered as soon as its destruction is asked for, not when the object finally
    // goes.
    root->Destroy();
    EXPECT_EQ(NewTexasStageSystem::ViewRoot(), nullptr) << "a view being destroyed";
    Frame();
    EXPECT_EQ(NewTexasStageSystem::ViewRoot(), nullptr);
    EXPECT_EQ(NewTexasStageSystem::ViewNode(kWaitTr), nullptr);
    // The object is gone, so the fixture's pointer is cleared before later code can touch it.
    root = nullptr;
}

// The announcement lands before the 0.2 s delay is over, so the pending opening has to be
// cancelled, not merely hidden again. Advancing a full second passes the moment at which it would
// have fired.
TEST_F(TexasStage, AnAnnouncementWithinTheFifthOfASecondNeverShowsTheWaitingDisplay) {
    SeatedOnTemplate({Seat(kSelf, 0), Seat("a", 1)});
    Announce({Seat(kSelf, 0), Seat("a", 1)});
    Advance(1.0);
    EXPECT_FALSE(Node(kWaitTr)->activeSelf());
}

TEST_F(TexasStage, TheDealFliesEightCardsAPartOfASecondApartThenPlacesTheLateOnes) {
    SeatedOnTemplate(Five());
    Announce(Five());
    // Drops the refreshes recorded while seating and announcing, so the counts below start with
    // the deal.
    freshes.clear();
    Deal();
    // Seats 1 to 4 deal: first cards 2, 4, 6, 8, then second cards 3, 5, 7, 9.
    Advance(0.75);
    // The pairs of checks 0.1 s apart bracket an event: the blinds refresh falls between 0.75 and
    // 0.85, the first card between 1.75 and 1.85.
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskBlinds), 0);
    Advance(0.1);
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskBlinds), 1);
    Advance(0.9);  // 1.75
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskCard), 0);
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 0);
    Advance(0.1);  // 1.85
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskCard), 1);
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 1);
    const glm::vec3 start = LocalPos(tview->GetDealCard(3));
    Advance(0.3);  // 2.15: the second card (index 4) has begun, index 3 (the fifth) waits
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 2);
    // Exact equality is meant here: a waiting card must not have moved at all.
    EXPECT_EQ(LocalPos(tview->GetDealCard(3)), start);
    // With the first card at about 1.8 and a gap of about 0.3, the seventh starts near 3.6 and the
    // eighth would start near 3.9, which is after the flight has ended.
    Advance(1.6);  // 3.75: seven begun
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 7);
    EXPECT_FALSE(AtSlot(9)) << "the eighth card has not started";
    Advance(0.1);  // 3.85: the flight ends and places every card
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(AtSlot(i)) << i;
    // Indices 0 and 1 are the own seat's cards. They take no part in this flight, so its end must
    // leave them alone.
    EXPECT_FALSE(AtSlot(0));
    Advance(0.5);
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 7) << "the eighth card's sound never plays";
    // A turn normally cuts a running deal short with one full refresh. Here the deal has already
    // finished, so the same message must not trigger it.
    Turn("a");
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskAll), 0) << "the done mark disarmed the fast-forward";
}

TEST_F(TexasStage, AFirstTurnAtOneSecondCutsTheDealShort) {
    SeatedOnTemplate(Five());
    Announce(Five());
    freshes.clear();
    Deal();
    // At 1.0 the blinds have been refreshed but the first card, due at about 1.8, has not left, so
    // the whole flight is still pending.
    Advance(1.0);
    Turn("b");
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskAll), 1);
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(AtSlot(i)) << i;
    // Runs to 4.0, beyond the 3.85 by which an undisturbed deal has ended, so a leftover timer
    // would add a sound or a second refresh.
    Advance(3.0);
    EXPECT_EQ(Heard(DealOtherCards::kDealSound), 0) << "no card flew";
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskCard), 0);
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskAll), 1);
}

TEST_F(TexasStage, OnlyOtherPlayingSeatsAreDealtFirstCardsBeforeSecondCards) {
    struct Case {
        const char* what;
        const char* fold;
        const char* watch;
        const char* gone;
        std::vector<int32_t> dealt;
    };
    // In the second row "a", "c" and "d" drop out, leaving "b" at seat 2 with cards 4 and 5. In
    // the third, "b" watches, so 4 and 5 are missing from both rounds.
    const Case cases[] = {
        {"four others", nullptr, nullptr, nullptr, {2, 4, 6, 8, 3, 5, 7, 9}},
        {"a fold, an observer and an empty seat", "a", "c", "d", {4, 5}},
        {"an observer only", nullptr, "b", nullptr, {2, 6, 8, 3, 7, 9}},
    };
    SeatedOnTemplate(Five());
    auto system = SystemBase::Create<NewTexasStageSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Announcing again in every round restores the players and their states. Without it the
        // fold and the removal of the second case would leak into the third, which expects seats 1
        // and 4 to be dealt.
        Announce(Five());
        if (c.fold) Record(c.fold)->mPlayerGameState = TexasPlayerData::eGameFold;
        if (c.watch) Record(c.watch)->mPlayerGameState = TexasPlayerData::eGameObserver;
        if (c.gone) Data()->mPlayer.RemovePlayer(c.gone);
        EXPECT_EQ(system->GetDealOtherCards(), c.dealt);
    }
}

TEST_F(TexasStage, DeskSlicesShowThreeThenOneThenOneAndASecondStageFinishesTheFirst) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    Draw({0x12, 0x23, 0x34});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* card = Card(std::vector<int32_t>{0x12, 0x23, 0x34}[static_cast<size_t>(i)]);
        // The card hangs under its slot as soon as the message is handled, before any time passes;
        // just its growth and turning wait for the clock.
        EXPECT_EQ(card->parent(), Node("cards/DeskCard" + std::to_string(i) + "_tr"));
        EXPECT_EQ(ScaleX(card), 0.f) << "grows from nothing";
        EXPECT_FALSE(FaceUp(card));
    }
    Advance(0.05);
    EXPECT_EQ(Heard(NewTexasStageSystem::kDeskSound), 0);
    Advance(0.1);  // 0.15: growing
    EXPECT_GT(ScaleX(Card(0x12)), 0.f);
    EXPECT_LT(ScaleX(Card(0x12)), 1.f);
    // The turn card arrives while the flop still grows: the flop is placed at once.
    Draw({0x45});
    // Finishing an interrupted slice means both full scale and face up; doing one without the
    // other would leave a card half shown.
    for (int32_t v : {0x12, 0x23, 0x34}) {
        EXPECT_EQ(ScaleX(Card(v)), 1.f);
        EXPECT_TRUE(FaceUp(Card(v)));
    }
    EXPECT_EQ(Card(0x45)->parent(), Node("cards/DeskCard3_tr"));
    EXPECT_EQ(ScaleX(Card(0x45)), 0.f);
    Advance(0.35);  // past D + S
    // Three slices give two sounds in the end: the flop was completed early, before its own sound
    // was due, so this one belongs to the turn card.
    EXPECT_EQ(Heard(NewTexasStageSystem::kDeskSound), 1);
    Advance(0.5);
    EXPECT_EQ(ScaleX(Card(0x45)), 1.f);
    EXPECT_TRUE(FaceUp(Card(0x45)));
    Draw({0x16});
    EXPECT_EQ(Card(0x16)->parent(), Node("cards/DeskCard4_tr"));
    Advance(1.0);
    EXPECT_TRUE(FaceUp(Card(0x16)));
    EXPECT_EQ(Heard(NewTexasStageSystem::kDeskSound), 2);
}

TEST_F(TexasStage, DeskInputTheServerDoesNotSendIsClippedOrIgnored) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    // With two cards for three slots, the slots fill from the left and the third stays empty.
    Draw({0x12, 0x23});  // a flop of two
    EXPECT_EQ(Card(0x12)->parent(), Node("cards/DeskCard0_tr"));
    EXPECT_EQ(Card(0x23)->parent(), Node("cards/DeskCard1_tr"));
    EXPECT_EQ(Node("cards/DeskCard2_tr")->childCount(), 0u);
    Draw({0x34});
    Draw({0x45});
    Advance(1.0);
    // Capturing starts after the earlier slices, so the message looked for must come from the
    // extra stage below.
    LogCapture log;
    Draw({});  // a fourth stage
    EXPECT_TRUE(Logged(log, "failed to show desk cards"));
    Advance(1.0);
    // The turn slice takes the card at index 3, whatever came before it.
    EXPECT_EQ(Card(0x45)->parent(), Node("cards/DeskCard3_tr"));
    // Four desk cards arrived in total, 2 + 1 + 1, so nothing may have reached the fifth slot.
    EXPECT_EQ(Node("cards/DeskCard4_tr")->childCount(), 0u);
}

TEST_F(TexasStage, ThreePotsAreShownLastFirstAndThePotNodeGoesWithTheFirstPotsWinnings) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    // Later checks compare against these balances, so they hold whatever coins the seats and
    // blinds left behind.
    const int32_t me0 = Record(kSelf)->mCoins, a0 = Record("a")->mCoins, b0 = Record("b")->mCoins;
    // Shows the pot node by hand, so that its collapse to 0 with the last pot displayed is a
    // visible change.
    RtOf("turnNumber/betTotal1_tr")->localScale = glm::vec3(1.f);
    // Each pot has one entrant: nothing to show down, the winnings fly at once.
    Settle({Pot({::poke::test::Settle("a", 100, 0)}), Pot({::poke::test::Settle("b", 200, 0)}),
            Pot({::poke::test::Settle(kSelf, 300, 0)})});
    // Pots come one second apart after a first wait of about 0.5: the third at 0.5, the second at
    // 1.5, the first at 2.5. Coins are credited when a pot is shown, not when the settlement
    // arrives.
    Advance(0.45);
    EXPECT_EQ(Record(kSelf)->mCoins, me0);
    Advance(0.1);  // 0.55: the third pot
    EXPECT_EQ(Record(kSelf)->mCoins, me0 + 300);
    EXPECT_EQ(Record("b")->mCoins, b0);
    Advance(1.0);  // 1.55: the second
    EXPECT_EQ(Record("b")->mCoins, b0 + 200);
    EXPECT_EQ(Record("a")->mCoins, a0);
    EXPECT_EQ(RtOf("turnNumber/betTotal1_tr")->localScale.x, 1.f);
    Advance(1.0);  // 2.55: the first, and the pot node goes
    EXPECT_EQ(Record("a")->mCoins, a0 + 100);
    EXPECT_EQ(RtOf("turnNumber/betTotal1_tr")->localScale.x, 0.f);
    Advance(1.5);
    EXPECT_EQ(Heard(NewTexasStageSystem::kCoinSound), 3);
    // A pot that comes while the last one's amounts still fly finishes them: their heads refresh together.
    EXPECT_EQ(Fresh(0, NewTexasStageSystem::kMaskCoin), 0);
    EXPECT_EQ(Fresh(2, NewTexasStageSystem::kMaskCoin), 0);
    // Seat -1 stands for a refresh of the whole table and is counted apart, not as a sum. The
    // third and second pots are each cut off by the next one and refresh this way, giving 2; the
    // first has no successor, ends by itself and refreshes seat 1 alone.
    EXPECT_EQ(Fresh(-1, NewTexasStageSystem::kMaskCoin), 2);
    EXPECT_EQ(Fresh(1, NewTexasStageSystem::kMaskCoin), 1);
}

TEST_F(TexasStage, AWinByFoldsShowsNoCardsButTheWinnerEffectAndDarkensTheOthersStillIn) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    // The loop folds three seats and the next two lines overwrite "d" and "c", so "b" alone stays
    // folded. The order matters.
    for (const char* id : {"b", "c", "d"}) Record(id)->mPlayerGameState = TexasPlayerData::eGameFold;
    Record("d")->mPlayerGameState = TexasPlayerData::eGameObserver;
    Record("c")->mPlayerGameState = TexasPlayerData::eGamePlay;  // in the hand, not in this pot
    const size_t effects0 = Node("headAniInfo_tr")->childCount();
    // In an entry the number after the id is the amount won; the one after that is 0 for the
    // winners and 1 for the others.
    Settle({Pot({::poke::test::Settle("a", 500, 0, Score(2, {13, 13, 9, 5, 3}), {0x1D, 0x2D}),
                 ::poke::test::Settle(kSelf, 0, 1)})});
    // The own fold is recorded after the settlement is sent but before the pot is shown at about
    // 0.5, leaving "a" as the one entrant still in. That "c" plays on does not make it a showdown,
    // as "c" is not in this pot.
    Record(kSelf)->mPlayerGameState = TexasPlayerData::eGameFold;
    Advance(0.55);
    engine::GameObject* effects = Node("headAniInfo_tr");
    ASSERT_EQ(effects->childCount(), effects0 + 1);
    engine::GameObject* win = effects->GetChild(0);
    EXPECT_EQ(win->name(), "texasWin_tr");
    EXPECT_TRUE(win->activeSelf());
    EXPECT_EQ(LocalPos(win), RtOf("head1_tr")->localPosition());
    EXPECT_TRUE(Dark(Node("head3_tr"))) << "the seat still in the hand";
    EXPECT_FALSE(Dark(Node("head1_tr")));
    EXPECT_FALSE(Dark(Node("head4_tr"))) << "an observer";
    EXPECT_FALSE(Record("a")->mTurnCards.has_value()) << "no cards turned up";
    EXPECT_FALSE(Node("SettleResult/GameObject/settleCard0_tr")->activeSelf());
    EXPECT_EQ(Heard(NewTexasStageSystem::kCoinSound), 1) << "the amount pops at once";
    EXPECT_EQ(Heard(NewTexasStageSystem::kCheerSound), 1);
    EXPECT_EQ(Heard(215), 0) << "no hand-type sound";
}

TEST_F(TexasStage, AShowdownWonByAKickerShowsThePairTheSignAndTheDecidingKicker) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    // No time passes between the three draws; each new slice completes the one before it, so the
    // desk is full without waiting.
    Draw({0x2D, 0x39, 0x45});
    Draw({0x13});
    Draw({0x17});
    for (const char* id : {"b", "c", "d"}) Record(id)->mPlayerGameState = TexasPlayerData::eGameFold;
    // The low hex digit of a card is its rank, with 1 as the ace, scored 14. So 0x1D, 0x2D, 0x21,
    // 0x39, 0x45 score as 13, 13, 14, 9, 5. Both hands hold a pair of kings, and the ace beats the
    // queen (14 against 12).
    const std::vector<int32_t> myBest = {0x1D, 0x2D, 0x21, 0x39, 0x45}, aBest = {0x3D, 0x2D, 0x4C, 0x39, 0x45};
    Settle({Pot({::poke::test::Settle(kSelf, 800, 0, Score(2, {13, 13, 14, 9, 5}), {0x1D, 0x21}, myBest),
                 ::poke::test::Settle("a", 0, 1, Score(2, {13, 13, 12, 9, 5}), {0x3D, 0x4C}, aBest)})});
    Advance(0.55);
    // The pot's players turn their cards up.
    ASSERT_TRUE(Record("a")->mTurnCards.has_value());
    EXPECT_EQ(*Record("a")->mTurnCards, (std::array<int32_t, 2>{0x3D, 0x4C}));
    EXPECT_EQ(Fresh(1, NewTexasStageSystem::kMaskCard), 1);
    Advance(0.3);  // T
    // The sound table is indexed by hand type, the first argument of the winner's Score, here 2.
    EXPECT_EQ(Heard(NewTexasStageSystem::mTypeAudio[2]), 1);
    Advance(0.3);  // T + 0.2 passed
    EXPECT_EQ(TextOf("SettleResult/GameObject/texasTypeInfo_txt"), "TEXAS_CARD_TYPE_2");
    struct Shown {
        const char* node;
        bool on;
        const char* text;
    };
    // The panel lists the two kings, the sign and the ace that decided. The 9 and 5 are equal in
    // both hands, so they get no node.
    const Shown shown[] = {
        {"settleCard0_tr", true, "K"},  {"settleCard1_tr", true, "K"}, {"settleCard2_tr", false, ""},
        {"cardAdd_tr", true, ""},       {"subCard0_tr", true, "A"},    {"subCard1_tr", false, ""},
    };
    for (const Shown& s : shown) {
        const std::string path = std::string("SettleResult/GameObject/") + s.node;
        EXPECT_EQ(Node(path)->activeSelf(), s.on) << s.node;
        if (s.on && s.text[0] != 0) {
            // A label is named after its node with "_tr" replaced by "_txt": settleCard0_tr holds
            // settleCard0_txt.
            const std::string base(s.node);
            EXPECT_EQ(TextOf(path + "/" + base.substr(0, base.size() - 3) + "_txt"), s.text) << s.node;
        }
    }
    EXPECT_NEAR(RtOf("SettleResult/SettleBack_tr")->sizeDelta.y, 90.f, 1e-3f);
    // The winner's pair and kicker lit; the loser's hole cards and the unused desk cards dark.
    EXPECT_EQ(Light(0x1D), 1.f);
    EXPECT_EQ(Light(0x21), 1.f);
    EXPECT_FALSE(Dark(Card(0x1D)));
    EXPECT_TRUE(Dark(Card(0x3D)));
    EXPECT_TRUE(Dark(Card(0x13)));
    EXPECT_TRUE(Dark(Node("head1_tr")));
    EXPECT_FALSE(Dark(Node("head0_tr")));
    Advance(0.2);  // C = 0.6 from the pot: the amount flies
    EXPECT_EQ(Heard(NewTexasStageSystem::kCoinSound), 1);
    Advance(0.2);  // T + V
    EXPECT_EQ(Heard(NewTexasStageSystem::kCheerSound), 1);
    // The hand ends: the panel closes.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver, {});
    // The end of a hand is signalled on two channels, the message and the table's own actions, and
    // the test fires both before checking that the panel is reset.
    TexasHelper::DoAllAction(eTexasActionName::eGameOver);
    EXPECT_EQ(TextOf("SettleResult/GameObject/texasTypeInfo_txt"), "");
    EXPECT_FALSE(Node("SettleResult/GameObject/cardAdd_tr")->activeSelf());
    EXPECT_FALSE(Node("SettleResult/GameObject/settleCard0_tr")->activeSelf());
    EXPECT_EQ(RtOf("SettleResult/SettleBack_tr")->sizeDelta.y, 0.f);
}

TEST_F(TexasStage, ASplitPotLightsEveryWinnerAndABetterTypeShowsNoKickerSign) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    Draw({0x2A, 0x3B, 0x4C});
    Draw({0x1D});
    Draw({0x15});
    for (const char* id : {"c", "d"}) Record(id)->mPlayerGameState = TexasPlayerData::eGameFold;
    const uint64_t straight = Score(5, {14, 13, 12, 11, 10});
    // The four desk cards both winners share, ten to king. Each adds an ace of their own, so the
    // best hands differ in one card; 0x15 is on the desk but used by neither.
    const std::vector<int32_t> board = {0x2A, 0x3B, 0x4C, 0x1D};
    auto best = [&](int32_t ace) {
        std::vector<int32_t> b{ace};
        b.insert(b.end(), board.begin(), board.end());
        return b;
    };
    Settle({Pot({::poke::test::Settle(kSelf, 400, 0, straight, {0x11, 0x22}, best(0x11)),
                 ::poke::test::Settle("a", 400, 0, straight, {0x31, 0x32}, best(0x31)),
                 ::poke::test::Settle("b", 0, 1, Score(2, {10, 10, 14, 13, 12}), {0x1A, 0x33},
                                      {0x1A, 0x2A, 0x11, 0x1D, 0x4C})})});
    Advance(1.2);
    EXPECT_EQ(TextOf("SettleResult/GameObject/texasTypeInfo_txt"), "TEXAS_CARD_TYPE_5");
    // A straight is made of all five cards, unlike the pair, so every card node is on and no
    // kicker is left to name.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Node("SettleResult/GameObject/settleCard" + std::to_string(i) + "_tr")->activeSelf()) << i;
    EXPECT_FALSE(Node("SettleResult/GameObject/cardAdd_tr")->activeSelf());
    // Both aces are checked, as lighting just the first winner's hand would leave 0x31 dark.
    for (int32_t v : {0x11, 0x31, 0x2A, 0x1D}) {
        EXPECT_EQ(Light(v), 1.f) << v;
        EXPECT_FALSE(Dark(Card(v))) << v;
    }
    EXPECT_TRUE(Dark(Card(0x15)));
    EXPECT_TRUE(Dark(Card(0x33)));
    engine::GameObject* effects = Node("headAniInfo_tr");
    // Counts by name and active state, because the parent may hold other children and inactive
    // effects.
    int wins = 0;
    for (size_t i = 0; i < effects->childCount(); ++i)
        if (effects->GetChild(i)->name() == "texasWin_tr" && effects->GetChild(i)->activeSelf()) ++wins;
    EXPECT_EQ(wins, 2);
    EXPECT_TRUE(Dark(Node("head2_tr")));
    EXPECT_FALSE(Dark(Node("head1_tr")));
}

TEST_F(TexasStage, AnEntryWithNothingWonFliesNothingAndAPotWithoutAWinnerNamesNoHand) {
    SeatedOnTemplate(Five());
    Announce(Five());
    Deal();
    for (const char* id : {"b", "c", "d"}) Record(id)->mPlayerGameState = TexasPlayerData::eGameFold;
    engine::GameObject* amounts = Node("turnNumber");
    // The node has children of its own, so a flying amount would show as growth over this count.
    const size_t before = amounts->childCount();
    LogCapture log;
    // Both entrants are marked 1 and win 0. Since neither has folded it is still a showdown, which
    // is why the cards turn up although no hand is named.
    Settle({Pot({::poke::test::Settle(kSelf, 0, 1, Score(2, {9, 9, 5, 4, 3}), {0x19, 0x29}),
                 ::poke::test::Settle("a", 0, 1, Score(1, {14, 9, 5, 4, 3}), {0x31, 0x32})})});
    Advance(2.0);
    EXPECT_EQ(amounts->childCount(), before) << "no flying amount";
    EXPECT_EQ(Heard(NewTexasStageSystem::kCoinSound), 0);
    EXPECT_TRUE(Record("a")->mTurnCards.has_value()) << "its cards still turn up";
    EXPECT_TRUE(Logged(log, "the pot has no winner"));
    EXPECT_EQ(TextOf("SettleResult/GameObject/texasTypeInfo_txt"), "");
}

TEST_F(TexasStage, AStageOutsideZeroToThreeChangesNothing) {
    SeatedOnTemplate(Five());
    Announce(Five());
    const size_t opened = OpenedViews().size();
    // Remembers what is registered for the hand's end, so a handler left behind by a rejected
    // stage would show up as a difference.
    const auto slots = Data()->mSingelAction.Slots(eTexasActionName::eGameOver);
    // The stage is posted straight to the message bus, with values just above the range and one
    // below it.
    for (int32_t stage : {4, 5, -1}) MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, stage);
    Advance(0.5);
    EXPECT_EQ(OpenedViews().size(), opened);
    EXPECT_EQ(Data()->mSingelAction.Slots(eTexasActionName::eGameOver), slots);
}

}  // namespace
}  // namespace poke::test
