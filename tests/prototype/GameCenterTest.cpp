/*
 * These tests pin down how the entity registry owns, finds, messages and releases its entities.
 * Noter entities write each message and disposal to one journal, so a test can compare the exact
 * order of events with an expected list. Messages are delivered synchronously, which makes nested
 * sends appear in the journal in call order. Several tests keep just a weak pointer to an entity,
 * to see the moment at which the last owner lets go. The registry and its game starter are global,
 * so the fixture resets the core around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"

namespace poke {
namespace {

using Journal = std::vector<std::string>;

// Notes every message and disposal; a handler or a disposal may do more.
struct Noter : GameEntity {
    Noter(int32_t id, Journal& j) : GameEntity(id), journal(j) {}
    // Writes receiver<sender:message, so "3<6:5" is message 5 from 6 to 3. The entry is made
    // before onMsg runs; that puts a handler's own sends after the message that caused them.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any&) override {
        journal.push_back(std::to_string(mId) + "<" + std::to_string(sender) + ":" +
                          std::to_string(static_cast<int>(ms)));
        if (onMsg) onMsg(ms);
        return false;
    }
    void Dispose() override {
        journal.push_back("dispose " + std::to_string(mId));
        if (onDispose) onDispose();
    }
    Journal& journal;
    // Optional extra work after the journal entry; left empty, the entity just records.
    std::function<void(eMsg)> onMsg;
    std::function<void()> onDispose;
};
// A second entity type without behaviour, used to show that a typed lookup refuses an entity of
// the wrong type.
struct Other : GameEntity {
    using GameEntity::GameEntity;
};

class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
    // Makes and registers an entity. The registry owns it, and the returned pointer is a further
    // owner for as long as the caller keeps it.
    std::shared_ptr<Noter> Add(int32_t id) { return GameCenter::Instance().Make<Noter>(id, journal); }
    static void Send(int32_t from, int32_t to, eMsg ms) { MsgMgr::Instance().SendMsg(from, to, ms); }
    // Shared by all Noters of a test, so entries of different entities fall into one sequence.
    Journal journal;
};

TEST_F(GameCenterTest, RegistryOwnsEntitiesByIdAndLooksThemUpByType) {
    auto& center = GameCenter::Instance();
    center.RegistEntity(nullptr);
    EXPECT_EQ(center.Count(), 0u) << "a none entity is ignored";

    // The pointer Add returns dies at the end of this statement, so from here on the registry is
    // the sole owner and expiry shows what the registry does.
    std::weak_ptr<Noter> first = Add(3);
    EXPECT_FALSE(first.expired()) << "the registry holds what it was given";
    auto second = Add(3);
    EXPECT_TRUE(first.expired()) << "a second entity under id 3 replaced (and freed) the first";
    EXPECT_EQ(center.GetEntity(3), second);

    center.Make<Other>(5);
    EXPECT_EQ(center.GetEntity<Noter>(5), nullptr) << "an entity of another type";
    EXPECT_NE(center.GetEntity(5), nullptr) << "the untyped lookup takes any type";
    EXPECT_EQ(center.GetEntity<Noter>(4), nullptr) << "no entity at all";

    // The second call finds nothing under id 3 and must do no harm; the entity under id 5 stays,
    // which leaves a count of 1.
    center.UnregistEntity(3);
    center.UnregistEntity(3);
    EXPECT_EQ(center.GetEntity(3), nullptr);
    EXPECT_EQ(center.Count(), 1u);
}

TEST_F(GameCenterTest, ReleaseDisposesEachEntityOnceInIdOrderAndStartsAFreshRegistry) {
    GameCenter::Release();
    EXPECT_FALSE(GameCenter::HasInstance()) << "releasing nothing makes nothing";

    // Added out of order on purpose: the expected disposals run 0, 1, 3, 5 by id, not by time of
    // registration.
    Add(5);
    Add(0);
    Add(3);
    std::weak_ptr<Noter> held = Add(1);
    GameCenter::Release();
    EXPECT_EQ(journal, (Journal{"dispose 0", "dispose 1", "dispose 3", "dispose 5"}));
    EXPECT_TRUE(held.expired()) << "the released registry freed its entities";
    EXPECT_FALSE(GameCenter::HasInstance());

    EXPECT_EQ(GameCenter::Instance().GetEntity(3), nullptr) << "a fresh, empty registry after the release";
    // This releases the new, empty registry, so the journal stays at its four entries.
    GameCenter::Release();
    EXPECT_EQ(journal.size(), 4u) << "nothing is disposed twice";
}

// Release detaches the old registry before it disposes the entities. Entity 4, made during a
// disposal, therefore lands in the next registry and is not disposed in this pass, and the message
// to 3 finds no receiver there although 3 has yet to be disposed.
TEST_F(GameCenterTest, WhatADisposalRegistersOrSendsGoesToTheFreshRegistry) {
    auto a = Add(1);
    a->onDispose = [this] {
        Add(4);
        Send(1, 3, eMsg::eTurnSelf);  // 3 is being released: dropped
    };
    Add(3);
    // Gives up the test's own reference, leaving the registry as the owner during the release.
    a.reset();
    GameCenter::Release();
    EXPECT_EQ(journal, (Journal{"dispose 1", "dispose 3"}));
    EXPECT_NE(GameCenter::Instance().GetEntity(4), nullptr);
}

TEST_F(GameCenterTest, MessagesReachTheirEntityAtOnceAndOthersAreDropped) {
    auto server = Add(1);
    auto seat = Add(3);
    // A handler's own send runs the receiver before the handler's send returns.
    seat->onMsg = [this](eMsg ms) {
        // Answering just eTurnSelf ends the exchange: the eGetCard that comes back to the seat
        // triggers no further send.
        if (ms == eMsg::eTurnSelf) Send(3, 1, eMsg::eGetCard);
        journal.push_back("seat done");
    };
    server->onMsg = [this](eMsg ms) {
        if (ms == eMsg::eGetCard) Send(1, 3, eMsg::eGetCard);
    };
    Send(6, 3, eMsg::eTurnSelf);
    // Message 5 reaches the seat, which sends 7 to the server, which sends 7 back. The inner seat
    // handler finishes first and the outer one second, hence two "seat done" entries at the end.
    EXPECT_EQ(journal, (Journal{"3<6:5", "1<3:7", "3<1:7", "seat done", "seat done"}));

    journal.clear();
    for (int32_t to : {2, GameEntity::CENTER, 42}) Send(1, to, eMsg::eTurnSelf);
    GameCenter::Release();
    journal.clear();
    Send(6, 3, eMsg::eTurnSelf);
    EXPECT_TRUE(journal.empty()) << "no entity under those ids, and none after the release";
}

// The delivery must hold its own reference to the receiver, or the release inside the handler
// would destroy the object whose method is still running.
TEST_F(GameCenterTest, AnEntityReleasedInsideItsOwnHandlerLivesUntilTheHandlerReturns) {
    auto seat = Add(3);
    std::weak_ptr<Noter> watch = seat;
    bool aliveAfterRelease = false;
    seat->onMsg = [&](eMsg) {
        GameCenter::Release();
        aliveAfterRelease = !watch.expired();
    };
    // Without this the local pointer would keep the entity alive, and the check inside the handler
    // would prove nothing.
    seat.reset();
    Send(6, 3, eMsg::eTurnSelf);
    EXPECT_TRUE(aliveAfterRelease);
    EXPECT_TRUE(watch.expired()) << "freed once the delivery is over";
}

TEST_F(GameCenterTest, BeginRunsTheInstalledGameAndWithoutOneDoesNothing) {
    // The starter is static, so it is cleared first to make the "without one" half independent of
    // what was installed earlier.
    GameCenter::SetGameStarter(nullptr);
    GameCenter::Instance().Begin();
    EXPECT_EQ(GameCenter::Instance().Count(), 0u);
    GameCenter::SetGameStarter([this](GameCenter& center) { center.Make<Noter>(1, journal); });
    GameCenter::Instance().Begin();
    EXPECT_NE(GameCenter::Instance().GetEntity<Noter>(1), nullptr);
    // The installed lambda captures this fixture and must not stay behind when the fixture is
    // gone.
    GameCenter::SetGameStarter(nullptr);
}

TEST_F(GameCenterTest, FunctionSlotsHoldTheEntitysObjects) {
    auto e = Add(1);
    EXPECT_EQ(e->GetFunc<int>(eFunc::ePosCalc), nullptr) << "empty at construction";
    // Slots hold shared pointers of any type; the caller names the type again when it reads the
    // slot.
    e->AddFunc(std::make_shared<int>(7), eFunc::ePosCalc);
    ASSERT_NE(e->GetFunc<int>(eFunc::ePosCalc), nullptr);
    EXPECT_EQ(*e->GetFunc<int>(eFunc::ePosCalc), 7);
    e->AddFunc(std::make_shared<int>(8), eFunc::eMax);
    EXPECT_EQ(e->GetFunc<int>(eFunc::eMax), nullptr) << "eMax is the count, not a slot";
}

}  // namespace
}  // namespace poke
