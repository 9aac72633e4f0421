/*
 * Shows the lobby's special offer, counts down to its end and carries a purchase through two
 * steps. OnShow starts listening, copies the offer and fills the labels; Update then runs the
 * countdown, the blinking lights and the wait for an answer. A tap on buy sends the offer's index,
 * and the token that comes back goes to the current store. mAwaiting ties an answer to a request,
 * while mClosing makes the ways of leaving end in a single close. Register pairs the listening in
 * OnShow with its removal in OnHide, OnRelease and the destructor.
 */
#include "client/activity/promotion_view.h"

#include <cstdio>
#include <memory>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/PurchaseMgr.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Half of the key the net handler is filed under, the other half being the view's address.
// Register(false) has to build the same pair, or the handler stays behind.
constexpr const char* kHandler = "promotion_view";

// With no login manager or no current login the player counts as a guest, so a purchase is refused
// when the account is unknown.
bool IsGuest() {
    if (!LoginMgr::HasInstance()) return true;
    const std::shared_ptr<ILogin>& current = LoginMgr::Instance().mCurrentLogin;
    return !current || current->LoginType() == eLoginType::eGuist;
}

// Null while the script manager does not exist, so callers test the pointer before looking for a
// row.
std::shared_ptr<lua_table_interface> OfferTable() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().special_offer() : nullptr;
}

std::shared_ptr<lua_table_interface> GoldTable() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().buy_gold() : nullptr;
}

// Uses the static name and no view, so the close callback can still drop the queue entry after the
// view has gone.
void RemoveQueued() {
    if (!StackUIManager::isRelaseIns()) StackUIManager::Instance().RemoveUi(promotion_view::kName);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Covers a view destroyed without being hidden first, which would leave its address with the
// message manager. After OnHide or OnRelease this does nothing.
promotion_view::~promotion_view() {
    Register(false);
}

void promotion_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    // Ends in a slash because the child paths are appended to it directly. The strings have to
    // match the template's hierarchy; code that uses these nodes tests them for null.
    const std::string body = "ViewNode_tr/constNode/";
    mask_tr = Node(root, "mask_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    light1_tr = Node(root, body + "ani/light1_tr");
    light2_tr = Node(root, body + "ani/light2_tr");
    close_tr = Node(root, body + "bar_blue2/close_tr");
    curRewardLabel_txt = Find<engine::Text>(root, body + "details/curRewardLabel_txt");
    original_cargo_txt = Find<engine::Text>(root, body + "details/original_cargo_txt");
    cargo_txt = Find<engine::Text>(root, body + "details/cargo_txt");
    buy_tr = Node(root, body + "details/buy_tr");
    price_txt = Find<engine::Text>(root, body + "details/buy_tr/price_txt");
    time_txt = Find<engine::Text>(root, body + "details/timebg/time_txt");
}

void promotion_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, OnShow, objs);
    (void)objs;
    UIBase::OnShow({});
    // Listening starts before GetGoods is called below, so prices announced from then on reach
    // ShowPrice. It also precedes the early return, and OnHide undoes it in both cases.
    Register(true);
    // The same view object can be shown again, so what the last showing left in these flags and
    // timers is cleared.
    mClosing = false;
    mAwaiting = false;
    mAwaitTime = 0.f;
    mLightTime = 0.f;
    const GameLobby* lobby = GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr;
    if (!lobby || !lobby->SpecialOffer) {
        // Nothing to sell: leave on the first frame, and let the next queued pop-up open.
        CustomDebug::LogWarning("promotion_view closed: the lobby holds no special offer");
        mCloseAtOnce = true;
        return;
    }
    mCloseAtOnce = false;
    specialOfferInfo = lobby->SpecialOffer;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    std::shared_ptr<IStore> store = PurchaseMgr::Instance().mCurrentStore();
    // The default price goes up before the store is asked for its goods. In the other order it
    // could overwrite a price the store had already delivered.
    ShowPrice(nullptr);
    if (store) store->GetGoods();
    Fill();
}

std::string promotion_view::ProductOfPrice() const {
    ENGINE_SLOT(promotion_view, ProductOfPrice);
    const auto gold = GoldTable();
    if (!specialOfferInfo || !gold || !gold->ContainKey_int(specialOfferInfo->index())) return {};
    return gold->GetStr(specialOfferInfo->index(), "purchase_tiers");
}

// The offer's index picks the buy_gold row, and that row's purchase_tiers is the key looked up in
// the price maps. Without the row the label keeps the text it had.
void promotion_view::ShowPrice(const StorePrices* prices) {
    ENGINE_SLOT(promotion_view, ShowPrice, prices);
    const auto gold = GoldTable();
    if (!specialOfferInfo || !gold || !gold->ContainKey_int(specialOfferInfo->index())) {
        CustomDebug::LogError("promotion_view: no buy_gold row " +
                              std::to_string(specialOfferInfo ? specialOfferInfo->index() : 0) + " for the price");
        return;
    }
    const int32_t row = specialOfferInfo->index();
    const std::string product = gold->GetStr(row, "purchase_tiers");
    // Prices from the store win. A product they do not name falls back to the row's price_default,
    // not to the purchase manager's defaults.
    if (prices) {
        auto it = prices->find(product);
        SetText(price_txt, it != prices->end() ? it->second : gold->GetStr(row, "price_default"));
        return;
    }
    // With no store the row's own price is used directly; with one, the purchase manager's
    // defaults are tried first.
    if (!PurchaseMgr::Instance().mCurrentStore()) {
        SetText(price_txt, gold->GetStr(row, "price_default"));
        return;
    }
    const StorePrices& defaults = PurchaseMgr::Instance().mDefaultPrice();
    auto it = defaults.find(product);
    SetText(price_txt, it != defaults.end() ? it->second : gold->GetStr(row, "price_default"));
}

// Reads specialOfferInfo without testing it, so it may run only once OnShow has set the offer.
void promotion_view::Fill() {
    ENGINE_SLOT(promotion_view, Fill);
    mul_time = 0.f;
    // The count runs on the low 32 bits of the offer's seconds.
    _targetTime = static_cast<int32_t>(specialOfferInfo->endtime());
    SetText(time_txt, TranslateTimeStr(_targetTime));
    const auto offers = OfferTable();
    const int32_t row = specialOfferInfo->index();
    // A missing row costs just the two gold amounts: the countdown is already set and the buttons
    // are still bound below.
    if (offers && offers->ContainKey_int(row)) {
        SetText(original_cargo_txt, NumberShow::GetShowNumber(offers->GetInt(row, "original_price_obtained"), true, false));
        SetText(cargo_txt, NumberShow::GetShowNumber(offers->GetInt(row, "actual_acquisition"), true, false));
    } else {
        CustomDebug::LogError("promotion_view: no special_offer row " + std::to_string(row));
    }
    // The click callbacks hold a handle and not the raw pointer, so a click that arrives after the
    // view is destroyed does nothing.
    engine::Handle<promotion_view> self(this);
    for (engine::GameObject* node : {close_tr, mask_tr})
        if (node)
            EventListener::OnClick(node, [self] {
                if (promotion_view* view = self.Get()) view->OnClickClose();
            });
    if (buy_tr) ButtonWarp::BindClick(buy_tr, kButtonSound, this, &promotion_view::OnClickBuy);
}

// Hours are not folded into days: 90061 gives 25 hours, 1501 % 60 = 1 minute and 1 second, so
// "25:01:01". A negative count shows as zero.
std::string promotion_view::TranslateTimeStr(int32_t seconds) {
    ENGINE_SLOT_STATIC(promotion_view, TranslateTimeStr, seconds);
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void promotion_view::Update() {
    ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, Update);
    // Tested before the offer is, since a view opened without one would return at that test and
    // stay open.
    if (mCloseAtOnce) {
        mCloseAtOnce = false;
        RemoveQueued();
        CloseNow();
        return;
    }
    if (mClosing || !specialOfferInfo) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // The wait ends by itself after kAnswerWait, so a lost answer does not block the button for
    // good. An answer that arrives while nothing is awaited is dropped by OnBuyAnswer.
    if (mAwaiting) {
        mAwaitTime += dt;
        if (mAwaitTime >= kAnswerWait) mAwaiting = false;
    }
    mLightTime += dt;
    if (mLightTime >= kLightPeriod) {
        // Subtracting the period keeps the remainder: at 1.75 s the lights flip and 0.05 s counts
        // towards the next flip.
        mLightTime -= kLightPeriod;
        for (engine::GameObject* light : {light1_tr, light2_tr})
            if (light) light->SetActive(!light->activeSelf());
    }
    // From 1 the label drops to "00:00:00" and the next frame closes the view. An offer already
    // over when shown closes on its first update.
    if (_targetTime < 1) {
        OnClickClose();
        return;
    }
    mul_time += dt;
    if (mul_time >= 1.f) {
        mul_time = 0.f;
        --_targetTime;
        SetText(time_txt, TranslateTimeStr(_targetTime));
    }
}

void promotion_view::OnClickBuy() {
    ENGINE_SLOT(promotion_view, OnClickBuy);
    if (mClosing || !specialOfferInfo) return;
    // A guest is asked to log in with a real account instead of buying. The box's callback
    // captures nothing from this view, so it still works after the view closes just below.
    if (IsGuest()) {
        UIManager::Instance().OpenMessageBox(Localization::GetStr("BUY_L_14"), Localization::GetStr("BUY_L_15"),
                                             [] { LoginViewActions::Logout(); }, Localization::GetStr("NET_4"),
                                             nullptr, "", nullptr);
        RemoveQueued();
        CloseNow();
        return;
    }
    if (mAwaiting) return;
    // Set before the message is sent, so the answer finds the request marked whenever it arrives.
    mAwaiting = true;
    mAwaitTime = 0.f;
    role::BuySpecialOffer ask;
    ask.set_index(specialOfferInfo->index());
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BUY_SPECIAL_OFFER, &ask);
}

// Turns the server's answer into a store purchase. An unreadable answer leaves mAwaiting set, so
// the button is held until the wait in Update runs out.
void promotion_view::OnBuyAnswer(const S2CMsgData& data) {
    ENGINE_SLOT(promotion_view, OnBuyAnswer, data);
    auto answer = MsgCodec::Decode<role::BuySpecialOfferRet>(data.ms, data.ob.Span());
    if (!answer) {
        CustomDebug::LogError("failed to read the special offer's answer: " + answer.error().message);
        return;
    }
    // The token buys the offer: it stays out of the log, which is uploaded.
    CustomDebug::Log("热卖购买 index " + std::to_string(answer->index()));
    // Without a waiting request the token is not used. This also covers an answer that comes after
    // the view was hidden, because OnHide clears the flag.
    if (!mAwaiting) {
        CustomDebug::LogWarning("promotion_view: an offer answer with no request waiting, not bought");
        return;
    }
    // Cleared before the checks below, so a purchase that stops at one of them can be tried again
    // at once.
    mAwaiting = false;
    std::shared_ptr<IStore> store = PurchaseMgr::Instance().mCurrentStore();
    // Checked again because the login or the store may have changed between the tap and the
    // answer.
    if (IsGuest() || !store) return;
    const auto offers = OfferTable();
    if (!offers || !offers->ContainKey_int(answer->index())) {
        CustomDebug::LogError("promotion_view: no special_offer row " + std::to_string(answer->index()) + " to buy");
        return;
    }
    store->Buy(answer->token(), offers->GetStr(answer->index(), "purchase_tiers"));
}

bool promotion_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(promotion_view, HandleMsg, sender, ms, extra);
    (void)sender;
    switch (ms) {
        case eMsg::eFreshStore:
            // The pointer form of any_cast gives null for another payload type, so a message that
            // carries no prices leaves the label alone.
            if (const auto* prices = std::any_cast<StorePrices>(&extra)) ShowPrice(prices);
            return false;
        case eMsg::eChargeSuc: OnClickClose(); return true;
        default: return false;
    }
}

void promotion_view::OnClickClose() {
    ENGINE_SLOT(promotion_view, OnClickClose);
    // A second tap, the end of the countdown and a successful charge can all arrive during the
    // animation; the first one closes and the rest return here.
    if (mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<promotion_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        // Stands outside the test of the view, so the queue entry goes even if the view was
        // destroyed during the animation.
        RemoveQueued();
        if (promotion_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

// Does not touch the pop-up queue, so its callers run RemoveQueued first. Setting mClosing stops
// later taps and updates.
void promotion_view::CloseNow() {
    ENGINE_SLOT(promotion_view, CloseNow);
    mClosing = true;
    UIManager::Instance().CloseView(kName, this);
}

void promotion_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, OnHide);
    Register(false);
    // Forgets the request, so an answer still on its way can no longer lead to a purchase.
    mAwaiting = false;
    UIBase::OnHide();
}

void promotion_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, OnRelease);
    Register(false);
    UIBase::OnRelease();
}

// mRegistered makes repeated calls harmless: OnHide, OnRelease and the destructor may each ask for
// removal, and just the first does the work. What is added in the first half has to be removed in
// the second.
void promotion_view::Register(bool on) {
    ENGINE_SLOT(promotion_view, Register, on);
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        engine::Handle<promotion_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_BUY_SPECIAL_OFFER,
                                        NetHandler(this, kHandler,
                                                   [self](S2CMsgData d) {
                                                       if (promotion_view* view = self.Get()) view->OnBuyAnswer(d);
                                                   }),
                                        true);
        MsgMgr::Instance().Regist(eMsg::eFreshStore, this);
        MsgMgr::Instance().Regist(eMsg::eChargeSuc, this);
        return;
    }
    // The managers are tested because this half also runs from the destructor, when they may
    // already be gone.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_BUY_SPECIAL_OFFER, NetHandleKey{this, kHandler});
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eFreshStore, this);
        MsgMgr::Instance().UnRegist(eMsg::eChargeSuc, this);
    }
}

}  // namespace poke
