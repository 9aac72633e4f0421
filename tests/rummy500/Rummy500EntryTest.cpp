// The two entries: the table's data under its key, the systems in the order
// their handlers run, and the systems' end after the game-over delivery.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/NewTypePool.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Entry.h"
#include "client/rummy500/RummyThrowHintSystem.h"
#include "tests/rummy500/Rummy500NetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// A stand-in for the login views' network-quality icon: the entry only holds it.
struct IconProbe : IMsg {
    bool HandleMsg(int32_t, eMsg, const std::any&) override { return false; }
};

struct Rummy500Entries : Rummy500NetTable {
    void SetUp() override {
        Rummy500NetTable::SetUp();
        Rummy500EntryBase::SetWifiMaker([](std::function<engine::GameObject*()>, float, float) -> std::unique_ptr<IMsg> {
            return std::make_unique<IconProbe>();
        });
    }
    void TearDown() override {
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        RunQueue();
        Rummy500EntryBase::SetWifiMaker(nullptr);
        Rummy500NetTable::TearDown();
    }
    static void RunQueue() {
        for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
};

const std::vector<std::string> kFourSeats = {
    "Rummy500ExtensionSystem", "Rummy500BtnListenerSystem", "Rummy500PlayerSystem",  "Rummy500NetSystem",
    "Rummy500RemoteCalc",      "Rummy500PopShowSystem",     "Rummy500EmojiSystem",   "Rummy500StageMgrSystem",
    "Rummy500TrunSystem",      "Rummy500UIFreshSystem",     "Rummy500DiscardPileViewSystem",
    "Rummy500DiscardSystem",   "WifiSystem",                "Rummy500ObserverSystem", "RummyThrowHintSystem"};

TEST_F(Rummy500Entries, EachEntryRegistersAFreshTableAndMakesItsSystemsInOrder) {
    std::vector<std::string> twoPlayers = kFourSeats;
    std::erase(twoPlayers, "Rummy500ObserverSystem");
    struct Case {
        const char* what;
        std::unique_ptr<enter::GameEntryBase> entry;
        std::vector<std::string> systems;
    };
    std::vector<Case> cases;
    cases.push_back({"four seats", std::make_unique<Rummy500Entry>(), kFourSeats});
    cases.push_back({"two-player match", std::make_unique<Rummy500TowEntry>(), twoPlayers});
    Rummy500Data* before = nullptr;
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entry->GetState(), nullptr);
        EXPECT_EQ(c.entry->GetCreator(), nullptr) << "the table has its own view, no view creator";
        Rummy500Data* data = Rummy500DataUtil::mData();
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data, before) << "each entry replaces the registry's table";
        before = data;
        EXPECT_EQ(Rummy500EntryBase::HeldSystems(), c.systems);
        EXPECT_NE(wire, nullptr) << "the net system connects when it is made";
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        RunQueue();
    }
}

TEST_F(Rummy500Entries, TheSystemsOutliveTheGameOverDeliveryAndThePileSearchGoesBackToItsPool) {
    Rummy500Entry entry;
    entry.GetCreator();
    const int idle = NewTypePool<RummyThrowHintSystem>::CountInactive();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_TRUE(Rummy500EntryBase::HeldSystems().empty()) << "the holder let go of them";
    EXPECT_EQ(NewTypePool<RummyThrowHintSystem>::CountInactive(), idle) << "nothing is freed inside the delivery";
    EXPECT_GT(MainThreadActionHandle::PendingCount(), 0u);
    RunQueue();
    EXPECT_EQ(NewTypePool<RummyThrowHintSystem>::CountInactive(), idle + 1);
    // A second game over finds nothing left to end.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    RunQueue();
    EXPECT_EQ(NewTypePool<RummyThrowHintSystem>::CountInactive(), idle + 1);
}

TEST_F(Rummy500Entries, WithoutAnIconMakerTheTableHasNoIconAndSaysSo) {
    Rummy500EntryBase::SetWifiMaker(nullptr);
    LogCapture log;
    Rummy500Entry entry;
    entry.GetCreator();
    std::vector<std::string> expected = kFourSeats;
    std::erase(expected, "WifiSystem");
    EXPECT_EQ(Rummy500EntryBase::HeldSystems(), expected);
    EXPECT_TRUE(log.Has("no network-quality icon maker"));
}

}  // namespace
}  // namespace poke::test
