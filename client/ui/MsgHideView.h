#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The wait mask: one full-screen overlay above every view, shown while at
// least one requester wants it; each want lapses 15 s after it was last set.
// Requests may come from any thread: they are only recorded under the lock,
// and the overlay is shown or hidden on the main thread (at once from the
// main thread, through the main-thread queue from others, and by the
// once-a-second re-check).
class MsgHideView : public engine::Component {
public:
    class IControlHide {
    public:
        virtual ~IControlHide() = default;
        virtual const std::string& mId() const = 0;
        virtual const std::string& mInfo() const = 0;
        virtual bool NeedShow() const = 0;
    };

    class MsgHideData : public IControlHide {
    public:
        MsgHideData(std::string id, std::string info) : mId_(std::move(id)), mInfo_(std::move(info)) {
            ENGINE_SLOT_CTOR(MsgHideView::MsgHideData, mId_, mInfo_);
        }
        void SetShow(bool show);
        // The info of the first request; later requests do not change it.
        const std::string& mId() const override {
            ENGINE_SLOT(MsgHideView::MsgHideData, mId);
            return mId_;
        }
        const std::string& mInfo() const override {
            ENGINE_SLOT(MsgHideView::MsgHideData, mInfo);
            return mInfo_;
        }
        bool NeedShow() const override;

    private:
        std::string mId_;
        std::string mInfo_;
        bool mNeedShow_ = false;
        double mTime_ = 0.0;
        double mTimeOut_ = 15.0;
    };

    static constexpr int kSortOrder = 25000;
    // The info given with a requester's first request stays with its entry;
    // the info line stays empty.

    // Builds the overlay once (main thread, at start-up); later calls do nothing.
    static void Create();
    static void SetShow(const std::string& id, const std::string& info, bool Needshow);
    // Main thread: shows or hides the overlay as the requests stand.
    static void CheckShow();

    static MsgHideView* Instance();
    // Whether any requester currently wants the mask.
    static bool AnyWants();
    // The info kept with the first requester that wants the mask (empty when
    // none does); never drawn.
    static std::string ShownInfo();
    // For test suites: forgets the overlay and every requester.
    static void ResetForTests();

    void Show();
    void Hide();
    bool IsDrawn() const {
        ENGINE_SLOT(MsgHideView, IsDrawn);
        return mDrawn;
    }
    void OnDestroy() override;

    engine::Handle<engine::Image> mBack_;
    engine::Handle<engine::Image> mTopImg_;
    engine::Handle<engine::Text> mInfo_;
    engine::Handle<engine::Text> mTips_;

private:
    void Init();
    void InitType();

    uint64_t mCheckTimer = 0;
    bool mDrawn = false;
};

}  // namespace poke
