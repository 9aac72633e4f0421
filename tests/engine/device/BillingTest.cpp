#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Billing.h"
#include "engine/platform/Config.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;

// Every answer the receiver "shop" takes, as method: text.
struct Answers {
    std::vector<std::string> texts;
    Answers() {
        Billing::SetReceiver("shop", [this](const std::string& m, const std::string& t) { texts.push_back(m + ": " + t); });
        Billing::Init("|", "shop", "Bought");
    }
};

TEST_F(DeviceTest, BillingWithoutAStoreFailsConnectsQueriesAndBuysAndHasNothingToCheck) {
    for (const char* setting : {static_cast<const char*>(nullptr), "unavailable", "nonsense"}) {
        Engine::ResetForTests();
        poke::test::LogCapture log;  // after the reset, which drops captures
        if (setting) Config::Set("device.billing", std::string(setting));
        Answers answers;
        Billing::SetPrice("a", "1");
        Billing::Connect("Connected");
        Billing::GetGoods("a|", "Goods");
        Billing::Buy("account", "a");
        Billing::CheckConsume("Checked");
        EXPECT_TRUE(answers.texts.empty()) << "never inside the call";
        DeviceTest::Frame();
        EXPECT_EQ(answers.texts, (std::vector<std::string>{"Connected: 0", "Goods: 0", "Bought: 0"}));
        EXPECT_EQ(log.Has(LogType::Error, "\"nonsense\""), setting && std::string(setting) == "nonsense")
            << "an unknown setting is reported";
    }
}

TEST_F(DeviceTest, BillingStoreKeepsAPurchaseUntilItsTokenOrOrderIsConsumed) {
    Billing::UseScript(Billing::Script::Available);
    Answers answers;
    Billing::SetPrice("a", "₹ 1");
    Billing::SetPrice("b", "₹ 2");
    Billing::Connect("Connected");
    Billing::GetGoods("b|x||a|", "Goods");
    Billing::Buy("account-1", "a");
    Billing::Buy("account-2", "unknown");
    DeviceTest::Frame();
    ASSERT_EQ(Billing::Unconsumed().size(), 1u);
    const Billing::Purchase p = Billing::Unconsumed()[0];
    EXPECT_EQ(p.productId, "a");
    EXPECT_EQ(answers.texts, (std::vector<std::string>{"Connected: 1", "Goods: b|₹ 2|a|₹ 1|",
                                                       "Bought: " + p.record + "|" + p.token, "Bought: 0"}));
    EXPECT_NE(p.record.find("\"obfuscatedAccountId\":\"account-1\""), std::string::npos) << p.record;

    // Unconsumed: every check reports it again, until it is consumed by order id or token.
    for (const std::string& key : {std::string("nothing"), p.orderId}) {
        answers.texts.clear();
        Billing::CheckConsume("Checked");
        Billing::Consume(key, "Consumed");
        DeviceTest::Frame();
        EXPECT_EQ(answers.texts.front(), "Checked: " + p.record + "|" + p.token);
        EXPECT_EQ(answers.texts.back(), key == p.orderId ? "Consumed: 1" : "Consumed: 0");
    }
    answers.texts.clear();
    Billing::CheckConsume("Checked");
    DeviceTest::Frame();
    EXPECT_TRUE(answers.texts.empty());
}

TEST_F(DeviceTest, BillingAnswersBeforeInitOrToAGoneReceiverAreDroppedWithoutTheirText) {
    Billing::UseScript(Billing::Script::Available);
    Billing::SetPrice("a", "1");
    poke::test::LogCapture log;
    Billing::Connect("Connected");
    Billing::Init("|", "gone", "Bought");
    Billing::Buy("secret-account", "a");
    DeviceTest::Frame();
    EXPECT_EQ(log.Count("dropped"), 2);
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("secret-account"), std::string::npos) << line;
}

}  // namespace
}  // namespace engine
