#pragma once

#include <any>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/store/IStore.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

struct S2CMsgData;
class storeBuyGoldsItem;
class storeBuyGemsItem;
class storeBuyGemToGoldItem;

// The full-screen store: gold packs and gem packs bought with real money and
// gold bought with gems, one page each behind three tabs that show the
// balances. Rows are built from the tables at every show with the default
// prices and get the platform's prices as the channel reports them.
class store_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "store_view";
    static constexpr int kClickSound = 2;
    static constexpr int kOpenSound = 5;
    static constexpr int kCloseSound = 40;

    enum class pageType : int { BuyGolds = 0, BuyGems = 1, GemToGold = 2 };

    // The page the open arguments ask for: the first argument as an integer
    // of any width or a text of digits; none shows the gold page, anything
    // else shows it too and is logged.
    static pageType PageOf(const ViewArgs& objs);

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void GemItemAniationFinish(bool show);
    void SetTabState(pageType type);
    void InitData();
    void InitGoldsData();
    void InitGemsData();
    void InitGemToGoldData();
    engine::GameObject* CreateItem(const std::string& path);
    void ReleaseData();
    void UpdateData();
    void RefreshStoreDetailInfo(const StorePrices& storeInfos);
    void PurchaseGoldCallBack(int64_t amount);
    void PurchaseGemCallBack(int64_t amount);
    void ResponsePurchaseGemToGoldState(const S2CMsgData& data);
    void ResetBuyGoldsItemListPos_Show();
    void ResetBuyGoldsItemListPos_Hide();
    void ResetBuyGemsItemListPos_Show();
    void ResetBuyGemsItemListPos_Hide();
    void ResetBuyGemToGoldsItemListPos_Show();
    void ResetBuyGemToGoldsItemListPos_Hide();
    void OnClickTabBuyGolds();
    void OnClickTabBuyGems();
    void OnClickTabBuyGemToGold();
    void OnClickClose();

    pageType mCurPageType = pageType::BuyGolds;
    float tabSelectPos_y = 223.f;
    float tabNormalPos_y = 211.f;
    float tabNormalWidth = 290.f;
    float tabSelectWidth = 300.f;
    float tabNormalHeight = 113.f;
    float tabSelectHeight = 113.f;
    float normalPos_y = 15.f;
    float choosePos_y = 20.f;
    std::string goldItemResPath = "Assets/client_res/prefab/ui/storeBuyGoldsItem.prefab";
    std::string gemItemResPath = "Assets/client_res/prefab/ui/storeBuyGemsItem.prefab";
    std::string gemtogoldItemResPath = "Assets/client_res/prefab/ui/BuyGemToGoldItem.prefab";
    std::vector<storeBuyGoldsItem*> goldsItemList;
    std::vector<storeBuyGemsItem*> gemsItemList;
    std::vector<storeBuyGemToGoldItem*> gemToGoldItemList;
    bool isFirstPurchase = true;

    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* normalNode_tr = nullptr;
    engine::GameObject* selectNode_tr = nullptr;
    engine::GameObject* tabBuyGolds_tr = nullptr;
    engine::Text* coins_txt = nullptr;
    engine::GameObject* goldsLabel_tr = nullptr;
    engine::GameObject* tabBuyGems_tr = nullptr;
    engine::Text* gems_txt = nullptr;
    engine::GameObject* gemsLabel_tr = nullptr;
    engine::GameObject* tabGemToGold_tr = nullptr;
    engine::Text* gemtogold_txt = nullptr;
    engine::GameObject* gemToGoldLabel_tr = nullptr;
    engine::GameObject* buyGoldsNode_tr = nullptr;
    engine::GameObject* buyGoldsViewport_tr = nullptr;
    engine::GameObject* buyGoldsContent_tr = nullptr;
    engine::GameObject* buyGemsNode_tr = nullptr;
    engine::GameObject* gemViewport_tr = nullptr;
    engine::GameObject* buyGemsContent_tr = nullptr;
    engine::GameObject* buyGemToGoldNode_tr = nullptr;
    engine::GameObject* gemToGoldViewport_tr = nullptr;
    engine::GameObject* buyGemToGoldContent_tr = nullptr;
    engine::GameObject* women_img = nullptr;

private:
    void Subscribe(bool on);
    bool mSubscribed = false;
};

}  // namespace poke
