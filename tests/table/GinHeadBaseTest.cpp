/*
 * Tests the heads around the table, the small player panels, against a scripted game and a real
 * view. A test seats players, opens the view and posts table notices, then reads the heads both
 * through the creator's lookups and through the view's own array. The two must agree on which head
 * belongs to which server seat. Hooks stand in for the platform and for the private table's state.
 * The last test needs no scene and checks how a player's state change is logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/table/EmojiShow.h"
#include "client/table/WarpPlayer.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

class GinHeads : public test::GameViewScene {
protected:
    // Seats the game anew with the own player at `own` and opens the view.
    game_view* OpenWith(const std::vector<std::pair<std::string, int32_t>>& seats) {
        // Players and the warp data are both emptied before seating, so a second round in the same
        // test does not inherit seats from the first. Close the view between rounds, as the
        // looping tests do.
        viewGame->players.clear();
        viewGame->warp.Clear();
        viewGame->SeatAll(seats);
        return Open();
    }
};

TEST_F(GinHeads, EachServerSeatShowsOnTheUiHeadCountedFromTheOwnSeat) {
    for (int32_t own : {3, 0, 5}) {
        SCOPED_TRACE(own);
        std::vector<std::pair<std::string, int32_t>> seats = {{"me", own}};
        game_view* view = OpenWith(seats);
        ASSERT_NE(view, nullptr);
        for (int32_t p = 0; p < 6; ++p) {
            // The own seat maps to UI head 0 and the others follow in seat order. With own seat 3,
            // server seat 1 gives (1 - 3 + 6) % 6 = 4. Adding 6 matters because p - own goes down
            // to -5, and % keeps the sign in C++.
            const size_t ui = static_cast<size_t>((p - own + 6) % 6);
            EXPECT_EQ(creator->heads->GetHeadInfoByPos(p), view->mHeadInfo[ui]) << "server seat " << p;
        }
        Close();
    }
}

TEST_F(GinHeads, AnOwnSeatTheTableHasNotPlacesNoHeads) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> seats;
        int errors;
    };
    // Seats run from 0 to 5, so 6 and -1 are the nearest values outside on either side. Having no
    // own seat yet is a normal state and must log nothing, though it places no heads either.
    for (const Case& c : {Case{"seat 6", {{"me", 6}, {"r1", 1}}, 1}, Case{"seat -1", {{"me", -1}, {"r1", 1}}, 1},
                          Case{"not seated yet", {{"r1", 1}}, 0}}) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        game_view* view = OpenWith(c.seats);
        ASSERT_NE(view, nullptr);
        creator->heads->FreshHead();
        EXPECT_TRUE(creator->heads->mHeadInfos().empty());
        EXPECT_EQ(creator->heads->GetHeadInfoById("r1"), nullptr);
        EXPECT_EQ(log.Count("own seat out of range"), c.errors * 3);  // at Init, on the view's create notice, here
        for (const auto& head : view->mHeadInfo) EXPECT_FALSE(head->mPlayerId().has_value());
        Close();
    }
}

TEST_F(GinHeads, ARefreshShowsSeatedPlayersAndLeavesALeaversHeadEmptyWithItsTimerStopped) {
    game_view* view = OpenWith({{"me", 2}, {"r3", 3}, {"gone", 5}});
    ASSERT_NE(view, nullptr);
    auto& heads = *creator->heads;
    // The countdown has to be running before the refresh, otherwise the IsCounting check below
    // would pass without the refresh stopping anything.
    heads.GetHeadInfoById("gone")->ShowTime(20.f);
    viewGame->GetPlayerById("gone")->mActionState(ePlayerActionState::eLeaveTable);
    Post(eMsg::eFreshPlayer);

    EXPECT_EQ(heads.GetHeadInfoById("me")->mPlayerId(), std::optional<std::string>("me"));
    EXPECT_EQ(heads.GetHeadInfoById("r3")->mPlayerId(), std::optional<std::string>("r3"));
    EXPECT_EQ(heads.GetHeadInfoById("r3")->EmojiShowOf()->mId, "r3");
    // The leaver is still in the game's player list, so the lookup by id finds the head of that
    // seat although the head no longer shows a player.
    EXPECT_FALSE(heads.GetHeadInfoById("gone")->mPlayerId().has_value());
    EXPECT_FALSE(heads.GetHeadInfoById("gone")->IsCounting());
    // The seats nobody holds show nobody.
    EXPECT_FALSE(heads.GetHeadInfoByPos(0)->mPlayerId().has_value());
    // The head image's parent object names its player.
    EXPECT_EQ(heads.GetRoleId(heads.GetHeadInfoById("r3")->mHead()->gameObject()->parent()), "r3");
    EXPECT_EQ(heads.GetRoleId(nullptr), "");
}

TEST_F(GinHeads, AfterTheBeginNoticeThePrivateMasterSeesNoRemoveButtonEvenAfterRefreshes) {
    GameViewHeadInfo::Hooks headHooks;
    headHooks.isPrivateMaster = [] { return true; };
    headHooks.isSelfId = [](const std::string& id) { return id == "me"; };
    GameViewHeadInfo::SetHooks(std::move(headHooks));
    GinHeadBase::Hooks hooks;
    hooks.isPrivateTable = [] { return true; };
    GinHeadBase::SetHooks(std::move(hooks));
    privateState = game_view::ePrivateGameState::PrivateMaster;

    game_view* view = OpenWith({{"me", 0}, {"r1", 1}});
    ASSERT_NE(view, nullptr);
    auto& heads = *creator->heads;
    // The remove button counts as shown when its own object is active, whatever its parents are.
    auto shown = [](const std::shared_ptr<GameViewHeadInfo>& h) { return h->mDec()->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown(heads.GetHeadInfoById("r1")));
    EXPECT_FALSE(shown(heads.GetHeadInfoById("me")));
    // The refresh after this notice is the real check: before the start it would show r1's button
    // again, and the started flag has to keep it hidden.
    Post(eMsg::eNotifyGameBegin);
    EXPECT_TRUE(heads.isStartGame);
    EXPECT_FALSE(shown(heads.GetHeadInfoById("r1")));
    Post(eMsg::eFreshPlayer);
    EXPECT_FALSE(shown(heads.GetHeadInfoById("r1")));
    // These hooks belong to the class and not to one head, so they are emptied for whatever runs
    // next.
    GameViewHeadInfo::SetHooks({});
}

TEST_F(GinHeads, TheViewsCreateNoticeMarksEveryPlayersMoneyToShowAtOnce) {
    viewGame->players.clear();
    viewGame->warp.Clear();
    viewGame->SeatAll({{"me", 0}, {"r1", 1}});
    // A player starts with the flag set, so it is cleared between seating and opening. That is why
    // OpenWith, which does both in one go, is not used here.
    for (const char* id : {"me", "r1"}) viewGame->GetPlayerById(id)->mInitGold = false;
    ASSERT_NE(Open(), nullptr);
    for (const char* id : {"me", "r1"}) EXPECT_TRUE(viewGame->GetPlayerById(id)->mInitGold) << id;
}

TEST_F(GinHeads, TheTurnTimeWarningVibratesWhenAskedPlaysItsSoundAndPassesOn) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        int vibrated = 0;
        std::vector<int32_t> played;
        GinHeadBase::Hooks hooks;
        hooks.vibrate = [&] { vibrated += vibration ? 1 : 0; };
        hooks.playWarn = [&](int32_t id) { played.push_back(id); };
        GinHeadBase::SetHooks(std::move(hooks));
        // These heads run without a view, so the game, the own id and the journal are handed over
        // by hand before Init.
        test::TestHeads heads;
        heads.game = viewGame;
        heads.self = "me";
        heads.journal = journal;
        heads.Init(nullptr);
        // The recorder is made after the heads have subscribed. Its one message shows that their
        // handler let the notice through.
        test::BusRecorder later({eMsg::eTurnTimeWarn});
        Post(eMsg::eTurnTimeWarn);
        EXPECT_EQ(vibrated, vibration ? 1 : 0);
        EXPECT_EQ(played, std::vector<int32_t>{GinHeadBase::kWarnSound});
        EXPECT_EQ(later.seen.size(), 1u);
        heads.Close();
        // After Close the heads must no longer listen: the count of sounds stays at 1.
        Post(eMsg::eTurnTimeWarn);
        EXPECT_EQ(played.size(), 1u);
    }
}

TEST(WarpPlayer, ASeatedPlayersActionStateChangeIsLogged) {
    test::LogCapture log;
    // Without a game player there is no role id to log. The state is stored all the same.
    WarpPlayer empty;
    empty.mActionState(ePlayerActionState::eDroped);
    EXPECT_EQ(empty.mActionState(), ePlayerActionState::eDroped);
    EXPECT_EQ(log.Count("eDroped"), 0);

    WarpPlayer seated;
    EXPECT_EQ(seated.mActionState(), ePlayerActionState::eNormal);
    EXPECT_EQ(seated.mWinState, ePlayerWinState::eNone);
    EXPECT_TRUE(seated.mInitGold);
    seated.mGamePlayer.emplace();
    seated.mGamePlayer->mutable_info()->set_roleid("r9");
    seated.mActionState(ePlayerActionState::eWillDrop);
    EXPECT_EQ(log.Count("r9:eWillDrop"), 1);
}

}  // namespace
}  // namespace poke
