#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The table view's nodes by their paths under the root of the view the
// round's data holds, for every part that shows, hides, moves or refreshes a
// node of the table view. Everything reads as none while the round has no
// live view, so a system or routine outliving its view touches nothing.
// Main thread only.
class TeenPattiViewNodes {
public:
    using RootFinder = std::function<engine::GameObject*()>;

    static constexpr const char* kViewName = "teenPatti_view";
    static constexpr const char* kWillBegin = "constNode/willBegin_tr";
    static constexpr const char* kFirstView = "firstView_tr";
    static constexpr const char* kOperatorNode = "operatorNode_tr";
    static constexpr const char* kCardsGroupParent = "cardsGroupParent_tr";
    static constexpr const char* kChipsNodeParent = "chipsNodeParent_tr";
    static constexpr const char* kDeskChips = "deskChips_tr";
    static constexpr const char* kDeskNode = "deskChips_tr/deskNode_tr";
    static constexpr const char* kTotalChips = "deskChips_tr/deskNode_tr/totalChips_txt";
    static constexpr const char* kDealCardRoot = "dealCardRoot_tr";
    static constexpr const char* kForceTop = "effectNode/forceResultTopBg_tr";
    static constexpr const char* kForceDown = "effectNode/forceResultDownBg_tr";
    static constexpr const char* kForceText = "effectNode/forceResult_txt";
    static constexpr const char* kTrusteeship = "trusteeship_tr";

    // The action strip, the limit texts, the buttons and the side-show answer.
    static constexpr const char* BtnPack_tr = "operatorNode_tr/BtnPack_tr";
    static constexpr const char* btnShow_tr = "operatorNode_tr/btnShow_tr";
    static constexpr const char* btnShow_txt = "operatorNode_tr/btnShow_tr/btnShow_txt";
    static constexpr const char* BtnBlind_tr = "operatorNode_tr/BtnBlind_tr";
    static constexpr const char* BtnBlind_label_txt = "operatorNode_tr/BtnBlind_tr/BtnBlind_label_txt";
    static constexpr const char* btnReduce_tr = "operatorNode_tr/btnReduce_tr";
    static constexpr const char* btnAdd_tr = "operatorNode_tr/btnAdd_tr";
    static constexpr const char* chipContent_txt = "operatorNode_tr/chipArea/chipContent_txt";
    static constexpr const char* chip_coin_tr = "operatorNode_tr/chipArea/chipContent_txt/chip_coin_tr";
    static constexpr const char* chip_gem_tr = "operatorNode_tr/chipArea/chipContent_txt/chip_gem_tr";
    static constexpr const char* infoShowAreaNode_tr = "infoShowAreaNode_tr";
    static constexpr const char* blinds_txt = "infoShowAreaNode_tr/blinds_txt";
    static constexpr const char* bootValue_txt = "infoShowAreaNode_tr/bootValue_txt";
    static constexpr const char* maxChaal_txt = "infoShowAreaNode_tr/maxChaal_txt";
    static constexpr const char* maxPot_txt = "infoShowAreaNode_tr/maxPot_txt";
    static constexpr const char* btnOnlineReward_tr = "btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr";
    static constexpr const char* btnMenu_tr = "btnsParent/rightTopNode/btnMenu_tr";
    static constexpr const char* btnEmoji_tr = "btnsParent/btnEmoji_tr";
    static constexpr const char* btnChat_tr = "btnsParent/btnChat_tr";
    static constexpr const char* btnHelp_tr = "btnsParent/btnHelp_tr";
    static constexpr const char* TopEv_tr = "btnsParent/TopEv_tr";
    static constexpr const char* affirmThanCard_tr = "affirmThanCard_tr";
    static constexpr const char* btn_no_tr = "affirmThanCard_tr/btn_no_tr";
    static constexpr const char* btn_yes_tr = "affirmThanCard_tr/btn_yes_tr";
    static constexpr const char* Down_tr = "Down_tr";
    static constexpr const char* switchSound_tr = "Down_tr/switch/switchSound_tr";
    static constexpr const char* switchVib_tr = "Down_tr/switch/switchVib_tr";
    static constexpr const char* BtnStore_tr = "Down_tr/BtnStore_tr";
    static constexpr const char* btnBack_tr = "Down_tr/btnBack_tr";
    static constexpr const char* BtnSwitchTable_tr = "Down_tr/BtnSwitchTable_tr";

    // Where the root comes from; none: the table view the round's data holds.
    static void SetRootFinder(RootFinder finder);
    // None while no table view is open.
    static engine::GameObject* Root();
    // None (logged) when the view or the node is missing.
    static engine::GameObject* Node(const std::string& path);
    // None, quietly, when the view or the node is missing.
    static engine::GameObject* Find(const std::string& path);
    // The text component of the node at `path`; none when either is missing.
    static engine::Text* Text(const std::string& path);
    // Shows or hides the node at `path` when it exists.
    static void SetActive(const std::string& path, bool active);
    // "cardsGroupParent_tr/cardGroup_<seat>" + ("/" + child when given).
    static std::string SeatGroup(int32_t seat, const std::string& child = {});
    // The view canvas's sorting order; 0 without a view or canvas.
    static int32_t SortingOrder();
};

}  // namespace poke
