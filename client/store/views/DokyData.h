#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace poke {

// The payment methods a gateway order offers, comma separated.
struct ExtraInfo {
    std::optional<std::string> paymentTypes = std::string("credit,debit,ewallet,upi");

    nlohmann::ordered_json ToJson() const;
};

// A direct order at the payment gateway. Its JSON keeps the members in this order; an unset member is written
// as null, which the canonical text leaves out. The merchant's values come from the `shop.gateway.*` settings
// and have no built-in value.
class DokyData {
public:
    DokyData();

    std::optional<std::string> amount = std::string("100");
    std::optional<std::string> appId;
    std::optional<std::string> country = std::string("IN");
    std::optional<std::string> currency = std::string("INR");
    ExtraInfo extInfo;
    std::optional<std::string> merTransNo;
    std::optional<std::string> notifyUrl;
    std::optional<std::string> prodName;
    std::optional<std::string> returnUrl;
    std::optional<std::string> sign;
    std::optional<std::string> version = std::string("1.1");

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
};

// The data of the gateway's answer: read by key name; members absent or not text stay unset.
struct RtInnerData {
    std::optional<std::string> amount;
    std::optional<std::string> currency;
    std::optional<std::string> doing;
    std::optional<std::string> merTransNo;
    std::optional<std::string> message;
    std::optional<std::string> resultCode;
    std::optional<std::string> sign;
    std::optional<std::string> tradeNo;
    std::optional<std::string> url;

    static RtInnerData FromJson(const nlohmann::json& object);
};

// The gateway's answer to an order.
struct DokyDataRt {
    std::optional<RtInnerData> data;
    std::optional<std::string> code;
    std::optional<std::string> msg;
    std::optional<std::string> timestamp;

    // None, with the reason in `why`, when `text` is not a JSON object.
    static std::optional<DokyDataRt> Parse(const std::string& text, std::string& why);
};

}  // namespace poke
