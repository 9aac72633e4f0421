// The round's end on the stepped clock, with the table view and both
// settlement views built from their templates: the timelines of the result
// pop-up and the score board, the pop-up's ribbons and buttons, the board's
// rows (a role no longer at the table shows the empty seat), the cards rising
// into each row, the ten-step countdown and the board's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/malay/MalayRySettleResultPopFre.h"
#include "client/malay/malayRyJiesuanResult_view.h"
#include "client/malay/malayRyJiesuan_view.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/malay/MalayDealFixture.h"

namespace poke::test {
namespace {

using Flag = game::S2CPlayerSettleInfo;

// The tests reach the settlement in two ways. Fresh with eSettleResultPop starts the timed
// sequence of pop-up and board; opening a view directly skips the timers and tests that view
// alone. In both cases Record has to come first, because the result shown is taken from the data
// and not passed along.
class MalaySettlementTest : public MalayCardsScene {
protected:
    // Records the four kinds of message named in SetUp, with their payloads. It lives for the
    // whole test, so loops clear its posts between cases.
    std::unique_ptr<MalayRoundPosts> bus;

    void SetUp() override {
        MalayCardsScene::SetUp();
        // The last number is the player's icon, which the picture test expects back: 6 for r2.
        SeatPlayer(kSelf, 0, "Me", 3);
        SeatPlayer("r1", 1, "Rival One", 5);
        SeatPlayer("r2", 2, "Rival Two", 6);
        SeatPlayer("r3", 3, "Rival Three", 7);
        bus = std::make_unique<MalayRoundPosts>(std::vector<eMsg>{eMsg::ePlayStage, eMsg::eRstHead,
                                                             eMsg::eTutorialTriggerFromLocal, eMsg::eFreshUI});
    }
    void TearDown() override {
        // The recorder goes first, so that messages sent while the scene is taken down are not
        // recorded.
        bus.reset();
        MalayCardsScene::TearDown();
    }

    static Flag& AddPlayer(game::S2CGameSettle& s, const std::string& role, Flag::winStates flag,
                           std::string_view cards = "", int32_t gold = 0) {
        // The reference points into the message, so callers can still change the player after the
        // call, as the board test does with rank and percentage.
        Flag& p = *s.add_players();
        p.set_role(role);
        p.set_winflag(flag);
        for (int32_t v : Cards(cards)) p.add_cards(v);
        p.set_lostgold(gold);
        // Joker number and score are the same for all players; the board test looks for this 1 and
        // 12 on its rows.
        p.set_jokernum(1);
        p.set_score(12);
        p.set_point(30);
        // The player is already counted here, so the first one added gets rank 0 and the fourth
        // rank 3.
        p.set_rank(s.players_size() - 1);
        return p;
    }
    // The round's result with a winner `winner` (empty: none) over four players.
    static game::S2CGameSettle Round(const std::string& winner) {
        game::S2CGameSettle s;
        s.set_boom(3);
        const char* roles[] = {kSelf, "r1", "r2", "r3"};
        const char* hands[] = {"4C 5C", "6D 7D", "8H 9H", "TS JS"};
        // A name that matches none of the four roles, the empty one included, leaves all of them
        // Lost. The winner keeps two cards like the others, which makes eight cards in all for the
        // pool test.
        for (int i = 0; i < 4; ++i) AddPlayer(s, roles[i], roles[i] == winner ? Flag::Winner : Flag::Lost, hands[i]);
        return s;
    }
    void Record(Flag::winStates kind, const std::string& role, std::optional<game::S2CGameSettle> settle) {
        // An own Out is recorded with no result at all, which is why the settlement is optional:
        // the pop-up can open from such a record, but no board follows.
        data->mUiData.mSettlementData = std::make_shared<FreshSettleData>(kind, role, std::move(settle));
    }

    // The next round's table: a fresh dispatch and table view.
    void NewRound() {
        // The old system must hear the game's end before it is dropped, or its timers could run on
        // into the next case. The round's data stays, and with it the last settlement record, so a
        // caller may start the sequence again without a new Record.
        if (fresh) MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        fresh.reset();
        UIManager::Instance().CloseAll();
        Frame();
        fresh = SystemBase::Create<MalayRyUIFreshSystem>();
        view = OpenTableView();
    }

    // Looks through the normal stack, the current normal view and the pop-ups for a view of the
    // wanted class. It must be present and active, so a closed or hidden view gives null, the same
    // as one never opened.
    template <class View>
    static View* Showing() {
        std::vector<UIBase*> views = UIManager::Instance().NormalStack();
        views.push_back(UIManager::Instance().CurNormalView());
        for (UIBase* v : UIManager::Instance().PopViews()) views.push_back(v);
        for (UIBase* v : views)
            if (auto* found = dynamic_cast<View*>(v); found && UIBase::IsPresent(found) && found->gameObject()->activeSelf())
                return found;
        return nullptr;
    }
    static malayRyJiesuanResult_view* Pop() { return Showing<malayRyJiesuanResult_view>(); }
    static malayRyJiesuan_view* Board() { return Showing<malayRyJiesuan_view>(); }
    malayRyJiesuan_view* OpenBoard() {
        // This opens the board without the sequence, so the table is not hidden by it and no
        // pop-up comes before. The result can be null; callers assert it before use.
        auto opened = UIManager::Instance().OpenView(malayRyJiesuan_view::kViewName);
        EXPECT_TRUE(opened.ok());
        return Board();
    }
    static void Click(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        // The click goes straight to the node's listener, with no hit test, so it works on a
        // button that is covered or closing. A failed assertion here leaves this helper but not
        // the calling test.
        auto* relay = node->GetComponent<EventListener>();
        ASSERT_NE(relay, nullptr) << node->name() << " takes no click";
        engine::PointerEventData pointer;
        relay->OnPointerClick(pointer);
    }
    static std::string SpriteOf(engine::Image* image) {
        // A missing image or sprite yields a marker text, so the comparison fails with a readable
        // message instead of a crash.
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    static std::string TextAt(engine::GameObject* row, const std::string& path) {
        engine::GameObject* node = row->Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing label apart from one that is there but empty.
        return text ? text->text() : "<none>";
    }
    static engine::GameObject* Row(malayRyJiesuan_view* board, int i) {
        // Rows stand in the order of the message's players, whatever their ranks.
        return board->_playerItems[static_cast<size_t>(i)];
    }
};

TEST_F(MalaySettlementTest, TimelinesOfThePopUpAndTheBoard) {
    struct Case {
        const char* name;
        Flag::winStates kind;
        std::string role;
        bool withResult;
        bool pop;               // the pop-up opens at 1.5 s
        const char* ribbonText;
        const char* ribbon;
        int sound;              // -1: none of 18 and 45
        bool effects;           // stars and light
        bool popClosesItself;   // at 5.5 s
        double boardAt;         // < 0: never
    };
    // The four cases cover the branches of the sequence. With a winner the pop-up comes at 1.5 s
    // and the board at 6.5 s; with nobody winning the pop-up is left out and the board comes at
    // 3.0 s; an own Out has a pop-up that waits for a button and no board.
    const Case cases[] = {
        {"another player wins", Flag::Winner, "r2", true, true, "WINNER", malayRyJiesuanResult_view::kRedRibbon, 45,
         true, true, 6.5},
        {"the own player wins", Flag::Winner, kSelf, true, true, "YOU GAME", malayRyJiesuanResult_view::kRedRibbon, 18,
         true, true, 6.5},
        {"nobody wins", Flag::Winner, "", true, false, "", "", -1, false, false, 3.0},
        {"own Out", Flag::Out, kSelf, false, true, "YOU OUT", malayRyJiesuanResult_view::kGreyRibbon, -1, false, false,
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRound();
        sounds.clear();
        // For the case without a winner the role is empty, so Round marks all four players as
        // Lost.
        Record(c.kind, c.role, c.withResult ? std::optional(Round(c.role)) : std::nullopt);
        Fresh(eMalayRyUI::eSettleResultPop);
        double now = 0;
        // The samples stand on both sides of the switching times: 1.45 and 1.55 around the pop-up,
        // 2.95 and 3.05 around the early board, 6.45 and 6.55 around the late one. The last, 9.5,
        // shows that nothing else opens or closes afterwards.
        for (double t : {1.45, 1.55, 2.95, 3.05, 5.45, 5.95, 6.45, 6.55, 9.5}) {
            RunFine(t - now, 0.01);
            now = t;
            SCOPED_TRACE(t);
            // The extra 0.35 s leaves time for the pop-up to close: at 5.45 it must still be open,
            // at 5.95 it must be gone.
            const bool popOpen = c.pop && t > 1.5 && !(c.popClosesItself && t > 5.5 + 0.35);
            const bool boardOpen = c.boardAt > 0 && t > c.boardAt;
            EXPECT_EQ(Pop() != nullptr, popOpen);
            EXPECT_EQ(Board() != nullptr, boardOpen);
            EXPECT_EQ(view->tableNode_tr->gameObject()->activeSelf(), !boardOpen) << "the board hides the table";
        }
        // By now the pop-up of the winning cases has closed, so the case is played again from the
        // start and stopped just after 1.5 s, while its contents can be read.
        NewRound();
        sounds.clear();
        Record(c.kind, c.role, c.withResult ? std::optional(Round(c.role)) : std::nullopt);
        Fresh(eMalayRyUI::eSettleResultPop);
        RunFine(1.55, 0.01);
        // Without a winner there is no pop-up to look into. For the other cases the first pass has
        // already demanded one at this time, so the condition hides no failure.
        if (malayRyJiesuanResult_view* pop = Pop()) {
            EXPECT_EQ(pop->ribbon_txt->text(), c.ribbonText);
            EXPECT_EQ(SpriteOf(pop->ribbon_img), c.ribbon);
            EXPECT_EQ(Active(pop->stars_tr), c.effects);
            EXPECT_EQ(Active(pop->light_tr), c.effects);
            // Stay and leave are a choice for a player who is out; after a win the pop-up closes
            // by itself and shows neither button.
            const bool out = c.kind == Flag::Out;
            EXPECT_EQ(Active(pop->btnBack_tr), out);
            EXPECT_EQ(Active(pop->btnStay_tr), out);
        }
        // Both sounds are checked in all cases, so a win by the own player must not also play the
        // sound for a rival's win.
        EXPECT_EQ(SoundCount(45), c.sound == 45 ? 1 : 0);
        EXPECT_EQ(SoundCount(18), c.sound == 18 ? 1 : 0);
    }
}

TEST_F(MalaySettlementTest, TheStageEndingEarlyOpensTheBoardAtOnceAndKeepsTheTable) {
    Record(Flag::Winner, "r1", Round("r1"));
    Fresh(eMalayRyUI::eSettleResultPop);
    RunFine(0.5, 0.02);
    // The stage ends at 0.5 s, before the pop-up is due. The board then opens in the same call,
    // and unlike the timed opening it leaves the table visible.
    Force(eMalayRyUI::eSettleResultPop);
    EXPECT_NE(Board(), nullptr);
    EXPECT_TRUE(view->tableNode_tr->gameObject()->activeSelf());
    // Eight more seconds pass all the times of the sequence, so a timer still running would have
    // opened the pop-up at 1.5 s.
    RunFine(8.0, 0.02);
    EXPECT_EQ(Pop(), nullptr) << "the timers are stopped";

    // Once a timer has opened the board, the stage's end does nothing.
    NewRound();
    // The record of r1's win is still in the data. Running to 6.6 s takes the sequence just past
    // the opening of the board at 6.5 s.
    Fresh(eMalayRyUI::eSettleResultPop);
    RunFine(6.6, 0.02);
    malayRyJiesuan_view* board = Board();
    ASSERT_NE(board, nullptr);
    const size_t stack = UIManager::Instance().NormalStack().size();
    Force(eMalayRyUI::eSettleResultPop);
    EXPECT_EQ(Board(), board);
    // The same pointer alone would not show a second board underneath; the unchanged stack size
    // does.
    EXPECT_EQ(UIManager::Instance().NormalStack().size(), stack);

    // An own Out has no board to open early.
    NewRound();
    Record(Flag::Out, kSelf, std::nullopt);
    Fresh(eMalayRyUI::eSettleResultPop);
    // Forced before any time has passed, when a winner's record would have opened the board. Three
    // seconds later there is still none.
    Force(eMalayRyUI::eSettleResultPop);
    RunFine(3.0, 0.02);
    EXPECT_EQ(Board(), nullptr);
}

TEST_F(MalaySettlementTest, GameOverStopsEveryPendingTimer) {
    Record(Flag::Winner, "r1", Round("r1"));
    Fresh(eMalayRyUI::eSettleResultPop);
    // At 1.0 s no timer has fired yet, so both the pop-up and the board are still pending when the
    // game ends.
    RunFine(1.0, 0.02);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    fresh.reset();
    // Long enough for both: the pop-up was due 0.5 s from here and the board 5.5 s from here.
    RunFine(8.0, 0.05);
    EXPECT_EQ(Pop(), nullptr);
    EXPECT_EQ(Board(), nullptr);
}

TEST_F(MalaySettlementTest, OutPopUpButtonsStayOrLeave) {
    struct Case {
        const char* name;
        bool leave;
    };
    for (const Case& c : {Case{"stay", false}, Case{"leave", true}}) {
        SCOPED_TRACE(c.name);
        bus->posts.clear();
        sounds.clear();
        Record(Flag::Out, kSelf, std::nullopt);
        ASSERT_TRUE(UIManager::Instance().OpenView(malayRyJiesuanResult_view::kViewName).ok());
        malayRyJiesuanResult_view* pop = Pop();
        ASSERT_NE(pop, nullptr);
        RunFine(0.3, 0.02);
        Click(c.leave ? pop->btnBack_tr : pop->btnStay_tr);
        // The order counts: the button's sound 2 comes first, then 40 as the pop-up closes.
        EXPECT_EQ(sounds, (std::vector<int>{2, 40}));
        // Leaving posts play stage 5; staying posts no stage and just closes the pop-up.
        EXPECT_EQ(bus->Ints(eMsg::ePlayStage), c.leave ? std::vector<int>{5} : std::vector<int>{});
        // A second press while it closes does nothing more.
        Click(c.leave ? pop->btnBack_tr : pop->btnStay_tr);
        // No time has passed since the first press, so the pop-up still exists and takes the
        // click. Sound 2 is left out of this check; what must not happen twice is the closing and
        // the stage change.
        EXPECT_EQ(SoundCount(40), 1);
        EXPECT_EQ(bus->Ints(eMsg::ePlayStage), c.leave ? std::vector<int>{5} : std::vector<int>{});
        RunFine(0.5, 0.02);
        EXPECT_EQ(Pop(), nullptr);
    }
}

TEST_F(MalaySettlementTest, PopUpShowsTheWinnersPictureAndTheEmptySeatForARoleThatLeft) {
    Record(Flag::Winner, "r2", Round("r2"));
    ASSERT_TRUE(UIManager::Instance().OpenView(malayRyJiesuanResult_view::kViewName).ok());
    malayRyJiesuanResult_view* pop = Pop();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, pop->headImage_img);
    EXPECT_EQ(pictures[0].icon, 6);
    EXPECT_EQ(pictures[0].avatar, "http://heads/r2");

    // The view must be gone before it is opened again, and the list emptied, or the picture from
    // the first opening would still be found.
    UIManager::Instance().CloseAll();
    Frame();
    pictures.clear();
    data->mPlayer.RemovePlayer("r2");
    ASSERT_TRUE(UIManager::Instance().OpenView(malayRyJiesuanResult_view::kViewName).ok());
    pop = Pop();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(SpriteOf(pop->headImage_img), MalayRySettleViews::kNoUserSprite);
    // The text depends on the recorded result and not on the seats, so it stays although the
    // winner has left.
    EXPECT_EQ(pop->ribbon_txt->text(), "WINNER");
}

TEST_F(MalaySettlementTest, BoardRowsShowEachPlayerInTheMessagesOrder) {
    game::S2CGameSettle s;
    s.set_boom(4);
    Flag& gone = AddPlayer(s, "left-early", Flag::Win, "9H", 0);
    // The ranks in message order are 2, 0, 1, 3, different from the order of the rows. This shows
    // that rows follow the message while the rank picture follows the rank: rank 2 in the first
    // row gives flag_3.
    gone.set_rank(2);
    Flag& winner = AddPlayer(s, "r1", Flag::Winner, "", 1500000);
    winner.set_rank(0);
    // The other players have no percentage, and their discount mark is expected to be hidden.
    winner.set_percentage(15);
    Flag& own = AddPlayer(s, kSelf, Flag::Lost, "4C 5C 6C", -2500);
    own.set_rank(1);
    Flag& out = AddPlayer(s, "r3", Flag::Out, "2D", -100);
    out.set_rank(3);
    // Tags in a name test that it is shown as plain text. The change must come before the board
    // opens and reads the name.
    data->mPlayer.GetPlayerByID("r1")->mPlayer.mutable_info()->mutable_headinfo()->set_name("<b>R1</b>");
    Record(Flag::Winner, "r1", s);
    malayRyJiesuan_view* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(SoundCount(19), 1);

    struct RowCase {
        const char* name;
        const char* rank;
        const char* player;       // shown name
        bool emptySeat;
        bool outMark;
        const char* result;       // sprite, "" when hidden
        const char* discount;     // "" when hidden
        const char* gold;
        const char* goldColor;
        bool self;
    };
    // Gold of 1500000 is shortened to 1.5M, while -2500 is written out with a separator. Zero
    // takes the same colour as a loss; just the amount above zero has the other one. Win and
    // Winner are different flags with different sprites, and an Out has its own mark in place of a
    // sprite.
    const RowCase rows[] = {
        {"a role no longer seated", "flag_3", "", true, false, malayRyJiesuan_view::kWinSprite, "", "0", "#fc414d",
         false},
        {"the winner", "flag_1", "<b>R1</b>", false, false, malayRyJiesuan_view::kWinnerSprite, "15%", "1.5M",
         "#56f561", false},
        {"the own row", "flag_2", "Me", false, false, malayRyJiesuan_view::kLostSprite, "", "-2,500", "#fc414d", true},
        {"an Out", "flag_4", "Rival Three", false, true, "", "", "-100", "#fc414d", false},
    };
    for (int i = 0; i < 4; ++i) {
        const RowCase& c = rows[i];
        SCOPED_TRACE(c.name);
        engine::GameObject* row = Row(board, i);
        ASSERT_TRUE(Active(row));
        EXPECT_EQ(SpriteOf(row->Find("rank")->GetComponent<engine::Image>()),
                  std::string("Assets/client_res/ui_atlas/malay/") + c.rank + ".asset");
        auto* name = row->Find("head/playerName")->GetComponent<engine::Text>();
        EXPECT_EQ(name->text(), c.player);
        EXPECT_FALSE(name->supportRichText()) << "a name shows as typed";
        auto* head = row->Find("head/headImg")->GetComponent<engine::Image>();
        if (c.emptySeat) {
            EXPECT_EQ(SpriteOf(head), MalayRySettleViews::kNoUserSprite);
        } else {
            bool pictured = false;
            // All rows report to one list, so the row's picture is found by its image and not by
            // its position.
            for (const Picture& p : pictures) pictured = pictured || p.image == head;
            EXPECT_TRUE(pictured);
        }
        EXPECT_EQ(Active(row->Find("head/out")), c.outMark);
        EXPECT_EQ(Active(row->Find("head/result")), *c.result != '\0');
        if (*c.result) {
            EXPECT_EQ(SpriteOf(row->Find("head/result")->GetComponent<engine::Image>()), c.result);
        }
        EXPECT_EQ(TextAt(row, "groupAreaNode/chip/label"), "1");
        EXPECT_EQ(TextAt(row, "groupAreaNode/boom/label"), "4") << "the table's boom on every row";
        EXPECT_EQ(TextAt(row, "groupAreaNode/singleScore/Image/label"), "12");
        EXPECT_EQ(Active(row->Find("jiesuanInfoNode/discount")), *c.discount != '\0');
        if (*c.discount) {
            EXPECT_EQ(TextAt(row, "jiesuanInfoNode/discount/label"), c.discount);
        }
        auto* gold = row->Find("jiesuanInfoNode/settleSorce")->GetComponent<engine::Text>();
        EXPECT_EQ(gold->text(), c.gold);
        EXPECT_EQ(gold->color(), malayRyJiesuan_view::GetColorBy16(c.goldColor));
        EXPECT_EQ(Active(row->Find("selfFrame")), c.self);
    }
    // A text that is no colour gives white.
    EXPECT_EQ(malayRyJiesuan_view::GetColorBy16("not a colour"), engine::Color::White());
    ASSERT_EQ(bus->Count(eMsg::eFreshUI), 1);
    // The pointer form of any_cast gives null for a payload of another type, which the next
    // assertion reports; the reference form would throw.
    const auto* key = std::any_cast<eMalayRyUI>(&bus->posts.back().second);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, eMalayRyUI::eRankInfoUpdate) << "the rank update is asked for";
}

TEST_F(MalaySettlementTest, ThreePlayersHideTheFourthRow) {
    game::S2CGameSettle s = Round("r1");
    // Removing the last player leaves three entries. The fourth row still exists in the view and
    // has to be switched off.
    s.mutable_players()->RemoveLast();
    Record(Flag::Winner, "r1", s);
    malayRyJiesuan_view* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(Row(board, i))) << i;
    EXPECT_FALSE(Active(Row(board, 3)));
}

TEST_F(MalaySettlementTest, CardsRiseIntoTheRowFromTheLeftOrSqueezedToItsWidth) {
    // The row's card area is 520 wide: 510 usable; a card is 105 x 0.45.
    const float card = 105.f * 0.45f;
    const float usable = 520.f - 10.f;
    struct Case {
        const char* name;
        const char* cards;
        float step;
    };
    // The width of a card is 47.25. Up to ten cards the step is fixed, and ten take 9 x 40 + 47.25
    // = 407.25 of 510. From eleven on the row is filled from edge to edge: eleven get 462.75 / 10
    // = 46.275, wider than 40, and twenty get 462.75 / 19, about 24.4, so that they overlap more.
    const Case cases[] = {
        {"three stand 40 apart", "4C 5C 6C", 40.f},
        {"ten stand 40 apart", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS", 40.f},
        {"eleven fill the width", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS", (usable - card) / 10.f},
        {"twenty fill the width", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH 2H 3H 4H 5H 6H 7H", (usable - card) / 19.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the last board first lets go of its cards; the cases share values such as 4C and
        // AS, and cards are looked up by value below.
        UIManager::Instance().CloseAll();
        Frame();
        game::S2CGameSettle s;
        s.set_boom(1);
        AddPlayer(s, kSelf, Flag::Lost, c.cards).set_point(77);
        Record(Flag::Winner, "", s);
        malayRyJiesuan_view* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        engine::GameObject* area = Row(board, 0)->Find("groupAreaNode/cardsArea/mask");
        const std::vector<int32_t> values = Cards(c.cards);
        const int n = static_cast<int>(values.size());
        ASSERT_EQ(area->childCount(), static_cast<size_t>(n));
        // The lookup returns the card already standing in the row, as the parent check below
        // confirms. It finds the cards in the order of the hand, which the step checks rely on.
        std::vector<engine::RectTransform*> rts;
        for (int32_t v : values)
            rts.push_back(engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr)));
        // Positions count from the middle of the area: 23.625 - 255 = -231.375 for the first card.
        EXPECT_FLOAT_EQ(rts[0]->localPosition().x, card / 2 - usable / 2) << "from the left edge";
        for (int i = 1; i < n; ++i) EXPECT_NEAR(rts[i]->localPosition().x - rts[i - 1]->localPosition().x, c.step, 1e-3);
        if (n > 10) {
            EXPECT_NEAR(rts[n - 1]->localPosition().x + card / 2, usable / 2, 1e-3) << "to the right edge";
        }
        // At opening the cards are already in their final columns but 80 below the row, so the
        // rise changes just their height.
        for (auto* rt : rts) {
            EXPECT_EQ(rt->gameObject()->parent(), area);
            EXPECT_FLOAT_EQ(rt->localPosition().y, -80.f);
            EXPECT_EQ(rt->localScale, glm::vec3(0.45f, 0.45f, 0.f));
        }
        auto* badge = engine::RectTransform::Of(Row(board, 0)->Find("groupAreaNode/cardsArea/totalSorce"));
        EXPECT_EQ(TextAt(badge->gameObject(), "score"), "77");
        // The badge has its text and place from the start and is hidden by its zero scale.
        EXPECT_EQ(badge->localScale, glm::vec3(0.f));
        EXPECT_NEAR(badge->localPosition().x, (rts[0]->localPosition().x + rts[n - 1]->localPosition().x) / 2, 1e-3)
            << "under the middle of the cards";
        EXPECT_FLOAT_EQ(badge->localPosition().y, -40.f);
        // Card i rises from i x 0.1 s for 0.5 s; the badge grows after n x 0.1 s.
        RunFine(0.5 + 0.01, 0.01);
        EXPECT_NEAR(rts[0]->localPosition().y, 0.f, 1e-3);
        // After 0.51 s the first card has arrived. Even with three cards the last one started at
        // 0.2 s and needs until 0.7 s, so it is still on its way.
        EXPECT_LT(rts[n - 1]->localPosition().y, -1.f);
        // In total 0.1 n + 0.71 s have then passed, later than the last card, which arrives at 0.1
        // n + 0.4 s.
        RunFine(static_cast<double>(n) * 0.1 + 0.2, 0.01);
        for (auto* rt : rts) EXPECT_NEAR(rt->localPosition().y, 0.f, 1e-3);
        EXPECT_EQ(badge->localScale, glm::vec3(1.f));
    }
}

TEST_F(MalaySettlementTest, ARowWithoutCardsShowsNoPointBadge) {
    game::S2CGameSettle s;
    AddPlayer(s, "r1", Flag::Winner).set_point(0);
    AddPlayer(s, kSelf, Flag::Lost, "4C 5C").set_point(9);
    Record(Flag::Winner, "r1", s);
    malayRyJiesuan_view* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // One second is plenty for the second row, whose two cards bring its badge out after 0.2 s, so
    // a badge still at zero in the first row is not merely late.
    RunFine(1.0, 0.02);
    auto badge = [&](int row) {
        return engine::RectTransform::Of(Row(board, row)->Find("groupAreaNode/cardsArea/totalSorce"))->localScale;
    };
    EXPECT_EQ(badge(0), glm::vec3(0.f)) << "the winner laid every card";
    EXPECT_EQ(badge(1), glm::vec3(1.f));
}

TEST_F(MalaySettlementTest, CountdownTakesTenStepsThenWaitsForTheNextRound) {
    struct Case {
        const char* name;
        int lua;
        bool tutorial;
        const char* atOnce;
        const char* afterNine;
        bool goesOn;
    };
    // The first step is taken at opening, so 10 shows 9 at once and 0 nine seconds later. The
    // number of steps is fixed and not the last value: from 15 the display goes from 14 to 5, and
    // the board closes all the same.
    const Case cases[] = {
        {"ten", 10, false, "9", "0", true},
        {"fifteen counts down to five", 15, false, "14", "5", true},
        {"in a tutorial the board stays", 10, true, "9", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIManager::Instance().CloseAll();
        Frame();
        // Closing all views took the table with it, so a new one is needed for the check of its
        // waiting sign.
        view = OpenTableView();
        // The sign is switched on by hand, so that the going on to the next round can be seen to
        // hide it.
        view->willBegin_tr->gameObject()->SetActive(true);
        bus->posts.clear();
        // Duration and tutorial flag have to be set before the board opens, since the first number
        // appears at once.
        tables->single->values["RUMMY_500_JIESUAN_TIME"] = c.lua;
        tutorial = c.tutorial;
        Record(Flag::Winner, "r1", Round("r1"));
        malayRyJiesuan_view* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->surplusTimeValue_txt->text(), c.atOnce);
        // The extra 0.05 s puts the check between two steps, so rounding in the clock cannot
        // decide the result.
        RunFine(9.05, 0.05);
        EXPECT_EQ(board->surplusTimeValue_txt->text(), c.afterNine);
        EXPECT_NE(Board(), nullptr);
        EXPECT_EQ(bus->Count(eMsg::eRstHead), 0);
        RunFine(1.0, 0.05);
        // At 10.05 s the board has closed and reset the heads, except in a tutorial, where all
        // three signs of going on must be missing.
        EXPECT_EQ(Board() == nullptr, c.goesOn);
        EXPECT_EQ(bus->Count(eMsg::eRstHead), c.goesOn ? 1 : 0);
        EXPECT_EQ(view->willBegin_tr->gameObject()->activeSelf(), !c.goesOn);
        EXPECT_TRUE(bus->Ints(eMsg::ePlayStage).empty()) << "nothing leaves the table";
    }
}

TEST_F(MalaySettlementTest, BoardButtonsExitOrWaitForTheNextRoundOnce) {
    Record(Flag::Winner, "r1", Round("r1"));
    malayRyJiesuan_view* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // The exit button just asks for stage 5 and leaves the board open, which is why the same board
    // can take the next click.
    Click(board->btnExit_tr);
    EXPECT_EQ(bus->Ints(eMsg::ePlayStage), std::vector<int>{5});
    EXPECT_EQ(SoundCount(2), 1);
    EXPECT_NE(Board(), nullptr) << "the stage closes it";

    Click(board->btnPlayAgain_tr);
    EXPECT_EQ(bus->Count(eMsg::eRstHead), 1);
    // Longer than the ten steps of the countdown, so a countdown still running after the button
    // would have posted a second reset.
    RunFine(11.0, 0.05);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(bus->Count(eMsg::eRstHead), 1) << "the countdown does not go on a second time";
}

TEST_F(MalaySettlementTest, TheBoardTakesTheTablesCardsAndGivesThemBackToThePool) {
    GameObjectPool<MalayRyCardSingleGet>::Init(30);
    RunFine(0.05);
    // Counted before the table card is taken, so this is the number the pool must return to at the
    // end.
    const int idle = GameObjectPool<MalayRyCardSingleGet>::IdleCount();
    // A card on the table before the board: it leaves for the board's rows.
    engine::GameObject* onTable = MalayRyTableCardSingleGet::Instance().GetSingleCard(Card("9D"), nullptr);
    onTable->SetParent(view->tableContent_tr->gameObject());
    Record(Flag::Winner, "r1", Round("r1"));
    malayRyJiesuan_view* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(onTable->parent(), view->tableContent_tr->gameObject());
    RunFine(0.05);
    // The table card is back in the pool by now; if it were still out, nine would be missing.
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle - 8) << "two cards on each of four rows";
    // With about 0.25 s gone the cards are still rising, so this also covers a board closed in the
    // middle of its animation.
    RunFine(0.2);
    UIManager::Instance().CloseView(malayRyJiesuan_view::kViewName, board);
    Frame();
    RunFine(0.05);
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle);
}

TEST_F(MalaySettlementTest, TutorialMarksTheRowWithMostCardsTheLaterOnATie) {
    struct Case {
        const char* name;
        bool tutorial;
        std::vector<const char*> hands;
        int marked;
    };
    // In the second case the counts are 2, 2, 0, 2 and the last row that equals the maximum wins,
    // index 3. The same rule gives index 1 for two empty hands. Outside a tutorial the answer is
    // -1, even with a clear maximum.
    const Case cases[] = {
        {"most cards", true, {"4C", "4D 5D 6D", "2D", "3H"}, 1},
        {"a tie goes to the later", true, {"4C 5C", "2D 3D", "", "6H 7H"}, 3},
        {"no cards at all", true, {"", ""}, 1},
        {"outside a tutorial", false, {"4C 5C", "2D 3D 4D"}, -1},
    };
    const char* roles[] = {kSelf, "r1", "r2", "r3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::S2CGameSettle s;
        for (size_t i = 0; i < c.hands.size(); ++i) AddPlayer(s, roles[i], Flag::Lost, c.hands[i]);
        EXPECT_EQ(malayRyJiesuan_view::GetMarkedRow(s, c.tutorial), c.marked);
    }
}

TEST_F(MalaySettlementTest, TheMarkedRowTellsTheTutorialOnceItsBadgeHasGrown) {
    for (bool inTutorial : {true, false}) {
        SCOPED_TRACE(inTutorial ? "tutorial" : "no tutorial");
        UIManager::Instance().CloseAll();
        Frame();
        // The recorder outlives the loop's first pass, so its posts are cleared before the second
        // is counted.
        bus->posts.clear();
        tutorial = inTutorial;
        game::S2CGameSettle s;
        AddPlayer(s, kSelf, Flag::Lost, "4C");
        // Three cards against one make this second row the marked one.
        AddPlayer(s, "r1", Flag::Lost, "4D 5D 6D");
        Record(Flag::Winner, "", s);
        ASSERT_NE(OpenBoard(), nullptr);
        // Three cards: the badge waits 0.3 s and grows for 0.2 s.
        RunFine(0.45, 0.01);
        // The first row has one card and its badge is full after 0.1 + 0.2 = 0.3 s. No message at
        // 0.45 s therefore also shows that an unmarked row sends none.
        EXPECT_EQ(bus->Count(eMsg::eTutorialTriggerFromLocal), 0);
        RunFine(0.1, 0.01);
        EXPECT_EQ(bus->Count(eMsg::eTutorialTriggerFromLocal), inTutorial ? 1 : 0);
        RunFine(1.0, 0.02);
        // Counted again a second later: the message is sent once and not repeated.
        EXPECT_EQ(bus->Count(eMsg::eTutorialTriggerFromLocal), inTutorial ? 1 : 0);
    }
}

}  // namespace
}  // namespace poke::test
