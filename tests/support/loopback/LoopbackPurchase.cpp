/*
 * Answers the two purchase requests of the lobby: a buy request is given a numbered token for its
 * product, and a recharge report is checked against that token and credited. Both handlers share
 * one book of tokens and credited purchases, which lives as long as they do and has a mutex of its
 * own. A token has to be asked for before a report can pass. The checks run under the book's
 * mutex; the balance changes afterwards under the service's, so the two are not held together.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "role.pb.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using loopback::Bytes;

namespace {

// "gold_3" is 3 × 100,000 gold, "diamond_2" 2 × 1,000 gem units; anything else is no product.
bool Credit(const std::string& product, role::ResultRecharge& rsp) {
    for (auto [prefix, type, unit] : {std::tuple{std::string_view("gold_"), "gold", int64_t{100000}},
                                      std::tuple{std::string_view("diamond_"), "diamond", int64_t{1000}}}) {
        if (product.rfind(prefix, 0) != 0) continue;
        int64_t count = 0;
        const char* end = product.data() + product.size();
        auto [at, ec] = std::from_chars(product.data() + prefix.size(), end, count);
        // The number has to fill the rest of the name: "gold_3x" stops before the x and fails, and
        // so do "gold_" and "gold_0".
        if (ec != std::errc() || at != end || count <= 0) return false;
        rsp.set_product_type(type);
        rsp.set_amount(count * unit);
        return true;
    }
    return false;
}

}  // namespace

// A buy request gets a token of its own; a purchase is credited once when its
// record names a token handed out for that very product, else refused
// (result 1, which the client consumes without credit). A credit raises the
// kept balance (bought gems count as deposits) and the store's answer follows.
void LoopbackService::InstallPurchaseRows() {
    struct Orders {
        std::mutex mutex;
        int next = 0;
        std::map<std::string, std::string> productOf;  // buy token -> product
        std::set<std::string> credited;                // platform purchase tokens
    };
    auto orders = std::make_shared<Orders>();
    OnLobby(kQuestBuy, [orders](const WsPeerFrame& f) {
        role::QuestBuy ask;
        if (!ask.ParseFromArray(f.body.data(), static_cast<int>(f.body.size())))
            return std::vector<WsPeerReply>{{kBuyToken, 1, {}, {}}};
        role::ResultBuyToken rsp;
        rsp.set_produceid(ask.produceid());
        {
            std::lock_guard lock(orders->mutex);
            // Counted up before use, so the first token ends in 1 and no two requests share one,
            // even for the same product.
            rsp.set_token("loopback-buy-" + std::to_string(++orders->next));
            orders->productOf[rsp.token()] = ask.produceid();
        }
        return std::vector<WsPeerReply>{{kBuyToken, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kRechargeToken, [this, orders](const WsPeerFrame& f) {
        role::GameRecharge report;
        role::ResultRecharge rsp;
        // Starts as a refusal; only a report that passes each check below sets it to 0.
        rsp.set_result(1);
        if (!report.ParseFromArray(f.body.data(), static_cast<int>(f.body.size()))) {
            Refuse("refused recharge: the report does not read");
            return std::vector<WsPeerReply>{{kRechargeResult, 0, {}, Bytes(rsp)}};
        }
        rsp.set_token(report.token());
        // With exceptions off, bad JSON gives a discarded value that is no object. Each lookup
        // through text then yields an empty string, and the report is refused by the ordinary
        // checks.
        const nlohmann::json record = nlohmann::json::parse(report.resultjson(), nullptr, false);
        const auto text = [&](const char* key) {
            return record.is_object() && record.contains(key) && record[key].is_string() ? record[key].get<std::string>()
                                                                                         : std::string();
        };
        rsp.set_orderid(text("orderId"));
        rsp.set_product_id(text("productId"));
        std::string why;
        {
            std::lock_guard lock(orders->mutex);
            const auto asked = orders->productOf.find(text("obfuscatedAccountId"));
            // The order counts. Credit fills in type and amount, and the purchase token is entered
            // last, so a report refused for another reason does not use it up and can be sent
            // again.
            if (asked == orders->productOf.end()) why = "the purchase names no buy token handed out";
            else if (asked->second != rsp.product_id()) why = "the purchase is not of the product asked for";
            else if (text("purchaseToken") != report.token()) why = "the record's purchase token is not the report's";
            else if (!Credit(rsp.product_id(), rsp)) why = "no such product";
            else if (!orders->credited.insert(report.token()).second) why = "the purchase was credited already";
        }
        if (why.empty()) {
            rsp.set_result(0);
            // The credit, then the store's answer; gold also as the money update.
            std::vector<WsPeerReply> out{{kRechargeResult, 0, {}, Bytes(rsp)}};
            std::lock_guard lock(mMutex);
            if (rsp.product_type() == "gold") {
                // Added in 64 bits and then capped: 2,147,400,000 plus 300,000 becomes
                // 2,147,483,647 instead of overflowing.
                mGold = static_cast<int32_t>(std::min<int64_t>(int64_t{mGold} + rsp.amount(), INT32_MAX));
                role::RetShopBuyGold bought;
                bought.set_success(true);
                bought.set_retbuygood(static_cast<int32_t>(std::min<int64_t>(rsp.amount(), INT32_MAX)));
                out.push_back({kShopBuyGold, 0, 0u, Bytes(bought)});
                // Built after the gold was raised, so it carries the new balance.
                out.push_back({kUpdateMoney, 0, 0u, MoneyBody()});
            } else {
                mGem += rsp.amount();
                mNonExtractableGem += rsp.amount();
                role::RetShopBuyGem bought;
                bought.set_success(true);
                bought.set_retbuygem(static_cast<int32_t>(std::min<int64_t>(rsp.amount(), INT32_MAX)));
                out.push_back({kShopBuyGem, 0, 0u, Bytes(bought)});
            }
            return out;
        } else {
            // A refusal credits nothing.
            rsp.clear_product_type();
            rsp.clear_amount();
            Refuse("refused recharge: " + why);
        }
        return std::vector<WsPeerReply>{{kRechargeResult, 0, {}, Bytes(rsp)}};
    });
}

}  // namespace poke::test
