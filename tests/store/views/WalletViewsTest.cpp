#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/bridge/ScreenOriUtil.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/store/views/DokyBundle.h"
#include "client/lobby/GameLobby.h"
#include "client/login/views/UniWebView.h"
#include "client/net/NetMgr.h"
#include "client/store/views/StoreViews.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/moneyshow_view.h"
#include "client/store/views/wallet_view.h"
#include "client/ui/MsgHideView.h"
#include "engine/device/DeviceScreen.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {
namespace {

// The wallet's screens from the repository's templates, the lobby session on a recording connection with a
// logged-in player, and the screens the wallet leads to as bare views that record their opening.
struct WalletScene : UiScene {
    struct Neighbour : UIBase {
        static inline std::vector<std::string>* log = nullptr;
        void OnShow(const ViewArgs& objs) override {
            UIBase::OnShow(objs);
            if (log) log->push_back(ViewName());
        }
    };
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::vector<std::string> opened;

    void SetUp() override {
        UiScene::SetUp();
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        LocalizeText::RegisterTemplateType();
        RegisterStoreViews();
        Neighbour::log = &opened;
        for (const char* name : {"kyc_view", "withdraw_view", "kycRecords_view"}) {
            bareViews.insert(name);
            UIManager::RegisterView<Neighbour>(name);
        }
        GameLobby::Instance().SetLobbyWeb(web);
        role::LoginRsp reply;
        common::PlayerInfo* p = reply.mutable_playeinfo();
        p->set_roleid("10042");
        p->set_gem(1234567);
        p->set_nonextractablegem(1000000);
        p->set_extractablegem(234567);
        common::Annex* a = p->mutable_annexs();
        a->set_accountnum("000111222333");
        a->set_phone("9800000000");
        a->set_holdername("Priya Sharma");
        a->set_ifsccode("SBIN0000001");
        GameLobby::Instance().LobbyConnectServerCallBack(Received(eMsgId::CMD_S2C_ROLE_LOGIN, reply));
        doky_view::title.reset();
        doky_view::url.clear();
        doky_view::IsRunBack = false;
        engine::UIScreen::SetSize(720, 1280);
    }
    void TearDown() override {
        UI().CloseAll();
        Frame();
        Neighbour::log = nullptr;
        doky_view::title.reset();
        UiScene::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    static bool Portrait() {
        const auto s = engine::DeviceScreen::CurrentSize();
        return s.width < s.height;
    }
    // Steps until the screen's turn has let the waiting action run.
    static void Turn() {
        for (int i = 0; i < 30 && ScreenOriUtil::Waiting(); ++i) Frame();
    }
    wallet_view* OpenWallet() {
        wallet_view::OpenView();
        Turn();
        return dynamic_cast<wallet_view*>(UI().CachedView(wallet_view::kName));
    }
    template <class View>
    View* Open() {
        auto result = UI().OpenView(View::kName);
        return result ? dynamic_cast<View*>(*result) : nullptr;
    }
    template <class View>
    View* Current(const char* name) {
        auto* v = dynamic_cast<View*>(UI().CachedView(name));
        return v && UIBase::IsPresent(v) ? v : nullptr;
    }
    // A press and release where the node shows on the screen, through the event system.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->activeInHierarchy()) << node->name();
        if (!engine::EventSystem::current())
            world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::UIScreen::SetSize(720, 1280);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent())
            canvas = go->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const auto corners = engine::RectTransform::Of(node)->GetWorldCorners();
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at);
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
        Frame();
    }
    // Text typed into the field as key input, then the edit ended.
    static void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        field->SetText("");
        field->ActivateInputField();
        field->OnTextInput(text);
        field->DeactivateInputField();
    }
    std::vector<role::RequestRechargeAddress> Asked() const {
        std::vector<role::RequestRechargeAddress> out;
        for (const auto& s : web->sent)
            if (s.ms == eMsgId::CMD_C2S_ROLE_GET_RARCHARGE_URL) {
                role::RequestRechargeAddress r;
                r.ParseFromString(s.body);
                out.push_back(r);
            }
        return out;
    }
    static void Answer(const std::string& url, const std::string& errCode) {
        role::ResponseRechargeAddress reply;
        reply.set_url(url);
        reply.set_errcode(errCode);
        NetMgr::Instance().AddServerMsg(Received(eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, reply));
        Frame();
    }
};

TEST_F(WalletScene, TheWalletOpensOnlyOnceTheScreenIsPortraitAndClosesOnceItIsLandscapeAgain) {
    engine::DeviceScreen::SetTurnPollsForTests(6);
    ASSERT_FALSE(Portrait());
    wallet_view::OpenView();
    Frame();
    EXPECT_EQ(Current<wallet_view>(wallet_view::kName), nullptr);
    EXPECT_TRUE(MsgHideView::AnyWants());
    Turn();
    wallet_view* wallet = Current<wallet_view>(wallet_view::kName);
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(Portrait());
    EXPECT_FALSE(MsgHideView::AnyWants());
    // The three amounts, in the money text.
    const std::string symbol = DokyBundle::moneySymbol();
    EXPECT_EQ(wallet->selfBallance_txt->text(), symbol + "1,234.56");
    EXPECT_EQ(wallet->deposit_txt->text(), symbol + "1,000.00");
    EXPECT_EQ(wallet->winning_txt->text(), symbol + "234.56");

    Tap(wallet->Back_tr);
    EXPECT_NE(Current<wallet_view>(wallet_view::kName), nullptr) << "closed before the screen turned back";
    EXPECT_TRUE(MsgHideView::AnyWants());
    Turn();
    EXPECT_EQ(Current<wallet_view>(wallet_view::kName), nullptr);
    EXPECT_FALSE(Portrait());
    EXPECT_FALSE(MsgHideView::AnyWants());
}

TEST_F(WalletScene, AScreenThatNeverTurnsKeepsTheMaskAndOpensNothingUntilAnotherSwitch) {
    engine::DeviceScreen::SetTurnPollsForTests(-1);
    wallet_view::OpenView();
    Run(3.0);
    EXPECT_EQ(Current<wallet_view>(wallet_view::kName), nullptr);
    EXPECT_TRUE(ScreenOriUtil::Waiting());
    EXPECT_TRUE(MsgHideView::AnyWants());
    // A close meanwhile ends the first wait: its opening never runs, even once the screen can turn.
    wallet_view::CloseView();
    engine::DeviceScreen::SetTurnPollsForTests(1);
    Run(1.0);
    EXPECT_EQ(Current<wallet_view>(wallet_view::kName), nullptr);
    EXPECT_FALSE(Portrait());
}

TEST_F(WalletScene, WithdrawNeedsTheFourDetailsAndTheBackKeyFirstHidesThePrompt) {
    struct Case {
        const char* missing;
        bool opens;
    };
    const Case cases[] = {{"", true}, {"IFSCCode", false}, {"phone", false}, {"accountNum", false}, {"holderName", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        common::Annex* a = GameLobby::Instance().Player()->mutable_annexs();
        a->set_accountnum(std::string(c.missing) == "accountNum" ? "" : "000111222333");
        a->set_phone(std::string(c.missing) == "phone" ? "" : "9800000000");
        a->set_holdername(std::string(c.missing) == "holderName" ? "" : "Priya Sharma");
        a->set_ifsccode(std::string(c.missing) == "IFSCCode" ? "" : "SBIN0000001");
        a->clear_mail();
        wallet_view* wallet = OpenWallet();
        ASSERT_NE(wallet, nullptr);
        opened.clear();
        Tap(wallet->WithDraw_tr);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"withdraw_view"} : std::vector<std::string>{});
        EXPECT_EQ(wallet->kycFill_tr->activeSelf(), !c.opens);
        UI().CloseAll();
        Frame();
        ScreenOriUtil::OriChangeFinal(ScreenOriUtil::eOri::eHori);
        Frame();
    }
    GameLobby::Instance().Player()->mutable_annexs()->clear_ifsccode();
    wallet_view* wallet = OpenWallet();
    Tap(wallet->WithDraw_tr);
    ASSERT_TRUE(wallet->kycFill_tr->activeSelf());
    UI().BackBefore();
    EXPECT_FALSE(wallet->kycFill_tr->activeSelf());
    EXPECT_FALSE(ScreenOriUtil::Waiting()) << "the back key closed the wallet instead";
    // The prompt's button leads to the form.
    Tap(wallet->WithDraw_tr);
    opened.clear();
    Tap(wallet->GoKyc_tr);
    EXPECT_EQ(opened, std::vector<std::string>{"kyc_view"});
    EXPECT_FALSE(wallet->kycFill_tr->activeSelf());
}

TEST_F(WalletScene, ACreditedDepositClosesAddCashRefillsAndShowsThePanel) {
    wallet_view* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    Tap(wallet->AddCash_tr);
    ASSERT_NE(Current<moneyshow_view>(moneyshow_view::kName), nullptr);
    GameLobby::Instance().Player()->set_gem(2234567);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStoreWhenRechargeGem, int64_t{1000000});
    Frame();
    EXPECT_EQ(Current<moneyshow_view>(moneyshow_view::kName), nullptr);
    EXPECT_EQ(wallet->selfBallance_txt->text(), DokyBundle::moneySymbol() + "2,234.56");
    ASSERT_TRUE(wallet->recharged_tr->activeSelf());
    Tap(wallet->complete_tr);
    EXPECT_FALSE(wallet->recharged_tr->activeSelf());
    // The tips: a button shows one, a press anywhere on the panel hides it.
    Tap(wallet->winningTipBtn_tr);
    EXPECT_TRUE(wallet->winWarn_tr->activeInHierarchy());
    Tap(wallet->warning_tr);
    EXPECT_FALSE(wallet->warning_tr->activeSelf());
    EXPECT_FALSE(wallet->winWarn_tr->activeSelf());
}

TEST_F(WalletScene, TypedAmountsAreClampedAndMarkTheirPreset) {
    moneyshow_view* add = Open<moneyshow_view>();
    ASSERT_NE(add, nullptr);
    struct Case {
        const char* typed;
        const char* field;
        int marked;  // preset slot, or -1 for the marker hidden
    };
    const Case cases[] = {{"50", "100", 5}, {"777", "777", -1}, {"0", "100", 5}, {"-", "", -1}, {"9999", "9999", -1},
                          {"500", "500", 4}, {"-20", "100", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(add->mInput_, c.typed);
        EXPECT_EQ(add->mInput_->text(), c.field);
        auto* marker = engine::RectTransform::Of(add->choose_tr);
        EXPECT_FLOAT_EQ(marker->localScale.x, c.marked < 0 ? 0.f : 1.f);
        if (c.marked >= 0) {
            EXPECT_EQ(marker->anchoredPosition, engine::RectTransform::Of(add->items[c.marked])->anchoredPosition);
        }
    }
}

TEST_F(WalletScene, PresetsWriteTheFieldAndOnlyTheLastChosenLabelIsColoured) {
    moneyshow_view* add = Open<moneyshow_view>();
    ASSERT_NE(add, nullptr);
    auto label = [&](int slot) { return add->items[slot]->GetComponentInChildren<engine::Text>(true); };
    EXPECT_EQ(label(0)->text(), DokyBundle::moneySymbol() + "8000");
    Tap(add->items[2]);
    EXPECT_EQ(add->mInput_->text(), "2000");
    EXPECT_GT(label(2)->color().r, 0.7f);
    Tap(add->items[4]);
    EXPECT_EQ(add->mInput_->text(), "500");
    EXPECT_FLOAT_EQ(label(2)->color().r, 0.f);
    EXPECT_GT(label(4)->color().r, 0.7f);
    // Typing the preset's amount marks it as a tap does; an amount of none clears the colour.
    Type(add->mInput_, "2000");
    EXPECT_GT(label(2)->color().r, 0.7f);
    EXPECT_FLOAT_EQ(label(4)->color().r, 0.f);
    Type(add->mInput_, "2001");
    EXPECT_FLOAT_EQ(label(2)->color().r, 0.f);
    // Slots without an amount do nothing.
    add->OnSlotClick(add->items[7]);
    EXPECT_EQ(add->mInput_->text(), "2001");
}

TEST_F(WalletScene, AddCashAsksForThePageAndOpensOnlyAnHttpsAnswer) {
    LogCapture log;
    moneyshow_view* add = Open<moneyshow_view>();
    ASSERT_NE(add, nullptr);
    Tap(add->addCash_tr);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FLOAT_EQ(add->errorTip_txt->color().a, 1.f);
    Run(2.1);
    EXPECT_FLOAT_EQ(add->errorTip_txt->color().a, 0.f);

    Type(add->mInput_, "9999");
    Tap(add->addCash_tr);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].role(), "10042");
    EXPECT_EQ(Asked()[0].amount(), 9999);
    EXPECT_FALSE(Asked()[0].has_extinfo());
    EXPECT_TRUE(MsgHideView::AnyWants());

    struct Case {
        const char* url;
        const char* errCode;
        bool opens;
    };
    const Case cases[] = {
        {"https://pay.example.invalid/page/77", "1001", false},
        {"http://pay.example.invalid/page/77", "0000", false},
        {"https://pay.example.invalid/page/77", "0000", true},
    };
    doky_view::title = "";  // as the KYC form's help leaves it
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " " + c.errCode);
        Answer(c.url, c.errCode);
        EXPECT_FALSE(MsgHideView::AnyWants());
        EXPECT_EQ(Current<doky_view>(doky_view::kName) != nullptr, c.opens);
    }
    EXPECT_EQ(log.Count("add cash error:1001"), 1);
    EXPECT_EQ(log.Count("payment page refused, its address is http"), 1);
    EXPECT_EQ(doky_view::url, "https://pay.example.invalid/page/77");
    EXPECT_FALSE(doky_view::title.has_value());
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("pay.example.invalid"), std::string::npos) << line;
    doky_view* page = Current<doky_view>(doky_view::kName);
    EXPECT_EQ(page->title_txt->text(), Localization::GetStr("EMOJI_popup_1"));
}

struct PageScene : WalletScene {
    doky_view* OpenPage(const std::string& address) {
        doky_view::url = address;
        doky_view* page = Open<doky_view>();
        Run(0.1);
        return page;
    }
    static engine::WebView* WebOf(doky_view* page) {
        auto* holder = page->gameObject()->Find("webView")->GetComponentInChildren<UniWebView>();
        return holder ? &holder->view() : nullptr;
    }
};

TEST_F(PageScene, ThePageLoadsItsAddressAndClosesOnADepositOrAPageOffHttps) {
    struct Case {
        const char* name;
        std::function<void(doky_view*, engine::WebView*)> act;
        bool closes;
    };
    const Case cases[] = {
        {"a link inside on https", [](doky_view*, engine::WebView* w) { w->FirePageStarted("https://pay.example.invalid/step2"); }, false},
        {"a link inside on http", [](doky_view*, engine::WebView* w) { w->FirePageStarted("http://pay.example.invalid/x"); }, true},
        {"a credited deposit", [](doky_view*, engine::WebView*) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshStoreWhenRechargeGem, int64_t{5}); }, true},
        {"the page fails", [](doky_view*, engine::WebView* w) { w->FirePageError(-2, "offline"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doky_view* page = OpenPage("https://pay.example.invalid/page/1");
        ASSERT_NE(page, nullptr);
        engine::WebView* web = WebOf(page);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->LoadedUrls(), std::vector<std::string>{"https://pay.example.invalid/page/1"});
        c.act(page, web);
        Frame();
        EXPECT_EQ(Current<doky_view>(doky_view::kName) == nullptr, c.closes);
        UI().CloseAll();
        Frame();
    }
}

TEST_F(PageScene, BackWalksToTheFirstPageWhenAskedElseCloses) {
    doky_view::IsRunBack = true;
    doky_view::title = "IFSC";
    doky_view* page = OpenPage("https://ifsc.example.invalid/");
    EXPECT_EQ(page->title_txt->text(), "IFSC");
    engine::WebView* web = WebOf(page);
    web->FirePageStarted("https://ifsc.example.invalid/bank/1");
    Tap(page->Back_tr);
    EXPECT_EQ(web->LoadedUrls().back(), "https://ifsc.example.invalid/");
    ASSERT_NE(Current<doky_view>(doky_view::kName), nullptr);
    Tap(page->Back_tr);
    EXPECT_EQ(Current<doky_view>(doky_view::kName), nullptr);
}

}  // namespace
}  // namespace poke::test
