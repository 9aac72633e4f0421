#include "client/store/views/DokyData_lua.h"

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>

#include "client/store/views/DokyData.h"
#include "client/store/views/DokyDataUtil.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/wallet_view.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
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
        "extInfo", [](DokyData& d) { return std::make_shared<ExtraInfo>(d.extInfo); },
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
    reply.Property("data", [](DokyDataRt& r) -> std::shared_ptr<RtInnerData> {
        return r.data ? std::make_shared<RtInnerData>(*r.data) : nullptr;
    });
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
}

}  // namespace poke
