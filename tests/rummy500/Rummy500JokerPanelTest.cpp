// The joker panel on the table view: when it chooses at once, the rows it
// shows, the row click and the meld message that follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/cards/RummyEmptyLinked.h"
#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/core/MsgMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/JokerSelectDetail.h"
#include "client/table/CardSingleGet.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500ViewScene.h"

namespace poke::test {
namespace {

// Parents come before their children, because a part is created under a parent that is looked up
// by path.
const char* const kPanelPaths[] = {"jokerChoseBg",           "jokerChoseBg/jokerNode",  "jokerChoseBg/jokerNode/card0",
                                   "jokerChoseBg/jokerNode/card1", "jokerChoseBg/chose_0", "jokerChoseBg/chose_1",
                                   "jokerChoseBg/chose_2"};

// Holds the table view, the joker panel bound to its jokerChose_tr object and a log of the three
// messages a choice can cause. Tests either pass lists to InitData by hand or take the ones the
// table model worked out for a selection.
class Rummy500JokerPanel : public Rummy500ViewScene {
protected:
    rummy500_view* view = nullptr;
    JokerSelectDetail* panel = nullptr;
    std::unique_ptr<TableBus> log;
    TableBus& bus() const { return *log; }

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        log = std::make_unique<TableBus>(
            std::vector<eMsg>{eMsg::eGameNetMsgSend, eMsg::eNoticeJokerResult, eMsg::eCloseJokerSelectUi});
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->jokerChose_tr, nullptr);
        // The missing parts must be in place before Get, since the panel binds the children it
        // finds.
        AddMissingPanelParts(view->jokerChose_tr->gameObject());
        panel = JokerSelectDetail::Get(view->jokerChose_tr->gameObject());
        ASSERT_NE(panel, nullptr);
    }
    // The rows and card places the panel binds, where the template lacks them.
    void AddMissingPanelParts(engine::GameObject* root) {
        // Creates the last segment of the path under its parent: "jokerChoseBg/jokerNode/card0"
        // becomes card0 under jokerChoseBg/jokerNode. A path without a slash goes directly under
        // the root, and a part that already exists is left untouched.
        auto make = [&](const std::string& path) {
            if (root->Find(path) != nullptr) return;
            const auto slash = path.rfind('/');
            engine::GameObject* parent = slash == std::string::npos ? root : root->Find(path.substr(0, slash));
            auto* ob = world.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
            ob->AddComponent<engine::RectTransform>();
        };
        for (const char* path : kPanelPaths) make(path);
        for (int r = 0; r < 3; ++r)
            for (int p = 0; p < 2; ++p) {
                const std::string place = "jokerChoseBg/chose_" + std::to_string(r) + "/card" + std::to_string(p);
                make(place);
                // An Image is added just to a Card made here; one that came with the template
                // keeps its own components.
                if (root->Find(place + "/Card") == nullptr) {
                    make(place + "/Card");
                    root->Find(place + "/Card")->AddComponent<engine::Image>();
                }
            }
    }
    // The selection shown on the table by the fan, then tapped on slot `g`,
    // as the slot and the table model leave it.
    static void Select(const std::vector<int32_t>& cards, int32_t g) {
        // The message carries a pointer to the caller's vector, not a copy, so the vector has to
        // live at least until the send returns.
        MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &cards);
        RummySeleData& sele = RummySeleData::Instance();
        // The slot is stored before the notice goes out, because the notice has no payload and a
        // receiver has to read the slot from RummySeleData.
        sele.SetGroupIdx(g);
        MsgMgr::Instance().SendMsg(0, eMsg::eNotifySelectGroup);
    }
    // The placements the table model left after Select, copied so that the test's lists stay the
    // same whatever the panel does to the shared ones.
    static JokerSelectDetail::ChooseLists Offered() { return RummySeleData::Instance().mChooseJoker; }
    // Collects the meld messages in the order they were sent. Both casts are to references and
    // throw on another type, so an unexpected network message fails the test instead of being
    // skipped.
    std::vector<game::StickCardPersianRummyC2S> Sticks() const {
        std::vector<game::StickCardPersianRummyC2S> out;
        for (const auto& p : bus().Of(eMsg::eGameNetMsgSend)) {
            const auto& msg = std::any_cast<const NetMsg&>(p.extra);
            EXPECT_EQ(msg.id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK);
            out.push_back(dynamic_cast<const game::StickCardPersianRummyC2S&>(*msg.obj));
        }
        return out;
    }
    static std::vector<int32_t> CardsOf(const game::StickCardPersianRummyC2S& s) {
        return {s.pickcards().begin(), s.pickcards().end()};
    }
    engine::GameObject* Part(const std::string& path) const {
        return view->jokerChose_tr->gameObject()->Find(path);
    }
    bool Active(const std::string& path) const {
        engine::GameObject* ob = Part(path);
        return ob != nullptr && ob->activeSelf();
    }
    // Gives -1 for a place that has no card value on it. The place itself must exist, since it is
    // used without a check.
    int32_t Shown(const std::string& place) const {
        auto* holder = Part(place)->GetComponent<CardValueMono>();
        return holder ? holder->CardValue() : -1;
    }
    // Calls the row's click handler directly, without looking at whether the row is visible, so it
    // can also try a row on a closed panel. A row without a handler is passed over silently; tests
    // therefore judge by what was sent.
    void Press(int row) {
        engine::GameObject* ob = Part("jokerChoseBg/chose_" + std::to_string(row));
        auto* relay = ob->GetComponent<EventListener>();
        if (relay == nullptr || !relay->onClick) return;
        engine::PointerEventData ev;
        relay->onClick(ev, ob);
        Frame();
    }
};

// The panel asks only when there are at least two lists with cards. Otherwise it stays hidden,
// stores the index of the one filled list, or -1 when there is none, and sends the meld itself.
TEST_F(Rummy500JokerPanel, OneOrNoPlacementSendsTheMeldAtOnce) {
    struct Case {
        const char* name;
        JokerSelectDetail::ChooseLists lists;
        int32_t choice;
    } cases[] = {
        {"no placement", {}, -1},
        {"only the second list", {{{}, Cards("8C"), {}}}, 1},
        {"only the first list", {{Cards("4C"), {}, {}}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives through all three cases, and the counts of one below hold only if the
        // earlier posts are gone.
        bus().mPosts.clear();
        // A slot holding no meld: the table model leaves it alone.
        Select(Cards("9H X1"), 5);
        panel->InitData(c.lists);
        EXPECT_FALSE(view->jokerChose_tr->gameObject()->activeSelf());
        EXPECT_EQ(RummySeleData::Instance().mSelectJokders, c.choice);
        ASSERT_EQ(bus().Of(eMsg::eNoticeJokerResult).size(), 1u);
        const auto sticks = Sticks();
        ASSERT_EQ(sticks.size(), 1u);
        EXPECT_EQ(sticks[0].index(), 5);
        // The joker goes out as plain X1 even where a list offered a card for it, since slot 5 has
        // no meld for it to stand in.
        EXPECT_EQ(CardsOf(sticks[0]), Cards("9H X1"));
        // The table hears of the choice before the meld goes out.
        EXPECT_EQ(bus().mPosts.front().ms, eMsg::eNoticeJokerResult);
    }
}

TEST_F(Rummy500JokerPanel, ASetTakesItsJokerWithoutAChoice) {
    // The set lacks just the nine of hearts, which the selection brings. A set has no ends to
    // choose between, so the joker's place raises no question.
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("9D 9S 9C"), "rival");
    Select(Cards("9H X1"), 0);
    panel->InitData(Offered());
    EXPECT_FALSE(view->jokerChose_tr->gameObject()->activeSelf());
    EXPECT_EQ(RummySeleData::Instance().mSelectJokders, -1);
    const auto sticks = Sticks();
    ASSERT_EQ(sticks.size(), 1u);
    EXPECT_EQ(sticks[0].index(), 0);
    ASSERT_EQ(sticks[0].pickcards_size(), 2);
    EXPECT_EQ(sticks[0].pickcards(0), Card("9H"));
    // The joker may carry extra data in its value, so it is compared after that data is removed;
    // the plain 9H is compared as it is.
    EXPECT_EQ(strategyUtil::RemoveExtensionData(sticks[0].pickcards(1)), Card("X1"));
    // Laid on the table at once.
    EXPECT_EQ(data->mTableGroupData->mMaxIds, 0);
    ASSERT_TRUE((*data->mTableGroupData->mLinks)[0]);
    // Three cards of the rival plus the two selected ones make five.
    EXPECT_EQ((*data->mTableGroupData->mLinks)[0]->GetInfo()->size(), 5u);
}

TEST_F(Rummy500JokerPanel, ARunWithRoomAtBothEndsShowsTwoRowsAndSendsTheClickedOne) {
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("5C 6C 7C"), "rival");
    Select(Cards("X1"), 0);
    const auto lists = Offered();
    // List 0 is the low end of the run and list 1 the high end: before 5C the joker stands for 4C,
    // after 7C for 8C.
    ASSERT_EQ(lists[0], Cards("4C"));
    ASSERT_EQ(lists[1], Cards("8C"));
    panel->InitData(lists);
    EXPECT_TRUE(view->jokerChose_tr->gameObject()->activeSelf());
    // With two filled lists the decision is the player's, so nothing may be sent before a row is
    // clicked.
    EXPECT_TRUE(Sticks().empty());
    EXPECT_TRUE(Active("jokerChoseBg/chose_0"));
    EXPECT_TRUE(Active("jokerChoseBg/chose_1"));
    EXPECT_FALSE(Active("jokerChoseBg/chose_2"));
    // One joker: one card place a row and one joker picture.
    EXPECT_TRUE(Active("jokerChoseBg/chose_0/card0"));
    EXPECT_FALSE(Active("jokerChoseBg/chose_0/card1"));
    EXPECT_TRUE(Active("jokerChoseBg/jokerNode/card0"));
    EXPECT_FALSE(Active("jokerChoseBg/jokerNode/card1"));
    EXPECT_EQ(Shown("jokerChoseBg/chose_0/card0"), Card("4C"));
    EXPECT_EQ(Shown("jokerChoseBg/chose_1/card0"), Card("8C"));

    Press(1);
    EXPECT_EQ(bus().Of(eMsg::eCloseJokerSelectUi).size(), 1u);
    const auto sticks = Sticks();
    ASSERT_EQ(sticks.size(), 1u);
    EXPECT_EQ(sticks[0].index(), 0);
    // The joker carries the card it stands for.
    EXPECT_EQ(CardsOf(sticks[0]), (std::vector<int32_t>{strategyUtil::AddExtensionData(Card("X1"), Card("8C"))}));
    // Compared by name, the joker is still X1 in the laid meld; the card it stands for is carried
    // only in its value.
    EXPECT_EQ(test::Names(*(*data->mTableGroupData->mLinks)[0]->GetInfo()), Names(Cards("5C 6C 7C X1")));
}

TEST_F(Rummy500JokerPanel, RowsFollowTheNonEmptyListsAndAClosedPanelSendsNothing) {
    Select(Cards("X1 X2"), 5);
    // List 1 is empty, and the rows close up instead of leaving a gap: row 0 shows list 0 and row
    // 1 shows list 2. With two jokers a row has two card places.
    panel->InitData({{Cards("3C 4C"), {}, Cards("8C 9C")}});
    EXPECT_TRUE(Active("jokerChoseBg/chose_0"));
    EXPECT_TRUE(Active("jokerChoseBg/chose_1"));
    EXPECT_FALSE(Active("jokerChoseBg/chose_2"));
    EXPECT_TRUE(Active("jokerChoseBg/chose_1/card1"));
    EXPECT_TRUE(Active("jokerChoseBg/jokerNode/card1"));
    EXPECT_EQ(Shown("jokerChoseBg/chose_1/card0"), Card("8C"));
    EXPECT_EQ(Shown("jokerChoseBg/chose_1/card1"), Card("9C"));
    // The second row shown is list 2.
    Press(1);
    ASSERT_EQ(Sticks().size(), 1u);
    // The stored choice is the index of the list, not of the row. Storing 1 here would point at
    // the empty list.
    EXPECT_EQ(RummySeleData::Instance().mSelectJokders, 2);

    // Shown again and closed by its background: the rows are dead, nothing goes out.
    bus().mPosts.clear();
    panel->InitData({{Cards("3C 4C"), {}, Cards("8C 9C")}});
    panel->Dispose();
    EXPECT_FALSE(view->jokerChose_tr->gameObject()->activeSelf());
    // The first row would have sent list 0 while the panel was open, so silence now shows that
    // closing took the click away.
    Press(0);
    EXPECT_TRUE(Sticks().empty());
    EXPECT_TRUE(bus().Of(eMsg::eNoticeJokerResult).empty());
    // The same object keeps its one panel.
    EXPECT_EQ(JokerSelectDetail::Get(view->jokerChose_tr->gameObject()), panel);
}

TEST_F(Rummy500JokerPanel, AFullTableOffersNoNewMeld) {
    // One reply naming slot 17 is enough: slots 0 to 17 count as taken.
    data->mTableGroupData->AddOrFreshServerGroup(17, Cards("5C 6C 7C"), "rival");
    TableBus blink({eMsg::eTableHintBlink});
    // These three hearts form a run of their own, so the empty offer below comes from the full
    // table and not from an unfit hand.
    const std::vector<int32_t> hand = Cards("JH QH KH");
    MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &hand);
    // The hint is still posted once, with no slots in it, rather than left out.
    ASSERT_EQ(blink.Of(eMsg::eTableHintBlink).size(), 1u);
    EXPECT_TRUE(blink.Of(eMsg::eTableHintBlink)[0].slots.empty());

    // A tap on the new-meld slot all the same: nothing is laid or sent.
    Select(hand, TableGroupData::kNewGroupSlot);
    panel->InitData(Offered());
    EXPECT_TRUE(Sticks().empty());
    EXPECT_TRUE(bus().Of(eMsg::eNoticeJokerResult).empty());
    EXPECT_EQ(data->mTableGroupData->mMaxIds, 17);
    auto& slot18 = (*data->mTableGroupData->mLinks)[TableGroupData::kNewGroupSlot];
    // The slot behind the new-meld place must still hold its empty node, whose card list is null.
    // A real meld there would mean that a nineteenth slot had been filled.
    ASSERT_TRUE(slot18);
    EXPECT_NE(dynamic_cast<RummyEmptyLinked*>(slot18.get()), nullptr);
    EXPECT_EQ(slot18->GetInfo(), nullptr);
}

}  // namespace
}  // namespace poke::test
