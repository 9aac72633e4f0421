/*
 * Plays Teen Patti hands from the lobby's entry to the payout and checks what the player would
 * see. Enter runs the entry flow and opens the connection, Feed passes framed server messages to
 * NetMgr, and Run or Frame moves the clock so that the animations they start can play. The checks
 * then read the table data, the head views and the nodes of the table view. A test feeds the
 * player list before the begin frame, and lets the deal finish before it feeds turns, bets or
 * cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableSprites.h"
#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/teenpatti/TeenPattiInstall.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/ui/TipsMessage.h"
#include "engine/ui/widgets/Image.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/teenpatti/TeenPattiViewFixture.h"

namespace poke::test {
namespace {

// The index serves as the server seat. As kSelf sits at 0, the relative seat is the same number,
// so "a" is head 1 and "b" is head 2 throughout.
const std::vector<std::string> kRound = {kSelf, "a", "b", "c", "d"};

// A round entered as the app enters it (the installed table, the lobby's entry
// flow, its connection), over the real table view, fed the game server's
// frames on the stepped clock.
class TeenPattiRoundTest : public TeenPattiViewScene {
protected:
    void SetUp() override {
        TeenPattiViewScene::SetUp();
        // Views with a prefab in the content get the real one. For other names a blank canvas is
        // made, so that opening them still works.
        UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
            if (engine::GameObject* ob =
                    engine::Template::Instantiate("Assets/client_res/prefab/ui/" + name + ".prefab", nullptr))
                return ob;
            auto* blank = engine::World::Instance().CreateObject(name);
            blank->AddComponent<engine::RectTransform>();
            blank->AddComponent<engine::Canvas>();
            return blank;
        });
        OpenedViews().clear();
        // The lobby is registered as a recorded view so that its openings can be counted when a
        // round returns to it.
        UIManager::RegisterView<RecordedView>("lobby_view_real2");
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.set_gold(50000);
        own.mutable_headinfo()->set_name("Me Myself");
        own.mutable_headinfo()->set_avator("https://pics.example/me.png");
        own.mutable_headinfo()->set_icon(7);
        ASSERT_TRUE(LogInLobby(own, "secret-token"));
        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7001);
        match.set_gameid(0x5000 + 5);
        GinEntryUtil::mMatchInfo() = match;
        // The maker runs when the entry flow asks for a connection, so mWire is null until then
        // and is replaced by each later entry. It captures this fixture, which is why TearDown
        // must take it out again.
        TeenpattiWeb::SetConnectionMaker([this](IWebConfig* owner) {
            mWire = std::make_shared<TableWire>(owner);
            return mWire;
        });
        InstallTeenPattiTable({});
        // The card model's faces, as the app's start-up installs them: the
        // flip turns a card up only when its picture is in the content.
        GinPokeData::SetSpriteLoader([](const std::string& path) -> std::optional<std::string> {
            // The path itself serves as the face's name, but only if the picture can be loaded;
            // otherwise the model is told there is no face.
            if (TableSprites::Load(path)) return path;
            return std::nullopt;
        });
        // Fifteen equals a full table's deal, five seats of three cards. The count is read back
        // instead of assumed, and is the baseline for checking that a finished round returns its
        // card views.
        GinPokeCache::Instance().InitCache(15);
        mCached = GinPokeCache::Instance().Count();
    }
    // What SetUp installed is global and would leak into the next test. The connection is dropped
    // first and the scene is taken down last, after the hooks, the sprite loader and the parked
    // rounds are gone.
    void TearDown() override {
        TeenpattiWeb::DropCurrent();
        TeenpattiWeb::SetConnectionMaker(nullptr);
        TeenPattiSystemMakers::Set({});
        TeenPattiFreshHooks::Set({});
        TeenPattiHooks::Set({});
        GinPokeData::SetSpriteLoader(nullptr);
        TeenPattiRoundPark::FreeParked();
        TipsMessage::Instance().ClearTips();
        TeenPattiViewScene::TearDown();
    }

    // The entry and the handle live only for this call; the table does not depend on them
    // afterwards. The connection can be opened only after EnterGame, which is what creates it, and
    // one frame then lets the entry take effect. The result is not owned by the caller, and the
    // tests check it for null.
    TeenPattiData* Enter() {
        TeenPattiEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TeenpattiWeb::MakeHandle();
        enter::WarpEntry::EnterGame(entry, *web);
        if (mWire) mWire->Open();
        Frame();
        return TeenPattiDataUtil::mData();
    }
    static void Feed(eMsgId id, const google::protobuf::Message& body) {
        // The frame goes straight to NetMgr, not through mWire. Partial serialization does not
        // insist on required fields, so a test may fill in just the fields it cares about.
        NetMgr::Instance().HandleMsg(TableWire::Frame(id, body.SerializePartialAsString(), 0));
    }
    static void Stage(eTeenPattiStage id) { MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, id); }
    static engine::GameObject* Node(const std::string& path) { return TeenPattiViewNodes::Find(path); }
    // Counts the children under the seat's card parent. A seat without that node gives -1, which
    // tells a missing view from a seat with no cards yet.
    static int32_t CardsAt(int32_t seat) {
        engine::GameObject* parent = Node(TeenPattiViewNodes::SeatGroup(seat, "parent"));
        return parent ? static_cast<int32_t>(parent->children().size()) : -1;
    }
    static int32_t DealtCards() {
        int32_t n = 0;
        // The -1 of a missing seat is raised to 0, so it cannot lower the sum of the others.
        for (int32_t seat = 0; seat < 5; ++seat) n += std::max(CardsAt(seat), 0);
        return n;
    }

    std::shared_ptr<TableWire> mWire;
    int mCached = 0;
};

TEST_F(TeenPattiRoundTest, AHandFromEnterToPayoutThenBackToTheLobby) {
    TeenPattiData* table = Enter();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->mView.IsAlive()) << "stage 0 opens the real table view";
    ASSERT_EQ(table->mHeadUis.size(), 5u) << "the heads come from the head template";

    game::EnterGameRsp enter;
    for (size_t i = 0; i < kRound.size(); ++i) {
        game::GamePlayer p = Seat(kRound[i], static_cast<int32_t>(i));
        p.mutable_info()->set_gold(10000);
        p.mutable_info()->mutable_headinfo()->set_name("n-" + kRound[i]);
        *enter.add_players() = p;
    }
    Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    Frame();
    for (int32_t seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(table->mUiId2HeadId[seat], kRound[static_cast<size_t>(seat)]);
    }

    game::GemeBegin begin;
    begin.set_basic(10);
    begin.set_prizepool(50);
    begin.set_turn(15);
    begin.set_banker_id("a");
    // Set up before the begin frame, so that no refresh of the hand is missed.
    BusLog bus({eMsg::eFreshUI});
    auto handCardsAsked = [&bus] {
        int n = 0;
        // The same bus message carries different payloads. The pointer form of any_cast gives null
        // for another type, so such refreshes are passed over instead of throwing.
        for (const std::any& extra : bus.extras)
            if (const auto* key = std::any_cast<eTeenPattiUI>(&extra)) n += *key == eTeenPattiUI::eHandCards;
        return n;
    };
    Feed(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    // The deal: boot chips, then 15 face-down cards one lap at a time from
    // 1.0 s to 3.8 s, then the own cards lifted and the hand refreshed at 5.0 s.
    Run(0.95);
    EXPECT_EQ(DealtCards(), 0) << "no card lands before the first boot chip";
    // The runs add up from the begin frame: 0.95, 2.45, 3.85, 4.85 and 5.05 s. They fall before
    // the first card, in mid-deal, just after the last card at 3.8 s, and on either side of the
    // deal's end at 5.0 s. Changing one run moves all the later checks.
    Run(1.5);
    const int32_t midDeal = DealtCards();
    EXPECT_GT(midDeal, 0);
    EXPECT_LT(midDeal, 15);
    Run(1.4);
    EXPECT_EQ(DealtCards(), 15);
    for (int32_t seat = 0; seat < 5; ++seat) EXPECT_EQ(CardsAt(seat), 3) << seat;
    Run(1.0);
    EXPECT_EQ(handCardsAsked(), 0) << "the deal has not ended at 4.9 s";
    Run(0.2);
    EXPECT_EQ(handCardsAsked(), 1) << "the deal's end refreshes the hands";

    game::RoundTeenPatti turn;
    turn.set_role("a");
    turn.set_round(1);
    Feed(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
    Run(1.0);
    // Head 1 belongs to "a", whose turn it is. The cast is unchecked and relies on the table
    // building its heads as TeenPattiHeadUi.
    auto* ring = std::static_pointer_cast<TeenPattiHeadUi>(table->mHeadUis[1])->mTimeImg.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_GT(ring->fillAmount(), 0.f) << "the turn ring runs on the turn player's head";

    game::RetWatchPocker see;
    see.set_role("a");
    Feed(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
    game::RetRaise bet;
    bet.set_role("a");
    bet.set_types(1);
    bet.set_gold(20);
    bet.set_mingbrand(true);
    // The pool is sent as the new total, not as a difference: 50 from the begin frame plus the bet
    // of 20.
    bet.set_prizepool(70);
    Feed(eMsgId::CMD_S2C_GAME_RAISE, bet);
    Run(1.5);

    game::AllRolePockers end;
    end.set_winer("a");
    end.set_force(false);
    // All five hands hold the same cards and the same type, so the winner can come only from the
    // message's own field, not from comparing hands.
    for (const std::string& id : kRound) {
        auto* hand = end.add_packers();
        hand->set_role(id);
        for (int32_t suit : {1, 2, 3}) hand->add_cards(GinPokeUtil::SuitRank2Value(suit, 14));
        hand->set_cardtype(0);
        hand->set_mingbrand(false);
    }
    Feed(eMsgId::CMD_S2C_GAME_TEENPATTI_END, end);
    Run(8.0);
    // Either flag will do, so the test does not fix how far the settlement has got after 8 s.
    EXPECT_TRUE(table->mIsSettleStage || table->mPanel.mIsGameEnd);

    auto* win = std::static_pointer_cast<TeenPattiHeadUi>(table->mHeadUis[1])->mWin.Get();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeSelf()) << "the payout marks the winner's head";

    // Taken before leaving, so the check asks for exactly one more opening of the lobby. After the
    // stage change the checks no longer read the table.
    const int lobbies = OpenedCount("lobby_view_real2");
    Stage(eTeenPattiStage::eBack2Lobby);
    Frame();
    EXPECT_EQ(OpenedCount("lobby_view_real2"), lobbies + 1);
    EXPECT_EQ(GinPokeCache::Instance().Count(), mCached) << "every card view back in the cache";
}

// The installed table asks the card model for faces the card views can show,
// so the own hand, once seen, is turned up.
TEST_F(TeenPattiRoundTest, TheOwnCardsSeenTurnFaceUp) {
    TeenPattiData* table = Enter();
    ASSERT_NE(table, nullptr);
    game::EnterGameRsp enter;
    for (size_t i = 0; i < 3; ++i) *enter.add_players() = Seat(kRound[i], static_cast<int32_t>(i));
    Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    game::GemeBegin begin;
    begin.set_basic(10);
    begin.set_turn(15);
    Feed(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    // Past the 5.0 s at which the full table's deal ends, so the cards lie in place before they
    // are turned.
    Run(5.5);
    ASSERT_EQ(CardsAt(0), 3);

    // Seeing the hand takes two frames: the first says who looked, the second brings the own
    // cards' values. Both are needed before a face can be shown.
    game::RetWatchPocker see;
    see.set_role(kSelf);
    Feed(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
    game::RetMingCard cards;
    for (int32_t rank : {1, 13, 12}) cards.add_pocker(GinPokeUtil::SuitRank2Value(4, rank));
    cards.set_cardtype(4);
    Feed(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, cards);
    Run(1.5);
    const auto& views = table->GetUiCards().at(0);
    ASSERT_EQ(views.size(), 3u);
    for (const auto& view : views) {
        GinPokeMono* card = view.Get();
        ASSERT_NE(card, nullptr);
        // Two separate conditions: the card has been given a face picture, and its back is no
        // longer what is shown. A card could hold a face and still lie face down.
        EXPECT_TRUE(TeenPattiEffectUtil::HasFace(card)) << card->gameObject()->name();
        EXPECT_FALSE(TeenPattiEffectUtil::IsBackShown(card)) << card->gameObject()->name();
    }
}

// Frames of one moment each start an animation; a later one never stops an
// earlier one where it stands.
TEST_F(TeenPattiRoundTest, AnimationsStartedTogetherAllRunToTheirEnd) {
    TeenPattiData* table = Enter();
    ASSERT_NE(table, nullptr);
    game::EnterGameRsp enter;
    for (size_t i = 0; i < 3; ++i) *enter.add_players() = Seat(kRound[i], static_cast<int32_t>(i));
    Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    game::GemeBegin begin;
    begin.set_basic(10);
    begin.set_turn(15);
    begin.set_prizepool(30);
    Feed(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    Run(5.5);

    int32_t pot = 30;
    // No time runs between the two bets or the frames after them, so their animations overlap. The
    // pool grows inside the call, from 30 to 40 for "a" and 50 for "b".
    for (const char* who : {"a", "b"}) {
        game::RetRaise bet;
        bet.set_role(who);
        bet.set_types(1);
        bet.set_gold(10);
        bet.set_prizepool(pot += 10);
        Feed(eMsgId::CMD_S2C_GAME_RAISE, bet);
    }
    // The own hand seen and a rival's revealed in the same moment.
    game::RetWatchPocker see;
    see.set_role(kSelf);
    Feed(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
    game::RetMingCard own;
    for (int32_t rank : {2, 3, 4}) own.add_pocker(GinPokeUtil::SuitRank2Value(1, rank));
    own.set_cardtype(0);
    Feed(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, own);
    game::RetPoker reveal;
    reveal.set_role("a");
    for (int32_t rank : {5, 6, 7}) reveal.add_poker(GinPokeUtil::SuitRank2Value(2, rank));
    reveal.set_cardtype(0);
    Feed(eMsgId::CMD_S2C_GAME_GET_POKER, reveal);
    // Long enough for the chips to land, for the own cards to turn up, and for the rival's cards
    // to turn up and back down again.
    Run(3.0);

    engine::GameObject* desk = Node(TeenPattiViewNodes::kDeskChips);
    ASSERT_NE(desk, nullptr);
    // An active chip of this name still on the desk is one whose flight did not finish. Chips that
    // have landed must be gone or inactive.
    for (engine::GameObject* child : desk->children())
        EXPECT_FALSE(child->name() == "addBetsItem" && child->activeSelf()) << "a chip stopped on its way";
    for (const auto& view : table->GetUiCards().at(0)) {
        ASSERT_NE(view.Get(), nullptr);
        EXPECT_FALSE(TeenPattiEffectUtil::IsBackShown(view.Get())) << "the own hand is up";
    }
    // Seat 1 is "a". A revealed rival's hand is shown for a while only, so at rest its backs are
    // up, whereas the own hand stays open.
    for (const auto& view : table->GetUiCards().at(1)) {
        ASSERT_NE(view.Get(), nullptr);
        EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(view.Get())) << "the revealed hand is down again";
    }
}

// The head template shows what the head refreshers draw: the turn ring by its
// fill, the dealer mark by its scale.
TEST_F(TeenPattiRoundTest, TheTurnRingAndTheDealerMarkAreSeenOnTheHeads) {
    TeenPattiData* table = Enter();
    ASSERT_NE(table, nullptr);
    auto head = [table](int seat) { return std::static_pointer_cast<TeenPattiHeadUi>(table->mHeadUis.at(seat)); };
    game::EnterGameRsp enter;
    for (size_t i = 0; i < 3; ++i) *enter.add_players() = Seat(kRound[i], static_cast<int32_t>(i));
    Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    Frame();
    for (int seat = 0; seat < 3; ++seat) {
        engine::Image* bar = head(seat)->mBarImg.Get();
        ASSERT_NE(bar, nullptr);
        // The mark counts as seen only if its node is active and its scale is above 0, so hiding
        // it either way passes. The ring below is judged likewise, by its fill.
        EXPECT_FALSE(bar->gameObject()->activeInHierarchy() &&
                     engine::RectTransform::Of(bar->gameObject())->localScale.x > 0.f)
            << "no dealer before the hand begins";
        engine::Image* ring = head(seat)->mTimeImg.Get();
        ASSERT_NE(ring, nullptr);
        EXPECT_FALSE(ring->gameObject()->activeInHierarchy() && ring->fillAmount() > 0.f) << "no turn yet";
    }
    game::GemeBegin begin;
    begin.set_basic(10);
    begin.set_turn(15);
    // The dealer is "b" on head 2 while the turn goes to "a" on head 1, so a mark drawn by the
    // wrong one of the two roles shows up.
    begin.set_banker_id("b");
    Feed(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    Run(5.5);
    game::RoundTeenPatti turn;
    turn.set_role("a");
    turn.set_round(1);
    Feed(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
    Run(1.0);
    // Each head is checked, not just the expected one, so a mark or ring left on another head
    // fails as well.
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        engine::GameObject* bar = head(seat)->mBarImg.Get()->gameObject();
        const bool dealer = bar->activeInHierarchy() && engine::RectTransform::Of(bar)->localScale.x > 0.f;
        EXPECT_EQ(dealer, seat == 2);
        engine::Image* ring = head(seat)->mTimeImg.Get();
        const bool running = ring->gameObject()->activeInHierarchy() && ring->fillAmount() > 0.f;
        EXPECT_EQ(running, seat == 1);
    }
}

// The pot shows the table's money: coins at a gold table, gems at a gem table.
TEST_F(TeenPattiRoundTest, ThePotShowsTheTablesMoney) {
    for (const bool gem : {false, true}) {
        SCOPED_TRACE(gem ? "gem" : "gold");
        std::unique_ptr<enter::GameEntryBase> entry;
        // The type of the entry decides the table's money. Enter is fixed to the gold entry, so
        // its steps are repeated here with the chosen one.
        if (gem)
            entry = std::make_unique<TeenPattiGemEntry>();
        else
            entry = std::make_unique<TeenPattiEntry>();
        std::unique_ptr<enter::IWebEntryConnect> web = TeenpattiWeb::MakeHandle();
        enter::WarpEntry::EnterGame(*entry, *web);
        if (mWire) mWire->Open();
        Frame();
        TeenPattiData* table = TeenPattiDataUtil::mData();
        ASSERT_NE(table, nullptr);
        // Confirms that the entry's choice reached the table data before the picture is judged.
        ASSERT_EQ(table->mIsGemTable, gem);
        game::EnterGameRsp enter;
        for (size_t i = 0; i < 2; ++i) *enter.add_players() = Seat(kRound[i], static_cast<int32_t>(i));
        Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
        game::GemeBegin begin;
        begin.set_basic(10);
        begin.set_turn(15);
        Feed(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
        Run(1.5);
        engine::GameObject* coin = Node(std::string(TeenPattiViewNodes::kDeskNode) + "/coin");
        ASSERT_NE(coin, nullptr);
        auto* image = coin->GetComponent<engine::Image>();
        // Tested before the sprite's name is read, since the image or its sprite may be absent.
        ASSERT_TRUE(image && image->sprite());
        EXPECT_EQ(image->sprite()->name, gem ? TeenPattiData::kGemIcon : TeenPattiData::kCoinIcon);
        // Leaves the table at the end of each pass, so the gem table is entered from the lobby and
        // not on top of the gold one.
        Stage(eTeenPattiStage::eBack2Lobby);
        Frame(2);
    }
}

}  // namespace
}  // namespace poke::test
