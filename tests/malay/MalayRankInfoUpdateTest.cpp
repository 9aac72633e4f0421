// The Malay rank refresher on the stepped clock: the season rank view opens
// 3 s after the refresh only when the rank moved, never in a replay, once
// for refreshes close together, and not at all once forced or freed.
#include <gtest/gtest.h>

#include <memory>

#include "client/lobby/SeasonManager.h"
#include "client/ui/UIManager.h"
#include "client/malay/MalayRyRankInfoUpdateFre.h"
#include "tests/malay/MalayViewFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

class MalayRankInfoUpdateTest : public MalayViewScene {
protected:
    std::unique_ptr<LogCapture> log;

    void SetUp() override {
        MalayViewScene::SetUp();
        log = std::make_unique<LogCapture>();
        UIManager::Instance();  // the app's runs from the start
    }
    void TearDown() override {
        log.reset();
        SeasonManager::Instance().mRankUpdateInfo.reset();
        MalayViewScene::TearDown();
    }

    void Rank(int last, int now) {
        game::SeasonInfoUpdateData info;
        info.mutable_lastitem()->set_index(last);
        info.mutable_nowitem()->set_index(now);
        SeasonManager::Instance().mRankUpdateInfo = info;
    }
    // The view is not in this client: each open leaves one error line.
    int Opens() const { return log->Count("failed to open rankUpdate_view"); }
};

TEST_F(MalayRankInfoUpdateTest, OpensThreeSecondsLaterOnlyWhenTheRankMoved) {
    struct Case {
        const char* name;
        bool info;
        int last, now;
        bool replay;
        int opens;
    };
    const Case cases[] = {
        {"rank moved", true, 3, 4, false, 1},
        {"same rank", true, 4, 4, false, 0},
        {"no update kept", false, 0, 0, false, 0},
        {"rank moved, in a replay", true, 3, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonManager::Instance().mRankUpdateInfo.reset();
        if (c.info) Rank(c.last, c.now);
        data->mIsReBuild = c.replay;
        const int before = Opens();
        MalayRyRankInfoUpdateFre fre;
        fre.Fresh();
        Frame(80);  // 2.7 s
        EXPECT_EQ(Opens(), before);
        Frame(15);
        EXPECT_EQ(Opens(), before + c.opens);
    }
}

TEST_F(MalayRankInfoUpdateTest, ALaterRefreshRestartsTheWaitAndForceOrFreeingCancelsIt) {
    Rank(1, 2);
    MalayRyRankInfoUpdateFre fre;
    fre.Fresh();
    Frame(60);
    fre.Fresh();
    Frame(60);
    EXPECT_EQ(Opens(), 0);
    Frame(40);
    EXPECT_EQ(Opens(), 1);

    fre.Fresh();
    fre.ForceFresh();
    {
        MalayRyRankInfoUpdateFre freed;
        freed.Fresh();
    }
    Frame(120);
    EXPECT_EQ(Opens(), 1);
}

}  // namespace
}  // namespace poke::test
