#pragma once

#include <vector>

#include "client/activity/DialWheel.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The server-given lucky spin: a pop-up wheel labelled from the disks the
// lobby's pending spin names, which turns on a downward swipe to the sectors
// the server chose, claims the prize once it stops and closes. The lobby
// announces the prize. Without a pending spin, or with one whose sectors or
// disks do not exist, it closes at once and claims nothing.
class luckSpin_view : public UIBase {
public:
    static constexpr const char* kName = "luckSpin_view";
    static constexpr int kCloseSound = 40;
    static constexpr int kGemDiskFrom = 51;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(luckSpin_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(luckSpin_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void Update() override;

    void InitShow(int outerDiskId, int innerDiskId);
    void DoWork();
    void PlayHeadTutorial();
    void DialDragBegin(float screenY);
    void DialDragEnd(float screenY);
    void SetDialWorkData();
    void OnClickClosePage();

    DialWheel wheel;
    int _outResultIndex = -1;
    int _inResultIndex = -1;
    engine::GameObject *ViewNode_tr = nullptr, *spinNode_tr = nullptr, *btnClose_tr = nullptr, *dialNode_tr = nullptr,
                       *lightListNode_tr = nullptr, *dialOutCircle_tr = nullptr, *dialOutCircleNode_tr = nullptr,
                       *dialInCircle_tr = nullptr, *dialInCircleNode_tr = nullptr, *tutorialHandle_tr = nullptr;
    std::vector<engine::GameObject*> outCircleItemList, inCircleItemList;

private:
    void Finished();
    void CloseView();
    // The pending spin's sectors and disks, logged when they name none.
    bool ReadSpinData();

    bool mSpun = false;
    bool mClosing = false;
    bool mCloseAtOnce = false;
};

}  // namespace poke
