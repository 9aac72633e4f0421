#include "client/store/views/DokyData_lua.h"

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>

#include "client/store/views/DokyData.h"
#include "client/store/views/DokyDataUtil.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/moneyshow_view.h"
#include "client/store/views/wallet_view.h"
#include "client/ui/UIManager.h"
#include "engine/http/HttpRequest.h"
#include "engine/luabind/ScriptCallbacks.h"
#include "engine/routine/Routines.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

using Text = std::optional<std::string>;

template <class T>
void TextProperty(engine::LuaClass<T>& cls, const char* name, Text T::*member) {
    cls.Property(
        name, [member](T& o) { return o.*member; }, [member](T& o, Text v) { o.*member = std::move(v); });
}

void Declare() {
    engine::LuaClass<ExtraInfo> extra("poke.ExtraInfo");
    TextProperty(extra, "paymentTypes", &ExtraInfo::paymentTypes);

    engine::LuaClass<DokyData> order("poke.DokyData");
    for (auto [name, member] : {std::pair{"amount", &DokyData::amount}, std::pair{"appId", &DokyData::appId},
                                std::pair{"country", &DokyData::country}, std::pair{"currency", &DokyData::currency},
                                std::pair{"merTransNo", &DokyData::merTransNo},
                                std::pair{"notifyUrl", &DokyData::notifyUrl}, std::pair{"prodName", &DokyData::prodName},
                                std::pair{"returnUrl", &DokyData::returnUrl}, std::pair{"sign", &DokyData::sign},
                                std::pair{"version", &DokyData::version}})
        TextProperty(order, name, member);
    // The extra information crosses as a copy; setting it writes it back.
    order.Property(
        "extInfo", [](DokyData& d) { return engine::LuaOwned<ExtraInfo>{std::make_shared<ExtraInfo>(d.extInfo)}; },
        [](DokyData& d, std::shared_ptr<ExtraInfo> e) { d.extInfo = e ? *e : ExtraInfo{}; });
    order.Method("ToJsonText", [](DokyData& d) { return d.ToJsonText(); });

    engine::LuaClass<RtInnerData> inner("poke.RtInnerData");
    for (auto [name, member] : {std::pair{"amount", &RtInnerData::amount}, std::pair{"currency", &RtInnerData::currency},
                                std::pair{"doing", &RtInnerData::doing}, std::pair{"merTransNo", &RtInnerData::merTransNo},
                                std::pair{"message", &RtInnerData::message},
                                std::pair{"resultCode", &RtInnerData::resultCode}, std::pair{"sign", &RtInnerData::sign},
                                std::pair{"tradeNo", &RtInnerData::tradeNo}, std::pair{"url", &RtInnerData::url}})
        TextProperty(inner, name, member);

    engine::LuaClass<DokyDataRt> reply("poke.DokyDataRt");
    for (auto [name, member] : {std::pair{"code", &DokyDataRt::code}, std::pair{"msg", &DokyDataRt::msg},
                                std::pair{"timestamp", &DokyDataRt::timestamp}})
        TextProperty(reply, name, member);
    reply.Property("data", [](DokyDataRt& r) -> engine::LuaOwned<RtInnerData> {
        return {r.data ? std::make_shared<RtInnerData>(*r.data) : nullptr};
    });

    // A built request is read-only to scripts: what it asks is fixed where it was made.
    engine::LuaClass<engine::HttpRequest> request("engine.HttpRequest");
    request.Property("url", [](engine::HttpRequest& r) { return r.url; });
    request.Property("body", [](engine::HttpRequest& r) { return r.body; });
    request.Property("method", [](engine::HttpRequest& r) {
        return std::string(r.method == engine::HttpMethod::Post ? "POST" : "GET");
    });
    request.Property("maxBodyBytes", [](engine::HttpRequest& r) { return static_cast<lua_Integer>(r.maxBodyBytes); });
    request.Property("stallSeconds", [](engine::HttpRequest& r) { return r.stallSeconds; });
}

// The add-cash screen while it is up.
moneyshow_view* OpenAddCash() {
    UIManager& views = UIManager::Instance();
    for (UIBase* v : views.PopViews())
        if (auto* m = dynamic_cast<moneyshow_view*>(v)) return m;
    for (UIBase* v : views.NormalStack())
        if (auto* m = dynamic_cast<moneyshow_view*>(v)) return m;
    return dynamic_cast<moneyshow_view*>(views.CurNormalView());
}

template <class T>
void Maker(engine::LuaState& state, const char* library) {
    state.Library(library).Set("New", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        auto made = std::make_shared<T>();
        engine::LuaPush(L, made);
        engine::LuaKeepAlive(L, -1, made);
        return 1;
    }));
}

}  // namespace

void OpenStoreWalletLua(engine::LuaState& state) {
    static const bool declared = (Declare(), true);
    (void)declared;
    Maker<DokyData>(state, "DokyData");
    Maker<ExtraInfo>(state, "ExtraInfo");
    Maker<DokyDataRt>(state, "DokyDataRt");
    Maker<RtInnerData>(state, "RtInnerData");

    engine::LuaRef util = state.Library("DokyDataUtil");
    state.SetFunction(util, "GetKeyValueInfo", [](std::string json) { return DokyDataUtil::GetKeyValueInfo(json); });
    state.SetFunction(util, "EncryStr",
                      [](std::string value, std::string key) { return DokyDataUtil::EncryStr(value, key); });
    state.SetFunction(util, "IsHttps", [](std::string url) { return DokyDataUtil::IsHttps(url); });
    state.SetFunction(util, "Endpoint", [](std::string host) { return DokyDataUtil::Endpoint(host); });
    state.SetFunction(util, "GetWebRequest", [](std::string json, std::string url) {
        return engine::LuaOwned<engine::HttpRequest>{
            std::make_shared<engine::HttpRequest>(DokyDataUtil::GetWebRequest(json, url))};
    });
    // The order runs on the process's routine holder, so it outlives the script's call; `fn(code, text, reply)`
    // is called once (reply nil unless accepted). Send itself refuses what is not https.
    state.SetFunction(util, "Send",
                      [](std::shared_ptr<engine::HttpRequest> request, engine::LuaRef cb) -> engine::LuaResult<bool> {
                          if (!request) return engine::LuaError{"DokyDataUtil.Send: a request expected", {}};
                          auto fn = engine::ScriptCallback(std::move(cb), "DokyDataUtil.Send");
                          if (!fn) return fn.error();
                          auto done = std::move(fn.value());
                          const engine::RoutineId id = engine::Routines::Start(
                              CoroutineUtil::Instance(),
                              DokyDataUtil::Send(*request, [done](int code, const std::string& text,
                                                                  const std::optional<DokyDataRt>& rt) {
                                  engine::LuaOwned<DokyDataRt> reply;
                                  if (rt) reply.object = std::make_shared<DokyDataRt>(*rt);
                                  engine::CallScript(done, code, text, reply);
                              }));
                          return id != 0;
                      });

    engine::LuaRef page = state.Library("doky_view");
    state.SetFunction(page, "GetTitle", [] { return doky_view::title; });
    state.SetFunction(page, "SetTitle", [](Text v) { doky_view::title = std::move(v); });
    state.SetFunction(page, "GetUrl", [] { return doky_view::url; });
    state.SetFunction(page, "SetUrl", [](std::string v) { doky_view::url = std::move(v); });
    state.SetFunction(page, "GetIsRunBack", [] { return doky_view::IsRunBack; });
    state.SetFunction(page, "SetIsRunBack", [](bool v) { doky_view::IsRunBack = v; });

    engine::LuaRef wallet = state.Library("wallet_view");
    state.SetFunction(wallet, "OpenView", [] { wallet_view::OpenView(); });
    state.SetFunction(wallet, "CloseView", [] { wallet_view::CloseView(); });

    engine::LuaRef cash = state.Library("moneyshow_view");
    state.SetFunction(cash, "Open", []() -> bool {
        auto opened = UIManager::Instance().OpenView(moneyshow_view::kName);
        if (!opened) CustomDebug::LogError(opened.error().message);
        return static_cast<bool>(opened);
    });
    state.SetFunction(cash, "Close", [] {
        if (moneyshow_view* view = OpenAddCash()) UIManager::Instance().CloseView(moneyshow_view::kName, view);
    });
    state.SetFunction(cash, "IsOpen", [] { return OpenAddCash() != nullptr; });
    // The typed amount clamped to 100..9999, or -1 when it is no integer.
    state.SetFunction(cash, "CheckInput", [](std::string input) {
        int number = -1;
        moneyshow_view::CheckInput(input, number);
        return number;
    });
    state.SetFunction(cash, "SetInputText", [](std::string input) {
        if (moneyshow_view* view = OpenAddCash()) view->SetInputText(input);
        else CustomDebug::LogError("moneyshow_view.SetInputText: add cash is not open");
    });
    // The direct order, signed here with the settings' key; the key never reaches the script.
    state.SetFunction(cash, "SendAddMoney", [](std::shared_ptr<DokyData> order) -> engine::LuaResult<void> {
        if (!order) return engine::LuaError{"moneyshow_view.SendAddMoney: an order expected", {}};
        if (moneyshow_view* view = OpenAddCash()) view->SendAddMoney(*order);
        else CustomDebug::LogError("moneyshow_view.SendAddMoney: add cash is not open; nothing sent");
        return {};
    });
}

}  // namespace poke
