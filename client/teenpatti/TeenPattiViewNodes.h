#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The table view's nodes by their paths under the open view's root, for the
// parts that show, hide, move or refresh a node of the table view.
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

    // Where the root comes from; none: the table view the round's data holds.
    static void SetRootFinder(RootFinder finder);
    // None while no table view is open.
    static engine::GameObject* Root();
    // None (logged) when the view or the node is missing.
    static engine::GameObject* Node(const std::string& path);
    // None, quietly, when the view or the node is missing.
    static engine::GameObject* Find(const std::string& path);
    // "cardsGroupParent_tr/cardGroup_<seat>" + ("/" + child when given).
    static std::string SeatGroup(int32_t seat, const std::string& child = {});
    // The view canvas's sorting order; 0 without a view or canvas.
    static int32_t SortingOrder();
};

}  // namespace poke
