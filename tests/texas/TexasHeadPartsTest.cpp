// What the table's install binds for the heads and for the odds and own-type displays: the hole cards, the
// bet label, the automatic-play marks, the all-in flame's frames and the vibration switch, and the hand
// table's view of the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasHelper.h"
#include "client/ui/NumberShow.h"
#include "engine/device/DeviceBridge.h"
#include "tests/texas/TexasViewFixture.h"

namespace poke::test {
namespace {

namespace N = eTexasActionName;

class TexasBoundHeads : public TexasViewTable {
protected:
    // Cleared in the constructor, so the flag already has this value when the base SetUp runs.
    TexasBoundHeads() { testHeadParts = false; }

    void SetUp() override {
        TexasViewTable::SetUp();
        // Card objects with a face and a light, as the lobby's pool makes them.
        GameObjectPool<TexasCardSingleGet>::SetPool(
            [this] {
                auto* card = world.CreateObject("texas_card");
                card->AddComponent<engine::RectTransform>();
                world.CreateObject("Card", card)->AddComponent<engine::RectTransform>();
                // The light starts at scale zero, which means unlit.
                world.CreateObject("highLight", card)->AddComponent<engine::RectTransform>()->localScale =
                    glm::vec3(0.f);
                return card;
            },
            [](engine::GameObject* ob) { ob->SetActive(false); });
    }

    void Dealt() {
        SeatedWithView(FiveSeats());
        Begin(FiveSeats(), 100, "e", {0x11, 0x21});
    }
    // The active objects beside a seat's head on its anchor: the cards turned up there.
    std::vector<engine::GameObject*> CardsBeside(int seat) {
        std::vector<engine::GameObject*> out;
        const poker_view::HeadUIData* head = View()->GetHeadUi(seat);
        // Everything active on the anchor except the head object counts as a card. Cards given
        // back to the pool are inactive, so they drop out of the result.
        for (const auto& child : View()->GetHead(seat)->gameObject()->children())
            if (child->activeSelf() && child != head->mObject.Get()) out.push_back(child);
        return out;
    }
    // The change goes in as a server message instead of a write to the record, so the table's own
    // message handling is part of what is tested.
    void Trusteeship(const std::string& id, bool on) {
        game::S2CChangeTrusteeShip change;
        change.set_roleid(id);
        change.set_state(on);
        Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, change);
    }
    // The frames of the flame copies shown now.
    std::vector<engine::GameObject*> FlameFramesShown() {
        std::vector<engine::GameObject*> out;
        // The flame's template sits among its copies and is skipped, as are inactive copies.
        // Within a copy the frames are told apart by scale: one above 0.5 is showing.
        for (const auto& copy : View()->headAniInfo_tr->gameObject()->children()) {
            if (copy == View()->flame_tr->gameObject() || !copy->activeSelf()) continue;
            for (const auto& frame : copy->children())
                if (engine::RectTransform::Of(frame)->localScale.x > 0.5f) out.push_back(frame);
        }
        return out;
    }
};

TEST_F(TexasBoundHeads, TheOwnCardsRiseAtTheDealAndARivalsTurnUpInPlaceOfItsDealtBacks) {
    Dealt();
    EXPECT_TRUE(CardsBeside(0).empty());
    // Right after the deal nothing lies beside the own head. Two seconds give the deal time to
    // finish and the own cards time to come up.
    Run(2.0);
    EXPECT_TRUE(Record(kSelf)->mIsShowCards);
    EXPECT_EQ(CardsBeside(0).size(), 2u);
    EXPECT_TRUE(CardsBeside(1).empty()) << "a rival's cards stay unknown";
    // Writing the record alone shows nothing. The refresh request for seat 1 makes the head read
    // the cards and hide the dealt backs 2 and 3.
    Record("b")->mTurnCards = std::array<int32_t, 2>{0x12, 0x22};
    FreshRequest(1, TexasHeadFresh::mFreshCard);
    EXPECT_EQ(CardsBeside(1).size(), 2u);
    for (int i : {2, 3}) EXPECT_EQ(engine::RectTransform::Of(View()->GetDealCard(i))->localScale, glm::vec3(0.f)) << i;
    // Once a hand: a second refresh adds nothing.
    FreshRequest(1, TexasHeadFresh::mFreshCard);
    EXPECT_EQ(CardsBeside(1).size(), 2u);
}

TEST_F(TexasBoundHeads, TheBetLabelShowsTheSeatsActionAndItsStreetBet) {
    Dealt();
    Turn("c");
    Raise("c", 300);
    TexasPlayerRecord c = Record("c");
    ASSERT_TRUE(c && c->mTurnUi);
    const poker_view::TurnState label(c->mTurnUi.Get());
    EXPECT_TRUE(label.mTurnNumber->gameObject()->activeSelf());
    // The expected text comes from the same formatter the label uses, so this checks that the bet
    // of 300 reaches the label, not how numbers are written.
    EXPECT_EQ(label.mTurnNumber->text(), NumberShow::GetShowNumber(300, true, false));
    // Without this line the comparison below would also pass if both texts were empty.
    EXPECT_FALSE(label.mTurnState->text().empty());
    EXPECT_EQ(label.mTurnState->text(), TexasPlayerData::GetStateName(c->mTurnState));
}

TEST_F(TexasBoundHeads, TrusteeshipShowsTheTablesMaskForTheOwnSeatAndTheHeadsMarkForARival) {
    Dealt();
    engine::GameObject* mask = View()->robot_tr->gameObject();
    engine::RectTransform* mark = View()->GetHeadUi(2)->mRobot.Get();
    ASSERT_FALSE(mask->activeSelf());
    ASSERT_EQ(mark->localScale.x, 0.f);
    Trusteeship(kSelf, true);
    EXPECT_TRUE(mask->activeSelf());
    // The own seat's trusteeship must not touch the rival's mark, since the two are shown by
    // different objects.
    EXPECT_EQ(mark->localScale.x, 0.f);
    Trusteeship("c", true);
    EXPECT_EQ(mark->localScale, glm::vec3(1.f));
    Trusteeship(kSelf, false);
    Trusteeship("c", false);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(mark->localScale.x, 0.f);
}

TEST_F(TexasBoundHeads, TheAllInFlameStepsThroughItsFramesUntilTheGameOver) {
    Dealt();
    Record("b")->mPlayerGameState = TexasPlayerData::eGameAllIn;
    FreshRequest(1, TexasHeadFresh::mFreshHeadState);
    // Six frames share the flame's time. Looking at 1.5 and then 2.5 frame lengths lands in the
    // middle of a frame both times, so a small error in the step time cannot move the look into a
    // neighbouring frame.
    const float frame = TexasHeadStateFresh::kFlameTime / 6.f;
    Run(frame * 1.5);
    std::vector<engine::GameObject*> shown = FlameFramesShown();
    ASSERT_EQ(shown.size(), 1u);
    Run(frame);
    std::vector<engine::GameObject*> next = FlameFramesShown();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NE(next[0], shown[0]) << "the next frame";
    // The game over needs one more frame before the copies are looked at again.
    TexasHelper::DoAllAction(N::eGameOver);
    Frame();
    EXPECT_TRUE(FlameFramesShown().empty());
}

TEST_F(TexasBoundHeads, TheOwnTurnVibratesOnlyWithTheSwitchOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Set before the hand is dealt in the first pass, and changed in the middle of the same
        // hand in the second, so the switch must be read when the turn comes.
        vibrationOn = on;
        // Data is null only in the first pass. The second pass goes on with the same hand.
        if (!Data()) Dealt();
        // The counter belongs to the device bridge and may hold earlier vibrations, so the test
        // looks at the difference.
        const int before = engine::DeviceBridge::VibrateCount();
        Turn(kSelf);
        EXPECT_EQ(engine::DeviceBridge::VibrateCount() - before, on ? 1 : 0);
        // Moves the turn away, so that the next pass gives the own seat a new turn instead of
        // repeating the current one.
        Turn("b");
    }
}

TEST_F(TexasBoundHeads, TheHandTableReadsTheCurrentHandsData) {
    // With no hand yet, every read must answer without data: null tables, kNoSeat, no cards and no
    // turn.
    EXPECT_EQ(TexasHandTable::Single(), nullptr);
    EXPECT_EQ(TexasHandTable::Static(), nullptr);
    EXPECT_EQ(TexasHandTable::SelfState(), TexasHandTable::kNoSeat);
    EXPECT_TRUE(TexasHandTable::SelfCards().empty());
    EXPECT_FALSE(TexasHandTable::SelfTurn());
    Dealt();
    // Equal addresses show that the hand table hands out the current data's own maps and not a
    // copy, so later changes to the data are seen through it.
    EXPECT_EQ(TexasHandTable::Single(), &Data()->mSingelAction);
    EXPECT_EQ(TexasHandTable::Static(), &Data()->mStaticSingleAction);
    EXPECT_EQ(TexasHandTable::SelfCards(), (std::vector<int32_t>{0x11, 0x21}));
    EXPECT_EQ(TexasHandTable::SelfState(), TexasHandTable::kPlay);
    EXPECT_TRUE(TexasHandTable::Desk().empty());
    Draw({0x13, 0x24, 0x35});
    EXPECT_EQ(TexasHandTable::Desk(), (std::vector<int32_t>{0x13, 0x24, 0x35}));
    Turn(kSelf);
    EXPECT_TRUE(TexasHandTable::SelfTurn());
    Turn("b");
    EXPECT_FALSE(TexasHandTable::SelfTurn());
    Record(kSelf)->mPlayerGameState = TexasPlayerData::eGameFold;
    EXPECT_EQ(TexasHandTable::SelfState(), TexasHandTable::kFold);
    // The next hand's tables, never the last hand's.
    const TexasData* first = Data();
    game::PrepareNextRound next;
    for (const auto& p : FiveSeats()) *next.add_players() = p;
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    ASSERT_NE(Data(), first);
    EXPECT_EQ(TexasHandTable::Single(), &Data()->mSingelAction);
    EXPECT_TRUE(TexasHandTable::Desk().empty());
    EXPECT_TRUE(TexasHandTable::SelfCards().empty());
}

}  // namespace
}  // namespace poke::test
