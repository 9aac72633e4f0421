#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// One queued marquee text as the marquee steps it; the lobby makes them.
class IHorseLampItem {
public:
    virtual ~IHorseLampItem() = default;
    virtual bool Started() const = 0;
    virtual bool Ended() const = 0;
    // Puts the text at the window's right edge.
    virtual void StartAni() = 0;
    // One frame of scrolling, or the end once the text has left the window.
    virtual void MoveAni() = 0;
};

// Where the marquee's texts come from: the lobby session, which sits above
// the UI and hands itself in when it opens the marquee.
class IHorseLampFeed {
public:
    virtual ~IHorseLampFeed() = default;
    // The texts waiting, in arrival order; the feed forgets them.
    virtual std::vector<std::string> TakeHorseLampCons() = 0;
    virtual std::unique_ptr<IHorseLampItem> MakeItem(const std::string& content, engine::Text* text,
                                                     float bgWidth) = 0;
};

// The broadcast marquee: a bar through which the queued texts scroll from
// right to left one after another; invisible while nothing is queued. Once
// opened it stays open and idles between broadcasts. Main thread.
class horseLamp_view : public UIBase {
public:
    bool IsFullScreenView() override;
    ViewType GetViewType() override;
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void Update() override;

    void Init();
    // Starts or feeds the marquee with the texts waiting in the feed.
    void Open();
    void BeginAni();
    void SetAniData();
    void EndAni();

    void SetFeed(std::shared_ptr<IHorseLampFeed> feed) {
        ENGINE_SLOT(horseLamp_view, SetFeed, feed);
        mFeed_ = std::move(feed);
    }
    bool HasFeed() const {
        ENGINE_SLOT(horseLamp_view, HasFeed);
        return mFeed_ != nullptr;
    }
    size_t QueueCount() const {
        ENGINE_SLOT(horseLamp_view, QueueCount);
        return mHorseQueue.size();
    }
    // The group alpha of the bar, 0 when it has none.
    float Alpha() const;

    engine::Handle<engine::RectTransform> rect_tr;
    engine::Handle<engine::RectTransform> mask_tr;
    engine::Handle<engine::Text> content_txt;
    engine::Handle<engine::CanvasGroup> mAlphaNode;
    engine::Handle<engine::RectTransform> mLabel;
    bool isBegin = false;
    std::deque<std::unique_ptr<IHorseLampItem>> mHorseQueue;

private:
    void SetAlpha(float alpha);
    void StepQueue();

    std::shared_ptr<IHorseLampFeed> mFeed_;
};

}  // namespace poke
