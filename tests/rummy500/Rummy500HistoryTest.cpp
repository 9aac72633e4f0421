/*
 * Opens the score history page, feeds it score lists and reads back its rows, headers and totals.
 * Opening makes the page post a request, which the bus records. Answer then plays the other side
 * by sending the list as a message, so a test opens the page first and answers second. The page
 * keeps state between answers of one opening, and its open flag is static, so the fixture clears
 * that flag after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/rummy500/rummy500Detail_view.h"
#include "engine/ui/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichText.h"
#include "tests/rummy500/Rummy500BoardFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::BoardScene;

struct Rummy500History : BoardScene {
    std::unique_ptr<test::BoardBus> bus;
    void SetUp() override {
        BoardScene::SetUp();
        bus = std::make_unique<test::BoardBus>(std::vector<eMsg>{eMsg::eR500SendDetail});
    }
    void TearDown() override {
        bus.reset();
        // The flag is static and outlives the page and the scene, so a test that ends with the
        // page open would otherwise hand a true value to the next one.
        rummy500Detail_view::isOpenRummy500Detail = false;
        BoardScene::TearDown();
    }
    // With closeItself the page gets a single true argument, which makes it close by timer;
    // without it the argument list stays empty. The result is null when nothing opened or the
    // opened view has another type.
    rummy500Detail_view* Open(bool closeItself = false) {
        ViewArgs args;
        if (closeItself) args.emplace_back(true);
        auto opened = UI().OpenView(rummy500Detail_view::kName, false, args);
        return opened ? dynamic_cast<rummy500Detail_view*>(*opened) : nullptr;
    }
    // Players are added in the order given, and the tests rely on the rows following that order.
    // An empty round list still adds the player, with a name and no scores.
    static void Answer(const std::vector<std::pair<std::string, std::vector<int32_t>>>& players) {
        game::Rummy500ScoreList list;
        for (const auto& [name, rounds] : players) {
            auto* p = list.add_perplayerscoreitems();
            p->set_playername(name);
            for (int32_t v : rounds) p->add_scorelist(v);
        }
        MsgMgr::Instance().SendMsg(0, eMsg::eR500ReapDetail, list);
    }
    // Cells are numbered from 1 in the row, while TextItem is indexed from 0: the cell for k
    // belongs under the header TextItem[k - 1].
    static std::string Cell(engine::GameObject* row, int k) { return Text(row, "point" + std::to_string(k)); }
};

TEST_F(Rummy500History, EachOpeningAsksForTheListAndSevenRoundsShowTheLatestFive) {
    rummy500Detail_view* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(rummy500Detail_view::isOpenRummy500Detail);
    EXPECT_EQ(bus->Count(eMsg::eR500SendDetail), 1);
    // Ann's score in a round equals the round number, so one formula covers headers and cells: 8 -
    // k runs from 7 at k = 1 down to 3 at k = 5. Rounds 1 and 2 fall outside the five columns.
    Answer({{"ann", {1, 2, 3, 4, 5, 6, 7}}, {"Me", {10, 20, 30, 40, 50, 60, 70}}});
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Text(view->TextItem[static_cast<size_t>(k - 1)]), "eng:MES_GAME_18 " + std::to_string(8 - k));
    engine::GameObject* ann = view->playerItem[0];
    engine::GameObject* me = view->playerItem[1];
    EXPECT_TRUE(Active(ann));
    EXPECT_TRUE(Active(me));
    EXPECT_FALSE(Active(view->playerItem[2])) << "two players, two rows";
    EXPECT_FALSE(Active(view->playerItem[3]));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cell(ann, k), std::to_string(8 - k)) << "the latest round first";
    // The total counts all seven rounds; the leader's name and total are coloured.
    EXPECT_EQ(Text(me, "total"), "<color=#fea43a>280</color>");
    EXPECT_EQ(Text(me, "name"), "<color=#fea43a>Me</color>");
    EXPECT_EQ(Text(ann, "total"), "28");
    // "Me" is both the leader and the own row here. The two marks stay apart because the lead is
    // shown by colour tags in the texts and the own row by the colour of its Image.
    EXPECT_EQ(me->GetComponent<engine::Image>()->color(), rummy500Detail_view::GetColorBy16("#bf915a"))
        << "the own row is tinted";
    EXPECT_NE(ann->GetComponent<engine::Image>()->color(), rummy500Detail_view::GetColorBy16("#bf915a"));
}

// Players without rounds still get their rows with a total of 0; what disappears are the five
// headers and the five cells of a row.
TEST_F(Rummy500History, BeforeTheFirstRoundEndsEveryHeaderAndCellIsHidden) {
    rummy500Detail_view* view = Open();
    ASSERT_NE(view, nullptr);
    Answer({{"ann", {}}, {"Me", {}}});
    for (engine::Text* header : view->TextItem) EXPECT_FALSE(Active(header->gameObject()));
    for (engine::GameObject* row : {view->playerItem[0], view->playerItem[1]}) {
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Active(row, "point" + std::to_string(k)));
        // Tags are stripped because a leader may be marked even at zero, and this test is about
        // the number alone.
        EXPECT_EQ(engine::RichText::StripTags(Text(row, "total")), "0");
    }
}

// Ann has 30 + 20 = 50 and bob 20 + 30 = 50, so an equal total must not take the lead from the
// player listed earlier.
TEST_F(Rummy500History, ATieKeepsTheFirstLeaderAndTwoRoundsShowTwoCells) {
    rummy500Detail_view* view = Open();
    ASSERT_NE(view, nullptr);
    Answer({{"ann", {30, 20}}, {"bob", {20, 30}}, {"cy", {5}}});
    EXPECT_EQ(Text(view->playerItem[0], "name"), "<color=#fea43a>ann</color>");
    EXPECT_EQ(Text(view->playerItem[1], "name"), "bob");
    // The longest round list sets the number of headers: two rounds show TextItem[0] and
    // TextItem[1], even though cy has one round.
    EXPECT_TRUE(Active(view->TextItem[1]->gameObject()));
    EXPECT_FALSE(Active(view->TextItem[2]->gameObject()));
    EXPECT_EQ(Cell(view->playerItem[0], 1), "20");
    EXPECT_EQ(Cell(view->playerItem[0], 2), "30");
    EXPECT_FALSE(Active(view->playerItem[2], "point2")) << "a player with one round shows one cell";
    // A later answer of the same opening keeps the leader unless beaten.
    Answer({{"ann", {30, 20}}, {"bob", {20, 30, 1}}});
    // Bob now has 20 + 30 + 1 = 51 against ann's 50, and a lead of one point is enough to change
    // the leader.
    EXPECT_EQ(Text(view->playerItem[1], "name"), "<color=#fea43a>bob</color>");
}

// Twelve units fit; a longer name keeps at most ten units and gets three dots. With nine letters
// before the smile, the tenth unit would be half of the pair, so nine are kept; with eight letters
// the pair ends exactly at ten and stays. The last name has nine bytes but three units, so
// counting bytes would give a wrong length.
TEST_F(Rummy500History, NamesAreCutByUtf16UnitsAndShownAsTyped) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklm", "abcdefghij..."},
        {"abcdefghi" + smile + "xy", "abcdefghi..."},  // the cut never splits the character
        {"abcdefgh" + smile + "xyz", "abcdefgh" + smile + "..."},
        {"\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C", "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C"},
    };
    for (const Case& c : cases) EXPECT_EQ(rummy500Detail_view::CalcPlayerName(c.name), c.shown) << c.name;

    rummy500Detail_view* view = Open();
    ASSERT_NE(view, nullptr);
    Answer({{"<b>Ann</b>", {5}}, {"bob", {1}}});
    engine::Text* name = view->playerItem[0]->Find("name")->GetComponent<engine::Text>();
    // Ann leads with 5 to 1, so her name is wrapped in a colour tag. Stripping removes that
    // wrapper, and the typed b tags survive only if the page kept them from being read as markup.
    EXPECT_EQ(engine::RichText::StripTags(name->text()), "<b>Ann</b>") << "the name's own tags show as typed";
}

TEST_F(Rummy500History, FivePlayersShowTheFirstFourAndNoneHideEveryHeader) {
    test::LogCapture log;
    rummy500Detail_view* view = Open();
    ASSERT_NE(view, nullptr);
    // The fifth player has the highest total, 50, yet gets no row. The name in the fourth row is
    // therefore plain "d", without the leader's colour.
    Answer({{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}, {"e", {50}}});
    for (engine::GameObject* row : view->playerItem) EXPECT_TRUE(Active(row));
    EXPECT_EQ(Text(view->playerItem[3], "name"), "d");
    EXPECT_EQ(log.Count("row 5 of 5 left out"), 1);
    // An empty list has to undo what the previous answer showed, not just leave the rows alone.
    Answer({});
    for (engine::GameObject* row : view->playerItem) EXPECT_FALSE(Active(row));
    for (engine::Text* header : view->TextItem) EXPECT_FALSE(Active(header->gameObject()));
}

TEST_F(Rummy500History, OpenedByTheMatchItClosesItselfAfterTwoSecondsAndTheCloseTapClosesToo) {
    rummy500Detail_view* view = Open(true);
    ASSERT_NE(view, nullptr);
    // The checks stand on both sides of the two-second limit: 1.8 s is before it and 2.8 s after
    // it.
    Run(1.8);
    EXPECT_NE(Showing<rummy500Detail_view>(), nullptr);
    Run(1.0);
    EXPECT_FALSE(rummy500Detail_view::isOpenRummy500Detail);
    EXPECT_EQ(SoundCount(rummy500Detail_view::kCloseSound), 1);
    // The open flag and the sound are checked first; this extra second lets the closing finish
    // before the page has to be gone.
    Run(1.0);
    EXPECT_EQ(Showing<rummy500Detail_view>(), nullptr);

    view = Open();
    ASSERT_NE(view, nullptr);
    // Three seconds is past the limit of the self-closing case, so a timer started by mistake
    // would show here.
    Run(3.0);
    EXPECT_NE(Showing<rummy500Detail_view>(), nullptr) << "opened by the button it stays";
    ASSERT_NE(view->icon_close_tr, nullptr);
    auto* button = view->icon_close_tr->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    Run(1.0);
    EXPECT_EQ(Showing<rummy500Detail_view>(), nullptr);
    EXPECT_EQ(bus->Count(eMsg::eR500SendDetail), 2) << "each opening asks again";
}

}  // namespace
}  // namespace poke
