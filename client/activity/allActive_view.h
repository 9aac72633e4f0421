#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The lobby's list of activities: one row per entry of the Lua table
// activity_interface (keys 0 to its length), each with an icon, a title, a
// description and a go button that opens the row's screen by name and
// closes the list; some kinds also show a count or a done mark taken from
// the player's state when the list is shown. Sends and handles nothing.
class allActive_view : public UIBase {
public:
    static constexpr const char* kName = "allActive_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr int kOnlineSteps = 5;
    // The annexes' reward flag set once the social-group reward was taken.
    static constexpr int kGroupRewardFlag = 16;
    static constexpr float kSignInIconScale = 0.8f;

    // The online-reward counters the list shows: claimed steps (0 to 5) and
    // whether a step can be claimed now. Installed by the online rewards.
    struct OnlineCounters {
        std::function<int()> rewardsNum;
        std::function<bool()> canGet;
    };
    static void SetOnlineCounters(OnlineCounters counters);

    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(allActive_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    // The go button's action of a row whose target is `openInterface`.
    void OnClickGo(const std::string& openInterface);
    void OnClickClose();

    std::vector<engine::GameObject*> itemList;
    engine::GameObject *maskBg_tr = nullptr, *ViewNode_tr = nullptr, *btnClose_tr = nullptr,
                       *rankListNode_tr = nullptr, *winnerRankItem_tr = nullptr, *rankScroll_tr = nullptr,
                       *rankList_tr = nullptr;
    engine::Text *title_txt = nullptr, *sureLabel_txt = nullptr;

private:
    void BuildRows();
    void SetRowStates();
    void ClearRows();
    void OpenByName(const std::string& name, const ViewArgs& args);

    bool mClosing = false;
};

}  // namespace poke
