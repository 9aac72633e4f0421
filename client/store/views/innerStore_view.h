#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/store/IStore.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class LuaState;
class ScrollRect;
}  // namespace engine

namespace poke {

struct S2CMsgData;
class buyGoldsItem;
class buyGemsItem;
class buyExchaneGoldItem;

enum class InnerShopType : int { Gold = 0, Diamond = 1, ExchangeGold = 2 };

// The in-game store: a panel that slides down over a table on the top
// layer and sells gold and gems there, or gold for gems. One instance, made
// on first use; it builds its panel from its template when opened and
// destroys it when it closes, and the next instance starts afresh.
class innerStore_view : public IMsg {
public:
    static constexpr const char* kTemplate = "innerStore_view";
    static constexpr const char* kRootName = "innerStore_view";
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;

    static innerStore_view& Instance();
    // The instance while one exists; none otherwise.
    static innerStore_view* Live();

    // Shows the panel on a page; an open panel is built again and slides
    // in from where it stands.
    void Open(InnerShopType type);
    // Releases the panel at once; nothing without one.
    void Close();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Slides the panel out, then closes it.
    void Hide();
    bool IsOpen() const;
    engine::GameObject* gameObject() const;

    void RefreshStoreDetailInfo(const StorePrices& prices);
    void SetPage(InnerShopType type);
    void ResponsePurchaseGoldState(const S2CMsgData& data);
    void ResponsePurchaseGemState(const S2CMsgData& data);
    void ResponsePurchaseGemToGoldState(const S2CMsgData& data);
    void OnClickClose();
    void OnClickBoxClose();
    void OnClickBoxSure();
    void OnClickCloseNoGem();
    void OnClickBuyGem();
    void OnClickTabExchange();
    void OnClickTabGolds();
    void OnClickPurchaseGolds(engine::GameObject* clicked);
    void OnClickPurchaseGems(engine::GameObject* clicked);
    void OnClickExchangeGold(engine::GameObject* clicked);

    // The key a row's name carries after its last "_"; none when it names none.
    static std::optional<int> RowKey(const std::string& name);

    // Scripts open and close the panel through the library "innerStore_view".
    static void OpenLuaLibrary(engine::LuaState& state);

    engine::GameObject* btnBack_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* tabsNode_tr = nullptr;
    engine::GameObject* btnTabGolds_tr = nullptr;
    engine::GameObject* btnTabExchange_tr = nullptr;
    engine::GameObject* buygolds_tr = nullptr;
    engine::GameObject* goldsItemContent_tr = nullptr;
    engine::GameObject* buygem_tr = nullptr;
    engine::GameObject* gemsItemContent_tr = nullptr;
    engine::GameObject* buyExchangeGold_tr = nullptr;
    engine::GameObject* exchangeGoldItemContent_tr = nullptr;
    engine::GameObject* goldSr = nullptr;
    engine::GameObject* exchangeSr = nullptr;
    engine::GameObject* gemSr = nullptr;
    engine::GameObject* noLoginNode_tr = nullptr;
    engine::GameObject* boxBtnSure = nullptr;
    engine::GameObject* boxBtnClose = nullptr;
    engine::GameObject* boxMask = nullptr;
    engine::GameObject* gemNotEnoughNode_tr = nullptr;
    engine::GameObject* noGemMask = nullptr;
    engine::GameObject* btnCloseNoGem = nullptr;
    engine::GameObject* btnBuyGem = nullptr;

    InnerShopType mCurPageType = InnerShopType::Gold;
    float orgPosY = 300.f;
    float animationTime = 0.5f;
    std::vector<engine::Handle<buyGoldsItem>> buyGoldsItemList;
    std::vector<engine::Handle<buyGemsItem>> buyGemsItemList;
    std::vector<engine::Handle<buyExchaneGoldItem>> buyExchangeGoldItemList;
    std::string goldItemResPath = "Assets/client_res/prefab/ui/buyGoldsItem.prefab";
    std::string gemItemResPath = "Assets/client_res/prefab/ui/buyGemsItem.prefab";
    std::string exchangGoldItemResPath = "Assets/client_res/prefab/ui/buyExchangeGoldItem.prefab";

private:
    innerStore_view() = default;

    bool CreateUIInstance();
    void BindCom();
    void InitCom();
    void InitData();
    void InitGoldsData();
    void InitGemsData();
    void InitExchangeGoldData();
    void ReleaseData();
    void Subscribe(bool on);
    void SlideTo(float y, bool outBack, std::function<void()> done);
    engine::GameObject* CreateItem(const std::string& path, engine::GameObject* parent, engine::GameObject* scroll,
                                   void (innerStore_view::*click)(engine::GameObject*));

    static std::unique_ptr<innerStore_view> _instance;
    engine::Handle<engine::GameObject> mPanel;
    bool mSubscribed = false;
};

}  // namespace poke
