// What the season service reads of its table and keeps of a change, the
// reward row of a season level, and the new season's greeting.
#include <gtest/gtest.h>

#include "client/activity/seasonRewardItem.h"
#include "client/core/SingleBase.h"
#include "client/lobby/views/seasonRankHead.h"
#include "engine/template/Template.h"
#include "tests/activity/rank/RankScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using St = eSeasonRewardState;

struct SeasonLevels : test::RankScene {};

// A season table keyed by the given ids, row k holding score 100k, reward 10k, rank k / 5 and k % 5 + 1 stars.
std::shared_ptr<test::RowsTable> Keyed(int from, int to) {
    // Ids run from `from` to `to`, both included, so Keyed(1, 20) holds twenty rows just as
    // Keyed(0, 19) does. Row 7, for example, has score 700, reward 70, rank 1 and 3 stars.
    auto table = std::make_shared<test::RowsTable>();
    for (int k = from; k <= to; ++k)
        table->rows[k].ints = {{"score", 100 * k}, {"reward", 10 * k}, {"type", k / 5}, {"star", k % 5 + 1}};
    return table;
}

TEST_F(SeasonLevels, TheKeysAreCountedAndARowTheTableLacksIsLeftOutAlone) {
    SeasonManager& season = SeasonManager::Instance();
    test::LogCapture log;
    // The hole at row 0 must not shift the rows after it: id 5 still reads score 500, reward 50,
    // rank 1 and 1 star, which the loop checks for ids 1 to 19.
    season.ArrangeLocalData(Keyed(1, 20));
    EXPECT_EQ(log.Count("the season table has no row 0"), 1);
    EXPECT_FALSE(season.HasLevel(0)) << "ids run from 0: a table keyed from 1 has no row 0";
    EXPECT_FALSE(season.HasLevel(20)) << "20 keys read ids 0 to 19 only";
    for (int id = 1; id < 20; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(season.HasLevel(id));
        EXPECT_EQ(season.GetNextRankIntegral(id), 100 * id);
        EXPECT_EQ(season.GetRankRewards(id), 10 * id);
        EXPECT_EQ(season.GetRank(id), static_cast<eSeasonRank>(id / 5));
        EXPECT_EQ(season.GetStarsNum(id), id % 5 + 1);
    }
    // Reading a level that is not held throws instead of giving a default, so a caller with an
    // unchecked id has to ask HasLevel first.
    EXPECT_THROW(season.GetRankRewards(0), std::out_of_range);

    // The same manager is loaded a second time. The earlier gap at row 0 must not linger, and the
    // total comes to exactly 20.
    season.ArrangeLocalData(Keyed(0, 19));
    EXPECT_TRUE(season.HasLevel(0));
    EXPECT_EQ(season.GetRank(0), eSeasonRank::eRookie);
    EXPECT_EQ(season.GetStarsNum(0), 1);
    EXPECT_EQ(season.mRankDetails.size(), 20u);
}

TEST_F(SeasonLevels, TheLaterReportIsShownAndNoneOutlivesTheLogout) {
    // The field holds one change, not a queue. The second assignment overwrites the first before
    // any view opens, so the pop-up starts from 950; the first change would have shown 800.
    SeasonManager::Instance().mRankUpdateInfo = Change(6, 800, 7, 950);
    SeasonManager::Instance().mRankUpdateInfo = Change(7, 950, 8, 1150);
    rankUpdate_view* view = Open<rankUpdate_view>(rankUpdate_view::kName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Txt(view->integralDetailDes_txt), "950/" + std::to_string(SeasonManager::Instance().GetNextRankIntegral(7)));
    UI().CloseAll();
    Frame();

    // The level moves from 6 to 7, so the pop-up reports something to show. Without that check
    // first, the false after the logout would prove nothing.
    SeasonManager::Instance().mRankUpdateInfo = Change(6, 800, 7, 950);
    ASSERT_TRUE(rankUpdate_view::IsOpenRankUpdateView());
    // The checks after this call Instance() anew; a reference to the manager must not be kept
    // across the release.
    SingleBase::ReleaseAll();  // logout
    EXPECT_FALSE(rankUpdate_view::IsOpenRankUpdateView());
    EXPECT_FALSE(SeasonManager::Instance().mRankUpdateInfo.has_value());
    EXPECT_EQ(SeasonManager::Instance().mRankDetails.size(), 20u) << "read again after the logout";
}

struct SeasonRewardRow : test::RankScene {
    engine::GameObject* row = nullptr;
    void SetUp() override {
        // The base set-up has to come first, because the row is hung under the top view of the
        // scene it builds.
        RankScene::SetUp();
        row = engine::Template::Instantiate(seasonRewardItem::kTemplate, UI().GetTopView()->gameObject());
        ASSERT_NE(row, nullptr);
    }
    void TearDown() override {
        // The row goes before the scene that holds its parent. The guard is for a set-up that
        // stopped at its assertion: gtest skips the test body then but still runs TearDown.
        if (row) world.Destroy(row);
        Frame();
        RankScene::TearDown();
    }
    // Collects the level named in each reward request. Comparing the whole list catches a repeated
    // request as well as a wrong level.
    std::vector<int32_t> Asked() const {
        std::vector<int32_t> out;
        for (const auto& ask : SentOf<common::SeasonNeedIndex>(eMsgId::CMD_C2S_ROLE_GET_SEASON_BOX_REWARD))
            out.push_back(ask.rewardindex());
        return out;
    }
};

TEST_F(SeasonRewardRow, TheStateDecidesBetweenTheCollectButtonAndItsTextAndCollectAsksForTheRowsLevel) {
    struct Case {
        St state;
        bool button;
        const char* text;
    };
    // eNoGain has to stay last: the checks after the loop tap the collect button, which only this
    // state shows.
    const Case cases[] = {{St::eNoReach, false, "Not reached"}, {St::eGained, false, "Collected"},
                          {St::eNoGain, true, nullptr}};
    seasonRewardItem* item = seasonRewardItem::Get(row);
    ASSERT_EQ(seasonRewardItem::Get(row), item) << "bound once";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        item->InitData(11, c.state);
        Frame();
        EXPECT_EQ(Shown(item->_btnCollect), c.button);
        EXPECT_EQ(Shown(item->_stateLabel->gameObject()), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(Txt(item->_stateLabel), c.text);
        }
    }
    EXPECT_EQ(Txt(item->_goldsLabel), "12000") << "plain decimal, no grouping";
    EXPECT_EQ(SpriteOf(item->_rankHead->_rankImg), seasonRankHead::BadgeSprite(eSeasonRank::ePastMaster));
    EXPECT_EQ(Txt(item->_rankHead->_rankDes), "Past Master");
    ASSERT_EQ(item->_rankHead->_starsLst.size(), 5u);
    // Level 11 is rank 11 / 5 = 2 with 11 % 5 + 1 = 2 stars, so the star at index 1 is on and the
    // one at index 2 is off.
    EXPECT_TRUE(item->_rankHead->_starsLst[1]->activeSelf());
    EXPECT_FALSE(item->_rankHead->_starsLst[2]->activeSelf());
    sounds.clear();
    Tap(item->_btnCollect);
    EXPECT_EQ(Asked(), (std::vector<int32_t>{11}));
    EXPECT_EQ(sounds, (std::vector<int>{seasonRewardItem::kClickSound}));

    item->UpdateState(static_cast<St>(7));
    EXPECT_TRUE(Shown(item->_btnCollect)) << "an unknown state changes nothing";
}

TEST_F(SeasonRewardRow, AnUnknownLevelStopsTheFillBeforeAnythingIsWritten) {
    seasonRewardItem* item = seasonRewardItem::Get(row);
    // A good fill comes first so that there is something to preserve. Level 20 is one past the
    // last shipped id, 19, and it comes with eGained, which would hide the button; the button
    // still showing proves the state was not applied either.
    item->InitData(4, St::eNoGain);
    test::LogCapture log;
    item->InitData(20, St::eGained);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no level 20"));
    EXPECT_EQ(item->mRankId, 4);
    EXPECT_EQ(Txt(item->_goldsLabel), "3000");
    EXPECT_TRUE(Shown(item->_btnCollect));
    Frame();
    Tap(item->_btnCollect);
    // The row stays usable after the refused fill: the press asks for level 4, the last one
    // accepted.
    EXPECT_EQ(Asked(), (std::vector<int32_t>{4}));
}

struct NewSeasonTip : test::RankScene {
    // A member of this name hides the inherited overloads that take a node, so the using line
    // below is needed to bring them back.
    newseasontip_view* Shown() const { return PopOf<newseasontip_view>(); }
    using RankScene::Shown;
    // The body is empty; the arrival of the message is the whole signal.
    static void Announce() { Reply(eMsgId::CMD_S2C_NEWSEASON_BEGIN_FIRST_PUSH, common::EmptyMessage()); }
    static glm::vec2 At(engine::GameObject* node) { return engine::RectTransform::Of(node)->localPosition(); }
};

TEST_F(NewSeasonTip, TheAnnouncementOpensTheGreetingAndDuringAGameItWaitsForTheLobby) {
    Announce();
    ASSERT_NE(Shown(), nullptr);
    UI().CloseAll();
    Frame();
    // The test keeps its own pointer to the entry, so it can change the flag after handing it
    // over. The flag must drop before EnterLobby, which then opens the greeting held back during
    // the game.
    auto entry = std::make_shared<test::FakeGameEntry>();
    entry->flags.gin13 = true;
    LobbyHosts::SetGameEntry(entry);
    Announce();
    EXPECT_EQ(Shown(), nullptr);
    entry->flags.gin13 = false;
    Lobby().EnterLobby();
    EXPECT_NE(Shown(), nullptr);
}

// The close button, the mask and the confirm button each shrink the panel into the marked spot, then it closes.
TEST_F(NewSeasonTip, EachCloserShrinksThePanelIntoTheMarkedSpot) {
    for (const char* closer : {"close", "mask", "confirm"}) {
        SCOPED_TRACE(closer);
        Announce();
        newseasontip_view* view = Shown();
        ASSERT_NE(view, nullptr);
        Run(0.5);
        engine::GameObject* press = std::string(closer) == "close" ? view->btnClose_tr
                                    : std::string(closer) == "mask" ? view->maskBg_tr
                                                                    : view->btnConfirm_tr;
        sounds.clear();
        // The mask is pressed near its edge, at 0.05 instead of the middle, where the panel would
        // take the press.
        Tap(press, 0.5f, std::string(closer) == "mask" ? 0.05f : 0.5f);
        EXPECT_EQ(sounds, (std::vector<int>{newseasontip_view::kCloseSound})) << "no click sound beside it";
        const glm::vec2 spot = At(view->headPos_tr);
        // At 0.46 s the panel is almost gone but the view still exists, so its nodes can be read.
        // By 0.56 s it must be closed.
        Run(0.46);
        EXPECT_LT(ScaleOf(view->ViewNode_tr), 0.05f);
        EXPECT_LT(glm::length(At(view->ViewNode_tr) - spot), 20.f);
        Run(0.1);
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(NewSeasonTip, ASecondPressRestartsTheShrinking) {
    Announce();
    newseasontip_view* view = Shown();
    ASSERT_NE(view, nullptr);
    Run(0.5);
    Tap(view->btnClose_tr);
    Run(0.3);
    sounds.clear();
    // Called directly, so it does not matter where the shrinking button now stands on screen.
    view->OnClickClose();
    EXPECT_EQ(sounds, (std::vector<int>{newseasontip_view::kCloseSound}));
    // This is 0.65 s after the first press, past the end of a single closing, but only 0.35 s
    // after the second. The last run brings the second to 0.6 s, enough to finish it.
    Run(0.35);
    EXPECT_EQ(Shown(), view) << "the first closing would have ended by now";
    EXPECT_GT(ScaleOf(view->ViewNode_tr), 0.f);
    Run(0.25);
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace poke
