/*
 * Checks the bets panel in the middle of a pool table: where it lies, what amounts and round it
 * shows, how it fades, and that its rows keep clear of the closed pile's count. The tests write
 * the stakes into the shared match info, open the table through the pool view creator, and drive
 * the panel with ShowGameCenter. The layout test swaps in the shipped scene first and compares
 * rectangles projected by the UI camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <glm/common.hpp>

#include "client/gin13/Pool13Center.h"
#include "client/table/SceneUIInfoMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13BtnsScene.h"
#include "tests/table/ShippedScene.h"

namespace poke {
namespace {

using test::Gin13BtnsScene;

// A part's rectangle as the UI camera draws it: the bounds of its corners on the screen.
struct Box {
    // Starts inside out, so the first projected corner sets both ends. The comparisons in Meets
    // are strict: boxes that only share an edge do not meet.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool Meets(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
// Takes the rectangle's four corners from local space to the world and then to the screen. All
// four are needed, because a panel tilted with the table no longer projects to an upright
// rectangle. A corner the camera cannot project is left out of the bounds.
Box ScreenBox(engine::RectTransform* rt) {
    Box box;
    const engine::Rect r = rt->rect();
    engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
    for (glm::vec2 c : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y), glm::vec2(r.x, r.y + r.height),
                        glm::vec2(r.x + r.width, r.y + r.height)}) {
        auto p = cam->WorldToScreenPoint(rt->TransformPoint(glm::vec3(c, 0.f)));
        if (!p.ok()) continue;
        box.lo = glm::min(box.lo, glm::vec2(p.value()));
        box.hi = glm::max(box.hi, glm::vec2(p.value()));
    }
    return box;
}

class PoolCentre : public Gin13BtnsScene {
protected:
    // Looks the panel up anew under the second view on each call, since a table that is closed and
    // opened again has a new one. Null means that no such object was found; Alpha does not check
    // for it, so it needs an open pool table.
    pool_game_center* Centre() const {
        engine::GameObject* ob = view->secondView_tr->gameObject()->Find("pool_game_center");
        return ob ? ob->GetComponent<pool_game_center>() : nullptr;
    }
    float Alpha() const { return Centre()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; }
    // Writes to the match info the whole client shares. A panel that is already open takes the new
    // amounts at its next ShowGameCenter(true).
    void Bets(int32_t entry, int32_t jackpot) {
        auto* detail = GinEntryUtil::mMatchInfo()->mutable_game_detail();
        detail->set_point2glod(entry);
        detail->set_jackpot(jackpot);
    }
};

TEST_F(PoolCentre, ThePanelLiesOnTheTablesCentreAndShowsTheBetsInTheTablesMoney) {
    struct Case {
        const char* name;
        PlayMethodType play;
        std::string entry, winnings;
    };
    // Both rows use the same raw stakes, 5000 and 12500. Gold shows them whole with a thousands
    // separator; gems count in thousandths and show two decimals, so 12500 reads 12.50.
    const Case cases[] = {
        {"gold pool", Play_Pool, "5,000", "12,500"},
        {"gem pool", Play_PoolGem, "5.00", "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayMethod(c.play);
        Bets(5000, 12500);
        ASSERT_NE(OpenTable(std::make_shared<GinPool13GameViewCreator>()), nullptr);
        ASSERT_EQ(view->mGameCenters.size(), 1u);
        ASSERT_NE(Centre(), nullptr);
        Post(eMsg::eEnterGameStageEnd);
        Frame();
        EXPECT_EQ(view->secondView_tr->gameObject()->children().front(), Centre()->gameObject());
        auto* rt = engine::RectTransform::Of(Centre()->gameObject());
        const auto pose = view->GetScenePos(e3DPos::centerPos);
        ASSERT_NE(pose, nullptr);
        EXPECT_NEAR(glm::distance(rt->position(), pose->pos), 0.f, 1e-4f);
        EXPECT_EQ(Alpha(), 0.f) << "hidden until play begins";
        view->ShowGameCenter(true);
        EXPECT_EQ(Centre()->entryBet_txt->text(), c.entry);
        EXPECT_EQ(Centre()->winnings_txt->text(), c.winnings);
        EXPECT_EQ(Centre()->round_txt->text(), "1") << "before the first deal's announcement";
        Frame(10);
        EXPECT_FLOAT_EQ(Alpha(), 1.f);
        Close();
    }
}

TEST_F(PoolCentre, EachShowRefreshesTheDealAndTheWinningsAndRestartsTheFade) {
    PlayMethod(Play_Pool);
    Bets(100, 300);
    OpenTable(std::make_shared<GinPool13GameViewCreator>());
    view->ShowGameCenter(true);
    // Four frames leave the fade partway and ten finish it, so the second show below falls inside
    // the first fade. Fewer or more frames here could miss the state that the restart is checked
    // from.
    Frame(4);
    const float part = Alpha();
    EXPECT_GT(part, 0.f);
    EXPECT_LT(part, 1.f);
    // The round and the winnings change while the panel is up, and the texts are read right after
    // the second show with no frame between: the call itself must refresh them.
    Game().mRound = 4;
    Bets(100, 900);
    view->ShowGameCenter(true);
    EXPECT_EQ(Centre()->round_txt->text(), "4");
    EXPECT_EQ(Centre()->winnings_txt->text(), "900");
    EXPECT_GE(Alpha(), part) << "the new fade starts from where the old one was";
    Frame(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    view->ShowGameCenter(false);
    Frame(10);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

// The bets' rows lie on the table below the closed pile, clear of the
// pile's count, at both screen shapes, with the table's own poses.
TEST_F(PoolCentre, TheBetsLieClearOfTheClosedPilesCount) {
    PlayMethod(Play_Pool);
    Bets(500, 3000);
    // The first shape is 16:9; the second is far wider, about 2.17 to 1, which changes how the
    // table's poses fall on the screen. The shipped scene has to be in place before the table
    // opens on it.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_TRUE(test::UseShippedScene(w, h));
        ASSERT_NE(OpenTable(std::make_shared<GinPool13GameViewCreator>()), nullptr);
        Post(eMsg::eEnterGameStageEnd);
        Frame();
        // The closed pile at its rest, as the deal leaves it.
        const auto rest = view->GetScenePos(e3DPos::pilePos);
        ASSERT_NE(rest, nullptr);
        // No deal runs in this test, so the pile is put at its resting pose by hand, before the
        // count's rectangle is measured.
        view->pileCard_tr->SetPosition(rest->pos);
        view->ShowGameCenter(true);
        const Box count = ScreenBox(engine::RectTransform::Of(view->RemainCard_txt->gameObject()));
        for (const char* row : {"entryBet_lbl", "entryBet_txt", "round_lbl", "round_txt", "winnings_lbl", "winnings_txt"}) {
            engine::GameObject* ob = Centre()->gameObject()->Find(row);
            ASSERT_NE(ob, nullptr) << row;
            const Box box = ScreenBox(engine::RectTransform::Of(ob));
            EXPECT_FALSE(box.Meets(count)) << row << " y " << box.lo.y << ".." << box.hi.y << ", the count " << count.lo.y
                                           << ".." << count.hi.y;
            EXPECT_GT(box.lo.y, 0.f) << row << " on the screen";
        }
        Close();
    }
}

}  // namespace
}  // namespace poke
