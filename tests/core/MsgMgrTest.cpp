/*
 * Tests the message bus, which hands an event to its subscribers in the order they subscribed
 * until one of them consumes it. Scripted subscribers write to one shared journal, so the order of
 * calls across objects can be compared as a list of strings. Their hooks change the subscriptions,
 * send further events, destroy a subscriber or throw while a delivery is under way. Events
 * addressed to a registered entity by its id are covered too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"

namespace poke {
namespace {

// Records its calls into a shared journal; the behaviour is scripted per test.
struct Sub : IMsg {
    // The journal is kept by reference and has to outlive the subscriber.
    Sub(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        journal.push_back(name + ":" + std::to_string(static_cast<int>(ms)));
        // Runs after the journal entry, so a nested event appears behind the one that caused it,
        // and a handler that throws has still left its mark.
        if (onMsg) onMsg();
        return consume;
    }
    std::string name;
    std::vector<std::string>& journal;
    // True ends the delivery, so later subscribers do not see the event.
    bool consume = false;
    std::function<void()> onMsg;
};

// Shows as 1082 in the journal, and kB as 1101, so "A:1082" means that subscriber A received kA.
constexpr eMsg kA = eMsg::eLoginSuc;
constexpr eMsg kB = eMsg::eNetQuality;

// Pins values spread across the enumeration. An entry inserted among enumerators without explicit
// values would shift those behind it and fail here.
TEST(MsgMgr, EventIdsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(eMsg::eNone), 0);
    EXPECT_EQ(static_cast<int>(eMsg::eNotifyGameBegin), 21);
    EXPECT_EQ(static_cast<int>(eMsg::eNew), 1000);
    EXPECT_EQ(static_cast<int>(eMsg::eAndroidBack), 1071);
    EXPECT_EQ(static_cast<int>(eMsg::eLoginOut), 1078);
    EXPECT_EQ(static_cast<int>(eMsg::eUIBacking), 1091);
    EXPECT_EQ(static_cast<int>(eMsg::ePlayStage), 1103);
    EXPECT_EQ(static_cast<int>(eMsg::eFreshUI), 1120);
    EXPECT_EQ(static_cast<int>(eMsg::eGameNetMsgSend), 1139);
    EXPECT_EQ(static_cast<int>(eMsg::eCloseAllUI), 1191);
}

TEST(MsgMgr, DeliversInSubscriptionOrderUntilConsumed) {
    std::vector<std::string> j;
    Sub a("A", j), b("B", j), c("C", j);
    b.consume = true;
    auto& bus = MsgMgr::Instance();
    bus.Regist(kA, &a);
    bus.Regist(kA, &b);
    bus.Regist(kA, &c);
    bus.Regist(kA, &a);  // a second subscription is ignored
    bus.Regist(kA, nullptr);
    bus.SendMsg(0, kA);
    // B consumes the event, so C is not reached.
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082", "B:1082"}));
}

TEST(MsgMgr, ChangesDuringADeliveryTakeEffectFromTheNextEvent) {
    std::vector<std::string> j;
    Sub a("A", j), b("B", j), c("C", j), d("D", j);
    auto& bus = MsgMgr::Instance();
    bus.Regist(kA, &a);
    bus.Regist(kA, &b);
    bus.Regist(kA, &c);
    a.onMsg = [&] {
        bus.UnRegist(kA, &c);
        bus.Regist(kA, &d);
        // Keeps the second event from changing the subscriptions again. It has to be the last
        // statement, because it destroys the running closure.
        a.onMsg = nullptr;
    };
    bus.SendMsg(0, kA);
    // C was removed during this delivery but still receives the event, while D, added in it, waits
    // for the next one.
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082", "B:1082", "C:1082"}));
    j.clear();
    bus.SendMsg(0, kA);
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082", "B:1082", "D:1082"}));
}

TEST(MsgMgr, NestedEventIsDeliveredBeforeTheOuterGoesOn) {
    std::vector<std::string> j;
    Sub a("A", j), b("B", j), x("X", j);
    auto& bus = MsgMgr::Instance();
    bus.Regist(kA, &a);
    bus.Regist(kA, &b);
    bus.Regist(kB, &x);
    // The inner send completes before this handler returns, which puts X between A and B.
    a.onMsg = [&] { bus.SendMsg(0, kB); };
    bus.SendMsg(0, kA);
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082", "X:1101", "B:1082"}));
}

TEST(MsgMgr, DestroyedSubscriberIsSkippedAndForgotten) {
    std::vector<std::string> j;
    Sub a("A", j), c("C", j);
    auto b = std::make_unique<Sub>("B", j);
    auto& bus = MsgMgr::Instance();
    bus.Regist(kA, &a);
    bus.Regist(kA, b.get());
    bus.Regist(kA, &c);
    // A destroys B mid-delivery, without unsubscribing it.
    a.onMsg = [&] { b.reset(); };
    bus.SendMsg(0, kA);
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082", "C:1082"}));
    EXPECT_EQ(bus.SubscriberCount(kA), 2);
}

TEST(MsgMgr, UnknownIdsAndEntitiesAreNoOps) {
    std::vector<std::string> j;
    Sub a("A", j);
    auto& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eGameOver);
    bus.UnRegist(eMsg::eGameOver, &a);
    // No entity with id 42 is registered yet, so the event goes nowhere.
    bus.SendMsg(0, 42, eMsg::eGameOver);
    EXPECT_EQ(bus.SubscriberCount(eMsg::eGameOver), 0);

    struct Entity : GameEntity {
        Entity() : GameEntity(42) {}
        int calls = 0;
        // The comma expression counts the call and then returns true.
        bool HandleMsg(int32_t, eMsg, const std::any&) override { return ++calls, true; }
    };
    auto e = std::make_shared<Entity>();
    GameCenter::Instance().RegistEntity(e);
    bus.SendMsg(0, 42, eMsg::eGameOver);
    EXPECT_EQ(e->calls, 1);
    GameCenter::Release();
}

TEST(MsgMgr, AHandlerThatThrowsEndsTheDeliveryAtTheCaller) {
    std::vector<std::string> j;
    Sub a("A", j), b("B", j);
    a.onMsg = [] { throw std::runtime_error("boom"); };
    auto& bus = MsgMgr::Instance();
    bus.Regist(kA, &a);
    bus.Regist(kA, &b);
    // The bus lets the exception through to the sender, unlike the release passes that log it, and
    // B is not called.
    EXPECT_THROW(bus.SendMsg(0, kA), std::runtime_error);
    EXPECT_EQ(j, (std::vector<std::string>{"A:1082"}));
}

}  // namespace
}  // namespace poke
