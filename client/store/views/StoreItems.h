#pragma once

#include <functional>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

class store_view;

// A gold pack of the full store: icon, amounts, badge, the platform price
// on its buy button and, for a first purchase, the offer look with its
// finger. The body slides in from the right.
class storeBuyGoldsItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/storeBuyGoldsItem.prefab";
    static constexpr float orgPos_x = 1280.f;
    static constexpr double kSlideSeconds = 1.0;
    static constexpr double kSlideStagger = 0.2;
    // Taps closer together than this are one tap.
    static constexpr double kClickGap = 0.6;
    static constexpr int kClickSound = 2;

    void InitData(engine::GameObject* parent, int key, int index, bool isfirst);
    void InitItem(int key, bool isfirst);
    void ResetItemShow(int key);
    void SetDisplay(int key);
    void SetPrice(const std::string& price);
    int GetId() const;
    int GetKey() const;
    void ShowAnimation(int index);
    void ResetPos();
    void ReleaseData();
    // The buy button's handler; it remembers when it was made as its last tap.
    std::function<void()> OnClickPurchase();
    void OnDisable() override;

    engine::Image* titleIcon = nullptr;
    engine::Image* discountBg = nullptr;
    engine::GameObject* oneLine = nullptr;
    engine::Text* oneline_txt = nullptr;
    engine::GameObject* twoLine = nullptr;
    engine::Text* twoline_text = nullptr;
    engine::Text* twoline_discount = nullptr;
    engine::GameObject* discountPriceNode = nullptr;
    engine::Text* oldPriceTxt = nullptr;
    engine::Text* newPriceTxt = nullptr;
    engine::GameObject* normalPriceNode = nullptr;
    engine::Text* nowPriceTxt = nullptr;
    engine::GameObject* btnPurchase = nullptr;
    engine::Text* payTxt = nullptr;
    engine::GameObject* activeIcon = nullptr;
    engine::GameObject* contentNode = nullptr;
    engine::GameObject* frame_tr = nullptr;
    engine::GameObject* fingerImage = nullptr;
    int mId = 0;
    bool isShowFinger = false;
    engine::Color normalLabelColor{0.24705882f, 0.14117648f, 0.023529412f, 1.f};
    engine::Color firstLabelColor = engine::Color::White();

private:
    void FindParts();
};

// A gem pack of the full store; the table's last row is framed. The gem
// list's clipping mask comes back on when the fourth row has slid in.
class storeBuyGemsItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/storeBuyGemsItem.prefab";
    static constexpr float orgPos_x = 1280.f;
    static constexpr int kMaskRow = 3;

    void InitData(engine::GameObject* parent, int key, int index, int mustkey, store_view* mView);
    void SetDisplay(int key, int mustkey);
    void SetPrice(const std::string& price);
    int GetId() const;
    int GetKey() const;
    void ShowAnimation(int index);
    void ResetPos();
    void ReleaseData();
    std::function<void()> OnClickPurchase();

    engine::GameObject* goldFrame = nullptr;
    engine::GameObject* saveNode = nullptr;
    engine::Text* save_txt = nullptr;
    engine::GameObject* btnPay = nullptr;
    engine::Text* pay_txt = nullptr;
    engine::GameObject* normalPriceNode = nullptr;
    engine::Text* normalPrice_txt = nullptr;
    engine::GameObject* discountPriceNode = nullptr;
    engine::Text* oldPrice_txt = nullptr;
    engine::Text* nowPrice_txt = nullptr;
    engine::Image* showImage = nullptr;
    engine::GameObject* contentNode = nullptr;
    store_view* mStoreView = nullptr;
    // The view as the slide's end finds it: gone once the store closes.
    engine::Handle<store_view> mViewRef;
    int mId = 0;

private:
    void FindParts();
};

// An exchange of gems for gold in the full store; it fades in. Its buy
// button asks the server, which answers the store view.
class storeBuyGemToGoldItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/BuyGemToGoldItem.prefab";
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kFadeStagger = 0.05;
    static constexpr int kClickSound = 2;

    void InitData(engine::GameObject* parent, int key);
    void SetDisplay(int key);
    void ShowAnimation(int index);
    void ResetOrgState();
    void ReleaseData();
    void OnClickPurchase();
    void OnDestroy() override;

    engine::Image* mIcon = nullptr;
    engine::Text* goldsNum = nullptr;
    engine::GameObject* discountNode = nullptr;
    engine::Text* discountLabel = nullptr;
    engine::GameObject* btnPay = nullptr;
    engine::Text* payLabel = nullptr;
    engine::CanvasGroup* _canAlpha = nullptr;
    engine::Tween _tween;
    int mId = 0;

private:
    void FindParts();
};

// The bonus rate as a row shows it: the table's rate over 100, integer division.
int StoreBonusPercent(int extraGainRate);

}  // namespace poke
