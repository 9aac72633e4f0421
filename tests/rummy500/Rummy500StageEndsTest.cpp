// Every way a Rummy 500 table ends, in one table: whether the leave reached
// the server (Quit), which box stands at the end and whether the lobby's
// Rummy 500 tile came back. The server's messages are stood in for by the
// bus messages their handlers post, in their order, and the box they open
// after them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/Localization.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/ui/widgets/Text.h"
#include "tests/rummy500/Rummy500StageFixture.h"

namespace poke::test {
namespace {

class Rummy500Ends : public Rummy500StageFixture {
protected:
    void SetUp() override {
        Rummy500StageFixture::SetUp();
        // The systems are built for the tests that use this setup directly; the table of cases
        // builds them again for each row.
        BuildSystems();
        SeatAt(kSelf, 0);
        SeatAt("r1", 1);
        // The two numbers come back in the leave box as 30, which is 3 times 10.
        Stake(3, 10);
    }
    // A handler's box: the common message box, confirm alone.
    static void HandlerBox(const std::string& title, const std::string& text, const std::string& confirm) {
        // The confirm action is empty, so whatever brings the lobby back has already happened
        // through the bus messages and does not depend on a press.
        UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), [] {},
                                             Localization::GetStr(confirm), nullptr, "", nullptr);
    }
    // Leave, then the box: what the removal, host-leave and no-money handlers do.
    static void QuitThenOver(const std::string& title, const std::string& text, const std::string& confirm) {
        // Quit has to be posted before the game's end: after eGameOver the same message no longer
        // reaches the server, as the last two rows of the table show.
        Post(eMsg::eQuitGame);
        Post(eMsg::eGameOver);
        // An empty title stands for a handler that opens no box, as in the row with bankruptcy
        // help.
        if (!title.empty()) HandlerBox(title, text, confirm);
    }
    // The time-outs that do not end the game: a toast and the tip resets.
    static void TimeOutWarning() {
        Post(eMsg::eFreshUI, eRummy500UI::eTipsCardsGroups);
        Post(eMsg::eCloseJokerSelectUi);
    }
    // The open common box's title, empty for none.
    static std::string OpenBoxTitle() {
        // The record of openings does not tell whether a box is still up, so the open state is
        // asked first.
        if (!IsOpen("comPopWindow_view")) return "";
        const OpenedByName* box = LastOpened("comPopWindow_view");
        return box && !box->args.empty() ? std::any_cast<std::string>(box->args[0]) : "";
    }
};

// Each row enters a fresh table, plays one way of ending and compares three results: Quit sent,
// title of the open box, lobby opened. A row that expects no lobby must still have the table view
// open.
TEST_F(Rummy500Ends, EachWayOutSendsQuitShowsItsBoxAndReturnsToTheLobbyTile) {
    struct Case {
        const char* name;
        // Enters with a tutorial set; an error on entering then leaves the player at the table.
        bool tutorial;
        // Whether a round is running, which decides if the exit button leaves at once or asks
        // first.
        bool playing;
        std::function<void()> act;
        // Quit reached the server, which holds only where eQuitGame comes before eGameOver or the
        // player leaves by the button.
        bool quit;
        std::string box;
        bool lobby;
    };
    const std::vector<Case> cases = {
        // The enter reply's error inside a tutorial only releases the tutorial's data.
        {"enter error in a tutorial", true, false, [] {}, false, "", false},
        {"enter error", false, false,
         [] {
             // Game over comes first here, so the Quit that follows goes nowhere and the row
             // expects none, although the lobby still returns.
             Post(eMsg::eGameOver);
             Post(eMsg::eQuitGame);
             HandlerBox("OVERTIME_tips_1", "SERVER_ERROR_172", "SHARED_1");
         },
         false, "OVERTIME_tips_1 {0}", true},
        {"own leave", false, true,
         [] { QuitThenOver("TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18"); }, true,
         "TIPS_PRIVATE_TABLE_5 {0}", true},
        {"kick", false, true,
         [] { QuitThenOver("TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18"); }, true,
         "TIPS_PRIVATE_TABLE_5 {0}", true},
        {"host leave", false, false,
         [] { QuitThenOver("TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_18"); }, true,
         "TIPS_PRIVATE_TABLE_1 {0}", true},
        {"no money, gems equal to expend_gem", false, true,
         [] { QuitThenOver("TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "BUY_L_16"); }, true,
         "TIPS_LACK_GOLD_1 {0}", true},
        {"no money, gems below expend_gem", false, true,
         [] { QuitThenOver("TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16"); }, true,
         "TIPS_LACK_GOLD_1 {0}", true},
        {"no money with bankruptcy help", false, true, [] { QuitThenOver("", "", ""); }, true, "",
         true},
        {"time-out 2", false, true, [] { TimeOutWarning(); }, false, "", false},
        {"time-out 3", false, true,
         [] {
             // No eQuitGame at all: the game's end alone closes the table and opens the lobby. The
             // warning after the box must not change that or replace the title.
             Post(eMsg::eGameOver);
             HandlerBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
             TimeOutWarning();
         },
         false, "OVERTIME_tips_1 {0}", true},
        {"time-out 4", false, true, [] { TimeOutWarning(); }, false, "", false},
        {"trusteeship quit", false, true,
         [] {
             // Same posts as the third time-out, so the same outcome is expected: box and lobby,
             // with nothing sent.
             Post(eMsg::eGameOver);
             HandlerBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
             TimeOutWarning();
         },
         false, "OVERTIME_tips_1 {0}", true},
        // The third timed-out connect attempt.
        {"connect time-out", false, false,
         [] {
             // The order of the enter error but with no box, so the player simply finds himself in
             // the lobby.
             Post(eMsg::eGameOver);
             Post(eMsg::eQuitGame);
         },
         false, "", true},
        {"exit before the deal", false, false, [this] { buttons->ExitToLobbyExit(); }, true, "", true},
        {"exit during a round", false, true,
         [this] {
             // The lambda holds the fixture and not the button object, so it presses the buttons
             // that belong to the current row.
             buttons->ExitToLobbyExit();
             AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
             // A failed assertion leaves just this lambda; the checks after the act still run for
             // the row.
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->title_txt->text(), "GV_11 {0}");
             // The points at stake are filled into the text, 3 times 10 from SetUp, while the
             // title has no value to fill and keeps its placeholder.
             EXPECT_EQ(box->content_txt->text(), "EXIT_tips_1 30");
             EXPECT_EQ(net->quits, 0) << "nothing leaves before the confirmation";
             // The box alone changes nothing: the lobby waits for OkOnClick as well as the Quit.
             EXPECT_EQ(Opened("lobby_view_v2"), 0);
             box->OkOnClick();
         },
         true, "", true},
        {"eQuitGame before eGameOver", false, true,
         [] {
             Post(eMsg::eQuitGame);
             Post(eMsg::eGameOver);
         },
         true, "", true},
        {"eQuitGame after eGameOver", false, true,
         [] {
             Post(eMsg::eGameOver);
             Post(eMsg::eQuitGame);
         },
         false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the previous row left open goes first, as an old box or lobby would be taken
        // for this row's result.
        UIManager::Instance().CloseAll();
        Frame();
        Opens().clear();
        // Systems and table data are made anew, because the count of quits has to start at zero
        // and the game's end in the row before has finished its table.
        BuildSystems();
        data = EnterTable();
        SeatAt(kSelf, 0);
        SeatAt("r1", 1);
        // Set before the enter stage is played, and explicitly emptied for other rows so that the
        // first row's tutorial does not stay.
        tutorial = c.tutorial ? std::optional<int32_t>(2) : std::nullopt;
        Play(eRY500Stage::eEnterGame);
        Frame();
        // Set after entering, so that the stage change cannot overwrite the row's choice.
        data->IsBeginGame = c.playing;
        // A second clearing: it drops the views opened by entering, so the counts below belong to
        // the act alone.
        Opens().clear();

        c.act();
        Frame();

        // Asks only whether a Quit went out; the two-player test below checks that it is exactly
        // one.
        EXPECT_EQ(net->quits > 0, c.quit);
        EXPECT_EQ(OpenBoxTitle(), c.box);
        // Exactly one opening is demanded, so a path that handles both the quit and the game's end
        // must not open the lobby twice.
        EXPECT_EQ(Opened("lobby_view_v2"), c.lobby ? 1 : 0);
        if (c.lobby) {
            const OpenedByName* lobby = LastOpened("lobby_view_v2");
            ASSERT_NE(lobby, nullptr);
            ASSERT_EQ(lobby->args.size(), 1u);
            // The argument selects the tile: a lobby opened without it, or for another game, would
            // fail here.
            EXPECT_EQ(std::any_cast<PlayMethodType>(lobby->args[0]), Play_Rummy500);
            EXPECT_FALSE(IsOpen(rummy500_view::kViewName));
            EXPECT_FALSE(data->mIsInGame);
        } else {
            EXPECT_TRUE(IsOpen(rummy500_view::kViewName)) << "the table goes on";
        }
        // The leave box belongs to another class than the common box and is closed on its own
        // before the next row.
        if (AndroidBackMessageBox* box = AndroidBackMessageBox::Current()) box->Close();
        Frame(10);
    }
}

TEST_F(Rummy500Ends, TheTwoPlayerMatchLeavesForTheSameLobbyTileAfterItsOwnBox) {
    // Chosen before entering, so the table starts as the two-player match; the lobby must
    // nevertheless open on the Play_Rummy500 tile.
    GameLobby::Instance().mCurChooseGameType = Play_Rummy500Tow;
    Play(eRY500Stage::eEnterGame);
    Frame();
    // Posted by hand here, while the rows above do without it.
    Post(eMsg::eGameViewCreate);
    data->IsBeginGame = true;
    buttons->ExitToLobbyExit();
    AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
    ASSERT_NE(box, nullptr);
    // Another text than in the normal game, and its placeholder stays unfilled because no points
    // are put into it.
    EXPECT_EQ(box->content_txt->text(), "EXIT_tips_3 {0}") << "the match costs no points to leave";
    box->OkOnClick();
    Frame();
    // One confirmation sends one Quit, although the leave also ends the game.
    EXPECT_EQ(net->quits, 1);
    const OpenedByName* lobby = LastOpened("lobby_view_v2");
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(std::any_cast<PlayMethodType>(lobby->args.at(0)), Play_Rummy500);
}

}  // namespace
}  // namespace poke::test
