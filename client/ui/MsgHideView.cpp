/*
 * Keeps a list of requesters that want the wait mask and makes one overlay follow it. SetShow
 * records a want under the lock, then CheckShow, on the main thread, compares the list with the
 * overlay's active flag and acts only on a difference. Activation comes first and drawing half a
 * second later, so a short wait passes without a visible mask. Create must have run before
 * anything can be shown; wants recorded earlier stay in the list and are picked up by a later
 * check.
 */
#include "client/ui/MsgHideView.h"

#include <glm/gtc/quaternion.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

struct Shared {
    // Guards the list and the state inside its entries. It is not recursive, so code holding it
    // must not call AnyWants, ShownInfo or SetShow.
    std::mutex multiOb_;
    // In order of first use; entries are never removed.
    std::vector<std::unique_ptr<MsgHideView::MsgHideData>> mHideControl_;
    // Atomic because Create writes it while SetShow may read it on another thread. Until Create
    // runs it holds the default id, which matches no running thread, so requests go through the
    // queue.
    std::atomic<std::thread::id> mainThread{};
};

Shared& State() {
    static Shared s;
    return s;
}

// A handle rather than a raw pointer, so Instance can yield null once the overlay is gone and
// Create can then build a new one.
engine::Handle<MsgHideView>& InstanceRef() {
    static engine::Handle<MsgHideView> instance;
    return instance;
}

void SetScale(engine::GameObject* go, float s) {
    if (auto* rt = engine::RectTransform::Of(go)) rt->localScale = {s, s, s};
}

}  // namespace

// Setting a want again restarts its time: set at 0 s and again at 10 s, it lapses at 25 s.
void MsgHideView::MsgHideData::SetShow(bool show) {
    ENGINE_SLOT(MsgHideView::MsgHideData, SetShow, show);
    mNeedShow_ = show;
    mTime_ = engine::Clock::Instance().Now();
}

// The comparison is strict, so a want has lapsed at exactly 15 s. Nothing fires at that moment;
// the overlay goes away at the next CheckShow, normally from the once-a-second timer.
bool MsgHideView::MsgHideData::NeedShow() const {
    ENGINE_SLOT(MsgHideView::MsgHideData, NeedShow);
    return mNeedShow_ && (engine::Clock::Instance().Now() - mTime_) < mTimeOut_;
}

MsgHideView* MsgHideView::Instance() {
    ENGINE_SLOT_STATIC(MsgHideView, Instance);
    return InstanceRef().Get();
}

void MsgHideView::ResetForTests() {
    std::lock_guard<std::mutex> lock(State().multiOb_);
    State().mHideControl_.clear();
    InstanceRef().Reset();
}

void MsgHideView::Create() {
    ENGINE_SLOT_STATIC(MsgHideView, Create);
    // Only a live overlay stops the build, so after a failure for lack of the template a later
    // call tries again.
    if (InstanceRef()) return;
    State().mainThread.store(std::this_thread::get_id());
    auto& world = engine::World::Instance();
    // Each object is looked up under SceneConfig first, then at the shorter path. Without a root
    // the overlay stays where CreateUI put it; without a camera object worldCamera is left as it
    // was.
    engine::GameObject* root = world.FindObject("SceneConfig/UGUI/Root");
    if (!root) root = world.FindObject("UGUI/Root");
    engine::GameObject* camObject = world.FindObject("SceneConfig/UGUI/UICamera");
    if (!camObject) camObject = world.FindObject("UGUI/UICamera");

    engine::GameObject* go = UIManager::Instance().CreateUI("msg_hide_view");
    if (!go) {
        CustomDebug::LogError("failed to build the wait mask: no template msg_hide_view");
        return;
    }
    if (root) go->SetParent(root);
    // Inactive before any check runs, because CheckShow reads the active flag as "already
    // showing".
    go->SetActive(false);
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    if (camObject)
        canvas->worldCamera = engine::Handle<engine::Camera>(camObject->GetComponent<engine::Camera>());
    canvas->sortingOrder = kSortOrder;

    auto* view = go->AddComponent<MsgHideView>();
    InstanceRef() = engine::Handle<MsgHideView>(view);
    // Init fills the part handles, so it must come before the text lines below, which skip any
    // part that was not found.
    view->Init();
    if (auto* t = view->mInfo_.Get()) t->SetText("");
    if (auto* t = view->mTips_.Get()) t->SetText("");
    // Apart from the overlay's holder, and running whether shown or not.
    view->mCheckTimer = engine::Tweens::Empty(1.0)
                            .SetLoops(-1)
                            .SetUpdate(true)
                            .SetLink(go)
                            .OnStepComplete([] { CheckShow(); })
                            .id();
}

void MsgHideView::Init() {
    ENGINE_SLOT(MsgHideView, Init);
    auto* root = gameObject();
    mBack_ = engine::Handle<engine::Image>(ViewParts::Find<engine::Image>(root, "back"));
    mTopImg_ = engine::Handle<engine::Image>(ViewParts::Find<engine::Image>(root, "back/topHide"));
    mInfo_ = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "back/info"));
    mTips_ = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "back/tips"));
    // Start from the hidden look, whatever the template's colours and scales are.
    Hide();
}

void MsgHideView::SetShow(const std::string& id, const std::string& info, bool Needshow) {
    ENGINE_SLOT_STATIC(MsgHideView, SetShow, id, info, Needshow);
    {
        std::lock_guard<std::mutex> lock(State().multiOb_);
        auto& table = State().mHideControl_;
        MsgHideData* entry = nullptr;
        // An id gets a new entry only when no entry matches, so ids stay unique in the list and at
        // most one entry is found here.
        for (auto& e : table)
            if (e->mId() == id) entry = e.get();
        if (!entry) {
            if (table.empty()) table.reserve(10);
            table.push_back(std::make_unique<MsgHideData>(id, info));
            entry = table.back().get();
        }
        entry->SetShow(Needshow);
    }
    // The lock is released by now, as CheckShow takes it again through AnyWants; calling it inside
    // the block above would lock the same mutex twice. The check reads the list afresh, so a
    // queued one acts on the state when it runs, not when it was queued.
    if (std::this_thread::get_id() == State().mainThread.load()) {
        CheckShow();
    } else {
        MainThreadActionHandle::AddAction([] { CheckShow(); });
    }
}

bool MsgHideView::AnyWants() {
    ENGINE_SLOT_STATIC(MsgHideView, AnyWants);
    std::lock_guard<std::mutex> lock(State().multiOb_);
    for (auto& e : State().mHideControl_)
        if (e->NeedShow()) return true;
    return false;
}

// Returns a copy made under the lock. With several wants the earliest-registered requester wins,
// not the latest to ask.
std::string MsgHideView::ShownInfo() {
    ENGINE_SLOT_STATIC(MsgHideView, ShownInfo);
    std::lock_guard<std::mutex> lock(State().multiOb_);
    for (auto& e : State().mHideControl_)
        if (e->NeedShow()) return e->mInfo();
    return {};
}

void MsgHideView::CheckShow() {
    ENGINE_SLOT_STATIC(MsgHideView, CheckShow);
    const bool want = AnyWants();
    MsgHideView* view = Instance();
    if (!view) {
        if (want) CustomDebug::LogError("failed to show the wait mask: it was not created");
        return;
    }
    engine::GameObject* go = view->gameObject();
    // Already in the wanted state: a second want neither restarts the half-second delay nor the
    // spinner.
    if (want == go->activeSelf()) return;
    if (want) {
        go->SetActive(true);
        // The callback runs later, so it holds a handle and looks the view up again instead of
        // keeping a pointer.
        engine::Handle<MsgHideView> self(view);
        auto delay = engine::Tweens::Empty(0.5).SetUpdate(true).SetLink(go).OnComplete([self] {
            if (auto* v = self.Get()) v->Show();
        });
        // Held on the overlay object so that Hide can cancel it: a want dropped after 0.3 s clears
        // the delay and Show does not run.
        SingleAnimation::Get(go).ShowAni(delay, false);
    } else {
        view->Hide();
        go->SetActive(false);
    }
}

// Draws the mask on an overlay that CheckShow has already activated. It undoes what Hide did: the
// backdrop gets its alpha back (160/255, about 0.63), InitType restores the scales, and the
// spinner's turning is started anew.
void MsgHideView::Show() {
    ENGINE_SLOT(MsgHideView, Show);
    if (auto* back = mBack_.Get()) back->SetColor(engine::Color{0.f, 0.f, 0.f, 160.f / 255.f});
    InitType();
    // Requesters name themselves with internal ids; the player sees none of them.
    if (auto* info = mInfo_.Get()) info->SetText("");
    if (auto* spinner = mTopImg_.Get()) {
        engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(spinner->gameObject()));
        // A full turn ends at the orientation it began with, and linear easing keeps the speed
        // even, so the endless loop shows no jump.
        auto spin = engine::Tweens::Value(0.f, -360.f, 1.5,
                                          [rt](float z) {
                                              if (rt)
                                                  rt->localRotation = glm::angleAxis(
                                                      glm::radians(z), glm::vec3(0.f, 0.f, 1.f));
                                          })
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1)
                        .SetLink(spinner->gameObject());
        SingleAnimation::Get(spinner->gameObject()).ShowAni(spin, false);
    }
    if (auto* tips = mTips_.Get())
        tips->SetText(Localization::GetStr("TIPS_LIST_" + std::to_string(engine::Random::Range(1, 13))));
    mDrawn = true;
}

// Hide leaves the parts at scale zero, so this must run on each Show for them to be seen. A
// portrait screen doubles the spinner and info by scale, but the tips by font size (40 against 20)
// at scale 1. Equal width and height count as landscape.
void MsgHideView::InitType() {
    ENGINE_SLOT(MsgHideView, InitType);
    const bool portrait = engine::UIScreen::width() < engine::UIScreen::height();
    const float scale = portrait ? 2.f : 1.f;
    if (auto* spinner = mTopImg_.Get()) SetScale(spinner->gameObject(), scale);
    if (auto* info = mInfo_.Get()) SetScale(info->gameObject(), scale);
    if (auto* tips = mTips_.Get()) {
        tips->SetFontSize(portrait ? 40 : 20);
        SetScale(tips->gameObject(), 1.f);
    }
}

// Makes the parts invisible through alpha and zero scale, and leaves the active flag to CheckShow.
// Init calls it too, before anything has been drawn, so it has to work with no animation running.
void MsgHideView::Hide() {
    ENGINE_SLOT(MsgHideView, Hide);
    if (auto* back = mBack_.Get()) back->SetColor(engine::Color{0.f, 0.f, 0.f, 0.f});
    if (auto* spinner = mTopImg_.Get()) {
        SetScale(spinner->gameObject(), 0.f);
        SingleAnimation::Get(spinner->gameObject()).ClearAni(false);
    }
    if (auto* info = mInfo_.Get()) {
        SetScale(info->gameObject(), 0.f);
        info->SetText("");
    }
    if (auto* tips = mTips_.Get()) SetScale(tips->gameObject(), 0.f);
    // Drops a Show still waiting out its delay; otherwise it could draw the mask after the want
    // has ended.
    if (gameObject()) SingleAnimation::Get(gameObject()).ClearAni(false);
    mDrawn = false;
}

void MsgHideView::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MsgHideView, engine::Component, OnDestroy);
    // Zero means no timer was started, as when the component is destroyed before Create reaches
    // that step.
    if (mCheckTimer) engine::Tweens::Kill(mCheckTimer);
    mCheckTimer = 0;
}

}  // namespace poke
