/*
 * Builds and runs the back key's confirm box. Instance() finds or creates it, a SetData call fills
 * it and starts the pop-in, and a click runs the stored action and then Close(). The static handle
 * mInstance marks the one box that still accepts clicks, so clearing it is what retires a box,
 * even while its object is still fading out.
 */
#include "client/bridge/AndroidBackMessageBox.h"

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kUiCamera = "SceneConfig/UGUI/UICamera";

// An empty key has no text, so its button stays hidden; a key without a text
// (no language loaded yet) shows itself, so the box never loses its buttons.
std::string TextOf(const std::string& key) {
    if (key.empty()) return {};
    std::string text = Localization::GetStr(key);
    return text.empty() ? key : text;
}

}  // namespace

// A box whose object is already being destroyed counts as gone, so callers never get one that is
// about to vanish.
AndroidBackMessageBox* AndroidBackMessageBox::Current() {
    ENGINE_SLOT_STATIC(AndroidBackMessageBox, Current);
    AndroidBackMessageBox* box = mInstance.Get();
    return box && box->gameObject() && !box->gameObject()->IsDestroying() ? box : nullptr;
}

AndroidBackMessageBox* AndroidBackMessageBox::Instance() {
    ENGINE_SLOT_STATIC(AndroidBackMessageBox, Instance);
    if (AndroidBackMessageBox* open = Current()) return open;
    // The camera is looked up before the object is created, so a failure here leaves no half-built
    // box in the scene.
    engine::GameObject* camOb = engine::World::Instance().FindObject(kUiCamera);
    auto* camera = camOb ? camOb->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return nullptr;
    engine::GameObject* go = CreateOb(nullptr);
    if (!go) return nullptr;
    // Canvas, scaler and raycaster are added only when the created object lacks them; the settings
    // below are applied in either case.
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Handle<engine::Camera>(camera);
    canvas->sortingOrder = kSortOrder;
    canvas->planeDistance = 4.f;
    auto* scaler = go->GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Layout is done in 1280 by 720 units and scaled to the real screen.
    scaler->referenceResolution = {1280.f, 720.f};
    if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
    auto* box = go->AddComponent<AndroidBackMessageBox>();
    mInstance = engine::Handle<AndroidBackMessageBox>(box);
    return box;
}

void AndroidBackMessageBox::Awake() {
    ENGINE_SLOT_OVERRIDE(AndroidBackMessageBox, engine::Component, Awake);
    Init();
    // The callbacks hold a handle instead of `this`, so a click that arrives after the box is gone
    // finds null and does nothing.
    engine::Handle<AndroidBackMessageBox> self(this);
    // A node the box does not have is skipped, so its button is simply not wired.
    auto bind = [self](engine::GameObject* node, void (AndroidBackMessageBox::*click)()) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)->SetClickFunc([self, click](engine::PointerEventData&, engine::GameObject*) {
            if (auto* box = self.Get()) (box->*click)();
        });
    };
    bind(OkBtn_tr, &AndroidBackMessageBox::OkOnClick);
    bind(NoBtn_tr, &AndroidBackMessageBox::NoOnClick);
    bind(btnClose_tr, &AndroidBackMessageBox::NoOnClick);
    if (auto* listener = back_tr ? EventListener::get(back_tr) : nullptr)
        listener->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
            if (auto* box = self.Get()) box->BackOnClick();
        };
}

void AndroidBackMessageBox::SetData(const std::string& title, const std::string& content, const std::string& ok,
                                    const std::string& cancel, Action okFun, Action cancelFun) {
    ENGINE_SLOT(AndroidBackMessageBox, SetData, title, content, ok, cancel, okFun, cancelFun);
    if (title_txt) title_txt->SetText(title);
    if (content_txt) content_txt->SetText(content);
    if (OkBtn_txt) OkBtn_txt->SetText(ok);
    if (NoBtn_txt) NoBtn_txt->SetText(cancel);
    mOkFunc = std::move(okFun);
    mCancelFunc = std::move(cancelFun);
    // Visibility is set on every fill, so a refill can bring back a button that an earlier empty
    // label had hidden.
    if (OkBtn_tr) OkBtn_tr->SetActive(!ok.empty());
    if (NoBtn_tr) NoBtn_tr->SetActive(!cancel.empty());
    // The state is -1 until the first fill and 0 from then on, which is why the pop-in starts only
    // once per box. If it cannot start, the error is logged and the box keeps its texts and
    // actions.
    if (mShowState_ != -1) return;
    mShowState_ = 0;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void AndroidBackMessageBox::SetDataWithLocalKey(const std::string& title, const std::string& content,
                                                const std::string& ok, const std::string& cancel, Action okFun,
                                                Action cancelFun) {
    ENGINE_SLOT(AndroidBackMessageBox, SetDataWithLocalKey, title, content, ok, cancel, okFun, cancelFun);
    // Every key is looked up, the cancel label's too, so a box asked for
    // two buttons shows two.
    SetData(TextOf(title), TextOf(content), TextOf(ok), TextOf(cancel), std::move(okFun), std::move(cancelFun));
}

void AndroidBackMessageBox::SetQuitData() {
    ENGINE_SLOT(AndroidBackMessageBox, SetQuitData);
    // With no cancel action, NoOnClick has nothing to run and just closes the box.
    SetDataWithLocalKey("QUIT_GAME_01", "QUIT_GAME_02", "SHARED_9", "SHARED_10", [] { engine::Application::Quit(); },
                        nullptr);
}

void AndroidBackMessageBox::OkOnClick() {
    ENGINE_SLOT(AndroidBackMessageBox, OkOnClick);
    // Close() clears mInstance before the fade starts, so a second click during the fade stops
    // here and the action does not run twice.
    if (Current() != this) return;  // already closing
    // Runs from a copy, because the action may call SetData on this box and replace mOkFunc while
    // it is still executing.
    if (Action ok = mOkFunc) GuardedCall(CaughtAs::Error, "run the back box's OK action", ok);
    Close();
}

void AndroidBackMessageBox::NoOnClick() {
    ENGINE_SLOT(AndroidBackMessageBox, NoOnClick);
    if (Current() != this) return;
    if (Action cancel = mCancelFunc) GuardedCall(CaughtAs::Error, "run the back box's cancel action", cancel);
    Close();
}

// A click on the backdrop counts as a cancel, with the same action and the same check for a
// closing box.
void AndroidBackMessageBox::BackOnClick() {
    ENGINE_SLOT(AndroidBackMessageBox, BackOnClick);
    NoOnClick();
}

void AndroidBackMessageBox::Close() {
    ENGINE_SLOT(AndroidBackMessageBox, Close);
    // Released before the fade so that Instance() can build a new box meanwhile. The comparison
    // keeps a late Close() on an old box from clearing the handle of a newer one.
    if (mInstance.Get() == this) mInstance.Reset();
    engine::GameObject* go = gameObject();
    // The fade's callback runs later, when the object may already have been destroyed by other
    // means, so it checks a handle first.
    engine::Handle<engine::GameObject> ob(go);
    // A box that never popped in has no fade: it goes at once.
    if (PopUIAnimation::Instance().IsRecorded(go)) {
        auto closing = PopUIAnimation::Instance().CloseAnimation(go, [ob] {
            if (auto* o = ob.Get(); o && !o->IsDestroying()) engine::World::Instance().Destroy(o);
        });
        // Once the fade has started, its callback does the destroying. If it could not start, the
        // error is logged and the object is destroyed below, so the box does not stay on screen.
        if (closing) return;
        CustomDebug::LogError(closing.error().message);
    }
    engine::World::Instance().Destroy(go);
}

int AndroidBackMessageBox::mShowState() const {
    ENGINE_SLOT(AndroidBackMessageBox, mShowState);
    return mShowState_;
}

}  // namespace poke
