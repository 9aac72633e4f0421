// Whole 13-card rounds played through the controller, its stage machine, the
// real table view and its creator, from server frames on the stepped clock:
// deal, turns, the declare with its waiting label, the board and the next deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/SettleBoardBase.h"
#include "client/gin13/jiesuan_view.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/core/Localization.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13RoundScene.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");

game::PlayerSettle Settle(const std::string& id, int32_t winState, int32_t misc) {
    game::PlayerSettle s;
    s.set_id(id);
    s.set_gold(winState == 0 ? 900 : -misc * 50);
    s.set_winstate(winState);
    s.set_misc(misc);
    s.set_actionstate(static_cast<int32_t>(ePlayerActionState::eDeclared));
    return s;
}

class Gin13Round : public test::Gin13RoundScene {
protected:
    // Played to the declare phase with the own seat as the one who showed.
    void PlayToOwnDeclare() {
        Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
        Wait(1.1);
        Announce();
        Deal(kDeal);
        Turn("me", Card("8C"), Card("AD"), 60);
        OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
        game::RivalDeclareShowTime shown;
        shown.set_id("me");
        shown.set_declarecard(Card("KC"));
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, shown);
        Frame();
        wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
        Frame();
    }
    void DeclareReply(const std::string& rival, int32_t misc) {
        game::DeclareRsp reply;
        reply.set_succeed(true);
        reply.set_winner("me");
        game::PlayerDeclare* d = reply.add_declares();
        d->set_id(rival);
        d->set_misc(misc);
        wire->Push(eMsgId::CMD_S2C_GAME_DECLARE, reply);
        Frame();
    }
    // The waiting labels beside the table view's clock.
    static std::vector<engine::GameObject*> WaitLabels() {
        std::vector<engine::GameObject*> out;
        game_view* view = game_view::mIns();
        if (!view || !view->Clock_tr) return out;
        engine::GameObject* parent = view->Clock_tr->gameObject()->parent();
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == "waitrivaltxt") out.push_back(parent->GetChild(i));
        return out;
    }
};

TEST_F(Gin13Round, APointsRoundRunsThroughTheTableToTheBoardAndTheNextDeal) {
    Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(game_view::mIns(), nullptr) << "the enter stage opens the table view";
    EXPECT_EQ(Stage(), 0);
    Wait(1.1);
    EXPECT_EQ(Stage(), 1);

    Announce();
    Deal(kDeal);
    EXPECT_EQ(Stage(), 2);
    ExpectAnalysed();
    Turn("me", Card("8C"), Card("AD"), 60);
    EXPECT_EQ(Stage(), 3) << "the first turn ends the dealing";
    std::vector<int32_t> sorted = Hand();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](int32_t a, int32_t b) { return (a & 127) < (b & 127); }));
    EXPECT_EQ(Fan(), Hand()) << "the fan holds the hand in its order";

    // Two own turns, each a closed-pile pick thrown back from the fan.
    OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(Fan(), Hand());
    game::RivalPick rivalPick;
    rivalPick.set_id("r1");
    rivalPick.set_oddcard(58);
    Turn("r1", Card("AD"), Card("2C"), 59);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_PICK, rivalPick);
    game::RivalDiscard rivalDiscard;
    rivalDiscard.set_id("r1");
    rivalDiscard.set_card(Card("9H"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, rivalDiscard);
    Frame();
    OwnTurnPickAndThrowBack(Card("9H"), Card("JD"), 58);
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), 2u);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 2u);
    EXPECT_EQ(wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD).discard(), Card("JD"));

    // The own show, the declare phase, the replies and the settlement.
    game::RivalDeclareShowTime shown;
    shown.set_id("me");
    shown.set_declarecard(Card("KC"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, shown);
    Frame();
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(Hand().size(), 12u);
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
    Frame();
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Game().GetPlayerById("r1")->mActionState(), ePlayerActionState::eDeclaring);
    DeclareReply("r1", 30);
    EXPECT_EQ(Game().GetPlayerById("r1")->mLostPoint, 30);

    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("me");
    *over.add_settles() = Settle("r1", 1, 30);
    *over.add_settles() = Settle("r2", 1, 45);
    *over.add_settles() = Settle("me", 0, 0);
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    EXPECT_EQ(Stage(), 6);
    Wait(6.4);
    EXPECT_EQ(Stage(), 7);
    EXPECT_EQ(game_view::mIns(), nullptr) << "the board takes the table view's place";
    jiesuan_view* board = jiesuan_view::mIns();
    ASSERT_NE(board, nullptr);
    Wait(0.3);
    ASSERT_TRUE(board->RowsReady());
    ASSERT_EQ(board->mPlayers().size(), 3u);
    EXPECT_EQ(board->mPlayers()[0].mData.id(), "me") << "the own win first";
    for (size_t i = 1; i < board->mPlayers().size(); ++i)
        EXPECT_GE(SettleBoardBase::SortWeight(board->mPlayers()[i - 1].mData, "me"),
                  SettleBoardBase::SortWeight(board->mPlayers()[i].mData, "me"));
    for (const auto& row : board->mPlayers()) EXPECT_NE(row.mPlayerItem.Get(), nullptr);

    // The countdown's end resets the round and enters the table again.
    Wait(4.2);
    EXPECT_TRUE(Hand().empty());
    EXPECT_FALSE(Game().mGameOverData);
    EXPECT_EQ(Stage(), 0);
    EXPECT_NE(game_view::mIns(), nullptr);
    for (int i = 0; i < Game().mWarpPlayers().Count(); ++i)
        EXPECT_EQ(Game().mWarpPlayers()[i]->mActionState(), ePlayerActionState::eNormal);
    Wait(1.1);
    Deal(kDeal);
    EXPECT_EQ(Stage(), 2) << "the next deal plays on the reopened table";
    EXPECT_EQ(Hand().size(), 13u);
}

TEST_F(Gin13Round, TheDeclareStageKeepsOneWaitingLabelAndHidesItAtItsEnd) {
    PlayToOwnDeclare();
    ASSERT_EQ(Stage(), 5);
    ASSERT_EQ(WaitLabels().size(), 1u) << "the winner waits for the others";
    DeclareReply("r1", 30);
    DeclareReply("r2", 45);
    const auto labels = WaitLabels();
    ASSERT_EQ(labels.size(), 1u) << "each reply reuses the one label";
    EXPECT_EQ(engine::RectTransform::Of(labels[0])->localScale, glm::vec3(1.f));
    Wait(0.6);
    const auto* text = labels[0]->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().rfind(Localization::GetStr("TIPS_PJ_009"), 0), 0u);

    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("me");
    *over.add_settles() = Settle("me", 0, 0);
    *over.add_settles() = Settle("r1", 1, 30);
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    EXPECT_EQ(Stage(), 6);
    ASSERT_EQ(WaitLabels().size(), 1u);
    EXPECT_EQ(engine::RectTransform::Of(WaitLabels()[0])->localScale, glm::vec3(0.f)) << "hidden at the stage's end";
}

TEST_F(Gin13Round, APoolGameEndsOnItsResultWhoseBackEndsTrusteeshipBeforeLeaving) {
    PlayMethod(Play_Pool);
    Enter(std::make_shared<Gin13PoolGameStageMgr>(), std::make_shared<GinPool13GameViewCreator>(), {"me", "r1"});
    Wait(1.1);
    Announce();
    Deal(kDeal);
    Turn("me", Card("8C"), Card("AD"), 60);
    OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
    // The last rival goes, and the server settles the pool for the one left.
    game::LeaveTable left;
    left.set_id("r1");
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, left);
    Frame();
    ASSERT_EQ(Game().GetPlayerCount(), 1);
    game::PoolUpdate pool;
    pool.set_point(0);
    pool.set_big_settle(true);
    pool.set_winer_id("me");
    pool.set_winmoney(1200);
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, pool);
    Frame();
    auto* result = dynamic_cast<poolJiesuanResult_view*>(UIManager::Instance().CachedView(poolJiesuanResult_view::kName));
    ASSERT_NE(result, nullptr) << "the pool's result opens";
    EXPECT_FALSE(Game().mIsPoolIsPlay);

    // A player the server plays for asks it to stop while the table still answers.
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_trusteeship(true);
    result->Back();
    ASSERT_EQ(wireHeld->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    EXPECT_FALSE(wireHeld->Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP).state());
    EXPECT_EQ(wireHeld->asyncCloses, 1) << "and then the table is left";
    EXPECT_FALSE(Gin13Rummy::mIsInGame);
}

}  // namespace
}  // namespace poke
