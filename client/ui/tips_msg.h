/*
 * Declares a component that shows the messages of a shared TipsQueue through one TipsItem at a
 * time; its Update does nothing until InitData has run.
 */
#pragma once

#include <memory>

#include "client/ui/TipsItem.h"
#include "client/ui/TipsMessage.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The toast bar: takes the queue's head, slides it in, counts its seconds,
// slides it out, then the next. Main thread.
class tips_msg : public engine::Component {
public:
    void InitData(std::shared_ptr<TipsQueue> queue, engine::RectTransform* parent);
    void BindCom();
    void OnClickClose();
    void Update() override;

    const TipsItem* CurItem() const {
        ENGINE_SLOT(tips_msg, CurItem);
        return curItem.get();
    }
    engine::GameObject* ViewNode() const {
        ENGINE_SLOT(tips_msg, ViewNode);
        return viewNode.Get();
    }
    float TransHeight() const {
        ENGINE_SLOT(tips_msg, TransHeight);
        return transHeight;
    }

    engine::Handle<engine::Image> bg_img;
    engine::Handle<engine::GameObject> btnClose_tr;
    engine::Handle<engine::Text> content_txt;

private:
    // The node that InitData offsets and each TipsItem receives; the bar's own object stays
    // stretched over its parent.
    engine::Handle<engine::GameObject> viewNode;
    float transHeight = 0.f;
    std::shared_ptr<TipsQueue> contentItemQueue;
    bool IsInited = false;
    // Null between messages: Update clears it in one frame and makes the next in a later one.
    std::unique_ptr<TipsItem> curItem;
    float waitTime = 0.f;
    // Seconds counted while curItem->waitStart is set, compared with waitTime.
    float mulWaitTime = 0.f;
};

}  // namespace poke
