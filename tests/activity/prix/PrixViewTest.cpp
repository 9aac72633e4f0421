// The daily tournament window over the lobby's tournament state: its stages,
// countdown, prize table, ranking and the requests its action button sends.
#include <gtest/gtest.h>

#include "client/core/Localization.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/RichText.h"
#include "tests/activity/prix/PrixScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using View = dailyPrix_view1;

// Fixture for the window's tests, which set a stage with State, open the window, feed it server
// replies and then compare its texts and the requests it sent.
struct PrixView : test::PrixScene {
    std::vector<int32_t> GameTypes(eMsgId id) const {
        std::vector<int32_t> out;
        // Requests of several kinds are read through this one message type, since the tests need
        // just the game type from each. An empty result means no request with that id went out.
        for (const auto& m : SentOf<role::PrixRankC2S>(id)) out.push_back(m.gametype());
        return out;
    }
    // Builds one ranking entry. The place stays at -1 unless the caller sets it, so the numbers
    // expected on the list's rows come from their sorted position and not from the entry.
    static role::PrixRankRecord Record(const std::string& role, const std::string& name, int32_t scores,
                                       int32_t wins, int32_t games) {
        role::PrixRankRecord r;
        r.set_role(role);
        r.set_name(name);
        r.set_icon(1);
        r.set_avator("");
        r.set_rankno(-1);
        r.set_scores(scores);
        r.set_wintimes(wins);
        r.set_totaltimes(games);
        r.set_lv(7);
        return r;
    }
};

// The colour changes at exactly 180 seconds: 181 is still green and 180 is red. Hours are not
// wrapped into days, so 360000 seconds read as 100:00:00, while 3725 splits into 1 hour, 2 minutes
// and 5 seconds.
TEST_F(PrixView, TimeTextsAreColouredByTheLastThreeMinutes) {
    const struct {
        int64_t t;
        const char* shown;
    } cases[] = {{181, "<color=#199212FF>00:03:01</color>"},   {180, "<color=#F2201BFF>00:03:00</color>"},
                 {0, "<color=#F2201BFF>00:00:00</color>"},     {3725, "<color=#199212FF>01:02:05</color>"},
                 {43509, "<color=#199212FF>12:05:09</color>"}, {360000, "<color=#199212FF>100:00:00</color>"}};
    for (const auto& c : cases) EXPECT_EQ(View::TranslateTimeStr(c.t), c.shown) << c.t;
    // The second form writes the same clock text without a colour tag.
    EXPECT_EQ(View::TranslateTimeStr_B(36000), "10:00:00");
}

TEST_F(PrixView, PlacesPrizesAndNamesAreWrittenAsTheBandsSay) {
    // The arguments are the band's last place and the last place of the band before it. A band of
    // one place prints that place alone; otherwise it starts one after the previous band, so (10,
    // 3) gives "4-10".
    EXPECT_EQ(View::GetRankValue(1, 0), "1");
    EXPECT_EQ(View::GetRankValue(3, 2), "3");
    EXPECT_EQ(View::GetRankValue(10, 3), "4-10");
    EXPECT_EQ(View::GetRankValue(50, 10), "11-50");
    // The rate is in ten-thousandths of the pool: 2500 / 10000 of 1,000,000 is 250,000.
    EXPECT_EQ(View::PrizeOf(2500, 1000000), 250000);
    // Single precision, cut towards zero: 35/10000 of 999 is 3.4965.
    EXPECT_EQ(View::PrizeOf(35, 999), 3);
    EXPECT_EQ(View::SetDetailToSimplify("Abcdefghijk"), "Abcdefghijk") << "11 units stay whole";
    EXPECT_EQ(View::SetDetailToSimplify("Abcdefghijkl"), "Abcdefghijkl...") << "12 units are cut and marked";
    // Letters outside the basic plane count two units each.
    EXPECT_EQ(View::SetDetailToSimplify("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                        "\xF0\x9F\x98\x80\xF0\x9F\x98\x80xy"),
              "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80...");
}

TEST_F(PrixView, OpenedWithoutATournamentItLogsAndClosesAskingNothing) {
    // Capturing starts before the window opens, so that a message logged during opening is caught
    // as well.
    test::LogCapture log;
    // Held from its opening: it closes in its first frame.
    const engine::Handle<View> viewKept(Open<dailyPrix_view1>(dailyPrix_view1::kName));
    EXPECT_TRUE(Alive(viewKept));
    Frame();
    Frame();
    EXPECT_FALSE(Alive(viewKept));
    EXPECT_TRUE(log.Has("no tournament state"));
    EXPECT_TRUE(web->sent.empty());
}

TEST_F(PrixView, TheSignUpStageFillsThePrizeTableAndSignsUpWithTheFee) {
    // State 1 is the sign-up stage, 2 the play stage and 3 the prize stage; the second argument is
    // the number of seconds the stage has left.
    State(1, 3600);
    View* view = OpenPrix();
    const engine::Handle<View> viewKept(view);
    ASSERT_TRUE(Alive(viewKept));
    // Opening asks for both the sign-up figures and the ranking, in whichever stage it happens.
    // The prize table is filled when the first of these is answered.
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP_INFO), std::vector<int32_t>{100});
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_RANK), std::vector<int32_t>{100});
    EXPECT_EQ(Text(view->endTime_end_txt), Localization::GetStr("PRIX_OTHER_6"));
    EXPECT_EQ(Text(view->help_tip6_txt), "You may play up to 30 tournament games.");
    SignUpInfo(false, 1000000, 40);
    const char* places[] = {"1", "2", "3", "4-10", "11-50"};
    // Shares of the 1,000,000 pool in the reply: 300,000 is 3000 ten-thousandths and 3,500 is 35.
    const char* prizes[] = {"300,000", "200,000", "150,000", "30,000", "3,500"};
    // The rows come from the template, so their number is asserted before the loop takes them by
    // index.
    ASSERT_EQ(view->award_c_tr->childCount(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        engine::GameObject* row = view->award_c_tr->GetChild(k);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(TextOf(row, "ranking_bg/ranking_text"), places[k]);
        EXPECT_EQ(TextOf(row, "aw_bg/aw_value"), prizes[k]);
    }
    EXPECT_EQ(Text(view->jackpot_txt), "1M") << "millions are abbreviated";
    EXPECT_EQ(Text(view->number_txt), "40");
    EXPECT_EQ(Text(view->btn_policy_txt), Localization::GetStr("PRIX_BUTTON_1"));
    EXPECT_EQ(Text(view->btn_policy_num_txt), "500");
    EXPECT_TRUE(Shown(view->award_page_tr));
    web->sent.clear();
    Tap(view->btn_policy_tr);
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP), std::vector<int32_t>{100});
    EXPECT_EQ(sounds.back(), 2);

    // Gold under the fee: the toast and no request.
    Player().set_gold(499);
    web->sent.clear();
    Tap(view->btn_policy_tr);
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(Toasted(Localization::GetStr("PRIX_TIPS_6")));

    // Signed: the tip replaces the button; the sign-up's answer shows its box and asks again.
    SignUpInfo(true);
    EXPECT_FALSE(Shown(view->btn_policy_tr));
    EXPECT_TRUE(ShownText(view->tips_txt));
    EXPECT_EQ(Text(view->tips_txt), Localization::GetStr("PRIX_TIPS_7"));
    web->sent.clear();
    role::PrixSignUpS2C done;
    done.set_gametype(100);
    done.set_result(0);
    // Result 0 is success: it opens a box and asks for the sign-up figures again. Any box from
    // here on would raise the count above 1, which is how the refusal below is seen to open none.
    Reply(eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP, done);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP_INFO), std::vector<int32_t>{100});
    done.set_result(3);
    web->sent.clear();
    Reply(eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP, done);
    EXPECT_EQ(Boxes().size(), 1u) << "a refused sign-up shows nothing";
    EXPECT_TRUE(web->sent.empty());
}

TEST_F(PrixView, PrizeRowsTheBandsDoNotPriceAreHidden) {
    State(1, 3600);
    View* view = OpenPrix();
    const engine::Handle<View> viewKept(view);
    ASSERT_TRUE(Alive(viewKept));
    // One row more than the table has bands.
    engine::ObjectCopy::Copy(*view->award_c_tr->GetChild(0), view->award_c_tr);
    test::LogCapture log;
    // The rows are priced when this reply arrives, so the extra row has to be in place before it.
    SignUpInfo(false);
    ASSERT_EQ(view->award_c_tr->childCount(), 6u);
    EXPECT_TRUE(Shown(view->award_c_tr->GetChild(4)));
    EXPECT_FALSE(Shown(view->award_c_tr->GetChild(5)));
    // The log counts rows from 1, so child 5, the sixth, is reported as row 6. It is hidden, while
    // the last priced row stays visible.
    EXPECT_TRUE(log.Has("prix has no row 6"));
}

TEST_F(PrixView, ThePlayStageHidesItsButtonInTheLastThreeMinutes) {
    for (bool isSigned : {true, false}) {
        SCOPED_TRACE(isSigned);
        // One second above the limit, so the window opens on the green side and a single tick of
        // the countdown takes it to 180.
        State(2, 181);
        View* view = OpenPrix();
        const engine::Handle<View> viewKept(view);
        ASSERT_TRUE(Alive(viewKept));
        SignUpInfo(isSigned);
        EXPECT_TRUE(Shown(view->ranking_page_tr));
        EXPECT_EQ(Text(view->endTime_txt), "<color=#199212FF>00:03:01</color>");
        if (isSigned) {
            EXPECT_TRUE(Shown(view->btn_policy_tr));
        }
        // Slightly over one second, enough for one tick but not for two.
        Run(1.1);
        EXPECT_EQ(Text(view->endTime_txt), "<color=#F2201BFF>00:03:00</color>");
        EXPECT_FALSE(Shown(view->btn_policy_tr));
        EXPECT_TRUE(ShownText(view->tips_txt));
        // Both kinds of player lose the button, but the tip tells them apart.
        EXPECT_EQ(Text(view->tips_txt), Localization::GetStr(isSigned ? "PRIX_TIPS_11" : "PRIX_TIPS_8"));
        // The window is closed so that the next turn opens a new one instead of reusing this one
        // with its old sign-up answer.
        UI().CloseAll();
        Frame();
    }
}

TEST_F(PrixView, ThePlayStageEntersAGameWhenSignedAndClosesOtherwise) {
    State(2, 3600);
    View* view = OpenPrix();
    const engine::Handle<View> viewKept(view);
    SignUpInfo(true);
    web->sent.clear();
    sounds.clear();
    // For a signed player the button asks for a match instead of a sign-up, with the game type set
    // and point2glod left at 0.
    Tap(view->btn_policy_tr);
    const auto match = SentOf<role::Match>(eMsgId::CMD_C2S_ROLE_PRIX_MATCH);
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0].gametype(), 100);
    EXPECT_EQ(match[0].point2glod(), 0);
    EXPECT_TRUE(sounds.empty()) << "the play stage's click has no sound";

    SignUpInfo(false);
    EXPECT_FALSE(Shown(view->btn_policy_tr));
    // Pressed through its relay as the button would be, the close plays 40 and the window goes.
    Click(view->btn_policy_tr);
    EXPECT_EQ(sounds.back(), 40);
    Run(1.0);
    EXPECT_FALSE(Alive(viewKept));
}

TEST_F(PrixView, TheRankingAlwaysHasTwentyRowsInScoreOrder) {
    State(2, 3600);
    View* view = OpenPrix();
    SignUpInfo(true);
    // Expected order: 7000 leads, then the 5000s as r4 (4 wins, 8 games), r3 (4 wins, 6 games) and
    // r2 (2 wins), then 900. r6 and r7 are equal in everything compared, so they keep the order in
    // which they arrived.
    role::PrixRankS2C rank;
    rank.set_gametype(100);
    // Equal scores: more wins first; equal wins: more games first; the first of two equal stays first.
    *rank.add_toprank() = Record("r1", "LowScoringGuy", 900, 1, 3);
    *rank.add_toprank() = Record("r2", "TieFew", 5000, 2, 9);
    *rank.add_toprank() = Record("r3", "TieMany", 5000, 4, 6);
    *rank.add_toprank() = Record("r4", "TieMore", 5000, 4, 8);
    *rank.add_toprank() = Record("10042", "<b>Me</b>", 7000, 3, 5);
    *rank.add_toprank() = Record("r6", "Same", 300, 0, 1);
    *rank.add_toprank() = Record("r7", "Later", 300, 0, 1);
    // The player's own entry deliberately differs from the one in the list, with 4000 against 7000
    // and place 2 against the first row. The panel's values can therefore be traced to this entry
    // and not to the list.
    role::PrixRankRecord mine = Record("10042", "<b>Me</b>", 4000, 3, 5);
    mine.set_rankno(2);
    *rank.mutable_myrank() = mine;
    Reply(eMsgId::CMD_S2C_ROLE_PRIX_RANK, rank);

    // Names are cut to 12 units, then escaped.
    const char* order[] = {"<b>Me</b>", "TieMore", "TieMany", "TieFew", "LowScoringGu...", "Same",
                           "Later"};
    // All the rows are visible and numbered, even with no entry for them; past the seven entries a
    // row shows its "invalid" part instead. The nodes are named from item0 while the shown places
    // start at 1.
    for (int i = 0; i < View::kRows; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* row = view->c_rank_tr->Find("item" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(TextOf(row, "sort_num"), std::to_string(i + 1));
        const bool valid = i < 7;
        EXPECT_EQ(Shown(row->Find("valid")), valid);
        EXPECT_EQ(Shown(row->Find("invalid")), !valid);
        if (!valid) continue;
        // Cutting comes before escaping so that the limit counts the letters of the name itself.
        // "<b>Me</b>" is 9 units, stays whole, and must show its tags as text instead of turning
        // bold.
        EXPECT_EQ(TextOf(row, "valid/name_value"), engine::RichText::Escape(order[i]));
        EXPECT_EQ(Shown(row->Find("point_show")), i == 0) << "only the own row is marked";
    }
    // Row 2 is TieMany, with 4 wins in 6 games, shown as 4 won and 2 lost.
    EXPECT_EQ(TextOf(view->c_rank_tr->Find("item2"), "valid/result_value"),
              "<color=#d6a041>4</color>/<color=#e93836>2</color>");
    EXPECT_EQ(Text(view->myRanking_txt), "2");
    EXPECT_EQ(Text(view->myname_txt), engine::RichText::Escape("<b>Me</b>"));
    EXPECT_EQ(Text(view->mylevel_txt), "lv7");
    // 4000 chips are below the 5000 a player needs to go on: red, and the button gives way to the tip.
    EXPECT_EQ(Text(view->myChip_txt), "<color=#ff3b3b>4,000</color>");
    EXPECT_FALSE(Shown(view->btn_policy_tr));
    EXPECT_EQ(Text(view->tips_txt), Localization::GetStr("PRIX_BUTTON_7"));

    // A later reply reuses the rows.
    Reply(eMsgId::CMD_S2C_ROLE_PRIX_RANK, rank);
    EXPECT_EQ(view->c_rank_tr->childCount(), static_cast<size_t>(View::kRows) + 1) << "the template and 20 rows";
}

TEST_F(PrixView, ThePrizeStageCollectsAndShowsTheAward) {
    // The third argument is the reward that comes with the state, and the button shows it as the
    // sum to collect.
    State(3, 3600, 5000);
    View* view = OpenPrix();
    SignUpInfo(true);
    EXPECT_EQ(Text(view->btn_policy_txt), Localization::GetStr("PRIX_BUTTON_3"));
    EXPECT_EQ(Text(view->btn_policy_num_txt), "5,000");
    web->sent.clear();
    Tap(view->btn_policy_tr);
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_GET_REWARD), std::vector<int32_t>{100});
    role::PrixGetRewardS2C paid;
    paid.set_gametype(100);
    paid.set_result(0);
    paid.set_gold(5000);
    Reply(eMsgId::CMD_S2C_ROLE_PRIX_RET_REWARD, paid);
    // The award window is looked for after a frame, as it need not be up when the reply has just
    // been handled.
    Frame();
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mCoinTex, "5,000");
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "You received 5,000!");
    EXPECT_EQ(Text(view->btn_policy_num_txt), "0");
    // The stored state drops to 0 along with the button's label, so the sum already paid is not
    // offered again from the lobby's data.
    EXPECT_EQ(Lobby().PSinfo->reward().rewardnum(), 0);
}

TEST_F(PrixView, ANewStateRelaysOutAndAsksAgainWhileShownOnly) {
    State(1, 3600);
    View* view = OpenPrix();
    const engine::Handle<View> viewKept(view);
    SignUpInfo(false);
    // Emptied after the opening's own requests, so what follows can be put down to the new state
    // alone.
    web->sent.clear();
    State(2, 3600);
    EXPECT_TRUE(Shown(view->ranking_page_tr));
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP_INFO), std::vector<int32_t>{100});
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_RANK), std::vector<int32_t>{100});
    // The ranking is asked again every minute.
    web->sent.clear();
    Run(60.0);
    EXPECT_EQ(GameTypes(eMsgId::CMD_C2S_ROLE_PRIX_RANK).size(), 1u);
    // Closing takes a little time, so the test runs on for a second and confirms that the window
    // is gone before sending anything more.
    Tap(view->btnClose_tr);
    Run(1.0);
    ASSERT_FALSE(Alive(viewKept));
    web->sent.clear();
    // These replies still reach the lobby. The window has to have given up its handlers by now, as
    // otherwise they would run on a destroyed object or send new requests.
    State(1, 3600);
    SignUpInfo(true);
    EXPECT_TRUE(web->sent.empty()) << "the released window hears nothing";
}

}  // namespace
}  // namespace poke
