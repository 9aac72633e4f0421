/*
 * Runs store purchases from the manager through its channel to a simulated billing plug-in, and
 * checks what reaches the lobby and the message bus. PurchaseMgr builds its product list from the
 * tables and picks a channel by login type: GoogleIAP, or GetGoodsDumbIAP around it for guests.
 * The plug-in's answers come back through GoogleIAP::Receive, usually a frame after the call, and
 * turn into price events, recharge messages or nothing. The manager, the shared channel, the
 * plug-in's call list and the bus are static state that has to be reset between tests. Time is
 * simulated, so long retry waits cost no real time.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/store/DumbIAP.h"
#include "client/store/GetGoodsDumbIAP.h"
#include "client/store/GoogleIAP.h"
#include "client/store/PurchaseMgr.h"
#include "engine/device/Billing.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "role.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

using engine::Billing;

// Registered once, while the program's statics are initialised. The shared channel, the host and
// the table provider outlive a fixture, and the provider captures the fixture's address, so they
// are dropped between tests.
const bool kReset = test::AlsoResetBetweenTests([] {
    GoogleIAP::DropForTests();
    PurchaseMgr::SetHost(nullptr);
    PurchaseMgr::SetGoodsTables({});
});

// A product table: rows of purchase_tiers and price_default, counting reads.
class GoodsTable : public lua_table_interface {
public:
    // Product key to tier id and default price. The map keeps keys sorted, so GetKeys gives rows
    // in key order, which the expected product strings rely on.
    std::map<int, std::pair<std::string, std::string>> rows;
    // Counts GetStr calls only; an unchanged number shows that the list was not built again.
    int reads = 0;
    bool ContainKey_int(int key) override { return rows.count(key) > 0; }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int key, const std::string& column) override {
        ++reads;
        // at() throws for a key that is not in the table, so a wrong key ends the test instead of
        // reading as empty. Unknown columns give an empty text.
        const auto& row = rows.at(key);
        return column == "purchase_tiers" ? row.first : column == "price_default" ? row.second : "";
    }
    float GetFloat(int, const std::string&) override { return 0; }
    std::vector<int> GetKeys() override {
        std::vector<int> keys;
        for (const auto& [k, row] : rows) keys.push_back(k);
        return keys;
    }
    int GetLength() override { return static_cast<int>(rows.size()); }
};

// The login type and the lobby connection as the app would give them.
class RecordingHost : public IPurchaseHost {
public:
    // 1 selects the platform channel; 0 makes the player a guest.
    int loginType = 1;
    struct Sent {
        eMsgId id;
        role::GameRecharge body;
    };
    std::vector<Sent> sent;
    int CurrentLoginType() override { return loginType; }
    void SendLobbyMsg(eMsgId id, const google::protobuf::Message* body) override {
        Sent s{id, {}};
        // Takes a copy, so the record does not depend on the sender keeping its message. CopyFrom
        // needs the same message type on both sides, so this host accepts only a GameRecharge, and
        // body must not be null.
        s.body.CopyFrom(*body);
        sent.push_back(s);
    }
};

// Every eFreshStore and eChargeSuc the bus carries.
class StoreBus : public IMsg {
public:
    std::vector<StorePrices> prices;
    int charged = 0;
    StoreBus() {
        MsgMgr::Instance().Regist(eMsg::eFreshStore, this);
        MsgMgr::Instance().Regist(eMsg::eChargeSuc, this);
    }
    // The cast throws unless the event carries exactly a StorePrices, so the payload's type is
    // checked along the way.
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        if (ms == eMsg::eFreshStore) prices.push_back(std::any_cast<StorePrices>(extra));
        if (ms == eMsg::eChargeSuc) ++charged;
        return false;
    }
};

// Gives each test two small tables, a recording host and a bus listener. No channel is chosen
// here, so a test can set the billing script first.
struct PurchaseTest : ::testing::Test {
    std::shared_ptr<GoodsTable> gold = std::make_shared<GoodsTable>();
    std::shared_ptr<GoodsTable> gems = std::make_shared<GoodsTable>();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    StoreBus bus;

    void SetUp() override {
        gold->rows = {{1, {"gold_1", "$0.99"}}, {2, {"gold_2", "$4.99"}}};
        gems->rows = {{1, {"diamond_1", "$1.99"}}};
        // The lambda reads the fixture's members when the manager calls it, so rows changed before
        // the list is built are still seen.
        PurchaseMgr::SetGoodsTables([this] {
            return std::vector<std::shared_ptr<lua_table_interface>>{gold, gems};
        });
        PurchaseMgr::SetHost(host);
    }
    // One simulated frame of 1/30 s. The plug-in's answers are delivered by such a step, not
    // inside the call that asks.
    static void Frame() { engine::Engine::Instance().Step(1.0 / 30.0); }
    static std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (const auto& c : Billing::Calls()) out.push_back(c.method);
        return out;
    }
    static int Count(const std::string& method) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& c : Billing::Calls()) n += c.method == method;
        return n;
    }
};

TEST_F(PurchaseTest, ProductTablesAreReadOnceInTableThenRowOrder) {
    PurchaseMgr& mgr = PurchaseMgr::Instance();
    const StorePrices expected{{"gold_1", "$0.99"}, {"gold_2", "$4.99"}, {"diamond_1", "$1.99"}};
    EXPECT_EQ(mgr.mDefaultPrice(), expected);
    // The separator follows each id, the last one included. With true, the first letter of each id
    // is raised.
    EXPECT_EQ(mgr.GetGoodsContent(false), "gold_1X-Xgold_2X-Xdiamond_1X-X");
    EXPECT_EQ(mgr.GetGoodsContent(true), "Gold_1X-XGold_2X-XDiamond_1X-X");
    const int reads = gold->reads + gems->reads;
    // A row added after the first build must stay unseen, and the read counter shows that the
    // tables were not touched again.
    gold->rows[3] = {"gold_3", "$9.99"};
    mgr.mDefaultPrice();
    mgr.GetGoodsContent(false);
    EXPECT_EQ(gold->reads + gems->reads, reads) << "built once per manager";

    // A new manager (after logout) builds them again.
    PurchaseMgr::StaticRelease();
    EXPECT_EQ(PurchaseMgr::Instance().mDefaultPrice().count("gold_3"), 1u);
}

// An empty result does not count as built. The same manager asks its tables again, so a store
// opened before the configuration is ready recovers without a new manager.
TEST_F(PurchaseTest, AnEmptyProductListIsBuiltAgainWhenAskedFor) {
    PurchaseMgr::SetGoodsTables({[] { return std::vector<std::shared_ptr<lua_table_interface>>{}; }});
    PurchaseMgr& mgr = PurchaseMgr::Instance();
    EXPECT_TRUE(mgr.mDefaultPrice().empty());
    // The tables arrive (the configuration booted): the empty list is built again.
    PurchaseMgr::SetGoodsTables([this] { return std::vector<std::shared_ptr<lua_table_interface>>{gold}; });
    EXPECT_EQ(mgr.GetGoodsContent(false), "gold_1X-Xgold_2X-X");
}

TEST_F(PurchaseTest, UpperFirstLetterChangesOnlyTheFirstCharacter) {
    // Covers an empty text, a single letter, a text that is already upper case, a digit, and a
    // letter of several bytes in UTF-8, which must come through whole.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "A"}, {"gold_tier", "Gold_tier"}, {"Gold", "Gold"}, {"1gold", "1gold"}, {"éa", "éa"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(PurchaseMgr::UpperFirstLetter(in), out) << in;
}

TEST_F(PurchaseTest, TheLoginTypeChoosesTheChannelAndInitialisesIt) {
    struct Case {
        int loginType;  // -2: no host installed
        bool guest;
    };
    // Types 1, 2 and 3 get the platform channel itself. Type 0, and having no host at all, get the
    // guest wrapper.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{0, true}, Case{-2, true}}) {
        SCOPED_TRACE(c.loginType);
        // Clears the previous case, so that the plug-in's calls listed below are exactly the two
        // of this one.
        engine::Engine::ResetForTests();
        host->loginType = c.loginType;
        PurchaseMgr::SetHost(c.loginType == -2 ? nullptr : host);
        PurchaseMgr& mgr = PurchaseMgr::Instance();
        mgr.SetCurrentPurchase();
        const auto store = mgr.mCurrentStore();
        if (c.guest) {
            const auto guest = std::dynamic_pointer_cast<GetGoodsDumbIAP>(store);
            ASSERT_NE(guest, nullptr);
            EXPECT_EQ(guest->Inner(), GoogleIAP::Shared()) << "wraps the run's platform channel";
        } else {
            EXPECT_EQ(store, GoogleIAP::Shared());
        }
        EXPECT_EQ(Methods(), (std::vector<std::string>{"Init", "Connect"}));
        const auto init = Billing::Calls().at(0).args;
        // "X-X" is the separator used in the product lists and answers, and "BuyMethod" is the
        // method name under which Receive later gets the results of a purchase.
        EXPECT_EQ(init, (std::vector<std::string>{"X-X", "poke.GoogleIAP", "BuyMethod"}));
    }
}

// The wrapper lets only GetGoods through. Buying, consuming, checking and even connecting again
// end in it.
TEST_F(PurchaseTest, AGuestSeesPlatformPricesButBuysConsumesAndChecksNothing) {
    Billing::UseScript(Billing::Script::Available);
    Billing::SetPrice("gold_1", "₹ 80.00");
    host->loginType = 0;
    PurchaseMgr::Instance().SetCurrentPurchase();
    Frame();
    const auto store = PurchaseMgr::Instance().mCurrentStore();
    // Choosing the channel has already made calls, so the comparison starts from this number and
    // not from zero.
    const size_t before = Billing::Calls().size();
    store->Buy("server-token", "gold_1");
    store->Consume("order-1");
    store->SelfCheck();
    store->Connect();
    Frame();
    EXPECT_EQ(Billing::Calls().size(), before) << "the plug-in is never called";
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(bus.charged, 0);

    store->GetGoods();
    Frame();
    ASSERT_EQ(bus.prices.size(), 1u);
    // Only gold_1 has a price on the platform. The other products are absent; their default prices
    // are not filled in.
    EXPECT_EQ(bus.prices[0], (StorePrices{{"gold_1", "₹ 80.00"}}));
}

TEST_F(PurchaseTest, ThePlatformChannelIsMadeOnceAndKeptOverLogout) {
    PurchaseMgr::Instance().SetCurrentPurchase();
    const auto first = GoogleIAP::Shared();
    EXPECT_EQ(first->mGoodsContent, "gold_1X-Xgold_2X-Xdiamond_1X-X");
    PurchaseMgr::StaticRelease();
    // With the tables empty, a list built now would be empty, so the unchanged text proves that
    // the channel kept its own.
    gold->rows.clear();
    PurchaseMgr::Instance().SetCurrentPurchase();
    EXPECT_EQ(GoogleIAP::Shared(), first);
    EXPECT_EQ(first->mGoodsContent, "gold_1X-Xgold_2X-Xdiamond_1X-X") << "the list of its creation";
}

// The simulated times at which the channel called "Connect" over the next
// `seconds`; calls made before count as made now.
std::vector<double> ConnectTimes(double seconds, size_t seen = Billing::Calls().size()) {
    // The default for seen is worked out at each call, so it skips calls made earlier; passing 0
    // includes them. Calls are looked at before each step, so one made by the very last step is
    // not counted.
    std::vector<double> times;
    for (double t = 0; t < seconds; t += 1.0 / 30.0) {
        std::vector<Billing::Call> calls = Billing::Calls();
        // seen moves past each call once, so no connect is recorded twice.
        for (; seen < calls.size(); ++seen)
            if (calls[seen].method == "Connect") times.push_back(engine::Time::time());
        PurchaseTest::Frame();
    }
    return times;
}

TEST_F(PurchaseTest, FailedConnectsRetryAfterOneMoreSecondEachUpToTwentyAndTheCountStays) {
    test::LogCapture log;
    PurchaseMgr::Instance().SetCurrentPurchase();
    // Connect k+1 follows the k-th failure after k s (at most 20), plus the answer's frame.
    const std::vector<double> times = ConnectTimes(1 + 2 + 3 + 4 + 5 + 0.5, 0);
    // The waits of 1 to 5 s put the connects at about 0, 1, 3, 6, 10 and 15 s; the extra half
    // second lets the sixth one fail as well.
    ASSERT_EQ(times.size(), 6u);
    for (size_t k = 1; k < times.size(); ++k) {
        const double gap = times[k] - times[k - 1];
        // The 0.1 s of room is three frames, enough for the answer's frame and for rounding to
        // whole frames.
        EXPECT_GE(gap, double(k)) << k;
        EXPECT_LE(gap, double(k) + 0.1) << k;
    }
    EXPECT_EQ(log.Count("google iap 连接失败"), 6) << "every failed answer, the sixth included";

    // Jump ahead to the 20th failure: from then on every wait is 20 s.
    GoogleIAP::Shared()->mConnectFailTime = 19;
    const std::vector<double> later = ConnectTimes(5 * 20 + 21);
    ASSERT_GE(later.size(), 4u);
    for (size_t k = 2; k < later.size(); ++k) EXPECT_NEAR(later[k] - later[k - 1], 20.0, 0.1);
    // More failures have followed by now, so the count itself stops at 20, not just the wait.
    EXPECT_EQ(GoogleIAP::Shared()->mConnectFailTime, 20);

}

TEST_F(PurchaseTest, ASuccessfulConnectKeepsTheFailureCount) {
    PurchaseMgr::Instance().SetCurrentPurchase();
    const auto iap = GoogleIAP::Shared();
    // Connects at about 0, 1 and 3 s all fail within these 3.5 s.
    ConnectTimes(1 + 2 + 0.5);  // three failures
    ASSERT_EQ(iap->mConnectFailTime, 3);
    Billing::UseScript(Billing::Script::Available);
    ConnectTimes(3.5);  // the retry connects
    EXPECT_EQ(iap->mConnectFailTime, 3);
    Billing::UseScript(Billing::Script::Unavailable);
    // Taken before Connect, so that this call is the first time recorded below and the retry the
    // second.
    const size_t before = Billing::Calls().size();
    iap->Connect();
    const std::vector<double> times = ConnectTimes(5, before);
    ASSERT_EQ(times.size(), 2u);
    // A count reset by the success would give a wait of 1 s here. With three failures kept, the
    // next is the fourth.
    EXPECT_NEAR(times[1] - times[0], 4.0, 0.1) << "the fourth failure of the run waits 4 s";
}

TEST_F(PurchaseTest, PriceAnswersBecomeOnePriceMapEach) {
    struct Case {
        const char* answer;
        StorePrices prices;
    };
    const StorePrices defaults{{"gold_1", "$0.99"}, {"gold_2", "$4.99"}, {"diamond_1", "$1.99"}};
    // An answer is read as pairs of id and price. "0" means failure and gives the defaults, while
    // an empty answer gives an empty map. An id with no separator after it is dropped, an empty id
    // ends the reading so that gold_2 is lost, and an id followed by nothing gets an empty price.
    const Case cases[] = {
        {"gold_1X-X₹ 80X-Xgold_2X-X₹ 400X-X", {{"gold_1", "₹ 80"}, {"gold_2", "₹ 400"}}},
        {"0", defaults},
        {"", {}},
        {"gold_1X-X₹ 80X-Xgold_2", {{"gold_1", "₹ 80"}}},
        {"gold_1X-X₹ 80X-XX-Xgold_2X-X₹ 400X-X", {{"gold_1", "₹ 80"}}},
        {"gold_1X-X", {{"gold_1", ""}}},
    };
    test::LogCapture log;
    const auto iap = GoogleIAP::Shared();
    for (const Case& c : cases) {
        bus.prices.clear();
        iap->Receive("GetGoodsMethod", c.answer);
        ASSERT_EQ(bus.prices.size(), 1u) << c.answer;
        EXPECT_EQ(bus.prices[0], c.prices) << c.answer;
    }
    // Only the "0" answer counts as a failure; the empty one does not.
    EXPECT_EQ(log.Count("get goods fail!"), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Log, "google get goods info :gold_1X-X₹ 80"));
}

TEST_F(PurchaseTest, ABuyRunsFromThePluginToTheLobbyAndIsConsumedOnTheServersWord) {
    test::LogCapture log;
    Billing::UseScript(Billing::Script::Available);
    Billing::SetPrice("gold_2", "₹ 400");
    PurchaseMgr::Instance().SetCurrentPurchase();
    // Lets the connection be answered before the purchase starts.
    Frame();
    const auto store = PurchaseMgr::Instance().mCurrentStore();
    store->Buy("server-token-7", "gold_2");
    EXPECT_TRUE(host->sent.empty()) << "the platform answers later";
    Frame();

    ASSERT_EQ(Billing::Unconsumed().size(), 1u);
    const Billing::Purchase paid = Billing::Unconsumed()[0];
    // The token given to Buy comes back as the account id of the platform's purchase; the purchase
    // has a token of its own, which is the one sent to the lobby.
    EXPECT_EQ(paid.accountId, "server-token-7");
    ASSERT_EQ(host->sent.size(), 1u);
    EXPECT_EQ(host->sent[0].id, eMsgId::CMD_C2S_ROLE_RECHARGE_TOKEN);
    EXPECT_EQ(host->sent[0].body.token(), paid.token);
    EXPECT_EQ(host->sent[0].body.resultjson(), paid.record);
    // The success event goes out when the platform reports the payment, before anything is
    // consumed.
    EXPECT_EQ(bus.charged, 1);
    EXPECT_EQ(log.Count("send consume"), 1);

    // Not consumed yet: the next store view's self check reports it again.
    store->SelfCheck();
    Frame();
    ASSERT_EQ(host->sent.size(), 2u);
    EXPECT_EQ(host->sent[1].body.token(), paid.token);

    // The server credited it; the lobby consumes the order.
    store->Consume(paid.token);
    // Consuming takes the order off the unconsumed list, so the self check after it finds nothing
    // and the number of messages stays at two.
    Frame();
    EXPECT_TRUE(Billing::Unconsumed().empty());
    store->SelfCheck();
    Frame();
    EXPECT_EQ(host->sent.size(), 2u);

    // Neither token nor the order record may show up in the log, although messages about the
    // purchase are logged.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(paid.token), std::string::npos) << line;
        EXPECT_EQ(line.find("server-token-7"), std::string::npos) << line;
        EXPECT_EQ(line.find("orderId"), std::string::npos) << line;
    }
}

TEST_F(PurchaseTest, PlatformResultsWithoutARecordAndATokenReportNothing) {
    struct Case {
        const char* method;
        const char* answer;
        bool reported;
    };
    // What counts is the separator, not the text around it: "X-X" alone gives two empty parts and
    // is still reported, while an answer without it is not. Parts after the second are ignored. A
    // consume result or an unknown method reports nothing even when well formed.
    const Case cases[] = {
        {"BuyMethod", "0", false},
        {"BuyMethod", "no separator here", false},
        {"SelfCheckMethod", "", false},
        {"SelfCheckMethod", "recordX-XtokenX-Xextra", true},
        {"BuyMethod", "X-X", true},
        {"ConsumeMethod", "recordX-Xtoken", false},
        {"UnknownMethod", "recordX-Xtoken", false},
    };
    const auto iap = GoogleIAP::Shared();
    for (const Case& c : cases) {
        host->sent.clear();
        bus.charged = 0;
        iap->Receive(c.method, c.answer);
        EXPECT_EQ(host->sent.size(), c.reported ? 1u : 0u) << c.method << " " << c.answer;
        EXPECT_EQ(bus.charged, c.reported ? 1 : 0) << c.method << " " << c.answer;
    }
    // Sent once more because the loop clears the host before each case; the last message then
    // shows which part becomes the token and which the record.
    iap->Receive("SelfCheckMethod", "recordX-XtokenX-Xextra");
    EXPECT_EQ(host->sent.back().body.token(), "token");
    EXPECT_EQ(host->sent.back().body.resultjson(), "record");
}

// The price is set and the platform available, so the cancelled outcome is the only reason that
// nothing is sent.
TEST_F(PurchaseTest, ACancelledBuySendsAndShowsNothing) {
    Billing::UseScript(Billing::Script::Available);
    Billing::SetPrice("gold_1", "₹ 80");
    Billing::SetBuyOutcome(Billing::BuyOutcome::Cancel);
    PurchaseMgr::Instance().SetCurrentPurchase();
    PurchaseMgr::Instance().mCurrentStore()->Buy("server-token", "gold_1");
    Frame();
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(bus.charged, 0);
    EXPECT_TRUE(Billing::Unconsumed().empty());
}

TEST_F(PurchaseTest, TheChannelWithoutAStoreAnswersDefaultPricesAtOnceAndDoesNothingElse) {
    auto dumb = std::make_shared<DumbIAP>();
    // This overload takes a ready channel and only stores it. The Init and Connect calls that
    // follow are made by the test.
    PurchaseMgr::Instance().SetCurrentPurchase(dumb);
    EXPECT_EQ(PurchaseMgr::Instance().mCurrentStore(), dumb) << "stored without initialising";
    dumb->Init();
    dumb->Connect();
    dumb->Buy("t", "gold_1");
    dumb->Consume("t");
    dumb->SelfCheck();
    dumb->GetGoods();
    // No frame has run since GetGoods, so the event must have been raised inside the call.
    ASSERT_EQ(bus.prices.size(), 1u) << "inside the call";
    EXPECT_EQ(bus.prices[0], PurchaseMgr::Instance().mDefaultPrice());
    Frame();
    // Checked after a frame, so a call put off until the next step would be caught too.
    EXPECT_TRUE(Billing::Calls().empty());
    EXPECT_TRUE(host->sent.empty());
}

}  // namespace
}  // namespace poke
