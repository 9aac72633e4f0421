// The head system on the table view opened from its template: heads made
// under the view's anchors, seats counted on from the own seat, what each
// head shows, the turn ring and the own gold.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500HeadUi.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/table/HeadPicture.h"
#include "client/ui/NumberShow.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/rummy500/Rummy500ViewScene.h"

namespace poke::test {
namespace {

// False for a null part or one without an object. It reads activeSelf, the part's own flag, so a
// part under a hidden parent still counts as shown.
bool Shown(engine::Component* part) { return part && part->gameObject() && part->gameObject()->activeSelf(); }

game::GamePlayer Player(const std::string& id, int32_t pos, int64_t gold = 0, bool watcher = false) {
    game::GamePlayer p = Seat(id, pos);
    p.mutable_info()->set_gold(gold);
    p.mutable_info()->set_iswatcher(watcher);
    return p;
}

// Joins the seat data, the head system and the table view. Each test opens the view itself, so it
// can set the game state or a TableBus up first; seats are filled through SeatAll, whose post
// makes the heads refresh.
class TableHeads : public Rummy500ViewScene {
protected:
    std::unique_ptr<Rummy500PlayerSystem> system;
    rummy500_view* view = nullptr;

    // The base fixture comes first because data is used right after it, and the own id is set
    // before the system is made.
    void SetUp() override {
        Rummy500ViewScene::SetUp();
        GameLobby::Instance().mPrivateGameState = ePrivateGameState::NoPrivate;
        data->mSelfId = kSelf;
        system = SystemBase::Create<Rummy500PlayerSystem>();
    }
    // The system goes while the base fixture's data still exists. The tutorial check is static and
    // may capture a test's local by reference, so it is cleared here and does not reach the next
    // test.
    void TearDown() override {
        system.reset();
        Rummy500PlayerSystem::SetTutorialCheck(nullptr);
        Rummy500ViewScene::TearDown();
    }
    void Open() {
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
    }
    // As the seat handlers do: every record first, then the slots.
    void SeatAll(const std::vector<game::GamePlayer>& players) {
        // A slot is counted from the own seat, so placing a rival before the own record is stored
        // would find no reference and give slot -1.
        for (const auto& p : players) data->mPlayers.AddOrFreshPlayer(p);
        for (const auto& p : players) data->mPlayers.FreshPlayerPos(p);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    }
    // Takes a slot on screen, where 0 is the own head, not a server seat. The at() throws when the
    // heads have not been made.
    Rummy500HeadUi& Head(int slot) {
        return *std::dynamic_pointer_cast<Rummy500HeadUi>(data->mHeadUis.at(static_cast<size_t>(slot)));
    }
};

TEST_F(TableHeads, FourHeadsAreMadeUnderTheAnchorsWhenTheViewOpens) {
    // Listens before the view opens, because the post goes out during Open. One post is expected
    // for all four heads, not one for each.
    TableBus bus({eMsg::eHeadCreateDown});
    Open();
    ASSERT_EQ(data->mHeadUis.size(), 4u);
    const std::vector<engine::RectTransform*> anchors = {view->head0_tr, view->head1_tr, view->head2_tr,
                                                         view->head3_tr};
    for (int slot = 0; slot < 4; ++slot) {
        Rummy500HeadUi& head = Head(slot);
        EXPECT_EQ(head.UiId(), slot);
        ASSERT_TRUE(head.UiOb());
        EXPECT_EQ(head.UiOb()->name(), std::to_string(slot));
        EXPECT_EQ(head.UiOb()->parent(), anchors[static_cast<size_t>(slot)]->gameObject());
        for (const char* part : {"headImg", "timeImg", "bar", "lobby_chatbg/point", "lobby_chatbg/number", "state",
                                 "watcher", "dec", "robot"})
            EXPECT_NE(head.UiOb()->Find(part), nullptr) << part;
    }
    EXPECT_EQ(bus.mPosts.size(), 1u);
}

// The slot is the distance from the own seat around four places: (seat - own + 4) % 4. With own
// seat 2, seat 3 goes to slot 1, seat 0 to 2 and seat 1 to 3. With own seat 1, seat 0 goes to slot
// 3, and the empty slots hold an empty id.
TEST_F(TableHeads, SeatsCountOnFromTheOwnSeat) {
    struct Case {
        const char* name;
        std::vector<game::GamePlayer> players;
        std::map<int32_t, std::string> slots;
    };
    const std::vector<Case> cases = {
        {"four seats, own seat 2",
         {Player("a", 0), Player("b", 1), Player(kSelf, 2), Player("c", 3)},
         {{0, kSelf}, {1, "c"}, {2, "a"}, {3, "b"}}},
        {"two players, own seat 1",
         {Player("rival", 0), Player(kSelf, 1)},
         {{0, kSelf}, {1, ""}, {2, ""}, {3, "rival"}}},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the first case's four players, who would otherwise still fill slots 1 and 2 in the
        // second.
        data->mPlayers.RstPlayersData();
        SeatAll(c.players);
        EXPECT_EQ(data->mUiId2HeadId, c.slots);
        EXPECT_EQ(data->mSelfPlayerPos, 0);
        for (const auto& [slot, id] : c.slots) {
            if (slot == 0) continue;  // the own head keeps its panel off
            EXPECT_EQ(Shown(Head(slot).mHead.mInfo), !id.empty()) << "slot " << slot;
            if (!id.empty()) {
                EXPECT_EQ(data->GetHeadObjByRoleId(id), Head(slot).UiOb());
            }
        }
    }
}

// Without the own record there is no seat to count from: the translation gives -1, nothing is
// stored and no panel shows. The next seating lists the rival again, and seat 3 from own seat 2
// gives slot 1.
TEST_F(TableHeads, BeforeTheOwnRecordNoSlotIsStoredAndTheNextSeatingPlacesEveryone) {
    Open();
    SeatAll({Player("rival", 3)});
    EXPECT_EQ(data->mPlayers.TrnsltRltnPos(3), -1);
    EXPECT_TRUE(data->mPlayers.GetPlayers().empty());
    EXPECT_TRUE(data->mUiId2HeadId.empty());
    for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(Shown(Head(slot).mHead.mInfo)) << slot;

    SeatAll({Player(kSelf, 2), Player("rival", 3)});
    EXPECT_EQ(data->mUiId2HeadId.at(1), "rival");
    EXPECT_TRUE(Shown(Head(1).mHead.mInfo));
}

TEST_F(TableHeads, HeadsShowCountsScoresMarksAndTheOwnGoldOnTheView) {
    Open();
    data->mPlayers.SetInitHandCardsNum(13);
    data->mGameBeginData.set_bankerid("b");
    SeatAll({Player(kSelf, 0, 125000), Player("a", 1), Player("b", 2), Player("w", 3, 0, true)});
    data->mPlayers.GetPlayerById("a")->mHandCardsNum = 9;
    data->mPlayers.GetPlayerById("a")->mScore = 85;
    data->mPlayers.GetPlayerById("b")->mScore = -20;
    // The counts and scores above were written straight into the records, so a refresh has to be
    // posted before the heads show them.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);

    // The own record: its unknown score becomes 0, and gold and score go to the view.
    EXPECT_EQ(data->mPlayers.GetPlayerById(kSelf)->mScore, 0);
    EXPECT_EQ(view->gold_txt->text(), NumberShow::GetShowNumber(int64_t{125000}, true, false));
    EXPECT_EQ(view->meldPoint_txt->text(), "0");
    EXPECT_FALSE(Shown(Head(0).mHead.mInfo));

    EXPECT_EQ(Head(1).mHead.mNumber->text(), "9");
    EXPECT_EQ(Head(1).mHead.mPoint->text(), "<color=#ffc03a>85</color>");
    // Unknown count: the dealt count; a negative score shows 0.
    EXPECT_EQ(Head(2).mHead.mNumber->text(), "13");
    EXPECT_EQ(Head(2).mHead.mPoint->text(), "<color=#ffc03a>0</color>");
    // A watcher: badge on, no count or score panel.
    EXPECT_FALSE(Shown(Head(3).mHead.mInfo));
    EXPECT_TRUE(Shown(Head(3).mHead.mWather));
    EXPECT_FALSE(Shown(Head(1).mHead.mWather));

    // The banker mark is switched by its scale, 1 or 0, rather than by activeSelf. With the own
    // seat at 0 slots equal seats, so banker "b" is slot 2.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Head(slot).mHead.mBanker->rectTransform()->localScale.x, slot == 2 ? 1.f : 0.f) << slot;

    // The gold post carries an int32_t and updates the stored record as well as the text, so the
    // two stay equal.
    MsgMgr::Instance().SendMsg(0, eMsg::eR500RefGold, int32_t{2500});
    EXPECT_EQ(data->mPlayers.GetPlayerById(kSelf)->mPlayer.info().gold(), 2500);
    EXPECT_EQ(view->gold_txt->text(), NumberShow::GetShowNumber(int64_t{2500}, true, false));
}

TEST_F(TableHeads, ThePrivateHostSeesTheRemoveControlOnRivalsUntilTheDeal) {
    GameLobby::Instance().mPrivateGameState = ePrivateGameState::PrivateMaster;
    Open();
    SeatAll({Player(kSelf, 0), Player("a", 1), Player("b", 3)});
    EXPECT_FALSE(Shown(Head(0).mHead.mDec));
    EXPECT_TRUE(Shown(Head(1).mHead.mDec));
    EXPECT_FALSE(Shown(Head(2).mHead.mDec)) << "an empty seat";
    EXPECT_TRUE(Shown(Head(3).mHead.mDec));

    // The refresh that follows reads this flag and takes the control off the rivals' heads as
    // well.
    data->IsBeginGame = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(Shown(Head(slot).mHead.mDec)) << slot;
}

TEST_F(TableHeads, TheTurnRingRunsOnTheSeatOnTurnExceptInATutorial) {
    Open();
    SeatAll({Player(kSelf, 0), Player("a", 1), Player("b", 2)});
    data->mTurn.mTurnTime = 15;
    data->mTurn.TurnRoleId = "a";

    bool tutorial = true;
    Rummy500PlayerSystem::SetTutorialCheck([&] { return tutorial; });
    const float before = Head(1).mHead.mTimeImg->fillAmount();
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    Frame(3);
    EXPECT_EQ(Head(1).mHead.mTimeImg->fillAmount(), before) << "the tutorial keeps the rings still";
    EXPECT_FALSE(Head(1).mHead.mTimeShow) << "no ring was started";

    tutorial = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    Frame(3);
    const float running = Head(1).mHead.mTimeImg->fillAmount();
    // Below 1 shows that the ring has begun to drain, above 0.9 that three frames use up little of
    // the 15 second turn.
    EXPECT_GT(running, 0.9f);
    EXPECT_LT(running, 1.f);
    EXPECT_EQ(Head(0).mHead.mTimeImg->fillAmount(), 0.f);

    // The next turn moves the ring: the last seat's empties.
    data->mTurn.TurnRoleId = "b";
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    Frame(3);
    EXPECT_EQ(Head(1).mHead.mTimeImg->fillAmount(), 0.f);
    EXPECT_GT(Head(2).mHead.mTimeImg->fillAmount(), 0.9f);
}

// A head refreshes on every count or score change; its picture is set again
// only for another icon or avatar (setting one loads and decodes it).
TEST_F(TableHeads, ARefreshKeepsThePictureUntilThePlayersIconChanges) {
    Open();
    SeatAll({Player(kSelf, 0), Player("a", 1)});
    IHeadImage* picture = HeadPicture::For(Head(1).mHead.mHead->gameObject());
    ASSERT_NE(picture, nullptr);
    // A sprite recognised by its pointer: while it stays on the picture nothing was set, and a new
    // setting replaces it.
    auto marker = std::make_shared<engine::SpriteAsset>("marker", nullptr, engine::SpriteInfo{});
    picture->SetHeadSprite(marker);

    data->mPlayers.GetPlayerById("a")->mHandCardsNum = 8;
    data->mPlayers.GetPlayerById("a")->mScore = 40;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    EXPECT_EQ(Head(1).mHead.mNumber->text(), "8");
    EXPECT_EQ(picture->HeadSprite(), marker) << "the same player's picture is not set again";

    game::GamePlayer changed = Player("a", 1);
    changed.mutable_info()->mutable_headinfo()->set_icon(3);
    data->mPlayers.GetPlayerById("a")->mPlayer = changed;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    EXPECT_NE(picture->HeadSprite(), marker) << "another icon is set";

    // A picture gone from memory is set again, even for the same player.
    picture->SetHeadSprite(marker);
    // The marker stays on the picture but its content is unloaded, so an unchanged player must not
    // be enough to skip the setting.
    marker->Unload();
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    EXPECT_NE(picture->HeadSprite(), marker);
}

TEST_F(TableHeads, TheWinnerMarkFollowsTheWinnerAndTheSystemEndsWithTheGame) {
    Open();
    SeatAll({Player(kSelf, 0), Player("a", 1)});
    data->mWinnerId = "a";
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshHeadResult);
    EXPECT_TRUE(Shown(Head(1).mHead.mWin));
    EXPECT_FALSE(Shown(Head(0).mHead.mWin));

    // After this post a refresh no longer fills the slots. The key for slot 2 exists from the
    // first seating, with an empty id, so at() does not throw.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    SeatAll({Player(kSelf, 0), Player("a", 1), Player("late", 2)});
    EXPECT_EQ(data->mUiId2HeadId.at(2), "") << "no refresh after the game is over";
}

}  // namespace
}  // namespace poke::test
