/*
 * Runs the in-game store as a single instance with three pages: gold, gems and gem-to-gold
 * exchange. Open builds or reuses the panel, picks the page, subscribes to server answers and
 * price news, fills the rows from the store tables and slides the panel in. A row click sends a
 * request over the lobby connection; the matching Response method shows the award and hides the
 * store, or reports the failure. Hide slides out and then calls Close, which unsubscribes,
 * destroys the panel and ends the instance. Delayed callbacks reach the store through Live, so
 * none of them revives a closed one.
 */
#include "client/store/views/innerStore_view.h"

#include <charconv>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/InnerStoreItems.h"
#include "client/store/views/StoreTables.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kTabChosen = "Assets/client_res/ui_atlas/cards/btn_greendown.asset";
constexpr const char* kTabOther = "Assets/client_res/ui_atlas/cards/btn_greenup.asset";
// These names are half of each network handler's key, the other half being the instance.
// Registering and unregistering must use the same name, or the handler stays behind.
constexpr const char* kGoldHandler = "ResponsePurchaseGoldState";
constexpr const char* kGemHandler = "ResponsePurchaseGemState";
constexpr const char* kExchangeHandler = "ResponsePurchaseGemToGoldState";
constexpr const char* kPurchaseFailed = "Purchase Failed";
// The rows stand side by side: spacing and padding (left, right, top, bottom).
constexpr float kRowSpacing = 12.f;
constexpr StoreTables::Padding kRowPadding{8.f, 8.f, 6.f, 6.f};

// A drag that starts on a row scrolls the list the row sits in.
void PassDragsTo(engine::GameObject* row, engine::GameObject* scroll) {
    // The row's own listener receives the drag, so begin, drag and end are all handed on; leaving
    // one out would give the ScrollRect an incomplete gesture. Without a scroll node, a ScrollRect
    // or a row, no relay is set up.
    auto* rect = scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr;
    EventListener* relay = row ? EventListener::get(row) : nullptr;
    if (!rect || !relay) return;
    engine::Handle<engine::ScrollRect> target(rect);
    relay->onDragBegin = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnBeginDrag(d);
    };
    relay->onDrag = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnDrag(d);
    };
    relay->onDragEnd = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnEndDrag(d);
    };
}

// A button with the click sound whose click reaches the live instance only.
void Button(engine::GameObject* node, void (innerStore_view::*click)()) {
    if (!node) return;
    ButtonWarp::Get(node, innerStore_view::kClickSound)
        ->SetClickFunc([click](engine::PointerEventData&, engine::GameObject*) {
            if (innerStore_view* view = innerStore_view::Live()) (view->*click)();
        });
}

// For nodes that should not play the button sound, such as the two closers that lead to Hide,
// which plays a sound of its own.
void PlainClick(engine::GameObject* node, void (innerStore_view::*click)()) {
    if (!node) return;
    EventListener::OnClick(node, [click] {
        if (innerStore_view* view = innerStore_view::Live()) (view->*click)();
    });
}

template <class Row>
void ReleaseRows(std::vector<engine::Handle<Row>>& rows) {
    // A row may have been destroyed with its panel, in which case its handle is empty and there is
    // nothing to release. The list is emptied either way.
    for (auto& row : rows)
        if (Row* r = row.Get()) r->ReleaseData();
    rows.clear();
}

}  // namespace

std::unique_ptr<innerStore_view> innerStore_view::_instance;

innerStore_view& innerStore_view::Instance() {
    ENGINE_SLOT_STATIC(innerStore_view, Instance);
    if (!_instance) _instance.reset(new innerStore_view());
    return *_instance;
}

// Returns null when no store exists, whereas Instance would create one. Clicks, tween ends and
// network answers use this, since they can arrive after Close.
innerStore_view* innerStore_view::Live() {
    ENGINE_SLOT_STATIC(innerStore_view, Live);
    return _instance.get();
}

// Treats a panel that is already being destroyed as gone. The part pointers are raw and are not
// reset when the panel goes, so methods that touch them check this first.
engine::GameObject* innerStore_view::gameObject() const {
    ENGINE_SLOT(innerStore_view, gameObject);
    engine::GameObject* panel = mPanel.Get();
    return panel && !panel->IsDestroying() ? panel : nullptr;
}

bool innerStore_view::IsOpen() const {
    ENGINE_SLOT(innerStore_view, IsOpen);
    return gameObject() != nullptr;
}

// Reads the table key from the digits after the last underscore: "item_12" gives 12 and "a_1_7"
// gives 7. "item", "item_" and "item_3x" give none, and so does a number too large for an int. A
// minus sign is accepted, so "item_-3" gives -3.
std::optional<int> innerStore_view::RowKey(const std::string& name) {
    ENGINE_SLOT_STATIC(innerStore_view, RowKey, name);
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return std::nullopt;
    int key = 0;
    const char* begin = name.data() + cut + 1;
    const char* end = name.data() + name.size();
    const auto [at, ec] = std::from_chars(begin, end, key);
    if (ec != std::errc() || at != end) return std::nullopt;
    return key;
}

void innerStore_view::Open(InnerShopType type) {
    ENGINE_SLOT(innerStore_view, Open, type);
    if (engine::GameObject* panel = gameObject()) {
        // Built once per opening: the rows of the earlier build go first.
        ReleaseData();
        panel->SetActive(true);
    } else {
        // A panel destroyed with the top view left its subscriptions.
        Subscribe(false);
        if (!CreateUIInstance()) return;
    }
    InnerShopType page = type;
    // A request for gold opens on the exchange page when the balance already covers exchange row
    // 1. The table holds the cost in whole gems and the balance is in smaller units, hence the
    // factor kGemUnit; the cost is widened to 64 bits before the multiplication so that it cannot
    // overflow an int. With no table or no row 1 the gold page stays.
    if (type == InnerShopType::Gold) {
        const auto exchange = StoreTables::Exchange();
        if (exchange && exchange->ContainKey_int(1) &&
            StoreTables::GemBalance() >= int64_t{exchange->GetInt(1, "expend_gem")} * StoreTables::kGemUnit)
            page = InnerShopType::ExchangeGold;
    }
    // Set before InitData, which shows whatever page this field names.
    mCurPageType = page;
    InitData();
    SlideTo(0.f, true, nullptr);
}

// On false nothing has been subscribed and mPanel has not been set to a new panel, so Open can
// simply return and a later Open can try again.
bool innerStore_view::CreateUIInstance() {
    ENGINE_SLOT(innerStore_view, CreateUIInstance);
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top) {
        CustomDebug::LogError("failed to open innerStore_view: no top view");
        return false;
    }
    // The root under the top view outlives the panel and is looked up by name first, so reopening
    // does not add another.
    engine::GameObject* root = top->gameObject()->Find(kRootName);
    if (!root) {
        engine::RectTransform* made = top->GetNewChildRoot(kRootName);
        root = made ? made->gameObject() : nullptr;
    }
    engine::GameObject* panel = root ? UIManager::Instance().CreateUI(kTemplate) : nullptr;
    if (!panel) {
        CustomDebug::LogError("failed to open innerStore_view: no template innerStore_view");
        return false;
    }
    // Must precede BindCom, which finds the parts through gameObject().
    mPanel = engine::Handle<engine::GameObject>(panel);
    BindCom();
    panel->SetParent(root);
    if (auto* rt = engine::RectTransform::Of(panel)) {
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = {1.f, 1.f, 1.f};
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
        // Placed at orgPosY, the same height Hide slides back to, so that Open has a distance to
        // cover.
        rt->anchoredPosition = {0.f, orgPosY};
        rt->localZ = 0.f;
    }
    panel->SetActive(true);
    InitCom();
    return true;
}

// The paths must match the template's node names, which differ from the field names in places:
// buyExchangeGold_tr is found under "buyExchange_tr". The order matters as well, because the
// scroll views and the parts of both boxes are looked up under nodes bound just before them.
void innerStore_view::BindCom() {
    ENGINE_SLOT(innerStore_view, BindCom);
    engine::GameObject* root = gameObject();
    btnBack_tr = ViewParts::Node(root, "back_tr");
    btnClose_tr = ViewParts::Node(root, "contentNode/constNode/btnClose_tr");
    tabsNode_tr = ViewParts::Node(root, "contentNode/constNode/tabsNode_tr");
    btnTabGolds_tr = ViewParts::Node(root, "contentNode/constNode/tabsNode_tr/btnTabGolds_tr");
    btnTabExchange_tr = ViewParts::Node(root, "contentNode/constNode/tabsNode_tr/btnTabExchange_tr");
    buygolds_tr = ViewParts::Node(root, "contentNode/buygolds_tr");
    goldsItemContent_tr = ViewParts::Node(root, "contentNode/buygolds_tr/ScrollView/Viewport/goldsItemContent_tr");
    buygem_tr = ViewParts::Node(root, "contentNode/buygem_tr");
    gemsItemContent_tr = ViewParts::Node(root, "contentNode/buygem_tr/ScrollView/Viewport/gemsItemContent_tr");
    buyExchangeGold_tr = ViewParts::Node(root, "contentNode/buyExchange_tr");
    exchangeGoldItemContent_tr =
        ViewParts::Node(root, "contentNode/buyExchange_tr/ScrollView/Viewport/exchangeItemContent_tr");
    goldSr = ViewParts::Node(buygolds_tr, "ScrollView");
    exchangeSr = ViewParts::Node(buyExchangeGold_tr, "ScrollView");
    gemSr = ViewParts::Node(buygem_tr, "ScrollView");
    noLoginNode_tr = ViewParts::Node(root, "noLoginNode_tr");
    boxBtnSure = ViewParts::Node(noLoginNode_tr, "ViewNode_tr/boxBtnSure_tr");
    boxBtnClose = ViewParts::Node(noLoginNode_tr, "ViewNode_tr/boxBtnClose_tr");
    boxMask = ViewParts::Node(noLoginNode_tr, "boxBgmask_tr");
    gemNotEnoughNode_tr = ViewParts::Node(root, "gemNotEnoughNode_tr");
    noGemMask = ViewParts::Node(gemNotEnoughNode_tr, "boxBgmask1_tr");
    btnCloseNoGem = ViewParts::Node(gemNotEnoughNode_tr, "ViewNode/boxBtnClose");
    btnBuyGem = ViewParts::Node(gemNotEnoughNode_tr, "ViewNode/boxBtnSure");
}

// Runs once for each panel built, not for each opening; a reused panel keeps its listeners. The
// handlers go through Live, so they hold no pointer to this instance.
void innerStore_view::InitCom() {
    ENGINE_SLOT(innerStore_view, InitCom);
    PlainClick(btnClose_tr, &innerStore_view::Hide);
    PlainClick(btnBack_tr, &innerStore_view::Hide);
    Button(btnTabGolds_tr, &innerStore_view::OnClickTabGolds);
    Button(btnTabExchange_tr, &innerStore_view::OnClickTabExchange);
    Button(boxMask, &innerStore_view::OnClickBoxClose);
    Button(boxBtnClose, &innerStore_view::OnClickBoxClose);
    Button(boxBtnSure, &innerStore_view::OnClickBoxSure);
    Button(btnCloseNoGem, &innerStore_view::OnClickCloseNoGem);
    Button(btnBuyGem, &innerStore_view::OnClickBuyGem);
    PlainClick(noGemMask, &innerStore_view::OnClickCloseNoGem);
}

void innerStore_view::InitData() {
    ENGINE_SLOT(innerStore_view, InitData);
    // Comes before the store is asked for its goods, and so does building the rows: a price
    // message raised during that request then finds both a listener and rows to fill.
    Subscribe(true);
    InitGoldsData();
    InitGemsData();
    InitExchangeGoldData();
    for (engine::GameObject* content : {goldsItemContent_tr, gemsItemContent_tr, exchangeGoldItemContent_tr})
        StoreTables::StackRows(content, true, kRowSpacing, kRowPadding);
    // Runs after all three lists are filled, so switching tabs later only toggles pages and builds
    // nothing.
    SetPage(mCurPageType);
    // Before the first role login there is no channel: the rows keep their texts.
    if (const auto store = PurchaseMgr::Instance().mCurrentStore()) {
        store->GetGoods();
        store->SelfCheck();
    }
}

// Turns the three network handlers and the price message on or off together. mSubscribed makes it
// repeatable: a call that asks for the current state does nothing, so InitData can run again on a
// panel that is already subscribed.
void innerStore_view::Subscribe(bool on) {
    ENGINE_SLOT(innerStore_view, Subscribe, on);
    if (on == mSubscribed) return;
    mSubscribed = on;
    struct Row {
        eMsgId id;
        const char* name;
        void (innerStore_view::*handler)(const S2CMsgData&);
    };
    // One table serves both directions, so what is registered here is also what gets unregistered.
    // A new answer needs only a new row.
    const Row rows[] = {
        {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, kGoldHandler, &innerStore_view::ResponsePurchaseGoldState},
        {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, kGemHandler, &innerStore_view::ResponsePurchaseGemState},
        {eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, kExchangeHandler, &innerStore_view::ResponsePurchaseGemToGoldState},
    };
    if (on) {
        for (const Row& r : rows)
            NetMgr::Instance().RegistHandle(r.id, NetHandler(this, r.name, [handler = r.handler](S2CMsgData data) {
                                                // The member function is called on the live instance
                                                // rather than a captured this, so an answer that
                                                // comes after Close is dropped.
                                                if (innerStore_view* view = Live()) (view->*handler)(data);
                                            }),
                                            true);
        MsgMgr::Instance().Regist(eMsg::eFreshStore, this);
        return;
    }
    // At shutdown either manager may be gone before the store. Each is checked on its own, so the
    // absence of one does not keep the other's subscription alive.
    if (!NetMgr::isRelaseIns())
        for (const Row& r : rows) NetMgr::Instance().UnRegistHandle(r.id, NetHandleKey{this, r.name});
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshStore, this);
}

// Makes one row under parent and wires its click and drags. The click passes the row object
// itself, because the purchase handlers read the table key from its name. Returns null, after
// logging the path, when the template is missing.
engine::GameObject* innerStore_view::CreateItem(const std::string& path, engine::GameObject* parent,
                                                engine::GameObject* scroll,
                                                void (innerStore_view::*click)(engine::GameObject*)) {
    ENGINE_SLOT(innerStore_view, CreateItem, path, parent, scroll, click);
    engine::GameObject* row = engine::Template::Instantiate(path, parent);
    if (!row) {
        CustomDebug::LogError("failed to make an in-game store row: no template " + path);
        return nullptr;
    }
    engine::Handle<engine::GameObject> ref(row);
    EventListener::OnClick(row, [ref, click] {
        innerStore_view* view = Live();
        if (view && ref) (view->*click)(ref.Get());
    });
    PassDragsTo(row, scroll);
    return row;
}

void innerStore_view::InitGoldsData() {
    ENGINE_SLOT(innerStore_view, InitGoldsData);
    const auto table = StoreTables::Gold();
    if (!table) return;
    for (int key : table->GetKeys()) {
        engine::GameObject* row =
            CreateItem(goldItemResPath, goldsItemContent_tr, goldSr, &innerStore_view::OnClickPurchaseGolds);
        // Every row of this list uses the same template, so a failure ends the loop instead of
        // logging the same error for each key.
        if (!row) return;
        auto* item = row->AddComponent<buyGoldsItem>();
        item->InitData(goldsItemContent_tr, key);
        // Kept as a handle, since the row belongs to the panel and can be destroyed without this
        // list being told.
        buyGoldsItemList.emplace_back(item);
    }
}

void innerStore_view::InitGemsData() {
    ENGINE_SLOT(innerStore_view, InitGemsData);
    const auto table = StoreTables::Gems();
    if (!table) return;
    // Counts positions, not keys: table keys 3, 5 and 9 would get index 0, 1 and 2.
    int index = 0;
    for (int key : table->GetKeys()) {
        engine::GameObject* row =
            CreateItem(gemItemResPath, gemsItemContent_tr, gemSr, &innerStore_view::OnClickPurchaseGems);
        if (!row) return;
        auto* item = row->AddComponent<buyGemsItem>();
        item->InitData(gemsItemContent_tr, key, index++);
        buyGemsItemList.emplace_back(item);
    }
}

void innerStore_view::InitExchangeGoldData() {
    ENGINE_SLOT(innerStore_view, InitExchangeGoldData);
    const auto table = StoreTables::Exchange();
    if (!table) return;
    int index = 0;
    for (int key : table->GetKeys()) {
        // Exchange rows have a list of their own, which RefreshStoreDetailInfo leaves alone: they
        // are paid in gems and take no price from the store.
        engine::GameObject* row = CreateItem(exchangGoldItemResPath, exchangeGoldItemContent_tr, exchangeSr,
                                             &innerStore_view::OnClickExchangeGold);
        if (!row) return;
        auto* item = row->AddComponent<buyExchaneGoldItem>();
        item->InitData(exchangeGoldItemContent_tr, key, index++);
        buyExchangeGoldItemList.emplace_back(item);
    }
}

// Exactly one of the three pages is active afterwards. The gem page hides the tabs, as it has none
// of its own, and so returns before the tab pictures are set; the next switch to gold or exchange
// sets both again.
void innerStore_view::SetPage(InnerShopType type) {
    ENGINE_SLOT(innerStore_view, SetPage, type);
    // A panel destroyed with the top view leaves its parts behind: nothing to show them on.
    if (!gameObject()) return;
    if (tabsNode_tr) tabsNode_tr->SetActive(type != InnerShopType::Diamond);
    if (buygolds_tr) buygolds_tr->SetActive(type == InnerShopType::Gold);
    if (buygem_tr) buygem_tr->SetActive(type == InnerShopType::Diamond);
    if (buyExchangeGold_tr) buyExchangeGold_tr->SetActive(type == InnerShopType::ExchangeGold);
    mCurPageType = type;
    if (type == InnerShopType::Diamond) return;
    auto tab = [](engine::GameObject* node, bool chosen) {
        if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr)
            image->SetSprite(TableSprites::Load(chosen ? kTabChosen : kTabOther));
    };
    tab(btnTabGolds_tr, type == InnerShopType::Gold);
    tab(btnTabExchange_tr, type == InnerShopType::ExchangeGold);
}

// Moves the panel from its current height to y. The callback done runs when the tween completes,
// not when this method returns. The rect is held by handle because the panel can be destroyed on
// the way.
void innerStore_view::SlideTo(float y, bool outBack, std::function<void()> done) {
    ENGINE_SLOT(innerStore_view, SlideTo, y, outBack, done);
    engine::GameObject* panel = gameObject();
    auto* rt = panel ? engine::RectTransform::Of(panel) : nullptr;
    if (!rt) return;
    engine::Handle<engine::RectTransform> ref(rt);
    engine::Tween move = engine::Tweens::To([ref] { return ref ? ref.Get()->anchoredPosition.y : 0.f; },
                                            [ref](float v) {
                                                if (auto* r = ref.Get()) r->anchoredPosition.y = v;
                                            },
                                            y, animationTime);
    if (outBack) move.SetEase(engine::Ease::OutBack);
    move.SetLink(panel);
    if (done) move.OnComplete(std::move(done));
    SingleAnimation::Get(panel).ShowAni(move, false);
}

// The panel, its rows and its subscriptions stay alive during the slide out; only the completion
// calls Close. It goes through Live because the store may have been closed by another path
// meanwhile.
void innerStore_view::Hide() {
    ENGINE_SLOT(innerStore_view, Hide);
    if (!gameObject()) return;
    UiSound::Play(kCloseSound);
    SlideTo(orgPosY, false, [] {
        if (innerStore_view* view = Live()) view->Close();
    });
}

void innerStore_view::ReleaseData() {
    ENGINE_SLOT(innerStore_view, ReleaseData);
    ReleaseRows(buyGoldsItemList);
    ReleaseRows(buyGemsItemList);
    ReleaseRows(buyExchangeGoldItemList);
}

// Safe to repeat: with neither a panel nor a subscription it returns at once. A panel destroyed
// from outside leaves the subscription standing, so that case still goes through the cleanup. May
// delete this object, so a caller must not touch members afterwards.
void innerStore_view::Close() {
    ENGINE_SLOT(innerStore_view, Close);
    engine::GameObject* panel = gameObject();
    if (!panel && !mSubscribed) return;
    // The handlers are keyed by this instance, so they have to go before it ends.
    Subscribe(false);
    ReleaseData();
    if (panel) {
        // The running slide is cleared before its panel is destroyed.
        SingleAnimation::Get(panel).ClearAni(false);
        panel->Destroy();
    }
    mPanel = nullptr;
    // The next Instance is a fresh object; this one ends with the call.
    if (_instance.get() == this) {
        std::unique_ptr<innerStore_view> ending = std::move(_instance);
    }
}

bool innerStore_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(innerStore_view, HandleMsg, sender, ms, extra);
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (ms == eMsg::eFreshStore)
        if (const auto* prices = std::any_cast<StorePrices>(&extra)) RefreshStoreDetailInfo(*prices);
    return false;
}

// Matches prices to rows by product id, which is looked up from the row's table key. A row whose
// product is absent from the map keeps its present text and is logged, and the loop goes on with
// the others.
void innerStore_view::RefreshStoreDetailInfo(const StorePrices& prices) {
    ENGINE_SLOT(innerStore_view, RefreshStoreDetailInfo, prices);
    const auto gold = StoreTables::Gold();
    for (auto& ref : buyGoldsItemList) {
        buyGoldsItem* row = ref.Get();
        if (!row) continue;
        const auto it = prices.find(StoreTables::ProductId(gold, row->GetId()));
        if (it != prices.end()) row->SetPrice(it->second);
        else CustomDebug::LogError("buyGolds中未包含该商品价格!!!!" + std::to_string(row->GetId()));
    }
    const auto gems = StoreTables::Gems();
    for (auto& ref : buyGemsItemList) {
        buyGemsItem* row = ref.Get();
        if (!row) continue;
        const auto it = prices.find(StoreTables::ProductId(gems, row->GetId()));
        if (it != prices.end()) row->SetPrice(it->second);
        else CustomDebug::LogError("buyGems中未包含该商品价格!!!!" + std::to_string(row->GetId()));
    }
}

void innerStore_view::ResponsePurchaseGoldState(const S2CMsgData& data) {
    ENGINE_SLOT(innerStore_view, ResponsePurchaseGoldState, data);
    // An answer can arrive after the panel was destroyed with the top view but before Close
    // removed the handlers; it then has nothing to act on.
    if (!gameObject()) return;
    const auto answer = StoreTables::ReadAnswer<role::RetShopBuyGold>(data, "gold purchase");
    if (!answer) return;
    // A refusal leaves the store open behind the toast so the player can try again; only a success
    // shows the award and hides it.
    if (!answer->success()) {
        TipsMessage::Open(kPurchaseFailed, kToastSeconds);
        return;
    }
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gold, answer->retbuygood());
    Hide();
}

void innerStore_view::ResponsePurchaseGemState(const S2CMsgData& data) {
    ENGINE_SLOT(innerStore_view, ResponsePurchaseGemState, data);
    if (!gameObject()) return;
    // An answer that cannot be read yields nothing, and the store stays as it was, with neither an
    // award nor a toast.
    const auto answer = StoreTables::ReadAnswer<role::RetShopBuyGem>(data, "gem purchase");
    if (!answer) return;
    if (!answer->success()) {
        TipsMessage::Open(kPurchaseFailed, kToastSeconds);
        return;
    }
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gem, answer->retbuygem());
    Hide();
}

void innerStore_view::ResponsePurchaseGemToGoldState(const S2CMsgData& data) {
    ENGINE_SLOT(innerStore_view, ResponsePurchaseGemToGoldState, data);
    if (!gameObject()) return;
    const auto answer = StoreTables::ReadAnswer<role::ExchangeRet>(data, "exchange");
    if (!answer) return;
    // This handler judges by the amount, not by a success field: 0 gold counts as a refusal for
    // lack of gems and brings up the box that leads to the gem page, while 1 or more is shown as
    // the award.
    if (answer->gold() < 1) {
        if (gemNotEnoughNode_tr) gemNotEnoughNode_tr->SetActive(true);
        return;
    }
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gold, answer->gold());
    Hide();
}

void innerStore_view::OnClickClose() {
    ENGINE_SLOT(innerStore_view, OnClickClose);
    Hide();
}

void innerStore_view::OnClickBoxClose() {
    ENGINE_SLOT(innerStore_view, OnClickBoxClose);
    if (!gameObject()) return;
    if (!noLoginNode_tr) return;
    // The closing animation may finish after the panel is gone, so the box is held by handle and
    // switched off only if it still exists.
    engine::Handle<engine::GameObject> box(noLoginNode_tr);
    PopUIAnimation::Instance().CloseAnimatedOrNow(noLoginNode_tr, [box] {
        if (engine::GameObject* b = box.Get()) b->SetActive(false);
    });
}

void innerStore_view::OnClickBoxSure() {
    ENGINE_SLOT(innerStore_view, OnClickBoxSure);
    // The box opens only for guests, so confirming it ends the guest session. Without a login host
    // the press does nothing.
    if (ILobbyLogin* login = LobbyHosts::Login()) login->Logout();
}

void innerStore_view::OnClickCloseNoGem() {
    ENGINE_SLOT(innerStore_view, OnClickCloseNoGem);
    if (!gameObject()) return;
    if (gemNotEnoughNode_tr) gemNotEnoughNode_tr->SetActive(false);
}

void innerStore_view::OnClickBuyGem() {
    ENGINE_SLOT(innerStore_view, OnClickBuyGem);
    if (!gameObject()) return;
    if (mCurPageType == InnerShopType::Diamond) return;
    // The page is switched first and the box taken away after, so the gem page is already in place
    // behind it.
    SetPage(InnerShopType::Diamond);
    if (gemNotEnoughNode_tr) gemNotEnoughNode_tr->SetActive(false);
}

void innerStore_view::OnClickTabExchange() {
    ENGINE_SLOT(innerStore_view, OnClickTabExchange);
    // A tap on the tab already shown is ignored, which saves setting the pages and tab pictures
    // again.
    if (mCurPageType != InnerShopType::ExchangeGold) SetPage(InnerShopType::ExchangeGold);
}

void innerStore_view::OnClickTabGolds() {
    ENGINE_SLOT(innerStore_view, OnClickTabGolds);
    if (mCurPageType != InnerShopType::Gold) SetPage(InnerShopType::Gold);
}

void innerStore_view::OnClickPurchaseGolds(engine::GameObject* clicked) {
    ENGINE_SLOT(innerStore_view, OnClickPurchaseGolds, clicked);
    if (!gameObject()) return;
    // Guests cannot buy: they get the login box and no request is sent.
    if (StoreTables::IsGuest()) {
        if (!noLoginNode_tr) return;
        noLoginNode_tr->SetActive(true);
        auto opened = PopUIAnimation::Instance().OpenAnimation(noLoginNode_tr, nullptr);
        if (!opened) CustomDebug::LogError(opened.error().message);
        return;
    }
    const std::optional<int> key = clicked ? RowKey(clicked->name()) : std::nullopt;
    // A row whose name does not end in "_" and a number names no product, so nothing is sent.
    if (!key) return;
    role::QuestBuy ask;
    // The server is asked by product id, not by table key; the key only finds the id in the gold
    // table.
    ask.set_produceid(StoreTables::ProductId(StoreTables::Gold(), *key));
    if (GameLobby::HasInstance()) GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUEST_BUY, &ask);
}

void innerStore_view::OnClickPurchaseGems(engine::GameObject* clicked) {
    ENGINE_SLOT(innerStore_view, OnClickPurchaseGems, clicked);
    if (!gameObject()) return;
    if (StoreTables::IsGuest()) {
        if (!noLoginNode_tr) return;
        noLoginNode_tr->SetActive(true);
        auto opened = PopUIAnimation::Instance().OpenAnimation(noLoginNode_tr, nullptr);
        if (!opened) CustomDebug::LogError(opened.error().message);
        return;
    }
    const std::optional<int> key = clicked ? RowKey(clicked->name()) : std::nullopt;
    if (!key) return;
    role::QuestBuy ask;
    // Same request message as for gold; only the product id, taken from the gem table, tells the
    // two apart.
    ask.set_produceid(StoreTables::ProductId(StoreTables::Gems(), *key));
    if (GameLobby::HasInstance()) GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUEST_BUY, &ask);
}

// Sends the row's key itself as the index, since an exchange has no product id. The balance is not
// compared here: a shortage shows in the server's answer, which ResponsePurchaseGemToGoldState
// turns into the not-enough-gems box.
void innerStore_view::OnClickExchangeGold(engine::GameObject* clicked) {
    ENGINE_SLOT(innerStore_view, OnClickExchangeGold, clicked);
    const std::optional<int> key = clicked ? RowKey(clicked->name()) : std::nullopt;
    if (!key) return;
    role::Exchange ask;
    ask.set_index(*key);
    if (GameLobby::HasInstance()) GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GEM_TO_GOLD, &ask);
}

}  // namespace poke
