/*
 * Supplies the default life steps of a view, which UIManager drives. OnShow creates the view on
 * first use, takes a sort order from UIManager for the view's type and activates the object;
 * OnHide deactivates it, and OnRelease destroys it. OnCreate and OnHide also run the actions
 * registered for the object's name. The steps work inside GuardedCall, so a failure in one does
 * not stop its caller.
 */
#include "client/ui/UIBase.h"

#include "client/core/GuardedCall.h"
#include "client/ui/SystemConstData.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Views copy this value in OnCreate, so a later change does not reach canvases that are already
// set up.
float& PlaneDistance() {
    static float distance = 100.f;
    return distance;
}

}  // namespace

// The base steps log what failed at error level and return; what they set
// before the failure stays.

void UIBase::SetUiPlaneDistance(float distance) {
    ENGINE_SLOT_STATIC(UIBase, SetUiPlaneDistance, distance);
    PlaneDistance() = distance;
}
float UIBase::UiPlaneDistance() {
    ENGINE_SLOT_STATIC(UIBase, UiPlaneDistance);
    return PlaneDistance();
}

// Null is allowed, but any other pointer is dereferenced, so it must come from a source that knows
// the view still exists, such as the handle in UIManager::Present.
bool UIBase::IsPresent(const UIBase* view) {
    ENGINE_SLOT_STATIC(UIBase, IsPresent, view);
    return view != nullptr && !view->IsDestroying() && view->gameObject() != nullptr &&
           !view->gameObject()->IsDestroying();
}

// Together with IsAutoDisable this decides whether views replace each other: UIManager hides the
// current normal view only if the new one is full-screen and the current one allows auto-disable.
bool UIBase::IsFullScreenView() {
    ENGINE_SLOT(UIBase, IsFullScreenView);
    return true;
}
void UIBase::SetChildSortingOrder(int p0_) {
    ENGINE_SLOT(UIBase, SetChildSortingOrder, p0_);
}
ViewType UIBase::GetViewType() {
    ENGINE_SLOT(UIBase, GetViewType);
    return ViewType::Normal;
}
bool UIBase::IsAutoDisable() {
    ENGINE_SLOT(UIBase, IsAutoDisable);
    return true;
}

engine::Canvas* UIBase::RootCanvas() {
    ENGINE_SLOT(UIBase, RootCanvas);
    auto* go = gameObject();
    if (!go) return nullptr;
    auto* canvas = go->GetComponent<engine::Canvas>();
    // A template without its root canvas still gets a sort order.
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    return canvas;
}

void UIBase::OnCreate() {
    ENGINE_SLOT(UIBase, OnCreate);
    GuardedCall(CaughtAs::Error, "create the view", [&] {
        // Set before the work, so if a later line fails the next OnShow does not run the whole
        // step again.
        isInit = true;
        auto* go = gameObject();
        if (!go) return;
        auto& manager = UIManager::Instance();
        if (auto* parent = manager.UiParent()) go->SetParent(parent);
        if (auto* canvas = RootCanvas()) {
            canvas->worldCamera = engine::Handle<engine::Camera>(manager.UiCamera());
            canvas->planeDistance = UiPlaneDistance();
            // Pointer input reaches a view only through its canvas's raycaster;
            // templates may leave it out.
            if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
        }
        if (auto* rt = engine::RectTransform::Of(go)) {
            rt->localScale = {1.f, 1.f, 1.f};
            rt->localRotation = {1.f, 0.f, 0.f, 0.f};
            rt->SetLocalPosition({0.f, 0.f, 0.f});
        }
        engine::Layers::SetLayerRecursively(go, SystemConstData::UILayer());
        // Comes last, so create actions find the object parented, with its canvas set up and on
        // the UI layer. They are looked up by the object's name, which UIManager::CreateUI sets to
        // the view name.
        manager.ExcuteStackUIAction(eStackUIEvent::eCreate, go->name());
    });
}

void UIBase::OnShow(const ViewArgs& p0_) {
    ENGINE_SLOT(UIBase, OnShow, p0_);
    GuardedCall(CaughtAs::Error, "show the view", [&] {
        if (!isInit) OnCreate();
        SetSortOrder();
        if (auto* go = gameObject()) go->SetActive(true);
        isHide = false;
    });
}

// Each call draws a new number and moves the manager's counter on, so showing a view again changes
// its order.
void UIBase::SetSortOrder() {
    ENGINE_SLOT(UIBase, SetSortOrder);
    GuardedCall(CaughtAs::Error, "set the view's sort order", [&] {
        const int rootOrder = UIManager::Instance().GetSortOrder(GetViewType());
        if (auto* canvas = RootCanvas()) canvas->sortingOrder = rootOrder;
        SetChildSortingOrder(rootOrder);
    });
}

void UIBase::OnHide() {
    ENGINE_SLOT(UIBase, OnHide);
    GuardedCall(CaughtAs::Error, "hide the view", [&] {
        auto* go = gameObject();
        if (!go) return;
        go->SetActive(false);
        // Hide actions run with the object already inactive but isHide not yet set.
        UIManager::Instance().ExcuteStackUIAction(eStackUIEvent::eHide, go->name());
        isHide = true;
    });
}

void UIBase::OnRelease() {
    ENGINE_SLOT(UIBase, OnRelease);
    GuardedCall(CaughtAs::Error, "release the view", [&] {
        // Cleared before Destroy, since no member may be touched once the component has gone with
        // its object.
        isInit = false;
        // Outside a frame the object goes at once, this component with it.
        if (auto* go = gameObject(); go && !go->IsDestroying()) go->Destroy();
    });
}

// ShowOnly and HideOnly switch the object alone: isHide, the sort order and the registered actions
// are left out, which lets UIManager::HideAll be undone without a new show step.
void UIBase::ShowOnly() {
    ENGINE_SLOT(UIBase, ShowOnly);
    GuardedCall(CaughtAs::Error, "show the view's object", [&] {
        if (auto* go = gameObject()) go->SetActive(true);
    });
}

void UIBase::HideOnly() {
    ENGINE_SLOT(UIBase, HideOnly);
    GuardedCall(CaughtAs::Error, "hide the view's object", [&] {
        if (auto* go = gameObject()) go->SetActive(false);
    });
}

// Reads 0 when there is no object or canvas; unlike RootCanvas it does not add one.
int UIBase::GetSortingOrder() {
    ENGINE_SLOT(UIBase, GetSortingOrder);
    int order = 0;
    GuardedCall(CaughtAs::Error, "read the view's sort order", [&] {
        if (auto* go = gameObject())
            if (auto* canvas = go->GetComponent<engine::Canvas>()) order = canvas->sortingOrder;
    });
    return order;
}

void UIBase::BackBefore() {
    ENGINE_SLOT(UIBase, BackBefore);
    // A copy: closing releases this view, and its name with it.
    const std::string name = mViewName;
    // The pointer goes along because pop and notice views are found by it, while normal views are
    // found by name.
    GuardedCall(CaughtAs::Error, "run the back key", [&] { UIManager::Instance().CloseView(name, this); });
}

}  // namespace poke
