// The table view opened from its template: every part bound, the table's
// data pointing at it, its canvases' draw orders and its bus posts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/core/MsgMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

using TableView = Rummy500ViewScene;

TEST_F(TableView, OpensWithEveryPartBoundAndTellsTheTable) {
    // The log and the bus listen before the view opens, because binding errors and the create
    // message arise during the opening.
    LogCapture log;
    TableBus bus({eMsg::eGameViewCreate, eMsg::eGameViewClose});
    rummy500_view* view = OpenTableView();
    ASSERT_NE(view, nullptr);
    // The front error is read only when the check fails, and then the list is not empty.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(data->mView, view);
    EXPECT_EQ(data->mUnKnowCard.Get(), view->unknowCard_tr);
    EXPECT_FALSE(view->IsAutoDisable());
    EXPECT_EQ(bus.Of(eMsg::eGameViewCreate).size(), 1u);
    // Slots run from 0 to 18 inclusive, so 19 under each root and 38 in all must hold both
    // children.
    for (const char* root : {"area/melds_tr", "tableGroupNode_tr"})
        for (int i = 0; i <= 18; ++i) {
            const std::string slot = std::string(root) + "/meld" + std::to_string(i);
            EXPECT_NE(view->gameObject()->Find(slot + "/highFrame"), nullptr) << slot;
            EXPECT_NE(view->gameObject()->Find(slot + "/hand"), nullptr) << slot;
        }
    UIManager::Instance().CloseView(rummy500_view::kViewName);
    // The close is given a frame before its message and the cleared pointer are checked; the local
    // view pointer is not used again.
    Frame();
    EXPECT_EQ(bus.Of(eMsg::eGameViewClose).size(), 1u);
    EXPECT_EQ(data->mView, nullptr);
}

TEST_F(TableView, ChildCanvasesDrawInTheirLayers) {
    rummy500_view* view = OpenTableView();
    ASSERT_NE(view, nullptr);
    // Each canvas draws at the given base plus a fixed offset, for example 100 + 5 for flyNode_tr.
    // The offsets skip 9, and the last two parts share 10.
    view->SetChildSortingOrder(100);
    const std::vector<std::pair<engine::RectTransform*, int>> orders = {
        {view->discard_tr, 101},   {view->tableGroupNode_tr, 102}, {view->cards_tr, 103},
        {view->topCanvas_tr, 104}, {view->flyNode_tr, 105},        {view->outer_tr, 106},
        {view->discardPile_tr, 107}, {view->groupAni_tr, 108},     {view->Down_tr, 110},
        {view->Ol_rewards_win_tr, 110}};
    for (const auto& [part, order] : orders) {
        ASSERT_NE(part, nullptr);
        auto* canvas = part->gameObject()->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << part->gameObject()->name();
        // The flag is checked along with the number, so a canvas with the right order but no
        // override fails too.
        EXPECT_TRUE(canvas->overrideSorting) << part->gameObject()->name();
        EXPECT_EQ(canvas->sortingOrder, order) << part->gameObject()->name();
    }
}

}  // namespace
}  // namespace poke::test
