#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "client/core/IMsg.h"
#include "client/net/NetHandler.h"
#include "client/store/IStore.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The special offer's pop-up: the lobby's announced offer with its regular
// and offered gold, the store's price and a countdown; the buy button asks
// the server for a purchase token and hands it to the session's store. One
// request is in flight at a time: until its answer, for 5 s, or until the
// pop-up hides. Opened by name (by the scripts or the pop-up queue); it
// drops its queue entry whenever it closes.
class promotion_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "promotion_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kLightPeriod = 1.7f;
    // How long a sent request keeps the buy button from sending another.
    static constexpr float kAnswerWait = 5.f;

    ~promotion_view() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(promotion_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Hours, minutes and seconds, each of at least two digits: 3725 -> "01:02:05".
    static std::string TranslateTimeStr(int32_t seconds);

    void OnClickBuy();
    void OnClickClose();
    void OnBuyAnswer(const S2CMsgData& data);
    // Whether a request is waiting for its answer.
    bool IsAwaitingAnswer() const {
        ENGINE_SLOT(promotion_view, IsAwaitingAnswer);
        return mAwaiting;
    }

    std::optional<role::NotifySpecialOffer> specialOfferInfo;
    float mul_time = 0.f;
    int32_t _targetTime = 10;

    engine::GameObject *mask_tr = nullptr, *ViewNode_tr = nullptr, *light1_tr = nullptr, *light2_tr = nullptr,
                       *close_tr = nullptr, *buy_tr = nullptr;
    engine::Text *curRewardLabel_txt = nullptr, *original_cargo_txt = nullptr, *cargo_txt = nullptr,
                 *price_txt = nullptr, *time_txt = nullptr;

private:
    void Register(bool on);
    void Fill();
    // The price of the offer's product: from `prices` when it names it, else
    // the configured default.
    void ShowPrice(const StorePrices* prices);
    std::string ProductOfPrice() const;
    // Closes without sound or animation (a guest's tap, a pop-up without an offer).
    void CloseNow();

    bool mRegistered = false;
    bool mClosing = false;
    bool mCloseAtOnce = false;
    bool mAwaiting = false;
    float mAwaitTime = 0.f;
    float mLightTime = 0.f;
};

}  // namespace poke
