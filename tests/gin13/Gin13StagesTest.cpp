// The 13-card stage machines: their lists per table kind, the lookup of an
// unknown stage, recovery, and the stages that run without the table view
// (the boards, and the pool table's end with its lost points).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/gin13/jiesuan_view.h"
#include "client/table/game_view.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

template <class Mgr>
struct Exposed : Mgr {
    using Mgr::GetRecoverStage;
    using Mgr::GetStage;
};

// The table view is a normal view, closed by its name.
class TableStandIn : public test::RecordedView {
public:
    ViewType GetViewType() override { return ViewType::Normal; }
};

struct Machines : test::Gin13Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin13Table::SetUp();
        // The boards are registered under their real names, so a stage that opens one by name gets
        // a view that merely records the call and its arguments.
        for (const char* name : {jiesuan_view::kName, jiesuan_prix_view::kName})
            UIManager::RegisterView<test::RecordedView>(name);
        UIManager::RegisterView<TableStandIn>(game_view::kViewName);
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{eMsg::eJiesuanViewOpen, eMsg::eFreshPlayer});
    }
    void TearDown() override {
        // The log is dropped before the base fixture is torn down, the reverse of the order in
        // SetUp.
        bus.reset();
        Gin13Table::TearDown();
    }
    // Enters with `mgr` as the table's machine, as a table kind's entry would.
    void EnterWith(const std::shared_ptr<IGameStageMgr>& mgr) {
        stagesInUse = mgr;
        // The controller finds its machine in this record, so it must be stored before EnterGame.
        // No view creator is set, as these tests open the views themselves.
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = mgr;
        GlobalData::Instance().SetData(config);
        Game().EnterGame();
        // A failed ASSERT returns from this helper alone; the calling test would still go on.
        ASSERT_NE(wire, nullptr);
        wire->Open();
    }
    // Shares ownership of the machine, so it outlives the test's own pointer.
    std::shared_ptr<IGameStageMgr> stagesInUse;
    // True when the current normal view is the table; with no normal view open it is false.
    static bool TableOpen() {
        UIBase* ui = UIManager::Instance().CurNormalView();
        return ui && ui->ViewName() == game_view::kViewName;
    }
};

// Lists the stage types of a machine in order. It also checks that each stage's number equals its
// index, which lets the tests use a position in the list as a stage number.
template <class Mgr>
std::vector<std::string> StageTypes() {
    Mgr mgr;
    std::vector<std::string> out;
    for (size_t i = 0; i < mgr.Stages().size(); ++i) {
        EXPECT_EQ(mgr.Stages()[i]->stageName(), static_cast<int32_t>(i));
        // The typeid of the dereferenced pointer gives the type of the actual object, not of the
        // interface. The text of the name depends on the compiler, so it is compared just with
        // other typeid names.
        out.push_back(typeid(*mgr.Stages()[i]).name());
    }
    return out;
}

// Stages 0 to 5 are the same types for all three kinds. Stage 6 differs for each kind, while stage
// 7 is shared by points and pool and differs for the tournament.
TEST_F(Machines, EachTableKindChangesOnlyTheEndOfTheRound) {
    const auto points = StageTypes<Gin13GameStageMgr>();
    const auto pool = StageTypes<Gin13PoolGameStageMgr>();
    const auto prix = StageTypes<Gin13PRIXGameStageMgr>();
    ASSERT_EQ(points.size(), 8u);
    ASSERT_EQ(pool.size(), 8u);
    ASSERT_EQ(prix.size(), 8u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(points[i], pool[i]);
        EXPECT_EQ(points[i], prix[i]);
    }
    EXPECT_EQ(points[6], typeid(Gin13EndEffectStage).name());
    EXPECT_EQ(pool[6], typeid(Gin13PoolEndEffectStage).name());
    EXPECT_EQ(prix[6], typeid(Gin13PRIXEndEffectStage).name());
    EXPECT_EQ(points[7], typeid(Gin13JieSuanStage).name());
    EXPECT_EQ(pool[7], typeid(Gin13JieSuanStage).name());
    EXPECT_EQ(prix[7], typeid(Gin13PRIXJieSuanStage).name());
    // Each machine has stage objects of its own.
    Gin13GameStageMgr a, b;
    // Stages may hold state of their own, so two machines of one kind must not share the objects.
    EXPECT_NE(a.Stages()[0].get(), b.Stages()[0].get());
}

// The list has eight stages, 0 to 7, so 9 lies past its end and -1 before its start. Both lookups
// give null and log an error.
TEST_F(Machines, AnUnknownStageIsLoggedByNameOrNumberAndChangesNothing) {
    Exposed<Gin13GameStageMgr> mgr;
    EXPECT_EQ(mgr.GetRecoverStage(), 0);
    test::LogCapture log;
    EXPECT_EQ(mgr.GetStage(9), nullptr);
    EXPECT_EQ(mgr.GetStage(-1), nullptr);
    mgr.PlayStage(9);
    // Nothing was playing before, and the failed PlayStage must leave it so.
    EXPECT_EQ(mgr.GetCurrentStage(), nullptr);
    const auto errors = log.Texts(engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "没有对应的stage:9"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "没有对应的stage:-1"), errors.end());
}

TEST_F(Machines, EveryEntryMakesAFreshMachineOfItsKindAndKeepsTheCreator) {
    // The makers are static and shared between tests, hence a reset here and another at the end.
    Gin13EntryBase::ResetForTests();
    // Registers a creator without a machine maker. The install after it must add the machine and
    // leave this creator in place; reversing the two calls would not test that.
    Gin13EntryBase::SetMakers(eGin13Table::Pool, {nullptr, [] { return std::shared_ptr<IGameViewCreator>(); }});
    InstallGin13Stages();
    EXPECT_TRUE(Gin13EntryBase::GetMakers(eGin13Table::Pool).creator);
    Gin13Entry points;
    Gin13PoolEntry pool;
    Gin13PRIXEntry prix;
    auto first = points.GetState();
    EXPECT_NE(dynamic_cast<Gin13GameStageMgr*>(first.get()), nullptr);
    // The first machine is still held here, so a second one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(first, points.GetState());
    EXPECT_NE(dynamic_cast<Gin13PoolGameStageMgr*>(pool.GetState().get()), nullptr);
    EXPECT_NE(dynamic_cast<Gin13PRIXGameStageMgr*>(prix.GetState().get()), nullptr);
    Gin13EntryBase::ResetForTests();
}

// Plays the board stage directly for the points and tournament machines. The table view must close
// and the board must get the settlement held by the controller.
TEST_F(Machines, TheBoardStagesOpenTheirBoardAndCloseTheTableWithoutTheViewCheck) {
    struct Case {
        std::shared_ptr<IGameStageMgr> mgr;
        const char* board;
    };
    for (const Case& c : {Case{std::make_shared<Gin13GameStageMgr>(), jiesuan_view::kName},
                          Case{std::make_shared<Gin13PRIXGameStageMgr>(), jiesuan_prix_view::kName}}) {
        SCOPED_TRACE(c.board);
        // The list of opened views is shared, so views from the previous case would spoil the
        // count below.
        test::OpenedViews().clear();
        EnterWith(c.mgr);
        game::Over over;
        over.set_gameid(4411);
        over.set_winerid("r-b");
        Game().mGameOverData = over;
        ASSERT_TRUE(UIManager::Instance().OpenView(game_view::kViewName));
        ASSERT_TRUE(TableOpen());
        bus->Clear();
        c.mgr->PlayStage(static_cast<int32_t>(eGameStage::eJieSuan));
        Frame();
        EXPECT_EQ(bus->Count(eMsg::eJiesuanViewOpen), 1);
        // Must be fatal: the search below dereferences its result, which would be the end iterator
        // if the board had not opened.
        ASSERT_EQ(Opened(c.board), 1);
        const auto it = std::find_if(test::OpenedViews().begin(), test::OpenedViews().end(),
                                     [&](const test::OpenedView& v) { return v.name == c.board; });
        ASSERT_EQ(it->args.size(), 1u);
        // any_cast throws if the argument is of another type, so this line also checks what the
        // stage passes.
        const auto data = std::any_cast<SettleBoardBase::JieSuanData>(it->args[0]);
        EXPECT_TRUE(data.mShowTitle);
        EXPECT_TRUE(data.mNeedAni);
        EXPECT_FALSE(data.mCloseDestory);
        // 4411 was set in the controller's record above, so finding it here shows that the stage
        // passed that record on.
        EXPECT_EQ(data.mOverData.gameid(), 4411);
        EXPECT_FALSE(TableOpen());
        // Leaves the table so that the second case enters with a new controller.
        Game().QuitGame();
        Frame();
    }
}

// Lost points must survive while the pool's end effect plays, then drop to zero for all seats.
TEST_F(Machines, ThePoolEndClearsEverySeatsLostPointsWhenItEnds) {
    auto mgr = std::make_shared<Gin13PoolGameStageMgr>();
    EnterWith(mgr);
    game::EnterGameRsp reply;
    *reply.add_players() = test::Player(test::kOwnId, 0);
    *reply.add_players() = test::Player("r-b", 1);
    wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    Frame();
    Game().GetPlayerById("r-b")->mLostPoint = 40;
    Game().GetPlayerById(test::kOwnId)->mLostPoint = 12;
    mgr->PlayStage(static_cast<int32_t>(eGameStage::eEndEffect));
    EXPECT_EQ(Game().GetPlayerById("r-b")->mLostPoint, 40);
    // Starting the next stage ends the current one, and that end does the clearing: 40 and 12 both
    // become 0.
    mgr->PlayStage(static_cast<int32_t>(eGameStage::eJieSuan));
    EXPECT_EQ(Game().GetPlayerById("r-b")->mLostPoint, 0);
    EXPECT_EQ(Game().GetPlayerById(test::kOwnId)->mLostPoint, 0);
}

}  // namespace
}  // namespace poke
