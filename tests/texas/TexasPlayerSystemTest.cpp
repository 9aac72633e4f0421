// The hold'em heads on the real view: refresh requests, the turn timer, the marks and the flame, the own
// remaining coins, and the street's bets collected into the pot.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/SingleActionCallUtil.h"
#include "client/table/HeadPicture.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasPlayerSystem.h"
#include "client/ui/NumberShow.h"
#include "engine/assets/Asset.h"
#include "engine/device/DeviceBridge.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasViewFixture.h"

namespace poke::test {
namespace {

namespace N = eTexasActionName;

// Common base of the suites here. The tests change the table's records, ask for a refresh or fire
// an action, step the clock with Run or Frame, and then read the view's nodes directly, so nothing
// is observed before the clock has moved unless a test means to check the immediate effect.
class TexasHeads : public TexasViewTable {
protected:
    // Five players seated, the own record at server seat 0, a hand dealt with blinds of 50/100.
    void Dealt() {
        SeatedWithView(FiveSeats());
        Begin(FiveSeats(), 100, "e");
    }
    // Looked up through the head's handle on each call, so no pointer is kept from one step to the
    // next.
    engine::Image* Ring(int seat) { return View()->GetHeadUi(seat)->mTimeImg.Get(); }
    // The two colour checks leave a gap on purpose-built thresholds: a yellow of (1, 1, 0) is
    // neither red, because g is not below 0.2, nor green, because r is not below 0.3. A failed
    // IsRed therefore does not prove that the ring is green.
    static bool IsRed(const engine::Color& c) { return c.r > 0.6f && c.g < 0.2f; }
    static bool IsGreen(const engine::Color& c) { return c.g > 0.7f && c.r < 0.3f; }
};

// One turn to start. The id in turn must belong to the player at seat, because the ring is read by
// seat while the turn is given by id; own says whether the buzz and the sounds are due.
struct TimerRow {
    const char* name;
    std::string turn;
    int seat;
    bool own;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimerRow. A failure then prints the row's name instead of its raw bytes.
void PrintTo(const TimerRow& row, std::ostream* os) { *os << row.name; }

class TexasTurnTimer : public TexasHeads, public ::testing::WithParamInterface<TimerRow> {};

TEST_P(TexasTurnTimer, GoesRedAtTwelveOfFifteenAndOnlyTheOwnHeadAlerts) {
    const TimerRow& row = GetParam();
    Dealt();
    // Both counts are taken after the deal and before the turn, so that only what the turn itself
    // adds is compared.
    const int buzzBefore = engine::DeviceBridge::VibrateCount();
    const int startBefore = Heard(TurnImgShow::kStartSound);
    Turn(row.turn);
    engine::Image* ring = Ring(row.seat);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.f);
    EXPECT_EQ(engine::DeviceBridge::VibrateCount() - buzzBefore, row.own ? 1 : 0);
    EXPECT_EQ(Heard(TurnImgShow::kStartSound) - startBefore, row.own ? 1 : 0);
    // The 15 second ring has 1 - 11.9 / 15 = 0.207 left here, 0.1 s short of the change of colour.
    // The further 0.2 s crosses 12 s, which pins the change between 11.9 and 12.1 s.
    Run(11.9);
    EXPECT_FALSE(IsRed(ring->color()));
    EXPECT_NEAR(ring->fillAmount(), 1.f - 11.9f / 15.f, 0.02f);
    EXPECT_EQ(Heard(TurnImgShow::kAlertSound), 0);
    Run(0.2);
    EXPECT_TRUE(IsRed(ring->color()));
    EXPECT_EQ(Heard(TurnImgShow::kAlertSound), row.own ? 1 : 0);
    // A turn fills one ring alone; those of the other four seats have to stay at zero even after
    // the colour change.
    for (int s = 0; s < 5; ++s) {
        if (s == row.seat) continue;
        EXPECT_FLOAT_EQ(Ring(s)->fillAmount(), 0.f) << "no other ring runs: " << s;
    }
}

// The lambda turns the row's name into the suffix of the test's name, so names must be unique
// within the list and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Seats, TexasTurnTimer,
                         ::testing::Values(TimerRow{"own", kSelf, 0, true}, TimerRow{"rival", "c", 2, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TexasHeads, TheNextTurnStopsTheRunningTimerOfAnotherSeat) {
    Dealt();
    Turn("b");
    // 13 s lies past the 12 s mark, so seat 1 is red before the turn moves on. Without that, the
    // later check for green could not tell a reset colour from one that had never changed.
    Run(13);
    ASSERT_TRUE(IsRed(Ring(1)->color()));
    Turn("c");
    EXPECT_FLOAT_EQ(Ring(1)->fillAmount(), 0.f);
    EXPECT_TRUE(IsGreen(Ring(1)->color()));
    EXPECT_FLOAT_EQ(Ring(2)->fillAmount(), 1.f);
    // A turn for an id that is not seated leaves the running one alone.
    Run(1);
    // After 1 s the fill is about 14 / 15 = 0.933. If the unknown id restarted the timer, the fill
    // 0.1 s later would be about 0.993 and fail the first comparison; if it stopped the timer, the
    // fill would be 0 and fail the second.
    const float running = Ring(2)->fillAmount();
    Turn("nobody");
    Run(0.1);
    EXPECT_LT(Ring(2)->fillAmount(), running);
    EXPECT_GT(Ring(2)->fillAmount(), 0.f);
    // The street's end stops it too.
    Draw({0x13, 0x24, 0x35});
    EXPECT_FLOAT_EQ(Ring(2)->fillAmount(), 0.f);
}

TEST_F(TexasHeads, VibrationFollowsItsSwitch) {
    // Switched off before the deal. The same own turn gives one buzz in the "own" row of the timer
    // test, so an unchanged count here comes from the switch.
    vibrationOn = false;
    Dealt();
    const int buzzBefore = engine::DeviceBridge::VibrateCount();
    Turn(kSelf);
    EXPECT_EQ(engine::DeviceBridge::VibrateCount(), buzzBefore);
}

// A request names a seat and a mask of parts, and -1 stands for all seats. The records are changed
// first and the view follows only for the parts asked for.
TEST_F(TexasHeads, RequestsRefreshTheirSeatOrAllFiveWithTheirParts) {
    SeatedWithView({Seat(kSelf, 0), Seat("c", 2)});
    poker_view* view = View();
    // An empty seat hides its gold; a seated one shows it.
    EXPECT_EQ(view->GetHeadUi(1)->mCoinControl->localScale.x, 0.f);
    // Whether a part is shown is read from localScale.x, 1 for shown and 0 for hidden, and not
    // from activeSelf.
    EXPECT_EQ(view->GetHeadUi(2)->mCoinControl->localScale.x, 1.f);
    const std::string shown = view->GetHeadUi(2)->mCoinTxt->text();
    // The text must not be empty, so that the later difference is a change from one amount to
    // another and not a first fill.
    EXPECT_FALSE(shown.empty());
    // Mask 63 leaves the state marks alone; seat 2 alone is refreshed.
    Record("c")->mCoins = 700;
    Record("c")->mPlayerGameState = TexasPlayerData::eGameFold;
    Record(kSelf)->mCoins = 900;
    FreshRequest(2, TexasHeadFresh::mFreshAll);
    Run(1.5);
    EXPECT_NE(view->GetHeadUi(2)->mCoinTxt->text(), shown);
    EXPECT_EQ(view->GetHeadUi(2)->mFold->localScale.x, 0.f);
    // Read before the state request and compared after it: a request for the marks must leave the
    // coin text as it stands.
    const std::string own = view->GetHeadUi(0)->mCoinTxt->text();
    FreshRequest(-1, TexasHeadFresh::mFreshHeadState);
    Run(0.6);
    EXPECT_EQ(view->GetHeadUi(2)->mFold->localScale.x, 1.f) << "all five with the marks";
    EXPECT_EQ(view->GetHeadUi(0)->mCoinTxt->text(), own);
    // Remove clears a bit from a mask: 383 is 256 + 127, so without 256 the other seven bits, 127,
    // remain.
    EXPECT_EQ(TexasHeadFresh::Remove(383, 256), 127);
}

// A state given to the player and the marks it must bring. No row has more than one mark, and
// "play" has none.
struct MarkRow {
    const char* name;
    int32_t state;
    bool fold, observer, flame;
};
void PrintTo(const MarkRow& row, std::ostream* os) { *os << row.name; }

class TexasHeadMarks : public TexasHeads, public ::testing::WithParamInterface<MarkRow> {};

// The state is written to the record of "d", who sits at seat 3, and the request must name that
// same seat for the mark to appear on the head that is read.
TEST_P(TexasHeadMarks, ShowTheSeatStateAndClearWhenItChanges) {
    const MarkRow& row = GetParam();
    SeatedWithView(FiveSeats());
    poker_view* view = View();
    Record("d")->mPlayerGameState = row.state;
    FreshRequest(3, TexasHeadFresh::mFreshHeadState);
    Run(0.6);
    const poker_view::HeadUIData* head = view->GetHeadUi(3);
    EXPECT_EQ(head->mFold->localScale.x, row.fold ? 1.f : 0.f);
    EXPECT_EQ(head->mObserver->localScale.x, row.observer ? 1.f : 0.f);
    EXPECT_EQ(flamesPlayed.size(), row.flame ? 1u : 0u);
    // A flame counts when it is an active child of headAniInfo_tr. The flame_tr node hangs under
    // the same parent and is left out, or it could be taken for a flame of the seat.
    int flames = 0;
    for (const auto& child : view->headAniInfo_tr->gameObject()->children())
        flames += child->activeSelf() && child != view->flame_tr->gameObject() ? 1 : 0;
    EXPECT_EQ(flames, row.flame ? 1 : 0);
    // Back in play: every mark of the seat goes.
    Record("d")->mPlayerGameState = TexasPlayerData::eGamePlay;
    FreshRequest(3, TexasHeadFresh::mFreshHeadState);
    Frame();
    EXPECT_EQ(head->mFold->localScale.x, 0.f);
    EXPECT_EQ(head->mObserver->localScale.x, 0.f);
    // Only the all-in row had a flame to stop. In the other rows a stop would mean that a flame
    // was stopped which had not been played.
    EXPECT_EQ(flamesStopped, row.flame ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, TexasHeadMarks,
    ::testing::Values(MarkRow{"fold", TexasPlayerData::eGameFold, true, false, false},
                      MarkRow{"observer", TexasPlayerData::eGameObserver, false, true, false},
                      MarkRow{"allIn", TexasPlayerData::eGameAllIn, false, false, true},
                      MarkRow{"play", TexasPlayerData::eGamePlay, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The same seat is requested twice before a single frame, and the requests are not merged: each
// plays a flame, and the second stops the first, giving two played, one stopped and one active.
TEST_F(TexasHeads, ASecondAllInStopsTheFirstFlameAndTheSettlementStopsTheLast) {
    SeatedWithView(FiveSeats());
    poker_view* view = View();
    Record("b")->mPlayerGameState = TexasPlayerData::eGameAllIn;
    FreshRequest(1, TexasHeadFresh::mFreshHeadState);
    FreshRequest(1, TexasHeadFresh::mFreshHeadState);
    Frame();
    EXPECT_EQ(flamesPlayed.size(), 2u);
    EXPECT_EQ(flamesStopped, 1);
    std::vector<engine::GameObject*> live;
    for (const auto& child : view->headAniInfo_tr->gameObject()->children())
        if (child->activeSelf() && child != view->flame_tr->gameObject()) live.push_back(child);
    ASSERT_EQ(live.size(), 1u);
    // The flame sits 35 units above the head of seat 1 and not at its centre; both positions are
    // local ones.
    const glm::vec3 at = engine::RectTransform::Of(live[0])->localPosition();
    EXPECT_EQ(at, view->head1_tr->localPosition() + glm::vec3(0.f, 35.f, 0.f));
    // The settlement brings the stops to two, equal to the flames played. The game over must then
    // leave the count at two, so stopping has to be harmless when no flame is left.
    TexasHelper::DoAllAction(N::eGameSettle);
    Frame();
    EXPECT_EQ(flamesStopped, 2);
    // The game over finds it stopped already.
    TexasHelper::DoAllAction(N::eGameOver);
    EXPECT_EQ(flamesStopped, 2);
}

TEST_F(TexasHeads, RemainingCoinsAreSetFirstAndRollOnlyFromAShownValue) {
    SeatedWithView({Seat(kSelf, 0, 2000), Seat("b", 1)});
    engine::Text* label = View()->remainCoin_txt;
    // Head gold 3000, 2000 at the table.
    EXPECT_EQ(label->text(), NumberShow::GetShowNumber(1000, true, false));
    EXPECT_EQ(Data()->mRemainCoins, 1000);
    // The message carries the new head gold and not the difference: 6000 less the 2000 on the
    // table leaves 4000.
    game::GoldCoinChange change;
    change.set_role(kSelf);
    change.set_gold(6000);
    Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    // The data holds the new amount at once, while the label still rolls towards it and reaches it
    // within the 1.5 s below. The first amount, 1000, was written without a roll because no value
    // was shown before it.
    EXPECT_EQ(Data()->mRemainCoins, 4000);
    EXPECT_NE(label->text(), NumberShow::GetShowNumber(4000, true, false)) << "it rolls there";
    Run(1.5);
    EXPECT_EQ(label->text(), NumberShow::GetShowNumber(4000, true, false));
}

TEST_F(TexasHeads, WithoutTheOwnRecordTheSeatsStillRefresh) {
    // Only a rival sits here, so the lookup of the own record finds nothing. That must be logged,
    // and the refresh of the seats must go on regardless.
    SeatedWithView({Seat("b", 1)});
    // Made after the seating, so that the line looked for comes from the refresh and not from the
    // setup.
    test::LogCapture log;
    Record("b")->mCoins = 321;
    FreshRequest(-1, TexasHeadFresh::mFreshCoin);
    Run(1.5);
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.text == "没有自己";
    EXPECT_TRUE(logged);
    EXPECT_NE(View()->GetHeadUi(1)->mCoinTxt->text().find("321"), std::string::npos);
}

// A seat refreshed with the picture it shows keeps the image's copy; another
// picture, or one the image no longer shows, is shown anew.
TEST_F(TexasHeads, AHeadRefreshedWithItsShownPictureKeepsItsCopy) {
    // A bare object with just the components needed, so that no seat refresh of the view can
    // change the image between the steps.
    engine::GameObject* head = world.CreateObject("headImg");
    head->AddComponent<engine::RectTransform>();
    auto* image = head->AddComponent<engine::Image>();
    IHeadImage* picture = HeadPicture::For(head);
    ASSERT_NE(picture, nullptr);
    const auto sprite = [](const char* name) {
        // Two by two pixels of four bytes each make the 16 bytes.
        auto texture = std::make_shared<engine::Texture>(name, 2, 2, std::vector<uint8_t>(16, 0xff));
        engine::SpriteInfo info;
        info.width = info.height = 2;
        return std::make_shared<engine::SpriteAsset>(name, texture, info);
    };
    const auto a = sprite("a"), b = sprite("b");

    picture->SetHeadSprite(a);
    // Holding the shared pointer keeps the first copy alive, so an equal pointer later really
    // means the same copy and not a new one at a reused address.
    const std::shared_ptr<engine::Sprite> shown = image->sprite();
    ASSERT_NE(shown, nullptr);
    picture->SetHeadSprite(a);
    EXPECT_EQ(image->sprite(), shown);

    // Put on the image directly, past the picture. The picture was last given "a" and is given "a"
    // again, so comparing assets alone would skip the update; what the image shows has to be
    // compared as well.
    auto other = std::make_shared<engine::Sprite>();
    other->name = "other";
    image->SetSprite(other);
    picture->SetHeadSprite(a);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "a") << "shown again over what replaced it";

    picture->SetHeadSprite(b);
    EXPECT_EQ(image->sprite()->name, "b");
    picture->SetHeadSprite(a);
    EXPECT_EQ(image->sprite()->name, "a");
    // HeadSprite gives back the asset that was set, not the copy made for the image.
    EXPECT_EQ(picture->HeadSprite(), a);
}

// The collection of a street: the labels, the pot and its animation name.
class TexasCollect : public TexasHeads {
protected:
    // Seats 0..4 bet `bets`; each gets its label as the street's first turn gives them.
    void Street(const std::vector<int32_t>& bets) {
        // Needs five entries in bets, one per seat, since they are indexed without a check. A bet
        // above zero is marked as a call and zero as a check.
        SeatedWithView(FiveSeats());
        Data()->oneBet = 100;
        for (int s = 0; s < 5; ++s) {
            TexasPlayerRecord p = Record(Data()->mPlayer.GetIdByPos(s));
            p->mTurnBet = bets[static_cast<size_t>(s)];
            p->mTurnState = bets[static_cast<size_t>(s)] > 0 ? TexasPlayerData::eCall : TexasPlayerData::eCheck;
            // The label is taken from the seat's pool and tied to the record, as a street in play
            // has it. The raw pointer is kept as well, so that a test can still find the label
            // once the collection has let go of it.
            p->mTurnUi = engine::Handle<engine::GameObject>(View()->GetTurnState(s));
            labels[static_cast<size_t>(s)] = p->mTurnUi.Get();
        }
        FreshRequest(-1, TexasHeadFresh::mFreshBetState);
    }
    std::array<engine::GameObject*, 5> labels{};
};

// With no bet on the street the labels are just hidden. The pot's text still waits for the usual
// end of the collection and then shows the 1500 already there.
TEST_F(TexasCollect, AStreetOfChecksHidesTheLabelsSilentlyAndKeepsThePot) {
    Street({0, 0, 0, 0, 0});
    Data()->mTotalBet = 1500;
    auto* ani = View()->betTotal1_tr->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(ani, nullptr);
    const int before = Heard(TexasPlayerSystem::kCollectSound);
    TexasHelper::DoAllAction(N::eBigTurnEnd);
    Run(0.21);
    for (auto* label : labels) EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(Heard(TexasPlayerSystem::kCollectSound), before);
    // 0.21 + 0.48 = 0.69 s, just before the pot is due at 0.7 s; the next 0.02 s passes it.
    Run(0.48);
    EXPECT_EQ(View()->betTotalNum1_txt->text(), "0") << "not before the end and 0.1 s";
    Run(0.02);
    EXPECT_EQ(View()->betTotalNum1_txt->text(), NumberShow::GetShowNumber(1500, true, false));
    EXPECT_EQ(View()->betTotal1_tr->localScale, glm::vec3(1.f));
    EXPECT_EQ(ani->animation(), "Animation2") << "15 big blinds";
    EXPECT_FALSE(ani->IsPlaying()) << "nothing was added";
    // Getting the same object from GetTurnState as at the start of the street shows that the label
    // was given back.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(View()->GetTurnState(s), labels[static_cast<size_t>(s)]) << "back in its pool";
}

TEST_F(TexasCollect, BetsFlyToThePotSeatsOneAndTwoAWidthFurtherAndThePotPlays) {
    Street({100, 200, 300, 0, 400});
    Data()->mTotalBet = 150;
    const glm::vec3 pot = View()->betTotal1_tr->localPosition();
    TexasHelper::DoAllAction(N::eBigTurnEnd);
    // The data is settled before any time passes: 150 + 100 + 200 + 300 + 400 = 1150, and every
    // bet is zero. The flight that follows is display alone, so code that reads the pot need not
    // wait for it.
    EXPECT_EQ(Data()->mTotalBet, 1150);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Record(Data()->mPlayer.GetIdByPos(s))->mTurnBet, 0);
    Run(0.2);
    EXPECT_EQ(Heard(TexasPlayerSystem::kCollectSound), 1);
    // Now 0.3 s in, half of the 0.6 s flight, and still opaque. At 0.5 s the label has faded out,
    // and at 0.61 s it has landed and is hidden.
    Run(0.1);
    EXPECT_EQ(labels[0]->GetComponent<engine::CanvasGroup>()->alpha, 1.f) << "opaque for the first half";
    Run(0.2);
    EXPECT_EQ(labels[0]->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    Run(0.11);
    // Seat 3 is left out because it bet nothing and its label does not fly.
    for (int s : {0, 1, 2, 4}) {
        const float width = engine::RectTransform::Of(labels[static_cast<size_t>(s)])->sizeDelta.x;
        // Labels land 26 units right of the pot, and those of seats 1 and 2 a further label width:
        // one 80 wide would end at 106.
        const float dx = 26.f + (s == 1 || s == 2 ? width : 0.f);
        EXPECT_NEAR(engine::RectTransform::Of(labels[static_cast<size_t>(s)])->localPosition().x, pot.x + dx, 0.5f) << s;
        EXPECT_FALSE(labels[static_cast<size_t>(s)]->activeSelf());
    }
    Run(0.1);
    auto* ani = View()->betTotal1_tr->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    EXPECT_EQ(View()->betTotalNum1_txt->text(), NumberShow::GetShowNumber(1150, true, false));
    // 1150 / 100 gives 11 whole big blinds, above the first limit of 10 and not above the second
    // of 20. This time it also plays, because something was added.
    EXPECT_EQ(ani->animation(), "Animation2");
    EXPECT_TRUE(ani->IsPlaying());
}

TEST_F(TexasCollect, TheNextStreetFinishesACollectionInFlight) {
    Street({100, 100, 0, 0, 0});
    TexasHelper::DoAllAction(N::eBigTurnEnd);
    // In the middle of the flight, with the label still visible. The new street begins without
    // another step of the clock, so everything checked after it must be done inside that action.
    Run(0.3);
    ASSERT_TRUE(labels[0]->activeSelf());
    TexasHelper::DoAllAction(N::eBigTurnBegin);
    EXPECT_FALSE(labels[0]->activeSelf());
    EXPECT_EQ(View()->betTotalNum1_txt->text(), NumberShow::GetShowNumber(200, true, false));
    EXPECT_EQ(View()->betTotal1_tr->localScale, glm::vec3(1.f));
    EXPECT_EQ(Record(kSelf)->mTurnUi.Get(), labels[0]) << "back in its pool, so the new street takes it again";
}

TEST_F(TexasCollect, ALeaversBetIsCollectedFromTheSeatHeHadAndTheNextStreetForgetsHim) {
    Street({100, 0, 250, 0, 0});
    game::LeaveTable leave;
    leave.set_id("c");
    // The leaver's record moves to the list of leave players, but his 250 still counts: 100 + 250
    // = 350. The list may be cleared only when the next street begins, since the collection needs
    // his bet and his seat.
    Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    ASSERT_EQ(Data()->mPlayer.GetLeavePlayers().size(), 1u);
    TexasHelper::DoAllAction(N::eBigTurnEnd);
    EXPECT_EQ(Data()->mTotalBet, 350);
    Run(0.7);
    EXPECT_EQ(View()->GetTurnState(2), labels[2]) << "its label went back to seat 2";
    TexasHelper::DoAllAction(N::eBigTurnBegin);
    EXPECT_TRUE(Data()->mPlayer.GetLeavePlayers().empty());
}

struct AniRow {
    int32_t oneBet, pot;
    float show1, show2;
    const char* name;
};

TEST_F(TexasHeads, AnimationNameByBigBlindsInThePot) {
    SeatedWithView(FiveSeats());
    // A limit has to be exceeded: 2000 / 100 = 20 stays at Animation2, while 25 gives Animation3.
    // The division drops the rest, so 1099 / 100 = 10 stays at Animation1. A oneBet of zero counts
    // as a quotient of 0, which passes a limit of -1.
    const AniRow rows[] = {
        {100, 2500, 10, 20, "Animation3"},     {100, 2000, 10, 20, "Animation2"},
        {100, 1100, 10, 20, "Animation2"},     {100, 1099, 10, 20, "Animation1"},
        {0, 5000, 10, 20, "Animation1"},       {0, 5000, -1, 20, "Animation2"},
        {0, 5000, -2, -1, "Animation3"},       {-100, 2500, 10, 20, "Animation1"},
        {-1, INT32_MIN, 10, 20, "Animation3"},  // the quotient is computed wide, never overflowing
    };
    for (const AniRow& r : rows) {
        Data()->oneBet = r.oneBet;
        // The limits are set anew for each row, and the three rows with (0, 5000) differ in
        // nothing else, so GetAniName has to read them at each call.
        effects["texasTotalBetShow1Num"] = r.show1;
        effects["texasTotalBetShow2Num"] = r.show2;
        EXPECT_EQ(TexasPlayerSystem::GetAniName(r.pot), r.name) << r.oneBet << " " << r.pot;
    }
}

}  // namespace
}  // namespace poke::test
