/*
 * Drives a Malay round through its numbered stages and checks what each one leaves behind. The
 * tests enter from the lobby, call Stage() and read the flags back from the table data; RefreshLog
 * listens on MsgMgr meanwhile and keeps the refresh posts in order. A stage's refresh depends on
 * the one before it, so the order of the Stage() calls matters. The last test steps the clock
 * frame by frame to place the banner in time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/malay/MalayRyStageMgrSystem.h"
#include "client/malay/MalayRyUi.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/malay/MalayEntryFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::MalayEntryTable;

// Every eFreshUI and eForceFreshUI post, as "fresh:KEY" and "force:KEY".
class RefreshLog : public IMsg {
public:
    RefreshLog() {
        MsgMgr::Instance().Regist(eMsg::eFreshUI, this);
        MsgMgr::Instance().Regist(eMsg::eForceFreshUI, this);
    }
    ~RefreshLog() override {
        // The log may outlive the message manager; asking for Instance() then would reach for a
        // manager that is gone.
        if (!MsgMgr::HasInstance()) return;
        MsgMgr::Instance().UnRegist(eMsg::eFreshUI, this);
        MsgMgr::Instance().UnRegist(eMsg::eForceFreshUI, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        // The pointer form of any_cast gives null for another payload type, so such a post is
        // skipped instead of throwing.
        if (const auto* key = std::any_cast<eMalayRyUI>(&extra))
            posts.push_back(std::string(ms == eMsg::eFreshUI ? "fresh:" : "force:") +
                            std::to_string(static_cast<int>(*key)));
        return false;
    }
    std::vector<std::string> posts;
};

using MalayStagesTest = MalayEntryTable;

TEST_F(MalayStagesTest, EachStageSetsTheRoundsFlagsAndItsRefreshes) {
    EnterFromLobby();
    OpenWire();
    struct Row {
        int32_t stage;
        bool inMatch, playStage, inSettle;
        std::vector<std::string> posts;
    };
    const std::string deal = std::to_string(static_cast<int>(eMalayRyUI::eDealingCard));
    const std::string settle = std::to_string(static_cast<int>(eMalayRyUI::eSettleResultPop));
    // The rows share one round and must stay in this order. Stage 2 comes twice: after stage 1 it
    // forces eDealingCard, after stage 3 it forces eSettleResultPop.
    const Row rows[] = {
        {1, false, false, false, {"fresh:" + deal}},
        {2, false, true, false, {"force:" + deal}},
        {3, false, false, true, {"fresh:" + settle}},
        {2, false, true, false, {"force:" + settle}},
    };
    ASSERT_TRUE(Table()->mIsInMatch);
    for (const Row& row : rows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        // A new log for each row, so the comparison sees only the posts of that row's Stage()
        // call.
        RefreshLog refreshes;
        Stage(row.stage);
        const MalayRyData* table = Table();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->mIsInMatch, row.inMatch);
        EXPECT_EQ(table->mIsPlayStage, row.playStage);
        EXPECT_EQ(table->mIsInSettle, row.inSettle);
        EXPECT_TRUE(table->mIsInGame);
        EXPECT_EQ(refreshes.posts, row.posts);
    }
}

TEST_F(MalayStagesTest, ARepeatedOrUnknownStageChangesNothing) {
    EnterFromLobby();
    UIBase* view = ShownView(malayRy_view::kViewName);
    ASSERT_NE(view, nullptr);
    test::LogCapture log;
    Stage(0);
    Stage(9);
    Stage(-1);
    Frame();
    EXPECT_EQ(ShownView(malayRy_view::kViewName), view);
    EXPECT_TRUE(Table()->mIsInMatch);
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 3u);
}

TEST_F(MalayStagesTest, ARoundWithoutAWinnerShowsItsBannerAMomentAfterTheSettlement) {
    struct Row {
        const char* name;
        std::string winner;
        // When another stage ends the settlement; none: it stays.
        std::optional<double> endAt;
        bool banner;
    };
    const Row rows[] = {
        {"a winner", "b", std::nullopt, false},
        {"no winner", "", std::nullopt, true},
        {"no winner, the stage ends first", "", 0.5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnterFromLobby();
        OpenWire();
        Stage(2);
        MalayRyData* table = Table();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->mView, nullptr);
        engine::GameObject* banner = table->mView->willBegin_tr->gameObject();
        // Switched off by hand, so that an active banner later can only come from the settlement.
        banner->SetActive(false);
        table->mUiData.mSettlementData =
            std::make_shared<FreshSettleData>(game::S2CPlayerSettleInfo::Winner, row.winner, std::nullopt);
        Stage(3);
        int frame = 0;
        for (; frame < 21; ++frame) {
            // The clock is counted at 30 frames a second: 0.5 gives frame 15, so the stage ends
            // after 15 frames, well before the banner is due.
            if (row.endAt && frame == static_cast<int>(*row.endAt * 30)) Stage(2);
            Frame();
        }
        EXPECT_FALSE(banner->activeSelf()) << "shown before 0.8 s";
        // The loop ran 21 frames, 0.7 s; six more make 27, 0.9 s, just past the 0.8 s mark.
        Frame(6);
        EXPECT_EQ(banner->activeSelf(), row.banner);
        Stage(5);
        Frame(2);
    }
}

}  // namespace
}  // namespace poke
