// The hold'em table view on the repository's template: its nodes, the heads, the bet labels, the common
// buttons, and what a template that lacks a node does to the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/HelpPageEntry.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/GameObjectPool.h"
#include "client/localserver/LocalServerWeb.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasHandTable.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasViewFixture.h"

namespace poke::test {
namespace {

using TexasView = TexasViewTable;

// The same three ids fill the first hand and the next-hand message, so "b" on seat 1 can be looked
// up by id and by head after the view is rebuilt.
std::vector<game::GamePlayer> ThreeSeats() {
    return {TexasTable::Seat(kSelf, 0), TexasTable::Seat("b", 1), TexasTable::Seat("c", 2)};
}

// Calls the listener directly, with no hit test, so it proves what the click does and not that the
// node can be reached. The assert ends only this helper: after a failure the calling test runs on,
// so callers check the click's effect themselves.
void ClickOn(engine::GameObject* node) {
    engine::PointerEventData data;
    ASSERT_NE(node->GetComponent<EventListener>(), nullptr) << node->name();
    node->GetComponent<EventListener>()->OnPointerClick(data);
}

// The log capture starts before Enter(), so the last loop also covers lines written while the view
// is being built.
TEST_F(TexasView, IsTheDataViewWithEveryNodeAndFiveHeadsBeforeTheOthersBind) {
    test::LogCapture log;
    Enter();
    poker_view* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsMade());
    EXPECT_EQ(viewCreated, 1);
    // The heads are announced once for the whole set of five, not once per head.
    EXPECT_EQ(headsCreated, 1);
    for (int i = 0; i < 10; ++i) {
        // Two cards share one deal node, hence i / 2: card 7 is looked up as
        // deal3_tr/dealCard7/card7_tr.
        const std::string path = "deal" + std::to_string(i / 2) + "_tr/dealCard" + std::to_string(i) + "/card" +
                                 std::to_string(i) + "_tr";
        EXPECT_EQ(view->GetDealCard(i), view->gameObject()->Find(path)) << i;
    }
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(view->GetDeskCardPos(s)->gameObject(), view->gameObject()->Find("cards/DeskCard" + std::to_string(s) + "_tr"));
        EXPECT_EQ(view->GetSettleCardTxt(s)->gameObject()->parent(), view->GetSettleCard(s)->gameObject());
        const poker_view::HeadUIData* head = view->GetHeadUi(s);
        ASSERT_NE(head, nullptr) << s;
        EXPECT_EQ(head->mObject->parent(), view->GetHead(s)->gameObject()) << "the head sits on its anchor";
        EXPECT_EQ(engine::RectTransform::Of(head->mObject.Get())->localScale, glm::vec3(1.f));
        EXPECT_TRUE(head->mHead && head->mCoinControl && head->mCoinTxt && head->mBar && head->mTimeImg &&
                    head->mFold && head->mObserver && head->mRobot)
            << s;
        EXPECT_EQ(view->GetHeadBar(s), head->mBar->gameObject());
        // GetHeadIdx undoes GetHead: it takes the anchor's object and gives back the seat. Any
        // other node, and null, give -1, as checked below.
        EXPECT_EQ(view->GetHeadIdx(view->GetHead(s)->gameObject()), s);
    }
    for (int k = 0; k < 4; ++k) EXPECT_NE(view->GetSubCardTxt(k), nullptr);
    EXPECT_EQ(view->GetHeadIdx(view->commonBtns_tr->gameObject()), -1);
    EXPECT_EQ(view->GetHeadIdx(nullptr), -1);
    EXPECT_EQ(view->GetPotNode(), view->betTotal1_tr->gameObject());
    EXPECT_FALSE(view->IsAutoDisable());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("failed to find"), std::string::npos) << line.text;
}

// The next-round message carries the full player list, and the new view stands after one more
// frame. The old view's pointer is kept for its address alone and is not read after that frame.
TEST_F(TexasView, EachHandGetsAFreshViewThatAnnouncesItselfAgain) {
    SeatedWithView(ThreeSeats());
    poker_view* first = View();
    ASSERT_NE(first, nullptr);
    game::PrepareNextRound next;
    for (const auto& p : ThreeSeats()) *next.add_players() = p;
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    poker_view* second = View();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(viewCreated, 2);
    EXPECT_EQ(headsCreated, 2);
    // The next hand's players are on their heads as soon as the heads exist.
    ASSERT_NE(Record("b"), nullptr);
    EXPECT_FALSE(second->GetHeadUi(1)->mCoinTxt->text().empty());
}

// Follows two labels of seat 2 through the cache: taken, used, given back, taken again.
// GetTurnState hands out a copy of the template label, and CacheTurnState takes it back for that
// seat.
TEST_F(TexasView, BetLabelsAreCopiedOncePerSeatAndReusedLastInFirstOut) {
    Enter();
    poker_view* view = View();
    ASSERT_NE(view, nullptr);
    engine::GameObject* tmpl = view->turnNumber2_tr->gameObject();
    // The template's own position is the mark that a reused label must be back on.
    const glm::vec3 home = view->turnNumber2_tr->localPosition();
    engine::GameObject* a = view->GetTurnState(2);
    engine::GameObject* b = view->GetTurnState(2);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, tmpl);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), tmpl->parent()) << "beside the template label";
    ASSERT_NE(poker_view::TurnState(a).mTurnState.Get(), nullptr) << "its action text came along";

    // Leaves label a as a played street might: shown, moved by (90, 40) and faded to alpha 0.
    // Without the clean-up in the cache, the next bet would start invisible or in the wrong place.
    a->SetActive(true);
    engine::RectTransform::Of(a)->SetLocalPosition(home + glm::vec3(90.f, 40.f, 0.f));
    a->GetComponent<engine::CanvasGroup>()->alpha = 0.f;
    // b goes in first and a second, so a lies on top and must come out before b.
    view->CacheTurnState(2, b);
    view->CacheTurnState(2, a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_EQ(view->GetTurnState(2), a) << "the last given back comes first";
    EXPECT_FALSE(a->activeSelf()) << "taken again as it was left";
    EXPECT_EQ(engine::RectTransform::Of(a)->localPosition(), home);
    EXPECT_EQ(view->GetTurnState(2), b);
    // Both a and b are out again here, so the cache for seat 2 is empty and a third label has to
    // be made.
    EXPECT_NE(view->GetTurnState(2), a) << "an empty cache makes a new one";
    // A label given back twice is kept once, so two streets never share it.
    view->CacheTurnState(2, a);
    view->CacheTurnState(2, a);
    EXPECT_EQ(view->GetTurnState(2), a);
    // Had the second give-back been stored as well, this call would return a while the line above
    // already holds it.
    EXPECT_NE(view->GetTurnState(2), a);

    // A label without its amount text is not kept; no seat outside 0..4.
    engine::GameObject* bare = world.CreateObject("bare", view->gameObject());
    view->CacheTurnState(3, bare);
    EXPECT_NE(view->GetTurnState(3), bare);
    EXPECT_EQ(view->GetTurnState(5), nullptr);
    EXPECT_EQ(view->GetTurnState(-1), nullptr);
}

TEST_F(TexasView, CommonButtonsUseTheCatcherAndHelpOpensTheRulesTab) {
    Enter();
    poker_view* view = View();
    ASSERT_NE(view, nullptr);
    GameCommonBtn* btn = view->GetCommonBtn();
    ASSERT_NE(btn, nullptr);
    ASSERT_NE(btn->GetTranseClick(), nullptr);
    EXPECT_EQ(btn->GetTranseClick()->gameObject(), view->TopEv_tr->gameObject());
    // The odds and own-type displays reach the same view and catcher.
    EXPECT_EQ(TexasHandTable::ViewNode("commonBtns_tr/TopEv_tr"), view->TopEv_tr->gameObject());
    EXPECT_EQ(TexasHandTable::PressCatcher(), btn->GetTranseClick());

    // Forgets the views opened on entering, so the count below belongs to this click alone.
    OpenedViews().clear();
    ClickOn(view->btnHelp_tr->gameObject());
    ASSERT_EQ(OpenedCount("help_view"), 1);
    EXPECT_TRUE(OpenedViews().back().args.empty());
    // The page to show travels in these two static values and not in the view's arguments, which
    // is why the arguments are empty.
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, 0);
    EXPECT_EQ(HelpPageEntry::rulesIndex, 6);
    // The indexes are static and would otherwise carry over into later tests.
    HelpPageEntry::Reset();
}

// The pool's maker is replaced by bare cards that have just the child the display touches. The
// highlight is switched by scale: 1 is lit, 0 is out.
TEST_F(TexasView, TheOwnTypeDisplayLightsTheTablesCardObjects) {
    GameObjectPool<TexasCardSingleGet>::SetPool(
        [this] {
            auto* card = world.CreateObject("texas_card");
            card->AddComponent<engine::RectTransform>();
            // Starts at scale 0, so a scale of 1 later can only come from LightCards.
            world.CreateObject("highLight", card)->AddComponent<engine::RectTransform>()->localScale = glm::vec3(0.f);
            return card;
        },
        [](engine::GameObject* ob) { ob->SetActive(false); });
    Enter();
    engine::GameObject* lit = TexasCardSingleGet::Instance().GetSingleCard(0x1a, nullptr);
    engine::GameObject* other = TexasCardSingleGet::Instance().GetSingleCard(0x2b, nullptr);
    // The keys are card values: 0x1a is listed and lights up, 0x2b is not and stays dark.
    const std::unordered_map<int32_t, int32_t> cards{{0x1a, 1}};
    TexasHandTable::LightCards(&cards);
    EXPECT_EQ(engine::RectTransform::Of(lit->Find("highLight"))->localScale.x, 1.f);
    EXPECT_NE(engine::RectTransform::Of(other->Find("highLight"))->localScale.x, 1.f);
    // A null map means no cards to light, and it puts out the one lit before.
    TexasHandTable::LightCards(nullptr);
    EXPECT_EQ(engine::RectTransform::Of(lit->Find("highLight"))->localScale.x, 0.f);
}

// The template source gives null for every name, so the page cannot be built. The call has to come
// back normally and leave a log line naming the view.
TEST_F(TexasView, WithoutHelpViewTheHelpButtonOnlyLogs) {
    UIManager::SetTemplateSource([](const std::string&) -> engine::GameObject* { return nullptr; });
    test::LogCapture log;
    // 0 and 6 are the same page indexes that the help button sets.
    poker_view::OpenAssignedPage(0, 6);
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.text.find("help_view") != std::string::npos;
    EXPECT_TRUE(logged);
}

// One broken template: the node paths taken out of it, each expected in the log, and whether the
// head template is withheld.
struct MissingRow {
    const char* name;
    std::vector<std::string> drop;
    bool noHead;
};
// Lets GoogleTest print a row by its name in failure messages instead of by its raw bytes.
void PrintTo(const MissingRow& row, std::ostream* os) { *os << row.name; }

class TexasViewMissing : public TexasViewTable, public ::testing::WithParamInterface<MissingRow> {};

// The quit waits for the frame after Enter(), so that the entry flow can finish its connect on a
// table that still exists. The checks before and after Frame() pin that order.
TEST_P(TexasViewMissing, IsNotMadeLogsEachPathAndQuitsOnTheNextFrame) {
    const MissingRow& row = GetParam();
    // Has to be set before Enter(), which builds the view from the template.
    dropPaths = {row.drop.begin(), row.drop.end()};
    noHeadTemplate = row.noHead;
    test::LogCapture log;
    Enter();
    EXPECT_EQ(View(), nullptr) << "no view for the systems to bind";
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 0) << "not yet: the entry's connect comes first";
    // The row without a head template drops no path, so the loop has nothing to look for there.
    for (const std::string& path : row.drop) {
        bool logged = false;
        for (const auto& line : log.Lines()) logged = logged || line.text.find(path) != std::string::npos;
        EXPECT_TRUE(logged) << path;
    }
    EXPECT_EQ(headsCreated, 0);
    Frame();
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_TRUE(Data()->mIsQuit);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    // A further frame shows that the quit is not repeated.
    Frame();
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TexasViewMissing,
    ::testing::Values(MissingRow{"onePath", {"commonBtns_tr/robot_tr/robotBtn_tr"}, false},
                      MissingRow{"twoPaths", {"cards/DeskCard3_tr", "turnNumber/betTotal1_tr/bet/betTotalNum1_txt"}, false},
                      MissingRow{"noHeadTemplate", {}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// An in-process server that writes down what reaches it.
struct HeardServer : ILocalServer {
    std::vector<eMsgId> ids;
    // Notes the id and answers nothing, so the table gets no enter reply from this server.
    void Client2Server(const std::string&, eMsgId ms, const google::protobuf::Message*) override { ids.push_back(ms); }
};

TEST_F(TexasView, AMissingNodeOverTheLocalServerQuitsBeforeTheEnter) {
    UseBuiltinContent();
    // The setting lives in a table of the Lua content, so the content has to be loaded first. A
    // value above 0 selects the in-process link.
    auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = 1");
    ASSERT_TRUE(ran.ok()) << ran.error().message;
    HeardServer server;
    TexasWeb::SetLocalServerSource([&server]() -> ILocalServer* { return &server; });
    dropPaths = {"selfCards_tr"};
    TexasEntry entry;
    std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
    enter::WarpEntry::EnterGame(entry, *web);
    // Drops the entry flow's handle, as the real flow does once it has connected.
    web.reset();
    EXPECT_EQ(View(), nullptr);
    // Ten frames of 0.02 s make 0.2 s, well past the 0.03 s the in-process link takes to open. An
    // enter request from a table still running would have arrived by then.
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    for (eMsgId id : server.ids) EXPECT_NE(id, eMsgId::CMD_C2S_GAME_ENTER) << "no enter: the table had quit";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    // The loader is shared by the whole process, so it is cleared before the next test.
    LuaAssets::SetLoader(nullptr);
}

}  // namespace
}  // namespace poke::test
