/*
 * Checks the panel in the middle of the table and the tournament countdown. The panel tests open a
 * view for one kind of table after another, find the panel with Centre, and check its component,
 * coin icon and point text; the pool test also follows one pooled object through several tables.
 * The countdown tests check the time text by itself and then in an open tournament view, driven by
 * the lobby's time and tournament state. Play method, begin data and lobby values live outside the
 * views, so each case sets what it needs before it reads the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/GameObjectPool.h"
#include "client/gin13/GameCenterInfo.h"
#include "client/gin13/countdownModel.h"
#include "client/core/Localization.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ViewScene.h"

namespace poke {
namespace {

// A missing image or sprite gives an empty name, so the search for the expected icon fails with a
// message instead of a crash.
std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string();
}

class GameCentreTest : public test::Gin13ViewScene {
protected:
    void SetUp() override {
        Gin13ViewScene::SetUp();
        Sit("me", 0, 4000);
    }
    static GameCenterInfo* Centre(game_view* view) {
        EXPECT_EQ(view->mGameCenters.size(), 1u);
        // Tries the node name first and falls back to searching for the component. The size check
        // above only records a failure and goes on, so the result can still be null and callers
        // assert on it.
        engine::GameObject* ob = view->secondView_tr->gameObject()->Find("game_info0");
        if (!ob) ob = view->secondView_tr->gameObject()->GetComponentInChildren<GameCenterInfo>(true)
                          ? view->secondView_tr->gameObject()->GetComponentInChildren<GameCenterInfo>(true)->gameObject()
                          : nullptr;
        return ob ? ob->GetComponent<GameCenterInfo>() : nullptr;
    }
};

// The panel goes back to its pool at hide; each next table's panel has only
// its own component, with the icons of that table's kind, and the coin icon
// where that kind puts it (a tournament's 14 below the template's) however
// often the object was used before.
TEST_F(GameCentreTest, ThePooledPanelCarriesOnlyTheCurrentTablesComponent) {
    struct Case {
        const char* name;
        PlayMethodType table;
        bool prix;
        const char* coin;
        float coinDrop;
    };
    // The tournament comes three times in a row to catch a drop that adds up: moving the icon down
    // from its last place would give 14, 28 and 42 below the template instead of 14 each time. The
    // gold table after it shows that the icon returns to the template's height.
    const Case cases[] = {
        {"gem points", Play_13Gem, false, "bg_table_chip", 0.f},
        {"gold points", Play_13, false, "bg_table_golds", 0.f},
        {"tournament", Play_13PRIX, true, "bg_table_chip", 14.f},
        {"tournament again", Play_13PRIX, true, "bg_table_chip", 14.f},
        {"tournament a third time", Play_13PRIX, true, "bg_table_chip", 14.f},
        {"gold points again", Play_13, false, "bg_table_golds", 0.f},
    };
    // The panel object of the first case. Later cases compare their panel with it to prove that
    // the object was reused, not created again.
    engine::GameObject* first = nullptr;
    // The icon's place on a fresh object of the template.
    engine::GameObject* fresh = GameObjectPool<gin13CenterInfoPool>::Get();
    ASSERT_NE(fresh, nullptr);
    engine::GameObject* icon = fresh->Find("ImageCoin");
    ASSERT_NE(icon, nullptr);
    // Read before the object goes back to the pool, as the cases below reuse and move the icon.
    const float templateY = engine::RectTransform::Of(icon)->anchoredPosition.y;
    GameObjectPool<gin13CenterInfoPool>::Release(fresh);
    // The object has to be idle again before the first case, since each case ends by expecting
    // exactly one idle object in the pool.
    Frame(2);  // back in the pool
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayMethod(c.table);
        std::shared_ptr<IGameViewCreator> creator;
        if (c.prix)
            creator = std::make_shared<GinPRIX13GameViewCreator>();
        else
            creator = std::make_shared<Gin13GameViewCreator>();
        game_view* view = OpenWith(creator);
        ASSERT_NE(view, nullptr);
        GameCenterInfo* centre = Centre(view);
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(centre->mCoinImg, nullptr);
        if (!first) first = centre->gameObject();
        EXPECT_FLOAT_EQ(centre->mCoinImg->rectTransform()->anchoredPosition.y, templateY - c.coinDrop);
        EXPECT_EQ(centre->gameObject(), first);
        // The tournament component also counts as a GameCenterInfo, so one left over from an
        // earlier table would make this 2. The next check then tells which of the two kinds is
        // there.
        EXPECT_EQ(centre->gameObject()->GetComponents<GameCenterInfo>().size(), 1u);
        EXPECT_EQ(dynamic_cast<GinPrixGameCenterInfo*>(centre) != nullptr, c.prix);
        EXPECT_NE(SpriteOf(centre->mCoinImg).find(c.coin), std::string::npos) << SpriteOf(centre->mCoinImg);
        // The panel is hidden and given 20 frames to return, and the pool is checked before Close,
        // so it is hiding the panel, not closing the view, that must bring it back.
        view->ShowGameCenter(false);
        Frame(20);
        EXPECT_EQ(GameObjectPool<gin13CenterInfoPool>::IdleCount(), 1);
        Close();
    }
}

TEST_F(GameCentreTest, ShowWritesThePointValueOfTheTable) {
    struct Case {
        PlayMethodType table;
        std::optional<int32_t> point2Gold;
        const char* shown;
    };
    // No begin data shows 50, while a stored 0 must show "0" and not fall back to 50. 1,250,000 is
    // cut to "1.2M", not rounded up to 1.3M, and the gem table writes 2500 as "2.50", in thousands
    // with two decimals.
    const Case cases[] = {
        {Play_13, std::nullopt, "50"},
        {Play_13, 0, "0"},
        {Play_13, 1250000, "1.2M"},
        {Play_13Gem, 2500, "2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PlayMethod(c.table);
        if (c.point2Gold) {
            game::NotifyBegin begin;
            begin.set_point2gold(*c.point2Gold);
            Gin13Rummy::Instance().mNotifyBeginData = begin;
        } else {
            // Cleared explicitly, so this case does not depend on what ran before it.
            Gin13Rummy::Instance().mNotifyBeginData.reset();
        }
        game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
        ASSERT_NE(view, nullptr);
        view->ShowGameCenter(true);
        GameCenterInfo* centre = Centre(view);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->mPoint->text(), c.shown);
        Close();
    }
}

TEST(TournamentCountdownTest, FormatsHoursMinutesAndSeconds) {
    // 3725 is 1 × 3600 + 2 × 60 + 5, hence "01:02:05". 35999 and 36000 lie on both sides of ten
    // hours, where the leading zero of the hours goes away, and a negative time is shown as zero.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00:00"}, {5, "00:00:05"}, {180, "00:03:00"}, {3725, "01:02:05"},
        {35999, "09:59:59"}, {36000, "10:00:00"}, {-3, "00:00:00"},
    };
    for (const auto& [t, time] : cases)
        EXPECT_EQ(countdownModel::TranslateTimeStr(t),
                  Localization::GetStr("PRIX_OTHER_3") + "<color=#F2201BFF>" + time + "</color>")
            << t;
}

class TournamentCountdownViewTest : public test::Gin13ViewScene {};

TEST_F(TournamentCountdownViewTest, ShowsOnlyDuringTheLastThreeMinutes) {
    Sit("me", 0, 4000);
    GameLobby& lobby = GameLobby::Instance();
    lobby.serverTime = 100000;
    lobby.syncTime = 0;
    struct Case {
        int64_t left;
        int32_t state;
        std::optional<bool> shownBefore;
        bool shown;
        const char* time;
    };
    // At 181 seconds the text is hidden and at 180 it appears, each time from the opposite state.
    // At 0 and -4 the earlier visibility is expected to remain, shown or hidden, with the time at
    // zero. In state 1 the text appears with a zero time although 100 seconds are left.
    const Case cases[] = {
        {3725, 2, true, false, "01:02:05"}, {181, 2, true, false, "00:03:01"}, {180, 2, false, true, "00:03:00"},
        {5, 2, false, true, "00:00:05"},    {0, 2, true, true, "00:00:00"},    {-4, 2, false, false, "00:00:00"},
        {100, 1, false, true, "00:00:00"},
    };
    game_view* view = OpenWith(std::make_shared<GinPRIX13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Read without a check, so every case must give a value here. One view serves all cases,
        // and without this line a case would start from the visibility the last one left.
        view->countdown_txt->gameObject()->SetActive(*c.shownBefore);
        role::PrixState state;
        state.set_gametype(100);
        state.set_state(c.state);
        // Taken from the lobby's clock anew for each case, so time spent on earlier cases does not
        // shorten this one.
        state.set_endsec(lobby.ServerTime() + c.left);
        lobby.PSinfo = state;
        // The view picks up the new state while frames run, so the checks have to come after them.
        Frame(4);
        EXPECT_EQ(view->countdown_txt->gameObject()->activeSelf(), c.shown);
        EXPECT_NE(view->countdown_txt->text().find(c.time), std::string::npos) << view->countdown_txt->text();
    }
}

}  // namespace
}  // namespace poke
