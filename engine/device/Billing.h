#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The platform store's billing plug-in, as a desktop answers it. The client
// makes instance calls by method name with text arguments; the plug-in
// returns nothing and answers later, on a later frame, with one text to the
// named method of the receiver object that Init named. By default it
// answers as a desktop without a store: every connect, price query and buy
// answers "0". The setting "device.billing" = "available" (or UseScript)
// makes it a store that connects, knows the products the setting
// "device.billing.prices" names and those SetPrice gave it (SetPrice's price
// first), and keeps each bought purchase until it is consumed:
//   Connect(m)           m: "1" connected, "0" not
//   GetGoods(ids, m)     m: "0", or id, separator, price, separator for each
//                        asked id (ids joined and ended by the separator)
//                        the store knows, in the asked order
//   Buy(account, id)     Init's buy method: "0" (cancelled, unknown product),
//                        or the purchase record, separator, purchase token
//   CheckConsume(m)      m: record, separator, token, once per purchase not
//                        yet consumed; no answer when there is none
//   Consume(token, m)    m: "1" when a purchase with that token or order id
//                        was consumed, else "0"
// Before Init names a receiver, answers are dropped. What was asked is
// recorded; an engine reset clears it with the script and the purchases.
// Nothing here logs a token or a record. Main thread.
class Billing {
public:
    enum class Script { Unavailable, Available };
    enum class BuyOutcome { Approve, Cancel };
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    struct Purchase {
        std::string orderId;
        std::string productId;
        std::string accountId;
        std::string token;
        std::string record;  // the text the answers carry
    };
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    // The plug-in's instance calls.
    static void Init(const std::string& separator, const std::string& receiver, const std::string& buyMethod);
    static void Connect(const std::string& method);
    static void GetGoods(const std::string& productIds, const std::string& method);
    static void Buy(const std::string& accountId, const std::string& productId);
    static void Consume(const std::string& purchaseToken, const std::string& method);
    static void CheckConsume(const std::string& method);

    // The object named `name` takes the answers sent to it; empty removes it.
    // Answers go to the receiver installed when they are delivered.
    static void SetReceiver(const std::string& name, Receiver receiver);

    // Replaces the setting until the next engine reset.
    static void UseScript(Script script);
    static Script CurrentScript();
    // A product the available store sells, with its price text.
    static void SetPrice(const std::string& productId, const std::string& price);
    // The setting naming what the available store sells, for a run of the
    // client: product=price entries joined by commas, e.g.
    // "gold_1=₹80.00,diamond_1=₹1,600.00". A product id is letters, digits,
    // '_', '.' and '-'; a price is any text without '=', and a comma in it
    // stays the price's unless an id and '=' follow it. Read at the first
    // price look-up after an engine reset; a malformed setting (an entry
    // without an id, '=' or price, a product named twice) is logged with the
    // setting's name and sells nothing.
    static constexpr const char* kPricesKey = "device.billing.prices";
    // The entries of such a setting; empty (and logged) when it is malformed.
    static std::map<std::string, std::string> ParsePrices(const std::string& text);
    // How the next buys end (Approve unless set).
    static void SetBuyOutcome(BuyOutcome outcome);

    // What was asked of it since the last engine reset, and what is paid but
    // not consumed.
    static std::vector<Call> Calls();
    static std::vector<Purchase> Unconsumed();
};

}  // namespace engine
