#pragma once

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The open table view's nodes by their template paths, for the systems that
// work the view's buttons, texts and panels. Everything reads as none while
// no table view is open, so a system outliving its view touches nothing.
// Main thread only.
class TeenPattiTableNodes {
public:
    static constexpr const char* kViewName = "teenPatti_view";

    static constexpr const char* operatorNode_tr = "operatorNode_tr";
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
    static constexpr const char* firstView_tr = "firstView_tr";

    // The open table view's root; none while there is none.
    static engine::GameObject* Root();
    // The node at `path` under the root; none without the view or the node.
    static engine::GameObject* Find(const std::string& path);
    // The text component of the node at `path`; none when either is missing.
    static engine::Text* Text(const std::string& path);
    // Shows or hides the node at `path` when it exists.
    static void SetActive(const std::string& path, bool active);
};

}  // namespace poke
