#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class sevenDaySignItem;
struct S2CMsgData;

// The daily sign-in: seven day cards, the chosen day's plain and doubled
// (advert) rewards, and today's sign-in asked of the server. The server
// keeps the cycle; the window reads today's day and whether it is still open
// from the player record, and marks it taken once the server confirms, then
// shows the award and closes. Closed with today still open, it reports so.
class sevenDayDaily_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "sevenDayDaily_view";
    static constexpr const char* dayItemPath = "Assets/client_res/prefab/ui/sevenSignItem.prefab";
    static constexpr int kDays = 7;
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr int32_t kCloseReport = 9;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(sevenDayDaily_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(sevenDayDaily_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void RefreshDataShow(int index, bool canbeGain);
    void OnClickDay(engine::GameObject* item);
    void FreshAdmobItem();
    void OnClickCollect();
    void OnClickVideo();
    void ResponseGetRewards(const S2CMsgData& data);
    void CloseView();

    // Something the window lowers into place when it closes; nothing sets it in this client.
    static inline engine::Handle<engine::GameObject> icon;

    std::vector<sevenDaySignItem*> sevenDaySignItemList;
    int curShoudSignIndex = 1;
    bool nowSigned = false;
    std::shared_ptr<ButtonWarp> btnCollect, btnVideo;
    uint64_t _loadingAdTween = 0;
    int mLoadingStep = 0;

    engine::GameObject *mask_tr = nullptr, *ViewNode_tr = nullptr, *Content_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject *normalNode_tr = nullptr, *btnCollect_tr = nullptr, *adsNode_tr = nullptr,
                       *btnMore_tr = nullptr, *loadingAdsNode_tr = nullptr;
    engine::Text *normalTitle_txt = nullptr, *normalContent_txt = nullptr, *normalRewardNum_txt = nullptr,
                 *adsTitle_txt = nullptr, *adsContent_txt = nullptr, *adsRewardNum_txt = nullptr,
                 *loadingAdLabel_txt = nullptr;

private:
    void FindChildren();
    void ReleaseItems();
    void StopLoadingLabel();
    // Today's details: the day after today once taken (today itself on the
    // cycle's last day), not to be taken; else today, with the advert part refreshed.
    void ShowToday(bool refreshAdvert);
    void ReadRecord();

    bool mSubscribed = false;
    bool mClosing = false;
};

}  // namespace poke
