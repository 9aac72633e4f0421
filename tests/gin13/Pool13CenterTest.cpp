#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/gin13/Pool13Center.h"
#include "client/table/SceneUIInfoMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13BtnsScene.h"

namespace poke {
namespace {

using test::Gin13BtnsScene;

class PoolCentre : public Gin13BtnsScene {
protected:
    pool_game_center* Centre() const {
        engine::GameObject* ob = view->secondView_tr->gameObject()->Find("pool_game_center");
        return ob ? ob->GetComponent<pool_game_center>() : nullptr;
    }
    float Alpha() const { return Centre()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; }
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
    Frame(4);
    const float part = Alpha();
    EXPECT_GT(part, 0.f);
    EXPECT_LT(part, 1.f);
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

}  // namespace
}  // namespace poke
