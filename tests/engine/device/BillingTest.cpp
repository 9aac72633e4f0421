/*
 * Checks the billing calls against a scripted store that is absent, available, or set up from a
 * price setting. Calls do not answer directly: each answer is text sent to a named method of the
 * receiver given to Init, and it arrives when the next frame runs. The tests therefore make their
 * calls, run one frame and then compare the collected answers in order. Purchases stay in the
 * unconsumed list until Consume removes them. The malformed-setting and dropped-answer tests also
 * read the log.
 */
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
    // The receiver captures this object's address, so it must stay where it was made and outlive
    // the frames that deliver to it.
    std::vector<std::string> texts;
    Answers() {
        Billing::SetReceiver("shop", [this](const std::string& m, const std::string& t) { texts.push_back(m + ": " + t); });
        // Sets the separator used inside answers, the receiver's name and the method for purchase
        // answers, since Buy takes no method name of its own.
        Billing::Init("|", "shop", "Bought");
    }
};

TEST_F(DeviceTest, BillingWithoutAStoreFailsConnectsQueriesAndBuysAndHasNothingToCheck) {
    // No setting, "unavailable" and an unknown word must all behave as having no store. The cast
    // gives the null the same type as the literals, which the braced list needs.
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
        // Four calls give three answers: with nothing bought, CheckConsume stays silent instead of
        // reporting a failure.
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
    // The answer follows the order asked for and skips the unpriced "x" and the empty piece,
    // leaving "b|₹ 2|a|₹ 1|".
    Billing::GetGoods("b|x||a|", "Goods");
    Billing::Buy("account-1", "a");
    // A product without a price cannot be bought: it answers 0 and adds no purchase.
    Billing::Buy("account-2", "unknown");
    DeviceTest::Frame();
    ASSERT_EQ(Billing::Unconsumed().size(), 1u);
    // A copy, because the purchase leaves the store's list once it is consumed while its fields
    // are still compared below.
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

// A process run names the products of its available store in a setting:
// those it lists are priced and can be bought, a comma inside a price stays
// the price's, and SetPrice's price of a product comes first.
TEST_F(DeviceTest, BillingSellsTheProductsItsSettingNames) {
    Config::Set("device.billing", std::string("available"));
    // The price of gold_5 holds a comma itself, so the setting cannot simply be split at every
    // comma.
    Config::Set(Billing::kPricesKey, std::string("gold_1=₹80.00,gold_5=₹1,600.00,diamond_1=₹100.00"));
    poke::test::LogCapture log;
    Answers answers;
    // The setting lists diamond_1 at ₹100.00, but the goods answer must show this ₹99.00.
    Billing::SetPrice("diamond_1", "₹99.00");
    Billing::GetGoods("gold_5|gold_1|gold_2|diamond_1|", "Goods");
    Billing::Buy("account", "gold_1");
    // gold_2 has a price neither in the setting nor from SetPrice, so it is left out of the goods
    // and buying it answers 0.
    Billing::Buy("account", "gold_2");
    DeviceTest::Frame();
    ASSERT_EQ(Billing::Unconsumed().size(), 1u);
    const Billing::Purchase p = Billing::Unconsumed()[0];
    EXPECT_EQ(p.productId, "gold_1");
    EXPECT_EQ(answers.texts, (std::vector<std::string>{"Goods: gold_5|₹1,600.00|gold_1|₹80.00|diamond_1|₹99.00|",
                                                       "Bought: " + p.record + "|" + p.token, "Bought: 0"}));
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << ::testing::PrintToString(log.Texts());
}

// A malformed setting is refused whole, once, with a line naming the
// setting and the entry: the store then sells nothing from it.
TEST_F(DeviceTest, BillingRefusesAMalformedPriceSettingAndSellsNothingFromIt) {
    struct Case {
        const char* setting;
        const char* entry;  // the entry the line names
    };
    // In turn: no equals sign, no price, no name, a space in the name, an empty entry, a repeated
    // name, a trailing comma and a second equals sign. Entries count from 1, and a trailing comma
    // makes one more, empty entry.
    const Case cases[] = {
        {"gold_1", "entry 1 \"gold_1\""},
        {"gold_1=", "entry 1 \"gold_1=\""},
        {"=₹80.00", "entry 1 \"=₹80.00\""},
        {"gold 1=₹80.00", "entry 1 \"gold 1=₹80.00\""},
        {"gold_1=₹80.00,,gold_2=₹90.00", "entry 2 \"\""},
        {"gold_1=₹80.00,gold_1=₹90.00", "entry 2 \"gold_1=₹90.00\""},
        {"gold_1=₹80.00,", "entry 2 \"\""},
        {"gold_1=₹80=00", "entry 1 \"gold_1=₹80=00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Resets per case, so that the setting is read afresh and its error is logged again. The
        // log capture has to come after this.
        Engine::ResetForTests();
        poke::test::LogCapture log;
        Config::Set("device.billing", std::string("available"));
        Config::Set(Billing::kPricesKey, std::string(c.setting));
        Answers answers;
        Billing::GetGoods("gold_1|gold_2|", "Goods");
        Billing::Buy("account", "gold_1");
        DeviceTest::Frame();
        // Where only the second entry is bad, gold_1 has a proper price and still must not be
        // sold, since the setting is refused as a whole.
        EXPECT_EQ(answers.texts, (std::vector<std::string>{"Goods: ", "Bought: 0"}));
        // GetGoods and Buy both need the prices, yet the error is logged once and not once a call.
        EXPECT_EQ(log.Count(LogType::Error, "device.billing.prices"), 1) << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(log.Has(LogType::Error, c.entry)) << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(Billing::Unconsumed().empty());
    }
}

TEST_F(DeviceTest, BillingAnswersBeforeInitOrToAGoneReceiverAreDroppedWithoutTheirText) {
    Billing::UseScript(Billing::Script::Available);
    Billing::SetPrice("a", "1");
    poke::test::LogCapture log;
    // There is no receiver yet, so this answer is the first to be dropped.
    Billing::Connect("Connected");
    // No receiver was registered under "gone", so the purchase answer is the second to be dropped.
    Billing::Init("|", "gone", "Bought");
    Billing::Buy("secret-account", "a");
    DeviceTest::Frame();
    EXPECT_EQ(log.Count("dropped"), 2);
    // A successful purchase's record contains the account name, so a log line that quoted the
    // dropped answer would give it away.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("secret-account"), std::string::npos) << line;
}

}  // namespace
}  // namespace engine
