#include "client/store/views/store_view.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreItems.h"
#include "client/store/views/StoreTables.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kTabNormal = "Assets/client_res/ui_atlas/ranklist/tab_normal.asset";
constexpr const char* kGemToGoldHandler = "ResponsePurchaseGemToGoldState";
constexpr eMsg kStoreMsgs[] = {eMsg::eRefreshHeadInfo, eMsg::eFreshStore, eMsg::eFreshStoreWhenRechargeGold,
                               eMsg::eFreshStoreWhenRechargeGem};

// The lists' spacing and padding (left, right, top, bottom).
constexpr float kGoldSpacing = 10.f, kGemSpacing = 14.f, kExchangeSpacing = 22.f;
constexpr StoreTables::Padding kGoldPadding{10.f, 10.f, 6.f, 6.f};
constexpr StoreTables::Padding kGemPadding{10.f, 10.f, 12.f, 12.f};
constexpr StoreTables::Padding kExchangePadding{24.f, 24.f, 20.f, 20.f};

std::string Number(int64_t n) { return NumberShow::GetShowNumber(n, true, false); }

std::string GemsText() {
    const Decimal gems = GameLobby::HasInstance() ? GameLobby::Instance().GetGemNum() : Decimal{};
    return CompositeFormat(Localization::GetStr("BUY_L_07"), {NumberShow::GetShowNumber(gems, true, false, false)});
}

// An integer of any width held in `arg`.
template <class... T>
std::optional<int64_t> IntegerIn(const std::any& arg) {
    std::optional<int64_t> out;
    (
        [&] {
            if (out) return;
            if (const T* v = std::any_cast<T>(&arg)) {
                if constexpr (std::is_unsigned_v<T>) {
                    // Past the signed range is just another value: the last page.
                    out = *v > static_cast<T>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(*v);
                } else {
                    out = static_cast<int64_t>(*v);
                }
            }
        }(),
        ...);
    return out;
}

std::optional<int64_t> DigitsIn(const std::any& arg) {
    std::string_view text;
    std::string held;
    if (const std::string* s = std::any_cast<std::string>(&arg)) text = *s;
    else if (const char* const* c = std::any_cast<const char*>(&arg); c && *c) text = *c;
    else if (const std::string_view* v = std::any_cast<std::string_view>(&arg)) text = *v;
    else return std::nullopt;
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too many for 64 bits still name a page other than 0 and 1.
    if (ec == std::errc::result_out_of_range) return INT64_MAX;
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SetY(engine::GameObject* node, float y) {
    if (auto* rt = node ? engine::RectTransform::Of(node) : nullptr) rt->anchoredPosition.y = y;
}

}  // namespace

store_view::pageType store_view::PageOf(const ViewArgs& objs) {
    ENGINE_SLOT_STATIC(store_view, PageOf, objs);
    if (objs.empty()) return pageType::BuyGolds;
    std::optional<int64_t> page =
        IntegerIn<int, int64_t, int32_t, int16_t, int8_t, long, long long, unsigned, uint64_t, uint32_t, uint16_t,
                  uint8_t, unsigned long, unsigned long long, pageType>(objs[0]);
    if (!page) page = DigitsIn(objs[0]);
    if (!page) {
        CustomDebug::LogWarning(std::string("store_view opened with a page argument that is not a number (") +
                                objs[0].type().name() + "): the gold page");
        return pageType::BuyGolds;
    }
    if (*page == 0) return pageType::BuyGolds;
    if (*page == 1) return pageType::BuyGems;
    return pageType::GemToGold;
}

void store_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(store_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    btnClose_tr = ViewParts::Node(root, "btnClose_tr");
    normalNode_tr = ViewParts::Node(root, "normalNode_tr");
    selectNode_tr = ViewParts::Node(root, "selectNode_tr");
    tabBuyGolds_tr = ViewParts::Node(root, "selectNode_tr/tabBuyGolds_tr");
    coins_txt = ViewParts::Find<engine::Text>(root, "selectNode_tr/tabBuyGolds_tr/coins_txt");
    goldsLabel_tr = ViewParts::Node(root, "selectNode_tr/tabBuyGolds_tr/goldsLabel_tr");
    tabBuyGems_tr = ViewParts::Node(root, "selectNode_tr/tabBuyGems_tr");
    gems_txt = ViewParts::Find<engine::Text>(root, "selectNode_tr/tabBuyGems_tr/gems_txt");
    gemsLabel_tr = ViewParts::Node(root, "selectNode_tr/tabBuyGems_tr/gemsLabel_tr");
    tabGemToGold_tr = ViewParts::Node(root, "selectNode_tr/tabGemToGold_tr");
    gemtogold_txt = ViewParts::Find<engine::Text>(root, "selectNode_tr/tabGemToGold_tr/gemtogold_txt");
    gemToGoldLabel_tr = ViewParts::Node(root, "selectNode_tr/tabGemToGold_tr/gemToGoldLabel_tr");
    buyGoldsNode_tr = ViewParts::Node(root, "buyGoldsNode_tr");
    buyGoldsViewport_tr = ViewParts::Node(root, "buyGoldsNode_tr/bar_darkbrown2/Scroll View/buyGoldsViewport_tr");
    buyGoldsContent_tr =
        ViewParts::Node(root, "buyGoldsNode_tr/bar_darkbrown2/Scroll View/buyGoldsViewport_tr/buyGoldsContent_tr");
    buyGemsNode_tr = ViewParts::Node(root, "buyGemsNode_tr");
    gemViewport_tr = ViewParts::Node(root, "buyGemsNode_tr/bar_darkbrown2/Scroll View/gemViewport_tr");
    buyGemsContent_tr =
        ViewParts::Node(root, "buyGemsNode_tr/bar_darkbrown2/Scroll View/gemViewport_tr/buyGemsContent_tr");
    buyGemToGoldNode_tr = ViewParts::Node(root, "buyGemToGoldNode_tr");
    gemToGoldViewport_tr =
        ViewParts::Node(root, "buyGemToGoldNode_tr/bar_darkbrown2/Scroll View/gemToGoldViewport_tr");
    buyGemToGoldContent_tr = ViewParts::Node(
        root, "buyGemToGoldNode_tr/bar_darkbrown2/Scroll View/gemToGoldViewport_tr/buyGemToGoldContent_tr");
    women_img = ViewParts::Node(root, "women_img");
    if (tabBuyGolds_tr) ButtonWarp::BindClick(tabBuyGolds_tr, kClickSound, this, &store_view::OnClickTabBuyGolds);
    if (tabBuyGems_tr) ButtonWarp::BindClick(tabBuyGems_tr, kClickSound, this, &store_view::OnClickTabBuyGems);
    if (tabGemToGold_tr)
        ButtonWarp::BindClick(tabGemToGold_tr, kClickSound, this, &store_view::OnClickTabBuyGemToGold);
    if (btnClose_tr) EventListener::OnClick(btnClose_tr, [this] { OnClickClose(); });
}

void store_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(store_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    Subscribe(true);
    SetTabState(PageOf(objs));
    UiSound::Play(kOpenSound);
    InitData();
}

void store_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(store_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    ReleaseData();
    Subscribe(false);
}

void store_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(store_view, poke::UIBase, OnRelease);
    Subscribe(false);
    UIBase::OnRelease();
}

void store_view::Subscribe(bool on) {
    ENGINE_SLOT(store_view, Subscribe, on);
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        NetMgr::Instance().RegistHandle(
            eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD,
            NetHandler(this, kGemToGoldHandler, [this](S2CMsgData data) { ResponsePurchaseGemToGoldState(data); }),
            true);
        for (eMsg ms : kStoreMsgs) MsgMgr::Instance().Regist(ms, this);
        return;
    }
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, NetHandleKey{this, kGemToGoldHandler});
    if (MsgMgr::HasInstance())
        for (eMsg ms : kStoreMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

bool store_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(store_view, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eRefreshHeadInfo: UpdateData(); return false;
        case eMsg::eFreshStore:
            if (const auto* prices = std::any_cast<StorePrices>(&extra)) RefreshStoreDetailInfo(*prices);
            return false;
        case eMsg::eFreshStoreWhenRechargeGold:
            if (const auto* amount = std::any_cast<int64_t>(&extra)) PurchaseGoldCallBack(*amount);
            return true;
        case eMsg::eFreshStoreWhenRechargeGem:
            if (const auto* amount = std::any_cast<int64_t>(&extra)) PurchaseGemCallBack(*amount);
            return true;
        default: return false;
    }
}

void store_view::GemItemAniationFinish(bool show) {
    ENGINE_SLOT(store_view, GemItemAniationFinish, show);
    if (auto* mask = gemViewport_tr ? gemViewport_tr->GetComponent<engine::Mask>() : nullptr) mask->SetEnabled(show);
}

void store_view::SetTabState(pageType type) {
    ENGINE_SLOT(store_view, SetTabState, type);
    struct Tab {
        pageType page;
        engine::GameObject* tab;
        engine::GameObject* label;
        engine::Text* balance;
        const char* selected;
        engine::GameObject* node;
    };
    if (type != pageType::BuyGolds && type != pageType::BuyGems) type = pageType::GemToGold;
    const Tab tabs[] = {
        {pageType::BuyGolds, tabBuyGolds_tr, goldsLabel_tr, coins_txt,
         "Assets/client_res/ui_atlas/ranklist/tab_select2.asset", buyGoldsNode_tr},
        {pageType::BuyGems, tabBuyGems_tr, gemsLabel_tr, gems_txt, "Assets/client_res/ui_atlas/ranklist/tab_select1.asset",
         buyGemsNode_tr},
        {pageType::GemToGold, tabGemToGold_tr, gemToGoldLabel_tr, gemtogold_txt,
         "Assets/client_res/ui_atlas/ranklist/tab_select3.asset", buyGemToGoldNode_tr},
    };
    for (const Tab& t : tabs) {
        const bool chosen = t.page == type;
        if (t.tab) {
            if (engine::GameObject* parent = chosen ? selectNode_tr : normalNode_tr) t.tab->SetParent(parent);
            if (auto* rt = engine::RectTransform::Of(t.tab)) {
                rt->sizeDelta = chosen ? glm::vec2{tabSelectWidth, tabSelectHeight}
                                       : glm::vec2{tabNormalWidth, tabNormalHeight};
                rt->anchoredPosition.y = chosen ? tabSelectPos_y : tabNormalPos_y;
            }
            if (auto* image = t.tab->GetComponent<engine::Image>())
                image->SetSprite(TableSprites::Load(chosen ? t.selected : kTabNormal));
        }
        SetY(t.label, chosen ? choosePos_y : normalPos_y);
        if (t.balance) t.balance->gameObject()->SetActive(chosen);
        if (t.node) t.node->SetActive(chosen);
    }
    mCurPageType = type;
}

void store_view::InitData() {
    ENGINE_SLOT(store_view, InitData);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    isFirstPurchase = !(player && player->annexs().shoping());
    InitGoldsData();
    InitGemsData();
    InitGemToGoldData();
    // Before the first role login there is no channel: the default prices stand.
    if (const auto store = PurchaseMgr::Instance().mCurrentStore()) {
        store->GetGoods();
        store->SelfCheck();
    }
}

void store_view::InitGoldsData() {
    ENGINE_SLOT(store_view, InitGoldsData);
    if (women_img) women_img->SetActive(!isFirstPurchase);
    if (coins_txt)
        coins_txt->SetText(CompositeFormat(Localization::GetStr("BUY_L_06"), {Number(StoreTables::GoldBalance())}));
    const auto table = StoreTables::Gold();
    if (!table) return;
    int index = 0;
    for (int key : table->GetKeys()) {
        engine::GameObject* row = CreateItem(goldItemResPath);
        if (!row) return;
        auto* item = row->AddComponent<storeBuyGoldsItem>();
        item->InitData(buyGoldsContent_tr, key, index++, isFirstPurchase);
        goldsItemList.push_back(item);
    }
    StoreTables::StackRows(buyGoldsContent_tr, false, kGoldSpacing, kGoldPadding);
}

void store_view::InitGemsData() {
    ENGINE_SLOT(store_view, InitGemsData);
    if (gems_txt) gems_txt->SetText(GemsText());
    const auto table = StoreTables::Gems();
    if (!table) return;
    const std::vector<int> keys = table->GetKeys();
    const int last = keys.empty() ? 0 : keys.back();
    int index = 0;
    for (int key : keys) {
        engine::GameObject* row = CreateItem(gemItemResPath);
        if (!row) return;
        auto* item = row->AddComponent<storeBuyGemsItem>();
        item->InitData(buyGemsContent_tr, key, index++, last, this);
        gemsItemList.push_back(item);
    }
    StoreTables::StackRows(buyGemsContent_tr, true, kGemSpacing, kGemPadding);
}

void store_view::InitGemToGoldData() {
    ENGINE_SLOT(store_view, InitGemToGoldData);
    if (gemtogold_txt) gemtogold_txt->SetText(GemsText());
    const auto table = StoreTables::Exchange();
    if (!table) return;
    for (int key : table->GetKeys()) {
        engine::GameObject* row = CreateItem(gemtogoldItemResPath);
        if (!row) return;
        auto* item = row->AddComponent<storeBuyGemToGoldItem>();
        item->InitData(buyGemToGoldContent_tr, key);
        gemToGoldItemList.push_back(item);
    }
    StoreTables::StackRows(buyGemToGoldContent_tr, true, kExchangeSpacing, kExchangePadding);
}

engine::GameObject* store_view::CreateItem(const std::string& path) {
    ENGINE_SLOT(store_view, CreateItem, path);
    engine::GameObject* row = engine::Template::Instantiate(path, nullptr);
    if (!row) CustomDebug::LogError("failed to make a store row: no template " + path);
    return row;
}

void store_view::ReleaseData() {
    ENGINE_SLOT(store_view, ReleaseData);
    for (storeBuyGoldsItem* item : goldsItemList)
        if (item) item->ReleaseData();
    for (storeBuyGemsItem* item : gemsItemList)
        if (item) item->ReleaseData();
    for (storeBuyGemToGoldItem* item : gemToGoldItemList)
        if (item) item->ReleaseData();
    goldsItemList.clear();
    gemsItemList.clear();
    gemToGoldItemList.clear();
}

void store_view::UpdateData() {
    ENGINE_SLOT(store_view, UpdateData);
    if (coins_txt)
        coins_txt->SetText(CompositeFormat(Localization::GetStr("BUY_L_06"), {Number(StoreTables::GoldBalance())}));
    if (gems_txt) gems_txt->SetText(GemsText());
    if (gemtogold_txt) gemtogold_txt->SetText(GemsText());
}

void store_view::RefreshStoreDetailInfo(const StorePrices& storeInfos) {
    ENGINE_SLOT(store_view, RefreshStoreDetailInfo, storeInfos);
    const auto gold = StoreTables::Gold();
    for (storeBuyGoldsItem* item : goldsItemList) {
        const auto it = storeInfos.find(StoreTables::ProductId(gold, item->GetId()));
        if (it != storeInfos.end()) item->SetPrice(it->second);
        else CustomDebug::LogError("buyGolds中未包含该商品价格!!!!" + std::to_string(item->GetId()));
    }
    const auto gems = StoreTables::Gems();
    for (storeBuyGemsItem* item : gemsItemList) {
        const auto it = storeInfos.find(StoreTables::ProductId(gems, item->GetId()));
        if (it != storeInfos.end()) item->SetPrice(it->second);
        else CustomDebug::LogError("buyGems中未包含该商品价格!!!!" + std::to_string(item->GetId()));
    }
    if (mCurPageType == pageType::BuyGems) {
        SetTabState(pageType::BuyGems);
        ResetBuyGoldsItemListPos_Hide();
        ResetBuyGemsItemListPos_Show();
        if (women_img) women_img->SetActive(true);
    }
}

void store_view::PurchaseGoldCallBack(int64_t amount) {
    ENGINE_SLOT(store_view, PurchaseGoldCallBack, amount);
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gold, amount);
    if (!isFirstPurchase) return;
    isFirstPurchase = false;
    const auto table = StoreTables::Gold();
    if (!table) return;
    // Rows are keyed 1, 2, 3 in list order: key k is the row at position k - 1.
    const int count = static_cast<int>(table->GetKeys().size());
    for (int k = 1; k <= count; ++k) {
        if (!table->ContainKey_int(k) || table->GetInt(k, "recovery") != 1) continue;
        if (static_cast<size_t>(k - 1) < goldsItemList.size()) goldsItemList[k - 1]->ResetItemShow(k);
        break;
    }
}

void store_view::PurchaseGemCallBack(int64_t amount) {
    ENGINE_SLOT(store_view, PurchaseGemCallBack, amount);
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gem, amount);
}

void store_view::ResponsePurchaseGemToGoldState(const S2CMsgData& data) {
    ENGINE_SLOT(store_view, ResponsePurchaseGemToGoldState, data);
    const auto answer = StoreTables::ReadAnswer<role::ExchangeRet>(data, "exchange");
    if (!answer) return;
    if (answer->gold() < 1) {
        engine::Handle<store_view> self(this);
        UIManager::Instance().OpenMessageBox(
            Localization::GetStr("TIPS_LACK_GEM_1"), Localization::GetStr("TIPS_LACK_GEM_2"),
            [self] {
                if (store_view* view = self.Get()) view->OnClickTabBuyGems();
            },
            Localization::GetStr("BUY_L_05"), nullptr, "", nullptr);
        return;
    }
    StoreTables::ShowPurchaseAward(AwardBox::eRewardType::Gold, answer->gold());
}

void store_view::ResetBuyGoldsItemListPos_Show() {
    ENGINE_SLOT(store_view, ResetBuyGoldsItemListPos_Show);
    int position = 0;
    for (storeBuyGoldsItem* item : goldsItemList) item->ShowAnimation(position++);
}

void store_view::ResetBuyGoldsItemListPos_Hide() {
    ENGINE_SLOT(store_view, ResetBuyGoldsItemListPos_Hide);
    SetY(buyGoldsContent_tr, 0.f);
    for (storeBuyGoldsItem* item : goldsItemList) item->ResetPos();
}

void store_view::ResetBuyGemsItemListPos_Show() {
    ENGINE_SLOT(store_view, ResetBuyGemsItemListPos_Show);
    int position = 0;
    for (storeBuyGemsItem* item : gemsItemList) item->ShowAnimation(position++);
}

void store_view::ResetBuyGemsItemListPos_Hide() {
    ENGINE_SLOT(store_view, ResetBuyGemsItemListPos_Hide);
    if (auto* rt = buyGemsContent_tr ? engine::RectTransform::Of(buyGemsContent_tr) : nullptr)
        rt->anchoredPosition.x = 0.f;
    GemItemAniationFinish(false);
    for (storeBuyGemsItem* item : gemsItemList) item->ResetPos();
}

void store_view::ResetBuyGemToGoldsItemListPos_Show() {
    ENGINE_SLOT(store_view, ResetBuyGemToGoldsItemListPos_Show);
    int position = 0;
    for (storeBuyGemToGoldItem* item : gemToGoldItemList) item->ShowAnimation(position++);
}

void store_view::ResetBuyGemToGoldsItemListPos_Hide() {
    ENGINE_SLOT(store_view, ResetBuyGemToGoldsItemListPos_Hide);
    for (storeBuyGemToGoldItem* item : gemToGoldItemList) item->ResetOrgState();
}

void store_view::OnClickTabBuyGolds() {
    ENGINE_SLOT(store_view, OnClickTabBuyGolds);
    if (mCurPageType == pageType::BuyGolds) return;
    SetTabState(pageType::BuyGolds);
    ResetBuyGoldsItemListPos_Show();
    ResetBuyGemsItemListPos_Hide();
    ResetBuyGemToGoldsItemListPos_Hide();
    if (women_img) women_img->SetActive(!isFirstPurchase);
}

void store_view::OnClickTabBuyGems() {
    ENGINE_SLOT(store_view, OnClickTabBuyGems);
    if (mCurPageType == pageType::BuyGems) return;
    SetTabState(pageType::BuyGems);
    ResetBuyGoldsItemListPos_Hide();
    ResetBuyGemToGoldsItemListPos_Hide();
    ResetBuyGemsItemListPos_Show();
    if (women_img) women_img->SetActive(true);
}

void store_view::OnClickTabBuyGemToGold() {
    ENGINE_SLOT(store_view, OnClickTabBuyGemToGold);
    if (mCurPageType == pageType::GemToGold) return;
    SetTabState(pageType::GemToGold);
    ResetBuyGoldsItemListPos_Hide();
    ResetBuyGemsItemListPos_Hide();
    ResetBuyGemToGoldsItemListPos_Show();
    if (women_img) women_img->SetActive(true);
}

void store_view::OnClickClose() {
    ENGINE_SLOT(store_view, OnClickClose);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName);
}

}  // namespace poke
