// The lobby's money rows, from a client's side of the socket.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;
using S = LoopbackService;
using Clock = std::chrono::steady_clock;

// Parses a frame's body as the message type the caller names. The check is an EXPECT, so a body
// that does not parse marks the test failed, prints the frame's id and still returns whatever was
// read. The frame's own id is not compared here; callers that care check it first.
template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// Copies a protobuf repeated field into a plain vector, so that one EXPECT_EQ covers length, order
// and content and prints both sides when they differ.
template <class R>
std::vector<int32_t> Values(const R& repeated) {
    return {repeated.begin(), repeated.end()};
}

// Holds one service per test and the steps every test shares. The usual order is StartWith, then
// Connect, then Ask, with each pushed frame read by Receive in the order it was sent. A frame left
// unread becomes the answer to the next Ask.
struct Shop : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // Counted up before each send, so the first request carries 501. Every connection of a test
    // draws from the same counter, so no two requests of a test share a number.
    uint32_t session = 500;

    // Loads the script and starts a service on it. A second call in the same test replaces the
    // service, and with it the wallet, refusals and request counts; the loops that do so let their
    // client go out of scope at the end of each round, before the old service is destroyed. The
    // ASSERTs leave this function alone, not the test that called it.
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // A lobby connection after its role login; the reply in `login`.
    std::unique_ptr<LobbyClient> Connect(role::LoginRsp* login = nullptr) {
        // Connect reads exactly one frame, the login reply. Whatever the service pushes behind it
        // stays in the stream for the test, which is how the store mode test finds its push. The
        // checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
        auto lobby = std::make_unique<LobbyClient>(service->LobbyPort());
        role::Login ask;
        ask.set_token("loopback-login-token");
        ask.set_logintype(1);
        ask.set_timekey(TimeToken(NowMs()));
        ask.set_version(1);
        lobby->Send(S::kRoleLogin, ++session, ask);
        const WsPeerFrame reply = lobby->Receive();
        EXPECT_EQ(reply.id, S::kRoleLoginReply);
        EXPECT_EQ(reply.errorCode, 0);
        if (login) *login = Body<role::LoginRsp>(reply);
        return lobby;
    }
    // Sends one request and returns the very next frame, whatever its id. It does not search for a
    // matching reply, so earlier pushes must have been read before it is called.
    WsPeerFrame Ask(LobbyClient& lobby, uint16_t id, const google::protobuf::MessageLite& body) {
        lobby.Send(id, ++session, body);
        return lobby.Receive();
    }
    // A heartbeat's answer as the next frame: nothing else came before it.
    void ExpectNothingMore(LobbyClient& lobby) {
        // This relies on frames of one connection arriving in the order they were sent: an extra
        // frame would come ahead of the heartbeat's reply. It proves nothing about a push that is
        // sent later, so a delayed one has to be waited for first. On failure the stray frame is
        // consumed and the heartbeat's reply is left unread.
        lobby.Send(S::kRoleKeepAlive, ++session, common::KeepAlive());
        const WsPeerFrame next = lobby.Receive();
        EXPECT_EQ(next.id, S::kRoleKeepAliveReply) << "an unexpected frame " << next.id;
    }
};

// Compares all five balances with what a role login reports. The tests log in a second time to use
// it, which shows that a change reached the stored wallet and not just the frames sent about it.
// Brace lists for Balances run gold, gem, extractable, non-extractable, room time.
void ExpectWallet(const role::LoginRsp& login, const S::Balances& money) {
    const common::PlayerInfo& p = login.playeinfo();
    EXPECT_EQ(p.gold(), money.gold);
    EXPECT_EQ(p.gem(), money.gem);
    EXPECT_EQ(p.extractablegem(), money.extractableGem);
    EXPECT_EQ(p.nonextractablegem(), money.nonExtractableGem);
    EXPECT_EQ(p.room_time(), money.roomTime);
}

TEST(ShopScript, ReadsTheShopAndTheLobbysWalletAndRefusesWhatDoesNotRead) {
    auto script = LoopbackScript::FromJson(R"({
        "lobby": {"gem": 7000, "extractableGem": 5000, "nonExtractableGem": 2000,
                  "annexs": {"phone": "9876543210", "IFSCCode": "SBIN0001234"}},
        "shop": {"exchange": [{"gem": 10, "gold": 100000}], "deposit": {"creditMs": 50},
                 "records": [{"amount": -5, "reqType": 501, "whereabouts": 2}], "recordErrorAt": [2],
                 "storeModeAfter": 12616, "storeModeTimes": 2}})");
    // An ASSERT, because the lines below dereference the script.
    ASSERT_TRUE(script) << script.error().message;
    EXPECT_EQ(script->lobby.extractableGem, 5000);
    EXPECT_EQ(script->lobby.annexs.IFSCCode, "SBIN0001234");
    EXPECT_EQ(script->shop.exchange.at(0).gold, 100000);
    EXPECT_EQ(script->shop.deposit.creditMs, 50);
    // The script gives the deposit a creditMs alone, so a partly filled object must keep the
    // defaults of the keys it leaves out.
    EXPECT_EQ(script->shop.deposit.url, "https://pay.loopback.invalid/deposit") << "the default page";
    EXPECT_EQ(script->shop.records.at(0).reqType, 501);
    EXPECT_EQ(script->shop.storeModeAfter, 12616);

    // Each entry has one thing wrong: an unknown key (exchnage, days, email), a value of the wrong
    // type (a number as url, a string in recordErrorAt, an array as shop), or a number that is not
    // accepted. 70000, for instance, does not fit the 16 bits of a message id, and 0 is no valid
    // count of requests. Unknown keys must fail so that a misspelt script cannot quietly run on
    // defaults.
    for (const char* bad : {
             R"({"shop": {"exchnage": []}})",
             R"({"shop": {"exchange": [{"gem": -1, "gold": 5}]}})",
             R"({"shop": {"deposit": {"url": 5}}})",
             R"({"shop": {"kycChangeCode": 9}})",
             R"({"shop": {"records": [{"reqType": 4}]}})",
             R"({"shop": {"records": [{"whereabouts": 3}]}})",
             R"({"shop": {"recordErrorAt": ["2"]}})",
             R"({"shop": {"storeModeAfter": 70000}})",
             R"({"shop": {"storeModeTimes": 0}})",
             R"({"shop": {"roomOffers": [{"id": 1, "days": 3}]}})",
             R"({"lobby": {"annexs": {"email": "a@b.c"}}})",
             R"({"shop": []})",
         }) {
        // All entries share one assertion, so the trace is what tells which of them was wrongly
        // accepted.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LoopbackScript::FromJson(bad));
    }
}

TEST_F(Shop, APurchaseIsCreditedAnsweredAndCarriedIntoTheNextRoleLogin) {
    StartWith(R"({"lobby": {"gold": 5000, "gem": 1000, "nonExtractableGem": 1000}})");
    auto lobby = Connect();
    // Buys in two round trips: the first obtains a token for the product, the second reports a
    // store record that carries this token as its account id. It returns after the credit reply,
    // with the frames that follow it still unread, since these differ between gold and gems.
    // Product and purchase are pasted into the JSON unescaped, so they must hold no quotes or
    // backslashes.
    const auto buy = [&](const std::string& product, const std::string& purchase) {
        role::QuestBuy ask;
        ask.set_produceid(product);
        const auto token = Body<role::ResultBuyToken>(Ask(*lobby, S::kQuestBuy, ask));
        EXPECT_EQ(token.produceid(), product);
        role::GameRecharge report;
        report.set_token(purchase);
        report.set_resultjson("{\"orderId\":\"GPA." + purchase + "\",\"productId\":\"" + product +
                              "\",\"obfuscatedAccountId\":\"" + token.token() + "\",\"purchaseToken\":\"" + purchase +
                              "\"}");
        const auto credit = Body<role::ResultRecharge>(Ask(*lobby, S::kRechargeToken, report));
        EXPECT_EQ(credit.result(), 0);
        EXPECT_EQ(credit.orderid(), "GPA." + purchase) << "the record's order, not its purchase token";
        EXPECT_EQ(credit.product_id(), product);
        return credit;
    };

    const auto gold = buy("gold_2", "p-1");
    EXPECT_EQ(gold.product_type(), "gold");
    EXPECT_EQ(gold.amount(), 200000);
    // Gold is followed by two frames in a fixed order, the shop's answer and then the new totals.
    // The totals are absolute: 5000 held plus 200000 bought gives 205000, with the gems unchanged.
    const WsPeerFrame goldAnswer = lobby->Receive();
    ASSERT_EQ(goldAnswer.id, S::kShopBuyGold);
    EXPECT_TRUE(Body<role::RetShopBuyGold>(goldAnswer).success());
    EXPECT_EQ(Body<role::RetShopBuyGold>(goldAnswer).retbuygood(), 200000);
    const WsPeerFrame money = lobby->Receive();
    ASSERT_EQ(money.id, S::kUpdateMoney);
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), 205000);
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gem(), 1000);

    const auto gems = buy("diamond_3", "p-2");
    EXPECT_EQ(gems.product_type(), "diamond");
    EXPECT_EQ(gems.amount(), 3000) << "gems in thousandths";
    const WsPeerFrame gemAnswer = lobby->Receive();
    ASSERT_EQ(gemAnswer.id, S::kShopBuyGem);
    EXPECT_EQ(Body<role::RetShopBuyGem>(gemAnswer).retbuygem(), 3000);
    ExpectNothingMore(*lobby);  // the client adds bought gems itself

    // Gems go from 1000 to 4000 by the 3000 bought, and the whole sum sits in the non-extractable
    // part, leaving the extractable part at 0.
    const S::Balances now{205000, 4000, 0, 4000, 0};
    EXPECT_EQ(service->Money(), now) << "bought gems count as deposits";
    role::LoginRsp again;
    auto second = Connect(&again);
    ExpectWallet(again, now);
}

// Prices in the script are whole gems while balances are thousandths, so row 1 costs 10000. The
// deposits give their 4000 first and the winnings the other 6000, which leaves 11000 - 6000 =
// 5000. Row 2 would cost 6000 and is turned down. Rows are counted from 1.
TEST_F(Shop, AnExchangeTakesTheDepositsFirstAndAnswersZeroWhenGemsAreShort) {
    StartWith(R"({"lobby": {"gold": 100, "gem": 15000, "extractableGem": 11000, "nonExtractableGem": 4000},
                  "shop": {"exchange": [{"gem": 10, "gold": 100000}, {"gem": 6, "gold": 50000}]}})");
    auto lobby = Connect();
    // The cases run in order against one service, so `after` and `refusals` are running totals.
    // Being short of gems answers zero without being recorded as a refusal; an index that names no
    // row answers zero too, but is recorded, hence 0, 0, 1, 2.
    const struct {
        const char* what;
        int index;
        int gold;
        S::Balances after;
        std::size_t refusals;
    } cases[] = {
        {"row 1: 4 of the deposits, 6 of the winnings", 1, 100000, {100100, 5000, 5000, 0, 0}, 0},
        {"row 2 costs one gem more than is left", 2, 0, {100100, 5000, 5000, 0, 0}, 0},
        {"no row 3", 3, 0, {100100, 5000, 5000, 0, 0}, 1},
        {"no row 0", 0, 0, {100100, 5000, 5000, 0, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role::Exchange ask;
        ask.set_index(c.index);
        const WsPeerFrame reply = Ask(*lobby, S::kGemToGold, ask);
        ASSERT_EQ(reply.id, S::kGemToGoldReply);
        EXPECT_EQ(Body<role::ExchangeRet>(reply).gold(), c.gold);
        // The new totals are sent only when gold was given. After the other answers the next frame
        // must already be the heartbeat's reply.
        if (c.gold > 0) {
            const WsPeerFrame money = lobby->Receive();
            ASSERT_EQ(money.id, S::kUpdateMoney);
            EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), c.after.gold);
            EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gem(), c.after.gem);
        }
        ExpectNothingMore(*lobby);
        EXPECT_EQ(service->Money(), c.after);
        EXPECT_EQ(service->Refusals().size(), c.refusals);
    }
}

TEST_F(Shop, AddCashAnswersThePaymentPageAndCreditsTheDepositAfterTheScriptedDelay) {
    StartWith(R"({"lobby": {"roleId": "777", "gem": 1000, "nonExtractableGem": 1000},
                  "shop": {"deposit": {"url": "https://pay.example.invalid/p?o=1", "creditMs": 150}}})");
    auto lobby = Connect();
    role::RequestRechargeAddress ask;
    ask.set_role("777");
    ask.set_amount(2000);
    // Taken before the request is sent, so the time measured below includes the round trip and can
    // only be longer than the service's own delay.
    const Clock::time_point asked = Clock::now();
    const auto page = Body<role::ResponseRechargeAddress>(Ask(*lobby, S::kRechargeUrl, ask));
    EXPECT_EQ(page.url(), "https://pay.example.invalid/p?o=1");
    EXPECT_EQ(page.errcode(), "0000");
    // Reads the wallet between the page reply and the credit, so it has the scripted 150 ms to run
    // in.
    EXPECT_EQ(service->Money().gem, 1000) << "nothing is credited before the deposit";

    const WsPeerFrame credited = lobby->Receive();
    // Ten milliseconds below the scripted 150, to leave room for timer granularity. There is no
    // upper bound, so a slow machine does not fail the test.
    EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(140));
    ASSERT_EQ(credited.id, S::kRechargeResult);
    EXPECT_EQ(credited.session, 0u) << "a push";
    const auto credit = Body<role::ResultRecharge>(credited);
    EXPECT_EQ(credit.result(), 0);
    EXPECT_EQ(credit.product_id(), "diamond_1");
    EXPECT_EQ(credit.product_type(), "diamond");
    EXPECT_EQ(credit.amount(), 2000000) << "whole units in, thousandths out";
    EXPECT_EQ(credit.orderid(), "loopback-deposit-1");
    // The 2000 asked for become 2000000 thousandths on top of the 1000 held. The script sets no
    // gold, so 5000 is the service's default.
    const S::Balances now{5000, 2001000, 0, 2001000, 0};
    EXPECT_EQ(service->Money(), now);
    role::LoginRsp again;
    auto second = Connect(&again);
    ExpectWallet(again, now);
}

TEST_F(Shop, AddCashThatIsRefusedCreditsNothing) {
    // A refusal can sit at two levels. A refused page or a zero amount comes back as a normal
    // reply with an errcode in its body, while a foreign role id fails the frame itself, and then
    // the body is not looked at. The scripts name no role, so "10001" is the default one.
    const struct {
        const char* what;
        const char* script;
        const char* role;
        int32_t amount;
        uint16_t frameError;
        const char* errCode;
    } cases[] = {
        {"the page's refusal", R"({"shop": {"deposit": {"errCode": "1001", "creditMs": 0}}})", "10001", 2000, 0,
         "1001"},
        {"no amount", R"({"shop": {"deposit": {"creditMs": 0}}})", "10001", 0, 0, "0002"},
        {"another role", R"({"shop": {"deposit": {"creditMs": 0}}})", "20002", 2000, S::kShopRefused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.script);
        auto lobby = Connect();
        role::RequestRechargeAddress ask;
        ask.set_role(c.role);
        ask.set_amount(c.amount);
        const WsPeerFrame reply = Ask(*lobby, S::kRechargeUrl, ask);
        ASSERT_EQ(reply.id, S::kRechargeUrlReply);
        EXPECT_EQ(reply.errorCode, c.frameError);
        if (c.frameError == 0) {
            EXPECT_EQ(Body<role::ResponseRechargeAddress>(reply).errcode(), c.errCode);
        }
        // With creditMs at 0 a wrongly scheduled credit would be pushed almost at once. The pause
        // gives it time to be sent, because the heartbeat check sees only frames sent before its
        // own reply.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ExpectNothingMore(*lobby);
        EXPECT_EQ(service->Money().gem, 0);
    }
}

// The stored details are read back through a second role login. A refusal must leave every one of
// them alone: in the third case the old phone and e-mail remain and the three bank fields stay
// empty, although the request filled them all.
TEST_F(Shop, TheKycDetailsAreStoredAsSentUnlessRefused) {
    constexpr const char* kLobby = R"("lobby": {"annexs": {"phone": "9000000000", "mail": "old@example.invalid"}})";
    const struct {
        const char* what;
        std::string script;
        bool mail;  // the request names an e-mail
        int code;
        LoopbackScript::Annex stored;
    } cases[] = {
        {"without an e-mail the stored one stays", std::string("{") + kLobby + "}", false, 0,
         {false, "9876543210", "old@example.invalid", "123456789012", "Ravi Kumar", "SBIN0001234"}},
        {"with one", std::string("{") + kLobby + "}", true, 0,
         {false, "9876543210", "ravi@example.invalid", "123456789012", "Ravi Kumar", "SBIN0001234"}},
        {"refused", std::string("{") + kLobby + R"(, "shop": {"kycChangeCode": 3}})", true, 3,
         {false, "9000000000", "old@example.invalid", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.script);
        auto lobby = Connect();
        role::ChangePhoneMail ask;
        ask.set_phone("9876543210");
        // Leaving the field unset is not the same as sending an empty string. Only an unset e-mail
        // is tested here, and it keeps the stored address.
        if (c.mail) ask.set_mail("ravi@example.invalid");
        ask.set_accountnum("123456789012");
        ask.set_holdername("Ravi Kumar");
        ask.set_ifsccode("SBIN0001234");
        const WsPeerFrame reply = Ask(*lobby, S::kChangePhoneMail, ask);
        ASSERT_EQ(reply.id, S::kChangePhoneMailReply);
        EXPECT_EQ(Body<role::ChangePhoneMailRet>(reply).changecode(), c.code);
        role::LoginRsp again;
        auto second = Connect(&again);
        const common::Annex& a = again.playeinfo().annexs();
        EXPECT_EQ(a.phone(), c.stored.phone);
        EXPECT_EQ(a.mail(), c.stored.mail);
        EXPECT_EQ(a.accountnum(), c.stored.accountNum);
        EXPECT_EQ(a.holdername(), c.stored.holderName);
        EXPECT_EQ(a.ifsccode(), c.stored.IFSCCode);
    }
}

// The first case breaks two rules at once: 250000 is over both the winnings of 200000 and the
// largest payout of 180000. Code 4 shows that the winnings are checked before the upper limit. The
// 180001 case comes while 199000 are left, so that only the limit can refuse it.
TEST_F(Shop, AWithdrawalIsCheckedInTheClientsOrderAndTheLoweredWinningsFollow) {
    StartWith(R"({"lobby": {"gold": 900, "gem": 300000, "extractableGem": 200000, "nonExtractableGem": 100000,
                            "annexs": {"phone": "9876543210"}},
                  "shop": {"payOut": {"min": 1000, "max": 180000}}})");
    auto lobby = Connect();
    const struct {
        const char* what;
        int32_t amount;
        int code;
    } cases[] = {
        {"past the winnings and the largest", 250000, 4},
        {"below the smallest", 999, 6},
        {"the smallest", 1000, 0},
        {"one past the largest", 180001, 7},
        {"150.5", 150500, 0},
        {"past what is left", 48501, 4},
    };
    // Follows the extractable balance through the cases: 200000, less 1000 is 199000, less 150500
    // is 48500. That is why the last case asks for 48501, and why reordering the cases changes the
    // expected codes.
    int64_t winnings = 200000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role::RequestPayOut ask;
        ask.set_payamount(c.amount);
        ask.set_phonenumber("9876543210");
        const WsPeerFrame reply = Ask(*lobby, S::kPayOut, ask);
        ASSERT_EQ(reply.id, S::kPayOutReply);
        const auto rsp = Body<role::ResponsePayOut>(reply);
        EXPECT_EQ(rsp.retcode(), c.code);
        if (c.code == 0) {
            winnings -= c.amount;
            EXPECT_FALSE(rsp.tradno().empty());
            // Only an accepted withdrawal is followed by a refresh. It lowers the winnings and the
            // gem total by the same amount, while the 100000 of deposits and the gold stay as they
            // were.
            const WsPeerFrame refresh = lobby->Receive();
            ASSERT_EQ(refresh.id, S::kRefreshPlayerInfo);
            const auto info = Body<role::RefreshPlayerInfo>(refresh);
            EXPECT_EQ(info.extractablegem(), winnings);
            EXPECT_EQ(info.nonextractablegem(), 100000);
            EXPECT_EQ(info.gem(), 100000 + winnings);
            EXPECT_EQ(info.gold(), 900);
            EXPECT_EQ(info.annexs().phone(), "9876543210") << "the record's details stay";
        }
        ExpectNothingMore(*lobby);
    }
    role::LoginRsp again;
    auto second = Connect(&again);
    // After both payouts this is 148500 gems in total, 48500 of them winnings.
    ExpectWallet(again, {900, 100000 + winnings, winnings, 100000, 0});
}

// The winnings of 5000 would cover the 2000 asked for, so the refusal comes from the script's
// retCode. No refresh may follow, and nothing is taken.
TEST_F(Shop, AWithdrawalTheScriptRefusesCarriesItsCodeAndMessage) {
    StartWith(R"({"lobby": {"gem": 5000, "extractableGem": 5000},
                  "shop": {"payOut": {"retCode": 10, "errMsg": "bank offline"}}})");
    auto lobby = Connect();
    role::RequestPayOut ask;
    ask.set_payamount(2000);
    const auto rsp = Body<role::ResponsePayOut>(Ask(*lobby, S::kPayOut, ask));
    EXPECT_EQ(rsp.retcode(), 10);
    EXPECT_EQ(rsp.errmsg(), "bank offline");
    ExpectNothingMore(*lobby);
    EXPECT_EQ(service->Money().extractableGem, 5000);
}

// 30 wins (log ids 1..30, one to ten days old in turn) then 15 withdrawals (31..45, today).
std::string HistoryScript(const std::string& extra) {
    // `extra` is placed behind the records array inside the shop object, so it must be empty or
    // begin with a comma.
    std::string records;
    for (int i = 1; i <= 45; ++i) {
        const bool won = i <= 30;
        // The amount encodes the log id, 100 times the id for a win and its negative for a
        // withdrawal: record 7 is 700, record 31 is -3100. The paging test uses this to check each
        // row without a table. For wins, i % 10 gives ages 1 to 9 and then 0 for ids 10, 20 and
        // 30.
        records += (i > 1 ? "," : "") + std::string("{\"logId\": ") + std::to_string(i) +
                   ", \"amount\": " + std::to_string(won ? 100 * i : -100 * i) + ", \"reqType\": " +
                   (won ? "98" : "501") + ", \"daysAgo\": " + std::to_string(won ? i % 10 : 0) +
                   ", \"time\": \"2026-01-" + std::to_string(i % 28 + 1) + "\", \"origin\": 111}";
    }
    return R"({"lobby": {"roleId": "777"}, "shop": {"records": [)" + records + "]" + extra + "}}";
}

// Filtering comes before paging. All 45 records make pages of 20, 20 and 5, while the 30 wins
// alone end on a second page of 10. An empty result, page 0 and a page past the end share one
// answer, the error with no body.
TEST_F(Shop, TheHistoryPagesTheFilteredRecordsTwentyAPageOrAnswersErrorSix) {
    StartWith(HistoryScript(R"(, "recordErrorAt": [9])"));
    auto lobby = Connect();
    // Requests are counted over the life of the service, refused ones included, and the script
    // fails the ninth. The ninth case would otherwise succeed, exactly as the first does, so a
    // case added or removed before it shifts the failure to another row.
    const struct {
        const char* what;
        role::RealRecentTypeEnum type;
        role::RealRecentTimeEnum time;
        int page;
        uint16_t error;
        std::vector<int64_t> logIds;  // first and last of the page
        int count;
    } cases[] = {
        {"every record, page 1", role::All, role::_0Days, 1, 0, {1, 20}, 20},
        {"page 2", role::All, role::_0Days, 2, 0, {21, 40}, 20},
        {"the short last page", role::All, role::_0Days, 3, 0, {41, 45}, 5},
        {"past the last", role::All, role::_0Days, 4, S::kNoRecords, {}, 0},
        {"the wins' second page", role::Won, role::_0Days, 2, 0, {21, 30}, 10},
        // Younger than three days: 1, 2, 10, 11, 12, 20, 21, 22, 30 (ages 1, 2, 0, ...).
        {"wins of three days", role::Won, role::_3Days, 1, 0, {1, 30}, 9},
        {"no losses", role::Lost, role::_0Days, 1, S::kNoRecords, {}, 0},
        {"page 0", role::All, role::_0Days, 0, S::kNoRecords, {}, 0},
        {"the scripted ninth request", role::All, role::_0Days, 1, S::kNoRecords, {}, 0},
        {"and the tenth as before", role::Withdrawal, role::_7Days, 1, 0, {31, 45}, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role::RealRecentReq ask;
        ask.set_roleid("777");
        ask.set_reqtype(c.type);
        ask.set_pagenum(c.page);
        ask.set_reqtime(c.time);
        const WsPeerFrame reply = Ask(*lobby, S::kRecentReq, ask);
        ASSERT_EQ(reply.id, S::kRecentReply);
        EXPECT_EQ(reply.errorCode, c.error);
        if (c.error != 0) {
            EXPECT_TRUE(reply.body.empty());
            // The cases with an error have no log ids, and calling front() on the empty vector
            // below would be undefined.
            continue;
        }
        const auto page = Body<role::RealRecentData>(reply);
        EXPECT_EQ(page.reqtype(), c.type);
        EXPECT_EQ(page.reqtime(), c.time);
        EXPECT_EQ(page.pagenum(), c.page);
        EXPECT_EQ(page.countnum(), c.count);
        // An ASSERT, since the next lines index the first and the last record by this count.
        ASSERT_EQ(page.data_size(), c.count);
        EXPECT_EQ(page.data(0).logid(), c.logIds.front());
        EXPECT_EQ(page.data(c.count - 1).logid(), c.logIds.back());
        for (const role::RealRecentItem& item : page.data()) {
            if (c.type != role::All) {
                EXPECT_EQ(item.reqtype(), c.type);
            }
            // Holds for both kinds of record, so pages that mix wins and withdrawals are checked
            // row by row as well.
            EXPECT_EQ(item.amount(), item.reqtype() == role::Won ? 100 * item.logid() : -100 * item.logid());
        }
    }
}

TEST_F(Shop, TheHistoryRefusesAnotherRolesRecords) {
    StartWith(HistoryScript(""));
    auto lobby = Connect();
    role::RealRecentReq ask;
    ask.set_roleid("778");
    ask.set_reqtype(role::All);
    ask.set_pagenum(1);
    ask.set_reqtime(role::_0Days);
    const WsPeerFrame reply = Ask(*lobby, S::kRecentReq, ask);
    EXPECT_EQ(reply.errorCode, S::kShopRefused);
    // Must stop the test when the list is empty, as the next line reads its first entry. The
    // recorded text has to quote the role id that was asked for.
    ASSERT_EQ(service->Refusals().size(), 1u);
    EXPECT_NE(service->Refusals()[0].find("\"778\""), std::string::npos) << service->Refusals()[0];
}

TEST_F(Shop, EmojisAreBoughtWithGemsAndTheOwnedListFollowsEveryAnswer) {
    StartWith(R"({"lobby": {"gem": 12000, "nonExtractableGem": 12000},
                  "shop": {"emojis": [{"id": 1, "gem": 10}, {"id": 2, "gem": 0}, {"id": 3, "gem": 5}, {"id": 4, "gem": 1}],
                           "ownedEmojis": [2]}})");
    auto lobby = Connect();
    // Prices are whole gems and the balance is in thousandths: 12000 less 10000 leaves 2000, and
    // emoji 4 takes another 1000. Emoji 2 costs nothing, so its refusal can only come from being
    // owned already. Buying the rest would cost 1 + 5 gems against 2, and nothing is bought in
    // part. New ids are appended, giving 2, 1, 4.
    const struct {
        const char* what;
        int one;  // 0: buy every one not owned
        bool success;
        std::vector<int32_t> owned;
        int64_t gem;
    } cases[] = {
        {"one", 1, true, {2, 1}, 2000},
        {"one owned", 2, false, {2, 1}, 2000},
        {"no such emoji", 9, false, {2, 1}, 2000},
        {"every one not owned costs 6, 2 are left", 0, false, {2, 1}, 2000},
        {"one within the gems left", 4, true, {2, 1, 4}, 1000},
        {"one gem short", 3, false, {2, 1, 4}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role::BuyOneEmoji one;
        one.set_num(c.one);
        const WsPeerFrame answer =
            c.one ? Ask(*lobby, S::kBuyOneEmoji, one) : Ask(*lobby, S::kBuyAllEmoji, common::EmptyMessage());
        ASSERT_EQ(answer.id, S::kEmojiBought);
        EXPECT_EQ(Body<common::RetBoolMsg>(answer).success(), c.success);
        // The owned list follows a failed purchase too. Only the money frame depends on success,
        // and it comes last.
        const WsPeerFrame owned = lobby->Receive();
        ASSERT_EQ(owned.id, S::kOwnedEmojis);
        EXPECT_EQ(Values(Body<role::RetRoleEmojiInfo>(owned).data()), c.owned);
        if (c.success) {
            const WsPeerFrame money = lobby->Receive();
            ASSERT_EQ(money.id, S::kUpdateMoney);
            EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gem(), c.gem);
        }
        ExpectNothingMore(*lobby);
        EXPECT_EQ(service->Money().gem, c.gem);
    }
}

TEST_F(Shop, BuyingEveryEmojiNotOwnedTakesTheirTotal) {
    // The two prices add up to exactly the 15000 held, so a purchase that empties the wallet must
    // still go through.
    StartWith(R"({"lobby": {"gem": 15000}, "shop": {"emojis": [{"id": 1, "gem": 10}, {"id": 3, "gem": 5}]}})");
    auto lobby = Connect();
    const WsPeerFrame answer = Ask(*lobby, S::kBuyAllEmoji, common::EmptyMessage());
    EXPECT_TRUE(Body<common::RetBoolMsg>(answer).success());
    EXPECT_EQ(Values(Body<role::RetRoleEmojiInfo>(lobby->Receive()).data()), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(lobby->Receive()).gem(), 0);
    // With every emoji owned there is nothing to buy, and that counts as a failure rather than as
    // a free success.
    const WsPeerFrame nothingLeft = Ask(*lobby, S::kBuyAllEmoji, common::EmptyMessage());
    EXPECT_FALSE(Body<common::RetBoolMsg>(nothingLeft).success());
}

TEST_F(Shop, RoomTimeAddsTheOffersSecondsToWhatIsLeft) {
    StartWith(R"({"lobby": {"roleId": "777", "gem": 3000},
                  "shop": {"roomOffers": [{"id": 1, "gem": 2, "seconds": 86400}, {"id": 2, "seconds": 3600}]}})");
    auto lobby = Connect();
    // Returns the frame rather than the parsed body, because the purchase for a foreign role is
    // judged by the frame's error code.
    const auto buy = [&](const std::string& role, int id) {
        role::BuyPrivateRoomTime ask;
        ask.set_role_id(role);
        ask.set_id(id);
        return Ask(*lobby, S::kBuyRoomTime, ask);
    };
    const int64_t before = NowMs() / 1000;
    const auto first = Body<role::BuyPrivateRoomTimeRet>(buy("777", 1));
    EXPECT_EQ(first.result(), 0);
    // End times are Unix seconds. The service reads the clock by itself a little later than
    // `before` was taken, so the first one is compared with five seconds to spare. The second
    // purchase extends a known end and can be compared exactly.
    EXPECT_NEAR(static_cast<double>(first.endtime()), static_cast<double>(before + 86400), 5.0);
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(lobby->Receive()).gem(), 1000);
    const auto second = Body<role::BuyPrivateRoomTimeRet>(buy("777", 2));
    EXPECT_EQ(second.endtime(), first.endtime() + 3600) << "added to what is left";
    ExpectNothingMore(*lobby);  // a free offer changes no money

    // Offer 1 costs 2000 and 1000 are left after the first purchase. Too few gems and an unknown
    // offer are both reported in the reply's result, whereas a foreign role id is refused at the
    // frame.
    const auto shortOfGems = Body<role::BuyPrivateRoomTimeRet>(buy("777", 1));
    EXPECT_NE(shortOfGems.result(), 0) << "one gem left";
    EXPECT_FALSE(shortOfGems.msg().empty());
    EXPECT_NE(Body<role::BuyPrivateRoomTimeRet>(buy("777", 7)).result(), 0) << "no offer 7";
    EXPECT_EQ(buy("778", 1).errorCode, S::kShopRefused);

    role::LoginRsp again;
    auto next = Connect(&again);
    // Equal to the end after the second purchase, so none of the three failed ones added any time.
    EXPECT_EQ(again.playeinfo().room_time(), second.endtime());
}

// The offer exists and is free and the role is the default one, so the scripted result is the sole
// reason for the refusal. The room time must stay at 0.
TEST_F(Shop, ARefusedRoomTimePurchaseCarriesTheScriptsResultAndMessage) {
    StartWith(R"({"shop": {"roomOffers": [{"id": 1}], "roomResult": 5, "roomMsg": "Not now"}})");
    auto lobby = Connect();
    role::BuyPrivateRoomTime ask;
    ask.set_role_id("10001");
    ask.set_id(1);
    const auto rsp = Body<role::BuyPrivateRoomTimeRet>(Ask(*lobby, S::kBuyRoomTime, ask));
    EXPECT_EQ(rsp.result(), 5);
    EXPECT_EQ(rsp.msg(), "Not now");
    EXPECT_EQ(service->Money().roomTime, 0);
}

TEST_F(Shop, StoreModeIsPushedAfterTheScriptedRequestAndEveryLaterRoleLogin) {
    {
        SCOPED_TRACE("after the second history request");
        // 12616 is the id of the history request, and the count of 2 means the second one sets the
        // mode off. The script holds no records, so every such request is answered with an error,
        // and it is counted all the same. The push comes behind the reply, never in its place.
        StartWith(R"({"shop": {"storeModeAfter": 12616, "storeModeTimes": 2}})");
        auto lobby = Connect();
        role::RealRecentReq ask;
        ask.set_roleid("10001");
        ask.set_reqtype(role::All);
        ask.set_pagenum(1);
        ask.set_reqtime(role::_0Days);
        EXPECT_EQ(Ask(*lobby, S::kRecentReq, ask).errorCode, S::kNoRecords);
        ExpectNothingMore(*lobby);
        EXPECT_FALSE(service->StoreMode());
        EXPECT_EQ(Ask(*lobby, S::kRecentReq, ask).errorCode, S::kNoRecords);
        const WsPeerFrame push = lobby->Receive();
        EXPECT_EQ(push.id, S::kAuditShop);
        EXPECT_TRUE(push.body.empty());
        EXPECT_TRUE(service->StoreMode());
        EXPECT_EQ(Ask(*lobby, S::kRecentReq, ask).errorCode, S::kNoRecords);
        ExpectNothingMore(*lobby);  // once
        auto second = Connect();
        EXPECT_EQ(second->Receive().id, S::kAuditShop) << "a later session hears it at its role login";
    }
    {
        SCOPED_TRACE("after the first role login");
        // Without storeModeTimes the first matching request is enough. The login that switches the
        // mode on could also qualify as a login made while it is on, so the heartbeat check makes
        // sure that it gets one push and not two.
        StartWith(R"({"shop": {"storeModeAfter": 12289}})");
        auto lobby = Connect();
        EXPECT_EQ(lobby->Receive().id, S::kAuditShop);
        ExpectNothingMore(*lobby);
        auto second = Connect();
        EXPECT_EQ(second->Receive().id, S::kAuditShop);
        ExpectNothingMore(*second);
    }
    {
        SCOPED_TRACE("never unasked");
        StartWith("{}");
        auto lobby = Connect();
        ExpectNothingMore(*lobby);
    }
}

// Works on serialized bodies and needs no running service. The lines expected show enums as
// numbers, quotes inside strings escaped, and an optional field that was never set as `unset`.
TEST(ShopRecord, DescribesTheShopRequestsFieldByField) {
    role::QuestBuy buy;
    buy.set_produceid("gold_1");
    role::GameRecharge report;
    report.set_token("p-1");
    report.set_resultjson(R"({"orderId":"GPA.1"})");
    role::Exchange exchange;
    exchange.set_index(2);
    role::RequestRechargeAddress cash;
    cash.set_role("10001");
    cash.set_amount(2000);
    role::ChangePhoneMail kyc;
    kyc.set_phone("9876543210");
    kyc.set_accountnum("123456");
    kyc.set_holdername("Ravi \"R\" Kumar");
    kyc.set_ifsccode("SBIN0001234");
    // Differs from `kyc` only in an e-mail that is present but empty, which must print as Mail=""
    // and not as unset.
    role::ChangePhoneMail kycMail = kyc;
    kycMail.set_mail("");
    role::RequestPayOut payOut;
    payOut.set_payamount(150500);
    payOut.set_phonenumber("9876543210");
    role::RealRecentReq recent;
    recent.set_roleid("10001");
    recent.set_reqtype(role::Withdrawal);
    recent.set_pagenum(2);
    recent.set_reqtime(role::_7Days);
    role::BuyOneEmoji emoji;
    emoji.set_num(4);
    role::BuyPrivateRoomTime room;
    room.set_role_id("10001");
    room.set_id(3);
    role::BuyPrivateRoomTime roomNoId;
    roomNoId.set_role_id("10001");
    struct Case {
        uint16_t id;
        std::string body;
        const char* line;
    };
    // The emoji purchase for all has no fields of its own, so unexpected bytes in its body are
    // reported by their count. In the last case both bytes have the varint continuation bit set,
    // so the first tag never ends and parsing fails.
    const std::vector<Case> cases = {
        {S::kQuestBuy, buy.SerializeAsString(), R"(12384 produceId="gold_1")"},
        {S::kRechargeToken, report.SerializeAsString(), R"(12376 token="p-1" resultJson="{\"orderId\":\"GPA.1\"}")"},
        {S::kGemToGold, exchange.SerializeAsString(), "12447 index=2"},
        {S::kRechargeUrl, cash.SerializeAsString(), R"(12610 role="10001" amount=2000 extInfo=unset)"},
        {S::kChangePhoneMail, kyc.SerializeAsString(),
         R"(12614 phone="9876543210" Mail=unset accountNum="123456" holderName="Ravi \"R\" Kumar" IFSCCode="SBIN0001234")"},
        {S::kChangePhoneMail, kycMail.SerializeAsString(),
         R"(12614 phone="9876543210" Mail="" accountNum="123456" holderName="Ravi \"R\" Kumar" IFSCCode="SBIN0001234")"},
        {S::kPayOut, payOut.SerializeAsString(), R"(12612 payAmount=150500 phoneNumber="9876543210" email=unset)"},
        {S::kRecentReq, recent.SerializeAsString(), R"(12616 roleId="10001" reqType=501 pageNum=2 reqTime=7)"},
        {S::kBuyOneEmoji, emoji.SerializeAsString(), "12387 num=4"},
        {S::kBuyAllEmoji, "", "12388"},
        {S::kBuyAllEmoji, std::string("\x08\x01", 2), "12388 bytes=2"},
        {S::kBuyRoomTime, room.SerializeAsString(), R"(12392 role_id="10001" id=3)"},
        {S::kBuyRoomTime, roomNoId.SerializeAsString(), R"(12392 role_id="10001" id=unset)"},
        // A body that does not read names the id alone.
        {S::kPayOut, std::string("\xff\xff", 2), "12612"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoopbackService::Describe({c.id, 0, 0, {c.body.begin(), c.body.end()}}), c.line);
}

}  // namespace
}  // namespace poke
