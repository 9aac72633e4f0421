#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The winning-goals screen: matches, picks, tabs and a bottom panel of
// switches and shortcuts, laid out by its template. The view gives it only
// the fold-out of the bottom panel and the back button inside it; the other
// controls keep what the template gives them.
class winning_goals_view : public UIBase {
public:
    static constexpr const char* kName = "winning_goals_view";
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;

    void OnClickFold();
    void OnClickBack();

    bool mSecondOp = false;
    engine::GameObject* option_tr[5] = {};
    engine::GameObject *item_tr = nullptr, *title_txt = nullptr, *Kick_off_time_txt = nullptr, *btn1_new_tr = nullptr,
                       *btn2_new_tr = nullptr;
    engine::GameObject *BtnDown_tr = nullptr, *Down_tr = nullptr, *switchSound_tr = nullptr, *switchVib_tr = nullptr,
                       *switchAssist_tr = nullptr, *BtnFeedBack_tr = nullptr, *BtnStore_tr = nullptr,
                       *btnBack_tr = nullptr, *BtnSwitchTable_tr = nullptr;
};

}  // namespace poke
