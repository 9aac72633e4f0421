#pragma once

// Bytes become the lobby server's shop replies with every store screen up:
// the store, the wallet, the add-cash screen, the KYC form, the withdrawal,
// the history, the emoji purchase, the in-game store over the top view and
// the room-time panel, over a lobby session logged in as a player who is
// not a guest. Each frame is one of the twelve reply ids with its header
// error code and its body bytes as they stand, so the fuzzer mutates encoded
// replies; before a frame the input may bring a screen back or drag the
// history to an end, and the clock steps after it.
// After every frame: every web page the payment view opened is on https and
// it was never asked for another address, and the history holds at most
// 20 rows in its window. The screens are closed at the end of each input.
//
// Frame bytes: id index (mod 12), code (under 240: none; else the next two
// bytes, low first), step (low five bits: 0.01 s + 0.05 s per unit; high
// three: the action before the frame, see Action), body length (two bytes,
// low first), the body.
#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/ShopHost.h"
#include "client/login/views/UniWebView.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/store/IStore.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreViews.h"
#include "client/store/views/buyemoji_view.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "client/store/views/innerStore_view.h"
#include "client/store/views/kycRecords_view.h"
#include "client/store/views/store_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiViews.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/widgets/LocalizeText.h"
#include "common.pb.h"
#include "engine/device/WebView.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/fuzz/FrameBytes.h"

namespace poke::fuzz {

// The ids an input names, by index.
inline const std::vector<eMsgId>& ShopFuzzIds() {
    static const std::vector<eMsgId> ids = {
        eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN,     eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT,
        eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD,          eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD,
        eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM,     eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL,
        eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL,    eMsgId::CMD_S2C_ROLE_REQUEST_PAY,
        eMsgId::CMD_S2C_REAL_RECENT_RESP,          eMsgId::CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE,
        eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO,  eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME,
    };
    return ids;
}

// What a frame does first.
enum class ShopAction : uint8_t {
    None = 0,
    ReopenStore,     // the store back on top of the full-screen views
    ReopenRecords,   // the history back on top
    DragToBottom,    // a drag of the history that ends at its bottom
    DragToTop,       // and at its top
    ReopenInner,     // the in-game store again
    ReopenRoomTime,  // the room-time panel again
    ReopenEmoji,     // the emoji purchase again
};

// One server frame as the input writes it.
struct ShopFrame {
    eMsgId id;
    uint16_t code = 0;
    uint8_t step = 1;  // under 32
    std::string body;
    ShopAction action = ShopAction::None;
};

inline std::string EncodeShopFrames(const std::vector<ShopFrame>& frames) {
    const std::vector<eMsgId>& ids = ShopFuzzIds();
    std::string out;
    for (const ShopFrame& f : frames) {
        size_t index = 0;
        while (index < ids.size() && ids[index] != f.id) ++index;
        out.push_back(static_cast<char>(index));
        if (f.code == 0) {
            out.push_back(0);
        } else {
            out.push_back(static_cast<char>(0xff));
            out.push_back(static_cast<char>(f.code & 0xff));
            out.push_back(static_cast<char>(f.code >> 8));
        }
        out.push_back(static_cast<char>((f.step & 0x1f) | (static_cast<uint8_t>(f.action) << 5)));
        const size_t n = f.body.size() > 0xffff ? 0xffff : f.body.size();
        out.push_back(static_cast<char>(n & 0xff));
        out.push_back(static_cast<char>(n >> 8));
        out.append(f.body, 0, n);
    }
    return out;
}

inline constexpr const char* kShopPage = "https://pay.example.invalid/page/1";

// A page of the history: `rows` records of `reqType` from `first` on.
inline role::RealRecentData ShopRecordsPage(int32_t page, int32_t rows, int32_t first = 0,
                                            role::RealRecentTypeEnum reqType = role::All) {
    role::RealRecentData m;
    m.set_reqtype(reqType);
    m.set_reqtime(role::_3Days);
    m.set_pagenum(page);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t n = first + i;
        role::RealRecentItem* item = m.add_data();
        item->set_origin(n % 3 ? 111 : 0);
        item->set_amount(n % 2 ? -25000 - n : 150000 + n);
        item->set_time("2026-12-" + std::to_string(10 + n % 18) + " 12:" + std::to_string(10 + n % 50));
        item->set_logid(7300000 + n);
        item->set_whereabouts(n % 2 ? role::CashBalance : role::CashWinnings);
        item->set_bonus(n % 5 ? 0 : 100000);
        item->set_reqtype(n % 2 ? role::Lost : role::Won);
    }
    m.set_countnum(rows);
    return m;
}

// The seed inputs, by file name: a gold, a gem and an exchange purchase as
// the lobby answers them; the wallet's road (the payment page, the credited
// deposit, the KYC change, a withdrawal and its refusal, three history pages
// dragged through); the emoji and room-time answers; and the edges (error
// codes on every reply, payment addresses off https, empty and broken
// bodies, history pages of odd numbers and lengths).
inline std::map<std::string, std::string> ShopSeeds() {
    using F = ShopFrame;
    using A = ShopAction;
    auto bytes = [](const google::protobuf::Message& m) { return m.SerializePartialAsString(); };
    auto token = [&](const std::string& product, const std::string& t) {
        role::ResultBuyToken m;
        m.set_produceid(product);
        m.set_token(t);
        return bytes(m);
    };
    auto recharge = [&](int32_t result, const std::string& product, const std::string& type, int64_t amount) {
        role::ResultRecharge m;
        m.set_result(result);
        m.set_orderid("GPA.3301-2207-4410-55120");
        m.set_product_id(product);
        m.set_product_type(type);
        m.set_amount(amount);
        return bytes(m);
    };
    auto gold = [&](bool ok, int32_t amount) {
        role::RetShopBuyGold m;
        m.set_success(ok);
        m.set_retbuygood(amount);
        return bytes(m);
    };
    auto gem = [&](bool ok, int32_t amount) {
        role::RetShopBuyGem m;
        m.set_success(ok);
        m.set_retbuygem(amount);
        return bytes(m);
    };
    auto exchange = [&](int32_t g) {
        role::ExchangeRet m;
        m.set_gold(g);
        return bytes(m);
    };
    auto address = [&](const std::string& url, const std::string& err) {
        role::ResponseRechargeAddress m;
        m.set_url(url);
        m.set_errcode(err);
        return bytes(m);
    };
    auto change = [&](role::ChangePhoneMailEnum code, int32_t err) {
        role::ChangePhoneMailRet m;
        m.set_changecode(code);
        if (err) m.set_errcode(err);
        return bytes(m);
    };
    auto payout = [&](int32_t code) {
        role::ResponsePayOut m;
        m.set_retcode(code);
        m.set_tradno("TR-88120");
        m.set_payamount(150500);
        if (code) m.set_errmsg("refused");
        return bytes(m);
    };
    auto records = [&](int32_t page, int32_t rows, int32_t first) { return bytes(ShopRecordsPage(page, rows, first)); };
    auto boolean = [&](bool ok) {
        common::RetBoolMsg m;
        m.set_success(ok);
        return bytes(m);
    };
    auto emojis = [&](std::vector<int32_t> owned) {
        role::RetRoleEmojiInfo m;
        for (int32_t e : owned) m.add_data(e);
        return bytes(m);
    };
    auto roomTime = [&](int32_t result, int64_t end) {
        role::BuyPrivateRoomTimeRet m;
        m.set_result(result);
        if (result) m.set_msg("not enough gold");
        if (end) m.set_endtime(end);
        return bytes(m);
    };

    std::map<std::string, std::string> seeds;
    seeds["purchase"] = EncodeShopFrames({
        F{eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, 0, 2, token("gold_1", "tok-5120"), A::ReopenStore},
        F{eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, 0, 2, recharge(0, "gold_1", "gold", 50000)},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, 0, 4, gold(true, 50000)},
        F{eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, 0, 2, token("diamond_2", "tok-5121")},
        F{eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, 0, 2, recharge(0, "diamond_2", "diamond", 5000000)},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, 0, 4, gem(true, 5000)},
        F{eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, 0, 4, exchange(120000)},
        F{eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, 0, 4, exchange(0)},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, 0, 4, gold(true, 20000), A::ReopenInner},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, 0, 4, gem(false, 0)},
        F{eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, 0, 12, exchange(80000)},
    });
    seeds["wallet"] = EncodeShopFrames({
        F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(1, 20, 0), A::ReopenRecords},
        F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(2, 20, 20), A::DragToBottom},
        F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(3, 7, 40), A::DragToBottom},
        F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(3, 7, 40), A::DragToTop},
        F{eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, 0, 2, change(role::Phone, 0), A::DragToTop},
        F{eMsgId::CMD_S2C_ROLE_REQUEST_PAY, 0, 4, payout(0)},
        F{eMsgId::CMD_S2C_ROLE_REQUEST_PAY, 0, 4, payout(6)},
        F{eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, 0, 20, address(kShopPage, "0000")},
        F{eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, 0, 2, emojis({1})},  // a frame for the page to load in
        F{eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, 0, 20, recharge(0, "diamond_1", "diamond", 2000000)},
    });
    seeds["emoji"] = EncodeShopFrames({
        F{eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, 0, 2, emojis({1, 2}), A::ReopenEmoji},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE, 0, 4, boolean(true)},
        F{eMsgId::CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE, 0, 4, boolean(false), A::ReopenEmoji},
        F{eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, 0, 2, emojis({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        F{eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, 0, 4, roomTime(0, 1798003600), A::ReopenRoomTime},
        F{eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, 0, 12, roomTime(1, 0), A::ReopenRoomTime},
    });

    std::vector<F> edges;
    for (eMsgId id : ShopFuzzIds()) edges.push_back(F{id, 6, 2, ""});
    for (const char* url : {"http://pay.example.invalid/page", "javascript:alert(1)", "file:///etc/passwd",
                            "https:", "", " https://pay.example.invalid/", "HTTPS://pay.example.invalid/x"})
        edges.push_back(F{eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, 0, 6, address(url, "0000")});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, 0, 6, address(kShopPage, "1001")});
    const std::string page = records(1, 20, 0);
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, page.substr(0, page.size() / 2), A::ReopenRecords});
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(1, 45, 0)});
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(0, 20, 100), A::DragToBottom});
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(-3, 20, 200), A::DragToBottom});
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(9999, 20, 300), A::DragToTop});
    // Enum values no build of the messages knows, written on the wire after the known ones.
    edges.push_back(F{eMsgId::CMD_S2C_REAL_RECENT_RESP, 0, 2, records(2, 20, 400) + "\x10\x4d"});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, 0, 2, recharge(0, "", "", -5)});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, 0, 2, recharge(0, "diamond_9", "neither", 1LL << 60)});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, 0, 2, gold(true, -2147483647 - 1)});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, 0, 2, exchange(2147483647)});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, 0, 2, change(role::Mail, 3) + "\x08\x28"});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_REQUEST_PAY, 0, 2, payout(-1)});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, 0, 2, emojis({-1, 0, 100000})});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, 0, 2, roomTime(0, -1), A::ReopenRoomTime});
    edges.push_back(F{eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, 0, 2, "\xff\xff\xff"});
    seeds["edges"] = EncodeShopFrames(edges);
    return seeds;
}

// A purchase channel that takes every ask and does nothing.
class QuietStore : public IStore {
public:
    void Init() override {}
    void GetGoods() override {}
    void Connect() override {}
    void Consume(const std::string&) override {}
    void SelfCheck() override {}
    void Buy(const std::string&, const std::string&) override {}
};

class QuietTips : public INetTips {
public:
    void OpenTips(const std::string&, float) override {}
    void OpenMessageBox(const std::string&, const std::string&, const std::string&) override {}
};

// The lobby's openers of the wallet and the room-time panel, as the app has them.
class ShopOpeners : public ILobbyShop {
public:
    void OpenWallet() override { (void)UIManager::Instance().OpenView("wallet_view"); }
    void CloseWallet() override { UIManager::Instance().CloseView("wallet_view"); }
    void CloseInnerPrivatePurchase() override {
        if (innerPrivatePurchase_view::HasInstance()) innerPrivatePurchase_view::Instance().Close();
    }
};

// The session's purchase road to the purchase manager's channel, as the app has it.
class ShopPurchaseHost : public ILobbyPurchase {
public:
    void SetCurrentPurchase() override {}
    void Buy(const std::string& token, const std::string& produceId) override {
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Buy(token, produceId);
    }
    void Consume(const std::string& orderId) override {
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Consume(orderId);
    }
};

// A view of another part of the client, standing in by name.
struct ShopBareView : UIBase {
    bool IsFullScreenView() override { return false; }
    ViewType GetViewType() override { return ViewType::Pop; }
};

// The screens every input plays on, over a scene built once: the UI root and
// camera, the store's views with their templates under `root` (the
// repository) and every picture a named stand-in, the configuration tables
// and texts of the repository's content, a data folder of its own, and the
// lobby session on a connection that swallows every send, logged in as a
// player with KYC details and a withdrawable balance.
class ShopScreens {
public:
    // What a broken check does; none: it aborts (the fuzzer's finding).
    std::function<void(const std::string&)> onBroken;

    explicit ShopScreens(const std::string& root) {
        engine::Settings::Close();
        mData = engine::Paths::MakeTempFolder("shop-replies");
        engine::Paths::SetPersistentDataPath(mData);
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            engine::BuiltinTemplateSource::OverRoots({root + "/assets"}),
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto sprite = std::make_shared<engine::Sprite>();
                                       sprite->name = key;
                                       return sprite;
                                   },
                                   {}}));
        RegisterUiViews();
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        EffectsProxies::RegisterTemplateTypes();
        FrameAnimation::RegisterTemplateType();
        HyperLinkText::RegisterTemplateType();
        engine::World& world = engine::World::Instance();
        const std::string prefabs = root + "/assets/client_res/prefab/ui/";
        UIManager::SetTemplateSource([this, prefabs](const std::string& name) -> engine::GameObject* {
            engine::GameObject* go = nullptr;
            std::ifstream in(prefabs + name + ".prefab");
            if (in && !kBare.count(name)) {
                std::stringstream text;
                text << in.rdbuf();
                auto json = engine::Template::Parse(text.str());
                go = json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            } else {
                go = engine::World::Instance().CreateObject(name);
                go->AddComponent<engine::RectTransform>();
                go->AddComponent<engine::Canvas>();
            }
            if (go && name == doky_view::kName) {
                mPages.push_back({engine::Handle<engine::GameObject>(go), false});
                ++mPagesOpened;
                if (!DokyOnHttps(doky_view::url)) Broken("the payment view opened on " + doky_view::url);
            }
            return go;
        });
        RegisterStoreViews();
        for (const char* name : {GinEntryUtil::kMainLobbyView, "comPopWindow_view", "lobby_view", "roleinfo_view_v2"})
            UIManager::RegisterView<ShopBareView>(name);
        engine::GameObject* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();

        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
        singleValue::Instance().mLua_ = XLuaMgr::Instance().detsingle_valueail();
        LuaLanguageSource::Install();
        (void)Localization::ChangeLanguage("eng");
        NetUi::SetTips(std::make_shared<QuietTips>());
        NetUi::SetTextResolver([](const std::string& key) { return key; });

        mLogin->type = 2;  // signed in with Facebook: purchases are allowed
        LobbyHosts::SetLogin(mLogin);
        LobbyHosts::SetPurchase(std::make_shared<ShopPurchaseHost>());
        ShopHost::SetShop(mShop);
        PurchaseMgr::Instance().SetCurrentPurchase(std::make_shared<QuietStore>());
        GameLobby::Instance().SetLobbyWeb(std::make_shared<SwallowWeb>());
        GameLobby::Instance().LobbyConnectServerCallBack(test::Received(eMsgId::CMD_S2C_ROLE_LOGIN, Login()));
        UIManager::Instance().CloseAll();
        engine::Engine::Instance().Step(0.05);
        if (common::PlayerInfo* player = GameLobby::Instance().Player()) mPlayer = *player;
    }
    ~ShopScreens() {
        CloseScreens();
        PurchaseMgr::Instance().SetCurrentPurchase(nullptr);
        LobbyHosts::ResetForTests();
        ShopHost::ResetForTests();
        engine::Settings::Close();
        std::error_code ec;
        std::filesystem::remove_all(mData, ec);
    }
    ShopScreens(const ShopScreens&) = delete;
    ShopScreens& operator=(const ShopScreens&) = delete;

    static role::LoginRsp Login() {
        role::LoginRsp reply;
        common::PlayerInfo* player = reply.mutable_playeinfo();
        player->set_roleid("10042");
        player->set_gold(1284500);
        player->set_gem(2450750);
        player->set_extractablegem(250000);
        player->set_nonextractablegem(121000);
        player->mutable_headinfo()->set_name("Priya Sharma");
        player->mutable_headinfo()->set_icon(2);
        player->mutable_headinfo()->set_avator("");
        common::Annex* annex = player->mutable_annexs();
        annex->set_phone("9876543210");
        annex->set_mail("priya@example.in");
        annex->set_accountnum("123456789012");
        annex->set_holdername("Priya Sharma");
        annex->set_ifsccode("SBIN0001234");
        return reply;
    }

    // Every screen up, the history last: a full-screen view hides the one under it, and the store and the
    // history take their replies while shown only (the in-game store takes the exchange's meanwhile).
    void OpenScreens() {
        if (common::PlayerInfo* player = GameLobby::Instance().Player()) *player = mPlayer;
        GameLobby::Instance().mBuyedEmojis = {1};
        UIManager& ui = UIManager::Instance();
        (void)ui.GetTopView();
        for (const char* name : {store_view::kName, "wallet_view", "moneyshow_view", "kyc_view", "withdraw_view"})
            (void)ui.OpenView(name);
        Act(ShopAction::ReopenRecords);
        Act(ShopAction::ReopenEmoji);
        Act(ShopAction::ReopenInner);
        Act(ShopAction::ReopenRoomTime);
        for (int i = 0; i < 6; ++i) engine::Engine::Instance().Step(0.1);
    }

    void CloseScreens() {
        if (innerStore_view* inner = innerStore_view::Live()) inner->Close();
        if (innerPrivatePurchase_view::HasInstance()) innerPrivatePurchase_view::ResetForTests();
        UIManager::Instance().CloseAll();
        for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.1);
        mRecords = {};
    }

    void Run(std::span<const uint8_t> bytes) {
        ByteReader in(bytes);
        OpenScreens();
        const std::vector<eMsgId>& ids = ShopFuzzIds();
        while (!in.Empty()) {
            const eMsgId id = ids[in.U8() % ids.size()];
            uint16_t code = 0;
            if (in.U8() >= 240) code = static_cast<uint16_t>(in.I16());
            const uint8_t step = in.U8();
            const uint32_t low = in.U8();
            const uint32_t high = in.U8();
            const std::string body = in.Raw(low | (high << 8));
            Act(static_cast<ShopAction>(step >> 5));
            DeliverFrame(id, code, body, 0.01 + (step & 0x1f) * 0.05);
            ++mFrames;
            Check();
        }
        CloseScreens();
    }

    // Which of the ids no handler takes with the screens up (the seeds test asks for none).
    std::vector<eMsgId> Unhandled() const {
        std::vector<eMsgId> out;
        for (eMsgId id : ShopFuzzIds())
            if (NetMgr::Instance().HandlerCount(id) == 0) out.push_back(id);
        return out;
    }

    // Over all runs: frames delivered, payment views opened, those that loaded a page, the most rows the history held.
    int mFrames = 0;
    int mPagesOpened = 0;
    int mPagesLoaded = 0;
    size_t mMostRows = 0;

private:
    static inline const std::set<std::string> kBare = {"top_view", GinEntryUtil::kMainLobbyView, "comPopWindow_view",
                                                       "lobby_view", "roleinfo_view_v2"};

    // "https://" (the scheme in any case) and a host after it.
    static bool DokyOnHttps(const std::string& url) {
        constexpr std::string_view scheme = "https://";
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return url[scheme.size()] != '/';
    }

    void Broken(const std::string& what) {
        if (onBroken) {
            onBroken(what);
            return;
        }
        std::fprintf(stderr, "shop screens broken: %s\n", what.c_str());
        __builtin_trap();
    }

    void Act(ShopAction action) {
        UIManager& ui = UIManager::Instance();
        switch (action) {
            case ShopAction::None: break;
            case ShopAction::ReopenStore: (void)ui.OpenView(store_view::kName); break;
            case ShopAction::ReopenRecords:
                if (auto opened = ui.OpenView(kycRecords_view::kName))
                    mRecords = engine::Handle<kycRecords_view>(dynamic_cast<kycRecords_view*>(*opened));
                break;
            case ShopAction::DragToBottom:
            case ShopAction::DragToTop:
                if (kycRecords_view* records = mRecords.Get())
                    records->FreshShowArea(action == ShopAction::DragToTop ? 1.f : 0.f, true);
                break;
            case ShopAction::ReopenInner: innerStore_view::Instance().Open(InnerShopType::Gold); break;
            case ShopAction::ReopenRoomTime: innerPrivatePurchase_view::Instance().Open(); break;
            case ShopAction::ReopenEmoji:
                buyemoji_view::mSelectEmoji = 2;
                (void)ui.OpenView(buyemoji_view::kName);
                break;
        }
    }

    void Check() {
        for (auto it = mPages.begin(); it != mPages.end();) {
            engine::GameObject* page = it->root.Get();
            if (!page) {
                it = mPages.erase(it);
                continue;
            }
            if (auto* holder = page->GetComponentInChildren<UniWebView>(true)) {
                const engine::WebView& web = holder->view();
                for (const std::string& url : web.LoadedUrls())
                    if (!DokyOnHttps(url)) Broken("the payment view loaded " + url);
                if (web.RefusedCount() > 0) Broken("the payment view was asked for an address off https");
                if (!it->loaded && !web.LoadedUrls().empty()) {
                    it->loaded = true;
                    ++mPagesLoaded;
                }
            }
            ++it;
        }
        if (kycRecords_view* records = mRecords.Get()) {
            const size_t rows = records->Rows().size();
            if (rows > kycRecords_view::kMaxRows) Broken("the history holds " + std::to_string(rows) + " rows");
            size_t standing = 0;
            if (records->Content_tr)
                for (engine::GameObject* child : records->Content_tr->children())
                    standing += !child->IsDestroying() && child->activeSelf();
            if (standing > kycRecords_view::kMaxRows)
                Broken("the history's content shows " + std::to_string(standing) + " rows");
            mMostRows = std::max(mMostRows, rows);
        }
    }

    std::string mData;
    std::shared_ptr<test::FakeLogin> mLogin = std::make_shared<test::FakeLogin>();
    std::shared_ptr<ILobbyShop> mShop = std::make_shared<ShopOpeners>();
    common::PlayerInfo mPlayer;
    engine::Handle<kycRecords_view> mRecords;
    struct Page {
        engine::Handle<engine::GameObject> root;
        bool loaded = false;
    };
    std::vector<Page> mPages;
};

}  // namespace poke::fuzz
