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
#include "client/gin13/PoolPointData.h"
#include "client/gin13/SettleBoardBase.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/gin13/jiesuan_view.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/core/Localization.h"
#include "client/table/GinPokeCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13RoundScene.h"
#include "tests/table/ReplayRecord.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// Drives a live controller by pushing server messages into an in-process connection, stepping
// frames, and reading back the stage number, the hand, the fan, the open views and what the client
// sent. The tests share one path: Enter, a wait of 1.1 seconds that takes the machine from stage 0
// to 1, Announce, Deal with this hand, then turns. Where a round is finished it goes on through 6,
// the end effect, to 7, the board. The hand holds thirteen different cards and none of those
// picked later, so a search by card value meets a single card object.
const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");

// Builds one row of the final settlement. A winState of 0 marks the winner, whose gold is a fixed
// 900 whatever the others lose; any other state loses misc times 50, the point value Announce
// sends by default, so a misc of 30 gives -1500. The row is marked as declared, and a test that
// needs another action state overwrites it afterwards.
game::PlayerSettle Settle(const std::string& id, int32_t winState, int32_t misc) {
    game::PlayerSettle s;
    s.set_id(id);
    s.set_gold(winState == 0 ? 900 : -misc * 50);
    s.set_winstate(winState);
    s.set_misc(misc);
    s.set_actionstate(static_cast<int32_t>(ePlayerActionState::eDeclared));
    return s;
}

// Adds the longer preludes to the scene, so that a test can start at the declare phase or at a
// tournament board, and a lookup for the waiting label.
class Gin13Round : public test::Gin13RoundScene {
protected:
    // Played to the declare phase with the own seat as the one who showed.
    void PlayToOwnDeclare() {
        Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
        // 1.1 seconds is 33 frames of 1/30 s, enough for the enter stage to give way to stage 1
        // before the round is announced.
        Wait(1.1);
        Announce();
        Deal(kDeal);
        // This turn ends the dealing. OwnTurnPickAndThrowBack then pushes the same turn once more
        // before it picks, so the controller receives it twice. The hand comes out as dealt,
        // because the picked ace of diamonds is the card thrown back.
        Turn("me", Card("8C"), Card("AD"), 60);
        OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
        // The show takes the king of clubs out of the hand, 13 cards down to 12, and brings stage
        // 4. The empty declare message after it brings stage 5, so the two have to arrive in this
        // order.
        game::RivalDeclareShowTime shown;
        shown.set_id("me");
        shown.set_declarecard(Card("KC"));
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, shown);
        Frame();
        wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
        Frame();
    }
    // Pushes a successful declare reply that names the own seat as winner and carries one rival's
    // points. Call it once per rival: the reply holds a single entry, and misc becomes that
    // rival's mLostPoint.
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
    // A tournament round played to its board, the own row holding `ownMoney`.
    jiesuan_prix_view* PlayPrixToBoard(int32_t ownMoney) {
        // The play method and the tournament state are set before entering, so they are in place
        // when the table is built.
        PlayMethod(Play_13PRIX);
        role::PrixState prix;
        prix.set_gametype(Play_13PRIX);
        prix.set_state(2);
        // The end lies an hour after the server's clock, so the tournament is still running when
        // the board opens.
        prix.set_endsec(GameLobby::Instance().ServerTime() + 3600);
        GameLobby::Instance().PSinfo = prix;
        Enter(std::make_shared<Gin13PRIXGameStageMgr>(), std::make_shared<GinPRIX13GameViewCreator>());
        Wait(1.1);
        Announce();
        Deal(kDeal);
        Turn("me", Card("8C"), Card("AD"), 60);
        OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
        game::Over over;
        over.set_gameid(99001);
        over.set_winerid("r1");
        *over.add_settles() = Settle("r1", 0, 0);
        // The own seat loses 40 points, so its gold is -2000. The total money is set on a copy of
        // the row before it is added, since Settle has no parameter for it.
        game::PlayerSettle own = Settle("me", 1, 40);
        own.set_totalmoney(ownMoney);
        *over.add_settles() = own;
        wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
        Frame();
        // The end effect runs between the settlement and the board; 6.4 seconds, or 192 frames,
        // carries the machine past it.
        Wait(6.4);
        // A non-fatal check is used because the ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_EQ(Stage(), 7);
        Wait(0.3);
        // Can be null if the board did not open, so callers assert on it before use.
        return jiesuan_prix_view::mIns();
    }
    // The waiting labels beside the table view's clock.
    static std::vector<engine::GameObject*> WaitLabels() {
        // Collects all children with the label's name instead of the first one, so that a second
        // label made by mistake shows up in the count.
        std::vector<engine::GameObject*> out;
        game_view* view = game_view::mIns();
        // Without a table view or its clock there is nowhere to look, and the empty list reads as
        // no label.
        if (!view || !view->Clock_tr) return out;
        engine::GameObject* parent = view->Clock_tr->gameObject()->parent();
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == "waitrivaltxt") out.push_back(parent->GetChild(i));
        return out;
    }
};

// Follows the stage number through 0 to 7 and back to 0. Each message is pushed at the stage it
// belongs to, and the hand, the fan and the sent messages are checked on the way.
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
    // The order is judged on the low seven bits of a card value, so two cards that differ just in
    // the higher bits count as equal and may stand either way round.
    std::vector<int32_t> sorted = Hand();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](int32_t a, int32_t b) { return (a & 127) < (b & 127); }));
    EXPECT_EQ(Fan(), Hand()) << "the fan holds the hand in its order";

    // Two own turns, each a closed-pile pick thrown back from the fan.
    OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
    // The pick makes 14 cards and the throw brings it back to 13, with the fan still in step with
    // the hand.
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(Fan(), Hand());
    game::RivalPick rivalPick;
    rivalPick.set_id("r1");
    rivalPick.set_oddcard(58);
    // The rival's turn continues the table left by the own one: the ace just thrown is the up
    // card, and the pile has gone from 60 to 59. His pick leaves 58, and the nine of hearts he
    // throws is the up card of the next own turn.
    Turn("r1", Card("AD"), Card("2C"), 59);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_PICK, rivalPick);
    game::RivalDiscard rivalDiscard;
    rivalDiscard.set_id("r1");
    rivalDiscard.set_card(Card("9H"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, rivalDiscard);
    Frame();
    OwnTurnPickAndThrowBack(Card("9H"), Card("JD"), 58);
    EXPECT_EQ(Hand().size(), 13u);
    // Two own turns give two picks and two discards. The rival's moves come from the server and
    // add nothing to these counts.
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
    // The shown king of clubs has left the hand: 13 minus 1.
    EXPECT_EQ(Hand().size(), 12u);
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
    Frame();
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Game().GetPlayerById("r1")->mActionState(), ePlayerActionState::eDeclaring);
    // One rival's answer is enough here; the settlement below ends the declare phase without a
    // reply from r2.
    DeclareReply("r1", 30);
    EXPECT_EQ(Game().GetPlayerById("r1")->mLostPoint, 30);

    game::Over over;
    // The winner's row is added last on purpose, so finding it first on the board proves that the
    // board sorts its rows.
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
    // The board's rows are not expected at once: 0.3 seconds, nine frames, pass before RowsReady
    // is asked.
    Wait(0.3);
    ASSERT_TRUE(board->RowsReady());
    ASSERT_EQ(board->mPlayers().size(), 3u);
    EXPECT_EQ(board->mPlayers()[0].mData.id(), "me") << "the own win first";
    // Neighbouring rows are compared by the board's own weight, which must not rise from top to
    // bottom; equal weights are allowed.
    for (size_t i = 1; i < board->mPlayers().size(); ++i)
        EXPECT_GE(SettleBoardBase::SortWeight(board->mPlayers()[i - 1].mData, "me"),
                  SettleBoardBase::SortWeight(board->mPlayers()[i].mData, "me"));
    for (const auto& row : board->mPlayers()) EXPECT_NE(row.mPlayerItem.Get(), nullptr);

    // The countdown's end leaves a points table as it is: the controller's
    // record is no pool update. The server's next-round message moves it on.
    Wait(4.2);
    EXPECT_EQ(Stage(), 7);
    EXPECT_EQ(jiesuan_view::mIns(), board) << "the board stays when its countdown ends";
    EXPECT_EQ(Hand().size(), 12u) << "the shown hand is kept until the next deal";
    game::PrepareNextRound next;
    // Seats the same three players again: i = 0 gives "me", then "r1" and "r2".
    for (int i = 0; i < 3; ++i) *next.add_players() = test::Player(i == 0 ? "me" : "r" + std::to_string(i), i);
    wire->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    // The next-round message clears the hand and the settlement record, returns the machine to
    // stage 0 and opens the table view again in the board's place.
    EXPECT_TRUE(Hand().empty());
    EXPECT_FALSE(Game().mGameOverData);
    EXPECT_EQ(Stage(), 0);
    EXPECT_NE(game_view::mIns(), nullptr);
    for (int i = 0; i < Game().mWarpPlayers().Count(); ++i)
        EXPECT_EQ(Game().mWarpPlayers()[i]->mActionState(), ePlayerActionState::eNormal);
    // The enter stage needs its 1.1 seconds again before a deal. No announcement is pushed this
    // time, and the deal still brings stage 2.
    Wait(1.1);
    Deal(kDeal);
    EXPECT_EQ(Stage(), 2) << "the next deal plays on the reopened table";
    EXPECT_EQ(Hand().size(), 13u);
}

// Compares the shared records before and after quitting: those of the table must be gone, while
// the configuration set by the entry must remain.
TEST_F(Gin13Round, LeavingTheTableDropsItsGlobalDataAndKeepsTheEntrysRecords) {
    Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
    Wait(1.1);
    Announce();
    Deal(kDeal);
    Turn("me", Card("8C"), Card("AD"), 60);
    GlobalData& data = GlobalData::Instance();
    // The declare and pool records are asked for here, so that all five keys below have an entry
    // to lose; the loop asserts this before the table is left.
    data.GetSingleData<DeclareInfo>(static_cast<int32_t>(eGlobalData::eDeclareInfo));
    PoolPointData::Shared();
    using K = eGlobalData;
    const std::vector<K> table = {K::eRoundInfo, K::eDeclareInfo, K::eGameData, K::eChipNumber, K::ePoolPoint};
    for (K key : table) ASSERT_NE(data.GetData(static_cast<int32_t>(key)), nullptr) << static_cast<int>(key);
    // A weak pointer is kept because a shared one would hold the controller alive and make the
    // later expiry check fail.
    std::weak_ptr<IGlobalData> controller = data.GetData(static_cast<int32_t>(K::eGameData));

    Game().QuitGame();
    Frame();
    for (K key : table) EXPECT_EQ(data.GetData(static_cast<int32_t>(key)), nullptr) << static_cast<int>(key);
    EXPECT_TRUE(controller.expired()) << "nothing holds the released controller";
    EXPECT_NE(data.GetData(static_cast<int32_t>(K::eEnterGameConfig)), nullptr)
        << "the entry's configuration stays until the next entry replaces it";
}

// Plays three tables in a row on one cache, so a card lost or left moving by one case would also
// disturb the next.
TEST_F(Gin13Round, LeavingTheTableParksEveryCardItTookStillAndTheCacheIsAsBefore) {
    struct Case {
        const char* when;
        bool firstTurn;  // else the table is left in the middle of the deal
    };
    // As the start-up leaves the cache: the first deal needs no new card object.
    GinPokeCache::Instance().InitCache(20);
    for (const Case& c : {Case{"mid-deal", false}, Case{"after the deal", true}, Case{"a second table", true}}) {
        SCOPED_TRACE(c.when);
        Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
        Wait(1.1);
        Announce();
        // A wild rank: the deal turns its joker card up beside the closed pile.
        Deal(kDeal, 5);
        // With a first turn to come, three frames are enough, as that turn cuts the dealing short.
        // Without it the deal runs for 120 frames and the table is left with no turn played.
        Wait(c.firstTurn ? 0.1 : 4.0);
        if (c.firstTurn) {
            Turn("me", Card("8C"), Card("AD"), 60);
            OwnTurnPickAndThrowBack(Card("8C"), Card("AD"), 60);
        }
        EXPECT_LT(GinPokeCache::Instance().Count(), 20) << "the table took its cards from the cache";
        Game().QuitGame();
        Frame();
        // Equality catches both errors: a card that was not returned gives 19, and one returned
        // twice gives 21.
        EXPECT_EQ(GinPokeCache::Instance().Count(), 20) << "a card of the table was not given back";
        engine::GameObject* parked = GinPokeCache::Instance().mCacheParent();
        for (size_t i = 0; i < parked->childCount(); ++i) {
            engine::GameObject* card = parked->GetChild(i);
            // The card object and its RectTransform are asked separately, since a tween may be
            // registered on either of them. One still running would go on moving a card that the
            // next table takes out.
            EXPECT_FALSE(engine::Tweens::IsTweening(card)) << "a parked card still tweens";
            EXPECT_FALSE(engine::Tweens::IsTweening(engine::RectTransform::Of(card)));
        }
    }
}

// Checks that the label is made once, reused by later replies, and hidden by its scale when the
// stage ends.
TEST_F(Gin13Round, TheDeclareStageKeepsOneWaitingLabelAndHidesItAtItsEnd) {
    // Every text is its key here, so the label's text shows which text it is.
    Localization::Instance().SetTableSource(std::make_shared<test::KeyWordsSource>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    PlayToOwnDeclare();
    ASSERT_EQ(Stage(), 5);
    ASSERT_EQ(WaitLabels().size(), 1u) << "the winner waits for the others";
    // Two replies arrive while the label is already up; a label per reply would make the count
    // three.
    DeclareReply("r1", 30);
    DeclareReply("r2", 45);
    const auto labels = WaitLabels();
    ASSERT_EQ(labels.size(), 1u) << "each reply reuses the one label";
    EXPECT_EQ(engine::RectTransform::Of(labels[0])->localScale, glm::vec3(1.f));
    Wait(0.6);
    const auto* text = labels[0]->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    // rfind with position 0 tests for a prefix, so the key must open the text but something may
    // follow it.
    EXPECT_EQ(text->text().rfind("TIPS_PJ_009", 0), 0u) << text->text();

    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("me");
    *over.add_settles() = Settle("me", 0, 0);
    *over.add_settles() = Settle("r1", 1, 30);
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    EXPECT_EQ(Stage(), 6);
    // The label is still found after the stage has ended. It is scaled to zero, not removed, so
    // its count stays at one and its scale tells whether it shows.
    ASSERT_EQ(WaitLabels().size(), 1u);
    EXPECT_EQ(engine::RectTransform::Of(WaitLabels()[0])->localScale, glm::vec3(0.f)) << "hidden at the stage's end";
}

// Plays a pool table of two seats until one is left, then leaves through the result view.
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
    // The big settlement flag goes with a named winner and the money won. After this update the
    // result view is open and the pool no longer counts as in play.
    game::PoolUpdate pool;
    pool.set_point(0);
    pool.set_big_settle(true);
    pool.set_winer_id("me");
    pool.set_winmoney(1200);
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, pool);
    Frame();
    // The cast gives null both when no view is cached under the name and when it is of another
    // type, so the assert below covers both.
    auto* result = dynamic_cast<poolJiesuanResult_view*>(UIManager::Instance().CachedView(poolJiesuanResult_view::kName));
    ASSERT_NE(result, nullptr) << "the pool's result opens";
    EXPECT_FALSE(Game().mIsPoolIsPlay);

    // A player the server plays for asks it to stop while the table still answers.
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_trusteeship(true);
    result->Back();
    // Read through wireHeld, because leaving releases the controller and the plain wire pointer
    // may no longer be valid.
    ASSERT_EQ(wireHeld->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    EXPECT_FALSE(wireHeld->Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP).state());
    EXPECT_EQ(wireHeld->asyncCloses, 1) << "and then the table is left";
    EXPECT_FALSE(Gin13Rummy::mIsInGame);
}

// Drops the link after a pick and before the discard, then feeds the recorded messages back in one
// reply. The rebuilt hand, fan, pile count and turn must match the table before the drop, and a
// live discard must still work.
TEST_F(Gin13Round, AReconnectMidTurnRebuildsTheTableFromTheReplayAndTheRoundGoesOn) {
    Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
    Wait(1.1);
    Announce();
    Deal(kDeal);
    Turn("me", Card("8C"), Card("AD"), 60);
    game_view::mIns()->GetFunctionModel<GinTableModel>()->ClosedPileClick();
    game::PickCardRsp picked;
    picked.set_card(Card("AD"));
    picked.set_oddcard(59);
    wire->Push(eMsgId::CMD_S2C_GAME_PICK, picked);
    // A wait instead of a single frame, so the picked card has reached the fan before the link
    // drops.
    Wait(0.4);
    const std::vector<int32_t> before = Hand();
    ASSERT_EQ(before.size(), 14u);

    // The link drops and comes back: the enter again, then the game so far.
    EXPECT_TRUE(Game().OnReConnect());
    EXPECT_EQ(wire->reconnects, 1);
    // Counted before Open, which sends the second enter request. The later check for one more
    // message therefore covers that request and the whole replay.
    const size_t sentBefore = wire->sent.size();
    wire->Open();
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 2u);
    game::EnterGameRsp again;
    for (int i = 0; i < 3; ++i) *again.add_players() = test::Player(i == 0 ? "me" : "r" + std::to_string(i), i);
    wire->Push(eMsgId::CMD_S2C_GAME_ENTER, again);
    game::NotifyBegin notify;
    notify.set_point2gold(50);
    notify.set_countdown(3);
    game::Begin begin;
    begin.set_gameid(99001);
    for (int32_t c : kDeal) begin.add_cards(c);
    begin.set_joker(5);
    begin.set_turn(15);
    begin.set_declareturn(30);
    begin.set_bankerid("r1");
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id("me");
    turn.set_upcard(Card("8C"));
    turn.set_pilecard(Card("AD"));
    turn.set_pilenum(60);
    // The records are listed in the order they were first played: announcement, deal, turn, pick.
    // The deal and the pick, which hold the own cards, are recorded for "me", the other two for
    // "-1".
    wire->Push(eMsgId::CMD_S2C_GAME_PLAY,
               [&] {
                   game::GamePlay play;
                   play.set_game_id(99001);
                   play.set_role_id("me");
                   *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "-1", test::Bytes(notify));
                   *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_BEGIN, "me", test::Bytes(begin));
                   *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_TURN, "-1", test::Bytes(turn));
                   *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_PICK, "me", test::Bytes(picked));
                   return play;
               }());
    Frame();
    EXPECT_FALSE(Game().isRebuild());
    EXPECT_EQ(wire->sent.size(), sentBefore + 1) << "only the enter went out: the replay sends nothing";
    ASSERT_NE(game_view::mIns(), nullptr);
    EXPECT_EQ(Stage(), 3);
    // Sorted copies are compared, as the rebuilt hand may hold the same 14 cards in another order.
    std::vector<int32_t> now = Hand(), was = before;
    std::sort(now.begin(), now.end());
    std::sort(was.begin(), was.end());
    EXPECT_EQ(now, was) << "the hand with its pick";
    std::vector<int32_t> fan = Fan();
    std::sort(fan.begin(), fan.end());
    EXPECT_EQ(fan, was) << "the fan holds the picked card at once";
    EXPECT_TRUE(Game().isCanDiscardCard(Card("AD")));
    // The pile count comes from the replayed pick, which left 59, and not from the turn before it,
    // which said 60.
    EXPECT_EQ(Game().GetRemainCardNum(), 59);

    // The round goes on from the rebuilt table.
    GinPokeMono* card = nullptr;
    // The discard is done by hand, since OwnTurnPickAndThrowBack would begin with a new turn and a
    // second pick.
    for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
        if (c->mData.mValue == Card("KC")) card = c;
    ASSERT_NE(card, nullptr);
    CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();
    EXPECT_EQ(wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD).discard(), Card("KC"));
    game::DiscardCardRsp thrown;
    thrown.set_card(Card("KC"));
    wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, thrown);
    Frame();
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_EQ(Fan().size(), 13u);
    ExpectAnalysed();
    Turn("r1", Card("KC"), Card("2C"), 58);
    EXPECT_FALSE(Game().mIsMyTurn());
}

// Takes both ways out of the tournament board. Leaving releases the controller; continuing keeps
// it, with its connection, for another match.
TEST_F(Gin13Round, ATournamentBoardLeavesTheTableOrGoesOnWithTheSameConnection) {
    {
        SCOPED_TRACE("leave");
        jiesuan_prix_view* board = PlayPrixToBoard(5000);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(game_view::mIns(), nullptr);
        EXPECT_EQ(wireHeld->asyncCloses, 1) << "the board closes the game connection as it opens";
        EXPECT_TRUE(Gin13Rummy::mIsInGame);
        board->OnLeave();
        EXPECT_FALSE(Gin13Rummy::mIsInGame);
        // HasInstance is asked first, so Instance is not called when no controller exists. An
        // instance without a connection passes as well.
        EXPECT_FALSE(Gin13Rummy::HasInstance() && Gin13Rummy::Instance().Web()) << "the controller is released";
    }
    Frame();
    // Cleared so that the null check in EnterWith proves that the second table made a connection
    // of its own.
    wire = nullptr;
    wireHeld.reset();
    {
        SCOPED_TRACE("continue");
        jiesuan_prix_view* board = PlayPrixToBoard(5000);
        ASSERT_NE(board, nullptr);
        test::TableWire* first = wire;
        board->OnContinue();
        EXPECT_TRUE(Gin13Rummy::mIsInGame) << "the next match is asked for at the same table";
        EXPECT_TRUE(Hand().empty());
        EXPECT_FALSE(Game().mEnterNewGameAction) << "nothing left armed for the next deal";
        // The next match's reply enters again on the connection it has.
        Game().EnterGame();
        // Equal addresses do mean the same connection: a new one would be created while wireHeld
        // still holds the first.
        EXPECT_EQ(wire, first);
        // One connect from the first enter and one from this enter, both on the same object.
        EXPECT_EQ(first->connects, 2);
        game::EnterGameRsp reply;
        *reply.add_players() = test::Player("me", 0);
        *reply.add_players() = test::Player("r9", 1);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
        // "r9" did not sit at the first table, so finding him shows that the new enter reply was
        // handled.
        EXPECT_NE(Game().GetPlayerById("r9"), nullptr) << "the handlers answer again";
        EXPECT_EQ(Stage(), 0);
        EXPECT_NE(game_view::mIns(), nullptr) << "the next game's table opens";
    }
}

// The turn belongs to r1, so the own seat drops before it has picked a card.
TEST_F(Gin13Round, AnOwnDropSitsOutTheRoundAndTheBoardShowsTheDroppedRow) {
    Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
    Wait(1.1);
    Announce();
    Deal(kDeal);
    Turn("r1", Card("8C"), Card("AD"), 60);
    ASSERT_EQ(Stage(), 3);
    EXPECT_EQ(Game().GetDropLostPoint(), 20) << "nothing picked yet";
    // What the drop button sends, answered by the server.
    game::DropCurRound drop;
    drop.set_id("me");
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, &drop);
    EXPECT_EQ(wire->Last<game::DropCurRound>(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND).id(), "me");
    game::DropCurRoundRsp dropped;
    dropped.set_dropstate(1);
    dropped.set_lostmoney(20);
    wire->Push(eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, dropped);
    Frame();
    ASSERT_TRUE(Game().isDroped());
    EXPECT_EQ(Game().mSelfPlayer()->mActionState(), ePlayerActionState::eDroped);
    // The loss is held in points, 20, without the factor of 50 that turns points into gold.
    EXPECT_EQ(Game().mSelfPlayer()->mLostPoint, 20);
    EXPECT_EQ(Game().GetExitLostPoint(), 0) << "a dropped seat loses nothing more by leaving";

    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("r1");
    game::PlayerSettle own = Settle("me", 1, 20);
    // Settle marks each row as declared, so the own row is changed to dropped before it is added.
    own.set_actionstate(static_cast<int32_t>(ePlayerActionState::eDroped));
    *over.add_settles() = Settle("r2", 1, 60);
    *over.add_settles() = own;
    *over.add_settles() = Settle("r1", 0, 0);
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    Wait(6.4);
    ASSERT_EQ(Stage(), 7);
    jiesuan_view* board = jiesuan_view::mIns();
    ASSERT_NE(board, nullptr);
    Wait(0.3);
    ASSERT_TRUE(board->RowsReady());
    std::vector<std::string> order;
    for (const auto& row : board->mPlayers()) order.push_back(row.mData.id());
    // The rows were added as r2, me, r1, so this order comes from the board and not from the
    // message.
    EXPECT_EQ(order, (std::vector<std::string>{"r1", "me", "r2"})) << "the winner, then the own dropped row";
    EXPECT_EQ(board->mPlayers()[1].mData.actionstate(), static_cast<int32_t>(ePlayerActionState::eDroped));
}

}  // namespace
}  // namespace poke
