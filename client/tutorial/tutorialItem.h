#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/tutorial/GuideLocalData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

class ITutorialOverlay;

// One step of a tutorial: it may darken the screen except for its highlight
// targets, shows its tip, lets through only the input its kind asks for and
// ends when the manager is triggered. Begin subscribes it to the game's
// waiting point of its trigger; Keep (once) shows it; End hides it, reports
// the end of the tutorial after the last step and posts what the step asks
// for. The kinds derive and run the base Keep and End as their own parts
// say. Main thread only.
class tutorialItem : public IMsg {
public:
    tutorialItem(std::shared_ptr<const GuideLocalData> record, ITutorialOverlay* view);
    ~tutorialItem() override;
    tutorialItem(const tutorialItem&) = delete;
    tutorialItem& operator=(const tutorialItem&) = delete;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void Begin();
    virtual void Keep();
    virtual void End();
    // The tutorial was released while this step ran: undo its darkening.
    void Clear();
    // The step's waiting point arrived: show it.
    void TutorialUpdate();
    // Leaves the step's waiting points (eRefreshTutorial, eTutorialTriggerFromLocal).
    void Unsubscribe();

    const GuideLocalData& Record() const {
        ENGINE_SLOT(tutorialItem, Record);
        return *itemData;
    }
    const std::shared_ptr<const GuideLocalData>& RecordPtr() const {
        ENGINE_SLOT(tutorialItem, RecordPtr);
        return itemData;
    }
    bool IsEnd() const {
        ENGINE_SLOT(tutorialItem, IsEnd);
        return isEnd;
    }
    // Whether Keep ran (the step showed).
    bool IsShown() const {
        ENGINE_SLOT(tutorialItem, IsShown);
        return mShown;
    }
    const std::vector<engine::Handle<engine::RectTransform>>& OperObjList() const {
        ENGINE_SLOT(tutorialItem, OperObjList);
        return operObjList;
    }

protected:
    // The overlay the manager holds now; none once the tutorial ended.
    ITutorialOverlay* View() const;

    std::shared_ptr<const GuideLocalData> itemData;
    ITutorialOverlay* noviceGuideView = nullptr;
    std::vector<engine::Handle<engine::RectTransform>> operObjList;
    bool isEnd = false;

private:
    void Light(bool on);

    bool mShown = false;
    bool mSubscribed = false;
    bool mDarkened = false;
};

}  // namespace poke
