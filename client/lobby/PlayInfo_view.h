/*
 * Declares the stake-choice pop-up and the row component of its ranking. The view owns one panel
 * at a time and exposes its template parts as public pointers, so the panel, built with a pointer
 * to the view, can reach them. OnShow has FindParts fill them before it creates the first panel.
 * Rows work on their own: Get attaches and binds the component, then InitData fills it.
 */
#pragma once

#include <memory>
#include <string>

#include "client/lobby/GameDetailBase.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

#include "engine/scene/Component.h"

namespace engine {
// Declared only, since this header holds just pointers to them.
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The stake-choice pop-up. A thin host: it finds its template's parts and
// hands the work to a public or a private panel (play method 1).
class PlayInfo_view : public UIBase {
public:
    static constexpr const char* kName = "PlayInfo_view";
    static constexpr const char* kRowTemplate = "Assets/client_res/prefab/ui/winnerRankItem.prefab";

    // Registers the view class for its template.
    static void Register();

    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    ViewType GetViewType() override;
    void FindParts();

    // The sole owner of the current panel; null before the first show and after release, but kept
    // through a hide.
    std::unique_ptr<GameDetailBase> _Base;

    // From here to GemNode_tr these are borrowed pointers into the template's object tree, null
    // until FindParts runs and not to be deleted here.
    engine::GameObject* maskBg_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* privateTabs_tr = nullptr;
    engine::GameObject* privateTabItem0_tr = nullptr;
    engine::GameObject* privateTabItem1_tr = nullptr;
    engine::GameObject* privateTabItem2_tr = nullptr;
    engine::GameObject* surTimeNode_tr = nullptr;
    engine::Text* surTime_txt = nullptr;
    engine::GameObject* rankListNode_tr = nullptr;
    engine::GameObject* winnerRankItem_tr = nullptr;
    engine::GameObject* rankScroll_tr = nullptr;
    engine::GameObject* rankList_tr = nullptr;
    engine::GameObject* rankNoData_tr = nullptr;
    engine::GameObject* OneTabNode_tr = nullptr;
    engine::GameObject* twoTabNode_tr = nullptr;
    engine::GameObject* TabGoldImage_tr = nullptr;
    engine::GameObject* TabGemImage_tr = nullptr;
    engine::GameObject* TabGold_tr = nullptr;
    engine::GameObject* TabGem_tr = nullptr;
    engine::GameObject* MalayTabNode_tr = nullptr;
    engine::GameObject* Tab4Image_tr = nullptr;
    engine::GameObject* Tab3Image_tr = nullptr;
    engine::GameObject* Tab4_tr = nullptr;
    engine::GameObject* Tab3_tr = nullptr;
    engine::GameObject* GoldNode_tr = nullptr;
    engine::GameObject* GemNode_tr = nullptr;

private:
    // Set at the end of FindParts so that later shows skip the search.
    bool mFound = false;
};

// One row of the win-rate ranks, on the row's object.
class winnerRankItem : public engine::Component {
public:
    static winnerRankItem* Get(engine::GameObject* obj);
    // Called by Get when it adds the component; until then the widget pointers below are null.
    void BindCom();
    void InitData(int32_t _index, const WinRateRankPlayerData& _info);
    void RankShowDiff(int32_t _index, int32_t _rankId);
    void Release();
    // "<label> 65.5%" for a rate of 655 tenths.
    static std::string RateText(const std::string& label, int32_t rate);

    // This and the pointers below may stay null when the row lacks that child, so code that fills
    // the row checks them before use.
    engine::Image* _rankImg = nullptr;
    engine::Image* _backgroundImg = nullptr;
    engine::Image* _rankBgImg = nullptr;
    engine::Text* _rankLb = nullptr;
    engine::Image* _headImg = nullptr;
    engine::Text* _userNameLb = nullptr;
    engine::Text* _rateLb = nullptr;
    engine::Image* _areaImg = nullptr;
};

}  // namespace poke
