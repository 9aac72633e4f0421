/*
 * Keeps a list of pop-up parts, each with an action that shows or hides it, and joins them to the
 * press handling of the base class. SetShow turns ray catching on and hides the part shown before.
 * A press then reaches CheckTranse and HideAll through the hooks set in the constructor. A part
 * has to be registered before SetShow accepts it.
 */
#include "client/ui/widgets/WarpTransePress.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

WarpTransePress::WarpTransePress() {
    ENGINE_SLOT_CTOR(WarpTransePress);
    mHideShowAc_.reserve(5);
    mTranseChecks_.reserve(5);
    // This hook and the next are public members of the base; assigning them anew cuts the overlay
    // off from its checks and from HideAll.
    mNeedTranse = [this](engine::GameObject* ob, engine::PointerEventData& d) { return CheckTranse(ob, d); };
    mTranseInvoke = [this] { HideAll(); };
}

void WarpTransePress::Awake() {
    ENGINE_SLOT_OVERRIDE(WarpTransePress, engine::Component, Awake);
    if (gameObject()) mTranseGraphic_ = gameObject()->GetComponent<engine::Graphic>();
}

WarpTransePress* WarpTransePress::GetTranse(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(WarpTransePress, GetTranse, ob);
    if (!ob) return nullptr;
    if (auto* t = ob->GetComponent<WarpTransePress>()) return t;
    return ob->AddComponent<WarpTransePress>();
}

WarpTransePress::ShowAction* WarpTransePress::Find(engine::GameObject* tr) {
    ENGINE_SLOT(WarpTransePress, Find, tr);
    // The result points into the vector, so it holds only until the next registration, which may
    // move the elements.
    for (auto& [ref, ac] : mHideShowAc_)
        if (ref.Get() == tr) return &ac;
    return nullptr;
}

void WarpTransePress::RegistHideShow(engine::GameObject* tr, ShowAction ac) {
    ENGINE_SLOT(WarpTransePress, RegistHideShow, tr, ac);
    if (!tr) return;
    // Registering a part again replaces its action and keeps its place in the hiding order.
    if (auto* existing = Find(tr)) {
        *existing = std::move(ac);
        return;
    }
    mHideShowAc_.emplace_back(engine::ObjectRef(tr), std::move(ac));
}

void WarpTransePress::RegistTranseCheckAc(Check ac) {
    ENGINE_SLOT(WarpTransePress, RegistTranseCheckAc, ac);
    if (ac) mTranseChecks_.push_back(std::move(ac));
}

void WarpTransePress::SetShow(engine::GameObject* tr, bool showNot) {
    ENGINE_SLOT(WarpTransePress, SetShow, tr, showNot);
    ShowAction* action = Find(tr);
    if (!action) {
        CustomDebug::LogError("failed to show a part: it is not registered");
        return;
    }
    if (showNot && mTranseGraphic_) mTranseGraphic_->raycastTarget = true;
    engine::GameObject* current = mCurrentShow_.Get();
    if (showNot && current && current != tr) {
        if (auto* old = Find(current); old && *old) {
            // Called through a copy, since an action that registers parts could move or replace
            // the stored function while it runs.
            ShowAction copy = *old;
            copy(false);
        }
    }
    // Set when hiding too, and HideAll leaves it alone, so it names the part last passed here, not
    // necessarily a visible one. An action may therefore be told to hide twice in a row.
    mCurrentShow_ = engine::ObjectRef(tr);
    // Re-found: the hide above may have registered parts.
    if (auto* ac = Find(tr); ac && *ac) {
        ShowAction copy = *ac;
        copy(showNot);
    }
}

void WarpTransePress::HideAll() {
    ENGINE_SLOT(WarpTransePress, HideAll);
    if (mTranseGraphic_) mTranseGraphic_->raycastTarget = false;
    // Works on a copy so that actions may register parts; those added meanwhile are not hidden in
    // this pass.
    auto actions = mHideShowAc_;
    for (auto& [ref, ac] : actions)
        if (ac) ac(false);
}

bool WarpTransePress::CheckTranse(engine::GameObject* ob, engine::PointerEventData& data) {
    ENGINE_SLOT(WarpTransePress, CheckTranse, ob, data);
    for (auto& check : mTranseChecks_)
        if (check && check(ob, data)) break;
    // The answer is true whatever the checks say: a check returning true only ends the loop, so
    // the press goes on and mTranseInvoke runs.
    return true;
}

}  // namespace poke
