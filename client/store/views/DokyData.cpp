#include "client/store/views/DokyData.h"

#include "engine/platform/Config.h"

namespace poke {

namespace {

std::optional<std::string> Setting(const char* key) {
    std::string value = engine::Config::GetString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}

nlohmann::ordered_json Value(const std::optional<std::string>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

// A member that is text, as text; a whole number as its decimal text (a gateway may send the result code bare).
std::optional<std::string> Read(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return it->dump();
    return std::nullopt;
}

}  // namespace

nlohmann::ordered_json ExtraInfo::ToJson() const {
    ENGINE_SLOT(ExtraInfo, ToJson);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["paymentTypes"] = Value(paymentTypes);
    return out;
}

DokyData::DokyData()
    : appId(Setting("shop.gateway.appId")),
      notifyUrl(Setting("shop.gateway.notifyUrl")),
      prodName(Setting("shop.gateway.prodName")),
      returnUrl(Setting("shop.gateway.returnUrl")) {
    ENGINE_SLOT_CTOR(DokyData);
}

nlohmann::ordered_json DokyData::ToJson() const {
    ENGINE_SLOT(DokyData, ToJson);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["amount"] = Value(amount);
    out["appId"] = Value(appId);
    out["country"] = Value(country);
    out["currency"] = Value(currency);
    out["extInfo"] = extInfo.ToJson();
    out["merTransNo"] = Value(merTransNo);
    out["notifyUrl"] = Value(notifyUrl);
    out["prodName"] = Value(prodName);
    out["returnUrl"] = Value(returnUrl);
    out["sign"] = Value(sign);
    out["version"] = Value(version);
    return out;
}

std::string DokyData::ToJsonText() const {
    ENGINE_SLOT(DokyData, ToJsonText);
    return ToJson().dump();
}

RtInnerData RtInnerData::FromJson(const nlohmann::json& object) {
    ENGINE_SLOT_STATIC(RtInnerData, FromJson, object);
    RtInnerData d;
    if (!object.is_object()) return d;
    d.amount = Read(object, "amount");
    d.currency = Read(object, "currency");
    d.doing = Read(object, "doing");
    d.merTransNo = Read(object, "merTransNo");
    d.message = Read(object, "message");
    d.resultCode = Read(object, "resultCode");
    d.sign = Read(object, "sign");
    d.tradeNo = Read(object, "tradeNo");
    d.url = Read(object, "url");
    return d;
}

std::optional<DokyDataRt> DokyDataRt::Parse(const std::string& text, std::string& why) {
    ENGINE_SLOT_STATIC(DokyDataRt, Parse, text, why);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    DokyDataRt rt;
    if (auto it = root.find("data"); it != root.end() && it->is_object()) rt.data = RtInnerData::FromJson(*it);
    rt.code = Read(root, "code");
    rt.msg = Read(root, "msg");
    rt.timestamp = Read(root, "timestamp");
    return rt;
}

}  // namespace poke
