/*
 * Checks the prompt a player gets when invited to a private table: accepting, running out of time,
 * and the hand-over to the next waiting invitation. Invitations enter through the lobby view,
 * which opens the prompt or lets them wait, and the prompt reports back to it. Accepting depends
 * on the stake table, so tests supply one with UpdataGameChipsControl. It then judges the player's
 * level and balance and ends in a match request, a message box or a toast, which the tests count.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/private_room.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

struct InvitePrompt : test::PrivateTableViewsScene {
    lobby_view_v2* lobby = nullptr;

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        auto reply = Reply();
        reply.mutable_playeinfo()->set_exp(400);  // level 12, above the private-table gate of 5
        LogIn(reply);
        UI().CloseAll();
        Frame();
        // The prompt needs a live lobby view to come from. `opened` is cleared after it so that
        // later checks start empty.
        lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
        opened.clear();
    }
    // `level` is the index into the stake table, carried in the point2glod field; it is not an
    // amount of money.
    static role::PrivateGameInviteNotify Invite(int64_t game, PlayMethodType type, int32_t level) {
        role::PrivateGameInviteNotify invite;
        invite.set_game_id(game);
        invite.mutable_host_info()->set_roleid("777");
        invite.mutable_host_info()->mutable_headinfo()->set_name("Arjun");
        invite.mutable_host_info()->mutable_headinfo()->set_icon(1);
        invite.mutable_host_info()->mutable_headinfo()->set_avator("");
        invite.mutable_game_detail()->set_game_type(type);
        invite.mutable_game_detail()->set_point2glod(level);
        return invite;
    }
    // Returns whichever prompt is on screen afterwards. If one was open already, the new
    // invitation waits and the older prompt comes back.
    private_room* Show(const role::PrivateGameInviteNotify& invite) {
        lobby->OnPrivateGameInvite(test::Received(eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, invite));
        return Prompt();
    }
    // Looks under the interface root first and then by the bare name. A prompt that is being
    // destroyed counts as none, so a closing one is not taken for the next.
    static private_room* Prompt() {
        auto* go = engine::World::Instance().FindObject("SceneConfig/UGUI/Root/private_room");
        if (!go) go = engine::World::Instance().FindObject("private_room");
        auto* view = go ? go->GetComponent<private_room>() : nullptr;
        return view && !view->gameObject()->IsDestroying() ? view : nullptr;
    }
    // `gem` is in thousandths: 10000 stands for 10 gems.
    void SetMoney(int64_t gold, int64_t gem) {
        GameLobby::Instance().Player()->set_gold(gold);
        GameLobby::Instance().Player()->set_gem(gem);
    }
    void Accept(private_room* view) { Click(view->btnPolicy_tr); }
};

// The table allows 2000 to 9000 with both limits included, so 1999 and 9001 are refused while 2000
// and 9000 enter. Being short leads to one of two buttons, depending on whether the gems cover the
// exchange: 9999 thousandths do not, 10000 do. For the gem game 5000 gold does not help against
// 1999 gems.
TEST_F(InvitePrompt, AcceptJudgesTheBalanceAgainstTheLevelsLimitsBothEndsInside) {
    struct Case {
        PlayMethodType type;
        int64_t gold, gem;
        bool enters;
        const char* text;   // the box's text key, "" for none
        const char* label;  // its button's key
    };
    const Case cases[] = {
        {Play_13, 2000, 0, true, "", ""},                              // exactly the floor
        {Play_13, 9000, 0, true, "", ""},                              // exactly the ceiling
        {Play_13, 1999, 0, false, "TIPS_LACK_GOLD_2", "SHARED_16"},   // short, too few gems to exchange
        // The exchange's 10 gems are 10000 thousandths of the balance.
        {Play_13, 1999, 9999, false, "TIPS_LACK_GOLD_2", "SHARED_16"},  // one thousandth short of the exchange
        {Play_13, 1999, 10000, false, "TIPS_LACK_GOLD_2", "BUY_L_16"},  // gems enough to exchange
        {Play_13, 9001, 0, false, "GAME_DET_05", "SHARED_18"},        // above the ceiling
        {Play_TeenPattiGem, 5000, 1999, false, "TIPS_LACK_GEM_2", "BUY_L_05"},
        {Play_TeenPattiGem, 0, 2000, true, "", ""},                   // gem tables judge gems only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " gold " + std::to_string(c.gold) + " gem " + std::to_string(c.gem));
        GameLobby::Instance().UpdataGameChipsControl(Stakes(c.type, 2000, 9000, 40));
        SetMoney(c.gold, c.gem);
        web->sent.clear();
        opened.clear();
        // Both flags outlive a case. A prompt still marked open would make the invitation wait,
        // and an awaited match would drop it.
        lobby_view_v2::IsOpenRivate_room = false;
        GameLobby::Instance().isConnectMatch = false;  // the previous case's request
        private_room* view = Show(Invite(4242, c.type, 1));
        ASSERT_NE(view, nullptr);
        Accept(view);
        EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), c.enters ? 1u : 0u);
        const auto boxes = Boxes();
        // An empty text key means that no box may appear, so the count also catches a box beside a
        // successful entry.
        ASSERT_EQ(boxes.size(), *c.text ? 1u : 0u);
        if (*c.text) {
            EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr(c.text));
            EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr(c.label));
        }
        Run(1.0);
        // Closing everything takes the lobby along, so it is opened anew and the member updated;
        // the old pointer must not be used in the next case.
        UI().CloseAll();
        Frame();
        lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    }
}

TEST_F(InvitePrompt, AJoinedInvitationSendsTheHostsTableAsGuest) {
    GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_13, 2000, 9000, 40));
    SetMoney(5000, 0);
    private_room* view = Show(Invite(0x51, Play_13, 1));
    ASSERT_NE(view, nullptr);
    // Waits behind the first with another id and level 0, so a request built from the wrong
    // invitation would fail the checks on id 0x51 and level 1.
    lobby->OnPrivateGameInvite(test::Received(eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, Invite(0x52, Play_13, 0)));
    ASSERT_EQ(lobby->inviteCache.size(), 1u);
    EXPECT_EQ(Text(view->values[1]), "40") << "the ante of the invitation's level";
    Accept(view);
    const auto matches = SentOf<role::Match>(eMsgId::CMD_C2S_ROLE_MATCH);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_TRUE(matches[0].is_private());
    EXPECT_EQ(matches[0].private_game_id(), 0x51);
    EXPECT_EQ(matches[0].point2glod(), 1);
    // The player joins someone else's table, hence guest and not host.
    EXPECT_EQ(GameLobby::Instance().mPrivateGameState, ePrivateGameState::PrivateGuest);
    // Accepting has to release the flag, or later invitations would wait for a prompt that is
    // gone.
    EXPECT_FALSE(lobby_view_v2::IsOpenRivate_room);
    auto info = GlobalData::Instance().GetSingleData<enter::EnterGameInfo>(
        static_cast<int32_t>(eGlobalData::eEnterGameInfo));
    // The room to enter is handed on through the shared global data, keyed by type, and must be
    // the host's table.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->roomID, 0x51);
}

TEST_F(InvitePrompt, TheCountdownStepsOncePerLongFrameAndItsEndShowsTheNextInvitation) {
    GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_13, 2000, 9000, 40));
    private_room* view = Show(Invite(1, Play_13, 1));
    ASSERT_NE(view, nullptr);
    lobby->OnPrivateGameInvite(test::Received(eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, Invite(2, Play_13, 1)));
    std::vector<std::string> shown;
    // Five frames of 1.7 seconds are 8.5 seconds of time, yet the count falls by five steps: a
    // frame takes off one at most and its remainder is not carried over.
    for (int i = 0; i < 5; ++i) {
        Frame(1.7);  // one step only: the part above a second is dropped
        shown.push_back(Text(view->countDown_txt));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // Zero is still displayed; the prompt closes a little later, and the lobby then opens the
    // waiting invitation.
    Run(1.0);
    EXPECT_EQ(lobby->inviteCache.size(), 0u) << "the waiting one is on screen now";
    private_room* next = Prompt();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PrivateGameInfo.game_id(), 2);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u) << "a decline sends nothing";
}

TEST_F(InvitePrompt, AcceptWaitsForTheStakeTableAndALevelOutsideTheTableShowsNoAnte) {
    private_room* view = Show(Invite(9, Play_TeenPatti, 7));
    ASSERT_NE(view, nullptr);
    // No stake table is loaded, so opening the prompt requests one.
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_GET_CHIPS_CONTROL), 1u);
    Accept(view);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u) << "not bound before the table arrives";
    // A table of another game asks again for the invitation's own.
    GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_13, 2000, 9000, 40));
    // The table that came was for another game, so it is not used and a second request goes out.
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_GET_CHIPS_CONTROL), 2u);
    GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_TeenPatti, 2000, 9000, 40));
    // Level 7 has no entry in the table; the values fall back to 0 instead of reading past its
    // end.
    EXPECT_EQ(Text(view->values[1]), "0");
    EXPECT_EQ(Text(view->values[2]), "0") << "Teen Patti limits of no level";
    // With an empty balance a money check would refuse the entry, so the request that follows
    // shows that none was made for this level.
    SetMoney(0, 0);
    Accept(view);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 1u) << "a level outside 0..3 passes the money check";
}

TEST_F(InvitePrompt, APlayerBelowThePrivateTableLevelIsToldAndDeclines) {
    // No experience puts the player below the gate of 5 that SetUp's 400 points had cleared.
    GameLobby::Instance().Player()->set_exp(0);
    GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_13, 0, 9000, 40));
    private_room* view = Show(Invite(3, Play_13, 1));
    ASSERT_NE(view, nullptr);
    Accept(view);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u);
    // The gate's value is filled into the text, so the toast names the level that is needed.
    EXPECT_TRUE(Toasted(CompositeFormat(Localization::GetStr("TIPS_LOBBY_3"), {"5"})));
    // After the refusal the prompt closes by itself, without a match request having been sent.
    Run(1.0);
    EXPECT_EQ(Prompt(), nullptr);
}

}  // namespace
}  // namespace poke
