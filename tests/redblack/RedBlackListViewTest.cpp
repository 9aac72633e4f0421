// The other-players list on its real template at the table: the panel grows
// in, both closers click and close, the rows come one every 0.03 s with the
// marks, the ranks and the names as typed; closing mid-build and a second
// list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightBtnListenerSystem.h"
#include "client/redblack/rb_list_view.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackTaps.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

game::PerPlayerInfo Player(const std::string& name, int32_t bet, int32_t gold = 10000, int32_t wins = 3) {
    game::PerPlayerInfo p;
    p.mutable_headinfo()->set_icon(4);
    p.set_playername(name);
    p.set_goldnum(gold);
    p.set_recentbetgoldnum(bet);
    p.set_recentwinroundnum(wins);
    return p;
}

// The top winner, the richest, then `bets` more players, biggest bet first.
game::BlackRedOtherPlayerList List(int bets, const std::string& tag = "p") {
    // Bets fall by one per player from 1500000 (p0 has 1500000, p1 has 1499999), so the order is
    // strict and has no ties. The reply yields bets + 2 rows, because the winner and the richest
    // are set apart from the bet list.
    game::BlackRedOtherPlayerList list;
    *list.mutable_topwinplayer() = Player(tag + "-winner", 200);
    *list.mutable_toprichplayer() = Player(tag + "-rich", 100, 2000000);
    for (int i = 0; i < bets; ++i) *list.add_playerbetlist() = Player(tag + std::to_string(i), 1500000 - i);
    return list;
}

// Runs the list against its prefab file while the table comes from the fixture's own view. Tests
// open the list with Open(), feed it with Reply() and then advance time with Step() or Run() to
// let rows appear.
class ListView : public RedBlackViewFixture {
protected:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        // The source is installed before Enter(), so the views opened on entering already come
        // from it. Names it doesn't single out get a bare canvas object, enough to be shown
        // without a prefab.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (name == rb_list_view::kViewName) return ListTemplate();
            if (name == red_black_view::kViewName) return TableView();
            if (name == "top_view") return nullptr;
            auto* go = engine::World::Instance().CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });
        engine::World::Instance().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Enter();
        PushShow(Show({"a"}, {"b"}));
        Frame();
    }
    static engine::GameObject* ListTemplate() {
        // The path is relative, so the tests must run from the directory that holds assets. A file
        // that can't be opened or parsed gives null.
        std::ifstream in("assets/client_res/prefab/ui/rb_list_view.prefab");
        if (!in) return nullptr;
        std::stringstream text;
        text << in.rdbuf();
        auto json = engine::Template::Parse(text.str(), rb_list_view::kViewName);
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    }
    // Opened as the others' head opens it.
    rb_list_view* Open() {
        // The list is taken from the back of the pop-up stack. The result is null if the stack is
        // empty or another view is on top; EXPECT_NE doesn't stop the test, so callers assert on
        // it again before using the pointer.
        Tap(View()->head7_tr->gameObject());
        Frame();
        auto* list = dynamic_cast<rb_list_view*>(UIManager::Instance().PopViews().empty()
                                                     ? nullptr
                                                     : UIManager::Instance().PopViews().back());
        EXPECT_NE(list, nullptr);
        return list;
    }
    // The list's reply, dispatched in a frame short enough not to reach the first row.
    void Reply(const game::BlackRedOtherPlayerList& list) {
        Wire()->Push(eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, list);
        engine::Engine::Instance().Step(0.001);
    }
    static void Step(double seconds) {
        // Time advances in slices of at most 5 ms, so row timing can be checked more finely than
        // one big step allows: 0.012 s runs as 0.005, 0.005 and 0.002. The 1e-9 bound drops the
        // rounding remainder left by repeated subtraction.
        for (; seconds > 1e-9; seconds -= 0.005) engine::Engine::Instance().Step(std::min(seconds, 0.005));
    }
    static std::vector<engine::GameObject*> Rows(rb_list_view* list) {
        std::vector<engine::GameObject*> rows;
        engine::GameObject* content = list->SVContent_tr->gameObject();
        for (size_t i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i));
        return rows;
    }
    static engine::Text* TextOf(engine::GameObject* row, const char* child) {
        return row->Find(child)->GetComponent<engine::Text>();
    }
    static bool MarkShown(engine::GameObject* row, const char* child) {
        // A mark counts as shown only with both full scale and plain white colour, so hiding it
        // through either one is enough to read as false.
        engine::GameObject* mark = row->Find(child);
        return engine::RectTransform::Of(mark)->localScale.x == 1.f &&
               mark->GetComponent<engine::Image>()->color() == engine::Color::White();
    }
};

TEST_F(ListView, ThePanelGrowsInAndEitherCloserClicksAndCloses) {
    for (const char* closer : {"back_tr", "Root_tr/close_tr"}) {
        rb_list_view* list = Open();
        ASSERT_NE(list, nullptr);
        engine::RectTransform* panel = list->Root_tr;
        // Takes off the frame Open() has already run and 10 ms of margin, so the check lands just
        // before the growth begins.
        Step(0.1 - kFrame - 0.01);
        EXPECT_EQ(panel->localScale.x, 0.f) << closer << ": it starts at 0.1 s";
        Run(0.6);
        EXPECT_FLOAT_EQ(panel->localScale.x, 1.f) << closer;
        // The handle is taken while the list is alive. After the tap the raw pointer may dangle,
        // so the later check tests the handle first and only then asks whether the view is
        // present.
        engine::Handle<rb_list_view> held(list);
        const int clicks = sounds->Count(rb_list_view::kClickSound);
        engine::GameObject* node = list->gameObject()->Find(closer);
        // The backdrop's middle lies under the panel: it is pressed near a corner.
        Tap(node, std::string(closer) == "back_tr" ? glm::vec2(0.02f, 0.02f) : glm::vec2(0.5f, 0.5f));
        Frame();
        EXPECT_EQ(sounds->Count(rb_list_view::kClickSound) - clicks, 1) << closer;
        EXPECT_FALSE(held && UIBase::IsPresent(held.Get())) << closer;
        EXPECT_TRUE(UIManager::Instance().PopViews().empty()) << closer;
    }
}

TEST_F(ListView, TwoEntriesShowTheMarkedRowsAndMoreShowRanksFromThree) {
    // The number of rank strings is also the expected row count, bets + 2. An empty string means
    // the rank text isn't checked; the first two rows are told apart by their marks, and row index
    // 2 reads NO.3.
    struct Case {
        int bets;
        std::vector<std::string> ranks;
    } cases[] = {{0, {"", ""}}, {3, {"", "", "NO.3", "NO.4", "NO.5"}}};
    for (const Case& c : cases) {
        rb_list_view* list = Open();
        ASSERT_NE(list, nullptr);
        Reply(List(c.bets));
        Run(0.5);
        const std::vector<engine::GameObject*> rows = Rows(list);
        ASSERT_EQ(rows.size(), c.ranks.size()) << c.bets;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(MarkShown(rows[i], "mostWin"), i == 0) << c.bets << " row " << i;
            EXPECT_EQ(MarkShown(rows[i], "mostCoin"), i == 1) << c.bets << " row " << i;
            if (!c.ranks[i].empty()) {
                EXPECT_EQ(TextOf(rows[i], "rank_txt")->text(), c.ranks[i]) << i;
            }
            EXPECT_TRUE(rows[i]->activeSelf()) << i;
        }
        // The sample numbers cover the short and the grouped form: 2000000 reads 2M and 1500000
        // reads 1.5M, while 10000 stays below the shortening and reads 10,000.
        EXPECT_EQ(TextOf(rows[1], "coin_txt")->text(), "2M");
        EXPECT_EQ(TextOf(rows[1], "bet_txt")->text(), "100");
        EXPECT_EQ(TextOf(rows[0], "win_txt")->text(), "3");
        if (c.bets > 0) {
            EXPECT_EQ(TextOf(rows[2], "bet_txt")->text(), "1.5M");
            EXPECT_EQ(TextOf(rows[2], "coin_txt")->text(), "10,000");
        }
        // Closed here so that the next case opens a list of its own instead of meeting this one.
        list->CloseSelf();
        Frame();
    }
}

// Peer text: a name is shown as typed, tags and all.
TEST_F(ListView, ANameShowsAsTypedNeverAsMarkup) {
    rb_list_view* list = Open();
    ASSERT_NE(list, nullptr);
    game::BlackRedOtherPlayerList reply = List(0);
    reply.mutable_topwinplayer()->set_playername("<color=red>Eve</color>");
    Reply(reply);
    Run(0.2);
    // 0.2 s is well past the first row's 0.03 s; if no row came, at(0) throws and the test fails
    // rather than reading out of range.
    engine::Text* name = TextOf(Rows(list).at(0), "name_txt");
    EXPECT_EQ(name->text(), "<color=red>Eve</color>");
    EXPECT_FALSE(name->supportRichText());
}

TEST_F(ListView, RowsComeOneEveryThreeHundredthsOfASecond) {
    rb_list_view* list = Open();
    ASSERT_NE(list, nullptr);
    Reply(List(3));
    // The times sit 5 ms either side of multiples of 0.03 s: no row at 0.025 and one at 0.035,
    // four at 0.145 and five at 0.155. The last mark shows that nothing follows the fifth row.
    const struct {
        double at;
        size_t rows;
    } marks[] = {{0.025, 0}, {0.035, 1}, {0.055, 1}, {0.065, 2}, {0.145, 4}, {0.155, 5}, {0.5, 5}};
    // Reply() has already stepped 1 ms, so the clock starts there and each step covers only the
    // difference to the next mark.
    double now = 0.001;
    for (const auto& m : marks) {
        Step(m.at - now);
        now = m.at;
        EXPECT_EQ(Rows(list).size(), m.rows) << "at " << m.at << " s";
    }
    EXPECT_FALSE(list->Building());
}

// Closing mid-build stops the sequence: no row is added anywhere afterwards.
TEST_F(ListView, ClosingWhileRowsAreAddedStopsThem) {
    rb_list_view* list = Open();
    ASSERT_NE(list, nullptr);
    Reply(List(5));
    // With Reply()'s 1 ms this is 0.071 s: rows came at 0.03 and 0.06, and the third is due at
    // 0.09, so the close falls between two rows with five still to come.
    Step(0.07);
    ASSERT_EQ(Rows(list).size(), 2u);
    list->CloseSelf();
    Frame();
    // Counted after the frame that follows the close, so the list's own removal is not part of the
    // comparison. A row added under any parent would raise the count.
    const size_t objects = engine::World::Instance().ObjectCount();
    Run(0.5);
    EXPECT_EQ(engine::World::Instance().ObjectCount(), objects);
    // The list's reply after the close reaches no view.
    Reply(List(2));
    Run(0.2);
    EXPECT_EQ(engine::World::Instance().ObjectCount(), objects);
}

// A second list mid-build starts again: only its rows remain.
TEST_F(ListView, ASecondListLeavesOnlyItsRows) {
    rb_list_view* list = Open();
    ASSERT_NE(list, nullptr);
    Reply(List(5, "first"));
    // At 0.101 s three of the seven rows are in, so the second list arrives while the first is
    // still being built.
    Step(0.1);
    ASSERT_EQ(Rows(list).size(), 3u);
    Reply(List(1, "second"));
    // Only 1 ms has passed since the second reply, so the old rows must go when the list arrives
    // and not when its first new row does.
    EXPECT_TRUE(Rows(list).empty()) << "every row goes at once";
    Run(0.5);
    const std::vector<engine::GameObject*> rows = Rows(list);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> names = {"second-winner", "second-rich", "second0"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(TextOf(rows[i], "name_txt")->text(), names[i]);
    // An empty list changes nothing.
    Table()->mPlayerList.clear();
    // Posted straight on the bus, because a reply from the wire would refill the list that was
    // just cleared.
    Post(eMsg::eRBPlayerListBack);
    Run(0.2);
    EXPECT_EQ(Rows(list).size(), 3u);
}

}  // namespace
}  // namespace poke::test
