#include <gtest/gtest.h>

#include <string>

#include "client/store/views/DokyData_lua.h"
#include "client/store/views/doky_view.h"
#include "engine/lua/LuaState.h"
#include "engine/platform/Config.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

TEST(WalletLua, ScriptsBuildAndSignAnOrderAndSetThePageButNeverReadTheKey) {
    engine::Config::Set("shop.gateway.signKey", "secret-merchant-key");
    engine::LuaState lua;
    OpenStoreWalletLua(lua);
    const auto ran = lua.DoString(R"(
        local d = DokyData.New()
        d.amount = "250"
        d.merTransNo = "T-1"
        local e = ExtraInfo.New()
        e.paymentTypes = "upi"
        d.extInfo = e
        kinds = d.extInfo.paymentTypes
        text = DokyDataUtil.GetKeyValueInfo(d:ToJsonText())
        sign = DokyDataUtil.EncryStr(text, "k")
        https = DokyDataUtil.IsHttps("http://x.example.invalid")
        doky_view.SetTitle("Help")
        doky_view.SetUrl("https://ifsc.example.invalid/")
        doky_view.SetIsRunBack(true)
        seen = {}
        for name, _ in pairs(DokyDataUtil) do seen[#seen + 1] = name end
        seen = table.concat(seen, ",")
    )");
    ASSERT_TRUE(ran) << ran.error().message;
    EXPECT_EQ(lua.Global("text").As<std::string>().value_or(""), "amount=250&country=IN&currency=INR&extInfo=paymentTypes=upi&merTransNo=T-1&version=1.1");
    EXPECT_EQ(lua.Global("kinds").As<std::string>().value_or(""), "upi");
    EXPECT_EQ(lua.Global("sign").As<std::string>().value_or("").size(), 64u);
    EXPECT_EQ(lua.Global("https").As<bool>().value_or(true), false);
    EXPECT_EQ(doky_view::title, "Help");
    EXPECT_EQ(doky_view::url, "https://ifsc.example.invalid/");
    EXPECT_TRUE(doky_view::IsRunBack);
    EXPECT_EQ(lua.Global("seen").As<std::string>().value_or("").find("signKey"), std::string::npos);
    doky_view::title.reset();
    doky_view::url.clear();
    doky_view::IsRunBack = false;
    engine::Config::Clear("shop.gateway.signKey");
}

TEST(WalletLua, AddCashChecksTypedAmountsAndOrdersOnlyThroughTheOpenScreen) {
    engine::LuaState lua;
    OpenStoreWalletLua(lua);
    test::LogCapture log;
    const auto ran = lua.DoString(R"(
        checked = table.concat({moneyshow_view.CheckInput("42"), moneyshow_view.CheckInput("2500"),
                                moneyshow_view.CheckInput("123456"), moneyshow_view.CheckInput("12a"),
                                moneyshow_view.CheckInput("")}, ",")
        open = moneyshow_view.IsOpen()
        moneyshow_view.SendAddMoney(DokyData.New())
        ok, err = pcall(moneyshow_view.SendAddMoney, nil)
    )");
    ASSERT_TRUE(ran) << ran.error().message;
    EXPECT_EQ(lua.Global("checked").As<std::string>().value_or(""), "100,2500,9999,-1,-1");
    EXPECT_FALSE(lua.Global("open").As<bool>().value_or(true));
    EXPECT_EQ(log.Count("add cash is not open; nothing sent"), 1);
    EXPECT_FALSE(lua.Global("ok").As<bool>().value_or(true));
    EXPECT_NE(lua.Global("err").As<std::string>().value_or("").find("an order expected"), std::string::npos);
}

}  // namespace
}  // namespace poke
