#include "engine/device/Billing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/device/LaterFrame.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct BillingState {
    std::vector<Billing::Call> calls;
    std::optional<Billing::Script> script;
    Billing::BuyOutcome outcome = Billing::BuyOutcome::Approve;
    std::map<std::string, std::string> prices;
    // What the setting device.billing.prices sells, read at the first look.
    std::optional<std::map<std::string, std::string>> settingPrices;
    std::vector<Billing::Purchase> purchases;
    std::string separator;
    std::string receiver;
    std::string buyMethod;
    int orders = 0;
    // Shared, so a receiver that replaces itself while it runs stays alive.
    std::map<std::string, std::shared_ptr<Billing::Receiver>> receivers;
};

struct BillingHolder {
    BillingState data;
    BillingHolder() {
        Engine::Instance().AddResetHandler([this] { data = {}; });
    }
};

BillingState& State() {
    static BillingHolder holder;
    return holder.data;
}

void Record(std::string method, std::vector<std::string> args) {
    State().calls.push_back({std::move(method), std::move(args)});
}

// The answer goes to the receiver named at Init as it stood when the call
// was made; a later Init does not redirect answers already under way.
void Answer(const std::string& method, std::string text) {
    const std::string receiver = State().receiver;
    if (receiver.empty()) {
        Log::Warning("billing answer to \"" + method + "\" dropped: the plug-in was not initialised");
        return;
    }
    LaterFrame::Post([receiver, method, text = std::move(text)] {
        auto& receivers = State().receivers;
        const auto it = receivers.find(receiver);
        if (it == receivers.end()) {
            Log::Warning("billing answer to \"" + receiver + "." + method + "\" dropped: no such receiver");
            return;
        }
        const std::shared_ptr<Billing::Receiver> hold = it->second;
        (*hold)(method, text);
    });
}

std::vector<std::string> SplitKeepingEmpty(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    if (sep.empty()) return {text};
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

bool Available() { return Billing::CurrentScript() == Billing::Script::Available; }

bool IsProductId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

// The products of the setting, read once; a malformed setting sells nothing.
const std::map<std::string, std::string>& SettingPrices() {
    auto& state = State();
    if (!state.settingPrices)
        state.settingPrices = Billing::ParsePrices(Config::GetString(Billing::kPricesKey, ""));
    return *state.settingPrices;
}

// SetPrice's price of a product, else the setting's; null when it sells none.
const std::string* PriceOf(const std::string& id) {
    const auto& own = State().prices;
    if (const auto it = own.find(id); it != own.end()) return &it->second;
    const auto& set = SettingPrices();
    const auto it = set.find(id);
    return it == set.end() ? nullptr : &it->second;
}

}  // namespace

Billing::Script Billing::CurrentScript() {
    if (State().script) return *State().script;
    const std::string value = Config::GetString("device.billing", "unavailable");
    if (value == "unavailable") return Script::Unavailable;
    if (value == "available") return Script::Available;
    Log::Fail("read the setting device.billing", "\"" + value + "\" is neither unavailable nor available");
    return Script::Unavailable;
}

void Billing::Init(const std::string& separator, const std::string& receiver, const std::string& buyMethod) {
    Record("Init", {separator, receiver, buyMethod});
    auto& state = State();
    state.separator = separator;
    state.receiver = receiver;
    state.buyMethod = buyMethod;
}

void Billing::Connect(const std::string& method) {
    Record("Connect", {method});
    Answer(method, Available() ? "1" : "0");
}

void Billing::GetGoods(const std::string& productIds, const std::string& method) {
    Record("GetGoods", {productIds, method});
    if (!Available()) {
        Answer(method, "0");
        return;
    }
    const auto& state = State();
    std::string text;
    for (const std::string& id : SplitKeepingEmpty(productIds, state.separator)) {
        const std::string* price = id.empty() ? nullptr : PriceOf(id);
        if (!price) continue;
        text += id + state.separator + *price + state.separator;
    }
    Answer(method, std::move(text));
}

void Billing::Buy(const std::string& accountId, const std::string& productId) {
    // The arguments are a server's purchase token and a product: recorded, never logged.
    Record("Buy", {accountId, productId});
    auto& state = State();
    if (!Available() || state.outcome == BuyOutcome::Cancel || !PriceOf(productId)) {
        Answer(state.buyMethod, "0");
        return;
    }
    Purchase p;
    p.orderId = "DESKTOP." + std::to_string(++state.orders);
    p.productId = productId;
    p.accountId = accountId;
    p.token = "desktop-purchase-" + std::to_string(state.orders);
    p.record = "{\"orderId\":" + JsonText(p.orderId) + ",\"productId\":" + JsonText(p.productId) +
               ",\"obfuscatedAccountId\":" + JsonText(p.accountId) + ",\"purchaseToken\":" + JsonText(p.token) +
               ",\"purchaseState\":0}";
    state.purchases.push_back(p);
    Answer(state.buyMethod, p.record + state.separator + p.token);
}

void Billing::Consume(const std::string& purchaseToken, const std::string& method) {
    Record("Consume", {purchaseToken, method});
    auto& purchases = State().purchases;
    const auto it = std::find_if(purchases.begin(), purchases.end(), [&](const Purchase& p) {
        return !purchaseToken.empty() && (p.token == purchaseToken || p.orderId == purchaseToken);
    });
    const bool found = it != purchases.end();
    if (found) purchases.erase(it);
    Answer(method, found ? "1" : "0");
}

void Billing::CheckConsume(const std::string& method) {
    Record("CheckConsume", {method});
    if (!Available()) return;
    for (const Purchase& p : State().purchases) Answer(method, p.record + State().separator + p.token);
}

void Billing::SetReceiver(const std::string& name, Receiver receiver) {
    auto& receivers = State().receivers;
    if (receiver)
        receivers[name] = std::make_shared<Receiver>(std::move(receiver));
    else
        receivers.erase(name);
}

void Billing::UseScript(Script script) { State().script = script; }

void Billing::SetPrice(const std::string& productId, const std::string& price) { State().prices[productId] = price; }

std::map<std::string, std::string> Billing::ParsePrices(const std::string& text) {
    std::map<std::string, std::string> out;
    if (text.empty()) return out;
    // Entries at the commas that start "id="; any other comma is the price's.
    std::vector<std::string> entries;
    for (const std::string& part : SplitKeepingEmpty(text, ",")) {
        const size_t eq = part.find('=');
        if (entries.empty() || part.empty() || (eq != std::string::npos && IsProductId(part.substr(0, eq))))
            entries.push_back(part);
        else
            entries.back() += "," + part;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const size_t eq = entry.find('=');
        const std::string id = eq == std::string::npos ? entry : entry.substr(0, eq);
        const std::string price = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
        std::string fault;
        if (eq == std::string::npos)
            fault = "is not product=price";
        else if (!IsProductId(id))
            fault = "has no product id of letters, digits, '_', '.' or '-'";
        else if (price.empty() || price.find('=') != std::string::npos)
            fault = "has no price, or a price holding '='";
        else if (out.count(id))
            fault = "names its product a second time";
        if (!fault.empty()) {
            Log::Fail("read the setting " + std::string(kPricesKey),
                      "entry " + std::to_string(i + 1) + " \"" + entry + "\" " + fault + "; the store sells nothing from it");
            return {};
        }
        out.emplace(id, price);
    }
    return out;
}

void Billing::SetBuyOutcome(BuyOutcome outcome) { State().outcome = outcome; }

std::vector<Billing::Call> Billing::Calls() { return State().calls; }

std::vector<Billing::Purchase> Billing::Unconsumed() { return State().purchases; }

}  // namespace engine
